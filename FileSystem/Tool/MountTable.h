// Whether a device is the source of a mounted file system, from the kernel's mount table.
#pragma once

#include <string>

namespace Tool {

// True when some mounted file system's source is the device at `nodePath` (compared as canonical
// paths, so a symbolic link to the node counts). A volume served by our own file system shows as
// fuse.tarsel with the device as its source. False when the table cannot be read: opening the
// device exclusively still refuses a device in use.
bool isMountedSource(const std::string &nodePath);

} // namespace Tool
