/*
 * Works out which disks carry the running system and how any given disk should be described to the
 * user. The system set starts from mount points and swap areas, turns their device numbers into
 * kernel names through sysfs, and follows stacked devices down to the disks at the bottom.
 * Classification takes that set as an argument, so one scan can serve many disks, and adds the
 * bus, sysfs and test-drive evidence. Files and folders that cannot be read count as giving no
 * evidence rather than as errors.
 */
#include "Platform/System/ExternalDisks.h"

#include "Platform/System/DeviceNames.h"
#include "Platform/System/MountTable.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <array>
#include <fstream>
#include <sstream>
#include <vector>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Mount points whose file systems make up the running system.
constexpr std::array<std::string_view, 4> systemMountPoints = {"/", "/boot", "/boot/efi", "/usr"};

// Device-mapper over md over LVM is as deep as it gets; the limit only guards against a loop.
constexpr int maximumStackDepth = 16;

// Undoes the octal escapes (\040 for a space) of /proc/swaps.
std::string unescapeOctal(std::string_view field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        // The first digit stops at 3 so that the value fits a byte (\377 is 255). A backslash
        // without three such digits after it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
            field[i + 1] <= '3' && field[i + 2] >= '0' && field[i + 2] <= '7' &&
            field[i + 3] >= '0' && field[i + 3] <= '7') {
            // For \040 this is 0 * 64 + 4 * 8 + 0 = 32, a space.
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

// An unreadable or empty file gives nullopt, while a blank first line gives an empty string;
// callers must check for both.
std::optional<std::string> firstLine(const fs::path &file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return std::nullopt;
    }
    return line;
}

// The device number of the file system visible on each system mount point.
std::vector<dev_t> systemMountDevices(const fs::path &mountInfo) {
    const std::vector<MountRecord> table = readMountTable(mountInfo.string());
    std::vector<dev_t> devices;
    for (std::string_view point : systemMountPoints) {
        if (auto mount = visibleMountAt(table, point)) {
            devices.push_back(mount->device);
        }
    }
    return devices;
}

// Mode 0644 passes for the right owner; 0664 fails because the group may write.
bool ownedAndClosed(const struct stat &info, uid_t owner) {
    return info.st_uid == owner && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool startsWithAny(std::string_view name, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view prefix : prefixes) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// An empty answer means the bus name settles nothing, and classify() then turns to the sysfs path.
std::string protocolOfBus(std::string_view bus) {
    if (bus == "usb") {
        return "USB";
    }
    if (bus == "sdio") {
        return "Secure Digital";
    }
    if (bus == "ieee1394") {
        return "FireWire";
    }
    return {};
}

} // namespace

ExternalDisks::ExternalDisks() : ExternalDisks(Sources{}) {}

ExternalDisks::ExternalDisks(Sources sources) : sources_(std::move(sources)) {}

// Device 8:1 is looked up as dev/block/8:1, a link whose resolved target ends in the kernel name,
// such as sda1. File systems without a block device behind their number, such as tmpfs, have no
// link and give nullopt.
std::optional<std::string> ExternalDisks::nameOfDevice(dev_t device) const {
    const fs::path link = sources_.sysRoot / "dev" / "block" /
                          (std::to_string(major(device)) + ":" + std::to_string(minor(device)));
    std::error_code error;
    const fs::path target = fs::canonical(link, error);
    if (error) {
        return std::nullopt;
    }
    return target.filename().string();
}

// Walks down to the disks that rest on nothing else, adding only those: for dm-0 over sda3, the
// slave sda3 leads to sda, and sda is added but dm-0 is not. Past the depth limit a branch ends
// without adding anything.
void ExternalDisks::addDisksBeneath(const std::string &name, std::set<std::string> &disks,
                                    int depth) const {
    if (depth > maximumStackDepth) {
        return;
    }
    const fs::path classBlock = sources_.sysRoot / "class" / "block";
    // A partition has no slaves folder of its own, so the search goes through its whole disk. A
    // name that sysfs does not know is kept unchanged.
    const std::string whole = linuxDeviceNames(classBlock)->wholeDisk(name).value_or(name);
    std::error_code error;
    bool stacked = false;
    // A missing slaves folder only sets the error and yields no entries, which makes the device a
    // bottom disk.
    for (const auto &slave : fs::directory_iterator(classBlock / whole / "slaves", error)) {
        stacked = true;
        addDisksBeneath(slave.path().filename().string(), disks, depth + 1);
    }
    if (!stacked) {
        disks.insert(whole);
    }
}

std::set<std::string> ExternalDisks::systemDisks() const {
    std::vector<dev_t> devices = systemMountDevices(sources_.mountInfo);
    std::set<std::string> disks;
    std::vector<std::string> names;

    std::ifstream swaps(sources_.swaps);
    std::string header;
    // The first line of the swaps file holds column titles, not a swap area.
    std::getline(swaps, header);
    for (std::string line; std::getline(swaps, line);) {
        std::istringstream fields(line);
        std::string field;
        if (!(fields >> field)) {
            continue;
        }
        const std::string path = unescapeOctal(field);
        struct stat info;
        if (::stat(path.c_str(), &info) == 0) {
            // A swap partition is itself the device (st_rdev); a swap file lies on the file system
            // that holds it (st_dev).
            devices.push_back(S_ISBLK(info.st_mode) ? info.st_rdev : info.st_dev);
        } else if (path.starts_with("/dev/")) {
            // The node cannot be examined, but its name may still be known to sysfs, so the swap
            // area is not dropped.
            names.push_back(fs::path(path).filename().string());
        }
    }
    for (dev_t device : devices) {
        if (auto name = nameOfDevice(device)) {
            names.push_back(*name);
        }
    }
    // Several names may lead to one disk, such as sda1 and sda2 to sda; the set keeps it once.
    for (const auto &name : names) {
        addDisksBeneath(name, disks, 0);
    }
    return disks;
}

// A loop device qualifies when its backing file's path is a line in one of the registration files
// in the testDrives folder. The name becomes part of a sysfs path, hence the refusal of a slash.
bool ExternalDisks::isTestDrive(std::string_view wholeDisk) const {
    if (!wholeDisk.starts_with("loop") || wholeDisk.find('/') != std::string_view::npos) {
        return false;
    }
    const auto backing = firstLine(sources_.sysRoot / "class" / "block" / std::string(wholeDisk) /
                                   "loop" / "backing_file");
    if (!backing || backing->empty()) {
        return false;
    }
    struct stat folder;
    // lstat does not follow links, so a symbolic link in place of the folder is refused. The
    // folder's mode matters as well as the files': whoever may write to it could add or replace
    // entries.
    if (::lstat(sources_.testDrives.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode) ||
        !ownedAndClosed(folder, sources_.testDrivesOwner)) {
        return false;
    }
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(sources_.testDrives, error)) {
        struct stat info;
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            !ownedAndClosed(info, sources_.testDrivesOwner)) {
            continue;
        }
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            // The whole line must match, so a longer path that merely begins with the same text
            // does not count.
            if (line == *backing) {
                return true;
            }
        }
    }
    return false;
}

// The resolved sysfs path runs through each parent device, so the bus shows up as a piece of it.
std::string ExternalDisks::protocolFromSysfs(std::string_view name) const {
    std::error_code error;
    const std::string device =
        fs::canonical(sources_.sysRoot / "class" / "block" / std::string(name), error).string();
    if (error) {
        return {};
    }
    // The first match wins, so order matters: a card reader attached by USB may have both /usb and
    // /mmc in its path and is reported as USB.
    const std::pair<std::string_view, std::string_view> buses[] = {
        {"/usb", "USB"},
        {"/mmc", "Secure Digital"},
        {"/firewire", "FireWire"},
        {"/nvme", "PCI-Express"},
        {"/ata", "SATA"},
        {"/virtio", "Virtual Interface"},
        {"/virtual/", "Virtual Interface"},
    };
    for (const auto &[part, protocol] : buses) {
        if (device.find(part) != std::string::npos) {
            return std::string(protocol);
        }
    }
    return {};
}

// The order of the cases decides the answer: a system disk is settled first, whatever else it
// looks like, and test drives must be recognised before the general loop case would call them disk
// images. Fields that a case does not set keep the defaults of DiskClass.
DiskClass ExternalDisks::classify(const DiskProperties &disk,
                                  const std::set<std::string> &systemDisks) const {
    DiskClass result;
    result.model = disk.model;
    const bool isLoop = disk.name.starts_with("loop");

    if (systemDisks.contains(disk.name)) {
        result.isSystem = true;
        // Virtual devices can be in the system set too: zram0 used as swap has nothing beneath it
        // and so stands for itself.
        result.isPhysical = !startsWithAny(disk.name, {"loop", "dm-", "md", "zram", "ram", "nbd"});
        result.protocol = protocolOfBus(disk.connectionBus);
        if (result.protocol.empty()) {
            result.protocol = protocolFromSysfs(disk.name);
        }
        return result;
    }
    if (isLoop && isTestDrive(disk.name)) {
        return DiskClass{.counts = true,
                         .isInternal = false,
                         .isRemovable = true,
                         .isEjectable = true,
                         .isTestDrive = true,
                         .protocol = "USB",
                         .model = testDriveModel};
    }
    if (startsWithAny(disk.name, {"loop", "dm-", "md", "zram", "ram", "nbd"})) {
        result.isPhysical = false;
        result.protocol = isLoop ? "Disk Image" : "Virtual Interface";
        if (isLoop && result.model.empty()) {
            result.model = "Disk Image";
        }
        return result;
    }

    result.protocol = protocolOfBus(disk.connectionBus);
    if (result.protocol.empty()) {
        result.protocol = protocolFromSysfs(disk.name);
    }
    // Only these two buses make a disk external. A card in a built-in reader has the protocol
    // "Secure Digital" and stays internal, though it can still be removable.
    const bool external = result.protocol == "USB" || result.protocol == "FireWire";
    result.isInternal = !external;
    result.isRemovable = external || disk.removable || disk.mediaRemovable;
    result.isEjectable = external || disk.ejectable;
    // hintIgnore overrules everything. hintSystem holds back only disks that are not external: a
    // USB disk with that hint still counts, a removable card with it does not, and a fixed SATA
    // disk fails in either case because it is not removable.
    result.counts = !disk.hintIgnore && (external || (result.isRemovable && !disk.hintSystem));
    return result;
}

} // namespace Platform
