#include "Platform/System/OSVersion.h"

#include <mutex>

namespace Platform {
namespace {

// The checks compare against the Mac's numbering. The Linux host (the FUSE file-system host, the
// mount helper and the kernel's mount table) provides everything that the newest file-system
// extension interface does, up to the host's own read-only mount option, so Linux reports the
// version that has all of it: 26.4.
constexpr OSVersion hostVersion{26, 4, 0};

std::mutex overrideMutex;
std::optional<OSVersion> overrideVersion;

} // namespace

OSVersion osVersion() {
    std::lock_guard lock(overrideMutex);
    return overrideVersion.value_or(hostVersion);
}

void setOSVersionForTesting(std::optional<OSVersion> version) {
    std::lock_guard lock(overrideMutex);
    overrideVersion = version;
}

} // namespace Platform
