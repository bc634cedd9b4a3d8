/*
 * Counts activities and runs the exit action when none is left and either the idle time is over or
 * the helper is retired. After construction the state is touched only in blocks on queue_, so it
 * needs no lock. Ending an activity renews the deadline and arms a timer, whereas abandoning one
 * keeps the old deadline.
 */
#include "Helper/IdleExitController.h"

#include "Helper/HelperLog.h"

#include <algorithm>

namespace Tarsel::Helper {

IdleExitController::IdleExitController(std::chrono::nanoseconds idleTimeout, ExitAction exit)
    : queue_(Platform::Dispatch::makeSerialQueue("com.tarsel.app.helper.idle")),
      idleTimeout_(idleTimeout), exit_(std::move(exit)),
      idleDeadline_(std::chrono::steady_clock::now() + idleTimeout) {}

std::shared_ptr<IdleExitController> IdleExitController::make(std::chrono::nanoseconds idleTimeout,
                                                             ExitAction exit) {
    // shared_from_this needs a shared_ptr as owner, hence the private constructor, which
    // std::make_shared couldn't reach.
    return std::shared_ptr<IdleExitController>(
        new IdleExitController(idleTimeout, std::move(exit)));
}

void IdleExitController::scheduleIdleExit() {
    queue_->async([self = shared_from_this()] { self->scheduleOnQueue(); });
}

void IdleExitController::beginActivity() {
    queue_->async([self = shared_from_this()] { ++self->activeCount_; });
}

void IdleExitController::endActivity() {
    queue_->async([self = shared_from_this()] { self->endActivityOnQueue(); });
}

void IdleExitController::abandonActivity() {
    queue_->async([self = shared_from_this()] {
        self->activeCount_ = self->activeCount_ <= 1 ? 0 : self->activeCount_ - 1;
        if (self->activeCount_ != 0) {
            return;
        }
        // A timer still armed will do the work itself. If the idle time of 90 s began at 0 and a
        // connection runs from 80 to 95 before it is abandoned, the timer went off at 90 and only
        // cleared pendingExit_; the new one then gets a delay of zero.
        if (self->retired_) {
            self->exitNow("Out of date and idle; exiting.");
        } else if (self->pendingExit_ == 0) {
            self->armOnQueue(); // the deadline may have passed meanwhile: then at once
        }
    });
}

void IdleExitController::retire() {
    queue_->async([self = shared_from_this()] {
        self->retired_ = true;
        if (self->activeCount_ == 0) {
            self->exitNow("Out of date and idle; exiting.");
        }
    });
}

void IdleExitController::sync(const std::function<void(int64_t, bool)> &work) {
    queue_->sync([&] { work(activeCount_, retired_); });
}

void IdleExitController::endActivityOnQueue() {
    activeCount_ = activeCount_ <= 1 ? 0 : activeCount_ - 1;
    if (activeCount_ == 0 && retired_) {
        exitNow("Out of date and idle; exiting.");
        return;
    }
    scheduleOnQueue();
}

void IdleExitController::scheduleOnQueue() {
    if (activeCount_ != 0) {
        return;
    }
    idleDeadline_ = std::chrono::steady_clock::now() + idleTimeout_;
    armOnQueue();
}

void IdleExitController::armOnQueue() {
    // Earlier timers are not cancelled but outnumbered: when timer 1 goes off after timer 2 was
    // armed, it finds 2 in pendingExit_ and returns.
    const uint64_t timer = ++lastTimer_;
    pendingExit_ = timer;
    const auto delay = std::max(std::chrono::steady_clock::duration::zero(),
                                idleDeadline_ - std::chrono::steady_clock::now());
    std::weak_ptr<IdleExitController> weak = weak_from_this();
    Platform::Dispatch::after(delay, queue_, [weak, timer] {
        auto self = weak.lock();
        if (!self || self->pendingExit_ != timer) {
            return;
        }
        self->pendingExit_ = 0;
        if (self->activeCount_ == 0) {
            self->exitNow("Idle; exiting.");
        }
    });
}

void IdleExitController::exitNow(const char *line) {
    if (exited_) {
        return;
    }
    // Set before the action runs, since the action may return; later calls then do nothing.
    exited_ = true;
    pendingExit_ = 0;
    logInfo(line);
    exit_();
}

} // namespace Tarsel::Helper
