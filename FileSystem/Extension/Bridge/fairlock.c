/*
 * The fair lock (ntfs_fairlock.h): a ticket lock with owner re-entry.
 */
#include "ntfs_fairlock.h"

#include <stddef.h>

int ntfsb_fairlock_init(ntfsb_fairlock *lock) {
    if (lock == NULL)
        return -1;
    int rc = pthread_mutex_init(&lock->mutex, NULL);
    if (rc != 0)
        return rc;
    rc = pthread_cond_init(&lock->cond, NULL);
    if (rc != 0) {
        pthread_mutex_destroy(&lock->mutex);
        return rc;
    }
    lock->next_ticket = 0;
    lock->now_serving = 0;
    lock->owned = false;
    lock->depth = 0;
    return 0;
}

void ntfsb_fairlock_destroy(ntfsb_fairlock *lock) {
    if (lock == NULL)
        return;
    pthread_cond_destroy(&lock->cond);
    pthread_mutex_destroy(&lock->mutex);
}

static bool held_by_caller(const ntfsb_fairlock *lock) {
    return lock->owned && pthread_equal(lock->owner, pthread_self());
}

void ntfsb_fairlock_lock(ntfsb_fairlock *lock) {
    pthread_mutex_lock(&lock->mutex);
    if (held_by_caller(lock)) {
        lock->depth++;
        pthread_mutex_unlock(&lock->mutex);
        return;
    }
    uint64_t ticket = lock->next_ticket++;
    while (lock->owned || ticket != lock->now_serving)
        pthread_cond_wait(&lock->cond, &lock->mutex);
    lock->owned = true;
    lock->owner = pthread_self();
    lock->depth = 1;
    pthread_mutex_unlock(&lock->mutex);
}

void ntfsb_fairlock_unlock(ntfsb_fairlock *lock) {
    pthread_mutex_lock(&lock->mutex);
    if (held_by_caller(lock) && --lock->depth == 0) {
        lock->owned = false;
        lock->now_serving++;
        pthread_cond_broadcast(&lock->cond);
    }
    pthread_mutex_unlock(&lock->mutex);
}
