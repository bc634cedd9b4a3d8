// tarsel-ntfs on a loop device with a GPT partition table, read back with ntfs-3g's own tools and
// its FUSE driver.
#include "MountHelpers.h"
#include "PartitionedLoop.h"
#include "SplitCommand.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

using tarsel::test::runCommand;
using tarsel::test::splitLines;
using tarsel::test::SplitResult;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The tests compare these texts with the tool's output character for character, so a reworded
// message has to change here as well.
const std::string tool = std::string(TARSEL_BIN_DIR) + "/tarsel-ntfs";
const std::string usage =
    "usage: tarsel-ntfs check|repair /dev/NAME\n"
    "       tarsel-ntfs format [-L label] [-p partition-start-sector] [-F] /dev/PARTITION\n";
const std::string chkdskLine =
    "Windows will run its own check (chkdsk) on this drive the next time it's connected to a PC.";
const std::string passedLine = "The NTFS volume passed the check";
const std::string problemsLine = "Problems found. A repair can fix them.";
const std::string repairedLine = "The NTFS volume was repaired.";

// Standard output and standard error come back separately, which lets a test require one of them
// to be empty.
SplitResult runTool(const std::vector<std::string> &arguments) {
    std::vector<std::string> argv = {tool};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return tarsel::test::runSplit(argv);
}

// A run that printed nothing gives an empty string, so a comparison with an expected message fails
// without touching an empty vector.
std::string lastLine(const SplitResult &r) {
    std::vector<std::string> lines = splitLines(r.out);
    return lines.empty() ? "" : lines.back();
}

// A volume mounted through ntfs-3g's FUSE driver, unmounted on destruction.
class Ntfs3gMount {
public:
    // An EXPECT can't stop the caller, so a test has to look at mounted() before it uses the mount
    // point; otherwise it would write into the plain directory underneath.
    Ntfs3gMount(const std::string &device, const std::filesystem::path &at) : at_(at) {
        std::filesystem::create_directories(at_);
        tarsel::test::CommandResult r = runCommand({"ntfs-3g", device, at_.string()});
        mounted_ = r.exitCode == 0;
        EXPECT_TRUE(mounted_) << r.output;
    }
    ~Ntfs3gMount() { unmount(); }
    // A copy would unmount the same mount point a second time.
    Ntfs3gMount(const Ntfs3gMount &) = delete;
    Ntfs3gMount &operator=(const Ntfs3gMount &) = delete;

    bool mounted() const { return mounted_; }
    void unmount() {
        if (mounted_) {
            tarsel::test::CommandResult r = runCommand({"umount", at_.string()});
            EXPECT_EQ(r.exitCode, 0) << r.output;
            // Cleared even when umount failed, so the destructor doesn't try again and report the
            // same failure twice.
            mounted_ = false;
        }
    }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

class Tool : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the bodies
        // can use loop_ without checking it for null.
        if (!tarsel::test::isRoot()) {
            GTEST_SKIP() << "needs root for loop devices";
        }
        // 64 << 20 is 67108864 bytes, a 64 MiB image that holds the partition table as well as the
        // partition.
        loop_ = std::make_unique<tarsel::test::PartitionedLoop>(dir_ / "disk.img", 64 << 20);
        ASSERT_FALSE(loop_->partition().empty());
    }

    const std::string &partition() const { return loop_->partition(); }

    // A fresh volume made by ntfs-3g's own mkntfs.
    void makeVolume() {
        tarsel::test::CommandResult r = runCommand({"mkntfs", "-Q", "-F", "-q", partition()});
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }

    // Offsets count from the start of the partition, not of the disk. The ASSERT leaves just this
    // helper, so the test itself goes on after a failed open.
    void writeAt(uint64_t offset, const std::string &bytes) {
        int fd = open(partition().c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)),
                  static_cast<ssize_t>(bytes.size()));
        // pwrite may have filled no more than the page cache; fsync pushes the bytes to the device
        // and brings out a late write error.
        EXPECT_EQ(fsync(fd), 0);
        close(fd);
    }
    void zeroSector(uint64_t sector) { writeAt(sector * 512, std::string(512, '\0')); }

    // ASSERT macros need a void function, so a failed open is recorded and the read then fails
    // too, giving back a string of zeroes.
    std::string readAt(uint64_t offset, size_t count) {
        std::string bytes(count, '\0');
        int fd = open(partition().c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(pread(fd, bytes.data(), count, static_cast<off_t>(offset)),
                  static_cast<ssize_t>(count));
        close(fd);
        return bytes;
    }

    void expectSystemCheckPasses() {
        // With -n ntfsfix writes nothing, so this judges the volume as the tool left it and
        // doesn't mend it on the way.
        tarsel::test::CommandResult r = runCommand({"ntfsfix", "-n", partition()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
    }

    // Members are destroyed in reverse order, so the loop device goes before the directory that
    // holds its image. Swapping these two lines would reverse that.
    tarsel::test::TempDir dir_;
    std::unique_ptr<tarsel::test::PartitionedLoop> loop_;
};

// A quick format leaves the free space as it was; -F zeroes it. Either way the boot sector records
// the start sector given with -p.
TEST_F(Tool, FormatsAPartitionThatNtfs3gReads) {
    const std::string start = std::to_string(loop_->partitionStart());
    // Three quarters into the partition, away from the structures at its start and the backup boot
    // sector at its end. With 1000 sectors this is 512000 / 4 * 3 = byte 384000.
    const uint64_t freeSpace = loop_->partitionSectors() * 512 / 4 * 3;
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full format" : "quick format");
        // Written again in each round, so that the bytes are known to be non-zero before the
        // format whose effect on them is tested.
        writeAt(freeSpace, std::string(512, '\xAB'));
        std::vector<std::string> arguments = {"format", "-L", "Data", "-p", start, partition()};
        if (full) {
            // Goes in right after "format", since options have to come before the device.
            arguments.insert(arguments.begin() + 1, "-F");
        }
        SplitResult r = runTool(arguments);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(lastLine(r), "Formatted as NTFS.");
        std::vector<std::string> lines = splitLines(r.out);
        EXPECT_THAT(lines, Contains("mkntfs completed successfully. Have a nice day."));
        // The comparison with `full` works both ways: the line has to appear in a full format and
        // must be absent from a quick one.
        EXPECT_EQ(std::find(lines.begin(), lines.end(),
                            "Initializing device with zeroes: 100% - Done.") != lines.end(),
                  full);
        EXPECT_EQ(r.err, "");
        expectSystemCheckPasses();
        tarsel::test::CommandResult info = runCommand({"ntfsinfo", "-m", partition()});
        EXPECT_THAT(info.output, HasSubstr("Volume Name: Data\n"));
        // The boot sector keeps this field as four little-endian bytes at offset 0x1C. Copying
        // them straight into an integer gives the right number on a little-endian host.
        uint32_t hiddenSectors = 0;
        std::memcpy(&hiddenSectors, readAt(0x1C, 4).data(), 4);
        EXPECT_EQ(hiddenSectors, loop_->partitionStart());
        // Comparing inside EXPECT_TRUE keeps 512 raw bytes out of a failure message.
        EXPECT_TRUE(readAt(freeSpace, 512) == std::string(512, full ? '\0' : '\xAB'))
            << "only a full format zeroes the free space";
    }

    // The volume under check is the one from the last round, the full format.
    SplitResult r = runTool({"check", partition()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(lastLine(r), passedLine);
}

TEST_F(Tool, ChecksHealthyAndDirtyVolumes) {
    makeVolume();
    SplitResult r = runTool({"check", partition()});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    std::vector<std::string> lines = splitLines(r.out);
    EXPECT_THAT(lines, Contains("Mounting volume... OK"));
    EXPECT_THAT(lines, Contains("NTFS partition " + partition() + " was processed successfully."));
    EXPECT_THAT(lines, Not(Contains(chkdskLine)));
    EXPECT_EQ(lastLine(r), passedLine);

    // ntfs-3g's ntfsfix marks the volume dirty so that Windows checks it.
    ASSERT_EQ(runCommand({"ntfsfix", partition()}).exitCode, 0);
    r = runTool({"check", partition()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    lines = splitLines(r.out);
    ASSERT_GE(lines.size(), 2u);
    // The dirty mark adds a remark but doesn't change the verdict: the exit code stays 0 and the
    // passed line still comes last, just after the remark.
    EXPECT_EQ(lines[lines.size() - 2], chkdskLine);
    EXPECT_EQ(lines.back(), passedLine);
}

TEST_F(Tool, BadBackupBootSectorIsFoundThenRepaired) {
    makeVolume();
    // NTFS keeps its backup boot sector in the partition's last sector. In a partition of 1000
    // sectors this clears sector 999, from byte 511488 on.
    zeroSector(loop_->partitionSectors() - 1);
    SplitResult r = runTool({"check", partition()});
    // Exit code 1 stands for problems that a repair can fix; the tests of refused devices expect
    // errno values or 2 instead.
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(lastLine(r), problemsLine);

    r = runTool({"repair", partition()});
    // The tool says "repaired" rather than "passed", which also shows that the check before it
    // left the damage in place.
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(lastLine(r), repairedLine);
    expectSystemCheckPasses();
}

TEST_F(Tool, DamagedPrimaryBootSectorIsRepairedFromTheBackup) {
    makeVolume();
    // Sector 0 is the primary boot sector. With it gone the partition no longer looks like NTFS at
    // its start, yet the check has to call this repairable rather than not NTFS.
    zeroSector(0);
    SplitResult r = runTool({"check", partition()});
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(lastLine(r), problemsLine);

    r = runTool({"repair", partition()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(lastLine(r), repairedLine);
    expectSystemCheckPasses();
    // A second opinion from the tool itself: once the repair is done, its own check finds nothing
    // more to report.
    r = runTool({"check", partition()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST_F(Tool, HibernatedWindowsIsRefusedWithoutMounting) {
    makeVolume();
    {
        // The inner scope unmounts the volume before the tool runs. Still mounted, it would be
        // refused with the same EBUSY but for another reason.
        Ntfs3gMount mount(partition(), dir_ / "mnt");
        ASSERT_TRUE(mount.mounted());
        std::string header(4096, '\0');
        // The signature "hibr" at the start of hiberfil.sys is what marks a hibernated Windows;
        // the rest of the 4096 bytes stays zero.
        header.replace(0, 4, "hibr");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the unmount.
        std::ofstream(dir_ / "mnt" / "hiberfil.sys", std::ios::binary) << header;
    }
    for (const char *command : {"check", "repair"}) {
        SplitResult r = runTool({command, partition()});
        EXPECT_EQ(r.exitCode, EBUSY) << command << "\n" << r.out;
        EXPECT_EQ(lastLine(r), "Windows is hibernated. Shut Windows down completely (not Sleep or "
                               "Hibernate), then try again.");
        // Three refusals share EBUSY in these tests, so the text tells them apart. This one has to
        // come before the first progress line.
        EXPECT_THAT(r.out, Not(HasSubstr("Mounting volume")));
    }
}

TEST_F(Tool, MountedOrHeldDevicesAreBusy) {
    makeVolume();
    {
        Ntfs3gMount mount(partition(), dir_ / "mnt");
        ASSERT_TRUE(mount.mounted());
        for (const char *command : {"check", "repair"}) {
            SplitResult r = runTool({command, partition()});
            EXPECT_EQ(r.exitCode, EBUSY) << r.out;
            // The whole output is compared, so nothing may be printed before the refusal.
            EXPECT_EQ(r.out, "The volume is still mounted. Eject it first.\n");
        }
        SplitResult r = runTool({"format", "-L", "Gone", partition()});
        EXPECT_EQ(r.exitCode, EBUSY);
        EXPECT_EQ(r.out, "The volume is still mounted. Eject it first.\n");
    }
    // A volume served by our own file system shows as fuseblk.tarsel with the device as its source.
    {
        std::filesystem::path point = dir_ / "tarsel";
        std::filesystem::create_directories(point);
        tarsel::test::CommandResult mounted =
            runCommand({std::string(TARSEL_BIN_DIR) + "/mount.tarsel", partition(), point.string(),
                        "-o", "rw"});
        ASSERT_EQ(mounted.exitCode, 0) << mounted.output;
        // The volume is unmounted before the result is judged, so a wrong answer from the tool
        // can't leave the mount behind.
        SplitResult r = runTool({"repair", partition()});
        tarsel::test::CommandResult unmounted = runCommand({"umount", point.string()});
        EXPECT_EQ(unmounted.exitCode, 0) << unmounted.output;
        // The serving process can outlive umount for a moment and still hold the device, which
        // would disturb the exclusive open below. Waiting for it to go keeps the two cases apart.
        EXPECT_TRUE(tarsel::test::waitUntil(
            [&] { return tarsel::test::findProcesses("mount.tarsel", point.string()).empty(); }));
        EXPECT_EQ(r.exitCode, EBUSY);
        EXPECT_EQ(r.out, "The volume is still mounted. Eject it first.\n");
    }
    // Another program holding the device exclusively.
    int held = open(partition().c_str(), O_RDONLY | O_EXCL | O_CLOEXEC);
    // On Linux, O_EXCL without O_CREAT claims a block device, and another exclusive open then
    // fails with EBUSY. Nothing is mounted now, so the message is about opening and not about
    // ejecting.
    ASSERT_GE(held, 0);
    SplitResult r = runTool({"check", partition()});
    // Released before the expectations, as the system check at the end needs the device too.
    close(held);
    EXPECT_EQ(r.exitCode, EBUSY);
    EXPECT_EQ(r.out, "Couldn't open " + partition() + ": " + std::strerror(EBUSY) + "\n");
    expectSystemCheckPasses();
}

// A write-protected device is refused before ntfs-3g's routines start: they would report
// progress and then fail part-way.
TEST_F(Tool, WriteProtectedDevicesAreRefusedBeforeAnythingRuns) {
    makeVolume();
    tarsel::test::CommandResult setro = runCommand({"blockdev", "--setro", partition()});
    ASSERT_EQ(setro.exitCode, 0) << setro.output;
    // Its destructor makes the device writable again however the test ends. As a local it goes
    // before the fixture's members, so the loop device still exists at that point.
    struct Writable {
        std::string device;
        ~Writable() { runCommand({"blockdev", "--setrw", device}); }
    } restore{partition()};
    const std::string refused = "Couldn't open " + partition() + ": " + std::strerror(EROFS) + "\n";
    // The first element spells out its type so that the list has one; the second can then be a
    // plain braced list.
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"repair", partition()}, {"format", "-L", "New", partition()}}) {
        SplitResult r = runTool(arguments);
        // The exit code is the errno value itself, and the message carries the same error as text.
        EXPECT_EQ(r.exitCode, EROFS) << arguments[0];
        EXPECT_EQ(r.out, refused);
    }
    SplitResult r = runTool({"check", partition()}); // reading needs no write access
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(lastLine(r), passedLine);
}

// The exit status of the tool run with its standard output into a pipe nobody reads; SIGPIPE has
// its default action in the tool, whatever this process does with it.
int runWithClosedOutput(const std::vector<std::string> &arguments) {
    // Returns -1 if the tool couldn't be started or waited for, its exit code if it ended
    // normally, and 128 plus the signal number if a signal killed it.
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    // Closed before the spawn so the child doesn't inherit a read end. With one still open
    // somewhere, writes would succeed until the pipe filled up.
    close(fds[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // An ignored signal stays ignored across exec. Were SIGPIPE ignored in the test process, the
    // tool would inherit that and the test would prove nothing.
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // posix_spawn wants pointers to non-const characters. These borrow from `tool` and
    // `arguments`, which both outlive the call, and the list has to end with a null pointer.
    std::vector<char *> argv = {const_cast<char *>(tool.c_str())};
    for (const std::string &a : arguments) {
        argv.push_back(const_cast<char *>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    // The result is an error number, with 0 for success; posix_spawn doesn't report through errno.
    int spawned = posix_spawn(&pid, tool.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(fds[1]);
    int status = 0;
    // The order matters: after a failed spawn there is no child, and waitpid must not be called
    // with that pid.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    // A tool killed by SIGPIPE, signal 13 on Linux, gives 128 + 13 = 141, which no test can
    // mistake for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(Tool, RepairGoesOnWhenNobodyReadsItsOutput) {
    makeVolume();
    zeroSector(0);
    // The 0 shows that the repair ran to its end; dying at the first line of output could leave
    // the volume half repaired.
    EXPECT_EQ(runWithClosedOutput({"repair", partition()}), 0);
    expectSystemCheckPasses();
}

TEST_F(Tool, UsageAndDeviceErrors) {
    // The device rows use the real partition, so the words alone are at fault. In the row with -L
    // the path is taken as the label and the device is missing.
    const std::vector<std::vector<std::string>> usageErrors = {
        {},
        {"check"},
        {"scan", partition()},
        {"check", partition(), "extra"},
        {"format", "-L", partition()},
        {"format", "-p", "12x", partition()},
        {"format", "-p", "-5", partition()},
    };
    for (const auto &arguments : usageErrors) {
        SplitResult r = runTool(arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, usage);
        EXPECT_EQ(r.out, "");
    }
    const std::string image = (dir_ / "disk.img").string();
    // These lines are well formed and fail at the device. The path has to be the last word, since
    // the expected message is built from back().
    const std::vector<std::vector<std::string>> badDevices = {
        {"format", "-L", "Data", loop_->disk()}, // a whole disk
        {"check", image},                        // an image file is not a device
        {"check", "/dev/null"},
        {"repair", "/dev/nosuchdisk9"},
    };
    for (const auto &arguments : badDevices) {
        SplitResult r = runTool(arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, "tarsel-ntfs: " + arguments.back() + " isn't a drive's device.\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(Tool, WholeDiskWithoutNtfsIsNotNtfs) {
    // check and repair take a whole disk; this one holds a partition table, not NTFS.
    SplitResult r = runTool({"check", loop_->disk()});
    EXPECT_EQ(r.exitCode, EINVAL) << r.out;
    EXPECT_EQ(r.err, "") << "standard error is for usage errors only";
    EXPECT_EQ(lastLine(r), "Tarsel couldn't read this volume's structure.");
    // makeVolume isn't called in this test, so the partition holds no NTFS and no backup boot
    // sector to repair from.
    r = runTool({"repair", partition()});
    EXPECT_EQ(r.exitCode, EINVAL) << r.out;
    EXPECT_EQ(lastLine(r), "Tarsel couldn't repair this volume.");
}

} // namespace
