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
