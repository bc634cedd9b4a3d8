/*
 * Checks how device names are told apart, tied to their whole disk and turned into node paths and
 * back, once by the macOS rules and once by the Linux ones. The macOS cases need only the text of
 * a name. The Linux cases that ask for a kind or a disk first build a small sysfs tree in a
 * temporary folder, then query an object pointed at that tree. Names that fit no rule are expected
 * to give no value rather than a guess.
 */
#include "Platform/System/DeviceNames.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using Platform::DeviceKind;

namespace {

// One name and the kind expected for it, shared by the macOS and the Linux tables; nullopt means
// that the name is no device name.
struct KindCase {
    const char *name;
    std::optional<DeviceKind> kind;
};

TEST(MacDeviceNames, KindOfFollowsDiskDigitsAndTheSSuffix) {
    // The table pins the limits of the pattern: one to four digits after disk, then optionally an
    // s with one to four digits, and nothing before or after. So disk9999 passes and disk12345
    // does not.
    const KindCase cases[] = {
        {"disk4", DeviceKind::wholeDisk},
        {"disk12", DeviceKind::wholeDisk},
        {"disk9999", DeviceKind::wholeDisk},
        {"disk4s1", DeviceKind::partition},
        {"disk4s2", DeviceKind::partition},
        {"disk10s3", DeviceKind::partition},
        {"disk1234s5678", DeviceKind::partition},
        {"disk", std::nullopt},
        {"disk12345", std::nullopt},
        {"disk4s", std::nullopt},
        {"disk4s12345", std::nullopt},
        {"disk4s1s2", std::nullopt},
        {"disk4x1", std::nullopt},
        {"rdisk4s1", std::nullopt},
        {"/dev/disk4s1", std::nullopt},
        {"Disk4", std::nullopt},
        {"sdb1", std::nullopt},
        {"", std::nullopt},
    };
    for (const KindCase &c : cases) {
        EXPECT_EQ(Platform::macDeviceNames().kindOf(c.name), c.kind) << c.name;
    }
}

TEST(MacDeviceNames, WholeDiskIsDiskAndTheDigitsAfterIt) {
    const Platform::DeviceNames &names = Platform::macDeviceNames();
    EXPECT_EQ(names.wholeDisk("disk4s2"), "disk4");
    EXPECT_EQ(names.wholeDisk("disk12"), "disk12");
    EXPECT_EQ(names.wholeDisk("disk10s3"), "disk10");
    // Looser than kindOf, which gives no kind for a bare disk: here the letters alone are enough,
    // and the name comes back as it is.
    EXPECT_EQ(names.wholeDisk("disk"), "disk");
    // A name that does not begin with the letters disk, such as a full device path, has none:
    // callers keep it unchanged.
    EXPECT_EQ(names.wholeDisk("/dev/disk4s1"), std::nullopt);
    EXPECT_EQ(names.wholeDisk("/dev/disk4s1").value_or("/dev/disk4s1"), "/dev/disk4s1");
}

TEST(MacDeviceNames, VolumesOfADiskAreItselfAndItsSNames) {
    const Platform::DeviceNames &names = Platform::macDeviceNames();
    EXPECT_TRUE(names.isOnDisk("disk4", "disk4"));
    EXPECT_TRUE(names.isOnDisk("disk4s1", "disk4"));
    EXPECT_TRUE(names.isOnDisk("disk4s2", "disk4"));
    // A plain prefix test would wrongly accept this one, since disk40s1 begins with disk4. The
    // whole disk names are what must match: disk40 against disk4.
    EXPECT_FALSE(names.isOnDisk("disk40s1", "disk4"));
    EXPECT_FALSE(names.isOnDisk("disk5s1", "disk4"));
}

TEST(MacDeviceNames, NodesAndNamesFromPaths) {
    const Platform::DeviceNames &names = Platform::macDeviceNames();
    EXPECT_EQ(names.nodePath("disk4s1"), "/dev/disk4s1");
    EXPECT_EQ(names.rawNodePath("disk4s1"), "/dev/rdisk4s1");
    EXPECT_EQ(names.nameFromPath("/dev/disk4s1"), "disk4s1");
    // The r of the raw node is dropped, so both nodes of a device lead to the same name.
    EXPECT_EQ(names.nameFromPath("/dev/rdisk4s2"), "disk4s2");
    EXPECT_EQ(names.nameFromPath("/dev/disk4"), "disk4");
    EXPECT_EQ(names.nameFromPath("disk4s1"), std::nullopt);
    EXPECT_EQ(names.nameFromPath("/dev/"), std::nullopt);
    // What follows /dev/ has to be a device name itself, so a path cannot climb out of the folder.
    EXPECT_EQ(names.nameFromPath("/dev/../etc/passwd"), std::nullopt);
    EXPECT_EQ(names.nameFromPath("/Volumes/disk4s1"), std::nullopt);
}

// A sysfs-like tree: devices/<disk>/<partition>/partition, with class/block/<name> linking to the
// device folders, as the kernel lays it out.
class LinuxDeviceNamesOnFakeSysfs : public ::testing::Test {
protected:
    // The device folder is made before the link to it; a disk gets no partition file, which is
    // what sets it apart from a partition.
    void addDisk(const std::string &disk) {
        std::filesystem::create_directories(root_ / "devices" / disk);
        link(disk, root_ / "devices" / disk);
    }
    // The folder lies inside the disk's own folder, so that the parent of nvme0n1p2 is nvme0n1.
    // The partition file marks it as a partition.
    void addPartition(const std::string &disk, const std::string &partition) {
        std::filesystem::path folder = root_ / "devices" / disk / partition;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "partition") << "1\n";
        link(partition, folder);
    }
    // Points the lookup at the fake class/block in place of the system's, so the result does not
    // depend on the disks of the machine.
    std::unique_ptr<Platform::DeviceNames> names() const {
        return Platform::linuxDeviceNames(root_ / "class" / "block");
    }

private:
    void link(const std::string &name, const std::filesystem::path &target) {
        // Does nothing when the folder is there already, so each added device may call it.
        std::filesystem::create_directories(root_ / "class" / "block");
        std::filesystem::create_directory_symlink(target, root_ / "class" / "block" / name);
    }

    tarsel::test::TempDir dir_;
    // Initialised from dir_, so it must stay declared after it.
    std::filesystem::path root_ = dir_.path();
};

TEST_F(LinuxDeviceNamesOnFakeSysfs, KernelNamesAreDisksOrPartitionsByTheirPartitionFile) {
    addDisk("sdb");
    addPartition("sdb", "sdb1");
    addDisk("nvme0n1");
    addPartition("nvme0n1", "nvme0n1p2");
    addDisk("loop0");
    addPartition("loop0", "loop0p1");
    auto sysfs = names();
    // Only names that have an entry in the tree get a kind, however likely they look: sdc is
    // missing here. The dots and sdb/sdb1 would lead to real folders if they were simply joined to
    // the path, so they must be turned down as names.
    const KindCase cases[] = {
        {"sdb", DeviceKind::wholeDisk},
        {"sdb1", DeviceKind::partition},
        {"nvme0n1", DeviceKind::wholeDisk},
        {"nvme0n1p2", DeviceKind::partition},
        {"loop0p1", DeviceKind::partition},
        {"sdc", std::nullopt},
        {"disk4s1", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"sdb/sdb1", std::nullopt},
    };
    for (const KindCase &c : cases) {
        EXPECT_EQ(sysfs->kindOf(c.name), c.kind) << c.name;
    }
}

TEST_F(LinuxDeviceNamesOnFakeSysfs, WholeDiskIsTheParentFolder) {
    addDisk("nvme0n1");
    addPartition("nvme0n1", "nvme0n1p2");
    addDisk("sdb");
    auto sysfs = names();
    EXPECT_EQ(sysfs->wholeDisk("nvme0n1p2"), "nvme0n1");
    EXPECT_EQ(sysfs->wholeDisk("nvme0n1"), "nvme0n1");
    // With no entry in the tree there is no parent to find, and the name is not cut down to sdz by
    // its digits.
    EXPECT_EQ(sysfs->wholeDisk("sdz9"), std::nullopt);
    EXPECT_TRUE(sysfs->isOnDisk("nvme0n1p2", "nvme0n1"));
    EXPECT_TRUE(sysfs->isOnDisk("nvme0n1", "nvme0n1"));
    EXPECT_FALSE(sysfs->isOnDisk("nvme0n1p2", "sdb"));
}

TEST_F(LinuxDeviceNamesOnFakeSysfs, TheRawNodeIsTheNodeItself) {
    // No device was added, so the conversions below have to work from the text alone.
    auto sysfs = names();
    EXPECT_EQ(sysfs->nodePath("sdb1"), "/dev/sdb1");
    EXPECT_EQ(sysfs->rawNodePath("sdb1"), "/dev/sdb1");
    EXPECT_EQ(sysfs->nameFromPath("/dev/sdb1"), "sdb1");
    // No raw "r" on Linux: /dev/rdisk4 is the name rdisk4.
    EXPECT_EQ(sysfs->nameFromPath("/dev/rdisk4"), "rdisk4");
    // Only a name directly under /dev counts; a deeper path gives none.
    EXPECT_EQ(sysfs->nameFromPath("/dev/mapper/root"), std::nullopt);
    EXPECT_EQ(sysfs->nameFromPath("/tmp/ntfs.img"), std::nullopt);
}

} // namespace
