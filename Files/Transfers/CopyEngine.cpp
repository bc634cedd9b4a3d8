/*
 * Copies a list of entries one after another and reports how each ended, optionally comparing
 * every copy with its original. For each entry, run() drives the tree copier, whose events reach
 * CopyContext::status(); that method keeps the progress figures, remembers the path being written
 * and decides whether copying goes on. With verification, a single file is checked after its copy,
 * while a folder's files go to background checks during the copy. The first failure or stop ends
 * the whole run through stopEntry(), which cleans up only what this run made. The naming helpers
 * at the end build free sibling names.
 */
#include "Files/Transfers/CopyEngine.h"

#include "Files/Transfers/CopyCheck.h"
#include "Files/Transfers/Localized.h"
#include "Files/Transfers/TreeCopy.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace Tarsel::CopyEngine {

namespace {

using namespace std::chrono_literals;
using Answer = TreeCopy::Answer;
using What = TreeCopyEvent::What;
using Stage = TreeCopyEvent::Stage;

// A path ending in a slash has an empty filename, so its parent is used: "/a/Trip/" gives
// "/a/Trip" and then "Trip".
std::string lastComponent(const std::string &path) {
    std::filesystem::path p(path);
    if (!p.has_filename())
        p = p.parent_path();
    return p.filename().string();
}

// Because lstat does not follow links, a dangling link counts as existing. Any lstat failure, not
// only a missing item, gives false.
bool exists(const std::string &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// For a link this is the size of the link itself, not of its target; an item that can't be
// examined counts as 0.
int64_t sizeOf(const std::string &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_size : 0;
}

std::string couldNotCopy(const std::string &path, int error) {
    return fillIn(Tarsel::transferText("Couldn't copy “%1”: %2"), {lastComponent(path), message(error)});
}

// The state of one run, shared with the copier's status callback.
struct CopyContext {
    CopyContext(TransferControl &control, const std::set<std::string> &skip, const Report &report)
        : control(control), skip(skip), report(report) {}

    // The three references are not owned, so the caller's objects must outlive the run.
    TransferControl &control;
    const std::set<std::string> &skip;
    const Report &report;
    // Sum of the planned sizes of the entries already finished. itemDone adds the completed files
    // of the present entry, and current the bytes of the file in progress.
    int64_t base = 0;
    int64_t itemDone = 0;
    int64_t current = 0;
    int filesDone = 0;
    // The path stopEntry() may remove: the file being written, or the copy that failed its check.
    // Empty while there is nothing to remove, which includes the case where an item was already at
    // that path.
    std::optional<std::string> currentDestination;
    // Not reset between entries, since a set error ends the run.
    std::optional<std::string> error;
    int32_t errorCode = 0;
    // Source paths left out of the present entry. They are passed on in the outcome if the entry
    // finishes, and are also kept out of its check.
    std::vector<std::string> skipped;
    // Set by the first copier event that gets past the pause and stop test. stopEntry() needs it
    // before it reports a leftover that it could not rename or remove.
    bool itemStarted = false;
    int64_t checkedBase = 0;
    int64_t checkedItem = 0;
    bool checking = false;
    std::chrono::steady_clock::time_point lastReport{};
    int filesAtStart = 0;
    int64_t pendingSize = 0;
    // With verify, the files of a folder entry are checked while it is copied: each regular file
    // goes to `checks` once copied; a failed check stops the copy (`checksEnded`).
    CopyCheck::FolderChecks *checks = nullptr;
    std::string checkRoot; // the entry's source path and "/"
    mode_t currentType = 0;
    bool checksEnded = false;

    // Unforced reports are dropped until more than 100 ms have passed since the last one sent, as
    // data events can come very often. Forced ones mark the start of a check and the end of an
    // entry, whose figures must not be lost.
    void sendReport(bool forced) {
        const auto now = std::chrono::steady_clock::now();
        if (!forced && now - lastReport <= 100ms)
            return;
        lastReport = now;
        // Example: with 100 bytes in finished entries, 20 in completed files of this one and 5 of
        // the current file, the copied figure is 125. Once the entry, planned at 50, is being
        // checked, it stands at 150 while the checked figure catches up.
        if (report)
            report(Progress{base + (checking ? pendingSize : itemDone + current),
                            checkedBase + checkedItem, filesDone, checking});
    }

    // Called by the copier for each event. Waiting here is what holds the copy during a pause; a
    // true result from the wait ends it, and run() then finds the reason in the control.
    Answer status(const TreeCopyEvent &event) {
        if (control.waitOutPause())
            return Answer::quit;
        itemStarted = true;

        if (event.stage == Stage::error) {
            if (event.what == What::xattr)
                return Answer::proceed; // attributes the destination refuses never stop a copy
            errorCode = event.error;
            // EEXIST means the item at that path was not made by this copy, so its path is
            // forgotten and the cleanup leaves it alone.
            if (event.error == EEXIST)
                currentDestination.reset();
            error = couldNotCopy(event.source, event.error);
            return Answer::quit;
        }
        switch (event.what) {
        case What::special:
            // Sockets, FIFOs and device nodes are not copied; a move keeps the original.
            skipped.push_back(event.source);
            break;
        case What::file:
            if (event.stage == Stage::start) {
                if (skip.contains(event.source)) {
                    skipped.push_back(event.source);
                    return Answer::skip;
                }
                // Linux carries no "._X" file as X's metadata: copying it as it is would be
                // wrong, dropping it silently would lose it, so it is listed as left out.
                if (lastComponent(event.source).starts_with("._")) {
                    skipped.push_back(event.source);
                    return Answer::skip;
                }
                current = 0;
                // Kept until the finish event, where handOver() uses it to tell regular files from
                // the rest.
                currentType = event.type;
                // Looked up before anything is written. An item already there is not recorded, so
                // a stop halfway through does not remove it.
                if (exists(event.destination))
                    currentDestination.reset();
                else
                    currentDestination = event.destination;
            } else if (event.stage == Stage::finish) {
                // The size moves from current to itemDone in one step, so the bytes are not
                // counted twice. The same number goes to the checks.
                const int64_t size = sizeOf(event.source);
                itemDone += size;
                current = 0;
                ++filesDone;
                currentDestination.reset();
                // Comes after the path was cleared: this file is complete, and a failed check may
                // concern an earlier one, whose path takeCheckResult() fills in later.
                if (checks && !handOver(event, size))
                    return Answer::quit;
            }
            break;
        case What::data:
            current = event.copied;
            break;
        default:
            break;
        }
        sendReport(false);
        return Answer::proceed;
    }

    // Hands a finished file to the checks; false when a check failed, which ends the copy.
    bool handOver(const TreeCopyEvent &event, int64_t size) {
        // With the root "/s/Trip/", the source "/s/Trip/2021/a.jpg" is handed over as
        // "2021/a.jpg". Anything that is not a regular file is not compared, but poll() still runs
        // so that an earlier failure stops the copy soon.
        const bool going = S_ISREG(currentType) && event.source.starts_with(checkRoot)
                               ? checks->add(event.source, event.destination,
                                             event.source.substr(checkRoot.size()), size)
                               : checks->poll();
        checksEnded = !going;
        return going;
    }
};

// Moves a partly copied folder to "Name (incomplete)", or the next free number; the empty path
// when it could not be moved.
std::filesystem::path renameIncomplete(const std::filesystem::path &destination) {
    const std::filesystem::path folder = destination.parent_path();
    const std::string name = destination.filename().string();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // Passing true for a folder keeps dots in its name: "v1.2" becomes "v1.2 (incomplete)",
        // not "v1 (incomplete).2".
        const std::filesystem::path target = uniqueSibling(name, "incomplete", folder, true);
        // Another process may take the name between the search and the rename. RENAME_NOREPLACE
        // then fails with EEXIST instead of overwriting, and the next attempt looks for a new
        // name; any other error gives up.
        if (::renameat2(AT_FDCWD, destination.c_str(), AT_FDCWD, target.c_str(),
                        RENAME_NOREPLACE) == 0)
            return target;
        if (errno != EEXIST)
            break;
    }
    return {};
}

// Turns the check's result into the entry's failure, if it is one.
void takeCheckResult(const CopyCheck::Result &result, bool folder, CopyContext &context,
                     Outcome &outcome) {
    switch (result.kind) {
    case CopyCheck::Result::Kind::mismatch:
        outcome.checkFailed = CheckFailure{result.name, true, 0};
        context.error = fillIn(
            Tarsel::transferText("“%1” didn't match the original after copying, so the copy was deleted."),
            {result.name});
        break;
    case CopyCheck::Result::Kind::unreadable:
        outcome.checkFailed = CheckFailure{result.name, false, result.code};
        context.error =
            fillIn(Tarsel::transferText("Couldn't check “%1”: %2"), {result.name, message(result.code)});
        break;
    case CopyCheck::Result::Kind::match:
    case CopyCheck::Result::Kind::cancelled:
        return; // a stop during the check is seen by the caller
    }
    // For a folder only the failed file is to be removed, so its path is left for stopEntry(). A
    // single file needs no path, as stopEntry() removes the entry's destination itself.
    if (folder)
        context.currentDestination = result.copy;
}

// The check step of a copied entry: a folder's files were handed to `checks` while it was copied.
void checkEntry(const Entry &entry, bool folder, CopyCheck::FolderChecks *checks,
                CopyContext &context, Outcome &outcome) {
    context.checking = true;
    // Folder checks have been advancing this figure during the copy, so resetting it for them
    // would make the progress jump back.
    if (!checks)
        context.checkedItem = 0;
    context.pendingSize = entry.size;
    context.sendReport(true);
    CopyCheck::Result result;
    if (checks) {
        result = checks->finish();
    } else {
        // Items the copier left out have no copy to compare with, so they are added to the
        // caller's own skips.
        std::set<std::string> skip = context.skip;
        skip.insert(context.skipped.begin(), context.skipped.end());
        result = CopyCheck::check(entry.source, entry.destination, skip, context.control,
                                  [&](int64_t bytes) {
                                      context.checkedItem = bytes;
                                      context.sendReport(false);
                                  });
    }
    context.checking = false;
    context.checkedItem = 0;
    takeCheckResult(result, folder, context, outcome);
}

// Removes the item at `path` that this run made: the entry's own destination, or an item in it,
// reached from the destination folder this run made (TreeCopy::removeMade). A path outside the
// entry's destination is left alone.
void removeMadeAt(const Entry &entry, const TreeCopy::Result &copied, const std::string &path) {
    // The character after the prefix must be a slash. With "/d/Trip" as destination,
    // "/d/Trip/a.jpg" is removed as "a.jpg", while "/d/Trip2/a.jpg" shares the prefix but is left
    // alone.
    const std::string top = entry.destination.string();
    if (path == top)
        TreeCopy::removeMade(entry.destination, copied);
    else if (path.size() > top.size() + 1 && path.starts_with(top) && path[top.size()] == '/')
        TreeCopy::removeMade(entry.destination, copied, path.substr(top.size() + 1));
}

// Records why the entry ended and clears up after it. A stop takes precedence over an error. An
// unfinished folder is removed if it was to replace something, otherwise kept under an
// "(incomplete)" name and reported as leftover; an unfinished single file is removed.
void stopEntry(int index, const Entry &entry, bool folder, const TreeCopy::Result &copied,
               CopyContext &context, Outcome &outcome) {
    outcome.stoppedAt = index;
    if (context.control.cancelled())
        outcome.cancelled = true;
    else
        outcome.error =
            context.error ? *context.error : couldNotCopy(entry.source.string(), copied.error);
    // Only what this run made is removed or renamed: an item found at the destination stays, and
    // so does whatever was put in the place of what it made.
    const bool made = copied.createdTop && TreeCopy::isMade(entry.destination, copied);
    // Must come before the renaming below, because this path runs through the folder's present
    // name.
    if (context.currentDestination)
        removeMadeAt(entry, copied, *context.currentDestination);
    if (folder) {
        if (entry.replacing) {
            if (made)
                TreeCopy::removeMade(entry.destination, copied);
        } else if (made && exists(entry.destination.string())) {
            const std::filesystem::path renamed = renameIncomplete(entry.destination);
            outcome.leftover = renamed.empty() ? entry.destination : renamed;
            outcome.leftoverRenamed = !renamed.empty();
        } else if (made && context.itemStarted) {
            outcome.leftover = entry.destination;
        }
        return;
    }
    // With EEXIST the item at the destination is someone else's, so it is neither removed nor
    // reported.
    if (!made || copied.error == EEXIST || context.errorCode == EEXIST)
        return;
    TreeCopy::removeMade(entry.destination, copied);
    if (!entry.replacing && context.itemStarted && exists(entry.destination.string()))
        outcome.leftover = entry.destination;
}

} // namespace

Outcome run(const std::vector<Entry> &entries, const std::set<std::string> &skip, bool clone,
            bool verify, TransferControl &control, const Report &report) {
    Outcome outcome;
    CopyContext context{control, skip, report};
    TreeCopy copier;
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        const Entry &entry = entries[static_cast<size_t>(index)];
        if (control.cancelled()) {
            outcome.cancelled = true;
            break;
        }
        // Leaves the loop without calling stopEntry(), so the item found there is not touched.
        if (exists(entry.destination.string())) {
            outcome.error = fillIn(Tarsel::transferText("“%1” already exists there."),
                                   {lastComponent(entry.destination.string())});
            break;
        }
        const bool folder = isFolder(entry.source);
        context.itemDone = context.current = 0;
        context.currentDestination.reset();
        context.errorCode = 0;
        context.skipped.clear();
        context.itemStarted = false;
        context.filesAtStart = context.filesDone;

        std::unique_ptr<CopyCheck::FolderChecks> checks;
        if (verify && folder) {
            checks = std::make_unique<CopyCheck::FolderChecks>(entry.destination, control,
                                                               [&](int64_t bytes) {
                                                                   context.checkedItem = bytes;
                                                                   context.sendReport(false);
                                                               });
            context.checkRoot = entry.source.string() + "/";
        }
        context.checks = checks.get();
        context.checksEnded = false;
        const TreeCopy::Result copied =
            copier.copy(entry.source, entry.destination, clone,
                        [&](const TreeCopyEvent &event) { return context.status(event); });
        context.checks = nullptr;
        if (verify && copied.error == 0 && !context.error && !control.cancelled()) {
            checkEntry(entry, folder, checks.get(), context, outcome);
        } else if (context.checksEnded && !context.error && !control.cancelled()) {
            // A file failed its check while the copy went on: the file being copied goes too.
            if (context.currentDestination)
                removeMadeAt(entry, copied, *context.currentDestination);
            // Emptied because takeCheckResult() stores the failed copy's path in the same field,
            // for stopEntry() to remove.
            context.currentDestination.reset();
            takeCheckResult(checks->finish(), folder, context, outcome);
        }
        checks.reset(); // checks still running are abandoned before anything is cleaned up
        if (control.cancelled() || copied.error != 0 || context.error) {
            stopEntry(index, entry, folder, copied, context, outcome);
            break;
        }
        outcome.finished.push_back(index);
        if (!context.skipped.empty())
            outcome.skipped[index] = context.skipped;
        // The planned size is added rather than the bytes counted, so the total stays in step with
        // the entries' sizes even if files were skipped or changed size. The per-entry figures are
        // zeroed below, before the next report, or they would count twice.
        context.base += entry.size;
        if (verify)
            context.checkedBase += entry.size;
        context.checkedItem = context.itemDone = context.current = 0;
        context.currentDestination.reset();
        // An entry in which no file was finished, such as an empty folder, still counts as one.
        if (context.filesDone == context.filesAtStart)
            ++context.filesDone;
        context.sendReport(true);
    }
    outcome.filesDone = context.filesDone;
    return outcome;
}

std::string message(int32_t errnoValue) {
    switch (errnoValue) {
    case EPERM:
    case EACCES:
        return Tarsel::transferText("Tarsel isn't allowed to change this item.");
    case ENOENT:
        return Tarsel::transferText("The item isn't there any more.");
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOTCONN: // the file-system server has gone away
        return Tarsel::transferText("The drive stopped responding. Was it unplugged?");
    case EEXIST:
        return Tarsel::transferText("An item with that name already exists.");
    case EINVAL:
    case EILSEQ:
        return Tarsel::transferText("The name has characters this drive can't store (\\ / : * ? \" < > |).");
    case EFBIG:
        return Tarsel::transferText("The file is too big for this drive's format (FAT32 can't hold files of 4 "
                         "GB or more).");
    case ENOSPC:
        return Tarsel::transferText("The drive is full.");
    case EROFS:
        return Tarsel::transferText("The drive is read-only.");
    case ENAMETOOLONG:
        return Tarsel::transferText("The name is too long for this drive.");
    default: {
        // The GNU strerror_r may return a fixed string and leave the buffer unused, so its return
        // value is what counts. It is copied into the returned string before the buffer goes out
        // of scope.
        char buffer[256];
        return ::strerror_r(errnoValue, buffer, sizeof buffer);
    }
    }
}

// Builds a hidden name in the same folder, ".tarsel-" and eight hex digits. It does not look
// whether that name is taken.
std::filesystem::path temporarySibling(const std::filesystem::path &url) {
    unsigned char bytes[4] = {};
    // If random bytes can't be had, four bytes of the steady clock's count stand in for them.
    if (::getrandom(bytes, sizeof bytes, 0) != sizeof bytes) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        std::memcpy(bytes, &now, sizeof bytes);
    }
    char name[9];
    std::snprintf(name, sizeof name, "%02x%02x%02x%02x", bytes[0], bytes[1], bytes[2], bytes[3]);
    return url.parent_path() / (".tarsel-" + std::string(name));
}

namespace {

// `text` without its last user-perceived character (bytes that are not UTF-8 count one by one).
std::string droppingLastCharacter(const std::string &text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText *utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status) || !characters) {
        if (utext)
            utext_close(utext);
        return text.substr(0, text.size() - 1);
    }
    // Over UTF-8 text opened this way, ICU gives boundaries as byte offsets, so the start of the
    // last character can be used directly to cut the string.
    characters->setText(utext, status);
    characters->last();
    const int32_t start = characters->previous();
    utext_close(utext);
    if (U_FAILURE(status) || start == icu::BreakIterator::DONE || start < 0)
        return text.substr(0, text.size() - 1);
    return text.substr(0, static_cast<size_t>(start));
}

} // namespace

// Tries "photo (copy).jpg", then "photo (copy 2).jpg" and so on for "photo.jpg" and the word
// "copy". The name is only free at the moment of the test, so a caller must still create it
// without overwriting.
std::filesystem::path uniqueSibling(const std::string &name, const std::string &word,
                                    const std::filesystem::path &folder, bool isFolder) {
    std::string base = name;
    std::string extension;
    const size_t dot = name.rfind('.');
    // A leading or trailing dot starts no extension: ".profile" and "notes." are kept whole, and
    // the word goes after them.
    if (!isFolder && dot != std::string::npos && dot > 0 && dot + 1 < name.size()) {
        base = name.substr(0, dot);
        extension = name.substr(dot);
    }
    for (int n = 1;; ++n) {
        const std::string tail =
            " (" + word + (n == 1 ? std::string() : " " + std::to_string(n)) + ")" + extension;
        // Keeps the name within 255 bytes, the usual Linux limit, by shortening the base and never
        // the word, number or extension. Whole characters are dropped so that no multi-byte one is
        // cut in half. The tail is rebuilt for each number, since " (copy 10)" is longer than "
        // (copy 9)".
        while (!base.empty() && base.size() + tail.size() >= 256)
            base = droppingLastCharacter(base);
        const std::filesystem::path candidate = folder / (base + tail);
        if (!exists(candidate.string()))
            return candidate;
    }
}

// A link to a folder gives false, so run() sets up no folder checks for it. An item that can't be
// examined gives false too.
bool isFolder(const std::filesystem::path &url) {
    struct stat info {};
    return ::lstat(url.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace Tarsel::CopyEngine
