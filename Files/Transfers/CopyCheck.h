// Reads a finished copy back from the drive and compares it with its original by SHA-256 of the
// whole contents of every regular file. The copy's data is pushed to the drive and dropped from
// the page cache first, and then read with O_DIRECT, so the check sees what the drive holds rather
// than what memory still has. Files of 8 MiB and more hash both sides at once (the original on a
// background queue). Pause and stop are honoured before every read of either side.
#pragma once

#include "Files/Transfers/TransferControl.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Tarsel::CopyCheck {

using SHA256Digest = std::array<uint8_t, 32>;

// The outcome of hashing one file.
struct Digest {
    enum class Kind { done, failed, cancelled };
    Kind kind = Kind::failed;
    SHA256Digest sha256{}; // for done
    int32_t code = 0;      // the errno, for failed

    static Digest done(const SHA256Digest &sha256) { return {Kind::done, sha256, 0}; }
    static Digest failed(int32_t code) { return {Kind::failed, {}, code}; }
    static Digest cancelled() { return {Kind::cancelled, {}, 0}; }
    bool operator==(const Digest &) const = default;
};

// The outcome of checking one item or one file. `name` is the item's last component for a single
// file, the path relative to the item's folder for a file inside one (2021/IMG_0001.JPG).
struct Result {
    enum class Kind { mismatch, unreadable, match, cancelled };
    Kind kind = Kind::match;
    std::string copy; // path of the copied file, for mismatch and unreadable
    std::string name;
    int32_t code = 0; // the errno, for unreadable

    static Result mismatch(std::string copy, std::string name) {
        return {Kind::mismatch, std::move(copy), std::move(name), 0};
    }
    static Result unreadable(std::string copy, std::string name, int32_t code) {
        return {Kind::unreadable, std::move(copy), std::move(name), code};
    }
    static Result match() { return {}; }
    static Result cancelled() { return {Kind::cancelled, {}, {}, 0}; }
    bool operator==(const Result &) const = default;
};

// Bytes checked so far in this item (check) or base + bytes checked in this pair (checkFile).
using Progress = std::function<void(int64_t)>;

// Files of this size and more hash the original and the copy at the same time.
constexpr int64_t kParallelSize = 8 << 20;

// Checks an item: a file, or every regular file inside a folder (names beginning with "._" and the
// full source paths in `skip` left out; files only the copy has go unnoticed). Links and special
// files match without being compared.
Result check(const std::filesystem::path &source, const std::filesystem::path &copy,
             const std::set<std::string> &skip, const TransferControl &control,
             const Progress &progress);

// Checks one file pair.
Result checkFile(const std::string &source, const std::string &copy, const std::string &name,
                 const TransferControl &control, int64_t base, const Progress &progress);

// Checks the files of a folder while it is still being copied: the copier hands over each regular
// file once it is complete, in the order of its walk, and goes on copying. Files are read back once
// a syncfs of the copy's drive that began after they came has returned, several at a time; their
// results are taken in the order the files came, as check() takes those of its walk. Progress is
// reported on the calling thread, from add(), poll() and finish().
class FolderChecks {
public:
    // `copy`: the folder the copy is written to (its parent folder must exist).
    FolderChecks(const std::filesystem::path &copy, const TransferControl &control,
                 Progress progress);
    ~FolderChecks(); // abandons the checks still running and waits for them
    FolderChecks(const FolderChecks &) = delete;
    FolderChecks &operator=(const FolderChecks &) = delete;

    // A file copied completely: `source` and `copy` are full paths, `name` the path inside the
    // folder, `size` the original's. False once a file failed its check (finish() tells which).
    bool add(std::string source, std::string copy, std::string name, int64_t size);
    // Takes the results that are in; false once a file failed its check.
    bool poll();
    // Every file handed over checked: the first result that is not a match in their order, else
    // match (cancelled when the job was stopped).
    Result finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The paths of `paths` that lie inside `folder`, relative to it; others are dropped.
std::set<std::string> relativeSkips(const std::set<std::string> &paths,
                                    const std::filesystem::path &folder);

// Pushes a file's data to the drive and drops its pages from the page cache. Failures are
// ignored.
void dropCachedPages(const std::string &path);

} // namespace Tarsel::CopyCheck
