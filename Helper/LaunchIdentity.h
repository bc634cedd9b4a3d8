// Who this helper is: its own executable as the kernel names it, the file's device and inode at
// start (a helper whose file was replaced since is out of date), and its version texts.
#pragma once

#include "Platform/Bundle/Bundle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Tarsel::Helper {

// The helper's executable path (the target of /proc/self/exe); nothing when it can't be read.
std::optional<std::string> ownExecutablePath();

// The NTFS tool's expected path: tarsel-ntfs in the folder of the helper's own executable.
std::optional<std::string> ntfsToolPath();

struct LaunchIdentity {
    std::optional<std::string> executablePath;
    struct FileIdentity {
        dev_t device;
        ino_t inode;
        bool operator==(const FileIdentity &) const = default;
    };
    std::optional<FileIdentity> file; // absent when the path is, or stat of it failed

    // Whether the file at the recorded path is no longer the one recorded (replaced, removed).
    // False when nothing was recorded: the test is then skipped.
    bool isOutOfDate() const;
};

// The identity of the executable at `path` now (the helper passes its own).
LaunchIdentity recordLaunchIdentity(std::optional<std::string> path = ownExecutablePath());

// The short version, a blank and the build in parentheses, "0" for each value that is missing:
// "0.1 (1)".
std::string helperVersionString(const Platform::Bundle &bundle = Platform::Bundle::main());
// The build ("CFBundleVersion"), or "0".
std::string helperBuildString(const Platform::Bundle &bundle = Platform::Bundle::main());

} // namespace Tarsel::Helper
