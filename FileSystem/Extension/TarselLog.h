// The extension's log handles: subsystem "com.tarsel.app.filesystem", one category per concern.
#pragma once

#include "Platform/Log/Log.h"

namespace TarselLog {

const Platform::Log::Logger &filesystem(); // file-system object, tasks, the library's own lines
const Platform::Log::Logger &device();     // the block device adapter
const Platform::Log::Logger &volume();     // volumes, items, directories and I/O

} // namespace TarselLog
