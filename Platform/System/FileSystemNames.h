// The system's names for Linux's file-system types.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// "tarsel" for Tarsel's own file system (fuse.tarsel, fuseblk.tarsel), "ntfs" for the NTFS
// drivers (ntfs, ntfs3), "msdos" for vfat, "hfs" for hfsplus; any other type unchanged.
std::string systemFileSystemName(std::string_view linuxType);

// Whether a mount table's type is FUSE's own, without a subtype ("fuse", "fuseblk"): the type a
// server like ntfs-3g mounts with, which tells nothing of the format.
bool isPlainFUSEType(std::string_view linuxType);

// The system's name for a mount of `linuxType` whose source holds `sourceType`, as udisks2 probed
// it (its IdType: "ntfs"; empty when unknown). ntfs-3g's mounts are plain FUSE, so a plain FUSE
// mount of an NTFS device reads as "ntfs"; any other mount as systemFileSystemName names it.
std::string mountedFileSystemName(std::string_view linuxType, std::string_view sourceType);

} // namespace Platform
