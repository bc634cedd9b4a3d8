// Remount and unmount: taking a partition over from another driver (or from Tarsel's own with the
// other access) and mounting it through Tarsel's file system under the client's folder in
// /media, first as the client's user and then as root; and unmounting whatever a partition has
// mounted. A failed remount cleans up and asks diskutil to mount the partition again.
#pragma once

#include "Drives/Core/Expected.h"
#include "Drives/Core/HelperProtocol.h"
#include "Helper/HelperSystem.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <variant>

namespace Tarsel::Helper {

// Why a drive operation failed: one of the helper's errors, or a command that couldn't be run,
// passed on as it was.
using DriveFailure = std::variant<HelperError, ExecError>;

Expected<MountResult, DriveFailure> remountVolume(const HelperSystem &system,
                                                  const std::string &bsdName, bool readOnly,
                                                  bool force, uid_t uid, gid_t gid);
// True, or the failure; never false.
Expected<bool, DriveFailure> unmountVolume(const HelperSystem &system,
                                           const UnmountRequest &request);

// The mount point's folder name: control characters dropped, "," made a blank, "/" and ":"
// hyphens, blanks and line breaks trimmed, leading dots dropped, at most 64 characters;
// `fallback` when nothing is left.
std::string sanitizeVolumeName(const std::optional<std::string> &name, const std::string &fallback);

// A mount attempt's failure as the client reads it, matched on its output with the device and
// the mount point taken out (a volume named "Busy Bee" is not busy); the detail is the whole
// output.
HelperError mountFailureError(const ExecResult &result, const std::string &device,
                              const std::string &mountPoint);

// The folder of the client's volumes: /media/USER, as udisks2 lays them out.
std::string userVolumesFolder(const HelperSystem &system, uid_t uid);

// Whether `path`, standardised, is a volume folder: /media/NAME or /media/USER/NAME.
std::optional<std::string> standardizedVolumePath(const HelperSystem &system,
                                                  const std::string &path);

} // namespace Tarsel::Helper
