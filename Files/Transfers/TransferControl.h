// The pause and stop flags a transfer shares with the thread doing its work. The job writes them
// on the main thread; the worker polls them. Each read or write takes the lock for that one access
// alone, so a worker never holds it while it sleeps or works. A stop is never taken back.
#pragma once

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
    }
    bool cancelled() const {
        std::lock_guard guard(lock_);
        return cancelled_;
    }
    void cancel() {
        std::lock_guard guard(lock_);
        cancelled_ = true;
    }

private:
    mutable std::mutex lock_;
    bool paused_ = false;
    bool cancelled_ = false;
};

} // namespace Tarsel
