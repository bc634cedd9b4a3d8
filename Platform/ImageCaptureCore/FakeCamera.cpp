/*
 * Simulates a camera, its files and a device browser, with outcomes scripted through public
 * fields. Downloads, thumbnails and deletions run on detached threads that hold strong references
 * to the camera, so they can outlast the test's own pointer. Events to the delegate go through
 * deliver, which runs the call on a fresh thread and blocks until it returns. lock_ guards the
 * file list, the session flag, the held downloads and the records of what was done, and it is
 * released before any delegate is called, since a listener may call back into methods that take
 * it.
 */
#include "Platform/ImageCaptureCore/FakeCamera.h"

#include "Platform/ImageCaptureCore/DownloadWriter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <thread>

namespace Platform::ImageCaptureCore {

namespace {

// Runs `work` on a thread of its own and waits for it: a callback from the backend's side.
void onOtherThread(const std::function<void()> &work) {
    std::thread thread(work);
    thread.join();
}

// The suffix is what follows the last dot, compared in lower case: "IMG_1.JPG" gives "image/jpeg".
// An unlisted extension gives a null string.
QString typeOfName(const QString &name) {
    const QString extension = QFileInfo(name).suffix().toLower();
    static const std::map<QString, QString> types = {
        {"jpg", "image/jpeg"},  {"jpeg", "image/jpeg"}, {"png", "image/png"},
        {"heic", "image/heic"}, {"heif", "image/heif"}, {"mov", "video/quicktime"},
        {"mp4", "video/mp4"},   {"m4v", "video/x-m4v"},
    };
    const auto found = types.find(extension);
    return found == types.end() ? QString() : found->second;
}

} // namespace

FakeCameraFile::FakeCameraFile(Facts facts, std::weak_ptr<FakeCamera> camera)
    : facts_(std::move(facts)), camera_(std::move(camera)) {
    // A negative size is resolved once, here; if the real file grows later, fileSize keeps the old
    // figure.
    if (facts_.size < 0)
        facts_.size = QFileInfo(facts_.path).size();
}

void FakeCameraFile::requestThumbnail(int, ThumbnailCompletion completion) {
    // The file refers to its camera weakly, because the camera's list owns the file and a strong
    // pointer back would keep both alive forever. Once the camera is gone, the completion runs at
    // once on the caller's thread.
    auto camera = camera_.lock();
    if (!camera) {
        completion({}, ICError{-1, QStringLiteral("The device is gone.")});
        return;
    }
    camera->thumbnailRequests++;
    QByteArray data;
    {
        std::lock_guard guard(camera->lock_);
        const auto found = camera->thumbnails.find(facts_.name);
        if (found != camera->thumbnails.end())
            data = found->second;
    }
    // The data was copied under the lock beforehand, so this thread needs no lock. The delegate is
    // asked first and may decline, which ends in error -4; without a delegate the data is
    // delivered.
    std::thread([camera, file = shared_from_this(), completion = std::move(completion), data] {
        if (auto listener = camera->delegate();
            listener && !listener->shouldGetThumbnailOfItem(*camera, *file)) {
            completion({}, ICError{-4, QStringLiteral("Declined")});
            return;
        }
        completion(data, std::nullopt);
    }).detach();
}

std::shared_ptr<ICProgress> FakeCameraFile::requestDownload(DownloadOptions options,
                                                            DownloadCompletion completion) {
    auto camera = camera_.lock();
    if (!camera) {
        completion(std::nullopt, ICError{-1, QStringLiteral("The device is gone.")});
        return nullptr;
    }
    camera->downloadRequests++;
    auto progress = std::make_shared<ICProgress>();
    QString reported;
    {
        // The scripted name is consumed at request time, so it applies to exactly one download
        // even if that one is then held. Progress objects are recorded here too, which keeps them
        // in request order whatever order the threads run in.
        std::lock_guard guard(camera->lock_);
        reported = camera->renameNextDownload;
        camera->renameNextDownload.clear();
        camera->progress_.push_back(progress);
    }
    auto run = [camera, file = shared_from_this(), options, completion, progress, reported] {
        camera->runDownload(*file, options, completion, progress, reported);
    };
    if (camera->holdDownloads) {
        std::lock_guard guard(camera->lock_);
        camera->held_.push_back(run);
    } else {
        std::thread(run).detach();
    }
    return progress;
}

// Carries out one download on its own thread. The scripted errors and short lengths are looked up
// here rather than at the request, so a change made while the download is held still takes effect.
void FakeCamera::runDownload(FakeCameraFile &file, ICCameraFile::DownloadOptions options,
                             ICCameraFile::DownloadCompletion completion,
                             std::shared_ptr<ICProgress> progress, QString reportedName) {
    {
        std::lock_guard guard(lock_);
        const auto error = downloadErrors.find(file.name());
        if (error != downloadErrors.end()) {
            const ICError failure = error->second;
            completion(std::nullopt, failure);
            return;
        }
    }
    if (!reportedName.isEmpty())
        options.saveAsFilename = reportedName;
    // -1 means no limit. A 100-byte file set to arrive 30 bytes short gets a limit of 70; a
    // shortfall larger than the file gives 0.
    int64_t limit = -1;
    {
        std::lock_guard guard(lock_);
        const auto found = shortDownloads.find(file.name());
        if (found != shortDownloads.end())
            limit = std::max<int64_t>(0, file.fileSize() - found->second);
    }
    QFile source(file.path());
    if (!source.open(QIODevice::ReadOnly)) {
        completion(std::nullopt, errnoError(ENOENT));
        return;
    }
    // A short transfer is one the device itself sees as whole: the writer expects what it sends.
    DownloadWriter writer(options, limit >= 0 ? limit : file.fileSize(), file.creationDate());
    if (const int error = writer.open()) {
        completion(std::nullopt, errnoError(error));
        return;
    }
    QByteArray chunk;
    // Cancellation is checked once per 64 KiB chunk, before it is written; a cancel that comes
    // after the last chunk is not noticed and the file is completed. An empty source skips the
    // loop and still yields an empty file.
    while (!(chunk = source.read(64 * 1024)).isEmpty()) {
        if (progress->isCancelled()) {
            writer.discard();
            completion(std::nullopt, ICError{-2, QStringLiteral("Cancelled")});
            return;
        }
        // With a limit of 100000 on a 200000-byte file, the first chunk passes whole (65536), the
        // second is cut to 34464, and the third is cut to nothing, which ends the loop.
        if (limit >= 0 && writer.written() + chunk.size() > limit)
            chunk.truncate(static_cast<qsizetype>(limit - writer.written()));
        if (chunk.isEmpty())
            break;
        if (const int error = writer.write(chunk.constData(), static_cast<size_t>(chunk.size()))) {
            writer.discard();
            completion(std::nullopt, errnoError(error));
            return;
        }
        // Measured against the listed size, so a short transfer ends below 1. The check avoids
        // dividing by zero.
        if (file.fileSize() > 0)
            progress->setFractionCompleted(double(writer.written()) / double(file.fileSize()));
    }
    int error = 0;
    auto done = writer.finish(&error);
    if (!done) {
        completion(std::nullopt, errnoError(error));
        return;
    }
    // Uses the name the writer settled on, which may carry a number when the requested one was
    // taken.
    if (afterDownload)
        afterDownload(options.downloadsDirectory + u'/' + done->savedName);
    completion(done, std::nullopt);
}

std::shared_ptr<FakeCamera> FakeCamera::make(QString uuid, QString name, QString productKind) {
    // The constructor is private, so std::make_shared can't reach it. Shared ownership is
    // required, as shared_from_this and weak_from_this are used throughout.
    return std::shared_ptr<FakeCamera>(
        new FakeCamera(std::move(uuid), std::move(name), std::move(productKind)));
}

FakeCamera::FakeCamera(QString uuid, QString name, QString productKind)
    : uuid_(std::move(uuid)), name_(std::move(name)), productKind_(std::move(productKind)) {}

FakeCamera::~FakeCamera() = default;

void FakeCamera::deliver(const std::function<void(ICCameraDeviceDelegate &)> &call) {
    // Capturing by reference is fine only because onOtherThread joins before returning. The
    // delegate is looked up on the new thread, at the moment of delivery.
    onOtherThread([&] {
        if (auto listener = delegate())
            call(*listener);
    });
}

void FakeCamera::requestOpenSession() {
    openRequests++;
    if (!answerOpen)
        return;
    if (openError) {
        sendOpenSession(openError);
        return;
    }
    {
        // The session is marked open before the delegate hears of it, so a listener that reads
        // mediaFiles inside the callback gets a list and not nullopt.
        std::lock_guard guard(lock_);
        opened_ = true;
    }
    sendOpenSession();
    // A restricted camera opens but does not report its catalog as ready; the test sends that
    // itself.
    if (autoReady && !restricted_)
        sendReady();
}

// Nullopt means no open session, while an empty list means a session without files. The read is
// counted in both cases.
std::optional<ICCameraFiles> FakeCamera::mediaFiles() const {
    catalogReads++;
    std::lock_guard guard(lock_);
    if (!opened_)
        return std::nullopt;
    return files_;
}

std::shared_ptr<FakeCameraFile> FakeCamera::addFile(const QString &path) {
    const QFileInfo info(path);
    FakeCameraFile::Facts facts;
    facts.name = info.fileName();
    facts.path = path;
    facts.uti = typeOfName(facts.name);
    facts.creationDate = info.lastModified();
    return addFile(std::move(facts));
}

std::shared_ptr<FakeCameraFile> FakeCamera::addFile(FakeCameraFile::Facts facts) {
    auto file = std::make_shared<FakeCameraFile>(std::move(facts), weak_from_this());
    bool opened;
    {
        std::lock_guard guard(lock_);
        files_.push_back(file);
        // The flag is read under the same lock as the insertion, and the delegate is told only
        // after the lock is released.
        opened = opened_;
    }
    if (opened)
        sendAddItems({file});
    return file;
}

// Replaces the whole list and also marks the session open, so a later addFile notifies the
// delegate.
void FakeCamera::listFiles(ICCameraFiles files) {
    std::lock_guard guard(lock_);
    files_ = std::move(files);
    opened_ = true;
}

// The delegate is told even when the file wasn't listed or no session is open.
void FakeCamera::removeFile(const std::shared_ptr<ICCameraFile> &file) {
    {
        std::lock_guard guard(lock_);
        files_.erase(std::remove(files_.begin(), files_.end(), file), files_.end());
    }
    sendRemoveItems({file});
}

void FakeCamera::releaseDownloads() {
    std::deque<std::function<void()>> held;
    {
        std::lock_guard guard(lock_);
        // Swapping empties the queue under the lock, and the downloads start outside it.
        // holdDownloads is left as it is, so later requests are still held while it is set.
        held.swap(held_);
    }
    for (auto &run : held)
        std::thread(std::move(run)).detach();
}

int FakeCamera::heldDownloads() const {
    std::lock_guard guard(lock_);
    return static_cast<int>(held_.size());
}

std::vector<std::shared_ptr<ICProgress>> FakeCamera::downloadProgress() const {
    std::lock_guard guard(lock_);
    return progress_;
}

std::vector<QString> FakeCamera::deletedNames() const {
    std::lock_guard guard(lock_);
    return deleted_;
}

// A refusal returns null and calls neither callback. Otherwise the work runs on its own thread,
// and the returned progress object is never advanced.
std::shared_ptr<ICProgress> FakeCamera::requestDeleteFiles(ICCameraFiles files,
                                                           DeleteFailed deleteFailed,
                                                           DeleteCompletion completion) {
    deleteRequests++;
    if (refuseDeletes)
        return nullptr;
    auto self = shared_from_this();
    std::thread([self, files, deleteFailed, completion] {
        DeleteResult result;
        ICCameraFiles failed;
        std::optional<ICError> error;
        {
            // Copied once before the loop, so one error decides the outcome for the whole batch.
            std::lock_guard guard(self->lock_);
            error = self->deleteError;
        }
        for (const auto &file : files) {
            bool fails;
            {
                std::lock_guard guard(self->lock_);
                fails = error || self->failDeletesOf.count(file->name()) > 0;
            }
            // Without a batch error, deleting A and B with B in failDeletesOf reports B through
            // deleteFailed and ends with A in deleted and B in failed. With a batch error both
            // lists stay empty and only the completion carries the error.
            if (fails) {
                failed.push_back(file);
                if (!error)
                    deleteFailed(*file, ICError{-3, QStringLiteral("Couldn't delete")});
                continue;
            }
            {
                // The file leaves the list without a didRemoveItems callback; a test that wants
                // one sends it.
                std::lock_guard guard(self->lock_);
                self->deleted_.push_back(file->name());
                self->files_.erase(std::remove(self->files_.begin(), self->files_.end(), file),
                                   self->files_.end());
            }
            if (self->deleteUnlinksFiles)
                if (auto *fake = dynamic_cast<FakeCameraFile *>(file.get()))
                    QFile::remove(fake->path());
            result.deleted.push_back(file);
        }
        if (!error)
            result.failed = failed;
        // The requester's completion runs before the delegate is told.
        completion(result, error);
        if (auto listener = self->delegate())
            listener->didCompleteDeleteFiles(*self, error);
    }).detach();
    return std::make_shared<ICProgress>();
}

void FakeCamera::sendOpenSession(std::optional<ICError> error) {
    deliver([&](ICCameraDeviceDelegate &d) { d.didOpenSession(*this, error); });
}
void FakeCamera::sendCloseSession() {
    deliver([&](ICCameraDeviceDelegate &d) { d.didCloseSession(*this, std::nullopt); });
}
void FakeCamera::sendReady() {
    deliver([&](ICCameraDeviceDelegate &d) {
        d.deviceDidBecomeReadyWithCompleteContentCatalog(*this);
    });
}
void FakeCamera::sendAddItems(const ICCameraFiles &files) {
    deliver([&](ICCameraDeviceDelegate &d) { d.didAddItems(*this, files); });
}
void FakeCamera::sendRemoveItems(const ICCameraFiles &files) {
    deliver([&](ICCameraDeviceDelegate &d) { d.didRemoveItems(*this, files); });
}
void FakeCamera::sendEnableAccessRestriction() {
    // Set before the callback, so a listener that asks isAccessRestrictedAppleDevice sees the new
    // state.
    restricted_ = true;
    deliver([&](ICCameraDeviceDelegate &d) { d.didEnableAccessRestriction(*this); });
}
void FakeCamera::sendRemoveAccessRestriction() {
    // Lifting the restriction doesn't report the catalog as ready; sendReady has to follow if the
    // test needs it.
    restricted_ = false;
    deliver([&](ICCameraDeviceDelegate &d) { d.didRemoveAccessRestriction(*this); });
}
// Asks the delegate on the calling thread, with true as the answer when there is none.
bool FakeCamera::askShouldGetThumbnail(const ICCameraFile &file) {
    auto listener = delegate();
    return listener ? listener->shouldGetThumbnailOfItem(*this, file) : true;
}

// Delivered whether or not start was called, and whatever the type mask says; the caller waits
// until the delegate returns.
void FakeDeviceBrowser::sendAdd(std::shared_ptr<ICDevice> device) {
    onOtherThread([&] {
        if (auto listener = delegate())
            listener->didAddDevice(device, false);
    });
}

void FakeDeviceBrowser::sendRemove(std::shared_ptr<ICDevice> device) {
    onOtherThread([&] {
        if (auto listener = delegate())
            listener->didRemoveDevice(device, false);
    });
}

} // namespace Platform::ImageCaptureCore
