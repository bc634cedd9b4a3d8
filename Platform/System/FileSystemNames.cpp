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

} // namespace Platform
