// The small file commands of the transfer centre: trash and delete, new folder, rename, duplicate
// and compress.
#include "Files/FileOperations.h"

#include "Drives/Core/ExecTask.h"
#include "Files/FileIcons.h"
#include "Files/FileNames.h"
#include "Files/TransferCenter.h"
#include "Files/Transfers/TransferSupport.h"
#include "Files/VolumeFacts.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"
#include "Platform/Concurrency/ContinuationGate.h"
#include "Platform/System/Paths.h"
#include "Platform/Workspace/Trash.h"

#include <QFile>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace Tarsel {

namespace {

using Platform::Concurrency::runDetached;
using Platform::Dispatch::QoS;
using Choice = TransferPrompt::Choice;

// Takes the name back to its bytes, so a system call on a name that isn't valid UTF-8 reaches the
// same file the browser lists.
std::filesystem::path localPath(const QUrl &url) {
    return encodedFileName(standardizedPath(url)).toStdString();
}

QString itemName(const QUrl &url) {
    return standardizedPath(url).section(u'/', -1);
}

QString quoted(const QString &name) {
    return QStringLiteral("“") + name + QStringLiteral("”");
}

// Gives one parent per URL, repeats included; postFoldersChanged drops the duplicates.
QList<QUrl> parentsOf(const QList<QUrl> &urls) {
    QList<QUrl> folders;
    for (const QUrl &url : urls)
        folders.append(deletingLastPathComponent(standardizedFileURL(url)));
    return folders;
}

// The last number of a choice is what ask() hands back. The callers go on only at 1, so any other
// answer leaves the files alone.
QList<Choice> deleteOrCancel() {
    return {Choice{{}, Tarsel::localized("Delete"), Choice::Role::destructive, 1},
            Choice{{}, Tarsel::localized("Cancel"), Choice::Role::cancel, 0}};
}

std::optional<TransferSupport::FileIdentifier> identity(const std::filesystem::path &path) {
    return TransferSupport::fileResourceIdentifier(path);
}

// compress() drops the returned task, so the arguments come by value: the coroutine's frame then
// owns them until it ends. The centre is held weakly, since a pending compression must not count
// on it staying alive.
QCoro::Task<> compressDetached(QPointer<TransferCenter> centre, QUrl folder, QList<QUrl> items,
                               QUrl archive, std::shared_ptr<TransferJob> job) {
    if (!centre)
        co_return;
    auto compressing = centre->runCompression(std::move(folder), std::move(items),
                                              std::move(archive), std::move(job));
    co_await compressing;
}

} // namespace

// Sorts the outcome into the two kinds trashQuestion() tells apart: a missing Trash leaves the
// reason empty, while a failed move carries its error text.
std::optional<TrashFailure> trashOne(const QUrl &url) {
    const auto result = Platform::Workspace::moveToTrash(localPath(url).string());
    switch (result.outcome) {
    case Platform::Workspace::TrashResult::Outcome::trashed:
        return std::nullopt;
    case Platform::Workspace::TrashResult::Outcome::notSupported:
        return TrashFailure{url, std::nullopt};
    case Platform::Workspace::TrashResult::Outcome::failed:
        break;
    }
    return TrashFailure{
        url, fileErrorText(FileError{result.code, QString::fromStdString(result.message)})};
}

// Words the message in one of three ways: no failure has a reason, all share one reason, or they
// differ and are listed by name. Callers pass at least one failure.
TrashQuestion trashQuestion(const std::vector<TrashFailure> &failures) {
    const auto count = static_cast<qint64>(failures.size());
    const QString question = count == 1 ? Tarsel::localized("Delete it right away? You can't undo this.")
                                        : Tarsel::localized("Delete them right away? You can't undo this.");
    // A set, so that ten items failing with the same text count as one reason and the message
    // states it once.
    QSet<QString> reasons;
    bool anyWithout = false;
    for (const TrashFailure &failure : failures) {
        if (failure.reason)
            reasons.insert(*failure.reason);
        else
            anyWithout = true;
    }
    TrashQuestion result;
    if (reasons.isEmpty()) {
        result.message = Tarsel::localized("This drive has no Trash. %1").arg(question);
    } else if (reasons.size() == 1 && !anyWithout) {
        result.message = *reasons.begin() + u' ' + question;
    } else {
        // Lists at most five items. With 7 failures, five lines are followed by "and 2 more"; with
        // exactly 5 there is no such line.
        QStringList lines;
        for (qint64 i = 0; i < count && i < 5; ++i) {
            const TrashFailure &failure = failures[static_cast<size_t>(i)];
            lines << quoted(itemName(failure.url)) + QStringLiteral(": ") +
                         failure.reason.value_or(Tarsel::localized("This drive has no Trash."));
        }
        if (count >= 6)
            lines << Tarsel::localized("and %1 more", "After a list of items: “and 3 more”").arg(count - 5);
        result.message = lines.join(u'\n') + QStringLiteral("\n\n") + question;
    }
    result.title = count == 1 ? Tarsel::localized("%1 can't be moved to the Trash")
                                    .arg(quoted(itemName(failures.front().url)))
                              : Tarsel::localized("%1 items can't be moved to the Trash").arg(count);
    return result;
}

int runArchiver(const QUrl &folder, const QList<QUrl> &items, const QString &archive,
                const std::string &zip) {
    // -y keeps links as links, -nw takes no name as a pattern, -MM fails when a chosen item has
    // gone, and "--" keeps a name that begins with a hyphen a name.
    std::vector<std::string> arguments{
        "-r", "-y", "-q", "-nw", "-MM", encodedFileName(archive).toStdString(), "--"};
    for (const QUrl &item : items)
        arguments.push_back(encodedFileName(itemName(item)).toStdString());
    ExecOptions options;
    // The items are passed as bare names, so they resolve only from this directory, and the
    // archive stores them without the path of their folder. `archive` should be absolute, as a
    // relative path would also be resolved from here.
    options.currentDirectory = localPath(folder).string();
    const auto ran = ExecTask::run(zip, arguments, options);
    if (!ran)
        return -1;
    return ran->exitCode;
}

// Trashes everything on a worker first, then asks a single question about whatever was left
// behind, and passes only those items to deleteItems(). After each wait `self` is tested before
// the centre is used, because it may have been destroyed meanwhile.
QCoro::Task<> TransferCenter::moveToTrash(QList<QUrl> urls) {
    QPointer<TransferCenter> self(this);
    auto trashing = runDetached(QoS::userInitiated, [urls] {
        std::vector<TrashFailure> failures;
        for (const QUrl &url : urls)
            if (auto failure = trashOne(url))
                failures.push_back(std::move(*failure));
        return failures;
    });
    const std::vector<TrashFailure> failures = co_await trashing;
    if (!self)
        co_return;
    // Posted before the question, so that items already in the Trash leave the listings while the
    // user is still deciding.
    postFoldersChanged(parentsOf(urls));
    if (failures.empty())
        co_return;
    const TrashQuestion question = trashQuestion(failures);
    auto asking = ask(question.title, question.message, deleteOrCancel());
    const int answer = co_await asking;
    if (!self || answer != 1)
        co_return;
    QList<QUrl> failed;
    for (const TrashFailure &failure : failures)
        failed.append(failure.url);
    auto deleting = deleteItems(failed);
    co_await deleting;
}

// The confirmed way to delete without trying the Trash. An empty list returns early, which keeps a
// question about 0 items from appearing.
QCoro::Task<> TransferCenter::deleteNow(QList<QUrl> urls) {
    if (urls.isEmpty())
        co_return;
    QPointer<TransferCenter> self(this);
    const QString title =
        urls.size() == 1
            ? Tarsel::localized("Delete %1 right away?").arg(quoted(itemName(urls.front())))
            : Tarsel::localized("Delete these %1 items right away?").arg(static_cast<qint64>(urls.size()));
    auto asking = ask(title, Tarsel::localized("You can't undo this."), deleteOrCancel());
    const int answer = co_await asking;
    if (!self || answer != 1)
        co_return;
    auto deleting = deleteItems(urls);
    co_await deleting;
}

// Asks nothing itself: moveToTrash() and deleteNow() call it only after the user chose Delete. An
// item that fails adds a line to the report and the loop goes on to the next, so one error doesn't
// keep the others from being removed.
QCoro::Task<> TransferCenter::deleteItems(QList<QUrl> urls) {
    QPointer<TransferCenter> self(this);
    auto removing = runDetached(QoS::userInitiated, [urls] {
        QStringList lines;
        for (const QUrl &url : urls)
            if (const int error = TransferSupport::removeItem(localPath(url)); error != 0)
                lines << quoted(itemName(url)) + QStringLiteral(": ") +
                             fileErrorText(FileError::fromErrno(error));
        return lines;
    });
    const QStringList lines = co_await removing;
    if (!self)
        co_return;
    postFoldersChanged(parentsOf(urls));
    if (!lines.isEmpty())
        tellLater(Tarsel::localized("Some items couldn't be deleted"), lines.join(u'\n'));
}

// uniqueURL() only proposes a name; mkdir settles it, since it fails with EEXIST if something took
// the name in between. The loop then asks for the next free name, and gives up after 101 tries or
// at once on another error.
Expected<QUrl, RenameError> TransferCenter::newFolder(const QUrl &folder) {
    for (int attempt = 0;; ++attempt) {
        const QUrl url = uniqueURL(QStringLiteral("untitled folder"), folder, false);
        if (::mkdir(localPath(url).c_str(), 0777) == 0) {
            postFoldersChanged({folder});
            return url;
        }
        // A name taken since it was found free: the next one.
        if (errno != EEXIST || attempt >= 100)
            return unexpected(RenameError{fileErrorText(FileError::fromErrno(errno))});
    }
}

// Checks the name, then whether it is taken, then moves the item within its folder. An empty or
// unchanged name counts as success and returns `url` without touching the disk. Surrounding spaces
// are trimmed first, so " a " becomes "a".
Expected<QUrl, RenameError> TransferCenter::rename(const QUrl &url, const QString &newName) {
    const QString name = newName.trimmed();
    const QString current = itemName(url);
    if (name.isEmpty() || name == current)
        return url;
    const QString badName = Tarsel::localized("A name can't contain “/” or start with a dot.");
    if (name.contains(u'/') || name.contains(QChar(0)) || name == u"." || name == u"..")
        return unexpected(RenameError{badName});
    // A leading dot would hide the item, so only an item that already has one may keep it:
    // ".bashrc" to ".profile" passes, "notes" to ".notes" is refused.
    if (name.startsWith(u'.') && !current.startsWith(u'.'))
        return unexpected(RenameError{badName});
    const QUrl parent = deletingLastPathComponent(standardizedFileURL(url));
    const QUrl target = appending(parent, name);
    const std::filesystem::path from = localPath(url);
    const std::filesystem::path to = localPath(target);
    struct stat info {};
    // lstat rather than stat, so a link whose target is gone still counts as holding the name.
    const bool taken = ::lstat(to.c_str(), &info) == 0;
    // A name differing only in case isn't refused here: on a volume that ignores case,
    // "Report.txt" to "report.txt" finds the item itself. The identities compared below tell that
    // case from a second item.
    if (taken && name.toLower() != current.toLower())
        return unexpected(RenameError{
            Tarsel::localized("%1 is already taken. Please choose a different name.").arg(quoted(name))});
    int error = 0;
    const auto source = identity(from);
    // `source` must hold a value, because two empty optionals compare equal and two unreadable
    // items would pass for the same one.
    if (taken && source && identity(to) == source) {
        // A volume that ignores case finds the item itself under its new name: the rename goes
        // through a temporary name of its own, so the new case shows.
        const std::filesystem::path between = CopyEngine::temporarySibling(from);
        error = TransferSupport::moveItem(from, between);
        if (error == 0) {
            error = TransferSupport::moveItem(between, to);
            // Puts the item back under its old name when the second step fails. `error` keeps the
            // code of that second step, which is the one reported.
            if (error != 0)
                TransferSupport::moveItem(between, from);
        }
    } else {
        error = TransferSupport::moveItem(from, to);
    }
    if (error != 0)
        return unexpected(RenameError{fileErrorText(FileError::fromErrno(error))});
    // Thumbnails are dropped under the old URL, which no longer names this item.
    FileIcons::shared().removeThumbnails(url);
    postFoldersChanged({parent});
    return target;
}

// Starts one transfer per parent folder, with that folder as both source and destination. Given
// /a/x, /b/y and /a/z, x and z go into /a first, then y into /b. `order` is kept apart because a
// QHash iterates in no set order.
void TransferCenter::duplicate(const QList<QUrl> &urls) {
    QList<QString> order;
    QHash<QString, QList<QUrl>> groups;
    for (const QUrl &url : urls) {
        const QString folder =
            standardizedPath(deletingLastPathComponent(standardizedFileURL(url)));
        if (!groups.contains(folder))
            order.append(folder);
        groups[folder].append(url);
    }
    for (const QString &folder : order)
        startTransfer(groups.value(folder), fileURLOf(folder), false);
}

// Accepts items of one folder only, because runArchiver() names them by bare name from a single
// working directory. The job is inserted before the coroutine starts, so it is already listed
// while the compression waits or runs.
void TransferCenter::compress(const QList<QUrl> &urls) {
    if (urls.isEmpty())
        return;
    const QUrl folder = deletingLastPathComponent(standardizedFileURL(urls.front()));
    const QString folderPath = standardizedPath(folder);
    for (const QUrl &url : urls)
        if (standardizedPath(deletingLastPathComponent(standardizedFileURL(url))) != folderPath) {
            tellLater(Tarsel::localized("Can't compress items from different folders"),
                      Tarsel::localized("Choose items that are all in the same folder, then try again."));
            return;
        }
    // The whole name is kept in front of the suffix: "notes.txt" alone gives "notes.txt.zip". This
    // is only the wished name; runCompression() picks a free one at the end.
    const QString name = urls.size() == 1 ? itemName(urls.front()) + QStringLiteral(".zip")
                                          : QStringLiteral("Archive.zip");
    auto job = TransferJob::make(TransferJob::Kind::compress, static_cast<int>(urls.size()),
                                 itemName(folder), folder);
    if (const auto facts = VolumeFacts::read(folder))
        job->volumes = {facts->root};
    job->setState(TransferJob::StateKind::running);
    insertJob(job);
    compressDetached(QPointer<TransferCenter>(this), folder, urls, appending(folder, name), job);
}

// A compression's place: the folder its private folder is made in, and the items zip walks (as
// the file system resolves their folder). Its gate opens once its private folder is gone.
struct TransferCenter::Compression {
    // Both paths are compared by their text alone, so runCompression() resolves links in the
    // folder before filling them in.
    std::filesystem::path folder;
    std::vector<std::filesystem::path> items;
    std::shared_ptr<Platform::Concurrency::ContinuationGate<bool>> ended =
        Platform::Concurrency::ContinuationGate<bool>::make();

    // True when `path` is `item` or lies below it. Against /a/b, the path /a/b/c gives "c" and
    // /a/b itself gives ".", both inside; /a/bc gives "../bc", outside. An empty result means that
    // the two can't be related.
    static bool within(const std::filesystem::path &path, const std::filesystem::path &item) {
        const std::filesystem::path relative = path.lexically_relative(item);
        return !relative.empty() && *relative.begin() != "..";
    }
    // Whether one of the two would walk into the other's private folder.
    bool overlaps(const Compression &other) const {
        // Tested both ways, since either zip could walk into the other's folder. Compressing /d/x
        // overlaps a compression running in /d/x/y, but two compressions of different files in /d
        // don't overlap, as /d is not inside /d/x.
        return std::any_of(other.items.begin(), other.items.end(),
                           [&](const auto &item) { return within(folder, item); }) ||
               std::any_of(items.begin(), items.end(),
                           [&](const auto &item) { return within(other.folder, item); });
    }
};

// Waits for overlapping compressions, registers its own place, runs zip on a worker, moves the
// result to a free name, then cleans up and reports. From the registration on, every path must
// reach the cleanup, or waiting compressions would never resume.
QCoro::Task<> TransferCenter::runCompression(QUrl folder, QList<QUrl> items, QUrl archive,
                                             std::shared_ptr<TransferJob> job) {
    QPointer<TransferCenter> self(this);
    const std::string zip = archiverPath.empty() ? Platform::systemPaths().zip : archiverPath;
    // zip would take another compression's private folder, and the half-made archive in it, into
    // this archive when it lies inside these items, and this private folder into the other's
    // archive when it lies inside the other's: such a compression waits for the other to end.
    auto place = std::make_shared<Compression>();
    std::error_code failed;
    place->folder = std::filesystem::weakly_canonical(localPath(folder), failed);
    if (failed)
        place->folder = localPath(folder);
    // Only the folder is resolved, not the item: zip stores a chosen link as a link and doesn't
    // walk its target.
    for (const QUrl &item : items)
        place->items.push_back(place->folder / encodedFileName(itemName(item)).toStdString());
    // Searches again from the start after each wait, as the list may have changed and another
    // compression may overlap. There is no suspension between the last search and the push_back,
    // so none can slip in on this thread.
    for (;;) {
        const auto other =
            std::find_if(compressions_.begin(), compressions_.end(),
                         [&](const auto &running) { return place->overlaps(*running); });
        if (other == compressions_.end())
            break;
        job->setState(TransferJob::StateKind::preparing);
        auto ending = (*other)->ended->wait();
        co_await ending;
        if (!self)
            co_return;
    }
    job->setState(TransferJob::StateKind::running);
    compressions_.push_back(place);
    // The archive is made in a private folder and moved to a free name once whole, so no other
    // archive is added to or removed.
    const QString name = itemName(archive);
    // Made beside the final archive, so the finished file only has to move up one level.
    const std::filesystem::path privateFolder = CopyEngine::temporarySibling(localPath(archive));
    const Platform::Dispatch::QueuePtr queue =
        Platform::Dispatch::makeConcurrentQueue("compress", QoS::userInitiated);
    auto archiving = runDetached(queue, [folder, items, name, privateFolder, zip] {
        if (::mkdir(privateFolder.c_str(), 0700) != 0)
            return -1;
        // runArchiver() encodes this path again, so it is decoded here the matching way and odd
        // bytes survive the round trip.
        const QString inside =
            decodedFileName(QByteArray::fromStdString(privateFolder.string())) + u'/' + name;
        return runArchiver(folder, items, inside, zip);
    });
    // `self` is deliberately not tested right after this wait: the private folder must be removed
    // and the gate opened even if the centre is gone. The steps up to there use only the
    // coroutine's own values.
    const int status = co_await archiving;
    std::optional<QUrl> made;
    if (status == 0) {
        const std::filesystem::path built = privateFolder / encodedFileName(name).toStdString();
        // The name can be taken between the search and the move; EEXIST then leads to another
        // search, up to 100 times. Any other error ends the loop with `made` empty.
        for (int attempt = 0; attempt < 100 && !made; ++attempt) {
            const QUrl free = uniqueURL(name, folder, false);
            const int error = TransferSupport::moveItem(built, localPath(free));
            if (error == 0)
                made = free;
            else if (error != EEXIST)
                break;
        }
    }
    // Runs after success too, when the archive has been moved out and the folder is left over.
    TransferSupport::removeItem(privateFolder);
    // The order matters: the folder goes first, then the entry, then the gate opens. A waiter that
    // resumed with the entry still listed would find this ended compression again.
    if (self)
        std::erase(compressions_, place);
    place->ended->complete(true);
    postFoldersChanged({folder});
    if (!self)
        co_return;
    // One test covers each way to fail: the private folder, zip's status or the final move.
    if (!made) {
        finish(*job, TransferJob::State::failed(Tarsel::localized("Couldn't compress the items")));
        co_return;
    }
    job->setResultURLs({*made});
    finish(*job, TransferJob::StateKind::finished);
}

} // namespace Tarsel
