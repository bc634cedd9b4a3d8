// The servers of earlier mounts that still hold a device or image file: umount(2) of a fuse
// (not fuseblk) mount returns before its server has written the volume out and let go of it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace Platform::FSKitHost {

// The processes of this process's own program that have `path` open (`path` as the links in
// /proc/PID/fd name it: absolute, with symbolic links resolved), and those of its name that are
// ending (they may not have let go of it yet).
std::vector<pid_t> serversHolding(const std::string &path);

// Waits until the process `pid` has ended or `limit` has passed; true when it has ended (or was
// gone already).
bool waitForEnd(pid_t pid, std::chrono::milliseconds limit);

} // namespace Platform::FSKitHost
