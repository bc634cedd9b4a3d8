// What diskutil reports about one disk or partition.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tarsel {

struct DiskInfo {
    std::string bsdName = {};         // "DeviceIdentifier"
    std::string deviceNode = {};      // "DeviceNode"; "/dev/" + bsdName when absent
    std::string parentWholeDisk = {}; // "ParentWholeDisk"; bsdName when absent
    std::optional<std::string> volumeName = {};
    std::optional<std::string> mountPoint = {};
    std::optional<std::string> filesystemType = {};
    std::optional<std::string> filesystemName =
        {}; // "FilesystemName", then "FilesystemUserVisibleName"
    std::optional<std::string> content = {};
    bool isInternal = true; // a disk that does not say is taken for internal
    bool isRemovableMedia = false;
    bool isWritableMedia = false;
    bool isEjectable = false;
    int64_t totalSize = 0;                      // "TotalSize", then "Size", then "VolumeSize"
    std::optional<int64_t> freeSpace = {};      // "FreeSpace", then "APFSContainerFree"
    std::optional<std::string> volumeUUID = {}; // "VolumeUUID", then "DiskUUID"
    std::optional<std::string> busProtocol = {};
    std::optional<std::string> mediaName = {}; // "MediaName", then "IORegistryEntryName"

    // Decided by the first of these that is known: the file-system type (ntfs or tarsel, in any
    // letter case), the file-system name (contains NTFS in any letter case), the partition content
    // (exactly Windows_NTFS).
    bool isNTFS() const;

    bool operator==(const DiskInfo &) const = default;
};

} // namespace Tarsel
