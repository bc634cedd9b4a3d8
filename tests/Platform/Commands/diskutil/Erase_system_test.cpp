// The stand-in's eraseDisk and eraseVolume on real test drives through udisks2, read back by
// sfdisk, blkid and the file systems' own checkers.
#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/System/ExternalDisks.h"

#include "MountHelpers.h"
#include "TestDrive.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using tarsel::test::CommandResult;
using tarsel::test::TestDrive;
using tarsel::test::TestPartition;
using ::testing::HasSubstr;

const std::string diskutilPath = std::string(TARSEL_BIN_DIR) + "/diskutil";

// Runs the built diskutil. The list is taken by value, so putting the program in front leaves the
// caller's arguments as they were.
CommandResult diskutil(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), diskutilPath);
    return tarsel::test::runCommand(arguments);
}

// Waits until udisks2 shows the drive's partitions with a file system where one was made.
bool probed(const TestDrive &drive, const std::vector<TestPartition> &partitions) {
    return tarsel::test::waitUntil(
        [&] {
            auto connection = Platform::DiskArbitration::UDisksConnection::shared();
            for (size_t i = 0; i < partitions.size(); ++i) {
                // Partition numbers start at 1 while the vector starts at 0.
                auto record = connection->block(drive.partition(static_cast<int>(i) + 1));
                // Loop device names are reused, so a record may still describe an earlier drive;
                // comparing the backing file rules that out. The file system must match the
                // request both ways: a partition with an empty format has to show none.
                if (!record || record->loopBackingFile != drive.image().string() ||
                    record->hasFilesystem != !partitions[i].format.empty()) {
                    return false;
                }
            }
            return true;
        },
        std::chrono::seconds(60));
}

// The digest is 64 hex digits at the start of the output; the file name after it is cut off.
std::string sha256(const fs::path &file) {
    return tarsel::test::runCommand({"sha256sum", file.string()}).output.substr(0, 64);
}

// One value of `blkid -p -o export NODE`.
std::string blkidValue(const std::string &node, const std::string &key) {
    // -p probes the device itself instead of answering from blkid's cache, which could still hold
    // the values from before an erase.
    const std::string out = tarsel::test::runCommand({"blkid", "-p", "-o", "export", node}).output;
    const std::string prefix = key + "=";
    // The key has to begin a line, or "TYPE=" would also be found inside "SEC_TYPE=". The first
    // line has no newline before it and is tested on its own.
    size_t at = out.starts_with(prefix) ? 0 : out.find("\n" + prefix);
    if (at == std::string::npos) {
        return {};
    }
    // A match after the first line also has the newline to skip. In "DEVNAME=x\nTYPE=ntfs" the
    // newline is at 9, and 9 + 5 + 1 = 15 is where "ntfs" starts.
    at += at == 0 ? prefix.size() : prefix.size() + 1;
    // On a last line without a newline, find() gives npos and the huge count is cut to the end of
    // the text.
    return out.substr(at, out.find('\n', at) - at);
}

// Empty lines are dropped, so the size of the result counts the messages printed.
std::vector<std::string> linesOf(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

class EraseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without root the tests are skipped, but with root a silent udisks2 is a failure, so a
        // machine set up for these tests can't pass by leaving them out.
        if (!tarsel::test::isRoot()) {
            GTEST_SKIP() << "needs root";
        }
        ASSERT_TRUE(Platform::DiskArbitration::UDisksConnection::shared())
            << "udisks2 does not answer: run scripts/services start";
    }

    // Builds a partitioned image, attaches it and returns once udisks2 shows the result. The
    // checks are EXPECTs because gtest's ASSERTs can't be used in a function that returns a value.
    std::unique_ptr<TestDrive> attach(const std::string &name, const std::string &scheme,
                                      const std::vector<TestPartition> &partitions) {
        EXPECT_TRUE(tarsel::test::makePartitionedImage(dir / name, scheme, partitions));
        auto drive = std::make_unique<TestDrive>(dir / name);
        EXPECT_TRUE(probed(*drive, partitions));
        return drive;
    }

    // The fixture outlives the test body, so drives held in local variables are gone before the
    // directory with their images.
    tarsel::test::TempDir dir;
};

TEST_F(EraseTest, ErasesDisksAndVolumesAsExFATAndFAT32) {
    struct Case {
        std::string label;
        std::string scheme;
        std::vector<TestPartition> partitions;
        std::vector<std::string> arguments; // DISK and PART are replaced
        std::string tableLabel;             // sfdisk's, after the erase
        std::string partitionType;          // sfdisk's type of the written partition
        uint64_t startSector;
        // What blkid should report for the written partition; label2 is the volume label, and an
        // empty version is not compared.
        std::string type, label2, version;
        int partition; // the written one
    };
    // Sectors are 512 bytes, so 2048 of them make 1 MiB, where the first partition starts. The
    // second follows the first: after 32 MiB it starts at 2048 + 32 * 2048 = 67584. The volume
    // cases start from ext4 partitions with Linux types, so they also show that an erase changes
    // the partition's type. The FAT32 targets are larger than the 512 MiB that the refusal test
    // below gives as the minimum.
    const Case cases[] = {
        {"exFAT disk, MBR",
         "dos",
         {{"7", 32, "ntfs", "OLD NTFS"}, {"83", 16, "ext4", "OLD EXT"}},
         {"eraseDisk", "ExFAT", "STICK", "MBR", "DISK"},
         "dos",
         "7",
         2048,
         "exfat",
         "STICK",
         "",
         1},
        {"FAT32 disk, GPT",
         "gpt",
         {{tarsel::test::gptEFIType, 8, ""}, {tarsel::test::gptBasicDataType, 600, "ntfs", "N"}},
         {"eraseDisk", "MS-DOS FAT32", "FATTY", "GPT", "DISK"},
         "gpt",
         "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7",
         2048,
         "vfat",
         "FATTY",
         "FAT32",
         1},
        {"exFAT volume",
         "dos",
         {{"7", 32, "ntfs", "KEEPME"}, {"83", 16, "ext4", "OLD EXT"}},
         {"eraseVolume", "ExFAT", "Photos", "PART"},
         "dos",
         "7",
         2048 + 32 * 2048,
         "exfat",
         "Photos",
         "",
         2},
        {"FAT32 volume",
         "gpt",
         {{tarsel::test::gptBasicDataType, 16, "ntfs", "KEEPME"},
          {"0FC63DAF-8483-4772-8E79-3D69D8477DE4", 520, "ext4", "E"}},
         {"eraseVolume", "MS-DOS FAT32", "CAMERA", "PART"},
         "gpt",
         "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7",
         2048 + 16 * 2048,
         "vfat",
         "CAMERA",
         "FAT32",
         2},
    };
    // The images share one directory, so the counter keeps their names apart.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto drive = attach("erase" + std::to_string(n++) + ".img", c.scheme, c.partitions);
        std::vector<std::string> arguments = c.arguments;
        // Device names exist only once the drive is attached, so the table holds placeholders that
        // are filled in here.
        for (auto &argument : arguments) {
            if (argument == "DISK") {
                argument = drive->disk();
            } else if (argument == "PART") {
                argument = drive->partition(c.partition);
            }
        }
        const CommandResult erased = diskutil(arguments);
        // Fatal, because everything below reads what the erase should have written.
        ASSERT_EQ(erased.exitCode, 0) << erased.output;
        EXPECT_THAT(erased.output, HasSubstr("Finished erase"));

        // sfdisk reads the table from the device, so the result doesn't rest on what udisks2
        // believes.
        const auto table = nlohmann::json::parse(
            tarsel::test::runCommand({"sfdisk", "--json", "/dev/" + drive->disk()})
                .output)["partitiontable"];
        EXPECT_EQ(table["label"], c.tableLabel);
        const std::string node = "/dev/" + drive->partition(c.partition);
        const bool whole = c.arguments[0] == "eraseDisk";
        // Erasing the disk leaves one partition in place of two, and erasing a volume keeps the
        // count. This is fatal because the next line indexes the list.
        ASSERT_EQ(table["partitions"].size(), whole ? 1u : c.partitions.size());
        const auto &written = table["partitions"][c.partition - 1];
        EXPECT_EQ(written["node"], node);
        EXPECT_EQ(written["start"], c.startSector);
        EXPECT_EQ(written["type"], c.partitionType);
        if (whole) {
            // One partition, from 1 MiB to the end (less what the table keeps there).
            const uint64_t sectors = fs::file_size(drive->image()) / 512;
            const uint64_t end = written["start"].get<uint64_t>() + written["size"].get<uint64_t>();
            EXPECT_LE(end, sectors);
            // Up to 1 MiB may stay unused at the end, where GPT keeps its backup table. On an
            // image of 204800 sectors the partition may end anywhere from 202752 to 204800.
            EXPECT_GE(end + 2048, sectors);
        } else {
            // The neighbouring volume must survive: its label is unchanged, and ntfsfix, which
            // writes nothing with -n, accepts it.
            EXPECT_EQ(blkidValue("/dev/" + drive->partition(1), "LABEL"), "KEEPME");
            EXPECT_EQ(
                tarsel::test::runCommand({"ntfsfix", "-n", "/dev/" + drive->partition(1)}).exitCode,
                0);
        }
        EXPECT_EQ(blkidValue(node, "TYPE"), c.type);
        EXPECT_EQ(blkidValue(node, "LABEL"), c.label2);
        if (!c.version.empty()) {
            EXPECT_EQ(blkidValue(node, "VERSION"), c.version);
        }
        // With -n the checker only reports, so it can't repair a bad result and then pass it.
        const CommandResult checked =
            tarsel::test::runCommand({c.type == "vfat" ? "fsck.vfat" : "fsck.exfat", "-n", node});
        EXPECT_EQ(checked.exitCode, 0) << checked.output;
    }
}

TEST_F(EraseTest, RefusesWithOneLineAndWritesNothing) {
    // The cases share these drives, which works because a refusal must leave the image as it found
    // it.
    const std::vector<TestPartition> small = {{"7", 32, "ntfs", "A"}, {"83", 16, "ext4", "B"}};
    auto drive = attach("refuse.img", "dos", small);
    auto fat = attach("fat.img", "dos", {{"7", 256, "ntfs", "C"}});
    // 16 << 20 bytes is 16 MiB.
    tarsel::test::makeNtfsImage(dir / "plain.img", 16 << 20);
    tarsel::test::LoopDevice plain(dir / "plain.img"); // attached, but not a test drive
    // The device path is cut to its last part, the form in which the other cases name their disks.
    const std::string plainName = fs::path(plain.device()).filename().string();

    struct Case {
        std::string label;
        std::vector<std::string> arguments;
        std::string says;
        // The file behind the named device, hashed before and after the command.
        fs::path image;
    };
    const std::vector<Case> cases = {
        {"APFS",
         {"eraseDisk", "APFS", "Mac", "GPT", drive->disk()},
         "Nothing on this system can make APFS",
         drive->image()},
        {"Mac OS Extended",
         {"eraseVolume", "JHFS+", "Mac", drive->partition(1)},
         "Nothing on this system can make JHFS+",
         drive->image()},
        {"unknown personality",
         {"eraseVolume", "ZFS", "X", drive->partition(1)},
         "Unknown file system personality",
         drive->image()},
        {"FAT32 on 256 MiB",
         {"eraseDisk", "MS-DOS FAT32", "SMALL", "MBR", fat->disk()},
         "FAT32 needs a drive of at least 512 MiB",
         fat->image()},
        {"FAT32 on a 256 MiB volume",
         {"eraseVolume", "MS-DOS FAT32", "SMALL", fat->partition(1)},
         "FAT32 needs a volume of at least 512 MiB",
         fat->image()},
        {"a partition as the disk",
         {"eraseDisk", "ExFAT", "X", "MBR", drive->partition(1)},
         "is a partition",
         drive->image()},
        {"unlisted loop device",
         {"eraseDisk", "ExFAT", "X", "MBR", plainName},
         "is not an external drive",
         dir / "plain.img"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string before = sha256(c.image);
        const CommandResult refused = diskutil(c.arguments);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_THAT(refused.output, HasSubstr(c.says));
        // The whole output must be one line, so no progress text may come before the refusal.
        EXPECT_EQ(linesOf(refused.output).size(), 1u) << refused.output;
        EXPECT_EQ(sha256(c.image), before);
    }

    // The disk that holds the running system, whether udisks2 knows it or not.
    for (const auto &system : Platform::ExternalDisks().systemDisks()) {
        const CommandResult refused = diskutil({"eraseDisk", "ExFAT", "X", "MBR", system});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(linesOf(refused.output).size(), 1u) << refused.output;
        EXPECT_THAT(refused.output, ::testing::AnyOf(HasSubstr("holds the running system"),
                                                     HasSubstr("Could not find disk")));
    }
}

TEST_F(EraseTest, RefusesABusyVolume) {
    auto drive = attach("busy.img", "dos", {{"7", 32, "ntfs", "A"}, {"83", 16, "ext4", "B"}});
    ASSERT_EQ(diskutil({"mount", drive->partition(2)}).exitCode, 0);
    std::optional<Platform::DiskArbitration::BlockRecord> record;
    // udisks2 may publish the mount point a little after the mount command returns. The lambda
    // leaves the last record it saw in the outer variable, and the path below is taken from there.
    ASSERT_TRUE(tarsel::test::waitUntil(
        [&] {
            record =
                Platform::DiskArbitration::UDisksConnection::shared()->block(drive->partition(2));
            return record && !record->mountPoints.empty();
        },
        std::chrono::seconds(30)));
    // An open file keeps the volume from being unmounted, so it has to stay open until both
    // commands have run. O_CLOEXEC keeps programs started meanwhile from holding it too.
    const int fd = ::open((record->mountPoints[0] + "/open.txt").c_str(),
                          O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    for (const auto &arguments :
         {std::vector<std::string>{"eraseVolume", "ExFAT", "X", drive->partition(2)},
          std::vector<std::string>{"eraseDisk", "ExFAT", "X", "MBR", drive->disk()}}) {
        SCOPED_TRACE(arguments[0]);
        const CommandResult refused = diskutil(arguments);
        EXPECT_EQ(refused.exitCode, 1);
        // Only the last line is compared here, so output before the refusal is allowed, unlike in
        // the test above.
        EXPECT_THAT(linesOf(refused.output).back(), HasSubstr("Resource busy"));
    }
    ::close(fd);
    // eraseDisk would have replaced both partitions, so both are checked for their old file
    // systems.
    EXPECT_EQ(blkidValue("/dev/" + drive->partition(1), "TYPE"), "ntfs");
    EXPECT_EQ(blkidValue("/dev/" + drive->partition(2), "TYPE"), "ext4");
    // This works only after the file is closed, and it has to come before the drive goes away at
    // the end of the test.
    EXPECT_EQ(diskutil({"unmount", drive->partition(2)}).exitCode, 0);
}

} // namespace
