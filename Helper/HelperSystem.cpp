/*
 * Supplies the pieces the helper runs on in production: the fixed environment for its child
 * processes, and a HelperSystem filled from the platform's paths and readers.
 */
#include "Helper/HelperSystem.h"

#include "Drives/Core/CodeIdentity.h"
#include "Helper/LaunchIdentity.h"
#include "Platform/System/Paths.h"

#include <filesystem>

namespace Tarsel::Helper {

const Environment &childEnvironment() {
    // Never destroyed: tools run from the helper's queues, which may outlast main.
    static const auto *environment = new Environment{
        {"PATH", "/usr/bin:/bin:/usr/sbin:/sbin"},
        {"LANG", "en_US.UTF-8"},
        {"LC_ALL", "en_US.UTF-8"},
    };
    return *environment;
}

HelperSystem HelperSystem::live() {
    const auto &paths = Platform::systemPaths();
    // The initialisers must keep the order in which HelperSystem declares its fields. Those left
    // out, such as the owner and the timeouts, keep their defaults. Paths are taken once here,
    // while the lambdas ask again at each call.
    return HelperSystem{
        .diskutil = paths.diskutil,
        .mount = paths.mount,
        .umount = paths.umount,
        .launchctl = paths.launchctl,
        .mountHelper = paths.mountHelper,
        .volumesRoot = Platform::volumesRoot(),
        .diskutilReader = Diskutil(childEnvironment()),
        .names = &Platform::systemDeviceNames(),
        .mountTable = [] { return Tarsel::mountTable(); },
        .ntfsToolPath = [] { return Helper::ntfsToolPath(); },
        .teamIdentifier = [] { return codeSigningTeamIdentifier(); },
        .nvme = std::make_shared<const Platform::IOKit::NVMeHealthSource>(),
    };
}

} // namespace Tarsel::Helper
