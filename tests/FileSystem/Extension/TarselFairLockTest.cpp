/*
 * Tests the order, the nesting and the ownership of the fair lock with real threads. Arrival order
 * is made certain by watching next_ticket: a test holds the lock, starts a thread, and goes on
 * only when that thread has drawn its ticket. Letting go of the lock then sets the queue moving.
 */
#include "TarselFairLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Reads the counter under the lock's inner mutex, because other threads draw tickets meanwhile.
// This does not take the fair lock itself, so it works while that is held.
uint64_t ticketsDrawn(ntfsb_fairlock &lock) {
    pthread_mutex_lock(&lock.mutex);
    const uint64_t drawn = lock.next_ticket;
    pthread_mutex_unlock(&lock.mutex);
    return drawn;
}

// Polls every millisecond until `count` tickets are drawn in all, the holder's included. There is
// no time limit: a ticket that is never drawn hangs the test.
void waitForTickets(ntfsb_fairlock &lock, uint64_t count) {
    while (ticketsDrawn(lock) < count)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(FairLock, WaitersAcquireInTheOrderTheyArrived) {
    for (int round = 0; round < 20; ++round) {
        ntfsb_fairlock lock;
        ASSERT_EQ(ntfsb_fairlock_init(&lock), 0);
        // Held while the waiters start, so that all of them have to queue.
        ntfsb_fairlock_lock(&lock); // the holder: this thread

        std::mutex orderMutex;
        std::vector<char> order;
        std::vector<std::thread> waiters;
        for (char name : {'A', 'B', 'C'}) {
            const uint64_t before = ticketsDrawn(lock);
            waiters.emplace_back([&, name] {
                ntfsb_fairlock_lock(&lock);
                {
                    std::lock_guard guard(orderMutex);
                    order.push_back(name);
                }
                ntfsb_fairlock_unlock(&lock);
            });
            // Without this wait the threads could draw their tickets in any order, and the
            // expected order would be a matter of chance.
            waitForTickets(lock, before + 1);
        }
        ntfsb_fairlock_unlock(&lock);
        // The threads use the lock and the vector by reference, so they must end before either
        // goes away.
        for (auto &waiter : waiters)
            waiter.join();
        EXPECT_EQ(order, (std::vector<char>{'A', 'B', 'C'}));
        ntfsb_fairlock_destroy(&lock);
    }
}

// More waiters than conditions: waiters share a condition, and each hand-over must still reach
// the one whose turn it is (a lost wake-up hangs here).
TEST(FairLock, WaitersThatShareAConditionStillGoInOrder) {
    // More than twice as many waiters as conditions: with 4 conditions there would be 11 waiters,
    // so at least one condition has three or more.
    constexpr int count = 2 * NTFSB_FAIRLOCK_CONDITIONS + 3;
    for (int round = 0; round < 5; ++round) {
        ntfsb_fairlock lock;
        ASSERT_EQ(ntfsb_fairlock_init(&lock), 0);
        ntfsb_fairlock_lock(&lock);
        std::vector<int> order;
        std::vector<std::thread> waiters;
        for (int i = 0; i < count; ++i) {
            const uint64_t before = ticketsDrawn(lock);
            waiters.emplace_back([&, i] {
                ntfsb_fairlock_lock(&lock);
                order.push_back(i); // under the lock
                ntfsb_fairlock_unlock(&lock);
            });
            waitForTickets(lock, before + 1);
        }
        ntfsb_fairlock_unlock(&lock);
        for (auto &waiter : waiters)
            waiter.join();
        std::vector<int> expected(count);
        for (int i = 0; i < count; ++i)
            expected[i] = i;
        EXPECT_EQ(order, expected);
        ntfsb_fairlock_destroy(&lock);
    }
}

TEST(FairLock, OwnerTakesItAgainAndHoldsUntilTheLastUnlock) {
    ntfsb_fairlock lock;
    ASSERT_EQ(ntfsb_fairlock_init(&lock), 0);
    ntfsb_fairlock_lock(&lock);
    ntfsb_fairlock_lock(&lock);

    std::atomic<bool> otherGotIt{false};
    std::thread other([&] {
        ntfsb_fairlock_lock(&lock);
        otherGotIt = true;
        ntfsb_fairlock_unlock(&lock);
    });
    // The count relies on the nested lock drawing no ticket: the first is this thread's, the
    // second the other's.
    waitForTickets(lock, 2); // the other thread waits its turn
    ntfsb_fairlock_unlock(&lock);
    // One unlock of two keeps the lock held: still this thread's, once deep.
    EXPECT_TRUE(lock.owned);
    EXPECT_TRUE(pthread_equal(lock.owner, pthread_self()));
    EXPECT_EQ(lock.depth, 1u);
    // Alone this proves little, as the other thread might just be slow; the checks of owner and
    // depth above carry the test.
    EXPECT_FALSE(otherGotIt);
    ntfsb_fairlock_unlock(&lock);
    other.join();
    EXPECT_TRUE(otherGotIt);
    ntfsb_fairlock_destroy(&lock);
}

TEST(FairLock, UnlockByAnotherThreadChangesNothing) {
    ntfsb_fairlock lock;
    ASSERT_EQ(ntfsb_fairlock_init(&lock), 0);
    ntfsb_fairlock_lock(&lock);

    std::atomic<bool> waiterGotIt{false};
    std::thread waiter([&] {
        ntfsb_fairlock_lock(&lock);
        waiterGotIt = true;
        ntfsb_fairlock_unlock(&lock);
    });
    waitForTickets(lock, 2);
    std::thread intruder([&] { ntfsb_fairlock_unlock(&lock); });
    // Joined before the checks, so the foreign unlock has run to its end by then.
    intruder.join();
    // Had the intruder let the lock go, it would not be this thread's now.

    EXPECT_FALSE(waiterGotIt);
    EXPECT_TRUE(lock.owned);
    EXPECT_TRUE(pthread_equal(lock.owner, pthread_self()));
    EXPECT_EQ(lock.depth, 1u);
    ntfsb_fairlock_unlock(&lock);
    waiter.join();
    EXPECT_TRUE(waiterGotIt);
    ntfsb_fairlock_destroy(&lock);
}

TEST(FairLock, ExcludesManyThreadsThatNestTheirHolds) {
    auto lock = TarselFairLock::create();
    ASSERT_NE(lock, nullptr);
    // Plain integers on purpose: only the fair lock protects them, so a failure to exclude can
    // show as a lost update.
    int inside = 0;
    int64_t counter = 0;
    std::atomic<bool> overlapped{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                std::lock_guard outer(*lock);
                // Taking the lock again must not block its owner, and the end of this inner hold
                // must not let another thread in.
                std::lock_guard inner(*lock);
                if (++inside != 1)
                    overlapped = true;
                ++counter;
                --inside;
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    EXPECT_FALSE(overlapped);
    // 8 threads with 2000 rounds each make 16000.
    EXPECT_EQ(counter, 8 * 2000);
}

TEST(FairLock, InitRefusesNull) {
    EXPECT_EQ(ntfsb_fairlock_init(nullptr), -1);
}

} // namespace
