// Which whole disks count as drives for Tarsel, and how they are described: external or internal,
// physical or virtual, removable, ejectable, the bus they hang on.
//
// The facts come from udisks2 (its Drive and Block properties, which callers read and pass in)
// and from sysfs. The disks that hold the running system (the file systems on /, /boot,
// /boot/efi and /usr and the active swap, followed through device-mapper, md and LVM to the disks
// beneath) never count and are never ejectable, on whatever bus they hang. Loop, device-mapper,
// md and zram devices are internal and virtual, except a loop device whose backing file root has
// listed as a test drive under /etc/tarsel/test-drives.d: it stands for a USB stick.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Platform {

// What udisks2 says about a whole disk: its Block object and, when it has one, its Drive.
struct DiskProperties {
    std::string name = {};          // the kernel name of the whole disk ("sdb", "loop3")
    bool hasDrive = false;          // the block has a Drive object (loop devices have none)
    std::string connectionBus = {}; // Drive.ConnectionBus: "usb", "sdio", "ieee1394" or ""
    bool removable = false;         // Drive.Removable
    bool mediaRemovable = false;    // Drive.MediaRemovable
    bool ejectable = false;         // Drive.Ejectable
    std::string model = {};         // Drive.Model
    bool hintSystem = true;         // Block.HintSystem
    bool hintIgnore = false;        // Block.HintIgnore
};

struct DiskClass {
    // Offered as a drive: not a system disk, not ignored, and external or internal with
    // removable media (a card reader).
    bool counts = false;
    bool isSystem = false; // holds the running system
    bool isInternal = true;
    bool isPhysical = true;   // false for loop, device-mapper, md and zram devices
    bool isRemovable = false; // the media or the drive can be taken away
    bool isEjectable = false; // can be ejected (never a system disk)
    bool isTestDrive = false; // a listed loop device
    // "USB", "Secure Digital", "FireWire", "SATA", "PCI-Express", "Disk Image",
    // "Virtual Interface", or empty when the bus can't be told.
    std::string protocol = {};
    std::string model = {}; // the drive's model; "Tarsel Test Drive" for a test drive

    bool operator==(const DiskClass &) const = default;
};

inline constexpr const char *testDriveModel = "Tarsel Test Drive";

class ExternalDisks {
public:
    // Where the facts are read. Only tests choose other places; the shipped programs use these.
    struct Sources {
        std::filesystem::path sysRoot = "/sys";
        std::filesystem::path mountInfo = "/proc/self/mountinfo";
        std::filesystem::path swaps = "/proc/swaps";
        std::filesystem::path testDrives = "/etc/tarsel/test-drives.d";
        uid_t testDrivesOwner = 0; // the listing counts only when this user owns it
    };

    ExternalDisks();
    explicit ExternalDisks(Sources sources);

    // The whole disks that hold the running system. A file system on no block device (overlay,
    // tmpfs, a network share) adds none.
    std::set<std::string> systemDisks() const;

    // Whether `wholeDisk` is a loop device whose backing file is listed under the test-drives
    // folder. Only regular files that the owner alone can write count, in a folder the same.
    bool isTestDrive(std::string_view wholeDisk) const;

    DiskClass classify(const DiskProperties &disk, const std::set<std::string> &systemDisks) const;
    DiskClass classify(const DiskProperties &disk) const { return classify(disk, systemDisks()); }

    const Sources &sources() const { return sources_; }

private:
    std::optional<std::string> nameOfDevice(dev_t device) const;
    void addDisksBeneath(const std::string &name, std::set<std::string> &disks, int depth) const;
    std::string protocolFromSysfs(std::string_view name) const;

    Sources sources_;
};

} // namespace Platform
