// Copies an ordered list of items (files or whole folders) to their destinations, never over
// anything that exists. It reports progress, honours the job's pause and stop flags, leaves out
// the paths it is told to skip and every "._" file, can read each finished item back to check it
// (CopyCheck), and cleans up what a stopped run leaves behind. The copy and move operation is its
// one caller, once per job, on a background thread.
#pragma once

#include "Files/Transfers/TransferControl.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarsel::CopyEngine {

// One item to copy.
struct Entry {
    std::filesystem::path source;
    // Where the copy is written: the final place, or a temporary sibling of it when the item
    // replaces an existing one.
    std::filesystem::path destination;
    std::filesystem::path finalDestination; // not read by the engine
    bool replacing = false;
    int64_t size = 0; // bytes measured before the run (0 when unknown); for progress only
};

// One progress report; every count covers the whole run.
struct Progress {
    int64_t copied = 0;
    int64_t checked = 0;
    int files = 0;
    bool checking = false;
    bool operator==(const Progress &) const = default;
};

struct CheckFailure {
    std::string name;      // display name of the file that failed its check
    bool mismatch = false; // contents differ; false when a side could not be read back
    int32_t code = 0;      // the errno when it could not be read back, 0 for a mismatch
    bool operator==(const CheckFailure &) const = default;
};

struct Outcome {
    std::vector<int> finished; // indexes of the entries copied (and checked) completely, in order
    // For each finished entry that left something out: the full source paths left out inside it.
    std::map<int, std::vector<std::string>> skipped;
    int filesDone = 0;
    std::optional<std::string> error; // the message of the failure that stopped the run
    bool cancelled = false;
    // What a stopped run left at a destination: a partly copied folder or an item that could not
    // be removed.
    std::optional<std::filesystem::path> leftover;
    bool leftoverRenamed = false; // leftover is the folder renamed with the word "incomplete"
    std::optional<CheckFailure> checkFailed;
    // The entry whose copy had begun when the run stopped.
    std::optional<int> stoppedAt;
};

using Report = std::function<void(const Progress &)>;

// Runs the copy on the calling thread and calls `report` there: at most every 0.1 s, and at the
// start of each check and the end of each entry. With clone, files are cloned where the file
// system can; with verify, each finished entry is read back and compared.
Outcome run(const std::vector<Entry> &entries, const std::set<std::string> &skip, bool clone,
            bool verify, TransferControl &control, const Report &report);

// The user's text for an errno.
std::string message(int32_t errnoValue);

// A sibling of `url` named ".tarsel-" and 8 lower-case hexadecimal characters of a new random
// identifier. Nothing is created.
std::filesystem::path temporarySibling(const std::filesystem::path &url);

// The first name free in `folder` made of `name`'s base, " (word)" or " (word N)" from the second
// try on, and the extension (files only). Names stay under 256 bytes of UTF-8: the base loses
// whole characters from its end.
std::filesystem::path uniqueSibling(const std::string &name, const std::string &word,
                                    const std::filesystem::path &folder, bool isFolder);

// Whether the item is a folder, links not followed.
bool isFolder(const std::filesystem::path &url);

} // namespace Tarsel::CopyEngine
