// Absolute paths of the system commands that Tarsel runs. Callers never search a command path:
// the helper runs these as root, so each is a fixed location that only root can change.
//
// Where Linux has a program that does the same job, the path is that program's; where it has
// none, it is one of Tarsel's stand-in programs, installed under /usr/libexec/tarsel.
#pragma once

#include <string>

namespace Platform {

struct SystemPaths {
    std::string diskutil;  // disk information and operations (stand-in)
    std::string mount;     // util-linux mount
    std::string umount;    // util-linux umount
    std::string mountHelper; // Tarsel's mount helper, which mount -t tarsel runs
    std::string launchctl; // running a command in a user's login context (stand-in)
    std::string sudo;      // running a command as another user
    std::string askpass;   // asks the user for the administrator password for sudo -A (stand-in)
    std::string zip;       // Info-ZIP
    std::string sh;        // the POSIX shell
    std::string open;      // opening a file or address with the user's preferred program
};

// The folder of Tarsel's stand-in programs.
inline constexpr const char *standInDirectory = "/usr/libexec/tarsel";

const SystemPaths &systemPaths();

// Where volumes are mounted: "/media". udisks2 mounts a user's volumes at /media/USER/NAME.
std::string volumesRoot();

} // namespace Platform
