/*
 * Each camera has a worker thread that makes the blocking libgphoto2 calls one after another.
 * Requests become jobs with a run and a fail half, and the worker's loop chooses between a queued
 * job, a repeated trust check and listening for device events. Opening checks trust, initialises
 * the driver, then walks the folders and announces media files in batches. lock_ guards the queue,
 * the file list and the state shared with callers, while the libgphoto2 camera handle stays with
 * the worker. After disconnect() the running call is told to cancel, queued jobs fail and the
 * handle is closed.
 */
#include "Platform/ImageCaptureCore/GPhoto2Camera.h"

#include "Platform/Bundle/Localized.h"
#include "Platform/ImageCaptureCore/DownloadWriter.h"

#include <gphoto2/gphoto2.h>

#include <chrono>
#include <cstdlib>

namespace Platform::ImageCaptureCore {

namespace {

using Clock = std::chrono::steady_clock;
// How long the worker waits before it asks a restricted device again; a pairing seen by the watch
// cuts the wait short.
constexpr auto trustRecheck = std::chrono::seconds(2);
constexpr int catalogBatch = 64;
// listen() blocks the worker for up to about this long and does not heed wake_, so a job queued
// meanwhile may wait as long.
constexpr int eventTimeoutMs = 100;

// libgphoto2's list of camera drivers, loaded once: loading reads every driver.
CameraAbilitiesList *abilitiesList() {
    // The static initialiser runs once even when several camera workers open at the same time. The
    // list is kept until the process ends.
    static CameraAbilitiesList *list = [] {
        CameraAbilitiesList *loaded = nullptr;
        gp_abilities_list_new(&loaded);
        gp_abilities_list_load(loaded, nullptr);
        return loaded;
    }();
    return list;
}

// HEIC and HEIF files also pass by their suffix, for drivers that give them no image type:
// "IMG_0001.HEIC" with an empty type is kept, "IMG_0001.AAE" is not.
bool isMediaFile(const QString &name, const QString &mime) {
    if (mime.startsWith(QLatin1String("image/")) || mime.startsWith(QLatin1String("video/")))
        return true;
    const QString lower = name.toLower();
    return lower.endsWith(QLatin1String(".heic")) || lower.endsWith(QLatin1String(".heif"));
}

// The root already ends in a slash: "/" and "DCIM" give "/DCIM", which with "100APPLE" gives
// "/DCIM/100APPLE".
QString joinedPath(const QString &folder, const QString &name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

// A file as the catalog found it, not changed after construction. It holds its camera weakly,
// because the camera's own list holds the file and a strong pointer would keep both alive. Its
// requests become jobs on the camera's worker, and each job holds the file until it is done.
class GPhoto2File final : public ICCameraFile, public std::enable_shared_from_this<GPhoto2File> {
public:
    GPhoto2File(QString folder, QString name, QString mime, int64_t size,
                std::optional<QDateTime> modified, std::weak_ptr<GPhoto2Camera> camera)
        : folder_(std::move(folder)), name_(std::move(name)), mime_(std::move(mime)), size_(size),
          modified_(std::move(modified)), camera_(std::move(camera)) {}

    QString name() const override { return name_; }
    // Passes on the MIME type the driver gave, or an empty string if it gave none.
    QString UTI() const override { return mime_; }
    std::optional<QDateTime> exifCreationDate() const override { return std::nullopt; }
    // The device's modification time is the one date known here; it is empty when the driver did
    // not report it.
    std::optional<QDateTime> creationDate() const override { return modified_; }
    std::optional<QDateTime> fileCreationDate() const override { return std::nullopt; }
    double duration() const override { return 0; }
    int64_t fileSize() const override { return size_; }
    const QString &folder() const { return folder_; }

    // The requested size is not used: the driver's preview comes back as it is. The completion
    // normally runs on the camera's worker, but on the calling thread when the camera is gone or
    // already stopping.
    void requestThumbnail(int, ThumbnailCompletion completion) override {
        auto camera = camera_.lock();
        if (!camera) {
            completion({}, ICError{GP_ERROR_IO, {}});
            return;
        }
        auto self = shared_from_this();
        // The job captures a raw camera pointer, since a shared one sitting in the camera's own
        // queue would keep the camera alive.
        camera->enqueue(
            {[camera = camera.get(), self, completion] { camera->thumbnail(self, completion); },
             [completion, camera = camera.get()] {
                 completion({}, camera->errorFor(GP_ERROR_IO_USB_FIND));
             }});
    }

    std::shared_ptr<ICProgress> requestDownload(DownloadOptions options,
                                                DownloadCompletion completion) override {
        auto camera = camera_.lock();
        if (!camera) {
            completion(std::nullopt, ICError{GP_ERROR_IO, {}});
            return nullptr;
        }
        // Made before the job is queued, so the caller can cancel a download that has not started
        // yet.
        auto progress = std::make_shared<ICProgress>();
        auto self = shared_from_this();
        camera->enqueue({[camera = camera.get(), self, options, completion, progress] {
                             camera->download(self, options, completion, progress);
                         },
                         [completion, camera = camera.get()] {
                             completion(std::nullopt, camera->errorFor(GP_ERROR_IO_USB_FIND));
                         }});
        return progress;
    }

private:
    QString folder_, name_, mime_;
    int64_t size_;
    std::optional<QDateTime> modified_;
    std::weak_ptr<GPhoto2Camera> camera_;
};

// Keeps the libgphoto2 handles and the state of opening. A non-null camera means the session is
// open, and the worker alone uses it; recheckAt is also moved by the pairing watch, under lock_.
struct GPhoto2Camera::Session {
    Camera *camera = nullptr;
    GPContext *context = nullptr;
    bool listens = false;   // USB devices send events; a folder sends none
    bool wantsOpen = false; // asked to open, waiting for the phone's trust
    // Stays at the clock's epoch until trust is refused or a pairing is seen; open() and
    // checkTrust() use that to tell a first check from a later one.
    Clock::time_point recheckAt{};
};

std::shared_ptr<GPhoto2Camera> GPhoto2Camera::make(Identity identity,
                                                   std::shared_ptr<TrustCheck> trust) {
    std::shared_ptr<GPhoto2Camera> camera(new GPhoto2Camera(std::move(identity), std::move(trust)));
    // The thread starts once the object is fully built and gets a raw pointer, because a shared
    // one would keep the destructor, which stops the thread, from ever running.
    camera->worker_ = std::thread([raw = camera.get()] { raw->work(); });
    if (camera->trust_ && !camera->identity_.udid.isEmpty()) {
        // The watch needs a weak pointer, which exists only once a shared pointer owns the camera,
        // so it is set up here and not in the constructor.
        std::weak_ptr<GPhoto2Camera> weak = camera;
        const QString udid = camera->identity_.udid;
        camera->pairingWatch_ = camera->trust_->watchPairing([weak, udid](const QString &paired) {
            if (paired != udid)
                return;
            if (auto held = weak.lock()) {
                std::lock_guard guard(held->lock_);
                // Makes the next check due now and wakes the worker. If no open is waiting for
                // trust, the worker just goes back to what it was doing.
                held->session_->recheckAt = Clock::now();
                held->wake_.notify_all();
            }
        });
    }
    return camera;
}

GPhoto2Camera::GPhoto2Camera(Identity identity, std::shared_ptr<TrustCheck> trust)
    : identity_(std::move(identity)), trust_(std::move(trust)),
      session_(std::make_unique<Session>()) {
    session_->context = gp_context_new();
    gp_context_set_cancel_func(
        session_->context,
        [](GPContext *context, void *data) {
            return GPContextFeedback(GPhoto2Camera::cancelQuestion(context, data));
        },
        this);
    session_->listens = identity_.port.startsWith(QLatin1String("usb:"));
    // An Apple device is restricted until its first check says otherwise.
    restricted_ = !identity_.udid.isEmpty() && trust_;
}

GPhoto2Camera::~GPhoto2Camera() {
    // The watch is dropped first, then the worker is told to stop. The join waits until a running
    // libgphoto2 call has given up and the camera handle is closed, both of which still use the
    // context.
    pairingWatch_.reset();
    disconnect();
    if (worker_.joinable()) {
        if (worker_.get_id() == std::this_thread::get_id())
            worker_.detach(); // the last holder let go in a completion: the worker ends by itself
        else
            worker_.join();
    }
    gp_context_unref(session_->context);
}

// The name learned from the trust check replaces the one from the port. The lock is needed because
// the worker may store it at the same time.
QString GPhoto2Camera::name() const {
    std::lock_guard guard(lock_);
    return trustedName_.isEmpty() ? identity_.name : trustedName_;
}

// Takes lock_ through name(), so callers release the lock first. Results other than the three
// named here get libgphoto2's own text, which is not localized.
ICError GPhoto2Camera::errorFor(int result) const {
    if (result == GP_ERROR_IO_USB_CLAIM)
        return {result,
                Tarsel::localized("Another app is using %1. Quit it, then plug it in again.")
                    .arg(name())};
    if (result == GP_ERROR_IO_USB_FIND || result == GP_ERROR_MODEL_NOT_FOUND)
        return {result, Tarsel::localized("%1 was disconnected.").arg(name())};
    return {result, QString::fromUtf8(gp_result_as_string(result))};
}

// Drivers ask this in the middle of a libgphoto2 call on the worker, so such calls must be made
// without holding lock_ or they would deadlock here. Outside a download current_ is null, and just
// stopping_ cancels.
int GPhoto2Camera::cancelQuestion(GPContext *, void *data) {
    auto *self = static_cast<GPhoto2Camera *>(data);
    std::lock_guard guard(self->lock_);
    const bool cancel = self->stopping_ || (self->current_ && self->current_->isCancelled());
    return cancel ? GP_CONTEXT_FEEDBACK_CANCEL : GP_CONTEXT_FEEDBACK_OK;
}

void GPhoto2Camera::setCurrent(std::shared_ptr<ICProgress> progress) {
    std::lock_guard guard(lock_);
    current_ = std::move(progress);
}

// Either run or fail is called for a job, not both. stopping_ is tested under the same lock with
// which the worker empties the queue, so no job can slip in after the last drain. fail() runs
// unlocked because it calls client code that may call back in.
void GPhoto2Camera::enqueue(Job job) {
    {
        std::lock_guard guard(lock_);
        if (!stopping_) {
            jobs_.push_back(std::move(job));
            wake_.notify_all();
            return;
        }
    }
    job.fail();
}

// Signals and returns without waiting for the worker, and may be called more than once. The worker
// itself fails what is queued and closes the camera.
void GPhoto2Camera::disconnect() {
    std::lock_guard guard(lock_);
    stopping_ = true;
    if (current_)
        current_->cancel();
    wake_.notify_all();
}

// The delegate is called with no lock held, so it may call back into the camera. After
// disconnect() nothing more is sent, apart from a call that had already passed the check.
void GPhoto2Camera::notify(const std::function<void(ICCameraDeviceDelegate &)> &call) {
    {
        std::lock_guard guard(lock_);
        if (stopping_)
            return;
    }
    if (auto listener = delegate())
        call(*listener);
}

void GPhoto2Camera::work() {
    for (;;) {
        std::optional<Job> job;
        bool recheck = false;
        std::deque<Job> failing;
        {
            std::unique_lock guard(lock_);
            // Conditions are tested in order of rank: stop, queued job, due trust check,
            // listening. After any wake-up, spurious ones included, the tests start again from the
            // top.
            for (;;) {
                if (stopping_)
                    break;
                if (!jobs_.empty()) {
                    job = std::move(jobs_.front());
                    jobs_.pop_front();
                    break;
                }
                if (session_->wantsOpen) {
                    if (Clock::now() >= session_->recheckAt) {
                        recheck = true;
                        break;
                    }
                    wake_.wait_until(guard, session_->recheckAt);
                    continue;
                }
                // Leaving with neither a job nor a recheck means listen(). Jobs are tested first,
                // so a stream of device events can't hold up requests.
                if (session_->camera && session_->listens)
                    break;
                wake_.wait(guard);
            }
            // The queue is moved out under the lock so that the jobs can be failed without it.
            if (stopping_)
                failing.swap(jobs_);
        }
        // When stopped, job and recheck are both unset, so the loop ends whether or not jobs were
        // waiting.
        if (!failing.empty() || (!job && !recheck && stopping_)) {
            for (Job &queued : failing)
                queued.fail();
            break;
        }
        if (job)
            job->run();
        else if (recheck)
            open();
        else
            listen();
    }
    closeCamera();
}

// Requests made while one is still queued merge into it. The flag is cleared before open() runs,
// so a request made during the opening queues another job, which finds the camera open and just
// reports success again.
void GPhoto2Camera::requestOpenSession() {
    {
        std::lock_guard guard(lock_);
        if (openQueued_)
            return;
        openQueued_ = true;
    }
    enqueue({[this] {
                 {
                     std::lock_guard guard(lock_);
                     openQueued_ = false;
                 }
                 open();
             },
             [] {}});
}

// Needs trust_ to be set, which open() tests. A restricted answer schedules the next check two
// seconds ahead; any other answer lets open() go on.
void GPhoto2Camera::checkTrust() {
    const TrustState state = trust_->check(identity_.udid);
    if (!state.deviceName.isEmpty()) {
        std::lock_guard guard(lock_);
        trustedName_ = state.deviceName;
    }
    const bool wasRestricted = restricted_.load();
    restricted_ = state.answer == TrustAnswer::restricted;
    if (restricted_) {
        std::lock_guard guard(lock_);
        session_->wantsOpen = true;
        session_->recheckAt = Clock::now() + trustRecheck;
        return;
    }
    {
        std::lock_guard guard(lock_);
        session_->wantsOpen = false;
    }
    // An Apple device starts out restricted before it is asked. If the very first check passes,
    // recheckAt is still at the epoch and no notice goes out, as no restriction was ever reported.
    if (wasRestricted && session_->recheckAt != Clock::time_point{})
        notify([this](ICCameraDeviceDelegate &d) { d.didRemoveAccessRestriction(*this); });
}

void GPhoto2Camera::open() {
    if (session_->camera) {
        notify([this](ICCameraDeviceDelegate &d) { d.didOpenSession(*this, std::nullopt); });
        return;
    }
    if (trust_ && !identity_.udid.isEmpty()) {
        // Read before checkTrust() moves recheckAt. The delegate is told to unlock the device on
        // the first refusal, and the repeated checks that follow stay silent.
        const bool first = session_->recheckAt == Clock::time_point{};
        checkTrust();
        if (restricted_) {
            if (first)
                notify([this](ICCameraDeviceDelegate &d) {
                    d.didOpenSession(*this, ICError{GP_ERROR_CAMERA_BUSY,
                                                    Tarsel::localized("Unlock it and tap Trust")});
                });
            return;
        }
    }
    Camera *camera = nullptr;
    gp_camera_new(&camera);
    // From here each step runs only if those before it succeeded, and result keeps the first
    // failure. libgphoto2 errors are negative, so a failed lookup's index serves as the error code
    // as well.
    int result = GP_OK;
    CameraAbilities abilities;
    const QByteArray model = identity_.model.toUtf8();
    const int index = gp_abilities_list_lookup_model(abilitiesList(), model.constData());
    if (index < 0)
        result = index;
    else
        result = gp_abilities_list_get_abilities(abilitiesList(), index, &abilities);
    if (result >= GP_OK)
        result = gp_camera_set_abilities(camera, abilities);
    GPPortInfoList *ports = nullptr;
    if (result >= GP_OK) {
        gp_port_info_list_new(&ports);
        gp_port_info_list_load(ports);
        const QByteArray port = identity_.port.toUtf8();
        const int portIndex = gp_port_info_list_lookup_path(ports, port.constData());
        GPPortInfo info;
        if (portIndex < 0)
            result = portIndex;
        else
            result = gp_port_info_list_get_info(ports, portIndex, &info);
        if (result >= GP_OK)
            result = gp_camera_set_port_info(camera, info);
    }
    if (result >= GP_OK)
        result = gp_camera_init(camera, session_->context);
    // ports is still null when an earlier step failed.
    if (ports)
        gp_port_info_list_free(ports);
    if (result < GP_OK) {
        gp_camera_free(camera);
        const ICError error = errorFor(result);
        notify([this, error](ICCameraDeviceDelegate &d) { d.didOpenSession(*this, error); });
        return;
    }
    session_->camera = camera;
    capabilities_ = (abilities.file_operations & GP_FILE_OPERATION_DELETE)
                        ? unsigned(ICCameraDeviceCanDeleteOneFile)
                        : 0u;
    {
        // The list is emptied and the session marked open in one step, before the delegate hears
        // of it, so a delegate that calls mediaFiles() at once gets an empty list and not the
        // files of an earlier session.
        std::lock_guard guard(lock_);
        opened_ = true;
        files_.clear();
    }
    percent_ = 0;
    notify([this](ICCameraDeviceDelegate &d) { d.didOpenSession(*this, std::nullopt); });
    walkCatalog();
}

// Collects the names of the whole tree first and asks for file details second, so that the total
// is known and progress can be given as a percentage. It runs within the opening, so jobs queued
// meanwhile wait until it ends.
void GPhoto2Camera::walkCatalog() {
    struct Entry {
        QString folder, name;
    };
    std::vector<Entry> entries;
    std::vector<QString> folders{QStringLiteral("/")};
    CameraList *list = nullptr;
    gp_list_new(&list);
    while (!folders.empty()) {
        const QString folder = folders.back();
        folders.pop_back();
        const QByteArray path = folder.toUtf8();
        gp_list_reset(list);
        // A folder that can't be listed adds nothing, and the walk goes on with the rest.
        if (gp_camera_folder_list_files(session_->camera, path.constData(), list,
                                        session_->context) >= GP_OK)
            for (int i = 0; i < gp_list_count(list); ++i) {
                const char *name = nullptr;
                gp_list_get_name(list, i, &name);
                entries.push_back({folder, QString::fromUtf8(name)});
            }
        gp_list_reset(list);
        // The folder list is a stack taken from its end, so sub-folders A and B are pushed as B,
        // A: A and what lies below it come before B.
        std::vector<QString> below;
        if (gp_camera_folder_list_folders(session_->camera, path.constData(), list,
                                          session_->context) >= GP_OK)
            for (int i = 0; i < gp_list_count(list); ++i) {
                const char *name = nullptr;
                gp_list_get_name(list, i, &name);
                below.push_back(joinedPath(folder, QString::fromUtf8(name)));
            }
        // Depth first, each folder's sub-folders in the device's order.
        folders.insert(folders.end(), below.rbegin(), below.rend());
    }
    gp_list_free(list);

    const auto self = weak_from_this();
    ICCameraFiles batch;
    const size_t total = entries.size();
    for (size_t done = 0; done < total; ++done) {
        {
            // Checked for each file so that a large catalog stops soon after disconnect(); no
            // ready notice is sent then.
            std::lock_guard guard(lock_);
            if (stopping_)
                return;
        }
        const Entry &entry = entries[done];
        CameraFileInfo info;
        const QByteArray folder = entry.folder.toUtf8();
        const QByteArray name = entry.name.toUtf8();
        if (gp_camera_file_get_info(session_->camera, folder.constData(), name.constData(), &info,
                                    session_->context) >= GP_OK) {
            const QString mime = (info.file.fields & GP_FILE_INFO_TYPE)
                                     ? QString::fromUtf8(info.file.type)
                                     : QString();
            if (isMediaFile(entry.name, mime)) {
                // The fields mask tells which members the driver filled in. An unknown size
                // becomes 0, which the download takes as a reason to report no progress while it
                // writes.
                const int64_t size = (info.file.fields & GP_FILE_INFO_SIZE)
                                         ? static_cast<int64_t>(info.file.size)
                                         : 0;
                std::optional<QDateTime> modified;
                if ((info.file.fields & GP_FILE_INFO_MTIME) && info.file.mtime > 0)
                    modified = QDateTime::fromSecsSinceEpoch(info.file.mtime);
                batch.push_back(std::make_shared<GPhoto2File>(entry.folder, entry.name, mime, size,
                                                              modified, self));
            }
        }
        // The last entry flushes what is left even if it is no media file itself, so the batch may
        // be empty here. With no entries at all the loop is skipped and the catalog is ready at
        // once.
        if (batch.size() >= catalogBatch || done + 1 == total) {
            {
                std::lock_guard guard(lock_);
                files_.insert(files_.end(), batch.begin(), batch.end());
            }
            // With 200 media files the batches end at 64, 128, 192 and 200, giving 32, 64, 96 and
            // 99. 100 is kept until the last files have been announced.
            percent_ = done + 1 == total ? 99 : static_cast<int>((done + 1) * 100 / total);
            if (!batch.empty()) {
                const ICCameraFiles added = batch;
                notify([this, &added](ICCameraDeviceDelegate &d) { d.didAddItems(*this, added); });
            }
            batch.clear();
        }
    }
    percent_ = 100;
    notify([this](ICCameraDeviceDelegate &d) {
        d.deviceDidBecomeReadyWithCompleteContentCatalog(*this);
    });
}

// Waits for one event and returns, so that work() can look at the queue in between. A timeout
// counts as success and does nothing.
void GPhoto2Camera::listen() {
    CameraEventType type;
    void *data = nullptr;
    const int result =
        gp_camera_wait_for_event(session_->camera, eventTimeoutMs, &type, &data, session_->context);
    if (result < GP_OK) {
        std::free(data);
        // Closed before the delegate is told, so mediaFiles() already returns nothing by then.
        // With the handle null, the worker stops listening and sleeps until the next job.
        closeCamera();
        const ICError error = errorFor(result);
        notify([this, error](ICCameraDeviceDelegate &d) { d.didCloseSession(*this, error); });
        return;
    }
    if (type == GP_EVENT_FILE_ADDED && data) {
        // For this event type the data is a CameraFilePath. The caller owns the data of any event
        // and releases it with free(), which also accepts null.
        const auto *path = static_cast<CameraFilePath *>(data);
        CameraFileInfo info;
        if (gp_camera_file_get_info(session_->camera, path->folder, path->name, &info,
                                    session_->context) >= GP_OK) {
            const QString name = QString::fromUtf8(path->name);
            const QString mime = (info.file.fields & GP_FILE_INFO_TYPE)
                                     ? QString::fromUtf8(info.file.type)
                                     : QString();
            if (isMediaFile(name, mime)) {
                std::optional<QDateTime> modified;
                if ((info.file.fields & GP_FILE_INFO_MTIME) && info.file.mtime > 0)
                    modified = QDateTime::fromSecsSinceEpoch(info.file.mtime);
                auto file = std::make_shared<GPhoto2File>(
                    QString::fromUtf8(path->folder), name, mime,
                    (info.file.fields & GP_FILE_INFO_SIZE) ? int64_t(info.file.size) : 0, modified,
                    weak_from_this());
                {
                    std::lock_guard guard(lock_);
                    files_.push_back(file);
                }
                const ICCameraFiles added{file};
                notify([this, &added](ICCameraDeviceDelegate &d) { d.didAddItems(*this, added); });
            }
        }
    }
    std::free(data);
}

// Does nothing when no session is open, so it can run after a failed wait and again when the
// worker ends. files_ keeps its entries, but opened_ hides them until the next opening clears
// them.
void GPhoto2Camera::closeCamera() {
    if (!session_->camera)
        return;
    gp_camera_exit(session_->camera, session_->context);
    gp_camera_free(session_->camera);
    session_->camera = nullptr;
    std::lock_guard guard(lock_);
    opened_ = false;
}

// No value means no session; an empty list means a session with no media found so far. While the
// catalog is being walked, the copy holds the batches added up to now.
std::optional<ICCameraFiles> GPhoto2Camera::mediaFiles() const {
    std::lock_guard guard(lock_);
    if (!opened_)
        return std::nullopt;
    return files_;
}

namespace {
// What the write callbacks reach through their data pointer. It lives on download()'s stack, which
// outlasts the transfer. error keeps the writer's errno, which a libgphoto2 result code could not
// carry.
struct HandlerState {
    DownloadWriter *writer;
    ICProgress *progress;
    int64_t expected;
    int error = 0;
};
int handlerSize(void *data, uint64_t *size) {
    *size = static_cast<uint64_t>(static_cast<HandlerState *>(data)->writer->written());
    return GP_OK;
}
// The target is only ever written to, so reading is refused.
int handlerRead(void *, unsigned char *, uint64_t *) {
    return GP_ERROR_NOT_SUPPORTED;
}
// Runs for each chunk the driver delivers; an error returned here ends the transfer. Cancelling is
// tested here too, for drivers that seldom ask the context. With 3 MB of 12 MB written the
// progress is 0.25.
int handlerWrite(void *data, unsigned char *bytes, uint64_t *length) {
    auto *state = static_cast<HandlerState *>(data);
    if (state->progress->isCancelled())
        return GP_ERROR_CANCEL;
    if (const int error = state->writer->write(bytes, static_cast<size_t>(*length))) {
        state->error = error;
        return GP_ERROR_IO_WRITE;
    }
    if (state->expected > 0)
        state->progress->setFractionCompleted(double(state->writer->written()) /
                                              double(state->expected));
    return GP_OK;
}
} // namespace

// Streams the file through the writer chunk by chunk, without holding it whole in memory. It runs
// on the worker and each way out calls the completion once.
void GPhoto2Camera::download(const std::shared_ptr<GPhoto2File> &file,
                             ICCameraFile::DownloadOptions options,
                             const ICCameraFile::DownloadCompletion &completion,
                             const std::shared_ptr<ICProgress> &progress) {
    // The session may have closed while the job was waiting in the queue.
    if (!session_->camera) {
        completion(std::nullopt, errorFor(GP_ERROR_IO_USB_FIND));
        return;
    }
    DownloadWriter writer(options, file->fileSize(), file->creationDate());
    if (const int error = writer.open()) {
        completion(std::nullopt, errnoError(error));
        return;
    }
    HandlerState state{&writer, progress.get(), file->fileSize()};
    CameraFileHandler handler{&handlerSize, &handlerRead, &handlerWrite};
    CameraFile *target = nullptr;
    gp_file_new_from_handler(&target, &handler, &state);
    // Set just for the transfer, so that cancelling the progress or disconnecting stops this call
    // and not a later one.
    setCurrent(progress);
    const QByteArray folder = file->folder().toUtf8();
    const QByteArray name = file->name().toUtf8();
    const int result = gp_camera_file_get(session_->camera, folder.constData(), name.constData(),
                                          GP_FILE_TYPE_NORMAL, target, session_->context);
    setCurrent(nullptr);
    gp_file_unref(target);
    // Tested before result, because a failed write also makes the transfer fail and the errno says
    // more, a full disk for example.
    if (state.error) {
        writer.discard();
        completion(std::nullopt, errnoError(state.error));
        return;
    }
    // A cancel that arrives after the last chunk still counts: the data is discarded although the
    // transfer succeeded.
    if (result < GP_OK || progress->isCancelled()) {
        writer.discard();
        completion(std::nullopt, errorFor(progress->isCancelled() ? GP_ERROR_CANCEL : result));
        return;
    }
    int error = 0;
    auto done = writer.finish(&error);
    if (!done) {
        completion(std::nullopt, errnoError(error));
        return;
    }
    // Set explicitly because a file of unknown size has not moved the progress until now.
    progress->setFractionCompleted(1);
    completion(done, std::nullopt);
}

void GPhoto2Camera::thumbnail(const std::shared_ptr<GPhoto2File> &file,
                              const ICCameraFile::ThumbnailCompletion &completion) {
    if (!session_->camera) {
        completion({}, errorFor(GP_ERROR_IO_USB_FIND));
        return;
    }
    // The delegate is asked when the job's turn comes and not when the thumbnail was requested, so
    // it can turn down one no longer wanted.
    if (auto listener = delegate(); listener && !listener->shouldGetThumbnailOfItem(*this, *file)) {
        completion({}, ICError{GP_ERROR_CANCEL, {}});
        return;
    }
    CameraFile *preview = nullptr;
    gp_file_new(&preview);
    const QByteArray folder = file->folder().toUtf8();
    const QByteArray name = file->name().toUtf8();
    const int result = gp_camera_file_get(session_->camera, folder.constData(), name.constData(),
                                          GP_FILE_TYPE_PREVIEW, preview, session_->context);
    QByteArray data;
    if (result >= GP_OK) {
        const char *bytes = nullptr;
        unsigned long size = 0;
        // The bytes belong to preview, so they are copied before it is released.
        if (gp_file_get_data_and_size(preview, &bytes, &size) >= GP_OK && bytes)
            data = QByteArray(bytes, static_cast<qsizetype>(size));
    }
    gp_file_unref(preview);
    // A call that succeeded but gave no data is reported as a missing file, so the completion gets
    // either data or an error.
    if (data.isEmpty())
        completion({}, errorFor(result < GP_OK ? result : GP_ERROR_FILE_NOT_FOUND));
    else
        completion(data, std::nullopt);
}

// Returns null, without calling either callback, when there is no open session or the driver can't
// delete. Otherwise the files are deleted one by one on the worker, and one that fails does not
// stop the rest.
std::shared_ptr<ICProgress> GPhoto2Camera::requestDeleteFiles(ICCameraFiles files,
                                                              DeleteFailed deleteFailed,
                                                              DeleteCompletion completion) {
    {
        std::lock_guard guard(lock_);
        if (stopping_ || !opened_ || !(capabilities_ & ICCameraDeviceCanDeleteOneFile))
            return nullptr;
    }
    auto progress = std::make_shared<ICProgress>();
    enqueue({[this, files, deleteFailed, completion, progress] {
                 DeleteResult result;
                 ICCameraFiles failed;
                 size_t done = 0;
                 for (const auto &item : files) {
                     auto *file = dynamic_cast<GPhoto2File *>(item.get());
                     // This code stands when the item is not a GPhoto2File or the session has
                     // closed since the request.
                     int code = GP_ERROR_BAD_PARAMETERS;
                     if (file && session_->camera) {
                         const QByteArray folder = file->folder().toUtf8();
                         const QByteArray name = file->name().toUtf8();
                         code = gp_camera_file_delete(session_->camera, folder.constData(),
                                                      name.constData(), session_->context);
                     }
                     if (code < GP_OK) {
                         failed.push_back(item);
                         deleteFailed(*item, errorFor(code));
                     } else {
                         result.deleted.push_back(item);
                     }
                     // Failed files count as well: after the third of four the progress is 0.75.
                     progress->setFractionCompleted(double(++done) / double(files.size()));
                 }
                 {
                     std::lock_guard guard(lock_);
                     // Entries are matched by pointer, so an item is taken out only if it is the
                     // very object this camera handed out. This comes before the completion, so
                     // mediaFiles() no longer lists the deleted files when it is called from
                     // there.
                     for (const auto &gone : result.deleted)
                         std::erase(files_, gone);
                 }
                 result.failed = failed;
                 // Copied because result is moved into the completion, while the removal notice,
                 // sent last and only if something was deleted, still needs the list.
                 const ICCameraFiles removed = result.deleted;
                 completion(std::move(result), std::nullopt);
                 notify([this](ICCameraDeviceDelegate &d) {
                     d.didCompleteDeleteFiles(*this, std::nullopt);
                 });
                 if (!removed.empty())
                     notify([this, &removed](ICCameraDeviceDelegate &d) {
                         d.didRemoveItems(*this, removed);
                     });
             },
             [this, files, completion] {
                 // If the camera stops before the job runs, the whole request is reported as
                 // failed through the completion, without a deleteFailed call for each file.
                 DeleteResult result;
                 result.failed = files;
                 completion(std::move(result), errorFor(GP_ERROR_IO_USB_FIND));
             }});
    return progress;
}

} // namespace Platform::ImageCaptureCore
