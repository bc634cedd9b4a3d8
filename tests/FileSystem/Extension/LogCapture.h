// Collects the log lines written while it exists, in place of the system log.
#pragma once

#include "Platform/Log/Log.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tarsel::test {

struct LoggedLine {
    std::string category;
    Platform::Log::Level level;
    std::string message;
};

// Use one at a time: the destructor passes a null sink and does not put an earlier one back, so
// captures do not nest.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<Sink>()) { Platform::Log::setSink(sink_); }
    ~LogCapture() { Platform::Log::setSink(nullptr); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    std::vector<LoggedLine> lines() const {
        // The lines are copied under the lock, so count() can search its copy while other threads
        // go on logging.
        std::lock_guard guard(sink_->lock);
        return sink_->lines;
    }
    // Lines whose message contains `text`.
    size_t count(const std::string &text) const {
        const auto all = lines();
        return std::count_if(all.begin(), all.end(), [&](const LoggedLine &line) {
            return line.message.find(text) != std::string::npos;
        });
    }

private:
    struct Sink : Platform::Log::Sink {
        void write(const Platform::Log::Record &record) override {
            std::lock_guard guard(lock);
            // The record's texts are copied into strings of their own, so a stored line does not
            // depend on the record after write() returns.
            lines.push_back(
                {std::string(record.category), record.level, std::string(record.message)});
        }
        mutable std::mutex lock;
        std::vector<LoggedLine> lines;
    };
    std::shared_ptr<Sink> sink_;
};

} // namespace tarsel::test
