// The kernel's mount table as the drive services compare it: one entry per mount, read fresh on
// every call, with the system's names for the file-system types.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <string>
#include <vector>

namespace Tarsel {

struct MountEntry {
    std::string mountPoint = {}; // where the volume is mounted
    std::string device = {};     // the device, as its canonical node path (/dev/sdb1)
    // "tarsel" for Tarsel's own file system (fuse.tarsel, fuseblk.tarsel), "ntfs" for the kernel's
    // NTFS drivers (ntfs3, ntfs) and for ntfs-3g (plain fuseblk on a device the source probe says
    // is NTFS), "msdos" for vfat, "hfs" for hfsplus; other types as Linux names them (exfat,
    // ext4, fuseblk, ...).
    std::string fsType = {};
    bool isReadOnly = false; // the mount or its file system is read-only
    // The folder of the file system that is mounted there: "/" for a whole volume, the folder for
    // a bind mount of a part of one.
    std::string root = "/";
    // The kernel's ID of the mount: it tells a mount from a later one at the same place.
    uint64_t mountID = 0;
    // Served by a FUSE server (Tarsel's, ntfs-3g's, any fuse or fuseblk type): forcing it off
    // would abort the server's connection and lose what it had not written yet.
    bool isFUSE = false;
    // Who mounted it, for a FUSE mount (its user_id= option): the user a Tarsel mount was made
    // for. Nothing for other mounts.
    std::optional<uid_t> userID = {};

    bool operator==(const MountEntry &) const = default;
};

// What a device holds, as the disk arbitration probed it (udisks2's IdType: "ntfs"), or nothing
// when it can't tell. Asked only for mounts whose type names no format (plain fuse and fuseblk,
// as ntfs-3g mounts), with the device's node path. It must not block: a snapshot is read.
using SourceFileSystemProbe = std::function<std::optional<std::string>(const std::string &device)>;

// Sets the probe every mount-table read uses from now on (the composition root sets the disk
// arbitration's); none unsets it, and plain FUSE mounts then keep their Linux type.
void setSourceFileSystemProbe(SourceFileSystemProbe probe);

// The mount table of this process (/proc/self/mountinfo); empty when it can't be read.
std::vector<MountEntry> mountTable();
// The same from a file in the mountinfo format.
std::vector<MountEntry> mountTable(const std::string &file);

// The entry mounted exactly at `path` once `.` and `..` components and a trailing slash are taken
// out (symbolic links are not resolved, letter case counts); where several are stacked there, the
// last one (the one on top, which is what the path shows). A path below a mount point finds
// nothing.
std::optional<MountEntry> mountEntryForPath(const std::string &path);
std::optional<MountEntry> mountEntryForPath(const std::string &path,
                                            const std::vector<MountEntry> &table);

// The first entry mounted from exactly `device` (such as /dev/sdb1; a bare name finds nothing).
// A mount of the whole volume wins over a bind mount of a folder on it that comes earlier.
std::optional<MountEntry> mountEntryForDevice(const std::string &device);
std::optional<MountEntry> mountEntryForDevice(const std::string &device,
                                              const std::vector<MountEntry> &table);

} // namespace Tarsel
