// The rules about device names: which names are whole disks and which are partitions, the whole
// disk a partition lies on, and the device nodes of a name.
//
// Two rule sets share this interface. The Mac's ("disk4", "disk4s1", "/dev/disk4s1", the raw node
// "/dev/rdisk4s1") is purely textual. Linux's takes the kernel's names from sysfs ("sdb",
// "sdb1", "nvme0n1p2", "loop0p1"): a name is a device when /sys/class/block has it, a partition
// when its entry has a `partition` file, and its whole disk is its parent there; Linux has no
// separate raw node.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

enum class DeviceKind { wholeDisk, partition };

class DeviceNames {
public:
    virtual ~DeviceNames() = default;

    // Whether `bsdName` (a name without "/dev/") is a whole disk or a partition; nullopt when it
    // is neither.
    virtual std::optional<DeviceKind> kindOf(std::string_view bsdName) const = 0;

    // The whole disk that holds `bsdName`; a whole disk is its own. nullopt when the name is not
    // one these rules know (callers that keep such names as they are use value_or(name)).
    virtual std::optional<std::string> wholeDisk(std::string_view bsdName) const = 0;

    // Whether `bsdName` is the whole disk `wholeDiskName` or lies on it.
    virtual bool isOnDisk(std::string_view bsdName, std::string_view wholeDiskName) const = 0;

    // The device node: "/dev/" followed by the name.
    std::string nodePath(std::string_view bsdName) const;

    // The node to open for raw I/O on the device.
    virtual std::string rawNodePath(std::string_view bsdName) const = 0;

    // The name of the device at `path`, a node or raw node under "/dev/"; nullopt for any other
    // path. The name is not checked against kindOf.
    virtual std::optional<std::string> nameFromPath(std::string_view path) const = 0;
};

// The Mac's rules.
const DeviceNames &macDeviceNames();

// The rules of the running system: Linux's, over /sys/class/block.
const DeviceNames &systemDeviceNames();

// Linux's rules over the sysfs folder of block devices (tests pass a folder of their own).
std::unique_ptr<DeviceNames> linuxDeviceNames(std::filesystem::path sysRoot = "/sys/class/block");

} // namespace Platform
