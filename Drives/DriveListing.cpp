/*
 * Merges two scans of the computer's partitions into one sorted list. The first takes diskutil's
 * candidates and matches each against the mount table to settle its access. The second walks the
 * mounted volumes for what the first left, so it runs afterwards and is handed the device nodes
 * already listed. Both work from the same snapshot of the mount table. An entry that fails a test,
 * or whose facts can't be read, is passed over without a report; only a failing candidate listing
 * ends the pass with an error.
 */
#include "Drives/DriveListing.h"

#include "Drives/LocalizedCompare.h"
#include "Drives/MountProbe.h"

#include <QString>

#include <algorithm>
#include <filesystem>

namespace Tarsel {
namespace {

namespace DA = Platform::DiskArbitration;

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A trailing slash makes filename() empty, so the loop steps up to the parent first: "/media/usb/"
// becomes "/media/usb", which gives "usb".
std::string lastComponent(const std::string &path) {
    std::filesystem::path p(path);
    while (p.has_parent_path() && p.filename().empty()) {
        p = p.parent_path();
    }
    return p.filename().string();
}

// Whether a mount of Tarsel's file system no longer answers.
bool isDisconnected(const std::string &mountPoint) {
    // isAlive is asked only about mounts that needsProbe picks out; any other mount counts as
    // connected without a probe.
    return MountProbe::needsProbe(mountPoint) && !MountProbe::isAlive(mountPoint);
}

} // namespace

DriveListing::Sources DriveListing::systemSources(DA::SessionFactory session,
                                                  const Diskutil &diskutil) {
    Sources sources;
    sources.mountTable = [] { return Tarsel::mountTable(); };
    // The lambdas hold their own copy of diskutil, because the Sources they go into can outlive
    // the caller's reference (the default argument dies with the call).
    sources.candidatePartitions = [diskutil] { return diskutil.candidatePartitions(); };
    sources.info = [diskutil](const std::string &name) { return diskutil.info(name); };
    sources.mountedVolumes = [] { return Platform::Volumes::mountedVolumes(true); };
    sources.availableCapacity = &Platform::Volumes::availableCapacity;
    sources.writable = [](const std::string &path) {
        return Platform::Volumes::writableWithin(path);
    };
    sources.session = std::move(session);
    sources.names = &Platform::systemDeviceNames();
    return sources;
}

DriveListing::DriveListing(Sources sources) : sources_(std::move(sources)) {
    // nativeVolumes dereferences names without a check, so a missing table is replaced here. The
    // pointer isn't owned: a table passed in must outlive this object.
    if (!sources_.names) {
        sources_.names = &Platform::systemDeviceNames();
    }
}

Expected<std::vector<Drive>, DiskutilError> DriveListing::listDrives() const {
    const std::vector<MountEntry> mounts = sources_.mountTable();
    auto candidates = sources_.candidatePartitions();
    if (!candidates) {
        return unexpected(candidates.error());
    }
    std::vector<Drive> drives;
    for (const auto &name : *candidates) {
        auto info = sources_.info(name);
        // An internal disk stays out unless its media is removable, which keeps a card in a
        // built-in reader on the list. A partition whose information can't be read is skipped, and
        // the rest of the pass goes on.
        if (!info || (info->isInternal && !info->isRemovableMedia)) {
            continue;
        }
        auto entry = mountEntryForDevice(info->deviceNode, mounts);
        Drive drive;
        if (entry) {
            const std::string type = lowered(entry->fsType);
            // ntfs-3g mounts as plain fuseblk: the partition's own facts tell it from others.
            if (type == "ntfs" || (type == "fuseblk" && info->isNTFS())) {
                drive.access = Drive::Access::readOnlySystem;
            } else if (type == "tarsel") {
                drive.access =
                    entry->isReadOnly ? Drive::Access::readOnlyTarsel : Drive::Access::readWrite;
                drive.isDisconnected = isDisconnected(entry->mountPoint);
                // The access is what this user can do: a mount made for someone else (or closed
                // to this user) is read-only here, whatever the mount allows its owner.
                if (drive.access == Drive::Access::readWrite && !drive.isDisconnected &&
                    sources_.writable && sources_.writable(entry->mountPoint) == false) {
                    drive.access = Drive::Access::readOnlyTarsel;
                }
            } else {
                continue; // listed as a native volume when it qualifies
            }
            drive.mountPoint = entry->mountPoint;
        } else if (!info->isNTFS()) {
            // No mount entry was found and diskutil doesn't call this NTFS. If diskutil still
            // reports a mount point, the partition is left out; otherwise the disk arbitration
            // decides, and only "ntfs" or "tarsel" passes. An unknown kind is empty, differs from
            // both names and is skipped too. An unmounted NTFS partition needs none of this and
            // keeps Drive's initial access.
            if (info->mountPoint) {
                continue;
            }
            auto kind = volumeKind(info->bsdName);
            if (kind != "ntfs" && kind != "tarsel") {
                continue;
            }
        }
        if (info->volumeName && !info->volumeName->empty()) {
            drive.name = *info->volumeName;
        } else if (drive.mountPoint) {
            drive.name = lastComponent(*drive.mountPoint);
        } else {
            drive.name = "Untitled";
        }
        // Free space is filled in for mounted drives only. The live figure from the mount point
        // comes first, with diskutil's as the fallback.
        if (drive.mountPoint) {
            drive.freeSpace = availableCapacity(drive.mountPoint);
            if (!drive.freeSpace) {
                drive.freeSpace = info->freeSpace;
            }
        }
        drive.bsdName = info->bsdName;
        drive.deviceNode = info->deviceNode;
        drive.wholeDisk = info->parentWholeDisk;
        drive.mediaName = info->mediaName;
        drive.busProtocol = info->busProtocol;
        drive.totalSize = info->totalSize;
        drive.volumeUUID = info->volumeUUID;
        drive.isEjectable = info->isEjectable;
        drive.format = "NTFS";
        drives.push_back(std::move(drive));
    }
    // Collected before the native scan, because a partition mounted as fuseblk gets past that
    // scan's file-system test and would otherwise appear twice.
    std::set<std::string> listed;
    for (const auto &drive : drives) {
        listed.insert(drive.deviceNode);
    }
    auto native = nativeVolumes(mounts, listed);
    drives.insert(drives.end(), native.begin(), native.end());

    const LocalizedCompare &order = LocalizedCompare::shared();
    // The sort is stable, so drives with equal names keep their order on every pass with the same
    // sources: those from diskutil first, then the native ones.
    std::stable_sort(drives.begin(), drives.end(), [&order](const Drive &a, const Drive &b) {
        return order.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
    return drives;
}

std::vector<Drive> DriveListing::nativeVolumes(const std::vector<MountEntry> &mounts,
                                               const std::set<std::string> &excluding) const {
    DA::SessionPtr session = sources_.session ? sources_.session() : nullptr;
    if (!session) {
        return {};
    }
    std::vector<Drive> drives;
    for (const auto &mounted : sources_.mountedVolumes()) {
        const auto &volume = mounted.resources;
        // The facts are optional, and the comparisons decide what an unknown one means. Unknown
        // locality drops the volume, while unknown browsability, root or internal state lets it
        // through. An internal volume must be known to be removable to stay.
        if (mounted.error || volume.isLocal != true || volume.isBrowsable == false ||
            volume.isRootFileSystem == true ||
            (volume.isInternal == true && volume.isRemovable != true)) {
            continue;
        }
        auto entry = mountEntryForPath(mounted.path, mounts);
        if (!entry) {
            continue;
        }
        // The device must have a name the table can read and a kind it knows, which leaves out
        // mounts whose source isn't such a device.
        auto bsdName = sources_.names->nameFromPath(entry->device);
        if (!bsdName || !sources_.names->kindOf(*bsdName) || excluding.contains(entry->device)) {
            continue;
        }
        const std::string type = lowered(entry->fsType);
        // The excluded nodes don't cover this: an NTFS partition the first scan turned down, such
        // as one on an internal disk, must not come back as a native volume.
        if (type == "tarsel" || type == "ntfs") {
            continue;
        }
        auto disk = session->diskFromBSDName(*bsdName);
        auto description = disk ? session->copyDescription(*disk) : std::nullopt;
        if (!description) {
            continue;
        }
        // Mounted disk images are recognised by their protocol or by their model text, in any
        // letter case, and left out.
        const QString model = QString::fromStdString(description->deviceModel.value_or(""));
        if (description->deviceProtocol == "Virtual Interface" ||
            model.contains(QStringLiteral("Disk Image"), Qt::CaseInsensitive)) {
            continue;
        }
        Drive drive;
        drive.bsdName = *bsdName;
        drive.deviceNode = entry->device;
        auto whole = session->copyWholeDisk(*disk);
        // Without a usable whole disk the volume stands as its own, so wholeDisk is never left
        // empty here.
        drive.wholeDisk = whole && !whole->bsdName().empty() ? whole->bsdName() : *bsdName;
        drive.name =
            volume.name && !volume.name->empty() ? *volume.name : lastComponent(mounted.path);
        drive.mediaName = description->mediaName;
        drive.busProtocol = description->deviceProtocol;
        // An unknown capacity becomes 0, which the view rules take as "no usage to show".
        drive.totalSize = volume.totalCapacity.value_or(0);
        drive.freeSpace = volume.availableCapacity;
        drive.volumeUUID = volume.uuidString;
        drive.isEjectable = volume.isEjectable == true || volume.isRemovable == true;
        drive.access = Drive::Access::native;
        drive.mountPoint = mounted.path;
        drive.format = Drive::formatDisplayName(entry->fsType, volume.localizedFormatDescription);
        // Either source saying read-only is enough. An unknown volume flag counts as writable
        // unless the mount entry says otherwise.
        drive.nativeWritable = !(volume.isReadOnly == true || entry->isReadOnly);
        drives.push_back(std::move(drive));
    }
    return drives;
}

std::optional<std::string> DriveListing::volumeKind(const std::string &bsdName) const {
    // Each call gets its own session. No session, no such disk, no description and no kind in it
    // all give the same empty answer, so callers can't tell them apart.
    DA::SessionPtr session = sources_.session ? sources_.session() : nullptr;
    if (!session) {
        return std::nullopt;
    }
    auto disk = session->diskFromBSDName(bsdName);
    auto description = disk ? session->copyDescription(*disk) : std::nullopt;
    if (!description || !description->volumeKind) {
        return std::nullopt;
    }
    return lowered(*description->volumeKind);
}

std::optional<int64_t>
DriveListing::availableCapacity(const std::optional<std::string> &path) const {
    if (!path || !sources_.availableCapacity) {
        return std::nullopt;
    }
    return sources_.availableCapacity(*path);
}

} // namespace Tarsel
