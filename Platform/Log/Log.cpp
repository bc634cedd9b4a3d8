/*
 * Formats printf-style messages and hands them to one process-wide sink, by default one that
 * writes to syslog and, on a terminal, to standard error. The level methods share a macro that
 * builds the string and calls write, which copies the current sink's pointer under sinkLock and
 * calls the sink after letting go of it. The default sink guards its syslog connection with a lock
 * of its own and opens it at the first record.
 */
#include "Platform/Log/Log.h"

#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

extern char *program_invocation_short_name;

namespace Platform::Log {

namespace {

int syslogPriority(Level level) {
    switch (level) {
    case Level::debug:
        return LOG_DEBUG;
    case Level::info:
        return LOG_INFO;
    case Level::defaultLevel:
        return LOG_NOTICE;
    case Level::error:
        return LOG_ERR;
    case Level::fault:
        return LOG_CRIT;
    }
    // Reached only by a value cast from outside the enum; the switch has no default label, so the
    // compiler can warn when a new level isn't mapped.
    return LOG_NOTICE;
}

class SystemSink : public Sink {
public:
    void write(const Record &record) override {
        std::lock_guard guard(lock_);
        if (!opened_) {
            const char *ident =
                identity_.empty() ? program_invocation_short_name : identity_.c_str();
            // openlog stores the pointer, not the text, so identity_ may change only under lock_
            // and together with the closelog in setIdentity.
            openlog(ident, LOG_PID, LOG_DAEMON);
            opened_ = true;
        }
        int length = static_cast<int>(record.message.size());
        // The views need not end in NUL, so each goes with its length as an int. The message is an
        // argument, not the format, so a percent sign in it stays text.
        syslog(syslogPriority(record.level), "[%.*s:%.*s] %.*s",
               static_cast<int>(record.subsystem.size()), record.subsystem.data(),
               static_cast<int>(record.category.size()), record.category.data(), length,
               record.message.data());
        if (isatty(STDERR_FILENO)) {
            std::string_view level = levelName(record.level);
            std::fprintf(stderr, "%.*s[%.*s] %.*s: %.*s\n",
                         static_cast<int>(record.subsystem.size()), record.subsystem.data(),
                         static_cast<int>(record.category.size()), record.category.data(),
                         static_cast<int>(level.size()), level.data(), length,
                         record.message.data());
        }
    }

    void setIdentity(std::string identity) {
        std::lock_guard guard(lock_);
        identity_ = std::move(identity);
        // Closing makes the next write call openlog again with the new pointer; before the first
        // record there is nothing to close.
        if (opened_) {
            closelog();
            opened_ = false;
        }
    }

private:
    std::mutex lock_;
    bool opened_ = false;
    std::string identity_; // openlog keeps the pointer: it lives as long as the sink
};

std::mutex sinkLock;

std::shared_ptr<SystemSink> &systemSink() {
    // The shared pointer is never deleted, so a static destructor that logs at exit still finds a
    // sink.
    static auto *sink = new std::shared_ptr<SystemSink>(std::make_shared<SystemSink>());
    return *sink;
}

// Starts out as the default sink; read and replaced only while sinkLock is held.
std::shared_ptr<Sink> &currentSink() {
    static auto *sink = new std::shared_ptr<Sink>(systemSink());
    return *sink;
}

std::string format(const char *format, va_list args) {
    va_list copy;
    // vsnprintf uses up the list it is given, so the first pass gets a copy and args stays fresh
    // for the second.
    va_copy(copy, args);
    char small[512];
    int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (needed < 0)
        return format;
    // The count leaves out the final NUL: 511 characters still fit in small, while 512 need the
    // second pass with a buffer of 513.
    if (static_cast<size_t>(needed) < sizeof small)
        return std::string(small, static_cast<size_t>(needed));
    std::vector<char> big(static_cast<size_t>(needed) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    return std::string(big.data(), static_cast<size_t>(needed));
}

} // namespace

void setSink(std::shared_ptr<Sink> sink) {
    std::lock_guard guard(sinkLock);
    currentSink() = sink ? std::move(sink) : systemSink();
}

void setSyslogIdentity(std::string identity) {
    systemSink()->setIdentity(std::move(identity));
}

std::string_view levelName(Level level) {
    switch (level) {
    case Level::debug:
        return "debug";
    case Level::info:
        return "info";
    case Level::defaultLevel:
        return "default";
    case Level::error:
        return "error";
    case Level::fault:
        return "fault";
    }
    return "default";
}

Logger::Logger(std::string subsystem, std::string category)
    : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

void Logger::write(Level level, std::string_view message) const {
    std::shared_ptr<Sink> sink;
    {
        // Only the pointer is copied under the lock. A sink may therefore call setSink without
        // deadlock, and one that is replaced meanwhile lives until its write returns.
        std::lock_guard guard(sinkLock);
        sink = currentSink();
    }
    int savedErrno = errno; // logging never changes what a caller is about to report
    sink->write(Record{subsystem_, category_, level, message});
    errno = savedErrno;
}

// A macro because va_start must stand in the variadic function itself. Log::format is qualified
// since the parameter named format hides the function.
#define TARSEL_LOG_AT(level)                                                                       \
    va_list args;                                                                                  \
    va_start(args, format);                                                                        \
    std::string message = Log::format(format, args);                                               \
    va_end(args);                                                                                  \
    write(level, message)

void Logger::log(Level level, const char *format, ...) const {
    TARSEL_LOG_AT(level);
}
void Logger::debug(const char *format, ...) const {
    TARSEL_LOG_AT(Level::debug);
}
void Logger::info(const char *format, ...) const {
    TARSEL_LOG_AT(Level::info);
}
void Logger::notice(const char *format, ...) const {
    TARSEL_LOG_AT(Level::defaultLevel);
}
void Logger::error(const char *format, ...) const {
    TARSEL_LOG_AT(Level::error);
}
void Logger::fault(const char *format, ...) const {
    TARSEL_LOG_AT(Level::fault);
}

#undef TARSEL_LOG_AT

} // namespace Platform::Log
