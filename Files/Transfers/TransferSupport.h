// What the transfer code shares, without state: measuring the chosen items, file identity and
// volume tests, moving without replacing, putting a new item in place over an old one, settling a
// finished copy or move, and the one removal every file operation uses.
//
// Every walk and every removal works on directory descriptors: each name is opened relative to its
// folder without following links, and a removal never goes into another mounted volume.
#pragma once

#include "Files/Transfers/CopyEngine.h"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace Tarsel::TransferSupport {

using Path = std::filesystem::path;

// The measured sizes of the chosen items.
struct Preflight {
    int64_t totalBytes = 0;
    std::map<std::string, int64_t> sizes; // bytes of each chosen item, by its path
    std::vector<Path> tooBig;             // files larger than the limit given
    int64_t tooBigBytes = 0;
    int unreadableFolders = 0; // chosen or inner folders that could not be opened at all
    int partlyReadFolders = 0; // folders whose listing broke off, or with entries that vanished
    bool stopped = false;      // the stop token ended the walk early: the sums are partial
};

// Measures the items: regular files count their size; "._" files and links never count; a
// folder counts everything below it. With a limit, a file larger than it goes to `tooBig` instead
// of the sums. Unreadable items count 0. `stop` is checked between entries.
Preflight measureItems(const std::vector<Path> &items, std::optional<int64_t> fileSizeLimit,
                       std::stop_token stop = {});

// A file's identity: device and inode, links not followed.
struct FileIdentifier {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentifier &) const = default;
};
std::optional<FileIdentifier> fileResourceIdentifier(const Path &url);

// Whether `candidate` is `container` or lies inside it, by path or because a folder above the
// candidate is the container (through a link, another mount of it).
bool containsItem(const Path &container, const Path &candidate);

// Whether the volume of `url` clones files: btrfs, or xfs where a clone between two files of the
// volume succeeds (probed once per volume).
bool supportsCloning(const Path &url);

// Whether the volume mounted at `root` is still there: always for "/".
bool isVolumePresent(const Path &root);

// Moves `source` to `target` unless something is there: 0, or the errno (EEXIST when taken).
// Where a file system lacks the no-replace flag, the target is looked at first.
int moveItem(const Path &source, const Path &target);

// Moves the source to the target, replacing what is there: nothing, or the error text. A target
// that the source could not replace is restored, or kept beside it as "Name (old)".
std::optional<std::string> moveReplacing(const Path &source, const Path &target);

// Moves `item` to the "old" sibling of `namedAfter` (Report (old).pdf); failures are ignored.
void moveAside(const Path &item, const Path &namedAfter);

// Puts `replacement` at `original`'s place and removes the old item (kept as "(old)" when it can't
// go): an exchange where the file system has one, else moveReplacing. 0 or the errno.
int replaceItem(const Path &original, const Path &replacement);

// Removes a file, a link or a folder with everything in it, links never followed. A folder that
// holds another mounted volume is not entered: it and the folders above it stay (EBUSY). 0, or the
// errno of the first failure.
int removeItem(const Path &path);

// Removes the original `source` of a move bottom-up, but only what `copy` holds at the same
// relative path with the same type (and size, for regular files): anything else keeps its folder.
// True when the whole original went.
bool removeMoved(const Path &source, const Path &copy);

// The result of settling.
struct Settled {
    std::vector<Path> arrived;
    int keptWithSkips = 0;
    int notRemoved = 0;
    std::vector<std::string> notReplaced;
    bool operator==(const Settled &) const = default;
};

// Seams of settling for tests: the flush of the destination volume (0 or an errno) and the test
// that it is still mounted.
struct SettleHooks {
    std::function<int(const Path &root)> syncVolume;
    std::function<bool(const Path &root)> volumePresent;
};

// Replaces old items by their new copies and, when moving, removes the originals that arrived
// whole. A flush that fails keeps every original.
Settled settle(const std::vector<CopyEngine::Entry> &entries, const std::vector<int> &finished,
               const std::map<int, std::vector<std::string>> &skipped, bool move,
               const Path &destinationRoot, const SettleHooks &hooks = {});

} // namespace Tarsel::TransferSupport
