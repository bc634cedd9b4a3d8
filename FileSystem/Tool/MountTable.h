// Whether a device is the source of a mounted file system, from the kernel's mount table.
#pragma once

#include <string>

namespace Tool {

// True when some mounted file system is on the device at `nodePath`: mounted from its node (by
// any name of it), or, like a volume served by our own file system as fuse.tarsel, with the
// node's canonical path as its source. False when the table cannot be read: opening the device
// exclusively still refuses a device in use.
bool isMountedSource(const std::string &nodePath);

} // namespace Tool
