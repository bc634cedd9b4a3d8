/*
 * Lists the mounted volumes and answers questions about the volume behind a path. A scan reads the
 * mount table once, drops covered mounts and, on request, hidden ones, then fills in each volume
 * from the table, from udisks and from statvfs. Calls that a dead file system could hang go
 * through callWithin, which runs them on a detached thread and keeps a process-wide set of the
 * calls still out. Finding a mount point compares path text alone.
 */
#include "Platform/Volumes/Volumes.h"

#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/DiskArbitration/UDisksSession.h"
#include "Platform/System/FileSystemNames.h"
#include "Platform/System/MountTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>

namespace Platform::Volumes {
namespace {

namespace fs = std::filesystem;

// Constant data, nothing to destroy: scans on worker threads read it while the process exits.
constexpr std::string_view pseudoTypes[] = {
    "proc",       "sysfs",     "tmpfs",   "devtmpfs",    "devpts",   "cgroup", "cgroup2",
    "securityfs", "debugfs",   "tracefs", "configfs",    "fusectl",  "mqueue", "hugetlbfs",
    "bpf",        "pstore",    "autofs",  "binfmt_misc", "efivarfs", "ramfs",  "rpc_pipefs",
    "nsfs",       "selinuxfs", "overlay", "squashfs",    "nfsd",
};

// The added slash makes the match end at a path component: "/run/lock" is under "/run", "/runner"
// is not. The folder "/" would turn into "//", so mountPointOf tests for it separately.
bool isUnder(const std::string &path, const std::string &folder) {
    return path == folder || path.starts_with(folder + "/");
}

bool isHidden(const MountRecord &mount) {
    if (std::find(std::begin(pseudoTypes), std::end(pseudoTypes), mount.fsType) !=
            std::end(pseudoTypes) ||
        mount.root != "/") {
        return true;
    }
    for (const char *folder : {"/proc", "/sys", "/dev", "/run"}) {
        if (isUnder(mount.mountPoint, folder)) {
            return true;
        }
    }
    return false;
}

// The prefix test comes first, so a source such as "host:/share" is never passed to stat. stat
// follows symbolic links, so a link under /dev that leads to a block device counts as one; a
// source that can't be read does not.
bool isBlockDevice(const std::string &source) {
    struct stat info;
    return source.starts_with("/dev/") && ::stat(source.c_str(), &info) == 0 &&
           S_ISBLK(info.st_mode);
}

// Works on the text alone apart from asking for the current folder: "/a/b/../" becomes "/a/" and
// then "/a". An empty path counts as relative and gives the current folder.
std::string standardized(const std::string &path) {
    fs::path absolute(path);
    if (absolute.is_relative()) {
        std::error_code error;
        absolute = fs::current_path(error) / absolute;
    }
    std::string normal = absolute.lexically_normal().string();
    // lexically_normal keeps a trailing slash. The size test leaves "/" itself whole.
    while (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    return normal;
}

// The branches test the name from systemFileSystemName, but a type that fits none of them is
// returned as it came in. The version matters to MS-DOS alone: "FAT32" gives "MS-DOS (FAT32)", an
// empty one "MS-DOS (FAT)".
std::string formatDescription(const std::string &type, const std::string &version) {
    const std::string system = systemFileSystemName(type);
    if (system == "ntfs" || system == "tarsel") {
        return "NTFS";
    }
    if (system == "msdos") {
        return "MS-DOS (" + (version.empty() ? std::string("FAT") : version) + ")";
    }
    if (system == "exfat") {
        return "ExFAT";
    }
    if (system == "hfs") {
        return "Mac OS Extended";
    }
    return type;
}

// Facts that come from udisks stay absent for a mount that is not on a block device, or when there
// is no session. Failing to find one source of facts does not stop the others from being used.
MountedVolume volumeOf(const MountRecord &mount, bool hidden,
                       const DiskArbitration::SessionPtr &session) {
    MountedVolume volume;
    volume.path = mount.mountPoint;
    VolumeResources &r = volume.resources;
    const bool local = isBlockDevice(mount.source);
    r.isLocal = local;
    r.isBrowsable = !hidden;
    r.isReadOnly = mount.readOnly;
    r.isRootFileSystem = mount.mountPoint == "/";
    std::string type = mount.fsType;
    if (local && session) {
        // The last component of the device path is the key for both lookups below: "/dev/sdb1" is
        // looked up as "sdb1".
        const std::string name = fs::path(mount.source).filename().string();
        if (auto description = session->copyDescription(DiskArbitration::Disk(name))) {
            r.isInternal = description->deviceInternal;
            r.isRemovable = description->mediaRemovable;
            r.isEjectable = description->mediaEjectable;
            r.name = description->volumeName;
            r.uuidString = description->volumeUUID;
        }
        auto connection = DiskArbitration::UDisksConnection::shared();
        auto record = connection ? connection->block(name) : std::nullopt;
        if (record) {
            type = mountedFileSystemName(type, record->idType);
        }
        r.localizedFormatDescription = formatDescription(type, record ? record->idVersion : "");
    } else {
        r.localizedFormatDescription = formatDescription(type, "");
    }
    // Without a volume name the mount point's last component stands in: "/media/stick" gives
    // "stick". For "/" that component is empty, so the name is "/" itself.
    if (!r.name) {
        const std::string last = fs::path(mount.mountPoint).filename().string();
        r.name = last.empty() ? mount.mountPoint : last;
    }
    // Volumes are read one after another, so each hung one can add up to the whole statistics
    // limit to a scan.
    if (auto capacity = capacityWithin(mount.mountPoint)) {
        r.totalCapacity = capacity->total;
        r.availableCapacity = capacity->available;
    } else {
        volume.error = "The statistics of the volume at " + mount.mountPoint + " can't be read.";
    }
    return volume;
}

} // namespace

namespace {

// Runs `call` on `path` on a thread of its own and waits `limit` for it: a hung file system keeps
// the call waiting, and the thread is left to it. While one call of this `kind` on `path` is
// still out, nothing at once, so threads do not pile up on a hung file system, one more for
// every scan.
template <class T>
std::optional<T> callWithin(const char *kind, const std::string &path,
                            std::chrono::milliseconds limit,
                            std::function<std::optional<T>(const std::string &)> call) {
    // Owned by the caller and the thread together, so a call that returns after the caller has
    // given up still writes to live memory.
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::optional<T> result;
    };
    // Never destroyed: a thread may end while the process exits.
    static auto *outMutex = new std::mutex;
    static auto *out = new std::set<std::string>;
    // The kind is part of the key, so a statvfs still out on a path does not block an access check
    // there. The kinds contain no line break, so two different pairs can't form the same key.
    const std::string key = std::string(kind) + '\n' + path;
    {
        std::lock_guard lock(*outMutex);
        // A second caller gets nothing even when the first call is merely in progress on a healthy
        // volume.
        if (!out->insert(key).second) {
            return std::nullopt;
        }
    }
    auto shared = std::make_shared<Shared>();
    std::thread([shared, path, key, call = std::move(call)] {
        std::optional<T> result = call(path);
        {
            // The key goes before the result is published: a caller that wakes with its result can
            // then ask again at once without meeting its own old entry.
            std::lock_guard lock(*outMutex);
            out->erase(key);
        }
        std::lock_guard lock(shared->mutex);
        shared->result = result;
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    std::unique_lock lock(shared->mutex);
    // The predicate covers a result that arrived before the wait began as well as spurious
    // wakeups. A timeout gives the same nullopt as a call that failed, so callers can't tell the
    // two apart.
    if (!shared->done.wait_for(lock, limit, [&] { return shared->finished; })) {
        return std::nullopt;
    }
    return shared->result;
}

} // namespace

std::optional<Capacity> capacityWithin(const std::string &path, std::chrono::milliseconds limit) {
    return callWithin<Capacity>(
        "statvfs", path, limit, [](const std::string &path) -> std::optional<Capacity> {
            struct statvfs stats;
            // A FUSE mount closed to the caller answers statfs with all zeros: no figures.
            if (::statvfs(path.c_str(), &stats) != 0 || stats.f_blocks == 0) {
                return std::nullopt;
            }
            // Block counts are in units of f_frsize: 1000 blocks of 4096 bytes make 4096000 bytes.
            // f_bavail leaves out the blocks reserved for privileged users, so available can be
            // less than what is free.
            return Capacity{static_cast<int64_t>(stats.f_blocks * stats.f_frsize),
                            static_cast<int64_t>(stats.f_bavail * stats.f_frsize)};
        });
}

std::optional<bool> writableWithin(const std::string &path, std::chrono::milliseconds limit) {
    return callWithin<bool>("access", path, limit, [](const std::string &path) {
        // Any failure, a missing path included, reads as false; nullopt is left for a check that
        // timed out or is still out.
        return std::optional<bool>(::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0);
    });
}

std::optional<int64_t> availableCapacity(const std::string &path) {
    auto capacity = capacityWithin(path);
    if (!capacity) {
        return std::nullopt;
    }
    return capacity->available;
}

std::optional<std::string> mountPointOf(const std::string &path) {
    const std::string target = standardized(path);
    std::optional<std::string> best;
    for (const auto &mount : readMountTable()) {
        const std::string &point = mount.mountPoint;
        // With mounts at "/", "/mnt" and "/mnt/a", the target "/mnt/a/b" fits all three and the
        // longest, "/mnt/a", wins.
        const bool holds = point == "/" || isUnder(target, point);
        // A later mount on the same path is stacked on the earlier one.
        if (holds && (!best || point.size() >= best->size())) {
            best = point;
        }
    }
    return best;
}

std::vector<MountedVolume> mountedVolumes(bool skipHidden) {
    const auto table = readMountTable();
    const auto session = DiskArbitration::makeUDisksSession();
    std::vector<MountedVolume> volumes;
    for (const auto &mount : table) {
        // The mount visible at this path is looked up in the same table, so the ids compared come
        // from one reading. A mount whose id differs is covered by another and is skipped.
        auto visible = visibleMountAt(table, mount.mountPoint);
        if (!visible || visible->id != mount.id) {
            continue;
        }
        // Worked out even when hidden mounts are wanted, since volumeOf turns it into isBrowsable.
        const bool hidden = isHidden(mount);
        if (skipHidden && hidden) {
            continue;
        }
        volumes.push_back(volumeOf(mount, hidden, session));
    }
    return volumes;
}

} // namespace Platform::Volumes
