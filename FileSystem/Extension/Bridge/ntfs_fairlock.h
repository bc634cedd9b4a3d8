/*
 * A first-come, first-served lock that the thread holding it may take again.
 *
 * Waiters draw tickets and are served strictly in the order drawn, so a busy stream of short
 * holders cannot starve one that waits. The mutex guards only the fields; it is never held while
 * the caller works under the lock. Holds are mostly a few microseconds, shorter than a sleep and a
 * wake-up: the waiter next in line spins for a short while, watching for its turn, and only then
 * sleeps; waiters further back sleep at once. Each waiter sleeps on the condition of its ticket,
 * and a taker wakes the waiter after it, so that the next in line is awake and spinning by the
 * time the lock is handed over, and an unlock wakes only the one whose turn it is.
 */
#ifndef TARSEL_NTFS_FAIRLOCK_H
#define TARSEL_NTFS_FAIRLOCK_H

#include <pthread.h>
#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Conditions waiters sleep on, by ticket: a wake-up reaches only the waiters of one in so many. */
#define NTFSB_FAIRLOCK_CONDITIONS 16

typedef struct ntfsb_fairlock {
    pthread_mutex_t mutex;                          /* protects the fields below */
    pthread_cond_t cond[NTFSB_FAIRLOCK_CONDITIONS]; /* a waiter sleeps on its ticket's */
    uint64_t next_ticket;                           /* the ticket the next new waiter draws */
    uint64_t now_serving; /* the ticket whose holder may take the lock; also read unlocked */
    pthread_t owner;      /* the holding thread, valid while owned */
    bool owned;           /* also read unlocked */
    uint32_t depth;       /* how many times the owner has taken it */
    uint32_t sleepers;    /* waiters asleep on the condition */
} ntfsb_fairlock;

/* 0, -1 for NULL, or the error of pthread_mutex_init or pthread_cond_init. */
int ntfsb_fairlock_init(ntfsb_fairlock *lock);
/* Destroys the condition and the mutex; NULL is ignored. */
void ntfsb_fairlock_destroy(ntfsb_fairlock *lock);
/* Takes the lock in ticket order; the owner takes it again without a ticket. */
void ntfsb_fairlock_lock(ntfsb_fairlock *lock);
/* Releases one level of the owner's hold; an unlock by another thread changes nothing. */
void ntfsb_fairlock_unlock(ntfsb_fairlock *lock);

#ifdef __cplusplus
}
#endif

#endif
