// The stand-in on real test drives, read back through the drive services' own diskutil reader.
#include "Drives/Core/Diskutil.h"

#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/System/ExternalDisks.h"

#include "MountHelpers.h"
#include "TestDrive.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <plist/plist.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using tarsel::test::TestDrive;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The program under test comes from the build's own output directory, so an installed diskutil
// elsewhere is not picked up.
const std::string diskutilPath = std::string(TARSEL_BIN_DIR) + "/diskutil";

// Takes the arguments by value, so putting the program path in front changes only this copy. The
// result carries both the exit code and the output.
tarsel::test::CommandResult diskutil(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), diskutilPath);
    return tarsel::test::runCommand(arguments);
}

// One integer or string of `diskutil info -plist NAME`.
struct RawInfo {
    // Owned by this object and freed in the destructor. It stays null when the output is no plist,
    // and both getters then answer nullopt.
    plist_t root = nullptr;
    explicit RawInfo(const std::string &name) {
        // Each object runs diskutil once, so every RawInfo built in an expectation is a process of
        // its own.
        auto r = diskutil({"info", "-plist", name});
        plist_from_memory(r.output.data(), static_cast<uint32_t>(r.output.size()), &root);
    }
    ~RawInfo() { plist_free(root); }
    std::optional<uint64_t> number(const char *key) const {
        plist_t node = root ? plist_dict_get_item(root, key) : nullptr;
        // A key of another type counts as absent: a size written as the string "512" gives nullopt
        // here, not 512.
        if (!node || plist_get_node_type(node) != PLIST_UINT) {
            return std::nullopt;
        }
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return value;
    }
    std::optional<std::string> text(const char *key) const {
        plist_t node = root ? plist_dict_get_item(root, key) : nullptr;
        if (!node || plist_get_node_type(node) != PLIST_STRING) {
            return std::nullopt;
        }
        // libplist allocates the string and leaves it to the caller, so it is copied into a
        // std::string before it is freed.
        char *value = nullptr;
        plist_get_string_val(node, &value);
        std::string copy(value ? value : "");
        std::free(value);
        return copy;
    }
};

class DiskutilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the bodies
        // can rely on root and a udisks2 that answers.
        if (!tarsel::test::isRoot()) {
            GTEST_SKIP() << "needs root";
        }
        ASSERT_TRUE(Platform::DiskArbitration::UDisksConnection::shared())
            << "udisks2 does not answer: run scripts/services start";
    }

    // Waits until udisks2 has probed every formatted partition of the drive.
    static bool probed(const TestDrive &drive, std::vector<int> partitions) {
        return tarsel::test::waitUntil(
            [&] {
                auto connection = Platform::DiskArbitration::UDisksConnection::shared();
                for (int number : partitions) {
                    // The name alone is not enough. Loop device numbers are reused, so a record
                    // may still describe an earlier image; the backing file shows that it belongs
                    // to this drive.
                    auto record = connection->block(drive.partition(number));
                    if (!record || record->loopBackingFile != drive.image().string() ||
                        !record->hasFilesystem) {
                        return false;
                    }
                }
                return true;
            },
            std::chrono::seconds(60));
    }

    // Runs the same binary as diskutil() above, so the reader's parsing and the raw output are
    // checked against one program.
    const Tarsel::Diskutil reader{diskutilPath, std::nullopt};
    // A fixture member outlives the locals of a test body, so the images are still there while the
    // drives made from them are torn down.
    tarsel::test::TempDir dir;
};

TEST_F(DiskutilTest, ListsTestDrivesAndTheirCandidatesButNoOtherDisk) {
    ASSERT_TRUE(tarsel::test::makeMBRImage(dir / "mbr.img"));
    ASSERT_TRUE(tarsel::test::makeGPTImage(dir / "gpt.img"));
    // A bare NTFS volume of 16 MiB with no partition table. It holds a file system the reader
    // would otherwise want, so only its not being a test drive keeps it out.
    tarsel::test::makeNtfsImage(dir / "plain.img", 16 << 20);
    TestDrive mbr(dir / "mbr.img");
    TestDrive gpt(dir / "gpt.img");
    tarsel::test::LoopDevice plain(dir / "plain.img"); // attached, but not listed
    // Only partition 2 of the GPT drive is waited for. Partition 1 has no file system, so waiting
    // for it would run into the 60 second limit.
    ASSERT_TRUE(probed(mbr, {1, 2}) && probed(gpt, {2}));

    auto candidates = reader.candidatePartitions();
    ASSERT_TRUE(candidates.hasValue()) << candidates.error().description();
    EXPECT_THAT(*candidates, Contains(mbr.partition(1)));
    EXPECT_THAT(*candidates, Not(Contains(mbr.partition(2)))); // ext4
    EXPECT_THAT(*candidates, Contains(gpt.partition(2)));
    EXPECT_THAT(*candidates, Not(Contains(gpt.partition(1)))); // EFI

    const std::string external = diskutil({"list", "-plist", "external"}).output;
    // The tags are part of the search so that whole names are compared: a bare "loop1" would also
    // be found inside "loop12".
    EXPECT_THAT(external, HasSubstr("<string>" + mbr.disk() + "</string>"));
    EXPECT_THAT(external, HasSubstr("<string>FDisk_partition_scheme</string>"));
    EXPECT_THAT(external, HasSubstr("<string>GUID_partition_scheme</string>"));
    const std::string plainName = fs::path(plain.device()).filename().string();
    EXPECT_THAT(external, Not(HasSubstr("<string>" + plainName + "</string>")));
    for (const auto &system : Platform::ExternalDisks().systemDisks()) {
        EXPECT_THAT(external, Not(HasSubstr("<string>" + system + "</string>")));
    }
    // The reader gets the system disks from diskutil's output, ExternalDisks directly; both must
    // name the same set.
    auto systemDisks = reader.systemWholeDisks();
    ASSERT_TRUE(systemDisks);
    EXPECT_EQ(*systemDisks, Platform::ExternalDisks().systemDisks());
}

TEST_F(DiskutilTest, InfoGivesEveryKeyTheReaderReads) {
    ASSERT_TRUE(tarsel::test::makeMBRImage(dir / "mbr.img"));
    ASSERT_TRUE(tarsel::test::makeGPTImage(dir / "gpt.img"));
    TestDrive mbr(dir / "mbr.img");
    TestDrive gpt(dir / "gpt.img");
    ASSERT_TRUE(probed(mbr, {1, 2}) && probed(gpt, {2}));

    // An empty optional means that the reader must find no value, not that the field is left
    // unchecked.
    struct Case {
        std::string name, whole;
        std::optional<std::string> content, type, volumeName, mediaName;
        int64_t size;
    };
    // The sizes follow the image layouts. The MBR drive's 50 MiB hold partitions of 32 and 16 MiB,
    // the GPT drive's 42 MiB hold 8 and 32 MiB, which leaves 2 MiB outside the partitions in both.
    const Case cases[] = {
        {mbr.disk(),
         mbr.disk(),
         "FDisk_partition_scheme",
         {},
         {},
         "Tarsel Test Drive",
         int64_t(50) << 20},
        {mbr.partition(1), mbr.disk(), "Windows_NTFS", "ntfs", "MBR NTFS", {}, 32 << 20},
        {mbr.partition(2), mbr.disk(), "Linux", "ext4", "MBR EXT", {}, 16 << 20},
        {gpt.disk(),
         gpt.disk(),
         "GUID_partition_scheme",
         {},
         {},
         "Tarsel Test Drive",
         int64_t(42) << 20},
        {gpt.partition(1), gpt.disk(), "EFI", {}, {}, {}, 8 << 20},
        {gpt.partition(2), gpt.disk(), "Microsoft Basic Data", "ntfs", "GPT NTFS", {}, 32 << 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto info = reader.info(c.name);
        ASSERT_TRUE(info.hasValue()) << info.error().description();
        EXPECT_EQ(info->bsdName, c.name);
        EXPECT_EQ(info->deviceNode, "/dev/" + c.name);
        EXPECT_EQ(info->parentWholeDisk, c.whole);
        EXPECT_EQ(info->content, c.content);
        EXPECT_EQ(info->filesystemType, c.type);
        EXPECT_EQ(info->volumeName, c.volumeName);
        EXPECT_EQ(info->mediaName, c.mediaName);
        EXPECT_EQ(info->totalSize, c.size);
        // Nothing is mounted in this test, and free space is known only for a mounted volume, so
        // both stay empty.
        EXPECT_EQ(info->mountPoint, std::nullopt);
        EXPECT_EQ(info->freeSpace, std::nullopt);
        EXPECT_FALSE(info->isInternal);
        EXPECT_TRUE(info->isRemovableMedia);
        EXPECT_TRUE(info->isEjectable);
        EXPECT_TRUE(info->isWritableMedia);
        EXPECT_EQ(info->busProtocol, "USB");
        EXPECT_EQ(info->isNTFS(), c.type == "ntfs");
        // A UUID is expected for each partition, even the EFI one without a file system, and for
        // neither whole disk. For gpt.partition(1) the type is empty but the name differs from the
        // whole disk's, so the right side is true.
        EXPECT_EQ(info->volumeUUID.has_value(), c.type.has_value() || c.name != c.whole);
        EXPECT_EQ(RawInfo(c.name).number("DeviceBlockSize"), 512u);
        // A loop device has no ATA drive behind it.
        EXPECT_EQ(RawInfo(c.name).text("SMARTStatus"), "Not Supported");
    }
    // Offsets are in bytes from the start of the drive: 33 MiB is the 32 MiB first partition plus
    // the 1 MiB before it. A whole disk has no such key.
    EXPECT_EQ(RawInfo(mbr.partition(2)).number("PartitionMapPartitionOffset"), 33u << 20);
    EXPECT_EQ(RawInfo(gpt.partition(1)).number("PartitionMapPartitionOffset"), 1u << 20);
    EXPECT_EQ(RawInfo(mbr.disk()).number("PartitionMapPartitionOffset"), std::nullopt);

    auto unknown = diskutil({"info", "-plist", "nosuchdisk0"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_THAT(unknown.output, HasSubstr("Could not find disk: nosuchdisk0"));
}

TEST_F(DiskutilTest, MountsUnmountsAndEjectsThroughUDisks) {
    ASSERT_TRUE(tarsel::test::makeMBRImage(dir / "mbr.img"));
    TestDrive drive(dir / "mbr.img");
    ASSERT_TRUE(probed(drive, {1, 2}));

    // Tarsel's file system is not installed for this run: NTFS mounts through ntfs-3g.
    auto mounted = diskutil({"mount", drive.partition(1)});
    // The output is attached to the failure because it holds diskutil's reason.
    EXPECT_EQ(mounted.exitCode, 0) << mounted.output;
    EXPECT_THAT(mounted.output, HasSubstr("mounted"));
    auto ntfs = reader.info(drive.partition(1));
    ASSERT_TRUE(ntfs.hasValue() && ntfs->mountPoint);
    // The mount table names the FUSE driver, not the format. The reader must still report "ntfs"
    // for such a mount.
    if (tarsel::test::findMountLine(*ntfs->mountPoint)->fsType == "fuseblk") {
        EXPECT_EQ(ntfs->filesystemType, "ntfs");
    }
    EXPECT_TRUE(ntfs->freeSpace);
    EXPECT_EQ(reader.info(*ntfs->mountPoint)->bsdName, drive.partition(1)); // by its path

    ASSERT_EQ(diskutil({"mount", drive.partition(2)}).exitCode, 0);
    auto ext = reader.info(drive.partition(2));
    ASSERT_TRUE(ext.hasValue() && ext->mountPoint);
    // The open file is what makes the volume busy, so it stays open until the forced unmount is
    // done. O_CLOEXEC keeps it out of the diskutil processes started meanwhile.
    const int fd =
        ::open((*ext->mountPoint + "/busy.txt").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // The volume is named by its mount point here and by its device node in the forced call; the
    // mounts above use the bare name.
    auto busy = diskutil({"unmount", *ext->mountPoint});
    EXPECT_EQ(busy.exitCode, 1);
    EXPECT_THAT(busy.output, HasSubstr("Resource busy"));
    auto forced = diskutil({"unmount", "force", "/dev/" + drive.partition(2)});
    EXPECT_EQ(forced.exitCode, 0) << forced.output;
    ::close(fd);

    // Partition 1 is still mounted at this point, so ejecting the whole disk has to unmount it
    // first.
    auto ejected = diskutil({"eject", drive.disk()});
    EXPECT_EQ(ejected.exitCode, 0) << ejected.output;
    EXPECT_THAT(ejected.output, HasSubstr("ejected"));
    // losetup prints the loop devices attached to the image, so empty output means detached. This
    // is polled because the device may let go a little after eject has returned.
    EXPECT_TRUE(tarsel::test::waitUntil(
        [&] {
            return tarsel::test::runCommand(
                       {"losetup", "-n", "-O", "NAME", "-j", drive.image().string()})
                .output.empty();
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(diskutil({"eject", "nosuchdisk0"}).exitCode, 1);
}

} // namespace
