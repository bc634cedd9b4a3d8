// The volume's lock: first come, first served, and recursive for the thread that holds it.
#pragma once

#include "ntfs_fairlock.h"

#include <memory>

class TarselFairLock {
public:
    // Nothing when the underlying mutex or condition cannot be made.
    static std::unique_ptr<TarselFairLock> create();
    ~TarselFairLock();
    TarselFairLock(const TarselFairLock &) = delete;
    TarselFairLock &operator=(const TarselFairLock &) = delete;

    // BasicLockable, so std::lock_guard and std::unique_lock work with it.
    void lock();
    void unlock();

    // Threads waiting for their turn, for tests that wait until a thread queued up.
    uint64_t waiters();

private:
    TarselFairLock() = default;
    ntfsb_fairlock lock_{};
    bool initialised_ = false;
};
