// The transfer support on real drives and mounts: replacing by exchange on ext4 and by moving on
// Tarsel's NTFS (read back by ntfs-3g after unmounting), a replacement a mount point refuses, and a
// removal that meets a volume mounted inside the folder.
#include "TransferDrive.h"
#include "TreeFixture.h"

#include "Files/Transfers/TransferSupport.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

using namespace tarsel::test;
using namespace Tarsel;
using namespace Tarsel::TransferSupport;

namespace {

// Formatting loop devices and mounting need root, so SetUp skips for other users, and a skip there
// keeps the test body from running. Nothing is shared between tests: each builds its own drive or
// folders and takes its mounts down through destructors.
class TransferSupportSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!isRoot())
            GTEST_SKIP() << "needs root for loop devices and mounts";
    }
};

// A bind mount of `source` on `target`, taken down at the end.
class BindMount {
public:
    // A refused mount is reported but does not stop the test; mounted_ then stays false, so the
    // destructor leaves the target alone.
    BindMount(const fs::path &source, const fs::path &target) : target_(target) {
        mounted_ = ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
        EXPECT_TRUE(mounted_) << target;
    }
    // Flags of 0 ask for a plain unmount, so a mount still in use fails here with EBUSY instead of
    // lingering. Declare a BindMount after the folder it lies in: it is then destroyed first.
    ~BindMount() {
        if (mounted_) {
            EXPECT_EQ(::umount2(target_.c_str(), 0), 0) << target_;
        }
    }

private:
    fs::path target_;
    bool mounted_ = false;
};

} // namespace

TEST_F(TransferSupportSystemTest, ReplaceOnExt4AndOnTarselsNTFS) {
    for (const Kind kind : {Kind::ext4, Kind::ntfs}) {
        // 64 << 20 is 67108864 bytes, 64 MiB. Each pass has its own drive, unmounted and detached
        // before the next kind is formatted.
        Drive drive(kind, 64 << 20);
        ASSERT_TRUE(drive.ready());
        const fs::path final = drive.point() / "Report.txt";
        const fs::path temporary = drive.point() / ".tarsel-0000abcd";
        writeFile(final, "old report");
        writeFile(temporary, "new report, longer");
        // The original lies outside the drive, and the finished copy was written by hand under the
        // temporary name, so only the settling is exercised.
        ShmDir source;
        writeFile(source / "Report.txt", "new report, longer");
        // Entry 0 is listed as finished, with nothing skipped, and true makes this a move: the new
        // copy must take the final name and the original must then go.
        const Settled settled =
            settle({CopyEngine::Entry{source / "Report.txt", temporary, final, true, 0}}, {0}, {},
                   true, drive.point());
        EXPECT_EQ(settled.arrived, std::vector<fs::path>{final});
        EXPECT_TRUE(settled.notReplaced.empty());
        EXPECT_EQ(settled.notRemoved, 0);
        EXPECT_EQ(readAll(final), "new report, longer");
        // An exchange leaves the old report under the temporary name, so this also shows that it
        // was removed afterwards.
        EXPECT_FALSE(fs::exists(temporary));
        EXPECT_FALSE(fs::exists(source / "Report.txt")); // moved: the original went
        size_t entries = 0;
        // mkfs.ext4 creates lost+found, so it is not counted. One remaining entry means no old or
        // temporary item was left under any name.
        for (const auto &item : fs::directory_iterator(drive.point()))
            entries += item.path().filename() != "lost+found";
        EXPECT_EQ(entries, 1u);
        if (kind == Kind::ntfs) {
            // The tools below read the device directly, so the file system has to be unmounted
            // first. The drive's destructor then finds no mount and only has the loop device to
            // detach.
            ASSERT_EQ(unmountWhenFree(drive.point().string()).exitCode, 0);
            const CommandResult listed = runCommand({"ntfsls", drive.device()});
            EXPECT_NE(listed.output.find("Report.txt"), std::string::npos) << listed.output;
            EXPECT_EQ(listed.output.find(".tarsel-"), std::string::npos) << listed.output;
            EXPECT_EQ(runCommand({"ntfscat", drive.device(), "Report.txt"}).output,
                      "new report, longer");
        }
    }
}

// A mount point cannot be renamed, so taking the place of Photos fails with EBUSY. The new copy is
// then the user's only result and must survive under a free name beside it.
TEST_F(TransferSupportSystemTest, AReplacementAMountPointRefusesKeepsTheNewCopyBeside) {
    TempDir dir;
    fs::create_directories(dir / "Photos");
    fs::create_directories(dir / "elsewhere");
    writeFile(dir / "elsewhere/kept.jpg", "kept");
    fs::create_directories(dir / ".tarsel-00001234");
    writeFile(dir / ".tarsel-00001234/new.jpg", "new");
    BindMount mounted(dir / "elsewhere", dir / "Photos");
    // The source path is never created; with false this is a copy, so no original has to be
    // compared or removed.
    const Settled settled = settle(
        {CopyEngine::Entry{dir / "source", dir / ".tarsel-00001234", dir / "Photos", true, 0}}, {0},
        {}, false, dir.path());
    EXPECT_TRUE(settled.arrived.empty());
    ASSERT_EQ(settled.notReplaced.size(), 1u);
    EXPECT_EQ(settled.notReplaced[0], "“Photos”: " + CopyEngine::message(EBUSY) +
                                          " The new copy is called “Photos (copy)”.");
    EXPECT_EQ(readAll(dir / "Photos (copy)/new.jpg"), "new");
    // Read through the bind mount: the volume is still mounted there and its file is untouched.
    EXPECT_EQ(readAll(dir / "Photos/kept.jpg"), "kept");
}

TEST_F(TransferSupportSystemTest, ARemovalNeverEntersAVolumeMountedInsideTheFolder) {
    TempDir dir;
    fs::create_directories(dir / "Outside");
    writeFile(dir / "Outside/precious", "kept");
    fs::create_directories(dir / "Doomed/inner/mnt");
    writeFile(dir / "Doomed/inner/a", "a");
    writeFile(dir / "Doomed/b", "b");
    {
        // The inner scope ends the mount before the last checks, so the same folder can be tried
        // again without it.
        BindMount mounted(dir / "Outside", dir / "Doomed/inner/mnt");
        // The error does not end the removal early: a and b still go, and only the mount and the
        // folders leading to it stay.
        EXPECT_EQ(removeItem(dir / "Doomed"), EBUSY);
        EXPECT_EQ(readAll(dir / "Doomed/inner/mnt/precious"), "kept");
        EXPECT_FALSE(fs::exists(dir / "Doomed/inner/a"));
        EXPECT_FALSE(fs::exists(dir / "Doomed/b"));
        // The removal of a moved original keeps the mount too.
        fs::create_directories(dir / "Copy/inner/mnt");
        // The copy holds the same name and content as the mounted file, so comparing the two trees
        // would find precious safe to remove. Only the mount boundary protects it.
        writeFile(dir / "Copy/inner/mnt/precious", "kept");
        EXPECT_FALSE(removeMoved(dir / "Doomed", dir / "Copy"));
        EXPECT_EQ(readAll(dir / "Outside/precious"), "kept");
    }
    EXPECT_EQ(readAll(dir / "Outside/precious"), "kept");
    // With the mount gone, inner/mnt is an ordinary empty folder and the removal that gave EBUSY
    // now completes.
    EXPECT_EQ(removeItem(dir / "Doomed"), 0);
}
