/*
 * Mounts, relabels and unmounts a partition with plain system commands and checks that the
 * notification center announces each step. A serial queue delivers the notifications to observers,
 * which put them into one shared collector; the test thread then blocks on that collector until
 * the one it wants is there. The steps build on each other: the rename is looked for at the mount
 * point, and its old name is the label seen at mount time.
 */
#include "Platform/Workspace/UDisksNotifications.h"

#include "Platform/DiskArbitration/UDisksConnection.h"

#include "MountHelpers.h"
#include "TestDrive.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using namespace Platform::Workspace;
using tarsel::test::TestDrive;

// Collects notifications from the queue's thread for the test thread. Nothing is ever removed, so
// several waits can search the same history.
class Notifications {
public:
    void add(const Notification &n) {
        std::lock_guard lock(mutex_);
        seen_.push_back(n);
        changed_.notify_all();
    }
    // The first notification that `matches`, once it arrives.
    std::optional<Notification> waitFor(const std::function<bool(const Notification &)> &matches) {
        std::unique_lock lock(mutex_);
        std::optional<Notification> found;
        // The predicate runs once before any waiting and again after each wake-up, over the whole
        // list from the start, so a notification that came before the call is found too. After 60
        // seconds without a match `found` is still empty.
        changed_.wait_for(lock, std::chrono::seconds(60), [&] {
            for (const auto &n : seen_) {
                if (matches(n)) {
                    found = n;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Notification> seen_;
};

TEST(UDisksNotifications, MountRenameAndUnmountMadeOutsideUDisksAreAnnounced) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    auto center = udisksNotificationCenter();
    ASSERT_TRUE(center) << "udisks2 does not answer: run scripts/services start";
    Notifications seen;
    auto queue = Platform::Dispatch::makeSerialQueue("test.workspace");
    // Registered before the mount, so the announcement can't slip by. The handlers hold `seen` by
    // reference, hence the removal of all three at the end.
    const ObserverToken tokens[] = {
        center->addObserver(NotificationName::didMount, queue, [&](auto &n) { seen.add(n); }),
        center->addObserver(NotificationName::didUnmount, queue, [&](auto &n) { seen.add(n); }),
        center->addObserver(NotificationName::didRenameVolume, queue,
                            [&](auto &n) { seen.add(n); }),
    };

    tarsel::test::TempDir dir;
    ASSERT_TRUE(tarsel::test::makeMBRImage(dir / "mbr.img"));
    TestDrive drive(dir / "mbr.img");
    ASSERT_FALSE(drive.disk().empty());
    const std::string device = "/dev/" + drive.partition(2);
    fs::create_directory(dir / "mnt");
    const std::string point = (dir / "mnt").string();
    ASSERT_EQ(tarsel::test::runCommand({"mount", device, point}).exitCode, 0);

    // Matching on the path as well keeps other volumes' notifications out.
    auto mounted = seen.waitFor([&](const Notification &n) {
        return n.name == NotificationName::didMount && n.volumePath == point;
    });
    ASSERT_TRUE(mounted);
    EXPECT_EQ(mounted->volumeName, "MBR EXT");

    ASSERT_EQ(tarsel::test::runCommand({"e2label", device, "Renamed"}).exitCode, 0);
    // The trigger makes udev look at the device again after its label was rewritten. Its exit code
    // isn't checked; the wait below decides.
    tarsel::test::runCommand({"udevadm", "trigger", "--action=change", device});
    auto renamed = seen.waitFor([&](const Notification &n) {
        return n.name == NotificationName::didRenameVolume && n.volumePath == point;
    });
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->volumeName, "Renamed");
    EXPECT_EQ(renamed->oldVolumeName, "MBR EXT");

    ASSERT_EQ(tarsel::test::runCommand({"umount", point}).exitCode, 0);
    EXPECT_TRUE(seen.waitFor([&](const Notification &n) {
        return n.name == NotificationName::didUnmount && n.volumePath == point;
    }));
    for (ObserverToken token : tokens) {
        center->removeObserver(token);
    }
}

} // namespace
