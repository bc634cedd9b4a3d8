// The health log of an NVMe whole disk, read as root for the app, which can't open the log
// itself. Only a whole disk that diskutil knows, that the external-drive policy allows and that
// sysfs names an NVMe disk is read; nothing is written to it.
#pragma once

#include "Drives/Core/Expected.h"
#include "Drives/Core/HelperProtocol.h"
#include "Helper/HelperSystem.h"

#include <string>

namespace Tarsel::Helper {

// The disk's SMART / Health Information log page and the Model Number of its Identify data.
Expected<NVMeHealthResult, HelperError> readHealth(const HelperSystem &system,
                                                   const std::string &bsdName);

} // namespace Tarsel::Helper
