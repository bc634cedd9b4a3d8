// What the diskutil stand-in says about a block device, from udisks2's record of it and the
// mount table: partition contents and file-system types in the system's names.
#pragma once

#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/System/MountTable.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform::Commands {

// "Windows_NTFS" (MBR 0x07), "Windows_FAT_32" (0x0B, 0x0C), "Microsoft Basic Data" and "EFI"
// (GPT), "FDisk_partition_scheme" or "GUID_partition_scheme" for a disk with a table; for a disk
// without one, the content of its file system. Nothing when nothing is known.
std::optional<std::string> contentOf(const DiskArbitration::BlockRecord &record);

// The mount of the record's device that is visible in `table`, if any.
std::optional<MountRecord> mountOf(const DiskArbitration::BlockRecord &record,
                                   const std::vector<MountRecord> &table);

// The file system in the system's names: the mount's type when it is mounted, else what udisks2
// probed. A FUSE mount without a subtype over a volume udisks2 knows as NTFS is ntfs-3g: "ntfs".
std::optional<std::string> filesystemTypeOf(const DiskArbitration::BlockRecord &record,
                                            const std::optional<MountRecord> &mount);

// The file system's name as people read it ("NTFS", "MS-DOS FAT32", "ExFAT", ...).
std::optional<std::string> filesystemNameOf(const DiskArbitration::BlockRecord &record);

// The drive's SMART status as diskutil says it: "Failing" when its self-check fails, "Verified"
// when SMART is supported and on and has been read, else "Not Supported".
std::string smartStatusOf(const DiskArbitration::BlockRecord &record);

} // namespace Platform::Commands
