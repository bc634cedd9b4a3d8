// The copy engine and the copy check on real drives: ext4 and Tarsel's NTFS on loop devices.
#include "FaultIO.h"
#include "TreeFixture.h"

#include "MountHelpers.h"
#include "TransferDrive.h"
#include "TestSupport.h"

#include "Files/Transfers/CopyCheck.h"
#include "Files/Transfers/CopyEngine.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

using namespace tarsel::test;
using namespace Tarsel;
using CopyEngine::Entry;
using CopyEngine::Outcome;

namespace {

// Copies from tmpfs sources onto drives made for each test, then judges the run by its Outcome and
// by what the drive holds afterwards. Tests go through `copy`, which wraps CopyEngine::run, while
// three of them also call CopyCheck::check on the finished copy. The permission test is the
// exception: it starts a child process under another user and reads that process's output. The
// fixture skips the tests without root, as mounts, device images and the change of user need it.
Entry entry(const fs::path &source, const fs::path &destination) {
    return Entry{source, destination, destination, false, 0};
}

// The control is new for each call and out of the tests' reach, so a run started here can't be
// paused or stopped from outside: it ends by finishing or by failing. The skip set and the
// progress callback are empty.
Outcome copy(const std::vector<Entry> &entries, bool verify = false) {
    TransferControl control;
    return CopyEngine::run(entries, {}, false, verify, control, {});
}

class CopyEngineSystemTest : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp also keeps the test body from running, so no test gets as far as making
    // a drive without root.
    void SetUp() override {
        if (!isRoot())
            GTEST_SKIP() << "needs root for loop devices and mounts";
    }
};

// The tree comes out equal as far as each file system holds it, and the check reads it back
// from the drive as a match.
TEST_F(CopyEngineSystemTest, TreeOnEachFileSystem) {
    struct Case {
        Kind kind;
        const char *name;
        Keeps keeps;
    };
    // What has to survive differs by file system: ext4 is held to the same default Keeps as tmpfs
    // in the engine's own tests, NTFS to a set of its own.
    const std::vector<Case> cases = {
        {Kind::ext4, "ext4", Keeps{}},
        {Kind::ntfs, "NTFS", Keeps{false, false, true, 100}},
    };
    ShmDir source;
    // The returned path is the FIFO inside the tree. The engine must list it as skipped instead of
    // copying it, and the expectation on `skipped` below needs its exact path.
    const fs::path fifo = makeTree(source / "Tree");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Drive drive(c.kind, 1536ull << 20);
        ASSERT_TRUE(drive.ready());
        const fs::path destination = drive.point() / "Tree";
        // With verify on, the run already checks its own copy. The separate CopyCheck::check
        // further down repeats the comparison from outside the engine, with an empty skip set, so
        // the FIFO must not count as a difference there either.
        const Outcome outcome = copy({entry(source / "Tree", destination)}, true);
        ASSERT_FALSE(outcome.error) << *outcome.error;
        EXPECT_EQ(outcome.finished, std::vector<int>{0});
        EXPECT_EQ(outcome.skipped.at(0), std::vector<std::string>{fifo.string()});
        expectTreeCopied(source / "Tree", destination, c.keeps);
        TransferControl control;
        EXPECT_EQ(CopyCheck::check(source / "Tree", destination, {}, control, {}),
                  CopyCheck::Result::match());
        // The locked folder is copied as it is: open it up so the drive can be cleaned.
        ::chmod((destination / "locked").c_str(), 0755);
    }
}

// The 16 MiB file can't fit on a 12 MiB drive but the 5-byte "a" can, so the failure comes when
// the folder already holds a finished file. That file is why the folder is kept under a new name
// instead of being removed.
TEST_F(CopyEngineSystemTest, FullNtfsDriveStopsTheCopyAndRenamesTheFolder) {
    ShmDir source;
    fs::create_directories(source / "Photos");
    writeFile(source / "Photos" / "a", "small");
    writeFile(source / "Photos" / "big", randomBytes(16 << 20, 1));
    Drive drive(Kind::ntfs, 12 << 20);
    ASSERT_TRUE(drive.ready());
    const Outcome outcome = copy({entry(source / "Photos", drive.point() / "Photos")});
    EXPECT_EQ(outcome.error, "Couldn't copy “big”: The drive is full.");
    EXPECT_EQ(outcome.stoppedAt, 0);
    EXPECT_EQ(outcome.leftover, drive.point() / "Photos (incomplete)");
    EXPECT_TRUE(outcome.leftoverRenamed);
    EXPECT_EQ(readAll(drive.point() / "Photos (incomplete)" / "a"), "small");
    // The partly written file must be gone, so that what remains in the renamed folder is whole
    // files.
    EXPECT_FALSE(fs::exists(drive.point() / "Photos (incomplete)" / "big"));
    EXPECT_FALSE(fs::exists(drive.point() / "Photos"));
}

TEST_F(CopyEngineSystemTest, NtfsServerKilledMidCopy) {
    ShmDir source;
    fs::create_directories(source / "Photos");
    writeFile(source / "Photos" / "big", randomBytes(64 << 20, 2));
    Drive drive(Kind::ntfs, 256 << 20);
    ASSERT_TRUE(drive.ready());
    FaultIO io;
    bool killed = false;
    io.onWrite = [&](const std::string &name, off_t) {
        if (name != "big" || killed)
            return;
        for (const pid_t pid : drive.servers())
            ::kill(pid, SIGKILL);
        // Set after the first kill so that later writes of "big" pass straight through the hook.
        killed = true;
        // The hook returns once the server processes are really gone. Otherwise the copy could go
        // on writing to a server that is still dying.
        waitUntil([&] { return drive.servers().empty(); });
    };
    ScopedFileIO scoped(io);
    const Outcome outcome = copy({entry(source / "Photos", drive.point() / "Photos")});
    EXPECT_TRUE(killed);
    ASSERT_TRUE(outcome.error);
    // Only the reason is matched, not the item named in front of it.
    EXPECT_NE(outcome.error->find("The drive stopped responding. Was it unplugged?"),
              std::string::npos)
        << *outcome.error;
    EXPECT_EQ(outcome.stoppedAt, 0);
}

// A real permission failure, in a real child process run as nobody.
TEST_F(CopyEngineSystemTest, UnreadableFileAsNobody) {
    TempDir dir;
    // The child runs as nobody and has to be able to enter this directory to reach "src" and
    // "out".
    fs::permissions(dir.path(), fs::perms(0755));
    fs::create_directories(dir / "src");
    fs::create_directories(dir / "out");
    writeFile(dir / "src" / "a", "readable");
    writeFile(dir / "src" / "secret", "not for nobody");
    ::chmod((dir / "src" / "secret").c_str(), 0600);
    // The child creates its copy inside "out", so that folder must belong to the user it runs as.
    ASSERT_EQ(runCommand({"chown", "nobody:nogroup", (dir / "out").string()}).exitCode, 0);
    // The user is changed in a child so that the test process keeps its root rights. Clearing the
    // supplementary groups matters too, as a group inherited from root could otherwise still grant
    // access.
    const CommandResult result =
        runCommand({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", copyDriver,
                    (dir / "src").string(), (dir / "out" / "copy").string()});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("error Couldn't copy “secret”: Tarsel isn't allowed to change "
                                 "this item."),
              std::string::npos)
        << result.output;
    EXPECT_EQ(readAll(dir / "out" / "copy (incomplete)" / "a"), "readable");
}

// The copy's blocks are overwritten in the image behind the file system's back; the page cache
// still holds the good bytes, so only a check that reads the drive finds the difference.
TEST_F(CopyEngineSystemTest, CheckReadsTheDriveNotTheCache) {
    ShmDir source;
    const std::string data = randomBytes(1 << 20, 3);
    writeFile(source / "file", data);
    Drive drive(Kind::ext4, 64 << 20);
    ASSERT_TRUE(drive.ready());
    const fs::path copied = drive.point() / "file";
    ASSERT_FALSE(copy({entry(source / "file", copied)}).error);
    ::sync();
    // Block numbers are asked for in units of 4096 bytes, which is the factor used below to turn
    // the block into an offset in the image.
    const CommandResult frag = runCommand({"filefrag", "-v", "-b4096", copied.string()});
    ASSERT_EQ(frag.exitCode, 0) << frag.output;
    // "   0:        0..     255:      34816..     35071:    256:             last,eof"
    std::istringstream lines(frag.output);
    uint64_t physical = 0;
    for (std::string line; std::getline(lines, line);) {
        unsigned index = 0;
        unsigned long long logical = 0, logicalEnd = 0, start = 0;
        // For the sample line above, the four values are index 0, logical 0, logicalEnd 255 and
        // start 34816. Heading lines don't yield four values and are passed over, and logical 0
        // picks the extent that holds the start of the file.
        if (std::sscanf(line.c_str(), " %u: %llu.. %llu: %llu..", &index, &logical, &logicalEnd,
                        &start) == 4 &&
            logical == 0) {
            physical = start;
            break;
        }
    }
    ASSERT_GT(physical, 0u) << frag.output;
    {
        const int fd = ::open(drive.image().c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::string bad(4096, 'X');
        // Block number times block size gives the place in the image: 34816 from the sample line
        // would be byte 142606336. One block of 'X' replaces the first 4096 bytes of the copy.
        ASSERT_EQ(::pwrite(fd, bad.data(), bad.size(), static_cast<off_t>(physical * 4096)), 4096);
        ::close(fd);
    }
    // A precondition of the test: if this read already saw the bad bytes, the mismatch below
    // wouldn't show that the check goes past the cache. Comparing inside ASSERT_TRUE keeps a
    // failure from printing a megabyte of data.
    ASSERT_TRUE(readAll(copied) == data) << "the page cache should still hold the good bytes";
    TransferControl control;
    EXPECT_EQ(CopyCheck::check(source / "file", copied, {}, control, {}),
              CopyCheck::Result::mismatch(copied.string(), "file"));
}

TEST_F(CopyEngineSystemTest, CheckOnNtfsReadsTheDevice) {
    ShmDir source;
    constexpr int64_t size = 24 << 20;
    writeFile(source / "file", randomBytes(size, 4));
    Drive drive(Kind::ntfs, 128 << 20);
    ASSERT_TRUE(drive.ready());
    const fs::path copied = drive.point() / "file";
    ASSERT_FALSE(copy({entry(source / "file", copied)}).error);
    // Taken after the copy, so that only sectors read by the check are counted.
    const uint64_t before = drive.sectorsRead();
    TransferControl control;
    EXPECT_EQ(CopyCheck::check(source / "file", copied, {}, control, {}),
              CopyCheck::Result::match());
    // Sectors are 512 bytes, so 24 MiB means at least 49152 of them. A check answered from memory
    // would fall short of that.
    EXPECT_GE((drive.sectorsRead() - before) * 512, static_cast<uint64_t>(size));
}

} // namespace
