// The mounted volumes and their resource values, the capacity of a volume, and the mount point
// that holds a path.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Volumes {

// What is known of a mounted volume; a value that can't be told is absent.
struct VolumeResources {
    std::optional<bool> isInternal;
    std::optional<bool> isRemovable;
    std::optional<bool> isEjectable;
    std::optional<bool> isLocal; // mounted from a block device
    std::optional<bool> isBrowsable;
    std::optional<bool> isReadOnly;
    std::optional<std::string> name;
    std::optional<int64_t> totalCapacity;     // bytes
    std::optional<int64_t> availableCapacity; // bytes the caller may use
    std::optional<std::string> uuidString;
    std::optional<bool> isRootFileSystem;
    // "NTFS", "MS-DOS (FAT32)", "ExFAT", "Mac OS Extended", "ext4", ...
    std::optional<std::string> localizedFormatDescription;

    bool operator==(const VolumeResources &) const = default;
};

struct MountedVolume {
    std::string path; // the mount point
    VolumeResources resources;
    // Set when the volume's statistics could not be read (a dead or hung file system): the
    // other values are still given.
    std::optional<std::string> error;
};

// Statistics slower than this are an error for that volume only.
inline constexpr std::chrono::milliseconds statisticsLimit{2000};

// Every visible mount, in the mount table's order (the last mount stacked on a path hides those
// beneath). With `skipHidden`, pseudo file systems, bind mounts of a folder and mounts under
// /proc, /sys, /dev and /run are left out.
std::vector<MountedVolume> mountedVolumes(bool skipHidden);

// Bytes available to the caller on the volume that holds `path`; nullopt when they can't be
// read within the statistics limit.
std::optional<int64_t> availableCapacity(const std::string &path);

struct Capacity {
    int64_t total = 0;
    int64_t available = 0;
};
// statvfs of `path` (none for a volume closed to the caller), given up after `limit` (the call itself goes on in the background); while
// one on `path` is still out, nothing at once.
std::optional<Capacity> capacityWithin(const std::string &path,
                                       std::chrono::milliseconds limit = statisticsLimit);
// Whether the caller may write in the folder `path` (its effective ids), given up like
// capacityWithin.
std::optional<bool> writableWithin(const std::string &path,
                                   std::chrono::milliseconds limit = statisticsLimit);

// The mount point that holds `path`: the longest mount point that is a prefix of the
// standardised path (. and .. taken out, symbolic links not followed). It asks the file system
// nothing, so it also answers for a dead mount.
std::optional<std::string> mountPointOf(const std::string &path);

} // namespace Platform::Volumes
