// The Mac-file cleanup on real volumes (root): an NTFS volume through Tarsel's file system, read
// back by ntfs-3g's ntfsls, with a tmpfs mounted inside that the walk must not enter; and an ext4
// volume holding an undeletable file (chattr +i) inside a folder item.
#include "Drives/Core/Tools/MacFileScanner.h"

#include "MountHelpers.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace scanner = Tarsel::MacFileScanner;
using ::testing::HasSubstr;
using ::testing::Not;

// The stream is a temporary, so the file is flushed and closed when the statement ends and a scan
// right after it sees the bytes.
void write(const fs::path &path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string appleDouble = std::string(scanner::appleDoubleMagic) + "header";
const std::string dsStore = std::string(scanner::dsStoreMagic) + "more";

// Holds a mount for the length of a scope. Objects are destroyed in reverse order, so a volume
// mounted inside another must be declared after it.
struct Mounted {
    fs::path point;
    bool mounted = false;
    // The command comes without its mount point, which is created and then added as the last
    // argument. A constructor can't use ASSERT, so a failed mount is recorded and the object stays
    // unmounted.
    Mounted(std::vector<std::string> command, fs::path at) : point(std::move(at)) {
        fs::create_directories(point);
        command.push_back(point.string());
        auto r = tarsel::test::runCommand(command);
        mounted = r.exitCode == 0;
        EXPECT_TRUE(mounted) << r.output;
    }
    ~Mounted() { unmount(); }
    void unmount() {
        if (mounted) {
            EXPECT_EQ(tarsel::test::unmountWhenFree(point.string()).exitCode, 0);
            // Cleared so that the destructor does not unmount a second time after an explicit
            // call.
            mounted = false;
        }
    }
};

// The temporary folder belongs to the fixture and so outlives the loop devices and mounts that
// test bodies create in it.
class CleanupVolumes : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running at all.
        if (!tarsel::test::isRoot()) {
            GTEST_SKIP() << "needs root for loop devices and mounts";
        }
    }
    // Scans and then removes what was found. The number of groups is the number of kinds present,
    // not of items. EXPECT is used because a function that returns a value can't use ASSERT; a
    // scan without result yields an empty tally, which the caller's counts then reject.
    static scanner::Removal scanAndRemove(const fs::path &root, size_t expectedGroups) {
        Tarsel::StopFlag stop;
        Tarsel::Throttle throttle(std::chrono::seconds(0));
        auto groups = scanner::scan(root, stop, throttle, [](int) {});
        EXPECT_TRUE(groups);
        EXPECT_EQ(groups ? groups->size() : 0u, expectedGroups);
        return groups ? scanner::remove(*groups, stop, throttle, [](int, int) {})
                      : scanner::Removal{};
    }
    tarsel::test::TempDir dir;
};

TEST_F(CleanupVolumes, CleansAnNTFSVolumeButNotAVolumeMountedInside) {
    const fs::path image = dir / "ntfs.img";
    ASSERT_TRUE(tarsel::test::makeNtfsImage(image, 32 << 20));
    tarsel::test::LoopDevice loop(image);
    {
        // The inner scope ends both mounts before the device is read directly, since only then is
        // everything written to it.
        Mounted ntfs({"mount", "-t", "tarsel", loop.device()}, dir / "ntfs");
        write(ntfs.point / "photo.jpg", "jpeg");
        write(ntfs.point / "._photo.jpg", appleDouble);
        write(ntfs.point / "album" / ".DS_Store", dsStore);
        write(ntfs.point / ".fseventsd" / "0000001", "events");
        write(ntfs.point / ".Trashes" / "501" / "old.txt", "old");
        Mounted inner({"mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs"}, ntfs.point / "inner");
        write(inner.point / "._elsewhere", appleDouble);

        // One item of each kind. The folders .fseventsd and .Trashes count as one item each,
        // whatever they hold.
        auto tally = scanAndRemove(ntfs.point, 4);
        EXPECT_EQ(tally.removed, 4);
        EXPECT_EQ(tally.failed, 0);
        EXPECT_TRUE(fs::exists(inner.point / "._elsewhere"));
        // The inner volume goes first, as a volume with another mounted inside it is busy.
        inner.unmount();
        ntfs.unmount();
    }
    const std::string listed =
        tarsel::test::runCommand({"ntfsls", "-a", "-R", loop.device()}).output;
    // This alone would also match "._photo.jpg". The loop below rules that name out, so together
    // they show that the real photo was kept.
    EXPECT_THAT(listed, HasSubstr("photo.jpg"));
    for (const char *gone : {"._photo.jpg", ".DS_Store", ".fseventsd", ".Trashes", "0000001"}) {
        EXPECT_THAT(listed, Not(HasSubstr(gone))) << listed;
    }
    // With -n, ntfsfix only reports and writes nothing.
    EXPECT_EQ(tarsel::test::runCommand({"ntfsfix", "-n", loop.device()}).exitCode, 0);
}

TEST_F(CleanupVolumes, AFolderItemWithAnUndeletableFileCountsAsFailed) {
    const fs::path image = dir / "ext4.img";
    { std::ofstream(image).flush(); }
    fs::resize_file(image, 16 << 20);
    // -F makes mkfs.ext4 accept a regular file in place of a block device.
    ASSERT_EQ(tarsel::test::runCommand({"mkfs.ext4", "-q", "-F", image.string()}).exitCode, 0);
    tarsel::test::LoopDevice loop(image);
    Mounted ext4({"mount", loop.device()}, dir / "ext4");
    write(ext4.point / ".Spotlight-V100" / "a.db", "index");
    write(ext4.point / ".Spotlight-V100" / "locked.db", "index");
    write(ext4.point / "._note", appleDouble);
    // The immutable flag stops even root from deleting the file.
    ASSERT_EQ(tarsel::test::runCommand(
                  {"chattr", "+i", (ext4.point / ".Spotlight-V100" / "locked.db").string()})
                  .exitCode,
              0);

    auto tally = scanAndRemove(ext4.point, 2);
    tarsel::test::runCommand(
        {"chattr", "-i", (ext4.point / ".Spotlight-V100" / "locked.db").string()});
    // The removed item is "._note". The folder counts as one failure although a.db inside it was
    // deleted, and the error names the folder item, not the locked file.
    EXPECT_EQ(tally.removed, 1);
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(tally.firstError, ".Spotlight-V100: Operation not permitted");
    EXPECT_FALSE(fs::exists(ext4.point / ".Spotlight-V100" / "a.db"));
    EXPECT_TRUE(fs::exists(ext4.point / ".Spotlight-V100" / "locked.db"));
    EXPECT_FALSE(fs::exists(ext4.point / "._note"));
}

} // namespace
