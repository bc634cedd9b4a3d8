// The import of picked items into a folder: one transfer job that leaves out what the folder
// holds, downloads each item into a hidden staging folder there, places it under a free name
// (a HEIC photo converted to a tagged JPEG when asked), and in delete mode deletes from the device
// only the items whose copies, written out and read back from the drive, are the bytes the device
// sent.
#include "Files/FileNames.h"
#include "Files/TransferCenter.h"
#include "Files/TransferJob.h"
#include "Phones/PhoneDevice.h"
#include "Phones/PhoneImport.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tarsel {

using namespace std::chrono_literals;
using Platform::Concurrency::QoS;
using Platform::ImageCaptureCore::ICError;

namespace {

// The last path component, so ".../USB/Photos" gives "Photos". It serves only names and messages;
// the files are reached through the full path.
QString folderName(const QUrl &folder) {
    return QFileInfo(standardizedPath(folder)).fileName();
}

// One failed item as a line of the form “name”: reason. A positive code in the device's error is
// read as an errno, so 28 (ENOSPC) gets the same wording as a full disk elsewhere; zero, negative
// codes and a PhoneError go through downloadErrorText.
QString lineFor(const QString &name, const DownloadError &error) {
    QString text;
    if (const auto *device = std::get_if<ICError>(&error); device && device->code > 0)
        text = fileErrorText(FileError::fromErrno(device->code));
    else
        text = downloadErrorText(error);
    return QStringLiteral("“") + name + QStringLiteral("”: ") + text;
}

// One placed item as delete mode checks it: the file that must hold the device's bytes.
struct Candidate {
    std::shared_ptr<Platform::ImageCaptureCore::ICCameraFile> file;
    QString path;
    // The size the device lists for the item; runImport adds a candidate only when the downloaded
    // file had this size too.
    qint64 size = 0;
    QByteArray sha256;
};

// Writes out the destination's file system and reads each candidate back: the camera files whose
// copies hold exactly the bytes the device sent.
Platform::ImageCaptureCore::ICCameraFiles verified(const QString &folder,
                                                   const std::vector<Candidate> &candidates) {
    // The folder is opened only because syncfs needs a descriptor on the file system to write out.
    // This has to come before the loop: readBack drops cached pages, and the kernel can drop only
    // those already written.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
    Platform::ImageCaptureCore::ICCameraFiles files;
    for (const Candidate &candidate : candidates) {
        const ReadBack read = readBack(candidate.path);
        // A file that couldn't be read comes back with size -1 and no hash, so it fails here. An
        // empty file and an item that came without a hash are never confirmed either, and so stay
        // on the device.
        if (read.size > 0 && read.size == candidate.size && !candidate.sha256.isEmpty() &&
            read.sha256 == candidate.sha256)
            files.push_back(candidate.file);
    }
    return files;
}

} // namespace

// The destination as the job shows it: "USB" for the root of a drive of that name, "Trip on USB"
// for a folder in it, and plain "Trip" when nothing is known about the volume.
QString PhoneDevice::destinationName(const QUrl &folder, const std::optional<VolumeFacts> &facts) {
    if (!facts)
        return folderName(folder);
    if (isSameItem(folder, facts->root))
        return facts->name;
    return Tarsel::localized("%1 on %2", "A folder on a drive").arg(folderName(folder), facts->name);
}

// Makes the checks that need no scan, registers the job and launches runImport. The returned task
// isn't awaited: the coroutine runs on from its first suspension by itself and reports its end
// through the job.
void PhoneDevice::startImport(std::vector<std::shared_ptr<PhoneMedia>> items, QUrl folder,
                              int options) {
    // One import per device at a time: isImporting_ is set below before the coroutine starts, and
    // runImport clears it on each of its ways out.
    if (items.empty() || isImporting_ || isGone_)
        return;
    TransferCenter &center = TransferCenter::shared();
    const QString path = standardizedPath(folder);
    if (!QFileInfo(path).isDir()) {
        center.tellLater(Tarsel::localized("“%1” isn't there any more").arg(folderName(folder)),
                         Tarsel::localized("Choose another folder and try again."));
        return;
    }
    // Without facts the import still goes ahead, but the read-only test here and the FAT32 and
    // free space tests in runImport are skipped.
    std::optional<VolumeFacts> facts = VolumeFacts::read(folder);
    if (facts && facts->isReadOnly) {
        if (center.readOnlyHandler)
            center.readOnlyHandler(standardizedPath(facts->root));
        else
            center.tellLater(Tarsel::localized("%1 is read-only").arg(facts->name),
                             Tarsel::localized("Photos can't be copied to it."));
        return;
    }
    auto job = TransferJob::make(TransferJob::Kind::importMedia, static_cast<int>(items.size()),
                                 destinationName(folder, facts), folder);
    if (facts)
        job->volumes = {facts->root};
    // A first figure over all the picked items; runImport replaces it once the scan has shown
    // which of them need copying.
    qint64 total = 0;
    for (const auto &item : items)
        total += item->size();
    job->setTotalBytes(total);
    job->setState(TransferJob::StateKind::running);
    center.addJob(job);
    setImporting(true);
    const bool remove = (options & deleteFromPhone) != 0;
    const bool convert = (options & convertHEIC) != 0;
    runImport(std::move(items), folder, facts, remove, convert, job);
}

QCoro::Task<> PhoneDevice::runImport(std::vector<std::shared_ptr<PhoneMedia>> items, QUrl folderURL,
                                     std::optional<VolumeFacts> facts, bool deleteFromPhone,
                                     bool convertHEIC, std::shared_ptr<TransferJob> job) {
    // Keeps the device alive over every co_await, since PhoneLibrary drops its reference on an
    // unplug while isGone_, camera_ and name_ are still read here. The parameters are taken by
    // value for the same reason: the caller returns at the first suspension.
    auto self = shared_from_this();
    TransferCenter &center = TransferCenter::shared();
    const QString folder = standardizedPath(folderURL);
    const QString shownFolder = folderName(folderURL);

    auto scanning = Platform::Concurrency::runDetached(QoS::userInitiated,
                                                       [folder] { return scanExisting(folder); });
    const Existing existing = co_await scanning;

    std::vector<std::shared_ptr<PhoneMedia>> toCopy;
    int alreadyThere = 0;
    QStringList failures;
    for (const auto &item : items) {
        // The scan is a snapshot from before the first copy. Two picked items with the same name
        // and size are therefore both copied, the second under the next free name.
        if (isAlreadyThere(existing, item->name(), item->size(), item->isHEIC(), convertHEIC))
            ++alreadyThere;
        else
            toCopy.push_back(item);
    }
    // FAT32 holds a file of at most 4294967295 bytes (2^32 - 1): that size passes and one byte
    // more is refused. The refused items become failures before the space is added up, so they
    // neither count as needed nor stop the rest.
    if (facts && facts->fileSystemType == u"msdos") {
        std::erase_if(toCopy, [&](const auto &item) {
            if (item->size() <= 4294967295LL)
                return false;
            failures << Tarsel::localized("“%1” is over 4 GB, too big for FAT32").arg(item->name());
            return true;
        });
    }
    // Only what is left to copy counts. Of ten 5 MB items with eight already there, 10 MB must be
    // free, not 50. When the free space is unknown the test is passed over.
    qint64 needed = 0;
    for (const auto &item : toCopy)
        needed += item->size();
    job->setTotalBytes(needed);
    if (facts && facts->availableBytes && *facts->availableBytes < needed) {
        // Each early return has to clear the flag itself, or startImport would turn down every
        // later import from this device.
        setImporting(false);
        center.finish(*job,
                      TransferJob::State::failed(
                          Tarsel::localized("Not enough space on %1: this needs %2, and there's %3 free.")
                              .arg(facts->name, TransferCenter::byteCount(needed),
                                   TransferCenter::byteCount(*facts->availableBytes))));
        co_return;
    }
    // Staging lies inside the destination so that placing a file is a rename within one file
    // system; a rename from elsewhere would fail. The leading dot hides it, eight random hex
    // digits keep it apart from other imports' folders, and scanExisting skips directories.
    const QString staging =
        QDir(folder).filePath(QStringLiteral(".Tarsel import ") +
                              QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8));
    if (!toCopy.empty()) {
        if (::mkdir(QFile::encodeName(staging).constData(), 0755) != 0) {
            // Saved at once, because the calls that follow may change errno before the message is
            // built.
            const int error = errno;
            setImporting(false);
            center.finish(*job,
                          TransferJob::State::failed(
                              Tarsel::localized("Couldn't copy to “%1”: %2")
                                  .arg(shownFolder, fileErrorText(FileError::fromErrno(error)))));
            co_return;
        }
    }

    const auto control = job->control();
    QList<QUrl> arrived;
    std::vector<Candidate> candidates;
    qint64 doneBase = 0;
    // Stays true when single items fail; only a stop or an unplug clears it. It decides below
    // whether anything is deleted and which of the four endings the job gets.
    bool complete = true;
    for (const auto &item : toCopy) {
        if (control->cancelled() || isGone_) {
            complete = false;
            break;
        }
        // A paused job waits here before its next item and looks again every 200 ms. Cancelling
        // also ends the wait, which is why cancelled() is tested once more after it.
        while (job->isPaused() && !control->cancelled()) {
            auto sleeping = Platform::Concurrency::sleepFor(200ms);
            co_await sleeping;
        }
        if (control->cancelled()) {
            complete = false;
            break;
        }
        const qint64 base = doneBase;
        const qint64 size = item->size();
        // Progress is the finished items plus a share of this one: 10 MB done and half of a 4 MB
        // item give 12 MB. base and size are copied, but arrived is a reference into this
        // coroutine, so the callback must not be called after the coroutine ends.
        auto progress = [job, base, size, &arrived](double fraction) {
            job->setDoneBytes(base + static_cast<qint64>(double(size) * fraction));
            job->setFilesDone(static_cast<int>(arrived.size()));
            job->sampleSpeed();
        };
        auto downloading = download(item->file(), staging, item->name(), false, control, progress);
        DownloadResult downloaded = co_await downloading;
        if (!downloaded) {
            // A PhoneError means the download was stopped or the device went away, so the
            // remaining items are given up. An error from the device itself concerns this item
            // only: it is noted and the loop goes on.
            if (control->cancelled() || std::holds_alternative<PhoneError>(downloaded.error())) {
                complete = false;
                break;
            }
            failures << lineFor(item->name(), downloaded.error());
        } else {
            const QString path = downloaded->url.toLocalFile();
            // Measured before placing, which moves the file away or converts it.
            const qint64 got = fileSize(path);
            const bool convert = convertHEIC && item->isHEIC();
            // Everything the worker thread needs is copied into the closure, so it touches neither
            // the item nor the device. The HEIC beside a converted JPEG is kept only in delete
            // mode, where it is the copy that can be compared with the device's bytes.
            auto placing = Platform::Concurrency::runDetached(
                QoS::userInitiated,
                [path, name = item->name(), tag = sourceTag(item->name(), item->size()), folder,
                 convert, keep = deleteFromPhone] {
                    return placeDownloadedFile(path, name, tag, folder, convert, keep);
                });
            const std::optional<PlacedFile> placed = co_await placing;
            if (!placed) {
                failures << Tarsel::localized("“%1”: it couldn't be saved in “%2”")
                                .arg(item->name(), shownFolder);
            } else {
                arrived << QUrl::fromLocalFile(placed->path);
                // A converted photo counts only with its HEIC beside the JPEG: that is the copy
                // of what the device holds.
                const std::optional<QString> copy =
                    placed->converted ? placed->original : std::optional<QString>(placed->path);
                // A file shorter or longer than the listed size stays in the folder and counts as
                // arrived, but its original isn't put up for deletion.
                if (got == size && copy)
                    candidates.push_back({item->file(), *copy, size, downloaded->sha256});
            }
        }
        // Advances by the full size for a failed item too, so the progress still reaches the total
        // at the end of the list.
        doneBase += size;
        job->setDoneBytes(doneBase);
        job->setFilesDone(static_cast<int>(arrived.size()));
        job->sampleSpeed();
    }

    // Reached after a stop or an unplug as well, since the loop only breaks. It clears out partial
    // downloads and the HEICs that were converted but not kept. With nothing to copy the folder
    // was never made.
    auto cleaning =
        Platform::Concurrency::runDetached(QoS::utility, [staging, made = !toCopy.empty()] {
            if (made)
                QDir(staging).removeRecursively();
        });
    co_await cleaning;
    postFoldersChanged({folderURL});
    job->setResultURLs(arrived);

    QStringList notes;
    if (alreadyThere == 1)
        notes << Tarsel::localized("1 was already there", "One photo or video was already in the folder");
    else if (alreadyThere > 1)
        notes << Tarsel::localized("%1 were already there", "Photos and videos already in the folder")
                     .arg(alreadyThere);

    // A stop or an unplug that came while the last item was placed still counts as one.
    if (control->cancelled() || isGone_)
        complete = false;
    // Failures of other items don't prevent deletion, because each item is confirmed by itself.
    // Items found already there are never candidates and so are never deleted.
    if (complete && deleteFromPhone &&
        (camera_->capabilities() & Platform::ImageCaptureCore::ICCameraDeviceCanDeleteOneFile) &&
        !candidates.empty()) {
        auto checking = Platform::Concurrency::runDetached(
            QoS::userInitiated, [folder, candidates] { return verified(folder, candidates); });
        const ICCameraFiles confirmed = co_await checking;
        int notDeleted = 0;
        // Reading everything back can take long, so a stop or unplug in the meantime is looked for
        // again. This is the last test here before deletion is requested.
        if (control->cancelled() || isGone_) {
            complete = false;
        } else if (!confirmed.empty()) {
            auto deleting = deleteItems(confirmed);
            notDeleted = co_await deleting;
        }
        if (complete) {
            // Of 10 items to copy with 8 confirmed, 1 of which the device didn't delete, 10 - 8 +
            // 1 = 3 stayed. Items that were already in the folder aren't part of this count.
            const int stayed =
                static_cast<int>(toCopy.size()) - static_cast<int>(confirmed.size()) + notDeleted;
            if (stayed > 0)
                notes << Tarsel::localized("%1 stayed on %2",
                                   "Photos left on the phone: “3 stayed on iPhone”")
                             .arg(stayed)
                             .arg(name_);
        }
    }
    job->setNote(notes.isEmpty() ? std::nullopt
                                 : std::optional<QString>(notes.join(QStringLiteral(" · "))));
    setImporting(false);

    const int arrivedCount = static_cast<int>(arrived.size());
    if (complete && failures.isEmpty()) {
        job->setDone(job->totalBytes(), arrivedCount);
        center.finish(*job, TransferJob::StateKind::finished);
    } else if (complete) {
        // Names at most two failures and counts the rest: five give two lines "and 3 more". With 7
        // files copied the text then opens with "Copied 7 of 12", leaving out items that were
        // already there.
        const QString head = failures.mid(0, 2).join(QStringLiteral("; "));
        QString text =
            failures.size() < 3
                ? Tarsel::localized("Couldn't copy %1.").arg(head)
                : Tarsel::localized("Couldn't copy %1 and %2 more.").arg(head).arg(failures.size() - 2);
        if (arrivedCount > 0)
            text = Tarsel::localized("Copied %1 of %2. %3")
                       .arg(arrivedCount)
                       .arg(arrivedCount + failures.size())
                       .arg(text);
        center.finish(*job, TransferJob::State::failed(text));
    } else if (isGone_) {
        // An unplug is reported even if the job was cancelled too. The total is toCopy, so items
        // already there or too big for FAT32 are not in it.
        center.finish(
            *job, TransferJob::State::failed(Tarsel::localized("%1 was disconnected. %2 of %3 were copied.")
                                                 .arg(name_)
                                                 .arg(arrivedCount)
                                                 .arg(toCopy.size())));
    } else {
        center.finish(*job, TransferJob::StateKind::cancelled);
    }
}

} // namespace Tarsel
