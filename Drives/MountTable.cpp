/*
 * Reads the mount table through libmount and looks up entries by mount point or device. readTable
 * parses the file, entriesOf walks the result in file order and entryFor copies each line into a
 * MountEntry, so nothing returned points into libmount's memory. The lookups without a table
 * argument read it afresh on each call; pass one table to several lookups to have them agree. A
 * table that can't be read comes back empty, which looks the same as one without mounts.
 */
#include "Drives/MountTable.h"

#include "Drives/Text.h"

#include <libmount.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace Tarsel {
namespace {

struct TableDeleter {
    // Drops the reference that mnt_new_table gave. The libmnt_fs pointers belong to the table and
    // must not be used after it.
    void operator()(libmnt_table *table) const { mnt_unref_table(table); }
};
struct IteratorDeleter {
    void operator()(libmnt_iter *iterator) const { mnt_free_iter(iterator); }
};

std::string text(const char *value) {
    // libmount gives null for a field that is absent, and a std::string can't be built from null.
    return value ? decodeUTF8Lossy(value) : std::string();
}

bool hasOption(const char *options, const char *name) {
    // Compares whole option names, so "ro" is not found in "rw,errors=remount-ro".
    return options && mnt_optstr_get_option(options, name, nullptr, nullptr) == 0;
}

// A device given by another path (/dev/disk/by-uuid/..., /dev/mapper/...) as its node's own path.
// Only block devices under /dev are resolved, so no other file system (which might not answer) is
// ever asked.
std::string canonicalDevice(const std::string &source) {
    struct stat info;
    if (!source.starts_with("/dev/") || ::stat(source.c_str(), &info) != 0 ||
        !S_ISBLK(info.st_mode)) {
        return source;
    }
    char resolved[PATH_MAX];
    // Device lookups compare plain text, so links must end up as the node's one name. When
    // resolving fails, the source stays as the table gave it.
    return ::realpath(source.c_str(), resolved) ? std::string(resolved) : source;
}

MountEntry entryFor(libmnt_fs *fs) {
    MountEntry entry;
    entry.mountPoint = text(mnt_fs_get_target(fs));
    entry.device = canonicalDevice(text(mnt_fs_get_source(fs)));
    entry.fsType = systemFileSystemType(text(mnt_fs_get_fstype(fs)));
    // The first options belong to this mount, the second to the file system beneath it. Either can
    // forbid writing: a read-only bind mount may sit on a writable file system.
    entry.isReadOnly =
        hasOption(mnt_fs_get_vfs_options(fs), "ro") || hasOption(mnt_fs_get_fs_options(fs), "ro");
    if (const char *root = mnt_fs_get_root(fs)) {
        entry.root = text(root);
    }
    return entry;
}

std::vector<MountEntry> entriesOf(libmnt_table *table) {
    std::vector<MountEntry> entries;
    std::unique_ptr<libmnt_iter, IteratorDeleter> iterator(mnt_new_iter(MNT_ITER_FORWARD));
    if (!iterator) {
        return entries;
    }
    libmnt_fs *fs = nullptr;
    // Ends on any nonzero result, the end of the table or an error; entries gathered so far are
    // kept.
    while (mnt_table_next_fs(table, iterator.get(), &fs) == 0) {
        entries.push_back(entryFor(fs));
    }
    return entries;
}

std::vector<MountEntry> readTable(const char *file) {
    std::unique_ptr<libmnt_table, TableDeleter> table(mnt_new_table());
    if (!table) {
        return {};
    }
    // Lines that can't be parsed are skipped rather than failing the whole table.
    mnt_table_set_parser_errcb(table.get(), [](libmnt_table *, const char *, int) { return 1; });
    const int rc = file ? mnt_table_parse_file(table.get(), file)
                        : mnt_table_parse_file(table.get(), "/proc/self/mountinfo");
    if (rc != 0) {
        return {};
    }
    return entriesOf(table.get());
}

std::string standardizedPath(const std::string &path) {
    std::filesystem::path standardized = std::filesystem::path(path);
    if (standardized.is_relative()) {
        std::error_code error;
        standardized = std::filesystem::current_path(error) / standardized;
    }
    std::string normal = standardized.lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    return normal;
}

} // namespace

// Gives the type names that MountEntry carries, so code comparing fsType must use these: "ntfs3"
// becomes "ntfs", while an unlisted type such as "ext4" passes through unchanged.
std::string systemFileSystemType(const std::string &linuxType) {
    if (linuxType == "fuse.tarsel" || linuxType == "fuseblk.tarsel") {
        return "tarsel";
    }
    if (linuxType == "ntfs3" || linuxType == "ntfs") {
        return "ntfs";
    }
    if (linuxType == "vfat") {
        return "msdos";
    }
    if (linuxType == "hfsplus") {
        return "hfs";
    }
    return linuxType;
}

std::vector<MountEntry> mountTable() {
    return readTable(nullptr);
}

std::vector<MountEntry> mountTable(const std::string &file) {
    return readTable(file.c_str());
}

std::optional<MountEntry> mountEntryForPath(const std::string &path) {
    return mountEntryForPath(path, mountTable());
}

std::optional<MountEntry> mountEntryForPath(const std::string &path,
                                            const std::vector<MountEntry> &table) {
    const std::string standardized = standardizedPath(path);
    for (const auto &entry : table) {
        // Matches a mount point itself, not a path inside it: with a mount at "/media/usb",
        // "/media/usb/docs" finds nothing unless it is mounted too.
        if (entry.mountPoint == standardized) {
            return entry;
        }
    }
    return std::nullopt;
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
        // A mount of the whole file system wins over bind mounts of a folder in it. With roots
        // "/docs" and then "/", the second entry is returned; with "/docs" alone, that one is.
        if (entry.root == "/") {
            return entry;
        }
        if (!first) {
            first = entry;
        }
    }
    return first;
}

} // namespace Tarsel
