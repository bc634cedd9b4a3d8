// The mounted volumes with the facts the drive listing reads of each. Each fact is optional: a
// volume that does not say leaves it out.
#pragma once

#include "Drives/MountTable.h"
#include "Platform/DiskArbitration/DiskArbitration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarsel {

struct MountedVolume {
    std::string path; // the mount point
    // False when its facts could not be read (its statvfs failed or did not answer in time).
    bool readable = true;
    std::optional<bool> isInternal, isRemovable, isEjectable, isLocal, isBrowsable, isReadOnly;
    std::optional<std::string> name;
    std::optional<int64_t> totalCapacity, availableCapacity;
    std::optional<std::string> uuid;
    std::optional<bool> isRootFileSystem;
    std::optional<std::string> localizedFormatDescription;

    bool operator==(const MountedVolume &) const = default;
};

// The volumes of the mount table that a user sees: mounts of block devices, not bind mounts of a
// part of one, nothing under /proc, /sys, /dev or /run; in mount-table order. Internal, removable
// and ejectable come from the disk arbitration's description of the device; the capacities from a
// statvfs on a worker (MountProbe::callOnMount), so a hung mount only loses its own facts.
std::vector<MountedVolume> mountedVolumes(const std::vector<MountEntry> &table,
                                          Platform::DiskArbitration::Session *session);

// The available capacity of the volume at `path`; nothing when it can't be read in time.
std::optional<int64_t> availableCapacity(const std::string &path);

} // namespace Tarsel
