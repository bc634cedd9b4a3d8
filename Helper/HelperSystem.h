// What the helper's operations run on: the commands, the diskutil reader, the device-name rules,
// the mount table, the volumes folder and the NTFS tool. The helper uses the system's; tests put
// their own pieces in place.
#pragma once

#include "Drives/Core/Diskutil.h"
#include "Drives/Core/ExecTask.h"
#include "Drives/Core/MountTable.h"
#include "Platform/IOKit/NVMeHealth.h"
#include "Platform/Security/Authorization.h"
#include "Platform/System/DeviceNames.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Tarsel::Helper {

// The complete environment of every child the helper starts: nothing of its own is passed on.
const Environment &childEnvironment();

struct HelperSystem {
    std::string diskutil;    // the diskutil stand-in: unmount and mount
    std::string mount;       // util-linux mount
    std::string umount;      // util-linux umount
    std::string launchctl;   // runs a program as a user
    std::string mountHelper; // Tarsel's mount helper, which the user attempt runs itself
    std::string volumesRoot; // where volumes are mounted: /media
    Diskutil diskutilReader; // disk information and the system's disks
    const Platform::DeviceNames *names;
    std::function<std::vector<MountEntry>()> mountTable;
    // The NTFS tool beside the helper's own executable; nothing when that can't be told.
    std::function<std::optional<std::string>()> ntfsToolPath;
    // The helper's own team, from its verified signature.
    std::function<std::optional<std::string>()> teamIdentifier;
    // Who decides which client may ask for what (polkit); none refuses every request that needs
    // a permission, except root's.
    std::shared_ptr<const Platform::Security::Authority> authority = nullptr;
    // Where NVMe disks' health pages are read; none reads none.
    std::shared_ptr<const Platform::IOKit::NVMeHealthSource> nvme = nullptr;
    // Who must own the tool and the volume folders (root).
    uid_t trustedOwner = 0;
    gid_t trustedGroup = 0; // and the group of the mount points it makes
    double toolTimeout = 3600;
    double mountTimeout = 90;
    double diskutilTimeout = 60;

    // The running system's, but for the authority, which the helper's entry sets.
    static HelperSystem live();
};

} // namespace Tarsel::Helper
