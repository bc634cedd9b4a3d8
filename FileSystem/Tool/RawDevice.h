// The callbacks through which the bridge reaches the device a maintenance run works on.
#pragma once

#include "Platform/System/DeviceFile.h"
#include "ntfs_bridge.h"

#include <cstdint>

namespace Tool {

// Callbacks over `device` with the given geometry; valid while the device stays open.
ntfsb_device_callbacks deviceCallbacks(const Platform::DeviceFile &device, uint32_t blockSize,
                                       uint64_t blockCount);

} // namespace Tool
