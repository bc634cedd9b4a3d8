/*
 * Each entry point prints one line to stderr with the module's type name and returns a failure
 * status without reading its arguments: 32 for mount, 8 for the other two.
 */
#include "Platform/FSKitHost/Host.h"

#include <cstdio>

namespace Platform::FSKitHost {

int mountMain(int, char **, const FSKit::FSModule &module) {
    std::fprintf(stderr, "mount.%s: not available yet\n", module.typeName.c_str());
    return 32;
}

int checkMain(int, char **, const FSKit::FSModule &module) {
    std::fprintf(stderr, "fsck.%s: not available yet\n", module.typeName.c_str());
    return 8;
}

int formatMain(int, char **, const FSKit::FSModule &module) {
    std::fprintf(stderr, "mkfs.%s: not available yet\n", module.typeName.c_str());
    return 8;
}

} // namespace Platform::FSKitHost
