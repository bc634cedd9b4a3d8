// The stand-in's verifyVolume and repairVolume on real test drives: udisks2's checks for FAT and
// ext4, exFAT's own checker, and the exit codes the drive tools read (0 clean or repaired, 1
// problems left, 2 not checked).
#include "Platform/DiskArbitration/UDisksConnection.h"

#include "MountHelpers.h"
#include "TestDrive.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using Platform::DiskArbitration::UDisksConnection;
using tarsel::test::CommandResult;
using tarsel::test::TestDrive;
using tarsel::test::TestPartition;
using ::testing::HasSubstr;

const std::string diskutilPath = std::string(TARSEL_BIN_DIR) + "/diskutil";
// 1 << 20 bytes is 1 MiB; the damage functions add their offsets within the file system to it.
constexpr uint64_t partitionStart = 1 << 20; // the first partition of a test image

CommandResult diskutil(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), diskutilPath);
    return tarsel::test::runCommand(arguments);
}

// Trailing newlines are cut first, so "a\nb\n\n" gives "b". With no newline left, npos + 1 wraps
// to 0 and the whole text is returned; empty text stays empty.
std::string lastLine(const std::string &text) {
    std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.find_last_of('\n') + 1);
}

void writeAt(const fs::path &image, uint64_t offset, const std::string &bytes) {
    // Opening for both reading and writing keeps the file's contents; with out alone the image
    // would be cut to nothing.
    std::fstream file(image, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

uint16_t readU16(const fs::path &image, uint64_t offset) {
    std::ifstream file(image, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    unsigned char bytes[2] = {};
    file.read(reinterpret_cast<char *>(bytes), 2);
    // FAT stores numbers with the low byte first: the bytes 0x00 0x02 give 0x0200, or 512.
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

// The first FAT says cluster 100 ends a chain; the second doesn't: the FATs differ and a
// cluster is lost.
void damageFAT(const fs::path &image) {
    // The FAT boot sector holds the bytes per sector at 11 and the number of reserved sectors at
    // 14; the first FAT follows those sectors. Entries are taken as two bytes wide, as in FAT16,
    // so cluster 100 is at byte 200 of the table. With 4 reserved sectors of 512 bytes that is 4 *
    // 512 + 200 = 2248 bytes into the partition.
    const uint16_t bytesPerSector = readU16(image, partitionStart + 11);
    const uint16_t reserved = readU16(image, partitionStart + 14);
    writeAt(image, partitionStart + uint64_t(reserved) * bytesPerSector + 100 * 2, "\xff\xff");
}

// A byte of the boot code no longer matches the boot region's checksum.
void damageExFAT(const fs::path &image) {
    // An exFAT volume keeps a backup of the boot region behind the main one. This byte is in the
    // main one, so the backup stays whole.
    writeAt(image, partitionStart + 200, "\x55");
}

class VerifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tarsel::test::isRoot()) {
            GTEST_SKIP() << "needs root";
        }
        ASSERT_TRUE(UDisksConnection::shared())
            << "udisks2 does not answer: run scripts/services start";
    }

    std::unique_ptr<TestDrive> attach(const std::string &name, const TestPartition &partition,
                                      void (*damage)(const fs::path &) = nullptr) {
        EXPECT_TRUE(tarsel::test::makePartitionedImage(dir / name, "dos", {partition}));
        // The damage is done to the plain file before a loop device exists, so no cached copy of
        // the old bytes can hide it.
        if (damage) {
            damage(dir / name);
        }
        auto drive = std::make_unique<TestDrive>(dir / name);
        // Waits for the record of this very image, since a loop name can still carry an earlier
        // drive's record, and for a file system where one was made.
        EXPECT_TRUE(tarsel::test::waitUntil(
            [&] {
                auto record = UDisksConnection::shared()->block(drive->partition(1));
                return record && record->loopBackingFile == drive->image().string() &&
                       record->hasFilesystem == !partition.format.empty();
            },
            std::chrono::seconds(60)));
        return drive;
    }

    // Empty both for a volume that isn't mounted and for a name udisks2 doesn't know.
    std::vector<std::string> mountPoints(const std::string &name) {
        auto record = UDisksConnection::shared()->block(name);
        return record ? record->mountPoints : std::vector<std::string>{};
    }

    tarsel::test::TempDir dir;
};

TEST_F(VerifyTest, FindsAndRepairsProblemsOfFATAndExFAT) {
    struct Case {
        std::string label;
        TestPartition partition;
        void (*damage)(const fs::path &);
        // The exit code expected from the first verifyVolume; 1 also sends the case through the
        // repair below.
        int verify;
    };
    // Each damaged image has a clean twin, which shows that the problem reported comes from the
    // damage and not from how the image was made.
    const Case cases[] = {
        {"clean FAT", {"c", 32, "vfat", "CLEAN"}, nullptr, 0},
        {"damaged FAT", {"c", 32, "vfat", "HURT"}, damageFAT, 1},
        {"clean exFAT", {"7", 32, "exfat", "Clean"}, nullptr, 0},
        {"damaged exFAT", {"7", 32, "exfat", "Hurt"}, damageExFAT, 1},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto drive = attach("v" + std::to_string(n++) + ".img", c.partition, c.damage);
        const std::string part = drive->partition(1);
        const CommandResult verified = diskutil({"verifyVolume", part});
        EXPECT_EQ(verified.exitCode, c.verify) << verified.output;
        if (c.verify == 1) {
            EXPECT_THAT(lastLine(verified.output), HasSubstr("has problems"));
            const CommandResult repaired = diskutil({"repairVolume", part});
            EXPECT_EQ(repaired.exitCode, 0) << repaired.output;
            EXPECT_THAT(lastLine(repaired.output), HasSubstr("was repaired"));
            // A second check has to pass as well, so a repair that merely claims success is
            // caught.
            const CommandResult again = diskutil({"verifyVolume", part});
            EXPECT_EQ(again.exitCode, 0) << again.output;
        } else {
            EXPECT_THAT(lastLine(verified.output), HasSubstr("appears to be OK"));
        }
        // The oracle: the file system's own checker agrees the volume is sound now.
        const CommandResult oracle = tarsel::test::runCommand(
            {c.partition.format == "vfat" ? "fsck.vfat" : "fsck.exfat", "-n", "/dev/" + part});
        EXPECT_EQ(oracle.exitCode, 0) << oracle.output;
    }
}

TEST_F(VerifyTest, ChecksAMountedExt4AndMountsItAgain) {
    auto drive = attach("ext.img", {"83", 16, "ext4", "LINUX"});
    const std::string part = drive->partition(1);
    ASSERT_EQ(diskutil({"mount", part}).exitCode, 0);
    // The volume must be seen as mounted before the check starts, or the test wouldn't show that
    // it is mounted again afterwards.
    ASSERT_TRUE(tarsel::test::waitUntil([&] { return !mountPoints(part).empty(); },
                                        std::chrono::seconds(30)));

    const CommandResult verified = diskutil({"verifyVolume", part});
    EXPECT_EQ(verified.exitCode, 0) << verified.output;
    // The message about mounting again shows that the check took the volume offline first.
    EXPECT_THAT(verified.output, HasSubstr("again"));
    EXPECT_TRUE(tarsel::test::waitUntil([&] { return !mountPoints(part).empty(); },
                                        std::chrono::seconds(30)));

    // Busy: nothing is checked, and the volume stays mounted.
    const std::string point = mountPoints(part).at(0);
    // The open file blocks the unmount that the repair needs, and is closed before the test
    // unmounts the volume itself.
    const int fd = ::open((point + "/open.txt").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const CommandResult busy = diskutil({"repairVolume", part});
    ::close(fd);
    // 2 keeps "couldn't check" apart from 1, which would claim that problems were found.
    EXPECT_EQ(busy.exitCode, 2) << busy.output;
    EXPECT_THAT(lastLine(busy.output), HasSubstr("Resource busy"));
    // The same single mount point as before shows that the volume was neither left unmounted nor
    // moved.
    EXPECT_EQ(mountPoints(part), std::vector<std::string>{point});
    EXPECT_EQ(diskutil({"unmount", part}).exitCode, 0);
}

TEST_F(VerifyTest, SaysWhyAVolumeWasNotChecked) {
    // An empty format leaves the partition blank, and attach() then waits for a record without a
    // file system.
    auto blank = attach("blank.img", {"7", 16, ""});
    const CommandResult none = diskutil({"verifyVolume", blank->partition(1)});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_THAT(lastLine(none.output), HasSubstr("holds no file system"));

    // No device has this name, so the lookup itself fails, with the same exit code as a volume
    // that can't be checked.
    const CommandResult unknown = diskutil({"verifyVolume", "nosuchdisk0"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_THAT(lastLine(unknown.output), HasSubstr("Could not find disk"));
}

} // namespace
