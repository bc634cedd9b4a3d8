// The kernel's mount table as this process sees it (/proc/self/mountinfo), read fresh on every
// call. Each line is one mount; the fields are taken as the kernel gives them, with its escapes
// (\040 for a space, ...) undone.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct MountRecord {
    uint64_t id = 0;       // the mount ID: unique among the mounts of the moment
    uint64_t parentId = 0; // the mount this one is mounted on
    dev_t device = 0;      // the file system's device number (st_dev of its files)
    std::string source;    // what it was mounted from: "/dev/sdb1", "/tmp/disk.img", "tmpfs"
    std::string mountPoint;
    std::string root = "/";   // the folder of the file system mounted here ("/": all of it)
    std::string fsType;       // Linux's type, with the subtype: "ext4", "fuseblk.tarsel"
    std::string mountOptions; // the mount's own: "rw,nosuid,nodev,relatime"
    std::string superOptions; // the file system's: "rw,user_id=0,group_id=0,blksize=4096"
    bool readOnly = false;    // the mount or its file system is read-only
    // A FUSE mount's owner: the user who mounted it (its user_id= option); nothing for others.
    std::optional<uid_t> userID;

    bool operator==(const MountRecord &) const = default;
};

inline constexpr const char *processMountTable = "/proc/self/mountinfo";

// Every mount in the kernel's order; empty when the table cannot be read. Lines that are not
// mounts are skipped.
std::vector<MountRecord> readMountTable(const std::string &file = processMountTable);
std::vector<MountRecord> parseMountTable(std::string_view text);

// The mount that is visible at `mountPoint` (compared exactly): where several are stacked on one
// path, the one on top.
std::optional<MountRecord> visibleMountAt(const std::vector<MountRecord> &table,
                                          std::string_view mountPoint);

// The mounts of `source`, an absolute path: those mounted from exactly that path and, when it is
// a block device, those whose file system lives on it (a mount through another name of the same
// node). Only the lines of those mounts are parsed.
std::vector<MountRecord> mountsOfSource(const std::string &source,
                                        const std::string &file = processMountTable);

} // namespace Platform
