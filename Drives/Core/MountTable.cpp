/*
 * Turns the platform's mount records into MountEntry values and looks entries up by path or by
 * device. Both mountTable overloads go through entriesOf, which takes one copy of the source probe
 * and runs entryFor on each record. The lookups scan a table in its order, and the overloads
 * without a table argument read a new one first. The probe is the state kept between calls, and
 * probeMutex guards it.
 */
#include "Drives/Core/MountTable.h"

#include "Drives/Core/Text.h"

#include "Platform/System/FileSystemNames.h"
#include "Platform/System/MountTable.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>

namespace Tarsel {
namespace {

// A device given by another path (/dev/disk/by-uuid/..., /dev/mapper/...) as its node's own path.
// Only block devices under /dev are resolved, so no other file system (which might not answer) is
// ever asked.
std::string canonicalDevice(const std::string &source) {
    struct stat info;
    // stat follows symbolic links, so a link under /dev/disk is judged by the node it leads to.
    // The prefix test has to stay first, because it keeps stat away from sources such as network
    // shares.
    if (!source.starts_with("/dev/") || ::stat(source.c_str(), &info) != 0 ||
        !S_ISBLK(info.st_mode)) {
        return source;
    }
    char resolved[PATH_MAX];
    return ::realpath(source.c_str(), resolved) ? std::string(resolved) : source;
}

std::mutex probeMutex;
SourceFileSystemProbe sourceProbe; // guarded by probeMutex

// Hands out a copy, so the probe runs after the lock is released. Called under probeMutex, a probe
// that itself set a new probe would deadlock, as std::mutex is not recursive.
SourceFileSystemProbe currentProbe() {
    std::lock_guard lock(probeMutex);
    return sourceProbe;
}

std::string fileSystemTypeOf(const std::string &linuxType, const std::string &device,
                             const SourceFileSystemProbe &probe) {
    std::optional<std::string> sourceType;
    // The probe is tested before use because calling an empty std::function throws.
    if (probe && Platform::isPlainFUSEType(linuxType) && device.starts_with("/dev/")) {
        sourceType = probe(device);
    }
    return Platform::mountedFileSystemName(linuxType, sourceType.value_or(""));
}

MountEntry entryFor(const Platform::MountRecord &record, const SourceFileSystemProbe &probe) {
    MountEntry entry;
    entry.mountPoint = decodeUTF8Lossy(record.mountPoint);
    entry.device = canonicalDevice(decodeUTF8Lossy(record.source));
    const std::string linuxType = decodeUTF8Lossy(record.fsType);
    // Needs entry.device in its canonical form, since the probe is given that path.
    entry.fsType = fileSystemTypeOf(linuxType, entry.device, probe);
    // Tests the Linux type and not entry.fsType, which may already name the format behind the FUSE
    // mount. The dot in the prefixes matters: "fuse.sshfs" matches, while the kernel's "fusectl"
    // does not.
    entry.isFUSE = linuxType == "fuse" || linuxType == "fuseblk" ||
                   linuxType.starts_with("fuse.") || linuxType.starts_with("fuseblk.");
    entry.isReadOnly = record.readOnly;
    entry.root = decodeUTF8Lossy(record.root);
    entry.mountID = record.id;
    entry.userID = record.userID;
    return entry;
}

std::vector<MountEntry> entriesOf(const std::vector<Platform::MountRecord> &records) {
    const SourceFileSystemProbe probe = currentProbe();
    std::vector<MountEntry> entries;
    entries.reserve(records.size());
    for (const auto &record : records) {
        entries.push_back(entryFor(record, probe));
    }
    return entries;
}

std::string standardizedPath(const std::string &path) {
    std::filesystem::path standardized = std::filesystem::path(path);
    if (standardized.is_relative()) {
        std::error_code error;
        // With the error_code overload a failure throws nothing and gives an empty path, so the
        // result stays relative and equals no absolute mount point.
        standardized = std::filesystem::current_path(error) / standardized;
    }
    std::string normal = standardized.lexically_normal().string();
    // lexically_normal keeps a trailing slash: "/media/x/../usb/" becomes "/media/usb/" and then
    // "/media/usb" here. The size test leaves "/" itself alone.
    while (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    return normal;
}

} // namespace

void setSourceFileSystemProbe(SourceFileSystemProbe probe) {
    std::lock_guard lock(probeMutex);
    sourceProbe = std::move(probe);
}

std::vector<MountEntry> mountTable() {
    return entriesOf(Platform::readMountTable());
}

std::vector<MountEntry> mountTable(const std::string &file) {
    return entriesOf(Platform::readMountTable(file));
}

std::optional<MountEntry> mountEntryForPath(const std::string &path) {
    return mountEntryForPath(path, mountTable());
}

std::optional<MountEntry> mountEntryForPath(const std::string &path,
                                            const std::vector<MountEntry> &table) {
    // Where mounts are stacked on one path, the one on top is the one that is visible there.
    const std::string standardized = standardizedPath(path);
    std::optional<MountEntry> visible;
    for (const auto &entry : table) {
        if (entry.mountPoint == standardized) {
            visible = entry;
        }
    }
    return visible;
}

std::optional<MountEntry> mountEntryForDevice(const std::string &device) {
    return mountEntryForDevice(device, mountTable());
}

std::optional<MountEntry> mountEntryForDevice(const std::string &device,
                                              const std::vector<MountEntry> &table) {
    std::optional<MountEntry> first;
    for (const auto &entry : table) {
        if (entry.device != device) {
            continue;
        }
        if (entry.root == "/") {
            return entry;
        }
        // Kept as the fallback for a device with folder mounts only. With roots "/photos" and
        // "/music" the "/photos" entry is returned; a later "/" would still win.
        if (!first) {
            first = entry;
        }
    }
    return first;
}

} // namespace Tarsel
