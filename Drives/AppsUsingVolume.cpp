/*
 * Finds the names of the apps that keep a volume busy. It gathers process ids first, from open
 * files and then from mapped ones, and afterwards looks up each id among the running applications;
 * ids without an entry there are dropped, and so is this app itself.
 */
#include "Drives/DriveInUseByAppsError.h"

#include "Platform/Processes/Processes.h"

#include <unistd.h>

#include <algorithm>
#include <map>

namespace Tarsel {

std::vector<std::string> appsUsingVolume(const std::string &path) {
    namespace Processes = Platform::Processes;
    // Processes with files open (or their working folder) on the volume.
    std::vector<pid_t> listed = Processes::processesUsingVolume(path);
    auto isListed = [&](pid_t pid) {
        return std::find(listed.begin(), listed.end(), pid) != listed.end();
    };

    // Regular apps that only map files from under the mount point.
    const std::string prefix = path.ends_with('/') ? path : path + "/";
    std::map<pid_t, Processes::RunningApplication> apps;
    for (Processes::RunningApplication &app : Processes::runningApplications()) {
        const pid_t pid = app.processIdentifier;
        // The prefix ends with a slash, so /Volumes/A doesn't match files under /Volumes/AB. Ids
        // already listed skip the mapping test and aren't added twice.
        if (app.activationPolicy == Processes::ActivationPolicy::regular && !isListed(pid) &&
            Processes::mapsFileWithPrefix(pid, prefix))
            listed.push_back(pid);
        // The move comes last because the tests above still read app.
        apps.emplace(pid, std::move(app));
    }

    std::vector<std::string> names;
    for (pid_t pid : listed) {
        if (pid == ::getpid())
            continue;
        const auto app = apps.find(pid);
        if (app == apps.end())
            continue;
        const std::string &name = app->second.localizedName;
        // Several processes with the same name give one entry, at the place of the first.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

} // namespace Tarsel
