/*
 * Plans a copy or move, asks about name clashes and carries the result out. plan() turns the
 * chosen URLs into pairs of source and destination and looks at the disk through Facts alone;
 * clashQuestion() and applyAnswer() then settle the pairs whose names are taken.
 * TransferCenter::transfer runs these in order and ends in moveWithinVolume, which moves the items
 * on a worker, or in copyWithEngine, which measures, copies, settles the originals and reports.
 * These coroutines watch the centre through a QPointer and check it after a wait before they use
 * it again.
 */
#include "Files/CopyAndMove.h"

#include "Files/FileItem.h"
#include "Files/FileNames.h"
#include "Files/FilePreferences.h"
#include "Files/TransferCenter.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"
#include "Platform/Dispatch/Dispatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <sys/stat.h>

#include <chrono>
#include <mutex>
#include <set>

namespace Tarsel::CopyAndMove {

namespace {

QByteArray encoded(const QString &path) {
    return encodedFileName(path);
}

// Planning works on standardized URLs: their paths are read as they stand.
QString pathOf(const QUrl &url) {
    return localPathOf(url);
}

// Takes what follows the last slash: "/a/b.txt" gives "b.txt", and "/" gives an empty string.
QString lastComponent(const QUrl &url) {
    const QString path = pathOf(url);
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString quoted(const QString &name) {
    return QStringLiteral("“") + name + QStringLiteral("”");
}

// A slash at position 0 belongs to the root, so the parent of "/a" is "/" and not an empty string;
// "/a/b" gives "/a".
QString parentPath(const QUrl &url) {
    const QString path = pathOf(url);
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// A folder that already ends in a slash gets no second one: "/" and "a" give "/a".
QString appended(const QString &folder, const QString &name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

// The answers of the real file system, read anew at each call. The planning functions take a Facts
// instead of calling the system themselves, so other answers can be put in place of these.
Facts Facts::disk() {
    Facts facts;
    facts.volumeFacts = [](const QUrl &url) { return VolumeFacts::read(url); };
    facts.identifier = [](const QString &path) {
        return TransferSupport::fileResourceIdentifier(encoded(path).toStdString());
    };
    // lstat does not follow links, so a link whose target is gone still counts as an existing item
    // and its name as taken.
    facts.exists = [](const QString &path) {
        struct stat info {};
        return ::lstat(encoded(path).constData(), &info) == 0;
    };
    // Links are not followed here either: a link to a folder is no folder, so isAbove lets it be
    // copied into the folder it points to, unless the destination's path runs through the link.
    facts.isFolder = [](const QString &path) {
        struct stat info {};
        return ::lstat(encoded(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
    };
    // stat follows links, unlike the two above, so a path that runs through a link gives the
    // device and inode of the folder it really leads to.
    facts.followedIdentifier =
        [](const QString &path) -> std::optional<TransferSupport::FileIdentifier> {
        struct stat info {};
        if (::stat(encoded(path).constData(), &info) != 0)
            return std::nullopt;
        return TransferSupport::FileIdentifier{info.st_dev, info.st_ino};
    };
    facts.contains = [](const QString &container, const QString &candidate) {
        return TransferSupport::containsItem(encoded(container).toStdString(),
                                             encoded(candidate).toStdString());
    };
    return facts;
}

// Two names with the same key count as the same name within a plan. Composing to NFC makes an
// accented letter equal to its letter plus a separate accent, and case folding makes "A.TXT" equal
// to "a.txt". The key is for comparing; entries keep the name as it was given.
QString nameKey(const QString &name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    const icu::UnicodeString text(reinterpret_cast<const UChar *>(name.utf16()),
                                  static_cast<int32_t>(name.size()));
    icu::UnicodeString composed = U_SUCCESS(status) ? nfc->normalize(text, status) : text;
    // When ICU has no normalizer to give or normalizing fails, the name is still case-folded
    // below, so the key falls back to ignoring case alone.
    if (U_FAILURE(status))
        composed = text;
    composed.foldCase(U_FOLD_CASE_DEFAULT);
    // ICU's buffer need not end in a null and goes away with `composed`, so the QString copies
    // exactly length() characters from it.
    return QString(reinterpret_cast<const QChar *>(composed.getBuffer()), composed.length());
}

// Tries one name after another until one is free both in the plan and on disk. A copy of "a.txt"
// beside itself gives "a copy.txt", then "a copy 2.txt"; otherwise "a.txt" is tried first, then "a
// 2.txt" and "a 3.txt". The result is not added to `taken`: callers insert it before they ask for
// another, or two items could get the same name.
QUrl uniquePlannedURL(const QString &name, const QUrl &folder, bool asCopy,
                      const QSet<QString> &taken, const Facts &facts) {
    // Names in the plan are compared by nameKey, while the disk answers by its own rules for when
    // two names are the same. A candidate has to pass both.
    auto isFree = [&](const QString &candidate) {
        return !taken.contains(nameKey(candidate)) &&
               !facts.exists(appended(pathOf(folder), candidate));
    };
    if (!asCopy && isFree(name))
        return appending(folder, name);
    const NameParts parts = splitName(name);
    // The dot is put back just when there is an extension, so "README" becomes "README 2" and not
    // "README 2.".
    const QString extension = parts.extension.isEmpty() ? QString() : u'.' + parts.extension;
    // Without asCopy the plain name stands for number 1, so counting starts at 2. The loop has no
    // upper limit and ends at the first free name.
    for (int n = asCopy ? 1 : 2;; ++n) {
        const QString middle =
            asCopy ? (n == 1 ? QStringLiteral(" copy") : QStringLiteral(" copy %1").arg(n))
                   : QStringLiteral(" %1").arg(n);
        const QString candidate = parts.base + middle + extension;
        if (isFree(candidate))
            return appending(folder, candidate);
    }
}

// Works the whole transfer out before anything is written. The first check that fails ends it:
// nothing chosen, a destination that can't be read, a folder going into itself, then a read-only
// volume. After that, items get their entries in the order chosen. Entries whose name is taken are
// listed by position in `clashes`; `sameName` and `unsafe` hold the positions among them that must
// not be replaced.
Plan plan(const QList<QUrl> &urls, const QUrl &destination, bool move, const Facts &facts) {
    Plan result;
    // 1. The destination checks.
    result.destination = standardizedFileURL(destination);
    const QString destinationPath = standardizedPath(result.destination);
    QList<QUrl> items;
    QSet<QString> seen;
    // An item given twice is planned once: the first stays in its place, and later ones with the
    // same standardized path are dropped.
    for (const QUrl &url : urls) {
        const QUrl item = standardizedFileURL(url);
        if (!seen.contains(standardizedPath(item))) {
            seen.insert(standardizedPath(item));
            items.append(item);
        }
    }
    if (items.isEmpty()) {
        result.ending = Plan::Ending::silent;
        return result;
    }
    const std::optional<VolumeFacts> destinationFacts = facts.volumeFacts(result.destination);
    if (!destinationFacts) {
        result.ending = Plan::Ending::tell;
        result.title = Tarsel::localized("Can't open the destination");
        result.message = Tarsel::localized("%1 isn't available any more.")
                             .arg(quoted(lastComponent(result.destination)));
        return result;
    }
    // From here on the plan's facts are known to be filled in, so the checks below and the
    // functions that take a finished plan use them without a test.
    result.facts = *destinationFacts;
    // The destination and every folder above it, links followed: a chosen folder with one of
    // their identities is reached through a link or a second mount of it.
    std::vector<TransferSupport::FileIdentifier> above;
    // Goes up one component at a time: "/a/b/c" looks at "/a/b/c", "/a/b" and "/a". The root is
    // left out, as isAbove refuses it by its path. std::max turns a missing slash (-1) into 0,
    // because left() takes a negative length as the whole string and the loop would not end.
    for (QString path = destinationPath; !path.isEmpty() && path != u"/";
         path = path.left(std::max<qsizetype>(path.lastIndexOf(u'/'), 0)))
        if (const auto identity = facts.followedIdentifier(path))
            above.push_back(*identity);
    // Whether the item is the destination or holds it, first by path and then by identity. The
    // added slash keeps "/a/b" from counting as above "/a/bc".
    auto isAbove = [&](const QUrl &item) {
        const QString path = pathOf(item);
        if (path == u"/" || destinationPath == path || destinationPath.startsWith(path + u'/'))
            return true;
        // Whatever isn't a folder itself, a link included, passes here without an identity lookup,
        // as it can't hold the destination.
        if (!facts.isFolder(path))
            return false;
        const auto identity = facts.identifier(path);
        return identity && std::find(above.begin(), above.end(), *identity) != above.end();
    };
    // One such item ends the plan for all the chosen ones, before an entry is made; the message
    // names the first one found.
    for (const QUrl &item : items) {
        if (isAbove(item)) {
            result.ending = Plan::Ending::tell;
            result.title = Tarsel::localized("Can't copy a folder into itself");
            result.message =
                Tarsel::localized("%1 can't go inside itself.").arg(quoted(lastComponent(item)));
            return result;
        }
    }
    // Comes after the items' own check, so a folder going into itself is reported as that even on
    // a read-only volume. The root is kept for the caller's handler.
    if (result.facts.isReadOnly) {
        result.ending = Plan::Ending::readOnly;
        result.readOnlyRoot = result.facts.root.path();
        result.title = Tarsel::localized("%1 is read-only").arg(volumeName(result.facts));
        result.message = Tarsel::localized("Files can't be copied to it.");
        return result;
    }

    // 2. Items already in the destination, one look per parent folder.
    const std::optional<TransferSupport::FileIdentifier> destinationIdentity =
        facts.identifier(destinationPath);
    QHash<QString, bool> inDestinationByParent;
    auto alreadyThere = [&](const QUrl &item) {
        const QString parent = parentPath(item);
        const auto found = inDestinationByParent.constFind(parent);
        if (found != inDestinationByParent.constEnd())
            return *found;
        // Equal paths settle it without a lookup. Otherwise identities are compared, so a parent
        // reached by another path to the same folder counts as the destination too. When the
        // destination has no identity, the paths alone decide.
        bool there = parent == destinationPath;
        if (!there && destinationIdentity) {
            const auto parentIdentity = facts.identifier(parent);
            there = parentIdentity && *parentIdentity == *destinationIdentity;
        }
        inDestinationByParent.insert(parent, there);
        return there;
    };
    // Runs parallel to `items`. The names already in the destination are all taken before the
    // first entry is planned, so an item from elsewhere clashes with them whatever the order of
    // the selection.
    std::vector<bool> there;
    there.reserve(static_cast<size_t>(items.size()));
    for (const QUrl &item : items) {
        there.push_back(alreadyThere(item));
        if (there.back())
            result.taken.insert(nameKey(lastComponent(item)));
    }

    // 3. The plan.
    QSet<QString> chosenPaths;
    // Collected in full before the loop, because an item's target can be, or can hold, a chosen
    // item that comes later in the list.
    for (const QUrl &item : items)
        chosenPaths.insert(pathOf(item));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QUrl &item = items[i];
        const QString name = lastComponent(item);
        // A move leaves such an item out, as it is already where it should go. A copy makes a
        // duplicate beside it, "a copy.txt" for "a.txt", and that new name is taken too.
        if (there[static_cast<size_t>(i)]) {
            if (move)
                continue;
            const QUrl copy = uniquePlannedURL(name, result.destination, true, result.taken, facts);
            result.taken.insert(nameKey(lastComponent(copy)));
            result.entries.push_back({item, copy, false});
            continue;
        }
        const QUrl target = appending(result.destination, name);
        const QString targetPath = pathOf(target);
        const QString key = nameKey(name);
        // The index this entry will get: it is appended at the end of the loop body, after the
        // clash has been noted under that number.
        const int position = static_cast<int>(result.entries.size());
        // The name belongs to something in this plan already. With "/x/a.txt" and "/y/A.txt"
        // chosen together, the second clashes although the destination may hold neither. Replacing
        // would put one chosen item over another, so `sameName` rules it out.
        if (result.taken.contains(key)) {
            result.clashes.push_back(position);
            result.sameName.insert(position);
        } else if (facts.exists(targetPath)) {
            result.clashes.push_back(position);
            // Replacing is ruled out when it would delete something chosen: the existing target
            // holds this item, is itself chosen, or has a chosen item inside it. Copying "/d/x/x"
            // to "/d" has the target "/d/x", and replacing that would delete the source along with
            // it.
            bool unsafe =
                facts.contains(targetPath, pathOf(item)) || chosenPaths.contains(targetPath);
            if (!unsafe && facts.isFolder(targetPath)) {
                // As in isAbove, the slash keeps a chosen "/d/xy" from counting as inside "/d/x".
                const QString prefix = targetPath + u'/';
                for (const QString &chosen : chosenPaths)
                    if (chosen.startsWith(prefix)) {
                        unsafe = true;
                        break;
                    }
            }
            if (unsafe)
                result.unsafe.insert(position);
        }
        // Taken whether or not the entry clashes, so that later items with this name are noted as
        // clashes and the names made for Keep Both avoid it.
        result.taken.insert(key);
        result.entries.push_back({item, target, false});
    }
    // Happens when a move was asked for and each item is in the destination already: there is
    // nothing to do and nothing to tell.
    if (result.entries.empty())
        result.ending = Plan::Ending::silent;
    return result;
}

// Words one question for all the clashes together. The plan must have at least one, as the first
// is read without a test. Up to three names are listed and the rest counted: five clashes give
// three names "and 2 more".
ClashQuestion clashQuestion(const Plan &plan, bool move) {
    ClashQuestion question;
    const auto count = static_cast<qint64>(plan.clashes.size());
    QStringList shown;
    for (size_t i = 0; i < plan.clashes.size() && i < 3; ++i)
        shown << quoted(lastComponent(plan.entries[static_cast<size_t>(plan.clashes[i])].source));
    QString names = shown.join(QStringLiteral(", "));
    if (count > 3)
        names = Tarsel::localized("%1 and %2 more").arg(names).arg(count - 3);
    const QString folder = quoted(lastComponent(plan.destination));
    const int first = plan.clashes.front();
    if (count >= 2)
        question.title =
            Tarsel::localized("%1 items with the same names already exist in %2.").arg(count).arg(folder);
    else if (plan.sameName.contains(first))
        question.title = Tarsel::localized("You chose more than one item named %1.").arg(names);
    else
        question.title = Tarsel::localized("An item named %1 already exists in %2.").arg(names, folder);

    // The first clash that can't be replaced supplies the note. Any note takes Replace away for
    // the whole set, because a single answer is applied to all the clashes.
    QString note;
    for (const int clash : plan.clashes) {
        if (plan.sameName.contains(clash)) {
            note = Tarsel::localized("Items you chose share a name, so one can't replace another.");
            break;
        }
        if (plan.unsafe.contains(clash)) {
            const QString name =
                quoted(lastComponent(plan.entries[static_cast<size_t>(clash)].destination));
            note = move ? Tarsel::localized("Replacing %1 would delete what you're moving.").arg(name)
                        : Tarsel::localized("Replacing %1 would delete what you're copying.").arg(name);
            break;
        }
    }
    question.replaceAllowed = note.isEmpty();
    if (count == 1)
        question.message = question.replaceAllowed
                               ? Tarsel::localized("Replace it, keep both, or skip it?")
                               : Tarsel::localized("%1 Keep both, or skip it?").arg(note);
    else
        question.message = question.replaceAllowed
                               ? Tarsel::localized("%1. Replace them, keep both, or skip them?").arg(names)
                               : Tarsel::localized("%1. %2 Keep both, or skip them?").arg(names, note);
    return question;
}

// Rewrites the clashing entries as answered and returns whether anything is left to transfer. Any
// answer but the three handled here, such as stop, returns false and leaves the plan as it was.
// After an answer the positions are emptied: the clashes are settled, and skipping has shifted the
// entries they pointed to.
bool applyAnswer(Plan &plan, int answer, const Facts &facts) {
    switch (answer) {
    case keepBoth:
        for (const int clash : plan.clashes) {
            PlanEntry &entry = plan.entries[static_cast<size_t>(clash)];
            // The clashing name is still in `taken`, so the search passes over it and goes on to
            // "a 2.txt". Each new name is taken at once, so that two clashing items don't end up
            // with the same one.
            entry.destination = uniquePlannedURL(lastComponent(entry.source), plan.destination,
                                                 false, plan.taken, facts);
            plan.taken.insert(nameKey(lastComponent(entry.destination)));
        }
        break;
    case replace:
        // The destination stays as planned. The flag makes moveWithinVolume call moveReplacing,
        // and makes copyWithEngine write to a temporary name first.
        for (const int clash : plan.clashes)
            plan.entries[static_cast<size_t>(clash)].replacing = true;
        break;
    case skip: {
        std::vector<PlanEntry> kept;
        // The entries to keep are copied over by position. Erasing from the vector one at a time
        // would shift the entries that the remaining positions point to.
        const QSet<int> dropped(plan.clashes.begin(), plan.clashes.end());
        for (size_t i = 0; i < plan.entries.size(); ++i)
            if (!dropped.contains(static_cast<int>(i)))
                kept.push_back(plan.entries[i]);
        plan.entries = std::move(kept);
        break;
    }
    default:
        return false;
    }
    plan.clashes.clear();
    plan.sameName.clear();
    plan.unsafe.clear();
    return !plan.entries.empty();
}

namespace {

// The sources' volume facts, read once per parent folder.
class SourceFacts {
public:
    explicit SourceFacts(const Facts &facts) : facts_(facts) {}
    // The reference points into the hash and holds until the next call, which may insert and so
    // move the values. A volume that couldn't be read is remembered too, as an empty optional, and
    // isn't asked for again.
    const std::optional<VolumeFacts> &of(const QUrl &source) {
        const QString parent = parentPath(source);
        auto found = byParent_.find(parent);
        if (found == byParent_.end())
            found = byParent_.insert(parent, facts_.volumeFacts(source));
        return *found;
    }

private:
    // Held by reference: the Facts given to the constructor must outlive this object, as they do
    // in the two functions below.
    const Facts &facts_;
    QHash<QString, std::optional<VolumeFacts>> byParent_;
};

} // namespace

// Decides whether a move can be done in place or has to copy through the engine. A single source
// whose facts can't be read, or that differs from the destination, makes the answer false for the
// whole plan.
bool sameVolume(const Plan &plan, const Facts &facts) {
    SourceFacts sources(facts);
    for (const PlanEntry &entry : plan.entries) {
        const std::optional<VolumeFacts> &source = sources.of(entry.source);
        if (!source)
            return false;
        // A missing identifier on either side is not taken as a difference; the roots then decide
        // alone.
        const bool bothKnown = source->identifier && plan.facts.identifier;
        if (bothKnown && *source->identifier != *plan.facts.identifier)
            return false;
        // Compared even when the identifiers agree: one volume mounted at two places has two
        // roots, and Linux refuses a rename from one mount to another.
        if (source->root != plan.facts.root)
            return false;
    }
    return true;
}

// The destination's volume comes first, then each source volume once, in the order of the entries;
// a source whose facts can't be read adds nothing. After a failed copy, copyWithEngine goes
// through this list to find a drive that has gone.
QList<QUrl> volumesOf(const Plan &plan, const Facts &facts) {
    QList<QUrl> volumes{plan.facts.root};
    SourceFacts sources(facts);
    for (const PlanEntry &entry : plan.entries)
        if (const auto &source = sources.of(entry.source);
            source && !volumes.contains(source->root))
            volumes.append(source->root);
    return volumes;
}

QString volumeName(const VolumeFacts &facts) {
    // An empty root path is treated like "/": both are shown as the computer and not by a volume
    // name.
    const QString path = facts.root.path();
    if (path.isEmpty() || path == u"/")
        return Tarsel::localized("Computer");
    return facts.name;
}

// A destination that is the volume's root is called by the volume's name alone, such as "USB"; a
// folder on it gives "“Photos” on USB" without the quotation marks.
QString destinationName(const QUrl &destination, const VolumeFacts &facts) {
    if (standardizedPath(destination) == standardizedPath(facts.root))
        return volumeName(facts);
    return Tarsel::localized("%1 on %2").arg(lastComponent(destination), volumeName(facts));
}

} // namespace Tarsel::CopyAndMove

namespace Tarsel {

namespace {

using namespace std::chrono_literals;
using Platform::Concurrency::runDetached;
using Platform::Dispatch::QoS;
using StateKind = TransferJob::StateKind;

// The operation's URLs are standardized already.
std::filesystem::path localPath(const QUrl &url) {
    return encodedFileName(localPathOf(url)).toStdString();
}

// The folders, each once (postFoldersChanged standardizes what it is given).
QList<QUrl> distinctFolders(const QList<QUrl> &folders) {
    // The first occurrence stays in its place, so the destination, which both callers put at the
    // front, remains there.
    QList<QUrl> distinct;
    QSet<QString> seen;
    for (const QUrl &folder : folders)
        if (!seen.contains(localPathOf(folder))) {
            seen.insert(localPathOf(folder));
            distinct.append(folder);
        }
    return distinct;
}

// The way back from localPath: the bytes of a worker's path decoded into text for messages and for
// the URLs of the items that arrived.
QString fromLocal(const std::filesystem::path &path) {
    return decodedFileName(QByteArray::fromStdString(path.string()));
}

QString itemName(const QUrl &url) {
    return standardizedPath(url).section(u'/', -1);
}

QString quotedName(const QString &name) {
    return QStringLiteral("“") + name + QStringLiteral("”");
}

// Hands the engine's progress to the main thread: the newest report waits in one slot, and one
// block at a time is on its way, at most about ten a second. Once closed (after the last report
// was applied), a block still on its way does nothing.
class ProgressHop : public std::enable_shared_from_this<ProgressHop> {
public:
    explicit ProgressHop(TransferJob *job) : job_(job) {}

    // Any thread.
    void post(const CopyEngine::Progress &progress) {
        // Reports that come while a block is on its way just overwrite the slot. Of fifty reports
        // made before the next apply, one block is queued and the fiftieth is what it shows.
        bool schedule = false;
        {
            std::lock_guard guard(lock_);
            slot_ = progress;
            schedule = !scheduled_;
            scheduled_ = true;
        }
        // Queued after the lock is released. The block holds a shared pointer to the hop, so the
        // hop lives until the block has run; this is why a hop must be owned by a shared_ptr.
        if (schedule)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [self = shared_from_this()] { self->arrive(); },
                Qt::QueuedConnection);
    }

    // Main thread: applies what waits and stops every later block.
    void close() {
        // Must come before closed_ is set, as apply() takes the report out but doesn't pass it on
        // once closed: the other way round, the last progress would be lost.
        apply();
        closed_ = true;
    }

    // Counts the reports handed to the job. Those that were overwritten in the slot, or came after
    // close(), are not in it.
    int blocks() const { return blocks_; }

private:
    void arrive() {
        if (closed_)
            return;
        const auto now = std::chrono::steady_clock::now();
        // A block that comes too early puts itself off: 30 ms after the last apply it waits
        // another 70. Meanwhile scheduled_ stays true, so post() fills the slot without queuing a
        // second block.
        const auto due = lastApplied_ + 100ms;
        if (now < due) {
            // Rounded up, as rounding down could wake the block a fraction of a millisecond early
            // and cost it another wait.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - now);
            QTimer::singleShot(wait, QCoreApplication::instance(),
                               [self = shared_from_this()] { self->arrive(); });
            return;
        }
        apply();
    }

    void apply() {
        // The report is taken and scheduled_ cleared under one lock. A report posted just after
        // that finds the flag clear and queues its own block; cleared separately, the flag could
        // leave a report in the slot with no block to fetch it.
        std::optional<CopyEngine::Progress> progress;
        {
            std::lock_guard guard(lock_);
            progress.swap(slot_);
            scheduled_ = false;
        }
        lastApplied_ = std::chrono::steady_clock::now();
        // The lock is released by now, so an engine thread that posts doesn't wait for the job's
        // update. The job may have been deleted since the block was queued, which the QPointer
        // shows.
        if (progress && job_ && !closed_) {
            ++blocks_;
            job_->update(*progress);
        }
    }

    QPointer<TransferJob> job_;
    std::mutex lock_;
    std::optional<CopyEngine::Progress> slot_;
    // Guarded by lock_, like slot_. True from the moment a block is queued until apply() runs, the
    // time it spends on its timer included.
    bool scheduled_ = false;
    // Main thread only:
    bool closed_ = false;
    // Starts at the clock's epoch, well in the past on a running system, so the first report is
    // shown without a delay.
    std::chrono::steady_clock::time_point lastApplied_{};
    int blocks_ = 0;
};

// Takes its arguments by value: they are kept in the coroutine's frame, so the transfer can go on
// after startTransfer has returned and the references it was given are gone.
QCoro::Task<> transferDetached(QPointer<TransferCenter> centre, QList<QUrl> urls, QUrl folder,
                               bool move) {
    if (!centre)
        co_return;
    auto transferring = centre->transfer(std::move(urls), std::move(folder), move);
    co_await transferring;
}

} // namespace

// The task is not kept, so the caller learns nothing from it: results reach the user through the
// job and the messages.
void TransferCenter::startTransfer(const QList<QUrl> &urls, const QUrl &folder, bool move) {
    transferDetached(QPointer<TransferCenter>(this), urls, folder, move);
}

// Plans, has the clashes answered and picks the way to do the work. A move within one volume goes
// to moveWithinVolume; a copy, or a move between volumes, goes to copyWithEngine.
QCoro::Task<> TransferCenter::transfer(QList<QUrl> urls, QUrl folder, bool move) {
    // Watches the centre across the waits below. The coroutine can resume after the centre was
    // destroyed, and `this` must not be used then.
    QPointer<TransferCenter> self(this);
    // A copy in the coroutine's frame, so the plan, the answer and the volume check all use the
    // same functions, even if the centre's own are changed while the question is open.
    const CopyAndMove::Facts facts = transferFacts;
    CopyAndMove::Plan plan = CopyAndMove::plan(urls, folder, move, facts);
    switch (plan.ending) {
    case CopyAndMove::Plan::Ending::silent:
        co_return;
    case CopyAndMove::Plan::Ending::tell:
        tellLater(plan.title, plan.message);
        co_return;
    case CopyAndMove::Plan::Ending::readOnly:
        if (readOnlyHandler)
            readOnlyHandler(plan.readOnlyRoot);
        else
            tellLater(plan.title, plan.message);
        co_return;
    case CopyAndMove::Plan::Ending::proceed:
        break;
    }
    if (!plan.clashes.empty()) {
        const CopyAndMove::ClashQuestion question = CopyAndMove::clashQuestion(plan, move);
        using Choice = TransferPrompt::Choice;
        QList<Choice> choices{
            {{}, Tarsel::localized("Keep Both"), Choice::Role::none, CopyAndMove::keepBoth}};
        // Left out as soon as one clash can't be replaced, so applyAnswer isn't asked to replace
        // an entry marked in `sameName` or `unsafe`.
        if (question.replaceAllowed)
            choices.append(
                {{}, Tarsel::localized("Replace"), Choice::Role::destructive, CopyAndMove::replace});
        choices.append({{}, Tarsel::localized("Skip"), Choice::Role::none, CopyAndMove::skip});
        choices.append({{}, Tarsel::localized("Stop"), Choice::Role::cancel, CopyAndMove::stop});
        auto asking = ask(question.title, question.message, choices);
        const int answer = co_await asking;
        // `self` is tested first, as the centre may have gone while the question was open. Stop
        // makes applyAnswer return false, and so does Skip when no entry is left; both end here,
        // before a job was made.
        if (!self || !CopyAndMove::applyAnswer(plan, answer, facts))
            co_return;
    }
    // Worked out after the answer: skipping may have removed the entries that came from another
    // volume, and a move can then be done in place.
    const bool sameVolume = CopyAndMove::sameVolume(plan, facts);
    if (move && sameVolume) {
        auto moving = moveWithinVolume(std::move(plan));
        co_await moving;
        co_return;
    }
    auto copying = copyWithEngine(std::move(plan), move, sameVolume);
    co_await copying;
}

// Moves the items on a worker without making a TransferJob, so there is no progress to show and
// nothing to cancel. Failures are gathered and told in one message at the end.
QCoro::Task<> TransferCenter::moveWithinVolume(CopyAndMove::Plan plan) {
    QPointer<TransferCenter> self(this);
    struct Move {
        std::filesystem::path source, destination;
        bool replacing;
        QString name;
    };
    std::vector<Move> moves;
    // Both ends of a move change: the destination gains the items and the folders they came from
    // lose them, so all of these are announced.
    QList<QUrl> folders{plan.destination};
    // Paths and names are worked out before the worker starts. It gets its own copy of them and
    // touches neither the plan nor the centre.
    for (const CopyAndMove::PlanEntry &entry : plan.entries) {
        moves.push_back({localPath(entry.source), localPath(entry.destination), entry.replacing,
                         itemName(entry.source)});
        folders.append(deletingLastPathComponent(entry.source));
    }
    auto moving = runDetached(QoS::userInitiated, [moves] {
        QStringList lines;
        // A failure adds a line and the loop goes on, so one item that can't be moved doesn't hold
        // up the others.
        for (const Move &move : moves) {
            std::optional<std::string> failure;
            // The two calls report in different ways: moveReplacing gives a finished message or
            // nothing, moveItem an error number that is 0 on success.
            if (move.replacing) {
                failure = TransferSupport::moveReplacing(move.source, move.destination);
            } else if (const int error = TransferSupport::moveItem(move.source, move.destination);
                       error != 0) {
                failure = CopyEngine::message(error);
            }
            if (failure)
                lines << quotedName(move.name) + QStringLiteral(": ") +
                             QString::fromStdString(*failure);
        }
        return lines;
    });
    const QStringList lines = co_await moving;
    if (!self)
        co_return;
    // Announced even when there were failures, as the other items may have moved.
    postFoldersChanged(distinctFolders(folders));
    if (!lines.isEmpty())
        tellLater(Tarsel::localized("Some items couldn't be moved"), lines.join(u'\n'));
}

// Measures the items, leaves out files the destination can't hold, checks the free space, copies,
// settles the originals and reports. Once the job is added, each way out taken while the centre is
// alive goes through finish(), so the job isn't left looking active.
QCoro::Task<> TransferCenter::copyWithEngine(CopyAndMove::Plan plan, bool move, bool sameVolume) {
    QPointer<TransferCenter> self(this);
    const CopyAndMove::Facts facts = transferFacts;
    // Refers into `plan`, which is a parameter and so stays in the coroutine's frame across the
    // waits. Entries removed later don't affect it.
    const VolumeFacts &destinationFacts = plan.facts;
    const QString destinationName =
        CopyAndMove::destinationName(plan.destination, destinationFacts);
    const QString volumeName = CopyAndMove::volumeName(destinationFacts);

    // 7. The job and measuring.
    auto job =
        TransferJob::make(move ? TransferJob::Kind::move : TransferJob::Kind::copy,
                          static_cast<int>(plan.entries.size()), destinationName, plan.destination);
    job->volumes = CopyAndMove::volumesOf(plan, facts);
    addJob(job);
    std::vector<std::filesystem::path> sources;
    for (const CopyAndMove::PlanEntry &entry : plan.entries)
        sources.push_back(localPath(entry.source));
    // FAT32 keeps a file's size in 32 bits, so 4294967295 bytes is the most one file can have.
    // Other file systems are measured without a limit.
    const std::optional<int64_t> limit = destinationFacts.fileSystemType == u"msdos"
                                             ? std::optional<int64_t>(4294967295LL)
                                             : std::nullopt;
    auto measuring = runDetached(QoS::userInitiated, [sources, limit] {
        return TransferSupport::measureItems(sources, limit);
    });
    const TransferSupport::Preflight preflight = co_await measuring;
    if (!self)
        co_return;

    // 8. After measuring.
    auto stopped = [&] { return !job->isActive() || job->control()->cancelled(); };
    // The job can be cancelled while it is being measured. The engine, which is given the job's
    // control, isn't running yet, so the control is read here.
    if (stopped()) {
        finish(*job, StateKind::cancelled);
        co_return;
    }
    // The oversized files by path. The engine is given the same set, so that such a file inside a
    // chosen folder is left out while the folder itself is still copied.
    std::set<std::string> skip;
    for (const std::filesystem::path &big : preflight.tooBig)
        skip.insert(big.string());
    if (!preflight.tooBig.empty()) {
        const auto count = static_cast<qint64>(preflight.tooBig.size());
        const QString title =
            count == 1
                ? Tarsel::localized("%1 is too big for %2")
                      .arg(quotedName(fromLocal(preflight.tooBig.front().filename())), volumeName)
                : Tarsel::localized("%1 files are too big for %2").arg(count).arg(volumeName);
        const QString message =
            Tarsel::localized("%1 is formatted as FAT32, which can't hold files of 4 GB or more. To copy "
                      "them, the drive would need to be exFAT (a disk utility can erase it as "
                      "exFAT, which deletes what's on it).")
                .arg(volumeName);
        using Choice = TransferPrompt::Choice;
        auto asking = ask(title, message,
                          {Choice{{}, Tarsel::localized("Copy the Rest"), Choice::Role::none, 1},
                           Choice{{}, Tarsel::localized("Stop"), Choice::Role::cancel, 0}});
        const int answer = co_await asking;
        if (!self)
            co_return;
        // The job may have been stopped elsewhere while the question was open, so the answer to
        // copy the rest isn't enough by itself.
        if (answer != 1 || stopped()) {
            finish(*job, StateKind::cancelled);
            co_return;
        }
        // Removes chosen items that are themselves too big. A chosen folder with such a file
        // inside stays in the plan, and `skip` deals with the file.
        std::erase_if(plan.entries, [&](const CopyAndMove::PlanEntry &entry) {
            return skip.contains(localPath(entry.source).string());
        });
        // Each chosen item was itself too big. The job ends as cancelled and not as failed, since
        // the user was told already.
        if (plan.entries.empty()) {
            finish(*job, StateKind::cancelled);
            co_return;
        }
        job->setItemCount(static_cast<int>(plan.entries.size()));
        job->setNote(count == 1 ? Tarsel::localized("1 file over 4 GB was skipped")
                                : Tarsel::localized("%1 files over 4 GB were skipped").arg(count));
    }
    // Sizes are looked up by source path; an item that measuring has no size for counts as 0
    // bytes.
    auto sizeOf = [&](const QUrl &source) -> int64_t {
        const auto found = preflight.sizes.find(localPath(source).string());
        return found == preflight.sizes.end() ? 0 : found->second;
    };
    // Added up after the oversized entries were removed, so they count neither in the job's total
    // nor in the space check.
    int64_t total = 0;
    for (const CopyAndMove::PlanEntry &entry : plan.entries)
        total += sizeOf(entry.source);
    job->setTotalBytes(total);
    // With 10 GB to copy and 8 GB free, the job fails here, before anything is written. The check
    // is left out within one volume, where a cloned copy can take far less room than its size, and
    // when the free space isn't known.
    if (!sameVolume && destinationFacts.availableBytes &&
        *destinationFacts.availableBytes < total) {
        const QString failure = Tarsel::localized("Not enough space on %1").arg(destinationName);
        finish(*job, TransferJob::State::failed(failure));
        tellLater(failure, Tarsel::localized("This needs %1, and %2 has %3 free. Free up some space, or "
                                     "copy fewer items.")
                               .arg(byteCount(total), destinationName,
                                    byteCount(*destinationFacts.availableBytes)));
        co_return;
    }

    // 9. The entries and the engine, on a queue of the job's own.
    std::vector<CopyEngine::Entry> entries;
    // A replacing copy goes to a temporary sibling of its final path, so the existing item isn't
    // written over while data comes in. The entry carries both paths; without replacing they are
    // the same.
    for (const CopyAndMove::PlanEntry &entry : plan.entries) {
        const std::filesystem::path final = localPath(entry.destination);
        entries.push_back({localPath(entry.source),
                           entry.replacing ? CopyEngine::temporarySibling(final) : final, final,
                           entry.replacing, sizeOf(entry.source)});
    }
    // Follows the user's preference, except within a volume that can clone: a clone shares the
    // original's blocks, so reading it back would compare the data with itself. Cloning is asked
    // about just when source and destination share the volume.
    const bool checks =
        FilePreferences::shared().checkCopies() &&
        !(sameVolume && TransferSupport::supportsCloning(localPath(destinationFacts.root)));
    job->checks = checks;
    job->setState(StateKind::running);
    // The id stays in this set until settling is over, so the job counts as copying while its
    // originals are dealt with, too.
    copying.insert(job->id());
    const Platform::Dispatch::QueuePtr queue =
        Platform::Dispatch::makeConcurrentQueue("transfer", QoS::userInitiated);
    // Shared, because a block queued on the main thread can outlive both the engine's run and this
    // coroutine.
    auto hop = std::make_shared<ProgressHop>(job.get());
    // The worker captures its values by copy and doesn't reach into the coroutine's frame or the
    // centre.
    auto engine =
        runDetached(queue, [entries, skip, sameVolume, checks, control = job->control(), hop] {
            return CopyEngine::run(
                entries, skip, sameVolume, checks, *control,
                [hop](const CopyEngine::Progress &progress) { hop->post(progress); });
        });
    const CopyEngine::Outcome outcome = co_await engine;
    hop->close(); // no update lands after this
    const std::filesystem::path root = localPath(destinationFacts.root);
    // Runs whatever the outcome, a failed or cancelled copy included, since items that did finish
    // still have to be settled. It also comes before the centre is checked, so it isn't dropped
    // when the centre has gone.
    auto settling = runDetached(queue, [entries, outcome, move, root] {
        return TransferSupport::settle(entries, outcome.finished, outcome.skipped, move, root);
    });
    const TransferSupport::Settled settled = co_await settling;
    if (!self)
        co_return;

    // The report.
    copying.remove(job->id());
    QList<QUrl> arrived;
    for (const std::filesystem::path &path : settled.arrived)
        arrived.append(fileURLOf(fromLocal(path)));
    job->setResultURLs(arrived);
    QList<QUrl> folders{plan.destination};
    // A copy leaves the source folders as they were, so they are announced for a move alone.
    if (move)
        for (const CopyAndMove::PlanEntry &entry : plan.entries)
            folders.append(deletingLastPathComponent(entry.source));
    postFoldersChanged(distinctFolders(folders));

    // Begins with the note set after measuring, if there was one, so that the remark about skipped
    // large files isn't lost when the others are added.
    QStringList notes;
    if (job->note())
        notes << *job->note();
    if (settled.keptWithSkips == 1)
        notes << Tarsel::localized("1 original was kept, as some files in it weren't copied");
    else if (settled.keptWithSkips > 1)
        notes << Tarsel::localized("%1 originals were kept, as some files in them weren't copied")
                     .arg(settled.keptWithSkips);
    if (settled.notRemoved == 1)
        notes << Tarsel::localized("1 original couldn't be removed");
    else if (settled.notRemoved > 1)
        notes << Tarsel::localized("%1 originals couldn't be removed").arg(settled.notRemoved);
    job->setNote(notes.isEmpty() ? std::nullopt
                                 : std::optional<QString>(notes.join(QStringLiteral(" · "))));

    std::optional<QString> driveName;
    // Looked at before the other outcomes: a copy that lost its drive can also come back as
    // cancelled or with an error, and would otherwise be reported as that. take() removes the
    // job's record as well.
    if (unplugged.contains(job->id())) {
        driveName = unplugged.take(job->id());
    } else if (outcome.error) {
        // No unplugging was recorded, but the copy failed: the first of the job's volumes that is
        // no longer present is named as the reason.
        for (const QUrl &volume : job->volumes) {
            if (TransferSupport::isVolumePresent(localPath(volume)))
                continue;
            // The destination's name was read before the copy. A source volume is asked for its
            // name now, and if it can't answer, the last part of its path is used.
            if (standardizedPath(volume) == standardizedPath(destinationFacts.root)) {
                driveName = volumeName;
            } else if (const auto gone = facts.volumeFacts(volume)) {
                driveName = gone->name;
            } else {
                driveName = itemName(volume);
            }
            break;
        }
    }
    if (driveName) {
        finish(*job, TransferJob::State::failed(Tarsel::localized("%1 was unplugged").arg(*driveName)));
        QString message =
            Tarsel::localized("Always eject a drive before unplugging it. %1 had been copied. Plug it back "
                      "in and copy again, choosing Skip for the items that already arrived.")
                .arg(countText(outcome.filesDone, QStringLiteral("file")));
        // A partly copied folder under a new name won't clash when the copy is repeated. A
        // leftover under its own name would, and choosing Skip would leave it incomplete, so the
        // message asks for it to be deleted first.
        if (outcome.leftover) {
            const QString leftover = fromLocal(outcome.leftover->filename());
            message += u' ' + (outcome.leftoverRenamed
                                   ? Tarsel::localized("The folder that was only partly copied is now "
                                               "called %1; delete it once the copy is done.")
                                         .arg(quotedName(leftover))
                                   : Tarsel::localized("%1 was only partly copied: delete it before "
                                               "copying again.")
                                         .arg(quotedName(leftover)));
        }
        tellLater(Tarsel::localized("%1 was unplugged during the copy").arg(*driveName), message);
        co_return;
    }
    // Tells of the failed replacements without ending the report: the outcome below still decides
    // how the job finishes.
    if (!settled.notReplaced.empty()) {
        QStringList lines;
        for (const std::string &line : settled.notReplaced)
            lines << QString::fromStdString(line);
        QString message = lines.join(u'\n');
        if (move)
            message +=
                QStringLiteral("\n\n") + Tarsel::localized("The originals are still where they were.");
        tellLater(lines.size() == 1 ? Tarsel::localized("An item couldn't be replaced")
                                    : Tarsel::localized("%1 items couldn't be replaced").arg(lines.size()),
                  message);
    }
    // Tested before the check failure and the error, so that a cancelled run isn't shown as a
    // failed one.
    if (outcome.cancelled) {
        finish(*job, StateKind::cancelled);
        co_return;
    }
    if (outcome.checkFailed && outcome.stoppedAt) {
        const QString title = outcome.checkFailed->mismatch
                                  ? Tarsel::localized("A copy didn't match its original")
                                  : Tarsel::localized("A copy couldn't be checked");
        finish(*job, TransferJob::State::failed(title));
        QList<QUrl> remaining;
        // The entry that failed its check goes again together with those after it. With five
        // entries and stoppedAt 2, the entries at 2, 3 and 4 are offered for another try.
        for (size_t i = static_cast<size_t>(*outcome.stoppedAt); i < plan.entries.size(); ++i)
            remaining.append(plan.entries[i].source);
        auto reporting =
            reportCheckFailure(*outcome.checkFailed, outcome,
                               static_cast<int>(outcome.finished.size()), move, destinationName);
        const bool again = co_await reporting;
        // Trying again is a new transfer with its own plan, clash question and job; this job stays
        // failed.
        if (self && again)
            startTransfer(remaining, plan.destination, move);
        co_return;
    }
    if (outcome.error) {
        finish(*job, TransferJob::State::failed(QString::fromStdString(*outcome.error)));
        co_return;
    }
    // The bytes the engine reported may differ from the total measured beforehand, so a finished
    // job is set to the full total outright.
    job->setDone(job->totalBytes(), outcome.filesDone);
    finish(*job, StateKind::finished);
}

// Puts together the paragraphs that apply, shows them with Try Again and OK, and returns true for
// Try Again. `itemsBefore` is the number of entries finished before the failure. The arguments are
// taken by value, as the coroutine waits for the answer.
QCoro::Task<bool> TransferCenter::reportCheckFailure(CopyEngine::CheckFailure failure,
                                                     CopyEngine::Outcome outcome, int itemsBefore,
                                                     bool move, QString destinationName) {
    const QString name = QString::fromStdString(failure.name);
    QStringList paragraphs;
    // With a mismatch the copy could be read and differed from its original. Otherwise it couldn't
    // be read back, and the failure's code supplies the reason in the text.
    if (failure.mismatch)
        paragraphs << Tarsel::localized("Tarsel read %1 back from %2 and it wasn't the same as the "
                                "original, so the copy was deleted. This usually means a loose "
                                "cable or a failing drive, or the original was changing while it "
                                "was copied.")
                          .arg(quotedName(name), destinationName);
    else
        paragraphs << Tarsel::localized("Tarsel couldn't read %1 back to check it: %2 The copy was "
                                "deleted, as it couldn't be confirmed.")
                          .arg(quotedName(name),
                               QString::fromStdString(CopyEngine::message(failure.code)));
    if (outcome.leftover && outcome.leftoverRenamed)
        paragraphs << Tarsel::localized("The folder it was in is now called %1, with the files that did "
                                "match.")
                          .arg(quotedName(fromLocal(outcome.leftover->filename())));
    if (itemsBefore == 1)
        paragraphs << Tarsel::localized("1 item before it was copied and checked.");
    else if (itemsBefore > 1)
        paragraphs << Tarsel::localized("%1 items before it were copied and checked.").arg(itemsBefore);
    if (move)
        paragraphs << Tarsel::localized("Nothing that didn't match was moved: its original is still "
                                "where it was.");
    const QString title = failure.mismatch ? Tarsel::localized("A copy didn't match its original")
                                           : Tarsel::localized("A copy couldn't be checked");
    using Choice = TransferPrompt::Choice;
    auto asking = ask(title, paragraphs.join(QStringLiteral("\n\n")),
                      {Choice{{}, Tarsel::localized("Try Again"), Choice::Role::none, 1},
                       Choice{{}, Tarsel::localized("OK"), Choice::Role::cancel, 0}});
    const int answer = co_await asking;
    co_return answer == 1;
}

} // namespace Tarsel
