/*
 * Translates Linux type names by exact, case-sensitive comparison; a name with no mapping, the
 * empty one included, comes back as it was.
 */
#include "Platform/System/FileSystemNames.h"

namespace Platform {

std::string systemFileSystemName(std::string_view linuxType) {
    if (linuxType == "fuse.tarsel" || linuxType == "fuseblk.tarsel" || linuxType == "tarsel") {
        return "tarsel";
    }
    if (linuxType == "ntfs3" || linuxType == "ntfs") {
        return "ntfs";
    }
    if (linuxType == "vfat") {
        return "msdos";
    }
    if (linuxType == "hfsplus") {
        return "hfs";
    }
    return std::string(linuxType);
}

bool isPlainFUSEType(std::string_view linuxType) {
    return linuxType == "fuse" || linuxType == "fuseblk";
}

std::string mountedFileSystemName(std::string_view linuxType, std::string_view sourceType) {
    // Tested first because systemFileSystemName would return "fuseblk" unchanged. "fuseblk.tarsel"
    // is not plain, so it stays "tarsel" whatever the source holds.
    if (isPlainFUSEType(linuxType) && sourceType == "ntfs") {
        return "ntfs";
    }
    return systemFileSystemName(linuxType);
}

} // namespace Platform
