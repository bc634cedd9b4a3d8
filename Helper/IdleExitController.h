// Ends the helper when nobody needs it: after a time without open connections or requests in
// progress, or at once (when idle) once the helper learned that it is out of date. Every call is
// posted to the controller's own serial queue, so callers on any thread never wait.
//
// The time counts from the end of the last activity. An activity that is abandoned (a connection
// refused for its signature) was never any: it leaves the idle time where it was, so that clients
// the helper refuses can't keep it alive by connecting again and again.
#pragma once

#include "Platform/Dispatch/Dispatch.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace Tarsel::Helper {

class IdleExitController : public std::enable_shared_from_this<IdleExitController> {
public:
    // `exit` ends the process (after the log line); tests pass one of their own.
    using ExitAction = std::function<void()>;
    static std::shared_ptr<IdleExitController> make(std::chrono::nanoseconds idleTimeout,
                                                    ExitAction exit);

    void scheduleIdleExit();
    void beginActivity();
    void endActivity();
    // Ends an activity that began without ever being one; the idle time runs on as before it.
    void abandonActivity();
    void retire();

    // For tests: runs `work` on the controller's queue after what was posted before.
    void sync(const std::function<void(int64_t activeCount, bool retired)> &work);

    static constexpr std::chrono::seconds defaultIdleTimeout{90};

private:
    IdleExitController(std::chrono::nanoseconds idleTimeout, ExitAction exit);
    // On the queue.
    void scheduleOnQueue();
    void armOnQueue();
    void endActivityOnQueue();
    void exitNow(const char *line);

    Platform::Dispatch::QueuePtr queue_;
    std::chrono::nanoseconds idleTimeout_;
    ExitAction exit_;
    int64_t activeCount_ = 0;
    // When the helper has been idle for long enough, unless an activity comes first.
    std::chrono::steady_clock::time_point idleDeadline_;
    // The armed exit timer is the one whose number this holds; 0: none is armed (or it went off
    // during an activity).
    uint64_t pendingExit_ = 0;
    uint64_t lastTimer_ = 0;
    bool retired_ = false;
    bool exited_ = false;
};

} // namespace Tarsel::Helper
