// Long-running tasks the host asks of a file system (check, format): the task's report channel
// and its progress.
#pragma once

#include "Platform/FSKit/FSTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Platform::FSKit {

// The host's side of a running task. Both members may be called from any thread; logMessage
// before didCompleteWithError, which is called exactly once.
class FSTask {
public:
    virtual ~FSTask() = default;
    virtual void logMessage(const std::string &line) = 0;
    virtual void didCompleteWithError(FSErrno error) = 0; // 0: success
};

using FSTaskPtr = std::shared_ptr<FSTask>;

// A task's progress in units of work. Thread-safe.
class FSProgress {
public:
    explicit FSProgress(int64_t totalUnitCount) : total_(totalUnitCount) {}
    int64_t totalUnitCount() const { return total_.load(); }
    void setTotalUnitCount(int64_t count) { total_.store(count); }
    int64_t completedUnitCount() const { return completed_.load(); }
    void setCompletedUnitCount(int64_t count) { completed_.store(count); }
    bool isFinished() const { return completed_.load() >= total_.load(); }

private:
    std::atomic<int64_t> total_;
    std::atomic<int64_t> completed_{0};
};

using FSProgressPtr = std::shared_ptr<FSProgress>;

// What starting a task returns: its progress, or an error and no progress.
struct FSTaskStart {
    FSProgressPtr progress;
    FSErrno error = 0;
};

} // namespace Platform::FSKit
