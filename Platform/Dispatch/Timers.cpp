// Timers: one scheduler thread keeps every pending deadline and hands due work to its queue.
#include "Platform/Dispatch/Dispatch.h"
#include "Platform/Dispatch/Scheduler.h"

#include <pthread.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Platform::Dispatch {

namespace detail {

class Scheduler {
public:
    static Scheduler &shared() {
        static auto *scheduler = new Scheduler; // never destroyed; its thread runs until exit
        return *scheduler;
    }

    void at(Clock::time_point when, Work work) {
        std::lock_guard guard(lock_);
        // Computed before the insertion. The thread needs waking only when its wait would end too
        // late: if it sleeps until 50 ms, work due at 20 ms must wake it, while work due at 80 ms
        // is found in turn.
        bool earliest = due_.empty() || when < due_.begin()->first;
        due_.emplace(when, std::move(work));
        if (!started_) {
            started_ = true;
            std::thread([this] { loop(); }).detach();
        } else if (earliest) {
            wake_.notify_one();
        }
    }

private:
    void loop() {
        pthread_setname_np(pthread_self(), "dispatch.timers");
        std::unique_lock guard(lock_);
        for (;;) {
            if (due_.empty()) {
                wake_.wait(guard);
                continue;
            }
            auto next = due_.begin()->first;
            // Every wake-up goes back to the top of the loop, so spurious wake-ups and newly added
            // earlier deadlines are handled by looking at the first entry again.
            if (Clock::now() < next) {
                wake_.wait_until(guard, next);
                continue;
            }
            Work work = std::move(due_.begin()->second);
            due_.erase(due_.begin());
            // The lock must be released here: a timer's work calls arm(), which comes back into
            // at() on this same thread. It also takes the timer's own lock, which schedule() and
            // resume() hold while they call at(), so keeping both would invert the lock order.
            guard.unlock();
            work(); // only hands work to a queue: never blocks
            // Destroys the captured objects while unlocked, since their destructors may run code
            // of their own.
            work = nullptr;
            guard.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    // A multimap, so that several pieces of work can share one deadline; they run in the order
    // they were added.
    std::multimap<Clock::time_point, Work> due_;
    bool started_ = false;
};

void scheduleAt(Clock::time_point when, Work work) {
    Scheduler::shared().at(when, std::move(work));
}

} // namespace detail

void after(Nanoseconds delay, const QueuePtr &queue, Work work) {
    detail::scheduleAt(detail::Clock::now() + delay, [queue, work = std::move(work)]() mutable {
        queue->async(std::move(work));
    });
}

struct TimerSource::State : std::enable_shared_from_this<TimerSource::State> {
    explicit State(QueuePtr q) : queue(std::move(q)) {}

    const QueuePtr queue;
    std::mutex lock;
    Work handler;
    // A delay, not a point in time: it counts from schedule() if the timer is already resumed,
    // otherwise from resume().
    Nanoseconds start{0};
    Nanoseconds interval{0};
    Nanoseconds leeway{0};
    bool scheduled = false;
    bool resumed = false;
    bool cancelled = false;
    bool running = false;    // a handler run is queued or running
    uint64_t generation = 0; // bumped by schedule and cancel: older deadlines are dropped

    // Caller holds `lock`.
    void arm(detail::Clock::time_point when) {
        // The pending deadline holds the state weakly, so it doesn't keep a destroyed timer alive;
        // if the state is gone when the time comes, nothing happens.
        std::weak_ptr<State> weak = shared_from_this();
        uint64_t armedGeneration = generation;
        detail::scheduleAt(when, [weak, armedGeneration, when] {
            if (auto self = weak.lock())
                self->fire(armedGeneration, when);
        });
    }

    void fire(uint64_t armedGeneration, detail::Clock::time_point deadline) {
        std::lock_guard guard(lock);
        // A stale deadline ends here without re-arming. If schedule() raised the generation from 1
        // to 2, the entry armed with 1 still comes due but does nothing, leaving one chain of
        // deadlines.
        if (cancelled || armedGeneration != generation)
            return;
        // A tick that comes while a run is queued or running is skipped, not saved up, but a
        // repeating timer is still re-armed below.
        if (!running && handler) {
            running = true;
            queue->async([self = shared_from_this()] { self->run(); });
        }
        if (interval.count() > 0) {
            // Counted from the deadline, not from now, so lateness doesn't add up. With deadline
            // 100 and interval 10, firing at 103 gives 110; firing at 125 finds 110 already past
            // and gives 135.
            auto next = deadline + interval;
            auto now = detail::Clock::now();
            if (next < now) // missed firings are merged into one
                next = now + interval;
            arm(next);
        }
    }

    void run() {
        Work work;
        {
            std::lock_guard guard(lock);
            if (cancelled) {
                running = false;
                return;
            }
            // Copied so that the handler runs unlocked and may itself call schedule(), cancel() or
            // setEventHandler().
            work = handler;
        }
        work();
        std::lock_guard guard(lock);
        running = false;
    }
};

TimerSource::TimerSource(QueuePtr queue) : state_(std::make_shared<State>(std::move(queue))) {}

TimerSource::~TimerSource() {
    cancel();
}

void TimerSource::setEventHandler(Work handler) {
    std::lock_guard guard(state_->lock);
    state_->handler = std::move(handler);
}

void TimerSource::schedule(Nanoseconds start, Nanoseconds interval, Nanoseconds leeway) {
    std::lock_guard guard(state_->lock);
    state_->start = start;
    state_->interval = interval;
    state_->leeway = leeway;
    state_->scheduled = true;
    // Raised before arm(), which captures the new value; the other way round, the new deadline
    // would be dropped as stale.
    ++state_->generation;
    if (state_->resumed && !state_->cancelled)
        state_->arm(detail::Clock::now() + start);
}

void TimerSource::resume() {
    std::lock_guard guard(state_->lock);
    // A second resume must not arm again: both deadlines would carry the same generation, and a
    // repeating timer would tick twice per interval.
    if (state_->resumed || state_->cancelled)
        return;
    state_->resumed = true;
    if (state_->scheduled)
        state_->arm(detail::Clock::now() + state_->start);
}

// Doesn't wait for a handler that is already running. A run still in the queue sees `cancelled`
// and returns, and pending deadlines are dropped when they come due.
void TimerSource::cancel() {
    std::lock_guard guard(state_->lock);
    state_->cancelled = true;
    ++state_->generation;
}

bool TimerSource::isCancelled() const {
    std::lock_guard guard(state_->lock);
    return state_->cancelled;
}

} // namespace Platform::Dispatch
