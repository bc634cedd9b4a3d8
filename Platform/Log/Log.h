// The system log: messages by subsystem and category at a level. Lines go to syslog, and to
// standard error as well when that is a terminal. Tests can put a sink of their own in place.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Log {

enum class Level {
    debug,
    info,
    defaultLevel, // the log's default level, between info and error
    error,
    fault,
};

struct Record {
    std::string_view subsystem;
    std::string_view category;
    Level level;
    std::string_view message;
};

class Sink {
public:
    virtual ~Sink() = default;
    // Called from any thread, once per message.
    virtual void write(const Record &record) = 0;
};

// Replaces the process's sink; null puts back syslog (plus standard error on a terminal).
void setSink(std::shared_ptr<Sink> sink);

// The default sink's identity in syslog (default: the program's name).
void setSyslogIdentity(std::string identity);

// A log handle for one subsystem and category; cheap to copy, safe to share between threads.
// Formats are printf's.
class Logger {
public:
    Logger(std::string subsystem, std::string category);

    const std::string &subsystem() const { return subsystem_; }
    const std::string &category() const { return category_; }

    void log(Level level, const char *format, ...) const __attribute__((format(printf, 3, 4)));
    void debug(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    void info(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    void notice(const char *format, ...) const __attribute__((format(printf, 2, 3))); // default
    void error(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    void fault(const char *format, ...) const __attribute__((format(printf, 2, 3)));

    // The same with a message already formatted.
    void write(Level level, std::string_view message) const;

private:
    std::string subsystem_;
    std::string category_;
};

std::string_view levelName(Level level);

} // namespace Platform::Log
