/*
 * Checks the value behaviour of Drive: comparing two drives, deriving a changed copy with with(),
 * hashing the access state and naming a format for display. The tests start from the same sample
 * value and change single members of copies, so a difference in the result can only come from that
 * change.
 */
#include "Drives/Core/Drive.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace Tarsel {
namespace {

// Returns a new, connected drive at each call, so a test can alter its copy without touching the
// expected value.
Drive sampleDrive() {
    return Drive{.bsdName = "disk4s1",
                 .deviceNode = "/dev/disk4s1",
                 .wholeDisk = "disk4",
                 .name = "Backup",
                 .totalSize = 500,
                 .freeSpace = 100,
                 .access = Drive::Access::readOnlySystem,
                 .mountPoint = "/Volumes/Backup",
                 .format = "NTFS"};
}

TEST(Drive, EveryFieldCountsForEquality) {
    const Drive drive = sampleDrive();
    EXPECT_EQ(drive.id(), "disk4s1");
    Drive disconnected = drive;
    disconnected.isDisconnected = true;
    EXPECT_NE(disconnected, drive);
    Drive fuller = drive;
    fuller.freeSpace = 99;
    EXPECT_NE(fuller, drive);
    // Two separately built values are equal, so the inequalities above come from the changed
    // members alone.
    EXPECT_EQ(sampleDrive(), drive);
}

TEST(Drive, WithReplacesAccessAndMountPointAndClearsDisconnected) {
    Drive disconnected = sampleDrive();
    disconnected.isDisconnected = true;
    const Drive remounted = disconnected.with(Drive::Access::readWrite, "/Volumes/Backup 1");
    EXPECT_EQ(remounted.access, Drive::Access::readWrite);
    EXPECT_EQ(remounted.mountPoint, "/Volumes/Backup 1");
    EXPECT_FALSE(remounted.isDisconnected);
    // Comparing with a full expected value also shows that name, sizes and format are carried over
    // unchanged.
    Drive expected = sampleDrive();
    expected.access = Drive::Access::readWrite;
    expected.mountPoint = "/Volumes/Backup 1";
    EXPECT_EQ(remounted, expected);
    // An empty mount point replaces the old one; it does not mean "keep what was there".
    EXPECT_EQ(sampleDrive().with(Drive::Access::notMounted, std::nullopt).mountPoint, std::nullopt);
}

TEST(Drive, AccessCanBeHashed) {
    std::unordered_set<Drive::Access> seen{Drive::Access::native, Drive::Access::readWrite};
    EXPECT_TRUE(seen.contains(Drive::Access::native));
    EXPECT_FALSE(seen.contains(Drive::Access::notMounted));
}

TEST(Drive, FormatDisplayNames) {
    struct Case {
        std::string type;
        std::optional<std::string> description;
        std::string name;
    };
    // The description matters only for the type msdos, where it tells the FAT variants apart.
    // FAT32 wins if several are named, as in "MS-DOS FAT32 FAT16", and is also the answer when
    // none is recognised. The type is matched in any letter case. A type without a name of its own
    // is shown in capitals, so zfs becomes ZFS, while cd9660 becomes plain CD.
    const std::vector<Case> cases = {
        {"exfat", std::nullopt, "exFAT"},
        {"ExFAT", std::nullopt, "exFAT"},
        {"msdos", std::nullopt, "FAT32"},
        {"MSDOS", "MS-DOS (FAT16)", "FAT16"},
        {"msdos", "MS-DOS (FAT12)", "FAT12"},
        {"msdos", "MS-DOS FAT32 FAT16", "FAT32"},
        {"msdos", "MS-DOS", "FAT32"},
        {"msdos", "ms-dos (fat16)", "FAT32"}, // the description test is case-sensitive
        {"apfs", std::nullopt, "APFS"},
        {"hfs", std::nullopt, "Mac OS Extended"},
        {"ntfs", std::nullopt, "NTFS"},
        {"tarsel", std::nullopt, "NTFS"},
        {"udf", std::nullopt, "UDF"},
        {"cd9660", std::nullopt, "CD"},
        {"zfs", std::nullopt, "ZFS"},
        {"fuse.sshfs", std::nullopt, "FUSE.SSHFS"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Drive::formatDisplayName(c.type, c.description), c.name)
            << c.type << " " << c.description.value_or("-");
    }
}

} // namespace
} // namespace Tarsel
