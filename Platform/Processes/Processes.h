// What the system knows about running processes, as the drive services ask it: which processes
// use a mounted volume, which files a process maps, and which of the user's processes are apps.
//
// Everything here reads /proc and the desktop entries only. Nothing stats, opens or lists a file
// on the volume asked about (its file system server may hang), and no child process runs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Processes {

// Whether an app shows itself to the user (a desktop entry without NoDisplay) or runs out of
// sight (NoDisplay=true).
enum class ActivationPolicy { regular, accessory };

// One of the user's processes that belongs to an app: a process with a desktop entry.
struct RunningApplication {
    pid_t processIdentifier = 0;
    std::string desktopID;     // the entry's ID, "org.example.Editor.desktop"
    std::string localizedName; // the entry's Name in the current locale
    ActivationPolicy activationPolicy = ActivationPolicy::regular;
    bool operator==(const RunningApplication &) const = default;
};

// Every process, in increasing order of ID.
std::vector<pid_t> allProcesses();

// The processes that hold the volume mounted at `mountPoint` (an absolute path): an open file on
// it (its fdinfo's mnt_id is the mount's ID) or a working or root folder at or below the mount
// point. Empty when nothing is mounted there. Processes whose details the caller may not read are
// left out.
std::vector<pid_t> processesUsingVolume(const std::string &mountPoint);

// Whether the process maps a file whose path begins with `prefix`; reads at most `maxRegions`
// lines of its memory map.
bool mapsFileWithPrefix(pid_t process, const std::string &prefix, std::size_t maxRegions = 50'000);

// The app of one of this user's processes: the desktop entry named by its systemd "app-…" unit,
// else by GIO_LAUNCHED_DESKTOP_FILE in its environment, else the entry whose Exec or TryExec
// program has the name of its executable. Nothing for other users' processes and for processes
// without an entry.
std::optional<RunningApplication> runningApplication(pid_t process);

// The user's running applications, in increasing order of process ID.
std::vector<RunningApplication> runningApplications();

// The processes, of any user, whose program has the file name `program` and whose first
// argument is `firstArgument` (as their command lines read), in increasing order of ID. A process
// that has ended but is not yet reaped is left out.
std::vector<pid_t> processesRunning(const std::string &program, const std::string &firstArgument);

// Waits until the process `process` has ended, for `limit` at most; true when it has ended (or
// was gone already). Any user's process may be waited for.
bool waitForExit(pid_t process, std::chrono::milliseconds limit);

// The desktop entry IDs that a systemd unit name may stand for, most likely first:
// "app-gnome-org.example.Editor-1234.scope" gives "org.example.Editor.desktop" (launcher
// "gnome" left out) and "gnome-org.example.Editor.desktop". Nothing for a name that is not an app
// unit. ("\x2d" in the name is a "-" of the ID.)
std::vector<std::string> desktopIDsOfUnit(const std::string &unit);

} // namespace Platform::Processes
