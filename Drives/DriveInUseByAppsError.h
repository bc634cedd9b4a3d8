// The error of an unmount, access switch or eject that the system refused because the volume is
// busy: it names the apps holding files on it and says what to do.
#pragma once

#include <string>
#include <vector>

namespace Tarsel {

struct DriveInUseByAppsError {
    enum class Action { eject, switchAccess, update };

    std::string driveName;
    std::vector<std::string> apps; // in lookup order; may be empty
    Action action = Action::switchAccess;

    std::string errorDescription() const;
    std::string recoverySuggestion() const;
    // "A", "A and B", "A, B and C", "A, B and 2 more".
    static std::string appList(const std::vector<std::string> &apps);

    bool operator==(const DriveInUseByAppsError &) const = default;
};

// The localized names of the other running apps that hold files open on the volume mounted at
// `path`, or map files from under it, in lookup order and without repeats; never this app. Reads
// /proc only (AppsUsingVolume.cpp), never the volume itself.
std::vector<std::string> appsUsingVolume(const std::string &path);

} // namespace Tarsel
