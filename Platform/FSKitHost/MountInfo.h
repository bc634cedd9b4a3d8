// The process's mount table as the kernel gives it in /proc/self/mountinfo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::FSKitHost {

struct MountInfoEntry {
    uint64_t id = 0;
    std::string mountPoint;
    std::string fsType;
    std::string source;
};

std::vector<MountInfoEntry> parseMountInfo(std::string_view text);
std::vector<MountInfoEntry> readMountInfo();

// The topmost mount on `mountPoint` of type `fsType`, if any.
std::optional<MountInfoEntry> findMount(const std::vector<MountInfoEntry> &mounts,
                                        const std::string &mountPoint, const std::string &fsType);
// Whether some mount has `source` as its source.
bool isMountedSource(const std::vector<MountInfoEntry> &mounts, const std::string &source);

} // namespace Platform::FSKitHost
