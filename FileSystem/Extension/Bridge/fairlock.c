/*
 * The fair lock (ntfs_fairlock.h): a ticket lock with owner re-entry.
 */
#include "ntfs_fairlock.h"

#include <stddef.h>

/* About 20 to 100 microseconds of spinning, depending on the processor. */
#define SPIN_LIMIT 2000

static void cpu_relax(void) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield");
#endif
}

/* Whether `ticket` may take the lock now; reads the fields without the mutex. */
static bool turn_of(const ntfsb_fairlock *lock, uint64_t ticket) {
    return __atomic_load_n(&lock->now_serving, __ATOMIC_ACQUIRE) == ticket &&
           !__atomic_load_n(&lock->owned, __ATOMIC_ACQUIRE);
}

/* Whether `ticket` is the holder's or the next one: its waiter spins rather than sleeps. */
static bool next_in_line(const ntfsb_fairlock *lock, uint64_t ticket) {
    return ticket - __atomic_load_n(&lock->now_serving, __ATOMIC_ACQUIRE) <= 1;
}

static pthread_cond_t *condition_of(ntfsb_fairlock *lock, uint64_t ticket) {
    return &lock->cond[ticket % NTFSB_FAIRLOCK_CONDITIONS];
}

/* Takes the lock for the caller; the mutex is held. */
static void take(ntfsb_fairlock *lock) {
    __atomic_store_n(&lock->owned, true, __ATOMIC_RELAXED);
    lock->owner = pthread_self();
    lock->depth = 1;
}

int ntfsb_fairlock_init(ntfsb_fairlock *lock) {
    if (lock == NULL)
        return -1;
    int rc = pthread_mutex_init(&lock->mutex, NULL);
    if (rc != 0)
        return rc;
    for (int i = 0; i < NTFSB_FAIRLOCK_CONDITIONS; i++) {
        rc = pthread_cond_init(&lock->cond[i], NULL);
        if (rc != 0) {
            while (i-- > 0)
                pthread_cond_destroy(&lock->cond[i]);
            pthread_mutex_destroy(&lock->mutex);
            return rc;
        }
    }
    lock->next_ticket = 0;
    lock->now_serving = 0;
    lock->owned = false;
    lock->depth = 0;
    lock->sleepers = 0;
    return 0;
}

void ntfsb_fairlock_destroy(ntfsb_fairlock *lock) {
    if (lock == NULL)
        return;
    for (int i = 0; i < NTFSB_FAIRLOCK_CONDITIONS; i++)
        pthread_cond_destroy(&lock->cond[i]);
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
    bool spun = false;
    while (!turn_of(lock, ticket)) {
        if (!spun && next_in_line(lock, ticket)) {
            pthread_mutex_unlock(&lock->mutex);
            for (int spin = 0; spin < SPIN_LIMIT && !turn_of(lock, ticket); spin++)
                cpu_relax();
            pthread_mutex_lock(&lock->mutex);
            spun = true;
            continue;
        }
        lock->sleepers++;
        pthread_cond_wait(condition_of(lock, ticket), &lock->mutex);
        lock->sleepers--;
        spun = false; /* woken: next in line now, or its turn */
    }
    take(lock);
    /* The waiter after this one wakes now and spins while this holder works. */
    if (lock->sleepers > 0 && lock->next_ticket - ticket > 1)
        pthread_cond_broadcast(condition_of(lock, ticket + 1));
    pthread_mutex_unlock(&lock->mutex);
}

void ntfsb_fairlock_unlock(ntfsb_fairlock *lock) {
    pthread_mutex_lock(&lock->mutex);
    if (held_by_caller(lock) && --lock->depth == 0) {
        __atomic_store_n(&lock->owned, false, __ATOMIC_RELEASE);
        __atomic_store_n(&lock->now_serving, lock->now_serving + 1, __ATOMIC_RELEASE);
        if (lock->sleepers > 0)
            pthread_cond_broadcast(condition_of(lock, lock->now_serving));
    }
    pthread_mutex_unlock(&lock->mutex);
}
