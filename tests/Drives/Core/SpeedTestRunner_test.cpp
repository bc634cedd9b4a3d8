// The speed test's procedures on real files in a temporary folder, with small blocks and sizes;
// the opener seam stands in for a file system that refuses O_DIRECT and for files that change
// between the walk and the open.
#include "Drives/Core/Tools/SpeedTestRunner.h"

#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Tarsel::SpeedTestResult;
using Tarsel::SpeedTestRunner;
using Kind = SpeedTestRunner::Failure::Kind;

constexpr int64_t MiB = 1 << 20;

// With blocks of 1 MiB a full run writes 8 blocks and reads 8, which the test that counts reports
// relies on.
SpeedTestRunner::Settings small() {
    auto settings = SpeedTestRunner::defaultSettings();
    settings.blockSize = 1 << 20;
    settings.largestTest = 8 * MiB;
    settings.minimumFile = 1 * MiB;
    settings.enoughData = 2 * MiB;
    return settings;
}

// Writes real bytes and not a hole, so the file has data to read.
void makeFile(const fs::path &path, int64_t bytes) {
    std::ofstream(path, std::ios::binary) << std::string(static_cast<size_t>(bytes), 'x');
}

// Counts hidden entries too, so a test file left behind under a dotted name would be noticed.
// Subfolders are not entered.
int entriesIn(const fs::path &folder) {
    return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

struct Reports {
    std::vector<std::pair<SpeedTestRunner::Pass, double>> seen;
    // The function holds `this`, so the object must outlive the run. The speed is dropped because
    // it differs from run to run.
    SpeedTestRunner::Report callback() {
        return [this](SpeedTestRunner::Pass pass, double progress, double) {
            seen.emplace_back(pass, progress);
        };
    }
};

TEST(SpeedTestRunner, SizesTheTestFileFromTheFreeSpace) {
    // A tenth of the free space, cut to whole 8 MiB blocks and kept between 64 MiB and 1024 MiB.
    // 700 gives 70, cut to 64; 6500 gives 650, cut to 81 × 8 = 648; 20480 would give 2048 and is
    // limited to 1024. Below 640 the lower limit applies.
    const std::pair<int64_t, int64_t> cases[] = {
        {256 * MiB, 64 * MiB},   {300 * MiB, 64 * MiB},   {639 * MiB, 64 * MiB},
        {700 * MiB, 64 * MiB},   {5120 * MiB, 512 * MiB}, {20480 * MiB, 1024 * MiB},
        {6500 * MiB, 648 * MiB}, // a tenth, cut to whole 8 MiB blocks
    };
    for (const auto &[free, size] : cases) {
        EXPECT_EQ(SpeedTestRunner::testSize(free), size) << free / MiB << " MiB free";
    }
}

TEST(SpeedTestRunner, WritesReadsBackAndDeletesItsFileWithOrWithoutDirectIO) {
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct" : "buffered");
        tarsel::test::TempDir dir;
        auto settings = small();
        if (!direct) {
            settings.bypassCache = [](int) { return false; };
        }
        Tarsel::StopFlag stop;
        // An interval of zero holds no report back, which makes their number exact.
        Tarsel::Throttle throttle(std::chrono::seconds(0));
        Reports reports;
        auto outcome = SpeedTestRunner::writeTest(dir.path(), 300 * MiB, stop, throttle,
                                                  reports.callback(), settings);
        ASSERT_TRUE(std::holds_alternative<SpeedTestResult>(outcome))
            << std::get<SpeedTestRunner::Failure>(outcome).message();
        const auto &result = std::get<SpeedTestResult>(outcome);
        // 300 MiB of free space would allow 64 MiB, but `largestTest` limits the run to 8.
        EXPECT_EQ(result.bytesTested, 8 * MiB);
        EXPECT_GT(*result.writeSpeed, 0);
        EXPECT_GT(*result.readSpeed, 0);
        EXPECT_FALSE(result.readFromExistingFiles);
        EXPECT_EQ(entriesIn(dir.path()), 0);
        ASSERT_EQ(reports.seen.size(), 16u); // eight blocks each way, none held back
        // Progress starts again with each pass: the eighth report ends the writing at 1.0 and the
        // sixteenth the reading.
        EXPECT_EQ(reports.seen[7], std::pair(SpeedTestRunner::Pass::writing, 1.0));
        EXPECT_EQ(reports.seen[15], std::pair(SpeedTestRunner::Pass::reading, 1.0));
    }
}

TEST(SpeedTestRunner, AStoppedRunEndsAndLeavesNoFile) {
    tarsel::test::TempDir dir;
    Tarsel::StopFlag stop;
    Tarsel::Throttle throttle(std::chrono::seconds(0));
    auto settings = small();
    // Stopped while the first block is written.
    auto report = [&stop](SpeedTestRunner::Pass, double, double) { stop.stop(); };
    auto outcome =
        SpeedTestRunner::writeTest(dir.path(), 300 * MiB, stop, throttle, report, settings);
    ASSERT_TRUE(std::holds_alternative<SpeedTestRunner::Failure>(outcome));
    EXPECT_EQ(std::get<SpeedTestRunner::Failure>(outcome).kind, Kind::cancelled);
    EXPECT_EQ(entriesIn(dir.path()), 0);
}

// A name already taken is someone else's file: the run fails and leaves it.
TEST(SpeedTestRunner, NeverDeletesAFileItDidNotMake) {
    tarsel::test::TempDir dir;
    auto settings = small();
    std::string taken;
    // Creates the file just before the real open, as if someone else had taken the name in
    // between. The open must then fail with EEXIST, which it does only when the flags contain
    // O_CREAT and O_EXCL.
    settings.open = [&taken](const char *path, int flags, mode_t mode) {
        taken = path;
        makeFile(path, 10);
        return ::open(path, flags, mode);
    };
    Tarsel::StopFlag stop;
    Tarsel::Throttle throttle(std::chrono::seconds(0));
    auto outcome = SpeedTestRunner::writeTest(
        dir.path(), 300 * MiB, stop, throttle, [](auto...) {}, settings);
    ASSERT_TRUE(std::holds_alternative<SpeedTestRunner::Failure>(outcome));
    // The system's own error text is part of the message, so this also shows that the errno of the
    // failed open reaches it.
    EXPECT_EQ(std::get<SpeedTestRunner::Failure>(outcome).message(),
              "Tarsel couldn't create a test file on this drive (File exists).");
    // Cleaning up after the failure must not touch the path, since the run did not create this
    // file.
    EXPECT_TRUE(fs::exists(taken));
}

TEST(SpeedTestRunner, ReadsTheLargestVisibleFilesOfTheVolume) {
    tarsel::test::TempDir dir;
    fs::create_directories(dir / "folder" / ".hidden");
    makeFile(dir / "folder" / "big.bin", 3 * MiB);
    // One byte below `minimumFile`. The hidden files are larger than the visible one, so counting
    // any of them would change the total.
    makeFile(dir / "small.bin", MiB - 1);
    makeFile(dir / ".hidden.bin", 6 * MiB);
    makeFile(dir / "folder" / ".hidden" / "inside.bin", 6 * MiB);
    fs::create_symlink(dir / "folder" / "big.bin", dir / "link.bin");
    Tarsel::StopFlag stop;
    Tarsel::Throttle throttle(std::chrono::seconds(0));
    auto outcome = SpeedTestRunner::readTest(
        dir.path(), stop, throttle, [](auto...) {}, small());
    ASSERT_TRUE(std::holds_alternative<SpeedTestResult>(outcome));
    const auto &result = std::get<SpeedTestResult>(outcome);
    // 3 MiB is above `enoughData`, so this file alone is enough for a result.
    EXPECT_EQ(result.bytesTested, 3 * MiB); // the one visible file of a size, read once
    EXPECT_TRUE(result.readFromExistingFiles);
    // Nothing is written in this test, so the write speed is absent rather than 0.
    EXPECT_FALSE(result.writeSpeed);

    // Hidden, small and linked files are not enough.
    fs::remove(dir / "folder" / "big.bin");
    auto tooLittle = SpeedTestRunner::readTest(
        dir.path(), stop, throttle, [](auto...) {}, small());
    ASSERT_TRUE(std::holds_alternative<SpeedTestRunner::Failure>(tooLittle));
    EXPECT_EQ(std::get<SpeedTestRunner::Failure>(tooLittle).kind, Kind::notEnoughData);
}

// A file the walk saw, a FIFO by the time it is opened: passed over, never waited on.
TEST(SpeedTestRunner, PassesOverAFileThatBecameAFIFO) {
    tarsel::test::TempDir dir;
    // The larger file is the one that gets replaced. `b.bin` alone reaches the 2 MiB of
    // `enoughData`, so the run can still succeed without it.
    makeFile(dir / "a.bin", 3 * MiB);
    makeFile(dir / "b.bin", 2 * MiB);
    auto settings = small();
    const auto real = settings.open;
    // The swap happens at the open, when the walk has already recorded a regular file. Opening a
    // FIFO for reading without O_NONBLOCK waits for a writer, and as there is none here the test
    // would hang.
    settings.open = [real, a = (dir / "a.bin").string()](const char *path, int flags, mode_t mode) {
        if (path == a) {
            ::unlink(path);
            ::mkfifo(path, 0600);
        }
        return real(path, flags, mode);
    };
    Tarsel::StopFlag stop;
    Tarsel::Throttle throttle(std::chrono::seconds(0));
    auto outcome = SpeedTestRunner::readTest(
        dir.path(), stop, throttle, [](auto...) {}, settings);
    ASSERT_TRUE(std::holds_alternative<SpeedTestResult>(outcome));
    // Just the 2 MiB of `b.bin`; nothing is counted for the file that was passed over.
    EXPECT_EQ(std::get<SpeedTestResult>(outcome).bytesTested, 2 * MiB);
}

TEST(SpeedTestRunner, ThrottleLetsTheFirstReportThroughThenOnePerInterval) {
    // An hour is long enough that the second call falls into the same interval even on a very slow
    // machine.
    Tarsel::Throttle throttle(std::chrono::hours(1));
    EXPECT_TRUE(throttle.ready());
    EXPECT_FALSE(throttle.ready());
    Tarsel::StopFlag flag;
    EXPECT_FALSE(flag.isStopped());
    flag.stop();
    EXPECT_TRUE(flag.isStopped());
}

} // namespace
