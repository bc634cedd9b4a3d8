/*
 * Decides which disks hold the running system, which may be offered as external drives, and which
 * loop devices stand in for a USB stick, all against files made in a temporary folder. The fixture
 * writes a sysfs tree, a mount table, a swap list and an empty folder of test drive listings
 * before each test. A test then adds listings or changes permissions and asks a newly built
 * object. Mounts and swap lead to device numbers or names, and the tree leads from those through
 * partitions and stacked devices down to the disks.
 */
#include "Platform/System/ExternalDisks.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using Platform::DiskClass;
using Platform::DiskProperties;
using Platform::ExternalDisks;

// A sysfs tree of block devices in the kernel's shape: the device folders under devices/,
// class/block/NAME and dev/block/MAJ:MIN linking to them, partitions inside their disk's folder.
class SysTree {
public:
    explicit SysTree(const fs::path &root) : root_(root) {}

    // The parent path is what carries the bus: usb2 in it marks a USB disk, and virtual one
    // without hardware.
    void disk(const std::string &name, const std::string &parent, const std::string &numbers) {
        add(name, "devices/" + parent + "/block/" + name, numbers);
    }
    // The disk has to be added first, because canonical() throws when its link leads nowhere.
    // Following the link puts sdb1 at devices/.../block/sdb/sdb1, inside the real folder of the
    // disk.
    void partition(const std::string &name, const std::string &disk, const std::string &numbers) {
        const fs::path diskFolder = fs::canonical(root_ / "class/block" / disk);
        const std::string relative = fs::relative(diskFolder / name, root_).string();
        add(name, relative, numbers);
        std::ofstream(root_ / relative / "partition") << "1\n";
    }
    // A folder named after the lower device is enough, as the name is what the entry tells. The
    // holder must exist already, or this would create a plain folder where its link belongs.
    void slave(const std::string &holder, const std::string &below) {
        fs::create_directories(root_ / "class/block" / holder / "slaves" / below);
    }
    // Written through the link of the loop device, so the device must have been added before. The
    // path ends in a newline, which is not part of the file name.
    void backingFile(const std::string &loop, const std::string &file) {
        fs::create_directories(root_ / "class/block" / loop / "loop");
        std::ofstream(root_ / "class/block" / loop / "loop/backing_file") << file << "\n";
    }

private:
    void add(const std::string &name, const std::string &folder, const std::string &numbers) {
        fs::create_directories(root_ / folder);
        fs::create_directories(root_ / "class/block");
        fs::create_directories(root_ / "dev/block");
        // The link is relative to class/block, two levels below the root, so ../../ leads back to
        // the root. The same holds for dev/block in the next line.
        fs::create_directory_symlink("../../" + folder, root_ / "class/block" / name);
        fs::create_directory_symlink("../../" + folder, root_ / "dev/block" / numbers);
    }
    fs::path root_;
};

// mountLine(20, "254:0", "/") gives "20 1 254:0 / / rw,relatime - ext4 /dev/x rw". The source is
// the same on every line, so only the device number can lead back to a disk.
std::string mountLine(int id, const std::string &numbers, const std::string &target) {
    return std::to_string(id) + " 1 " + numbers + " / " + target +
           " rw,relatime - ext4 /dev/x rw\n";
}

class ExternalDisksTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string usbHost =
            "pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0";
        tree.disk("sdb", usbHost, "8:16");
        tree.partition("sdb1", "sdb", "8:17");
        tree.disk("sdc", "pci0000:00/0000:00:14.0/usb2/2-2/2-2:1.0/host7/target7:0:0/7:0:0:0",
                  "8:32");
        tree.partition("sdc1", "sdc", "8:33");
        tree.partition("sdc2", "sdc", "8:34");
        // An SD card on its own bus, with no usb in its path.
        tree.disk("mmcblk0", "pci0000:00/0000:00:1e.6/mmc_host/mmc0/mmc0:aaaa", "179:0");
        tree.disk("nvme0n1", "pci0000:00/0000:00:1d.0/0000:03:00.0/nvme/nvme0", "259:0");
        tree.partition("nvme0n1p1", "nvme0n1", "259:1");
        tree.partition("nvme0n1p2", "nvme0n1", "259:2");
        tree.disk("nvme1n1", "pci0000:00/0000:00:1d.4/0000:04:00.0/nvme/nvme1", "259:3");
        tree.disk("dm-0", "virtual", "254:0");
        // Makes dm-0 sit on the second NVMe partition, so that a mount of 254:0 leads to nvme0n1.
        tree.slave("dm-0", "nvme0n1p2");
        tree.disk("loop3", "virtual", "7:3");
        tree.disk("loop4", "virtual", "7:4");
        // The space in this name shows that a listing line is taken as one whole path.
        tree.backingFile("loop3", "/var/tmp/test drive.img");
        tree.backingFile("loop4", "/var/tmp/other.img");

        // "/" on LVM over the NVMe disk, /boot/efi on its first partition, /boot on a USB stick,
        // swap on a partition of another USB disk; a stacked mount on /usr hides the first.
        std::ofstream(dir / "mountinfo")
            << mountLine(20, "254:0", "/") << mountLine(21, "0:24", "/proc")
            << mountLine(22, "8:17", "/boot") << mountLine(23, "259:1", "/boot/efi")
            << mountLine(24, "259:3", "/usr") << mountLine(25, "0:40", "/usr")
            << mountLine(26, "8:33", "/media/user/Stick");
        // The first line is the heading; the entry names a node path and not a device number,
        // unlike the mount table.
        std::ofstream(dir / "swaps")
            << "Filename\tType\tSize\tUsed\tPriority\n/dev/sdc2 partition 1024 0 -2\n";
        fs::create_directory(dir / "tests.d");
        ::chmod((dir / "tests.d").c_str(), 0755);
        ::chmod(dir.path().c_str(), 0755);
    }

    // Builds a new object on each call, so nothing kept inside one can hide a listing or a mode
    // that a test has just changed.
    ExternalDisks disks() const {
        return ExternalDisks({.sysRoot = dir / "sys",
                              .mountInfo = dir / "mountinfo",
                              .swaps = dir / "swaps",
                              .testDrives = dir / "tests.d",
                              .testDrivesOwner = ::getuid()});
    }
    // The mode is set after writing because the umask may strip bits from a new file, and the
    // tests need the exact ones.
    void list(const std::string &file, const std::string &lines, mode_t mode = 0644) {
        std::ofstream(dir / "tests.d" / file) << lines;
        ::chmod((dir / "tests.d" / file).c_str(), mode);
    }

    // Declared before tree, whose root is a path inside it.
    tarsel::test::TempDir dir;
    SysTree tree{dir / "sys"};
};

TEST_F(ExternalDisksTest, SystemDisksAreFollowedThroughStacksAndSwapOnAnyBus) {
    // nvme1n1 held /usr only until a later mount (on no block device) covered it.
    EXPECT_EQ(disks().systemDisks(), (std::set<std::string>{"nvme0n1", "sdb", "sdc"}));
}

TEST_F(ExternalDisksTest, ClassifiesByBusKindAndSystemUse) {
    // Passed in by hand and not taken from systemDisks(), which would include sdc for its swap.
    // Here sdc has to count as an ordinary USB disk.
    const std::set<std::string> system{"nvme0n1", "sdb"};
    struct Case {
        DiskProperties disk;
        DiskClass expected;
    };
    // Fields that a row leaves out keep their defaults, so a row shows only what differs. sdd and
    // zram0 are not in the tree and have to be judged by their properties or name.
    const Case cases[] = {
        // A USB disk: external, removable and ejectable whatever its own flags say.
        {{.name = "sdd", .hasDrive = true, .connectionBus = "usb", .model = "Stick"},
         {.counts = true,
          .isInternal = false,
          .isRemovable = true,
          .isEjectable = true,
          .protocol = "USB",
          .model = "Stick"}},
        // The bus from sysfs when udisks2 names none.
        {{.name = "sdc", .hasDrive = true},
         {.counts = true,
          .isInternal = false,
          .isRemovable = true,
          .isEjectable = true,
          .protocol = "USB"}},
        // An SD card in a built-in reader: internal, but its media comes and goes.
        {{.name = "mmcblk0",
          .hasDrive = true,
          .connectionBus = "sdio",
          .mediaRemovable = true,
          .ejectable = true,
          .hintSystem = false},
         {.counts = true, .isRemovable = true, .isEjectable = true, .protocol = "Secure Digital"}},
        // An internal NVMe disk that does not hold the system still is not offered.
        {{.name = "nvme1n1", .hasDrive = true, .model = "Fast SSD"},
         {.protocol = "PCI-Express", .model = "Fast SSD"}},
        // The system's disks never count and never eject, even on USB.
        {{.name = "nvme0n1", .hasDrive = true}, {.isSystem = true, .protocol = "PCI-Express"}},
        {{.name = "sdb",
          .hasDrive = true,
          .connectionBus = "usb",
          .removable = true,
          .ejectable = true},
         {.isSystem = true, .protocol = "USB"}},
        // udisks2 asks to hide it.
        {{.name = "sdd", .hasDrive = true, .connectionBus = "usb", .hintIgnore = true},
         {.isInternal = false, .isRemovable = true, .isEjectable = true, .protocol = "USB"}},
        // Virtual devices.
        {{.name = "dm-0"}, {.isPhysical = false, .protocol = "Virtual Interface"}},
        {{.name = "zram0"}, {.isPhysical = false, .protocol = "Virtual Interface"}},
        {{.name = "loop4"}, {.isPhysical = false, .protocol = "Disk Image", .model = "Disk Image"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(disks().classify(c.disk, system), c.expected) << c.disk.name;
    }
}

TEST_F(ExternalDisksTest, AListedLoopDeviceStandsForAUSBStick) {
    // The backing file of loop3 stands on the second line, so the whole listing must be searched.
    list("mine", "/var/tmp/elsewhere.img\n/var/tmp/test drive.img\n");
    const DiskClass expected{.counts = true,
                             .isInternal = false,
                             .isRemovable = true,
                             .isEjectable = true,
                             .isTestDrive = true,
                             .protocol = "USB",
                             .model = Platform::testDriveModel};
    // The system set is empty, so the listing alone decides here. Without it a loop device is a
    // virtual disk image that does not count, as loop4 shows in the table above.
    EXPECT_EQ(disks().classify({.name = "loop3"}, {}), expected);
    EXPECT_FALSE(disks().isTestDrive("loop4"));
    // A real disk has no backing file that a listing could match.
    EXPECT_FALSE(disks().isTestDrive("sdb"));
}

TEST_F(ExternalDisksTest, AListingOthersCanChangeIsIgnored) {
    // 0664 gives write access to the group and 0646 to everyone else; either is enough to refuse
    // the listing, though it names the right image.
    list("group-writable", "/var/tmp/test drive.img\n", 0664);
    list("world-writable", "/var/tmp/test drive.img\n", 0646);
    // The link dangles until the next line writes its target. The target names the right image
    // too, so a link that was followed would make loop3 a test drive.
    fs::create_symlink(dir / "elsewhere", dir / "tests.d" / "link");
    std::ofstream(dir / "elsewhere") << "/var/tmp/test drive.img\n";
    EXPECT_FALSE(disks().isTestDrive("loop3"));

    // The refused listings are still there, so they do not spoil a good one beside them.
    list("good", "/var/tmp/test drive.img\n");
    EXPECT_TRUE(disks().isTestDrive("loop3"));
    ::chmod((dir / "tests.d").c_str(), 0777); // the folder itself open to others
    // The good file is unchanged at 0644, but in an open folder anyone could replace it, so its
    // own mode no longer counts for enough.
    EXPECT_FALSE(disks().isTestDrive("loop3"));
    ::chmod((dir / "tests.d").c_str(), 0755);

    // The folder is back at 0755, which leaves the owner as the one thing that does not fit: the
    // files belong to this user and not to the next user ID.
    ExternalDisks otherOwner(
        {.sysRoot = dir / "sys", .testDrives = dir / "tests.d", .testDrivesOwner = ::getuid() + 1});
    EXPECT_FALSE(otherOwner.isTestDrive("loop3"));
}

} // namespace
