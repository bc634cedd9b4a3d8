// The speed test's procedures on real volumes (root): ext4, NTFS through Tarsel's file system,
// and NTFS read-only through ntfs-3g mounted by hand; a volume mounted inside is never entered.
#include "Drives/Core/Tools/SpeedTestRunner.h"

#include "MountHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Tarsel::SpeedTestResult;
using Tarsel::SpeedTestRunner;

constexpr int64_t MiB = 1 << 20;

// The tests pass 300 MiB as free space, far more than the 64 MiB images hold, so it is
// `largestTest` that keeps the file at 16 MiB. For reading, a file counts from 1 MiB and 4 MiB in
// total are enough.
SpeedTestRunner::Settings small() {
    auto settings = SpeedTestRunner::defaultSettings();
    settings.blockSize = 1 << 20;
    settings.largestTest = 16 * MiB;
    settings.minimumFile = MiB;
    settings.enoughData = 4 * MiB;
    return settings;
}

// Keeps a mount for the length of a scope. Declare it after the loop device it uses: locals are
// destroyed in reverse order, so the volume is unmounted before its device goes.
struct Mounted {
    fs::path point;
    bool mounted = false;
    // `command` leaves out the mount point, which is created if needed and appended as the last
    // argument.
    Mounted(const std::vector<std::string> &command, fs::path at) : point(std::move(at)) {
        fs::create_directories(point);
        std::vector<std::string> argv = command;
        argv.push_back(point.string());
        auto r = tarsel::test::runCommand(argv);
        // A failed mount marks the test as failed but does not end it, and the destructor then has
        // nothing to unmount.
        mounted = r.exitCode == 0;
        EXPECT_TRUE(mounted) << r.output;
    }
    ~Mounted() {
        if (mounted) {
            tarsel::test::unmountWhenFree(point.string());
        }
    }
};

class SpeedTestVolumes : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in `SetUp` also keeps the test body from running.
        if (!tarsel::test::isRoot()) {
            GTEST_SKIP() << "needs root for loop devices and mounts";
        }
    }
    // The free space is passed in, not measured. Stop flag and throttle are new for each run, so
    // no run starts stopped or held back by an earlier one.
    SpeedTestRunner::Outcome<SpeedTestResult> write(const fs::path &folder) {
        Tarsel::StopFlag stop;
        Tarsel::Throttle throttle(std::chrono::milliseconds(100));
        return SpeedTestRunner::writeTest(
            folder, 300 * MiB, stop, throttle, [](auto...) {}, small());
    }
    SpeedTestRunner::Outcome<SpeedTestResult> read(const fs::path &folder) {
        Tarsel::StopFlag stop;
        Tarsel::Throttle throttle(std::chrono::milliseconds(100));
        return SpeedTestRunner::readTest(
            folder, stop, throttle, [](auto...) {}, small());
    }
    static int entries(const fs::path &folder) {
        int count = 0;
        for (const auto &entry : fs::directory_iterator(folder)) {
            // mkfs.ext4 makes lost+found itself, so it doesn't count as something the test left
            // behind.
            count += entry.path().filename() != "lost+found";
        }
        return count;
    }
    // A member of the fixture, so it outlives the mounts and loop devices in the test body and the
    // folder is deleted after they are gone.
    tarsel::test::TempDir dir;
};

TEST_F(SpeedTestVolumes, WritesAndReadsBackOnExt4AndNTFS) {
    {
        const fs::path image = dir / "ext4.img";
        { std::ofstream(image).flush(); }
        // `resize_file` needs an existing file, hence the empty one made just before. Growing it
        // writes no data.
        fs::resize_file(image, 64 * MiB);
        ASSERT_EQ(tarsel::test::runCommand({"mkfs.ext4", "-q", "-F", image.string()}).exitCode, 0);
        tarsel::test::LoopDevice loop(image);
        Mounted ext4({"mount", loop.device()}, dir / "ext4");
        auto outcome = write(ext4.point);
        ASSERT_TRUE(std::holds_alternative<SpeedTestResult>(outcome))
            << std::get<SpeedTestRunner::Failure>(outcome).message();
        EXPECT_EQ(std::get<SpeedTestResult>(outcome).bytesTested, 16 * MiB);
        EXPECT_EQ(entries(ext4.point), 0);

        // A volume mounted inside is not entered: its files don't count.
        Mounted inner({"mount", "-t", "tmpfs", "-o", "size=32m", "tmpfs"}, ext4.point / "inner");
        // 8 MiB would be more than the 4 MiB that are enough, so the read below would succeed if
        // the walk entered this volume.
        std::ofstream(ext4.point / "inner" / "big.bin") << std::string(8 * MiB, 'x');
        auto notEntered = read(ext4.point);
        ASSERT_TRUE(std::holds_alternative<SpeedTestRunner::Failure>(notEntered));
        EXPECT_EQ(std::get<SpeedTestRunner::Failure>(notEntered).kind,
                  SpeedTestRunner::Failure::Kind::notEnoughData);
    }
    const fs::path ntfs = dir / "ntfs.img";
    ASSERT_TRUE(tarsel::test::makeNtfsImage(ntfs, 64 * MiB));
    {
        // The block ends with the unmount, which has to come before ntfs-3g mounts the same image
        // below.
        tarsel::test::LoopDevice loop(ntfs);
        Mounted tarsel({"mount", "-t", "tarsel", loop.device()}, dir / "tarsel");
        auto outcome = write(tarsel.point);
        ASSERT_TRUE(std::holds_alternative<SpeedTestResult>(outcome))
            << std::get<SpeedTestRunner::Failure>(outcome).message();
        EXPECT_GT(*std::get<SpeedTestResult>(outcome).readSpeed, 0);
        EXPECT_EQ(entries(tarsel.point), 0);
        // The file for the read-only part, put there while the volume can be written. At 6 MiB it
        // is above both the smallest file and the total that a read test needs.
        std::ofstream(tarsel.point / "film.mkv") << std::string(6 * MiB, 'f');
    }
    // Read-only through ntfs-3g: the files already there.
    tarsel::test::LoopDevice loop(ntfs, true);
    Mounted ntfs3g({"ntfs-3g", "-o", "ro", loop.device()}, dir / "ntfs3g");
    auto outcome = read(ntfs3g.point);
    ASSERT_TRUE(std::holds_alternative<SpeedTestResult>(outcome))
        << std::get<SpeedTestRunner::Failure>(outcome).message();
    // The whole file is read, not just the 4 MiB that would be enough.
    EXPECT_EQ(std::get<SpeedTestResult>(outcome).bytesTested, 6 * MiB);
}

// What fincore (util-linux) says is in the page cache of `path`, in bytes; -1 when it can't tell.
int64_t residentBytes(const std::string &path) {
    // Prints the bare number, without a heading or a unit, so that it can be parsed.
    const auto r =
        tarsel::test::runCommand({"fincore", "--bytes", "--noheadings", "--output", "RES", path});
    // `stoll` throws on output that doesn't start with a number. The answer is then -1 and not 0,
    // because 0 would pass for an empty cache.
    try {
        return r.exitCode == 0 ? std::stoll(r.output) : -1;
    } catch (const std::exception &) {
        return -1;
    }
}

// Once the write pass has flushed, none of the test file's pages is in the cache, so the read-back
// measures the drive: through O_DIRECT, and through fsync and DONTNEED where O_DIRECT is refused.
TEST_F(SpeedTestVolumes, TheReadBackFindsNoneOfTheFileInTheCache) {
    const fs::path image = dir / "ext4.img";
    { std::ofstream(image).flush(); }
    fs::resize_file(image, 64 * MiB);
    ASSERT_EQ(tarsel::test::runCommand({"mkfs.ext4", "-q", "-F", image.string()}).exitCode, 0);
    tarsel::test::LoopDevice ext4Loop(image);
    Mounted ext4({"mount", ext4Loop.device()}, dir / "ext4");
    const fs::path ntfsImage = dir / "ntfs.img";
    ASSERT_TRUE(tarsel::test::makeNtfsImage(ntfsImage, 64 * MiB));
    tarsel::test::LoopDevice ntfsLoop(ntfsImage);
    Mounted ntfs({"mount", "-t", "tarsel", ntfsLoop.device()}, dir / "tarsel");

    struct Case {
        const char *what;
        fs::path folder;
        bool refuseDirect;
    };
    // Each volume is tested both ways, so the case without O_DIRECT is covered even where the file
    // system would accept it.
    for (const Case &c : {Case{"ext4, O_DIRECT", ext4.point, false},
                          Case{"ext4, buffered", ext4.point, true},
                          Case{"NTFS through Tarsel", ntfs.point, false},
                          Case{"NTFS, buffered", ntfs.point, true}}) {
        SCOPED_TRACE(c.what);
        // The oracle sees a file read through the cache of this volume.
        const fs::path control = c.folder / "control.bin";
        std::ofstream(control) << std::string(MiB, 'c');
        {
            std::string back(MiB, 0);
            std::ifstream(control).read(back.data(), MiB);
        }
        // Proves that fincore sees cached pages on this volume. Without it, a 0 further down could
        // also mean that fincore never reports any here; a -1 fails as well.
        EXPECT_GT(residentBytes(control.string()), 0);
        // Removed so that the count at the end of the loop covers only what the speed test leaves.
        fs::remove(control);

        auto settings = small();
        std::vector<int64_t> seen;
        // The original opener is copied before it is replaced, as the new one calls it.
        const auto open = settings.open;
        settings.open = [&](const char *path, int flags, mode_t mode) {
            // Picks out the open of the read-back: read-only and not creating. The cache is
            // measured before the real open, so neither that open nor the reading can change the
            // result.
            if ((flags & O_ACCMODE) == O_RDONLY && !(flags & O_CREAT)) {
                seen.push_back(residentBytes(path));
            }
            return open(path, flags, mode);
        };
        if (c.refuseDirect) {
            // Reports that the cache can't be bypassed, which sends the run through fsync and
            // DONTNEED.
            settings.bypassCache = [](int) { return false; };
        }
        Tarsel::StopFlag stop;
        Tarsel::Throttle throttle(std::chrono::milliseconds(100));
        auto outcome = SpeedTestRunner::writeTest(c.folder, 300 * MiB, stop, throttle,
                                                  [](auto...) {}, settings);
        ASSERT_TRUE(std::holds_alternative<SpeedTestResult>(outcome))
            << std::get<SpeedTestRunner::Failure>(outcome).message();
        // One element of value 0 says two things: the file was opened for reading exactly once,
        // and nothing of it was cached then. A -1 from fincore fails too.
        EXPECT_EQ(seen, std::vector<int64_t>{0});
        EXPECT_EQ(entries(c.folder), 0);
    }
}

} // namespace
