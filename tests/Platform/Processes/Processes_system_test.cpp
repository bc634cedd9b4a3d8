// Which processes use a mounted volume: real child processes holding a file open, only a mapping,
// or only their working folder on a tmpfs mounted for the test.
#include "Platform/Processes/Processes.h"

#include "HolderProcess.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Platform::Processes;
using tarsel::test::HolderProcess;

namespace {

class MountedVolume : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tarsel::test::isRoot())
            GTEST_SKIP() << "needs root to mount";
        // A space in the mount point: the mount table escapes it.
        mountPoint = (dir / "vol with space").string();
        std::filesystem::create_directories(mountPoint);
        ASSERT_EQ(::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=4m"), 0);
        mounted = true;
        std::filesystem::create_directories(mountPoint + "/folder");
        std::ofstream(mountPoint + "/folder/held.bin") << std::string(8192, 'x');
        std::ofstream(outside()) << std::string(8192, 'y');
    }
    void TearDown() override {
        if (mounted)
            ::umount2(mountPoint.c_str(), MNT_DETACH);
    }
    std::string held() const { return mountPoint + "/folder/held.bin"; }
    std::string outside() const { return (dir / "outside.bin").string(); }
    static bool contains(const std::vector<pid_t> &pids, pid_t pid) {
        return std::find(pids.begin(), pids.end(), pid) != pids.end();
    }

    tarsel::test::TempDir dir;
    std::string mountPoint;
    bool mounted = false;
};

TEST_F(MountedVolume, OpenFilesAndWorkingFoldersHoldTheVolumeAndMappingsDoNot) {
    HolderProcess opening(TARSEL_TEST_HOLDER, "open", held());
    HolderProcess mapping(TARSEL_TEST_HOLDER, "map", held());
    HolderProcess working(TARSEL_TEST_HOLDER, "cwd", mountPoint + "/folder");
    HolderProcess elsewhere(TARSEL_TEST_HOLDER, "open", outside());
    for (const HolderProcess *holder : {&opening, &mapping, &working, &elsewhere})
        ASSERT_GT(holder->pid(), 0);

    for (const std::string &path : {mountPoint, mountPoint + "/"}) {
        const auto users = processesUsingVolume(path);
        EXPECT_TRUE(contains(users, opening.pid())) << path;
        EXPECT_TRUE(contains(users, working.pid())) << path;
        EXPECT_FALSE(contains(users, mapping.pid())) << path;
        EXPECT_FALSE(contains(users, elsewhere.pid())) << path;
    }
    EXPECT_TRUE(mapsFileWithPrefix(mapping.pid(), mountPoint + "/"));
    // A folder that merely begins with the mount point's name is another place.
    EXPECT_TRUE(processesUsingVolume(mountPoint + " 2").empty());
}

TEST_F(MountedVolume, AWorkingFolderAtTheMountPointItselfHoldsIt) {
    HolderProcess working(TARSEL_TEST_HOLDER, "cwd", mountPoint);
    ASSERT_GT(working.pid(), 0);
    EXPECT_TRUE(contains(processesUsingVolume(mountPoint), working.pid()));
}

} // namespace
