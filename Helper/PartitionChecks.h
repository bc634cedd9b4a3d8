// The checks every drive operation of the helper makes before it changes anything: a device name
// the system knows, diskutil's facts about it, the external-drive policy, and whether it is
// mounted; and the test for an NTFS boot sector.
#pragma once

#include "Drives/Core/DiskInfo.h"
#include "Drives/Core/Expected.h"
#include "Drives/Core/HelperProtocol.h"
#include "Helper/HelperSystem.h"

#include <string>

namespace Tarsel::Helper {

// What `bsdName` must be: a partition (check and format), a whole disk or a partition (remount
// and unmount), or a whole disk (the health report).
enum class NameKind { partition, diskOrPartition, wholeDisk };

// Whether `bsdName` is 1 to 32 of [a-z0-9_-] and a device of that kind by the system's rules;
// otherwise the invalidRequest error ("“NAME” isn't a valid partition identifier." or "... disk
// identifier.").
std::optional<HelperError> checkDeviceName(const HelperSystem &system, const std::string &bsdName,
                                           NameKind kind);

// diskutil's facts about `bsdName`, or the invalidRequest error that they can't be read.
Expected<DiskInfo, HelperError> readDiskInfo(const HelperSystem &system,
                                             const std::string &bsdName);

// Only external drives, or internal ones with removable media (a card reader), and never a disk
// that holds the running system, nor any when those disks can't be told: the notExternal error
// otherwise.
std::optional<HelperError> checkExternalPolicy(const HelperSystem &system, const DiskInfo &info);

// The partition for a check or a format: a partition name, its facts, the policy, and not
// mounted (deviceBusy "NAME is still mounted." otherwise).
Expected<DiskInfo, HelperError> validatePartition(const HelperSystem &system,
                                                  const std::string &bsdName);

enum class BootSectorTest { yes, no, undetermined };
// Whether bytes 3 to 10 of the device's first sector read "NTFS    ".
BootSectorTest hasNTFSBootSector(const std::string &devicePath);

// The volume name, or the requested name when diskutil has none.
std::string displayName(const DiskInfo &info, const std::string &requested);

} // namespace Tarsel::Helper
