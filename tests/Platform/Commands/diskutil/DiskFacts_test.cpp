/*
 * Feeds hand-built block and mount records to contentOf(), smartStatusOf() and filesystemTypeOf()
 * and compares the names they return, so no drive or service is needed. The first two are checked
 * from tables of cases, the third call by call because its answer depends on a pair of records.
 * Where nothing can be named, contentOf() and filesystemTypeOf() give nullopt, while
 * smartStatusOf() falls back to "Not Supported".
 */
#include "Platform/Commands/diskutil/DiskFacts.h"

#include <gtest/gtest.h>

namespace {

using Platform::Commands::contentOf;
using Platform::Commands::filesystemTypeOf;
using Platform::DiskArbitration::BlockRecord;

BlockRecord partition(const std::string &table, const std::string &type) {
    return BlockRecord{.isPartition = true, .partitionType = type, .tableType = table};
}

TEST(DiskFacts, ContentNamesPartitionTypesAndSchemes) {
    // Types match in either letter case, as "0x0C" and the lower-case GUIDs show. A GUID without a
    // name of its own comes back in upper case. A record with a partition table gives the scheme,
    // and one without a table gives its file system.
    const std::pair<BlockRecord, std::optional<std::string>> cases[] = {
        {partition("dos", "0x07"), "Windows_NTFS"},
        {partition("dos", "0x0b"), "Windows_FAT_32"},
        {partition("dos", "0x0C"), "Windows_FAT_32"},
        {partition("dos", "0x83"), "Linux"},
        {partition("gpt", "ebd0a0a2-b9e5-4433-87c0-68b6b72699c7"), "Microsoft Basic Data"},
        {partition("gpt", "C12A7328-F81F-11D2-BA4B-00A0C93EC93B"), "EFI"},
        {partition("gpt", "0fc63daf-8483-4772-8e79-3d69d8477de4"), "Linux Filesystem"},
        {partition("gpt", "01234567-89ab-cdef-0123-456789abcdef"),
         "01234567-89AB-CDEF-0123-456789ABCDEF"},
        {BlockRecord{.tableType = "dos", .hasPartitionTable = true}, "FDisk_partition_scheme"},
        {BlockRecord{.tableType = "gpt", .hasPartitionTable = true}, "GUID_partition_scheme"},
        // A disk formatted without a table.
        {BlockRecord{.idUsage = "filesystem", .idType = "ntfs"}, "Windows_NTFS"},
        {BlockRecord{.idUsage = "filesystem", .idType = "ext4"}, "ext4"},
        {BlockRecord{}, std::nullopt},
    };
    for (const auto &[record, content] : cases) {
        EXPECT_EQ(contentOf(record), content) << record.partitionType << record.tableType;
    }
}

TEST(DiskFacts, SMARTStatusFollowsTheDrivesATAProperties) {
    struct Case {
        bool supported, enabled, failing;
        uint64_t updated;
        const char *status;
    };
    // "Verified" needs supported, enabled and a non-zero update time together; rows four to six
    // each take one of them away. Failing outranks them all, so the third row reports it even with
    // the other three unset.
    const Case cases[] = {
        {true, true, false, 1767225600, "Verified"},
        {true, true, true, 1767225600, "Failing"},
        {false, false, true, 0, "Failing"}, // a failing drive is never left unsaid
        {true, true, false, 0, "Not Supported"}, // never read yet
        {true, false, false, 1767225600, "Not Supported"},
        {false, true, false, 1767225600, "Not Supported"},
        {false, false, false, 0, "Not Supported"}, // NVMe, most USB drives, loop devices
    };
    for (const auto &c : cases) {
        BlockRecord record;
        record.smartSupported = c.supported;
        record.smartEnabled = c.enabled;
        record.smartFailing = c.failing;
        record.smartUpdated = c.updated;
        EXPECT_EQ(Platform::Commands::smartStatusOf(record), c.status)
            << c.supported << c.enabled << c.failing << c.updated;
    }
}

TEST(DiskFacts, FilesystemTypeIsTheMountsThenWhatUDisksProbed) {
    const BlockRecord ntfs{.idUsage = "filesystem", .idType = "ntfs"};
    const BlockRecord fat{.idUsage = "filesystem", .idType = "vfat"};
    const auto mounted = [](const std::string &type) {
        Platform::MountRecord mount;
        mount.fsType = type;
        return std::optional<Platform::MountRecord>(mount);
    };
    // Without a mount the probed type decides. With one, the mount's type does: "fuseblk" says too
    // little, so it becomes "ntfs" if that was probed and stays as it is otherwise, while
    // "fuseblk.tarsel" gives the part after the dot.
    EXPECT_EQ(filesystemTypeOf(ntfs, std::nullopt), "ntfs");
    EXPECT_EQ(filesystemTypeOf(ntfs, mounted("fuseblk")), "ntfs"); // ntfs-3g
    EXPECT_EQ(filesystemTypeOf(ntfs, mounted("fuseblk.tarsel")), "tarsel");
    EXPECT_EQ(filesystemTypeOf(ntfs, mounted("ntfs3")), "ntfs");
    EXPECT_EQ(filesystemTypeOf(fat, mounted("fuseblk")), "fuseblk"); // not NTFS underneath
    // A probed "vfat" is reported under the name "msdos".
    EXPECT_EQ(filesystemTypeOf(fat, std::nullopt), "msdos");
    // Swap has a type, but its usage isn't "filesystem", so there is no file system to name.
    EXPECT_EQ(filesystemTypeOf(BlockRecord{.idUsage = "other", .idType = "swap"}, std::nullopt),
              std::nullopt);
}

} // namespace
