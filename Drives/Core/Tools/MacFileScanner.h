// Finds the hidden files macOS leaves on a drive and deletes the ones the user confirms: "._"
// AppleDouble companions and ".DS_Store" files anywhere (recognised by their first bytes), the
// search index and change-log folders at the top of the drive, and the drive's Trash. One walk
// with fts that follows no link and never enters another mounted volume. Qt-free; the app's
// model runs it on a worker and hears of it through callbacks.
#pragma once

#include "Drives/Core/Tools/SpeedTestRunner.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarsel::MacFileScanner {

enum class Kind { appleDouble, dsStore, system, trash };

struct Group {
    Kind kind = Kind::appleDouble;
    std::vector<std::string> items = {}; // paths, in the order the walk met them
    int64_t bytes = 0;
    bool operator==(const Group &) const = default;
};

struct Removal {
    int removed = 0;
    int64_t bytes = 0;
    int failed = 0;
    std::optional<std::string> firstError = {}; // the first failed item's name, ": " and the error
    bool operator==(const Removal &) const = default;
};

inline constexpr std::string_view appleDoubleMagic{"\x00\x05\x16\x07", 4};
inline constexpr std::string_view dsStoreMagic{"\x00\x00\x00\x01"
                                               "Bud1",
                                               8};

// The groups found under `root`, in kind order, kinds without items left out; none when `stop`
// was set. `progress` hears the number of entries examined, at most once per throttle interval.
std::optional<std::vector<Group>> scan(const std::string &root, const StopFlag &stop,
                                       Throttle &throttle,
                                       const std::function<void(int seen)> &progress);

// Deletes the groups' items one after the other until `stop` is set. Only system and trash items
// may be folders; a "._" or ".DS_Store" item is unlinked as the file the walk saw, and whatever
// took its place since (a folder) fails and stays.
Removal remove(const std::vector<Group> &groups, const StopFlag &stop, Throttle &throttle,
               const std::function<void(int done, int total)> &progress);

// Deletes one path: a file or link, or, with `mayBeTree`, a folder with all it holds. Nothing
// when it is gone; else the first error's text.
std::optional<std::string> removePath(const std::string &path, bool mayBeTree);

// Whether the regular file at `path` begins with `magic` (no link followed; anything else, or a
// file that can't be read, doesn't).
bool hasMagic(const std::string &path, std::string_view magic);

// The allocated bytes of what `path` names, folders counted by what they hold; what was summed
// when `stop` is set.
int64_t treeSize(const std::string &path, const StopFlag &stop);

} // namespace Tarsel::MacFileScanner
