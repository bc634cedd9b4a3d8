// One volume as the app shows it and acts on it: an NTFS partition (mounted by the system's own
// read-only driver, through Tarsel's file system, or not at all) or a volume of a file system that
// the system serves itself, on an external or removable disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarsel {

struct Drive {
    enum class Access {
        notMounted,     // an NTFS partition that no one has mounted
        readOnlySystem, // mounted by the system's own read-only NTFS driver (type ntfs)
        readOnlyTarsel, // mounted read-only through Tarsel's file system (type tarsel)
        readWrite,      // mounted with write access through Tarsel's file system
        native,         // a file system the system serves itself; see nativeWritable
    };

    std::string bsdName = {};    // the partition (or a whole disk without partitions); the identity
    std::string deviceNode = {}; // its device path, the key for mount-table lookups
    std::string wholeDisk = {};  // the whole disk that holds it; ejecting acts on it
    std::string name = {};       // the name shown for the volume
    std::optional<std::string> mediaName = {};
    std::optional<std::string> busProtocol = {};
    int64_t totalSize = 0;
    std::optional<int64_t> freeSpace = {};
    std::optional<std::string> volumeUUID = {};
    bool isEjectable = false;
    Access access = Access::notMounted;
    std::optional<std::string> mountPoint = {};
    std::string format = {};     // "NTFS" for every NTFS drive, else formatDisplayName()
    bool nativeWritable = false; // for a native drive, whether it was mounted writable
    bool isDisconnected = false; // still listed as mounted, but its device no longer answers

    const std::string &id() const { return bsdName; }

    // A copy with the access and mount point replaced and isDisconnected cleared.
    Drive with(Access newAccess, std::optional<std::string> newMountPoint) const;

    // The name shown for a file-system type as the mount table reports it; `description` is the
    // volume's own description of its format, which tells FAT12, FAT16 and FAT32 apart.
    static std::string
    formatDisplayName(std::string_view type,
                      std::optional<std::string_view> description = std::nullopt);

    bool operator==(const Drive &) const = default;
};

} // namespace Tarsel
