/*
 * Wraps the C fair lock; create returns only an initialised one, and the destructor skips one
 * whose init failed.
 */
#include "TarselFairLock.h"

std::unique_ptr<TarselFairLock> TarselFairLock::create() {
    std::unique_ptr<TarselFairLock> lock(new TarselFairLock());
    if (ntfsb_fairlock_init(&lock->lock_) != 0)
        return nullptr;
    lock->initialised_ = true;
    return lock;
}

TarselFairLock::~TarselFairLock() {
    if (initialised_)
        ntfsb_fairlock_destroy(&lock_);
}

void TarselFairLock::lock() {
    ntfsb_fairlock_lock(&lock_);
}

void TarselFairLock::unlock() {
    ntfsb_fairlock_unlock(&lock_);
}

uint64_t TarselFairLock::waiters() {
    pthread_mutex_lock(&lock_.mutex);
    // The holder's ticket is not a waiter: next_ticket 5, now_serving 2 and an owner give 2.
    const uint64_t waiting = lock_.next_ticket - lock_.now_serving - (lock_.owned ? 1 : 0);
    pthread_mutex_unlock(&lock_.mutex);
    return waiting;
}
