#include "Platform/Dispatch/Dispatch.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace Platform::Dispatch;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Waits until `done` holds, at most `limit`.
template <typename Predicate>
bool eventually(Predicate done, std::chrono::milliseconds limit = 5s) {
    auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace

TEST(SerialQueue, RunsWorkOneAtATimeInOrderFromManyThreads) {
    auto queue = makeSerialQueue("test.serial");
    std::mutex lock;
    std::vector<int> order;
    std::atomic<int> running{0}, overlaps{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < 4; ++p)
        producers.emplace_back([&, p] {
            for (int i = 0; i < 200; ++i)
                queue->async([&, p, i] {
                    if (running.fetch_add(1) != 0)
                        overlaps++;
                    {
                        std::lock_guard guard(lock);
                        order.push_back(p * 1000 + i);
                    }
                    running.fetch_sub(1);
                });
        });
    for (auto &t : producers)
        t.join();
    queue->sync([] {});
    EXPECT_EQ(overlaps.load(), 0);
    ASSERT_EQ(order.size(), 800u);
    // Each producer's items keep their order.
    int last[4] = {-1, -1, -1, -1};
    for (int value : order) {
        EXPECT_GT(value % 1000, last[value / 1000]);
        last[value / 1000] = value % 1000;
    }
}

TEST(SerialQueue, KeepsRunningQueuedWorkAfterTheLastReferenceIsDropped) {
    std::atomic<int> ran{0};
    {
        auto queue = makeSerialQueue("test.dropped");
        for (int i = 0; i < 50; ++i)
            queue->async([&] { ran++; });
    }
    EXPECT_TRUE(eventually([&] { return ran.load() == 50; }));
}

TEST(GlobalQueue, RunsWorkConcurrently) {
    auto queue = globalQueue(QoS::utility);
    EXPECT_EQ(queue, globalQueue(QoS::utility));
    std::mutex lock;
    std::condition_variable both;
    int arrived = 0;
    std::atomic<int> finished{0};
    for (int i = 0; i < 2; ++i)
        queue->async([&] {
            std::unique_lock guard(lock);
            ++arrived;
            both.notify_all();
            // Only finishes when the other one runs at the same time.
            if (both.wait_for(guard, 5s, [&] { return arrived == 2; }))
                finished++;
        });
    EXPECT_TRUE(eventually([&] { return finished.load() == 2; }));
}

// Work queued back to back while one worker is idle: the idle worker takes one piece, a new
// worker the other, so a piece that blocks does not hold up the next.
TEST(ConcurrentQueue, WorkQueuedToOneIdleWorkerRunsAtTheSameTime) {
    auto queue = makeConcurrentQueue("test.idle");
    std::atomic<bool> warmed{false};
    queue->async([&] { warmed = true; });
    ASSERT_TRUE(eventually([&] { return warmed.load(); }));
    std::this_thread::yield(); // the worker goes idle; either way both must run together
    std::mutex lock;
    std::condition_variable both;
    int arrived = 0;
    std::atomic<int> finished{0};
    for (int i = 0; i < 2; ++i)
        queue->async([&] {
            std::unique_lock guard(lock);
            ++arrived;
            both.notify_all();
            if (both.wait_for(guard, 5s, [&] { return arrived == 2; }))
                finished++;
        });
    EXPECT_TRUE(eventually([&] { return finished.load() == 2; }));
}

TEST(GlobalQueue, LowerPrioritiesRunAtAHigherNiceValue) {
    auto niceOn = [](QoS qos) {
        std::atomic<int> value{-100};
        globalQueue(qos)->sync([&] { value = getpriority(PRIO_PROCESS, gettid()); });
        return value.load();
    };
    int base = niceOn(QoS::userInitiated);
    EXPECT_GT(niceOn(QoS::utility), base);
    EXPECT_GT(niceOn(QoS::background), niceOn(QoS::utility));
}

TEST(After, RunsNoEarlierThanTheDelay) {
    auto queue = makeSerialQueue("test.after");
    auto start = Clock::now();
    std::atomic<bool> ran{false};
    Clock::time_point at;
    after(50ms, queue, [&] {
        at = Clock::now();
        ran = true;
    });
    ASSERT_TRUE(eventually([&] { return ran.load(); }));
    EXPECT_GE(at - start, 50ms);
}

TEST(TimerSource, FiresAfterStartThenEveryIntervalNeverEarly) {
    auto queue = makeSerialQueue("test.timer");
    std::mutex lock;
    std::vector<Clock::time_point> firings;
    TimerSource timer(queue);
    timer.setEventHandler([&] {
        std::lock_guard guard(lock);
        firings.push_back(Clock::now());
    });
    auto start = Clock::now();
    timer.schedule(100ms, 50ms, 20ms);
    timer.resume();
    ASSERT_TRUE(eventually([&] {
        std::lock_guard guard(lock);
        return firings.size() >= 4;
    }));
    timer.cancel();
    std::lock_guard guard(lock);
    // How late a firing may come is up to a loaded machine; it must never come early.
    EXPECT_GE(firings[0] - start, 100ms);
    // Later firings keep to the schedule (start + k * interval), never early.
    for (size_t i = 1; i < firings.size(); ++i)
        EXPECT_GE(firings[i] - start, 100ms + 50ms * static_cast<int>(i));
}

TEST(TimerSource, NothingRunsAfterCancelNorBeforeResume) {
    auto queue = makeSerialQueue("test.cancel");
    std::atomic<int> count{0};
    TimerSource timer(queue);
    timer.setEventHandler([&] { count++; });
    timer.schedule(10ms, 10ms, 0ms);
    // A second timer on the same queue and schedule, resumed at once, shows when the first
    // would have fired: waiting for its firings waits for the time to pass, however loaded.
    std::atomic<int> witnessed{0};
    TimerSource witness(queue);
    witness.setEventHandler([&] { witnessed++; });
    witness.schedule(10ms, 10ms, 0ms);
    witness.resume();
    ASSERT_TRUE(eventually([&] { return witnessed.load() >= 3; }));
    EXPECT_EQ(count.load(), 0); // suspended
    timer.resume();
    ASSERT_TRUE(eventually([&] { return count.load() >= 2; }));
    timer.cancel();
    queue->sync([] {}); // a run already queued may still finish
    int afterCancel = count.load();
    const int seen = witnessed.load();
    ASSERT_TRUE(eventually([&] { return witnessed.load() >= seen + 3; }));
    witness.cancel();
    EXPECT_EQ(count.load(), afterCancel);
    EXPECT_TRUE(timer.isCancelled());
}

TEST(TimerSource, HandlerRunsNeverOverlap) {
    auto queue = globalQueue(QoS::defaultQoS); // concurrent: the source must serialise itself
    std::atomic<int> running{0}, overlaps{0}, runs{0};
    TimerSource timer(queue);
    timer.setEventHandler([&] {
        if (running.fetch_add(1) != 0)
            overlaps++;
        std::this_thread::sleep_for(15ms);
        running.fetch_sub(1);
        runs++;
    });
    timer.schedule(0ms, 2ms, 0ms);
    timer.resume();
    ASSERT_TRUE(eventually([&] { return runs.load() >= 5; }));
    timer.cancel();
    EXPECT_EQ(overlaps.load(), 0);
}

TEST(SignalSource, RunsItsHandlerOnTheQueueAndRestoresTheDispositionOnCancel) {
    struct sigaction before {};
    sigaction(SIGUSR1, nullptr, &before);
    auto queue = makeSerialQueue("test.signal");
    std::atomic<int> count{0};
    {
        SignalSource source(SIGUSR1, queue);
        source.setEventHandler([&] { count++; });
        source.resume();
        raise(SIGUSR1); // would end the process without the source
        ASSERT_TRUE(eventually([&] { return count.load() == 1; }));
        raise(SIGUSR1);
        ASSERT_TRUE(eventually([&] { return count.load() == 2; }));
    }
    struct sigaction afterwards {};
    sigaction(SIGUSR1, nullptr, &afterwards);
    EXPECT_EQ(afterwards.sa_handler, before.sa_handler);
}
