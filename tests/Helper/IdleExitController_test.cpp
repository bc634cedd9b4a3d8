// The idle exit: when the process ends, and that it ends only once.
#include "Helper/IdleExitController.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace Tarsel::Helper {
namespace {

using namespace std::chrono_literals;

// Counts the exits a controller asked for.
struct Exits {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;

    IdleExitController::ExitAction action() {
        return [this] {
            std::lock_guard lock(mutex);
            ++count;
            changed.notify_all();
        };
    }
    void waitForOne() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return count > 0; });
    }
    int now() {
        std::lock_guard lock(mutex);
        return count;
    }
};

TEST(IdleExitController, ExitsOnceIdleAndNotWhileSomethingIsActive) {
    Exits exits;
    auto idle = IdleExitController::make(10ms, exits.action());
    idle->beginActivity();
    idle->scheduleIdleExit(); // ignored while active
    idle->endActivity();
    idle->endActivity(); // already at 0: stays at 0, arms again
    idle->sync([](int64_t active, bool) { EXPECT_EQ(active, 0); });
    exits.waitForOne();
    idle->scheduleIdleExit();
    idle->sync([](int64_t, bool) {});
    exits.waitForOne();
    // A second timer that fires finds the exit made.
    idle->sync([&](int64_t, bool) { EXPECT_EQ(exits.now(), 1); });
}

TEST(IdleExitController, ARetiredHelperExitsWhenTheLastActivityEndsWithoutWaiting) {
    Exits exits;
    auto idle = IdleExitController::make(std::chrono::hours(1), exits.action());
    idle->beginActivity();
    idle->beginActivity();
    idle->retire();
    idle->endActivity();
    idle->sync([&](int64_t active, bool retired) {
        EXPECT_EQ(active, 1);
        EXPECT_TRUE(retired);
        EXPECT_EQ(exits.now(), 0);
    });
    idle->endActivity();
    idle->sync([&](int64_t, bool) { EXPECT_EQ(exits.now(), 1); });

    Exits idleExits;
    auto unused = IdleExitController::make(std::chrono::hours(1), idleExits.action());
    unused->retire();
    unused->sync([&](int64_t, bool) { EXPECT_EQ(idleExits.now(), 1); });
}

TEST(IdleExitController, AbandonedActivitiesDoNotPostponeTheExit) {
    // Abandoned one after another, far sooner than the time-out: the exit still comes.
    Exits exits;
    auto idle = IdleExitController::make(20ms, exits.action());
    idle->scheduleIdleExit();
    while (exits.now() == 0) {
        idle->beginActivity();
        idle->abandonActivity();
        idle->sync([](int64_t, bool) {});
    }
    idle->sync([&](int64_t active, bool) {
        EXPECT_EQ(active, 0);
        EXPECT_EQ(exits.now(), 1);
    });

    // Abandoned when no timer is armed (it went off meanwhile, or none was): the exit still comes.
    Exits late;
    auto unscheduled = IdleExitController::make(1ms, late.action());
    unscheduled->beginActivity();
    unscheduled->abandonActivity();
    late.waitForOne();

    // Abandoned while a served activity goes on: nothing ends, that one still holds the helper.
    Exits held;
    auto busy = IdleExitController::make(1ms, held.action());
    busy->beginActivity();
    busy->beginActivity();
    busy->abandonActivity();
    busy->sync([&](int64_t active, bool) { EXPECT_EQ(active, 1); });
    busy->endActivity();
    held.waitForOne();
}

} // namespace
} // namespace Tarsel::Helper
