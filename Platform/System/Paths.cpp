/*
 * Builds the table of command paths once, on the first systemPaths call, and hands every caller
 * the same read-only object.
 */
#include "Platform/System/Paths.h"

namespace Platform {

const SystemPaths &systemPaths() {
    // Never destroyed: programs are run from worker threads, which may outlast main.
    static const auto *paths = new SystemPaths([] {
        // The trailing slash matters: names are appended directly, giving
        // "/usr/libexec/tarsel/diskutil".
        const std::string standIn = std::string(standInDirectory) + "/";
        return SystemPaths{
            .diskutil = standIn + "diskutil",
            .mount = "/usr/bin/mount",
            .umount = "/usr/bin/umount",
            .mountHelper = "/sbin/mount.tarsel",
            .launchctl = standIn + "launchctl",
            .sudo = "/usr/bin/sudo",
            .askpass = standIn + "tarsel-askpass",
            .zip = "/usr/bin/zip",
            .sh = "/bin/sh",
            .open = "/usr/bin/xdg-open",
        };
    }());
    return *paths;
}

std::string volumesRoot() {
    return "/media";
}

} // namespace Platform
