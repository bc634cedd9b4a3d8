// The mount table against the kernel's own view: stacked mounts, and mounts of a block device by
// another name of its node.
#include "Platform/System/MountTable.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using tarsel::test::runCommand;

// The ID of the mount a path is on, as the kernel tells it for an open file.
uint64_t mountIdOf(const std::string &path) {
    // O_DIRECTORY makes the open fail on anything but a folder; 0 then stands for an unknown ID.
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // Read while the descriptor is open, since its fdinfo entry goes away on close.
    auto info = tarsel::test::readFile("/proc/self/fdinfo/" + std::to_string(fd));
    ::close(fd);
    auto at = info ? info->find("mnt_id:") : std::string::npos;
    // The label mnt_id: has 7 characters, and stoull skips the white space between it and the
    // number.
    return at == std::string::npos ? 0 : std::stoull(info->substr(at + 7));
}

TEST(PlatformMountTableSystem, TheVisibleMountOfAPathIsTheOneItsFilesAreOn) {
    if (!tarsel::test::isRoot())
        GTEST_SKIP() << "needs root";
    tarsel::test::TempDir dir;
    // The space is written as \040 in the kernel's table, so the lookup works only if the path is
    // decoded.
    const std::string point = (dir / "stack point").string();
    std::filesystem::create_directories(point);
    int mounted = 0;
    for (const char *name : {"tarsel-lower", "tarsel-upper"}) {
        auto result = runCommand({"mount", "-t", "tmpfs", "-o", "size=64k", name, point});
        ASSERT_EQ(result.exitCode, 0) << result.output;
        ++mounted;
    }
    // Both views are taken while the two mounts are still stacked.
    auto visible = Platform::visibleMountAt(Platform::readMountTable(), point);
    const uint64_t kernels = mountIdOf(point);
    // Unmounted before the checks, so that a failed one does not leave the stack behind. Each
    // umount takes off the top mount only, hence one for each that was made.
    for (; mounted > 0; --mounted)
        runCommand({"umount", point});
    ASSERT_TRUE(visible);
    EXPECT_EQ(visible->id, kernels);
    EXPECT_EQ(visible->source, "tarsel-upper");
    EXPECT_FALSE(visible->readOnly);
}

TEST(PlatformMountTableSystem, AMountOfABlockDeviceIsFoundByAnyNameOfItsNode) {
    if (!tarsel::test::isRoot())
        GTEST_SKIP() << "needs root";
    tarsel::test::TempDir dir;
    const auto image = dir / "image";
    // An empty image of 1 MiB will do: it is never mounted, it only gives the loop device
    // something to stand on.
    std::ofstream(image).close();
    std::filesystem::resize_file(image, 1 << 20);
    tarsel::test::LoopDevice loop(image);
    ASSERT_FALSE(loop.device().empty());
    struct stat node {};
    ASSERT_EQ(::stat(loop.device().c_str(), &node), 0);
    // The major:minor form of the third field in a mountinfo line, such as 7:0.
    const std::string number =
        std::to_string(major(node.st_rdev)) + ":" + std::to_string(minor(node.st_rdev));
    const auto file = dir / "mountinfo";
    // The line for A matches by device number although its source is another name. The line for B
    // has a number of its own, as a FUSE mount does, and matches by its source. The first and the
    // last match by neither.
    std::ofstream(file) << "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                        << "23 22 " << number << " / /media/A rw - exfat /dev/disk/by-id/x rw\n"
                        << "24 22 0:40 / /media/B rw - fuse.tarsel " << loop.device() << " rw\n"
                        << "25 22 0:41 / /media/C rw - fuse.tarsel /dev/other rw\n";
    auto mounts = Platform::mountsOfSource(loop.device(), file.string());
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0].mountPoint, "/media/A");
    EXPECT_EQ(mounts[1].mountPoint, "/media/B");
}

} // namespace
