// The pause and stop flags a transfer shares with the threads doing its work. The job writes them
// on the main thread; the workers read them, and wait out a pause. Each read or write takes the
// lock for that one access alone; a worker waiting out a pause lets go of it while it waits. A stop
// is never taken back.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace Tarsel {

class TransferControl {
public:
    bool paused() const {
        std::lock_guard guard(lock_);
        return paused_;
    }
    void setPaused(bool paused) {
        std::lock_guard guard(lock_);
        paused_ = paused;
        changed_.notify_all();
    }
    bool cancelled() const {
        std::lock_guard guard(lock_);
        return cancelled_;
    }
    void cancel() {
        std::lock_guard guard(lock_);
        cancelled_ = true;
        changed_.notify_all();
    }

    // On a worker: returns at once unless paused, else once resumed or stopped, or once `ends()`
    // holds (looked at every 100 ms, under the lock); whether the transfer is stopped.
    bool waitOutPause(const std::function<bool()> &ends = nullptr) const {
        std::unique_lock guard(lock_);
        if (!paused_ || cancelled_)
            return cancelled_;
        ++held_;
        changed_.notify_all();
        while (paused_ && !cancelled_ && !(ends && ends()))
            changed_.wait_for(guard, std::chrono::milliseconds(100));
        --held_;
        changed_.notify_all();
        return cancelled_;
    }
    // Waits until a worker waits out the pause, for `limit` at most; whether one does.
    bool waitUntilHeld(std::chrono::milliseconds limit) const {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, limit, [this] { return held_ > 0; });
    }

private:
    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    mutable int held_ = 0; // workers waiting out the pause
    bool paused_ = false;
    bool cancelled_ = false;
};

} // namespace Tarsel
