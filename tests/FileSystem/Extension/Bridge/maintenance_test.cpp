// Format, check and repair through the bridge on image files, read back with ntfs-3g's own tools.
#include "ntfs_bridge.h"

#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

extern "C" {
#include <ntfs-3g/logging.h>
}

namespace {

using tarsel::test::runCommand;
using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

// 64 MiB is 67,108,864 bytes, or 131,072 sectors of 512 bytes.
constexpr uint64_t imageBytes = 64 << 20;
constexpr uint32_t sectorBytes = 512;

// Compared as a whole line, so it must match the bridge's wording exactly; its presence is how
// these tests see the volume's dirty state.
const std::string chkdskLine =
    "Windows will run its own check (chkdsk) on this drive the next time it's connected to a PC.";

// The context is a pointer to the descriptor, not the descriptor itself. The positioned calls
// leave the file offset alone, so reads and writes cannot disturb each other.
ssize_t readImage(void *context, void *buffer, size_t count, off_t offset) {
    return pread(*static_cast<int *>(context), buffer, count, offset);
}

ssize_t writeImage(void *context, const void *buffer, size_t count, off_t offset) {
    return pwrite(*static_cast<int *>(context), buffer, count, offset);
}

int syncImage(void *context) {
    return fsync(*static_cast<int *>(context));
}

// The lines of one run.
struct Lines {
    std::vector<std::string> all;
    std::vector<std::string> errors;

    // Static so that it fits the plain callback type; the Lines object travels through the
    // context. Error lines go into both lists, which keeps `all` in the order of output.
    static void collect(void *context, bool isError, const char *line) {
        auto *lines = static_cast<Lines *>(context);
        lines->all.emplace_back(line);
        if (isError) {
            lines->errors.emplace_back(line);
        }
    }
};

// A sparse image file opened for reading and writing.
class Image {
public:
    explicit Image(uint64_t bytes = imageBytes, uint32_t sector = sectorBytes) : sector_(sector) {
        // The temporary stream creates the file and closes it at the end of the statement;
        // resize_file needs an existing file and extends it without writing data.
        std::ofstream(path_, std::ios::binary);
        std::filesystem::resize_file(path_, bytes);
        fd_ = open(path_.c_str(), O_RDWR | O_CLOEXEC);
        bytes_ = bytes;
    }
    ~Image() { close(fd_); }
    // A copy would close the same descriptor a second time.
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;

    const std::filesystem::path &path() const { return path_; }

    // The context points at this object's fd_, so the Image must outlive each use of the returned
    // struct. The sector count follows the sector size: 64 MiB gives 131,072 sectors at 512 bytes
    // and 16,384 at 4096.
    ntfsb_device_callbacks callbacks(bool writable = true) {
        return {&fd_, sector_, bytes_ / sector_, writable, readImage, writeImage, syncImage};
    }

    // Returns the bridge's result: 0 or an errno value. With `quick` false the device is zeroed
    // first, which also produces the progress lines.
    int format(Lines &lines, const char *label = "Data", bool quick = true) {
        ntfsb_device_callbacks device = callbacks();
        return ntfsb_format(&device, label, -1, quick, Lines::collect, &lines);
    }

    // ntfsb_fix; `problems` receives problems_out.
    int fix(bool repair, Lines &lines, bool &problems, bool clearDirty = false) {
        ntfsb_device_callbacks device = callbacks();
        return ntfsb_fix(&device, repair, clearDirty, Lines::collect, &lines, &problems);
    }

    void writeAt(uint64_t offset, const std::string &bytes) {
        // A failing ASSERT here leaves only writeAt; the calling test goes on with its next
        // statement.
        ASSERT_EQ(pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset)),
                  static_cast<ssize_t>(bytes.size()));
    }
    // Counts in the image's own sector size, so sector 0 of a 4 KiB image clears 4096 bytes.
    void zeroSector(uint64_t sector) { writeAt(sector * sector_, std::string(sector_, '\0')); }
    uint64_t lastSector() const { return bytes_ / sector_ - 1; }

    std::string bytesAt(uint64_t offset, size_t count) const {
        std::string bytes(count, '\0');
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(pread(fd_, bytes.data(), count, static_cast<off_t>(offset)),
                  static_cast<ssize_t>(count));
        return bytes;
    }

private:
    tarsel::test::TempDir dir_;
    // Initialised from dir_, so it has to be declared after it.
    std::filesystem::path path_ = dir_ / "ntfs.img";
    int fd_ = -1;
    uint64_t bytes_ = 0;
    uint32_t sector_;
};

// The system's ntfsfix, checking only, accepts the image.
void expectSystemCheckPasses(const Image &image) {
    tarsel::test::CommandResult r = runCommand({"ntfsfix", "-n", image.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// Takes the text between "Volume Name: " and the end of that line. A missing name gives an empty
// string, and a last line without a newline is read to the end of the output.
std::string systemLabel(const Image &image) {
    tarsel::test::CommandResult r = runCommand({"ntfsinfo", "-m", image.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    size_t at = r.output.find("Volume Name: ");
    if (at == std::string::npos) {
        return "";
    }
    size_t start = at + std::string("Volume Name: ").size();
    return r.output.substr(start, r.output.find('\n', start) - start);
}

class Maintenance : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ntfsb_global_init(); }
};

TEST_F(Maintenance, FormatsTwiceInOneProcessAndChecksClean) {
    Image image;
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines, "First"), 0);
    EXPECT_THAT(formatLines.all, Contains("mkntfs completed successfully. Have a nice day."));
    EXPECT_EQ(systemLabel(image), "First");

    Lines again;
    // Formatting over the first volume in the same process shows whether anything is carried over
    // from the first run, such as its label.
    ASSERT_EQ(image.format(again, "Data"), 0);
    expectSystemCheckPasses(image);
    EXPECT_EQ(systemLabel(image), "Data");

    Lines lines;
    // Starts with the opposite of the expected value, so the check below also proves that
    // ntfsb_fix wrote the result. The other tests do the same where they can.
    bool problems = true;
    EXPECT_EQ(image.fix(false, lines, problems), 0);
    EXPECT_FALSE(problems);
    EXPECT_THAT(lines.all, Contains("Mounting volume... OK"));
    EXPECT_THAT(lines.all, Contains("NTFS partition tarsel was processed successfully."));
    EXPECT_THAT(lines.all, Not(Contains(chkdskLine)));
    EXPECT_THAT(lines.errors, ::testing::IsEmpty());
}

// The clock in seconds once seeded the serial: drives formatted in one second shared it.
TEST_F(Maintenance, VolumesFormattedTogetherGetDifferentSerials) {
    std::set<std::string> serials;
    for (int i = 0; i < 3; i++) {
        Image image;
        Lines lines;
        ASSERT_EQ(image.format(lines), 0);
        // The volume serial number is the 8 bytes at offset 72 of an NTFS boot sector. The backup
        // is in the last sector: 131,071 * 512 + 72 = 67,108,424.
        std::string serial = image.bytesAt(72, 8);
        EXPECT_NE(serial, std::string(8, '\0'));
        EXPECT_EQ(image.bytesAt(image.lastSector() * sectorBytes + 72, 8), serial)
            << "the backup boot sector carries the same serial";
        serials.insert(serial);
    }
    // The set drops duplicates, so a size of 3 means that no two serials were equal.
    EXPECT_EQ(serials.size(), 3u);
}

TEST_F(Maintenance, RepairLeavesTheVolumeDirtyForChkdsk) {
    Image image;
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines), 0);

    Lines repair;
    bool problems = true;
    // Nothing is wrong with this volume, yet the repair still leaves it marked. The following
    // check, a separate run, reports the same last line, so the mark is stored on the volume
    // itself.
    EXPECT_EQ(image.fix(true, repair, problems), 0);
    EXPECT_FALSE(problems);
    ASSERT_FALSE(repair.all.empty());
    EXPECT_EQ(repair.all.back(), chkdskLine);

    Lines check;
    EXPECT_EQ(image.fix(false, check, problems), 0);
    ASSERT_FALSE(check.all.empty());
    EXPECT_EQ(check.all.back(), chkdskLine);

    Lines clearing;
    // Clearing the mark is independent of repairing: `repair` is false here and only clearDirty is
    // set.
    EXPECT_EQ(image.fix(false, clearing, problems, true), 0);
    EXPECT_THAT(clearing.all, Not(Contains(chkdskLine)));
}

TEST_F(Maintenance, BadBackupBootSectorIsFoundAndRepaired) {
    Image image;
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines), 0);
    image.zeroSector(image.lastSector());

    Lines check;
    bool problems = false;
    // The return value tells whether the check could run, and `problems` what it found; damage
    // that can be repaired still returns 0.
    EXPECT_EQ(image.fix(false, check, problems), 0);
    EXPECT_TRUE(problems);
    EXPECT_THAT(check.all, Contains("Checking the alternate boot sector... BAD"));

    Lines repair;
    EXPECT_EQ(image.fix(true, repair, problems), 0);
    EXPECT_THAT(repair.all, Contains("Checking the alternate boot sector... FIXED"));
    expectSystemCheckPasses(image);

    // A separate check has to confirm the repair, as the repairing run's own `problems` value is
    // not tested here.
    Lines recheck;
    EXPECT_EQ(image.fix(false, recheck, problems), 0);
    EXPECT_FALSE(problems);
}

// $MFTMirr differing from $MFT: a check finds it without writing, a repair copies $MFT over it.
TEST_F(Maintenance, MftMirrorDifferencesAreFoundAndRepaired) {
    Image image;
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines), 0);
    std::string boot = image.bytesAt(0, 512);
    // Byte 13 of the boot sector holds the sectors per cluster; a value of 8 would give 8 * 512 =
    // 4096 bytes. The cast to uint8_t prevents sign extension of the char.
    uint64_t clusterBytes = static_cast<uint8_t>(boot[13]) * uint64_t{sectorBytes};
    int64_t mirrorCluster = 0;
    // Offset 56 holds the cluster number of $MFTMirr as a 64-bit little-endian value; memcpy reads
    // it without depending on alignment.
    std::memcpy(&mirrorCluster, boot.data() + 56, sizeof mirrorCluster);
    uint64_t damaged = static_cast<uint64_t>(mirrorCluster) * clusterBytes + 100;
    // Inverting the byte guarantees a difference whatever was there. Byte 100 lies inside the
    // mirror's first record, which is why the repair names record 0.
    image.writeAt(damaged, std::string(1, static_cast<char>(~image.bytesAt(damaged, 1)[0])));
    std::string before = image.bytesAt(0, imageBytes);

    Lines check;
    bool problems = false;
    EXPECT_EQ(image.fix(false, check, problems), 0);
    EXPECT_TRUE(problems);
    // The images are compared inside EXPECT_TRUE so that a failure does not print two 64 MiB
    // strings.
    EXPECT_TRUE(image.bytesAt(0, imageBytes) == before) << "a check writes nothing";

    Lines repair;
    EXPECT_EQ(image.fix(true, repair, problems), 0);
    EXPECT_THAT(repair.all, Contains("Correcting differences in $MFTMirr record 0...OK"));
    expectSystemCheckPasses(image);
}

// A damaged primary boot sector is not the end of the volume: its backup restores it.
TEST_F(Maintenance, DamagedPrimaryBootSectorIsRestoredFromTheBackup) {
    Image image;
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines), 0);
    image.zeroSector(0);

    Lines check;
    bool problems = false;
    EXPECT_EQ(image.fix(false, check, problems), 0);
    EXPECT_TRUE(problems);
    // Bytes 3 to 10 hold the file system name, "NTFS" padded with four spaces; they stay zero
    // until a repair restores the sector.
    EXPECT_EQ(image.bytesAt(3, 8), std::string(8, '\0')) << "a check writes nothing";

    Lines repair;
    EXPECT_EQ(image.fix(true, repair, problems), 0);
    EXPECT_THAT(repair.all, Contains("The boot sector has been rewritten"));
    EXPECT_EQ(image.bytesAt(3, 8), "NTFS    ");
    expectSystemCheckPasses(image);
}

// Disks with 4 KiB sectors: the backup boot sector is the last 4 KiB sector.
TEST_F(Maintenance, FourKibSectorDisks) {
    Image image(imageBytes, 4096);
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines), 0);
    expectSystemCheckPasses(image);
    // Clears the whole 4096-byte sector. Its backup then has to be found at sector 16,383, counted
    // in 4 KiB units.
    image.zeroSector(0);

    Lines check;
    bool problems = false;
    EXPECT_EQ(image.fix(false, check, problems), 0);
    EXPECT_TRUE(problems);
    Lines repair;
    EXPECT_EQ(image.fix(true, repair, problems), 0);
    EXPECT_EQ(image.bytesAt(3, 8), "NTFS    ");
    expectSystemCheckPasses(image);
}

// A partition formatted anew as another file system keeps the old NTFS backup at its end; that
// backup must not be restored over the new file system.
TEST_F(Maintenance, AnotherFileSystemsBootSectorIsNotDamagedNtfs) {
    Image image;
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines), 0);
    std::string fat(sectorBytes, '\0');
    // Eleven bytes: a 3-byte jump and the 8-byte system name. With the 55 AA signature at the end
    // the sector belongs to another file system, unlike a zeroed one, which counts as damaged. The
    // NTFS backup from the format above is still in the last sector, so a repair would have
    // something to restore.
    fat.replace(0, 11, "\xEB\x58\x90MSDOS5.0");
    fat[510] = '\x55';
    fat[511] = '\xAA';
    image.writeAt(0, fat);
    std::string before = image.bytesAt(0, imageBytes);

    Lines lines;
    bool problems = true;
    EXPECT_EQ(image.fix(false, lines, problems), EINVAL);
    // EINVAL means the volume is not NTFS, which is not reported as a problem found on it.
    EXPECT_FALSE(problems);
    EXPECT_EQ(image.fix(true, lines, problems), EINVAL);
    EXPECT_TRUE(image.bytesAt(0, imageBytes) == before) << "the image changed";
}

TEST_F(Maintenance, NotNtfsWhenNeitherBootSectorIs) {
    // Left unformatted: the sparse file reads as zeros at both ends, so there is no backup to fall
    // back on, and the run ends without a single line.
    Image image;
    Lines lines;
    bool problems = true;
    EXPECT_EQ(image.fix(false, lines, problems), EINVAL);
    EXPECT_FALSE(problems);
    EXPECT_EQ(image.fix(true, lines, problems), EINVAL);
    EXPECT_THAT(lines.all, ::testing::IsEmpty());
}

TEST_F(Maintenance, HibernatedWindowsIsNeverTouched) {
    Image image;
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines), 0);
    tarsel::test::TempDir dir;
    std::string header(4096, '\0');
    // Windows marks a hibernated session with "hibr" at the start of hiberfil.sys. The stream
    // below is a temporary, so the file is complete and closed before ntfscp copies it.
    header.replace(0, 4, "hibr");
    std::ofstream(dir / "hiberfil", std::ios::binary) << header;
    tarsel::test::CommandResult copied =
        runCommand({"ntfscp", image.path().string(), (dir / "hiberfil").string(), "hiberfil.sys"});
    ASSERT_EQ(copied.exitCode, 0) << copied.output;
    std::string before = image.bytesAt(0, imageBytes);

    // A plain check is refused just like a repair, and before the mount message appears.
    for (bool repair : {false, true}) {
        Lines lines;
        bool problems = false;
        EXPECT_EQ(image.fix(repair, lines, problems), EBUSY);
        EXPECT_TRUE(problems);
        ASSERT_EQ(lines.errors.size(), 1u);
        EXPECT_THAT(lines.errors[0], HasSubstr("Windows is hibernated on this drive"));
        EXPECT_THAT(lines.all, Not(Contains(HasSubstr("Mounting volume"))));
    }
    EXPECT_TRUE(image.bytesAt(0, imageBytes) == before) << "the image changed";
}

TEST_F(Maintenance, ReadOnlyDevicesAreNeitherFormattedNorRepaired) {
    Image image;
    Lines lines;
    bool problems = false;
    ntfsb_device_callbacks readOnly = image.callbacks(false);
    EXPECT_EQ(ntfsb_format(&readOnly, "Data", -1, true, Lines::collect, &lines), EROFS);
    // A null device counts as not writable when formatting, but as an invalid argument when
    // checking.
    EXPECT_EQ(ntfsb_format(nullptr, "Data", -1, true, Lines::collect, &lines), EROFS);
    EXPECT_EQ(ntfsb_fix(&readOnly, true, false, Lines::collect, &lines, &problems), EROFS);
    EXPECT_EQ(ntfsb_fix(nullptr, false, false, Lines::collect, &lines, &problems), EINVAL);
    EXPECT_THAT(lines.all, ::testing::IsEmpty());
}

// mkntfs checks the label only after zeroing the device; it is refused before anything is written.
TEST_F(Maintenance, TooLongLabelIsRefusedBeforeWriting) {
    Image image;
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines, "Keep"), 0);
    std::string before = image.bytesAt(0, imageBytes);

    Lines lines;
    // NTFS labels hold at most 128 characters, so 129 is the shortest refused length. The full
    // format is requested because it would zero the whole device if the label were checked too
    // late.
    EXPECT_EQ(image.format(lines, std::string(129, 'x').c_str(), false), EIO);
    EXPECT_THAT(lines.errors, Contains(HasSubstr("label is too long")));
    EXPECT_TRUE(image.bytesAt(0, imageBytes) == before) << "the image changed";
    EXPECT_EQ(systemLabel(image), "Keep");
}

// A full format draws its progress with backspaces; the lines come out readable.
TEST_F(Maintenance, FullFormatProgressBecomesLines) {
    // Smaller than the default image because a full format writes the entire device.
    Image image(16 << 20);
    Lines lines;
    ASSERT_EQ(image.format(lines, "Full", false), 0);
    std::vector<std::string> progress;
    for (const std::string &line : lines.all) {
        if (line.starts_with("Initializing device with zeroes:")) {
            progress.push_back(line);
        }
    }
    EXPECT_GT(progress.size(), 10u);
    EXPECT_THAT(progress, Each(Not(HasSubstr("\b"))));
    EXPECT_EQ(progress.front(), "Initializing device with zeroes:   0%");
    EXPECT_EQ(progress.back(), "Initializing device with zeroes: 100% - Done.");
    // Each step is shown once.
    EXPECT_EQ(std::adjacent_find(progress.begin(), progress.end()), progress.end());
    expectSystemCheckPasses(image);
}

// Messages logged from inside a run (here by the device's first write, while mkntfs runs) as the
// capture turns them into lines.
struct InjectingImage {
    // Must stay the first member: the test keeps syncImage from Image::callbacks, and that reads
    // the context as a pointer to int.
    int fd;
    bool injected;
    uint32_t levelsDuringRun;
};

// The order matters, since each message depends on the text still pending from the one before; the
// expected list in the test below follows it line by line.
void logWhileCapturing() {
    // No newline yet, so this waits and is joined with the next message to "Mounting volume...
    // OK".
    ntfs_log_info("Mounting volume... ");
    ntfs_log_info("OK\n");
    ntfs_log_info("two\ntexts\n");
    // Left unfinished on purpose: the warning that follows must not be appended to it, so
    // "pending" comes out as its own line, without the trailing space.
    ntfs_log_info("pending ");
    ntfs_log_warning("warn\n");
    std::string part(500, 'a');
    // Three pieces of 500 make a line of 1500 characters, of which the capture keeps 1023.
    for (int i = 0; i < 3; i++) {
        ntfs_log_info("%s", part.c_str());
    }
    ntfs_log_info("\n");
    // Set right before the call because the capture adds this error's text. The message has no
    // newline, yet "err" must start a new line after it.
    errno = ENOSPC;
    ntfs_log_perror("Remount failed");
    ntfs_log_error("err\n");
    ntfs_log_info("after\n");
    // Only spaces, so no line may come of it.
    ntfs_log_info("   \n");
}

ssize_t writeInjecting(void *context, const void *buffer, size_t count, off_t offset) {
    auto *image = static_cast<InjectingImage *>(context);
    if (!image->injected) {
        // Set before logging so that the messages are injected once, at the first write; later
        // writes just pass through.
        image->injected = true;
        // Read from inside the run, the one moment when its temporary change of the levels can be
        // seen.
        image->levelsDuringRun = ntfs_log_get_levels();
        logWhileCapturing();
    }
    return pwrite(image->fd, buffer, count, offset);
}

ssize_t readInjecting(void *context, void *buffer, size_t count, off_t offset) {
    return pread(static_cast<InjectingImage *>(context)->fd, buffer, count, offset);
}

struct FlaggedLine {
    bool isError;
    std::string text;
    // Lets std::find and the vector comparison match the flag and the text together.
    bool operator==(const FlaggedLine &) const = default;
};

void collectFlagged(void *context, bool isError, const char *line) {
    static_cast<std::vector<FlaggedLine> *>(context)->push_back({isError, line});
}

TEST_F(Maintenance, CaptureMakesWholeLinesAndRestoresTheLogLevels) {
    Image image(16 << 20);
    int fd = open(image.path().c_str(), O_RDWR | O_CLOEXEC);
    InjectingImage injecting{fd, false, 0};
    ntfsb_device_callbacks device = image.callbacks();
    // Only the context, read and write are replaced; size, sector and sync stay those of the
    // image, and both descriptors refer to the same file.
    device.context = &injecting;
    device.pread = readInjecting;
    device.pwrite = writeInjecting;
    // Info is switched off so that the run has to turn it on itself. The levels are read right
    // after the run, before the test sets info again for the tests that follow.
    ntfs_log_clear_levels(NTFS_LOG_LEVEL_INFO);
    std::vector<FlaggedLine> lines;
    int result = ntfsb_format(&device, "Data", -1, true, collectFlagged, &lines);
    uint32_t levelsAfter = ntfs_log_get_levels();
    ntfs_log_set_levels(NTFS_LOG_LEVEL_INFO);
    close(fd);

    EXPECT_EQ(result, 0);
    ASSERT_TRUE(injecting.injected);
    EXPECT_TRUE(injecting.levelsDuringRun & NTFS_LOG_LEVEL_INFO) << "the run turns info on";
    EXPECT_FALSE(levelsAfter & NTFS_LOG_LEVEL_INFO) << "and off again";
    EXPECT_TRUE(levelsAfter & NTFS_LOG_LEVEL_QUIET) << "a level it found on stays on";

    const std::vector<FlaggedLine> expected = {
        {false, "Mounting volume... OK"},
        {false, "two"},
        {false, "texts"},
        {false, "pending"},
        {false, "warn"},
        {false, std::string(1023, 'a')},
        {true, std::string("Remount failed: ") + std::strerror(ENOSPC)},
        {true, "err"},
        {false, "after"},
    };
    // mkntfs may print lines of its own before the first write, so the comparison starts at the
    // first expected line and then requires the rest to follow without gaps.
    auto first = std::find(lines.begin(), lines.end(), expected.front());
    auto count = static_cast<std::ptrdiff_t>(expected.size());
    // Keeps first + count within the vector; if the first line was not found, the distance is 0
    // and the test stops here.
    ASSERT_GE(lines.end() - first, count);
    EXPECT_EQ(std::vector<FlaggedLine>(first, first + count), expected);
    for (const FlaggedLine &line : lines) {
        EXPECT_FALSE(line.text.empty()) << "a blank line is dropped";
    }
}

// What another thread logs while a run captures goes to the log sink, not into the run's lines.
std::mutex sinkMutex;
std::vector<std::string> sinkLines;

void collectSink(bool, const char *line) {
    std::lock_guard lock(sinkMutex);
    sinkLines.emplace_back(line);
}

// Every read of the run waits until the other thread has logged once more, so that its messages
// arrive while the run captures.
struct InterleavedImage {
    // First for the same reason as in InjectingImage: syncImage reads the context as a pointer to
    // int.
    int fd;
    std::atomic<int> *logged;
};

ssize_t readInterleaved(void *context, void *buffer, size_t count, off_t offset) {
    auto *image = static_cast<InterleavedImage *>(context);
    int seen = *image->logged;
    // With a count of 5 on entry, the read goes on once it reaches 6. It would wait forever if the
    // other thread stopped, so that thread has to run until ntfsb_fix returns.
    while (*image->logged <= seen) {
        std::this_thread::yield();
    }
    return pread(image->fd, buffer, count, offset);
}

TEST_F(Maintenance, OtherThreadsMessagesStayOutOfTheRun) {
    Image image;
    Lines formatLines;
    ASSERT_EQ(image.format(formatLines), 0);
    ntfsb_set_log_sink(collectSink);

    std::atomic<bool> running{true};
    std::atomic<int> logged{0};
    std::thread other([&] {
        while (running) {
            ntfs_log_info("from another volume\n");
            ++logged;
        }
    });
    int fd = open(image.path().c_str(), O_RDONLY | O_CLOEXEC);
    InterleavedImage interleaved{fd, &logged};
    // A device that is not writable is enough for a check without repair.
    ntfsb_device_callbacks device = image.callbacks(false);
    device.context = &interleaved;
    device.pread = readInterleaved;
    Lines lines;
    bool problems = false;
    int result = ntfsb_fix(&device, false, false, Lines::collect, &lines, &problems);
    // Stop and join come before any expectation. The thread uses `running` and `logged` by
    // reference, and leaving the test with it still joinable would end the process.
    running = false;
    other.join();
    close(fd);
    // Removed only after the join, so each message of the other thread finds the sink in place.
    ntfsb_set_log_sink(nullptr);

    EXPECT_EQ(result, 0);
    EXPECT_THAT(lines.all, Contains("NTFS partition tarsel was processed successfully."));
    EXPECT_THAT(lines.all, Each(Not(HasSubstr("another volume"))));
    std::lock_guard lock(sinkMutex);
    EXPECT_THAT(sinkLines, Contains(HasSubstr("from another volume")));
}

} // namespace
