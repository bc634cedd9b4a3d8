/*
 * Turns mount-table entries into the volumes shown to the user. Each entry is filtered first, then
 * described by the disk arbitration session and last measured by capacityOf. Entries are handled
 * one after another on the calling thread, so every hung mount can add a full call limit to the
 * time taken.
 */
#include "Drives/MountedVolumes.h"

#include "Drives/MountProbe.h"
#include "Platform/System/DeviceNames.h"

#include <sys/statvfs.h>

#include <filesystem>

namespace Tarsel {
namespace {

struct Capacity {
    // Tells a failed statvfs from a volume that reports zero bytes; a time-out shows as no
    // Capacity at all.
    bool ok = false;
    int64_t total = 0;
    int64_t available = 0;
};

std::optional<Capacity> capacityOf(const std::string &path) {
    auto capacity = MountProbe::callOnMount<Capacity>(path, [path] {
        struct statvfs info {};
        if (statvfs(path.c_str(), &info) != 0) {
            return Capacity{};
        }
        // Both counts are in units of f_frsize, not f_bsize: 1,000,000 blocks of 4096 give
        // 4,096,000,000 bytes. f_bavail leaves out the blocks reserved for root.
        return Capacity{true, static_cast<int64_t>(info.f_blocks * info.f_frsize),
                        static_cast<int64_t>(info.f_bavail * info.f_frsize)};
    });
    if (!capacity || !capacity->ok) {
        return std::nullopt;
    }
    return capacity;
}

bool isHiddenPlace(const std::string &path) {
    for (const char *root : {"/proc", "/sys", "/dev", "/run"}) {
        const std::string prefix(root);
        // The added slash keeps a folder such as "/devices" from counting as part of "/dev".
        if (path == prefix || path.starts_with(prefix + "/")) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<MountedVolume> mountedVolumes(const std::vector<MountEntry> &table,
                                          Platform::DiskArbitration::Session *session) {
    const auto &names = Platform::systemDeviceNames();
    std::vector<MountedVolume> volumes;
    for (const auto &entry : table) {
        auto bsdName = names.nameFromPath(entry.device);
        // The name is tested first because kindOf dereferences it.
        if (!bsdName || !names.kindOf(*bsdName) || entry.root != "/" ||
            isHiddenPlace(entry.mountPoint)) {
            continue;
        }
        MountedVolume volume;
        volume.path = entry.mountPoint;
        volume.isLocal = true;
        volume.isBrowsable = true;
        volume.isReadOnly = entry.isReadOnly;
        volume.isRootFileSystem = entry.mountPoint == "/";
        // The folder name stands in until a description supplies a volume name: "/media/usb" gives
        // "usb", and "/" gives an empty name.
        volume.name = std::filesystem::path(entry.mountPoint).filename().string();
        // Without a session, disk or description, the internal, removable, ejectable and uuid
        // facts stay unset.
        if (session) {
            if (auto disk = session->diskFromBSDName(*bsdName)) {
                if (auto description = session->copyDescription(*disk)) {
                    volume.isInternal = description->deviceInternal;
                    volume.isRemovable = description->mediaRemovable;
                    volume.isEjectable = description->mediaEjectable;
                    if (description->volumeName) {
                        volume.name = description->volumeName;
                    }
                    volume.uuid = description->volumeUUID;
                }
            }
        }
        if (auto capacity = capacityOf(entry.mountPoint)) {
            volume.totalCapacity = capacity->total;
            volume.availableCapacity = capacity->available;
        } else {
            volume.readable = false;
        }
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

std::optional<int64_t> availableCapacity(const std::string &path) {
    // The path as spelled is also the key for running calls, so a call still out on it yields
    // nothing at once.
    auto capacity = capacityOf(path);
    return capacity ? std::optional<int64_t>(capacity->available) : std::nullopt;
}

} // namespace Tarsel
