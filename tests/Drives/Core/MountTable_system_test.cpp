// The mount table read against real mounts made by mount(8).
#include "Drives/Core/MountTable.h"

#include "MountHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Tarsel {
namespace {

using tarsel::test::runCommand;

using tarsel::test::ScopedMount;

TEST(MountTableSystem, SeesReadOnlyMountsAndReadOnlyBindsAtPathsWithSpaces) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    tarsel::test::TempDir dir;
    // The kernel writes a space in mountinfo as \040, so these paths are found only if that escape
    // is decoded.
    const auto volume = (dir / "My Drive").string();
    const auto bind = (dir / "bind target").string();
    std::filesystem::create_directories(volume);
    std::filesystem::create_directories(bind);

    ScopedMount tmpfs({"-t", "tmpfs", "-o", "size=1m", "tarsel-test", volume}, volume);
    ASSERT_TRUE(tmpfs.mounted());
    std::filesystem::create_directories(volume + "/Folder");
    // The path has a trailing slash, while the table lists the mount point without one; both must
    // match.
    auto writable = mountEntryForPath(volume + "/");
    ASSERT_TRUE(writable);
    EXPECT_EQ(writable->fsType, "tmpfs");
    EXPECT_EQ(writable->device, "tarsel-test");
    EXPECT_FALSE(writable->isReadOnly);

    // A read-only bind of a folder: the mount is read-only, its file system is not.
    ScopedMount bound({"--bind", "-o", "ro", volume + "/Folder", bind}, bind);
    ASSERT_TRUE(bound.mounted());
    auto readOnlyBind = mountEntryForPath(bind);
    ASSERT_TRUE(readOnlyBind);
    EXPECT_TRUE(readOnlyBind->isReadOnly);
    // For a bind, the root is the folder within the source file system, not "/".
    EXPECT_EQ(readOnlyBind->root, "/Folder");
    // Both mounts now name the device "tarsel-test". The lookup must return the mount of the whole
    // volume, not the bind of one folder.
    EXPECT_EQ(mountEntryForDevice("tarsel-test")->mountPoint, volume);

    // The file system itself made read-only.
    auto remount = runCommand({"mount", "-o", "remount,ro", volume});
    ASSERT_EQ(remount.exitCode, 0) << remount.output;
    EXPECT_TRUE(mountEntryForPath(volume)->isReadOnly);
}

TEST(MountTableSystem, NamesADeviceByItsCanonicalNode) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    tarsel::test::TempDir dir;
    const auto image = dir / "image";
    std::ofstream(image).close();
    // The image needs a size for a loop device but no file system, because it is not mounted.
    std::filesystem::resize_file(image, 1 << 20);
    tarsel::test::LoopDevice loop(image);
    ASSERT_FALSE(loop.device().empty());
    // Another name of the same node, as /dev/disk/by-id or /dev/mapper give.
    const std::string link = "/dev/tarsel-test-" + std::to_string(::getpid());
    std::filesystem::create_symlink(loop.device(), link);
    const auto file = dir / "mountinfo";
    // A mountinfo line written by hand. The device is the field after "- exfat", and here it is
    // the link's name.
    std::ofstream(file) << "23 22 7:0 / /media/Backup rw - exfat " << link << " rw\n";
    const auto table = mountTable(file.string());
    // Removed before the assertions, so a failure leaves nothing in /dev. The table has been read
    // by then, so the link must already have been resolved.
    std::filesystem::remove(link);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].device, loop.device());
}

} // namespace
} // namespace Tarsel
