// Builds, in one synchronous pass, the list of drives the app shows: the NTFS partitions of
// external (or internal removable) disks in every state, and every other volume on such disks that
// the system serves itself (access native). Its sources are read fresh on every pass: the mount
// table (once per pass), diskutil's candidates and their information, the mounted volumes, and the
// disk arbitration's descriptions; the mount probe says which mounts of Tarsel's file system died.
// Every call on a mount point (the directory probe, the capacity reads) is given up after two
// seconds, and a mount point whose call is still out answers nothing at once.
//
// A pass blocks (each diskutil run up to 30 seconds); it never runs on the main thread.
#pragma once

#include "Drives/Core/Diskutil.h"
#include "Drives/Core/Drive.h"
#include "Drives/Core/MountTable.h"
#include "Platform/DiskArbitration/DiskArbitration.h"
#include "Platform/System/DeviceNames.h"
#include "Platform/Volumes/Volumes.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarsel {

class DriveListing {
public:
    struct Sources {
        std::function<std::vector<MountEntry>()> mountTable;
        std::function<Expected<std::vector<std::string>, DiskutilError>()> candidatePartitions;
        std::function<Expected<DiskInfo, DiskutilError>(const std::string &)> info;
        // The visible mounted volumes (hidden ones left out).
        std::function<std::vector<Platform::Volumes::MountedVolume>()> mountedVolumes;
        std::function<std::optional<int64_t>(const std::string &)> availableCapacity;
        // Whether this user may write in a mount's root folder; none when it can't be told.
        std::function<std::optional<bool>(const std::string &)> writable;
        // A session that only answers descriptions; none leaves native volumes out.
        Platform::DiskArbitration::SessionFactory session;
        const Platform::DeviceNames *names = nullptr;
    };

    // The system's sources: the mount table, `diskutil`, the mounted volumes, and sessions from
    // `session`.
    static Sources systemSources(Platform::DiskArbitration::SessionFactory session,
                                 const Diskutil &diskutil = Diskutil());

    explicit DriveListing(Sources sources);

    // The drives in display order; fails only when the candidate listing fails.
    Expected<std::vector<Drive>, DiskutilError> listDrives() const;

    // The native volumes among the mounted ones, leaving out the device nodes in `excluding`.
    std::vector<Drive> nativeVolumes(const std::vector<MountEntry> &mounts,
                                     const std::set<std::string> &excluding) const;

    // The file-system kind the arbitration sees on a partition, in lower case.
    std::optional<std::string> volumeKind(const std::string &bsdName) const;

    std::optional<int64_t> availableCapacity(const std::optional<std::string> &path) const;

private:
    Sources sources_;
};

} // namespace Tarsel
