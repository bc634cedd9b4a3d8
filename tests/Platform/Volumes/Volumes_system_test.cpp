/*
 * Mounts real file systems and checks what is reported for them: the top one of a stack, a FUSE
 * volume whose server was killed, and one that another user has closed to the caller. The fixture
 * needs root, gives each test one mount point and clears it afterwards. Two further tests only
 * look at mounts that the system already has. Format names come from udisks2, so the stack test
 * waits for that service to probe the loop device.
 */
#include "Platform/Volumes/Volumes.h"

#include "Platform/DiskArbitration/UDisksConnection.h"

#include "MountHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Platform::Volumes;

// Compares the path as text, so callers pass a resolved one. Hidden volumes are not searched, and
// nullopt means that no listed volume has this path.
std::optional<MountedVolume> volumeAt(const std::string &path) {
    for (auto &volume : mountedVolumes(true)) {
        if (volume.path == path) {
            return volume;
        }
    }
    return std::nullopt;
}

class VolumesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tarsel::test::isRoot()) {
            GTEST_SKIP() << "needs root";
        }
        fs::create_directory(dir / "mnt");
        // Resolved, because the mount table holds real paths and volumeAt() compares them as text.
        point = fs::canonical(dir / "mnt").string();
    }
    void TearDown() override {
        // One umount removes one mount, so a stack needs several. The -l detaches even a busy or
        // dead volume, and failures are ignored because often nothing is left.
        for (int i = 0; i < 3; ++i) {
            tarsel::test::runCommand({"umount", "-l", point});
        }
    }
    tarsel::test::TempDir dir;
    std::string point;
};

TEST_F(VolumesTest, TheLastOfStackedMountsIsTheVolume) {
    // 16 MiB and 48 MiB lie on either side of the 32 MiB limit checked below, so the capacity
    // tells which of the two answered.
    ASSERT_TRUE(tarsel::test::makeNtfsImage(dir / "small.img", 16 << 20, "Small"));
    ASSERT_TRUE(tarsel::test::makeNtfsImage(dir / "large.img", 48 << 20, "Large"));
    tarsel::test::LoopDevice small(dir / "small.img", true);
    tarsel::test::LoopDevice large(dir / "large.img", true);
    // Unmounted (the top one first) before their loop devices go, however the test ends.
    tarsel::test::ScopedMount below({"-t", "ntfs-3g", "-o", "ro", small.device(), point}, point);
    ASSERT_TRUE(below.mounted());
    tarsel::test::ScopedMount above({"-t", "ntfs-3g", "-o", "ro", large.device(), point}, point);
    ASSERT_TRUE(above.mounted());
    // ntfs-3g mounts as plain fuseblk: the format is what udisks2 finds on the device, once it
    // has probed the new loop device.
    const std::string name = fs::path(large.device()).filename().string();
    // Loop names are used again, so the wait below also compares the backing file: an old record
    // of the same name must not pass for this image.
    const std::string image = fs::canonical(dir / "large.img").string();
    ASSERT_TRUE(tarsel::test::waitUntil(
        [&] {
            auto connection = Platform::DiskArbitration::UDisksConnection::shared();
            auto record = connection ? connection->block(name) : std::nullopt;
            return record && record->loopBackingFile == image && record->idType == "ntfs";
        },
        std::chrono::seconds(60)))
        << "udisks2 has not probed " << name << ": run scripts/services start";
    auto volume = volumeAt(point);
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->error, std::nullopt);
    // Only the upper volume of 48 MiB can exceed 32 MiB; the covered one has 16. A missing figure
    // becomes 0 and fails too.
    EXPECT_GT(volume->resources.totalCapacity.value_or(0), int64_t(32) << 20);
    EXPECT_EQ(volume->resources.isLocal, true);
    EXPECT_EQ(volume->resources.isReadOnly, true);
    EXPECT_EQ(volume->resources.isRootFileSystem, false);
    EXPECT_EQ(volume->resources.localizedFormatDescription, "NTFS"); // ntfs-3g's plain fuseblk
    // Neither a nor b was made on the volume, and the trailing slash does not matter either.
    EXPECT_EQ(mountPointOf(point + "/a/../b/"), point);
}

TEST_F(VolumesTest, ADeadFUSEVolumeFailsAtOnceAndStillHasItsMountPoint) {
    ASSERT_TRUE(tarsel::test::makeNtfsImage(dir / "dead.img", 16 << 20));
    ASSERT_EQ(tarsel::test::runCommand({"ntfs-3g", (dir / "dead.img").string(), point}).exitCode,
              0);
    // Found by program and mount point, and exactly one is required, so that no other ntfs-3g
    // process is killed.
    auto servers = tarsel::test::findProcesses("ntfs-3g", point);
    ASSERT_EQ(servers.size(), 1u);
    ::kill(servers[0], SIGKILL);
    // The signal is only a request to the kernel, so the checks wait until the process is gone.
    // The mount itself stays in the table without a server.
    ASSERT_TRUE(tarsel::test::waitUntil(
        [&] { return tarsel::test::findProcesses("ntfs-3g", point).empty(); }));

    auto volume = volumeAt(point);
    ASSERT_TRUE(volume);
    EXPECT_TRUE(volume->error); // ENOTCONN at once, not the two-second limit
    EXPECT_EQ(volume->resources.totalCapacity, std::nullopt);
    EXPECT_EQ(availableCapacity(point), std::nullopt);
    // The path is on the dead volume, where any access would fail, so its mount point cannot come
    // from asking the volume.
    EXPECT_EQ(mountPointOf(point + "/Folder/file.txt"), point);
}

// A FUSE mount that another user made without allow_other answers statfs with zeros and refuses
// every access: no figures (never "zero free") and not writable.
TEST_F(VolumesTest, AVolumeClosedToTheCallerHasNoFiguresAndIsNotWritable) {
    // An ordinary user without rights to root's files, used as the owner of the mount.
    const uid_t nobody = 65534;
    ASSERT_TRUE(tarsel::test::makeNtfsImage(dir / "closed.img", 16 << 20));
    // The other user has to pass through this folder to reach the image and the mount point: owner
    // everything, all others read and enter.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    // All permissions less the three execute bits is 0666, so the other user can open the image
    // for writing.
    fs::permissions(dir / "closed.img", fs::perms::all & ~(fs::perms::owner_exec |
                                                           fs::perms::group_exec |
                                                           fs::perms::others_exec));
    // An ordinary user may mount with FUSE only on a folder they can write to.
    ASSERT_EQ(::chown(point.c_str(), nobody, nobody), 0);
    const auto mounted = tarsel::test::runCommand(
        {std::string(TARSEL_BIN_DIR) + "/launchctl", "asuser", std::to_string(nobody),
         // The installed copy: the build's may lie in a folder the other user can't enter.
         std::string("/sbin/mount.tarsel"), (dir / "closed.img").string(), point,
         "-o", "rw"});
    ASSERT_EQ(mounted.exitCode, 0) << mounted.output;
    // Shows that the volume is there, so the missing figures below come from the refused access
    // and not from a mount that failed.
    ASSERT_TRUE(tarsel::test::findMountLine(point));
    EXPECT_EQ(capacityWithin(point), std::nullopt);
    EXPECT_EQ(availableCapacity(point), std::nullopt);
    // Root is refused as well: without allow_other FUSE admits only the user who mounted. The next
    // line shows the same question answered with true for an ordinary folder.
    EXPECT_EQ(writableWithin(point), false);
    EXPECT_EQ(writableWithin(dir.path().string()), true);
}

TEST(Volumes, MountPointOfAsksNoFileSystem) {
    EXPECT_EQ(mountPointOf("/"), "/");
    // The steps up and down again cancel out, and the answer is the mount that holds the file.
    EXPECT_EQ(mountPointOf("/proc/self/../self/status"), "/proc");
    EXPECT_EQ(mountPointOf("/proc/"), "/proc");
}

TEST(Volumes, HiddenVolumesAreLeftOut) {
    for (const auto &volume : mountedVolumes(true)) {
        for (const char *folder : {"/proc", "/sys", "/dev", "/run"}) {
            // The folder itself or anything below it; the added slash lets a name such as /devices
            // pass.
            EXPECT_FALSE(volume.path == folder ||
                         volume.path.starts_with(std::string(folder) + "/"))
                << volume.path;
        }
    }
    // The full list must still have /proc, marked as not browsable, which shows that the short
    // list left it out and did not just miss it.
    bool proc = false;
    for (const auto &volume : mountedVolumes(false)) {
        proc = proc || (volume.path == "/proc" && volume.resources.isBrowsable == false);
    }
    EXPECT_TRUE(proc);
}

} // namespace
