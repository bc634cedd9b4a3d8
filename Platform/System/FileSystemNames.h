// The system's names for Linux's file-system types.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// "tarsel" for Tarsel's own file system (fuse.tarsel, fuseblk.tarsel), "ntfs" for the NTFS
// drivers (ntfs, ntfs3), "msdos" for vfat, "hfs" for hfsplus; any other type unchanged.
std::string systemFileSystemName(std::string_view linuxType);

} // namespace Platform
