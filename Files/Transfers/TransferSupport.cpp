/*
 * Measures items before a transfer, answers questions about volumes and identity, and carries out
 * the moves and removals that end a transfer. These meet in settle(): for each finished entry it
 * puts a replacement in place, then, for a move, removes the original if the copies were flushed
 * and the volume is still there. The recursive walks work from open folder descriptors and single
 * names, so renaming a folder above them does not lead them elsewhere. Removal also carries a
 * mount identity down the tree and stops where it changes.
 */
#include "Files/Transfers/TransferSupport.h"

#include "Drives/Core/MountTable.h"
#include "Files/Transfers/Localized.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string_view>

#ifndef XFS_SUPER_MAGIC
#define XFS_SUPER_MAGIC 0x58465342
#endif

namespace Tarsel::TransferSupport {

namespace {

// O_NOFOLLOW makes the open fail when the name has turned into a link since it was looked at, so a
// walk does not leave its tree through one.
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// An owned descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Gives the descriptor away.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// A folder's entries, read from a descriptor of it (which stays open and unmoved).
class Listing {
public:
    explicit Listing(int dirFd) {
        // closedir also closes the descriptor its stream was made from, so the stream gets a
        // duplicate and the caller keeps dirFd. The two share one read position, hence the rewind
        // once the stream is open.
        const int copy = ::dup(dirFd);
        dir_ = copy < 0 ? nullptr : ::fdopendir(copy);
        if (!dir_) {
            error_ = errno;
            if (copy >= 0)
                ::close(copy);
        } else {
            ::rewinddir(dir_);
        }
    }
    ~Listing() {
        if (dir_)
            ::closedir(dir_);
    }
    Listing(const Listing &) = delete;
    Listing &operator=(const Listing &) = delete;

    bool opened() const { return dir_ != nullptr; }
    int error() const { return error_; }
    // The next entry other than "." and "..", or nullptr at the end (error() says whether the
    // listing broke off).
    const dirent *next() {
        if (!dir_)
            return nullptr;
        for (;;) {
            // readdir returns nullptr both at the end and on failure; only an errno cleared
            // beforehand tells them apart.
            errno = 0;
            const dirent *entry = ::readdir(dir_);
            if (!entry) {
                error_ = errno;
                return nullptr;
            }
            const std::string_view name(entry->d_name);
            if (name != "." && name != "..")
                return entry;
        }
    }

private:
    DIR *dir_ = nullptr;
    int error_ = 0;
};

// Copies the names out before the caller removes anything, so the removals can't disturb a listing
// in progress. If the folder can't be listed at all, the result is empty and `error` holds the
// errno.
std::vector<std::string> namesIn(int dirFd, int &error) {
    std::vector<std::string> names;
    Listing listing(dirFd);
    while (const dirent *entry = listing.next())
        names.emplace_back(entry->d_name);
    error = listing.error();
    return names;
}

// The mount ID of an open descriptor, or its device where the kernel gives no mount ID; false when
// neither can be read.
bool mountOf(int fd, uint64_t &mount) {
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &info) != 0)
        return false;
    // The top bit keeps a device number apart from the small numbers used as mount IDs: device 8:1
    // becomes 0x8000000800000001.
    mount = (info.stx_mask & STATX_MNT_ID)
                ? info.stx_mnt_id
                : (uint64_t(info.stx_dev_major) << 32 | info.stx_dev_minor) | (uint64_t(1) << 63);
    return true;
}

struct Item {
    mode_t type = 0;
    int64_t size = 0;
};

std::optional<Item> itemAt(int dirFd, const char *name) {
    struct stat info {};
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return Item{static_cast<mode_t>(info.st_mode & S_IFMT), static_cast<int64_t>(info.st_size)};
}

// Works on the text alone, without touching the disk: "/a/b/../c/" becomes "/a/c", while "/" keeps
// its slash.
std::string standardized(const Path &path) {
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool isInside(const std::string &candidate, const std::string &folder) {
    if (candidate == folder)
        return true;
    // The slash keeps "/a/bc" from counting as inside "/a/b". The root already ends in one, and a
    // second would match nothing.
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    return candidate.starts_with(prefix);
}

// The parent folder of a path, opened; the name within it.
Descriptor openParent(const Path &path, std::string &name) {
    // A trailing slash leaves the path without a file name, so it is dropped first: "/a/b/" gives
    // the name "b" in "/a". A bare "b" is looked up in the current folder.
    Path p = path;
    if (!p.has_filename())
        p = p.parent_path();
    name = p.filename().string();
    const Path parent = p.parent_path();
    return Descriptor(
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// ---- measuring ----

struct Measure {
    std::optional<int64_t> limit;
    std::stop_token stop;
    // Shared by all levels of the recursion: the counts and the stop flag gather here, while the
    // byte sums travel back as return values.
    Preflight &result;

    // Adds a regular file of `size` at `path`; what it adds to its item's sum.
    int64_t file(int64_t size, const std::string &path) {
        // A file exactly at the limit still fits. With a limit of 100, a file of 100 adds 100 to
        // the sum; one of 101 adds 0 and goes into tooBig and tooBigBytes instead.
        if (!limit || size <= *limit)
            return size;
        result.tooBig.emplace_back(path);
        result.tooBigBytes += size;
        return 0;
    }

    // The bytes below the open folder `dirFd` at `path`.
    int64_t folder(int dirFd, const std::string &path) {
        int64_t sum = 0;
        Listing listing(dirFd);
        if (!listing.opened()) {
            ++result.unreadableFolders;
            return 0;
        }
        bool partly = false;
        while (const dirent *entry = listing.next()) {
            if (stop.stop_requested()) {
                result.stopped = true;
                return sum;
            }
            // The name stays valid through the recursion below, because each level reads its own
            // stream and this one moves on only at the next call of next().
            const char *name = entry->d_name;
            unsigned char type = entry->d_type;
            int64_t size = 0;
            // A regular file needs the lookup for its size, and DT_UNKNOWN because some file
            // systems don't report types. Entries listed as folders or links are spared it.
            if (type == DT_UNKNOWN || type == DT_REG) {
                const std::optional<Item> item = itemAt(dirFd, name);
                if (!item) {
                    partly = true; // gone since it was listed, or unreadable
                    continue;
                }
                // Links, devices and the like become DT_UNKNOWN here, match neither branch below
                // and add nothing.
                type = S_ISDIR(item->type) ? DT_DIR : S_ISREG(item->type) ? DT_REG : DT_UNKNOWN;
                size = item->size;
            }
            if (type == DT_DIR) {
                const std::string childPath = path + "/" + name;
                Descriptor child(::openat(dirFd, name, kDirectoryFlags));
                if (!child.valid()) {
                    ++result.unreadableFolders;
                    continue;
                }
                sum += folder(child.get(), childPath);
                // The stop was noticed further down; each level hands back what it has summed so
                // far without reading on.
                if (result.stopped)
                    return sum;
            } else if (type == DT_REG && !std::string_view(name).starts_with("._")) {
                sum += file(size, path + "/" + name);
            }
        }
        // Counts the folder once, however many of its entries could not be looked at.
        if (listing.error() != 0 || partly)
            ++result.partlyReadFolders;
        return sum;
    }
};

// ---- removing ----

// Removes `name` in `dirFd`, whose mount is `mount`; 0 or the first errno.
int removeAt(int dirFd, const char *name, uint64_t mount) {
    const std::optional<Item> item = itemAt(dirFd, name);
    if (!item)
        return errno;
    // A link is removed itself; what it points to stays.
    if (!S_ISDIR(item->type))
        return ::unlinkat(dirFd, name, 0) == 0 ? 0 : errno;
    Descriptor folder(::openat(dirFd, name, kDirectoryFlags));
    if (!folder.valid()) {
        // An empty folder that can't be opened may still be removed.
        return ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0 ? 0 : errno;
    }
    uint64_t own = 0;
    if (!mountOf(folder.get(), own))
        return errno;
    if (own != mount)
        return EBUSY; // another volume is mounted here: never walked into
    // A child that fails does not end the loop: the others are still removed, and the first errno
    // is kept. It also outlives the failure of the final rmdir, which would only say that the
    // folder is not empty.
    int error = 0;
    const std::vector<std::string> names = namesIn(folder.get(), error);
    for (const std::string &child : names) {
        const int failed = removeAt(folder.get(), child.c_str(), own);
        if (error == 0)
            error = failed;
    }
    if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0 && error == 0)
        error = errno;
    return error;
}

// Removes the original `name` in `sourceDir` where `copyDir` holds the same at `copyName`.
bool removeMatchingAt(int sourceDir, const char *name, int copyDir, const char *copyName,
                      uint64_t mount) {
    const std::optional<Item> original = itemAt(sourceDir, name);
    const std::optional<Item> copy = itemAt(copyDir, copyName);
    // Type and, for regular files, size decide whether the copy matches; contents are not compared
    // here. A missing copy keeps the original.
    if (!original || !copy || original->type != copy->type)
        return false;
    if (S_ISREG(original->type) && original->size != copy->size)
        return false;
    if (!S_ISDIR(original->type))
        return ::unlinkat(sourceDir, name, 0) == 0;
    Descriptor folder(::openat(sourceDir, name, kDirectoryFlags));
    Descriptor copied(::openat(copyDir, copyName, kDirectoryFlags));
    uint64_t own = 0;
    // Both folders must open before anything inside is removed, and an original that is a mount
    // point of another volume is left whole.
    if (!folder.valid() || !copied.valid() || !mountOf(folder.get(), own) || own != mount)
        return false;
    int error = 0;
    const std::vector<std::string> names = namesIn(folder.get(), error);
    bool whole = error == 0;
    // The recursive call stands before `whole` so that && can't skip it after a failure. With
    // children a, b and c and no copy of b, a and c are removed, while b and the folder stay.
    for (const std::string &child : names)
        whole = removeMatchingAt(folder.get(), child.c_str(), copied.get(), child.c_str(), own) &&
                whole;
    // Something saved into the folder after the listing keeps it too.
    return whole && ::unlinkat(sourceDir, name, AT_REMOVEDIR) == 0;
}

int syncVolume(const Path &root) {
    Descriptor fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return errno;
    return ::syncfs(fd.get()) == 0 ? 0 : errno;
}

bool lexists(const Path &path) {
    struct stat info {};
    // lstat looks at the link itself, so a link whose target is gone still counts as existing.
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

Preflight measureItems(const std::vector<Path> &items, std::optional<int64_t> fileSizeLimit,
                       std::stop_token stop) {
    Preflight result;
    Measure measure{fileSizeLimit, stop, result};
    for (const Path &item : items) {
        if (stop.stop_requested()) {
            result.stopped = true;
            break;
        }
        int64_t sum = 0;
        struct stat info {};
        // An item that can't be looked at still gets an entry in sizes, with 0 bytes, and the
        // measuring goes on.
        if (::lstat(item.c_str(), &info) != 0) {
            sum = 0;
        } else if (S_ISDIR(info.st_mode)) {
            Descriptor folder(::open(item.c_str(), kDirectoryFlags));
            if (folder.valid())
                sum = measure.folder(folder.get(), standardized(item));
            else
                ++result.unreadableFolders;
        } else if (S_ISREG(info.st_mode)) {
            sum = measure.file(info.st_size, item.string());
        }
        // Recorded before the stop check, so an item cut short by a stop keeps its partial sum
        // here and in the total.
        result.sizes[item.string()] = sum;
        result.totalBytes += sum;
        if (result.stopped)
            break;
    }
    return result;
}

std::optional<FileIdentifier> fileResourceIdentifier(const Path &url) {
    struct statx info {};
    if (::statx(AT_FDCWD, url.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO, &info) != 0)
        return std::nullopt;
    return FileIdentifier{makedev(info.stx_dev_major, info.stx_dev_minor), info.stx_ino};
}

bool containsItem(const Path &container, const Path &candidate) {
    const std::string folder = standardized(container);
    std::string path = standardized(candidate);
    if (isInside(path, folder))
        return true;
    // The paths differ as text, so from here on device and inode decide. The container's own
    // identity is taken, even when it is a link.
    const std::optional<FileIdentifier> identity = fileResourceIdentifier(container);
    if (!identity)
        return false;
    if (!CopyEngine::isFolder(container)) {
        const std::optional<FileIdentifier> other = fileResourceIdentifier(candidate);
        return other && *other == *identity;
    }
    // Each folder on the way up, links followed: a link or a second mount that leads into the
    // container is the container.
    while (!path.empty() && path != "/") {
        struct stat info {};
        // A part of the path that doesn't exist yet fails stat and the climb goes on, so a
        // destination still to be created can be tested. If /mnt/x is a second mount of the
        // container /data, /mnt/x/y fails to match, then /mnt/x has the device and inode of /data.
        if (::stat(path.c_str(), &info) == 0 && info.st_dev == identity->device &&
            info.st_ino == identity->inode)
            return true;
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            break;
        path.resize(slash);
    }
    return false;
}

bool supportsCloning(const Path &url) {
    struct statfs volume {};
    if (::statfs(url.c_str(), &volume) != 0)
        return false;
    if (volume.f_type == BTRFS_SUPER_MAGIC)
        return true;
    // Btrfs is settled by its type alone. Whether XFS can clone depends on how the volume was
    // formatted, so it has to be tried.
    if (volume.f_type != XFS_SUPER_MAGIC)
        return false;
    struct stat info {};
    if (::stat(url.c_str(), &info) != 0)
        return false;
    // The lock is held through the probe as well, so two threads can't probe one device at the
    // same time. An answer, yes or no, is kept per device until the process ends.
    static std::mutex lock;
    static std::map<dev_t, bool> probed;
    std::lock_guard guard(lock);
    if (const auto found = probed.find(info.st_dev); found != probed.end())
        return found->second;
    const Path folder = S_ISDIR(info.st_mode) ? url : url.parent_path();
    // O_TMPFILE files have no name in the folder and vanish when closed, so the probe leaves
    // nothing to clean up, whichever step fails.
    Descriptor from(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR));
    Descriptor to(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!from.valid() || !to.valid())
        return false; // not known: asked again next time
    char block[4096] = {};
    const bool clones = ::pwrite(from.get(), block, sizeof block, 0) == sizeof block &&
                        ::ioctl(to.get(), FICLONE, from.get()) == 0;
    probed[info.st_dev] = clones;
    return clones;
}

bool isVolumePresent(const Path &root) {
    return root == "/" || mountEntryForPath(root.string()).has_value();
}

// Returns 0 or an errno and never overwrites in the first call. It only renames: between two file
// systems it fails with EXDEV and copies nothing.
int moveItem(const Path &source, const Path &target) {
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL can also mean that a folder would move into itself; the plain rename below then fails
    // with it again.
    if (errno != EINVAL)
        return errno;
    // A server without the flag: what is there is looked at first (a small window remains).
    if (lexists(target))
        return EEXIST;
    return ::rename(source.c_str(), target.c_str()) == 0 ? 0 : errno;
}

std::optional<std::string> moveReplacing(const Path &source, const Path &target) {
    if (!lexists(target)) {
        const int error = moveItem(source, target);
        return error == 0 ? std::nullopt : std::optional(CopyEngine::message(error));
    }
    // The old item steps aside under a temporary name before the new one moves in, so it can be
    // put back if that second move fails. Deleting it first would leave nothing to return to.
    const Path aside = CopyEngine::temporarySibling(target);
    if (const int error = moveItem(target, aside); error != 0)
        return CopyEngine::message(error);
    if (const int error = moveItem(source, target); error != 0) {
        // When even the way back fails, the old item gets a visible name, so that it isn't left
        // under a hidden temporary one.
        if (moveItem(aside, target) != 0)
            moveAside(aside, target);
        return CopyEngine::message(error);
    }
    // The new item is in place by now, so failing to remove the old one still counts as success;
    // whatever remains of it is renamed.
    if (removeItem(aside) != 0)
        moveAside(aside, target);
    return std::nullopt;
}

// For "report.txt" the name is "report (old).txt", or "report (old 2).txt" if that is taken. The
// result of the move is not reported: if it fails, the item stays where it is.
void moveAside(const Path &item, const Path &namedAfter) {
    const Path destination =
        CopyEngine::uniqueSibling(namedAfter.filename().string(), "old", namedAfter.parent_path(),
                                  CopyEngine::isFolder(item));
    moveItem(item, destination);
}

// The exchange swaps both names in one step, so `original` is at no moment missing. Both items
// must exist. A nonzero result means that nothing was swapped; 0 is returned even if the old item
// could only be renamed.
int replaceItem(const Path &original, const Path &replacement) {
    if (::renameat2(AT_FDCWD, replacement.c_str(), AT_FDCWD, original.c_str(), RENAME_EXCHANGE) !=
        0)
        return errno;
    // The old item now sits at the replacement's name.
    if (removeItem(replacement) != 0)
        moveAside(replacement, original);
    return 0;
}

int removeItem(const Path &path) {
    std::string name;
    Descriptor parent = openParent(path, name);
    if (!parent.valid())
        return errno;
    // "/" yields an empty name, and a path ending in ".." would name a folder above; neither is
    // removed.
    if (name.empty() || name == "." || name == "..")
        return EINVAL;
    // Taken from the parent, so an item that is itself a mount point differs from it and ends in
    // EBUSY.
    uint64_t mount = 0;
    if (!mountOf(parent.get(), mount))
        return errno;
    return removeAt(parent.get(), name.c_str(), mount);
}

// True only if the original is gone completely. On false, parts of a folder may already have been
// removed, each of them matched in the copy first.
bool removeMoved(const Path &source, const Path &copy) {
    std::string name, copyName;
    Descriptor parent = openParent(source, name);
    Descriptor copyParent = openParent(copy, copyName);
    uint64_t mount = 0;
    if (!parent.valid() || !copyParent.valid() || !mountOf(parent.get(), mount))
        return false;
    return removeMatchingAt(parent.get(), name.c_str(), copyParent.get(), copyName.c_str(), mount);
}

Settled settle(const std::vector<CopyEngine::Entry> &entries, const std::vector<int> &finished,
               const std::map<int, std::vector<std::string>> &skipped, bool move,
               const Path &destinationRoot, const SettleHooks &hooks) {
    Settled settled;
    // A move removes originals only once their copies are known to be on the drive: the flush
    // reports the write-back errors of the copies.
    bool flushed = true;
    // One flush serves the whole move. A plain copy removes no originals and goes without it.
    if (move && !finished.empty())
        flushed = (hooks.syncVolume ? hooks.syncVolume(destinationRoot)
                                    : syncVolume(destinationRoot)) == 0;
    for (const int index : finished) {
        if (index < 0 || index >= static_cast<int>(entries.size()))
            continue;
        const CopyEngine::Entry &entry = entries[static_cast<size_t>(index)];
        const Path &final = entry.finalDestination;
        if (entry.replacing) {
            // On success the copy's temporary name is free again and the entry goes on to the
            // removal step like any other.
            const int error = replaceItem(final, entry.destination);
            std::optional<std::string> text;
            // The exchange can fail because the file system doesn't offer it or because the old
            // item has gone meanwhile. While the copy still exists, moveReplacing tries again with
            // plain moves; otherwise the errno is all there is to report.
            if (error != 0) {
                if (!lexists(entry.destination))
                    text = CopyEngine::message(error);
                else
                    text = moveReplacing(entry.destination, final);
            }
            if (text) {
                std::string line =
                    fillIn(Tarsel::transferText("“%1”: %2"), {final.filename().string(), *text});
                // The old item could not be replaced, so the copy is kept beside it under a free
                // name, such as "report (copy).txt". If that move fails too, the copy is removed
                // rather than left under its temporary name.
                if (lexists(entry.destination)) {
                    const Path kept = CopyEngine::uniqueSibling(
                        final.filename().string(), "copy", final.parent_path(),
                        CopyEngine::isFolder(entry.destination));
                    if (moveItem(entry.destination, kept) == 0)
                        line += " " + fillIn(Tarsel::transferText("The new copy is called “%1”."),
                                             {kept.filename().string()});
                    else
                        removeItem(entry.destination);
                }
                settled.notReplaced.push_back(std::move(line));
                // Skips the rest for this entry: it doesn't count as arrived, and a move keeps its
                // original.
                continue;
            }
        }
        settled.arrived.push_back(final);
        if (!move)
            continue;
        // An original with parts left out of the copy stays whole, since removing it would lose
        // those parts.
        if (const auto found = skipped.find(index);
            found != skipped.end() && !found->second.empty()) {
            ++settled.keptWithSkips;
            continue;
        }
        // After a failed flush no original is removed, and each one that gets this far is counted.
        if (!flushed) {
            ++settled.notRemoved;
            continue;
        }
        // Asked anew for each entry, because the drive can go away between two removals.
        const bool present =
            destinationRoot == "/" || (hooks.volumePresent ? hooks.volumePresent(destinationRoot)
                                                           : isVolumePresent(destinationRoot));
        if (!present || !removeMoved(entry.source, final))
            ++settled.notRemoved;
    }
    return settled;
}

} // namespace Tarsel::TransferSupport
