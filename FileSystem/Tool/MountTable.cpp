/*
 * Resolves a node's links to its canonical path, then asks the kernel's mount table for mounts
 * from that source.
 */
#include "FileSystem/Tool/MountTable.h"

#include "Platform/System/MountTable.h"

#include <climits>
#include <cstdlib>

namespace Tool {

bool isMountedSource(const std::string &nodePath) {
    char resolved[PATH_MAX];
    std::string device = realpath(nodePath.c_str(), resolved) ? std::string(resolved) : nodePath;
    return !Platform::mountsOfSource(device).empty();
}

} // namespace Tool
