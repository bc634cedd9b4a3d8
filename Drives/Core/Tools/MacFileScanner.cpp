/*
 * Walks a drive with fts, sorts macOS leftovers into groups with their sizes, and deletes the
 * groups it is handed. scan collects paths; remove later takes each path afresh, measures it with
 * treeSize and passes it to removePath. Because the drive can change between the two, removePath
 * looks up the type of each item again instead of relying on the scan. The walks share walkOptions
 * and the Walk holder, whose destructor closes the handle on early returns too.
 */
#include "Drives/Core/Tools/MacFileScanner.h"

#include <fcntl.h>
#include <fts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <set>

namespace Tarsel::MacFileScanner {
namespace {

// FTS_NOCHDIR leaves the working directory alone, which all threads of the process share, and
// keeps the paths fts reports usable from where the process stands. FTS_PHYSICAL reports links
// themselves, and FTS_XDEV keeps the walk on the root's device.
constexpr int walkOptions = FTS_NOCHDIR | FTS_PHYSICAL | FTS_XDEV;

const std::set<std::string> &systemNames() {
    static const std::set<std::string> names = {".Spotlight-V100", ".fseventsd", ".TemporaryItems",
                                                ".DocumentRevisions-V100", ".apdisk"};
    return names;
}

// Accepts a folder on the way in (FTS_D) and not on the way out (FTS_DP), so it is counted once.
// Entries that fts reports as errors are left out.
bool taken(const FTSENT *entry) {
    return entry->fts_info == FTS_D || entry->fts_info == FTS_DEFAULT || entry->fts_info == FTS_F ||
           entry->fts_info == FTS_SL;
}

int64_t sizeOf(const FTSENT *entry) {
    const struct stat *facts = entry->fts_statp;
    if (!facts) {
        return 0;
    }
    // st_blocks counts units of 512 bytes, whatever the file system's own block size. A 10-byte
    // file with 8 blocks counts as 4096; with no blocks reported it counts as 10.
    const int64_t allocated = int64_t(facts->st_blocks) * 512;
    return allocated > 0 ? allocated : int64_t(facts->st_size);
}

std::string lastComponent(const std::string &path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Without trailing slashes lastComponent finds a name, and scan can recognise the root by
// comparing paths. "/" stays as it is.
std::string standardized(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// An fts walk of one path, closed with the holder.
struct Walk {
    FTS *fts = nullptr;
    explicit Walk(const std::string &path) {
        // fts_open wants writable strings, so it gets a copy. It keeps its own copy of the path,
        // and this one may end with the constructor.
        std::string copy = path;
        char *roots[] = {copy.data(), nullptr};
        fts = ::fts_open(roots, walkOptions, nullptr);
    }
    ~Walk() {
        if (fts) {
            ::fts_close(fts);
        }
    }
};

} // namespace

bool hasMagic(const std::string &path, std::string_view magic) {
    // What the walk saw as a regular file may be a FIFO by now: opening one without O_NONBLOCK
    // would wait for a writer for good.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat facts {};
    std::array<char, 16> head{};
    bool matches = false;
    // fstat asks about the open descriptor, so the file that is checked is the file that is read.
    // A magic longer than `head` never matches.
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && magic.size() <= head.size()) {
        const ssize_t got = ::read(fd, head.data(), magic.size());
        // A file shorter than the magic gives a short read and doesn't match. The comparison goes
        // by length because the magics contain zero bytes.
        matches = got == static_cast<ssize_t>(magic.size()) &&
                  std::string_view(head.data(), magic.size()) == magic;
    }
    ::close(fd);
    return matches;
}

int64_t treeSize(const std::string &path, const StopFlag &stop) {
    Walk walk(path);
    if (!walk.fts) {
        return 0;
    }
    int64_t total = 0;
    for (FTSENT *entry = ::fts_read(walk.fts); entry; entry = ::fts_read(walk.fts)) {
        if (!taken(entry)) {
            continue;
        }
        if (stop.isStopped()) {
            return total;
        }
        if (entry->fts_info != FTS_D) {
            total += sizeOf(entry);
        }
    }
    return total;
}

std::optional<std::vector<Group>> scan(const std::string &rootPath, const StopFlag &stop,
                                       Throttle &throttle,
                                       const std::function<void(int seen)> &progress) {
    const std::string root = standardized(rootPath);
    // The code below indexes this array by number, so its order has to stay: 0 AppleDouble, 1
    // .DS_Store, 2 system, 3 Trash. It is also the order of the result.
    std::array<Group, 4> groups{Group{Kind::appleDouble}, Group{Kind::dsStore}, Group{Kind::system},
                                Group{Kind::trash}};
    int seen = 0;
    {
        Walk walk(root);
        for (FTSENT *entry = walk.fts ? ::fts_read(walk.fts) : nullptr; entry;
             entry = ::fts_read(walk.fts)) {
            if (!taken(entry)) {
                continue;
            }
            const int64_t size = sizeOf(entry);
            if (++seen % 256 == 0) {
                if (stop.isStopped()) {
                    return std::nullopt;
                }
                if (throttle.ready()) {
                    progress(seen);
                }
            }
            const std::string path = entry->fts_path;
            const std::string name = lastComponent(path);
            // The root is left out even when its own name begins with a dot, so the drive's mount
            // point never becomes an item.
            if (!name.starts_with(".") || path == root) {
                continue;
            }
            // Level 1 is directly under the root. A ".Trashes" deeper down is walked like any
            // other folder.
            if (entry->fts_level == 1) {
                Group *group = systemNames().contains(name) ? &groups[2]
                               : name == ".Trashes"         ? &groups[3]
                                                            : nullptr;
                if (group) {
                    group->items.push_back(path);
                    // The outer walk won't enter this folder, so a walk of its own measures it. A
                    // stop in the middle leaves a partial sum, which the check after the loop
                    // discards with the rest while the flag stays set.
                    group->bytes += treeSize(path, stop);
                    // Without the skip, the walk would go on into the folder and could list a "._"
                    // file in it a second time, as an item of its own.
                    if (entry->fts_info == FTS_D) {
                        ::fts_set(walk.fts, entry, FTS_SKIP);
                    }
                    continue;
                }
            }
            // From here on an item must be a regular file. A folder named "._x" is not collected,
            // but the walk still enters it.
            if (entry->fts_info != FTS_F) {
                continue;
            }
            // The name is tested first, so only files with a fitting name are opened.
            if (name.starts_with("._") && hasMagic(path, appleDoubleMagic)) {
                groups[0].items.push_back(path);
                groups[0].bytes += size;
            } else if (name == ".DS_Store" && hasMagic(path, dsStoreMagic)) {
                groups[1].items.push_back(path);
                groups[1].bytes += size;
            }
        }
    }
    // The loop polls the flag at every 256th entry, so a walk of 100 entries is checked here for
    // the first time.
    if (stop.isStopped()) {
        return std::nullopt;
    }
    if (throttle.ready()) {
        progress(seen);
    }
    std::vector<Group> found;
    for (auto &group : groups) {
        if (!group.items.empty()) {
            found.push_back(std::move(group));
        }
    }
    return found;
}

std::optional<std::string> removePath(const std::string &path, bool mayBeTree) {
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) != 0) {
        // A path that is already gone counts as success, since that is the result wanted. unlink
        // and the tree walk below treat ENOENT the same way.
        return errno == ENOENT ? std::nullopt : std::optional<std::string>(std::strerror(errno));
    }
    if (!S_ISDIR(facts.st_mode)) {
        if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
            return std::nullopt;
        }
        return std::string(std::strerror(errno));
    }
    if (!mayBeTree) {
        return std::string(std::strerror(EISDIR));
    }
    Walk walk(path);
    if (!walk.fts) {
        return std::string(std::strerror(errno));
    }
    std::optional<std::string> first;
    for (FTSENT *entry = ::fts_read(walk.fts); entry; entry = ::fts_read(walk.fts)) {
        int result = 0;
        switch (entry->fts_info) {
        case FTS_F:
        case FTS_DEFAULT:
        case FTS_SL:
        case FTS_SLNONE:
            result = ::unlink(entry->fts_accpath);
            break;
        // A folder comes up as FTS_DP after its contents, when rmdir can find it empty. Its
        // earlier FTS_D visit falls to the default case.
        case FTS_DP:
            result = ::rmdir(entry->fts_accpath);
            break;
        default:
            continue;
        }
        // The walk goes on after a failure and keeps the first error, which is nearest the cause:
        // a file that can't be unlinked also makes rmdir of its folder fail as not empty.
        if (result != 0 && errno != ENOENT && !first) {
            first = std::strerror(errno);
        }
    }
    return first;
}

Removal remove(const std::vector<Group> &groups, const StopFlag &stop, Throttle &throttle,
               const std::function<void(int done, int total)> &progress) {
    int total = 0;
    for (const Group &group : groups) {
        total += static_cast<int>(group.items.size());
    }
    Removal tally;
    int position = 0;
    for (const Group &group : groups) {
        const bool mayBeTree = group.kind == Kind::system || group.kind == Kind::trash;
        for (const std::string &item : group.items) {
            if (stop.isStopped()) {
                return tally;
            }
            ++position;
            const std::string path = standardized(item);
            const StopFlag measuring; // a stop ends the run, never one item's deletion
            // Measured before the deletion, since nothing is left to measure afterwards. The size
            // is added only on success, so a folder deleted in part counts as failed and adds no
            // bytes.
            const int64_t size = treeSize(path, measuring);
            if (auto error = removePath(path, mayBeTree)) {
                ++tally.failed;
                if (!tally.firstError) {
                    tally.firstError = lastComponent(path) + ": " + *error;
                }
            } else {
                ++tally.removed;
                tally.bytes += size;
            }
            // Failed items advance `position` too, so progress counts items handled, not items
            // removed.
            if (throttle.ready()) {
                progress(position, total);
            }
        }
    }
    return tally;
}

} // namespace Tarsel::MacFileScanner
