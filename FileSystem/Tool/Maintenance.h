// One run of tarsel-ntfs on a device that passed the argument checks: the mounted check, the raw
// device, the bridge's check, repair or format, and the result line. Returns the exit code.
#pragma once

#include "FileSystem/Tool/Arguments.h"
#include "Platform/System/DeviceNames.h"

#include <functional>
#include <string>

namespace Tool {

// Exit codes besides the errno values of failed device calls and the bridge's results.
inline constexpr int exitProblemsFound = 1;
inline constexpr int exitUsage = 2;

using MountedCheck = std::function<bool(const std::string &nodePath)>;

int runMaintenance(const Arguments &arguments, const std::string &name,
                   const Platform::DeviceNames &names, const MountedCheck &isMounted);

} // namespace Tool
