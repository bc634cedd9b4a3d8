#include "Phones/PhoneDevice.h"

#include "Files/Transfers/TransferControl.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <chrono>

namespace Tarsel {

using namespace std::chrono_literals;
using Platform::Concurrency::QoS;
using Platform::ImageCaptureCore::ICError;

// The camera's delegate: every call is handed to the main thread, where it reaches the device
// while the device still exists and is not gone.
class PhoneDevice::Delegate final : public Platform::ImageCaptureCore::ICCameraDeviceDelegate {
public:
    explicit Delegate(std::weak_ptr<PhoneDevice> device) : device_(std::move(device)) {}

    void didOpenSession(ICCameraDevice &, std::optional<ICError> error) override {
        post([error](PhoneDevice &d) { d.sessionDidOpen(error); });
    }
    void didCloseSession(ICCameraDevice &, std::optional<ICError>) override {
        post([](PhoneDevice &d) { d.sessionDidClose(); });
    }
    void deviceDidBecomeReadyWithCompleteContentCatalog(ICCameraDevice &) override {
        post([](PhoneDevice &d) { d.catalogDidComplete(); });
    }
    void didAddItems(ICCameraDevice &, const ICCameraFiles &) override {
        post([](PhoneDevice &d) { d.scheduleCatalogReload(); });
    }
    void didRemoveItems(ICCameraDevice &, const ICCameraFiles &) override {
        post([](PhoneDevice &d) { d.scheduleCatalogReload(); });
    }
    void didCompleteDeleteFiles(ICCameraDevice &, std::optional<ICError>) override {
        post([](PhoneDevice &d) { d.scheduleCatalogReload(); });
    }
    void didEnableAccessRestriction(ICCameraDevice &) override {
        post([](PhoneDevice &d) { d.setState(State::waitingForTrust); });
    }
    void didRemoveAccessRestriction(ICCameraDevice &) override {
        post([](PhoneDevice &d) {
            d.setState(State::loading);
            d.reloadCatalog();
        });
    }
    bool shouldGetThumbnailOfItem(ICCameraDevice &, const ICCameraFile &file) override {
        if (!Platform::Concurrency::isMainThread())
            return true;
        auto device = device_.lock();
        return device ? device->shouldFetchThumbnail(file.identity()) : true;
    }

private:
    void post(std::function<void(PhoneDevice &)> call) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak = device_, call = std::move(call)] {
                if (auto device = weak.lock(); device && !device->isGone_)
                    call(*device);
            },
            Qt::QueuedConnection);
    }
    std::weak_ptr<PhoneDevice> device_;
};

std::shared_ptr<PhoneDevice> PhoneDevice::make(std::shared_ptr<ICCameraDevice> camera) {
    std::shared_ptr<PhoneDevice> device(new PhoneDevice(std::move(camera)),
                                        [](PhoneDevice *gone) { gone->deleteLater(); });
    device->delegate_ = std::make_shared<Delegate>(device);
    return device;
}

PhoneDevice::PhoneDevice(std::shared_ptr<ICCameraDevice> camera) : camera_(std::move(camera)) {
    id_ = camera_->UUIDString();
    if (id_.isEmpty())
        id_ = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    name_ = camera_->name();
    if (name_.isEmpty())
        name_ = QStringLiteral("iPhone");
}

PhoneDevice::~PhoneDevice() = default;

QString PhoneDevice::stateName() const {
    switch (state_) {
    case State::connecting:
        return QStringLiteral("connecting");
    case State::waitingForTrust:
        return QStringLiteral("waitingForTrust");
    case State::loading:
        return QStringLiteral("loading");
    case State::ready:
        return QStringLiteral("ready");
    case State::failed:
        return QStringLiteral("failed");
    }
    return {};
}

void PhoneDevice::setState(State state, QString message) {
    if (state != State::failed)
        message.clear();
    if (state == state_ && message == failureMessage_)
        return;
    state_ = state;
    failureMessage_ = std::move(message);
    emit stateChanged();
    emit sidebarStatusChanged();
}

void PhoneDevice::setSelection(QSet<MediaID> selection) {
    if (selection == selection_)
        return;
    selection_ = std::move(selection);
    emit selectionChanged();
}

std::vector<std::shared_ptr<PhoneMedia>> PhoneDevice::pickedMedia() const {
    std::vector<std::shared_ptr<PhoneMedia>> picked;
    if (selection_.isEmpty())
        return picked;
    for (const auto &item : media_)
        if (selection_.contains(item->id()))
            picked.push_back(item);
    return picked;
}

void PhoneDevice::setImporting(bool importing) {
    if (importing == isImporting_)
        return;
    isImporting_ = importing;
    emit isImportingChanged();
    emit sidebarStatusChanged();
}

static QString kindAndName(const PhoneDevice &device) {
    return device.camera()->productKind() + u' ' + device.camera()->name();
}

bool PhoneDevice::isAppleMobileDevice() const {
    const QString text = kindAndName(*this);
    return text.contains(QLatin1String("iPhone"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("iPad"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("iPod"), Qt::CaseInsensitive);
}

QString PhoneDevice::deviceSymbol() const {
    if (kindAndName(*this).contains(QLatin1String("iPad"), Qt::CaseInsensitive))
        return QStringLiteral("ipad");
    if (isAppleMobileDevice())
        return QStringLiteral("iphone");
    return QStringLiteral("camera");
}

QString PhoneDevice::sidebarStatus() const {
    return phoneSidebarStatus(state_, mediaCount(), isImporting_);
}

bool PhoneDevice::isWorking() const {
    return state_ == State::connecting || state_ == State::waitingForTrust || isImporting_;
}

QString phoneSidebarStatus(PhoneDevice::State state, int mediaCount, bool importing) {
    switch (state) {
    case PhoneDevice::State::connecting:
    case PhoneDevice::State::loading:
        return Tarsel::localized("Reading photos…");
    case PhoneDevice::State::waitingForTrust:
        return Tarsel::localized("Unlock it and tap Trust");
    case PhoneDevice::State::ready:
        if (importing)
            return Tarsel::localized("Importing…");
        return Tarsel::localized("%1 photos and videos").arg(QLocale().toString(mediaCount));
    case PhoneDevice::State::failed:
        return Tarsel::localized("Couldn't connect");
    }
    return {};
}

// ---- session ----

void PhoneDevice::openSession() {
    camera_->setDelegate(delegate_);
    if (camera_->isAccessRestrictedAppleDevice())
        setState(State::waitingForTrust);
    camera_->requestOpenSession();
}

void PhoneDevice::sessionDidOpen(std::optional<ICError> error) {
    if (error && !camera_->isAccessRestrictedAppleDevice()) {
        setState(State::failed, error->localizedDescription);
        return;
    }
    reloadCatalog();
}

void PhoneDevice::catalogDidComplete() {
    if (state_ == State::failed)
        return;
    setState(State::ready);
    reopenAttempts_ = 0;
    reloadCatalog();
}

void PhoneDevice::sessionDidClose() {
    if (isGone_)
        return;
    failWaiters();
    if (reopenAttempts_ > 2) {
        setState(
            State::failed,
            Tarsel::localized("The connection to %1 closed. Unplug it and plug it in again.").arg(name_));
        return;
    }
    ++reopenAttempts_;
    setState(State::connecting);
    camera_->requestOpenSession();
}

void PhoneDevice::reloadCatalog() {
    if (state_ == State::failed)
        return;
    if (camera_->isAccessRestrictedAppleDevice()) {
        setState(State::waitingForTrust);
        return;
    }
    const ICCameraFiles files = camera_->mediaFiles().value_or(ICCameraFiles{});
    std::vector<std::shared_ptr<PhoneMedia>> list;
    list.reserve(files.size());
    for (const auto &file : files) {
        if (!file)
            continue;
        auto known = byFile_.value(file->identity());
        list.push_back(known ? known : std::make_shared<PhoneMedia>(file, weak_from_this()));
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const auto &a, const auto &b) { return a->date() > b->date(); });
    const bool changed = list != media_;
    media_ = std::move(list);
    byFile_.clear();
    for (const auto &item : media_)
        byFile_.insert(item->id(), item);
    if (changed) {
        emit mediaChanged();
        emit sidebarStatusChanged();
    }
    if (!selection_.isEmpty()) {
        QSet<MediaID> kept;
        for (MediaID id : std::as_const(selection_))
            if (byFile_.contains(id))
                kept.insert(id);
        setSelection(std::move(kept));
    }
    if (state_ != State::ready)
        setState(!media_.empty() || camera_->contentCatalogPercentCompleted() >= 100
                     ? State::ready
                     : State::loading);
}

void PhoneDevice::scheduleCatalogReload() {
    if (catalogQueued_)
        return;
    catalogQueued_ = true;
    // The wait ends with the device: a device that is gone or deleted reloads nothing.
    QTimer::singleShot(250ms, this, [this] {
        catalogQueued_ = false;
        if (!isGone_)
            reloadCatalog();
    });
}

void PhoneDevice::failWaiters() {
    for (const auto &waiter : waiters_)
        waiter->finish(unexpected(DownloadError(PhoneError::disconnected(name_))));
}

void PhoneDevice::markGone() {
    if (isGone_)
        return;
    isGone_ = true;
    camera_->setDelegate({});
    failWaiters();
    clearPreviewCache(id_);
}

void PhoneDevice::rememberThumbnail(PhoneMedia &item) {
    auto added = item.shared_from_this();
    thumbnails_.push_back(added);
    if (thumbnails_.size() <= 500)
        return;
    long long drop = static_cast<long long>(thumbnails_.size()) - 400;
    std::vector<std::shared_ptr<PhoneMedia>> kept;
    for (const auto &entry : thumbnails_) {
        if (drop <= 0 || entry == added || entry->isWanted()) {
            if (entry->hasThumbnail())
                kept.push_back(entry);
            continue;
        }
        entry->setThumbnail({});
        --drop;
    }
    thumbnails_ = std::move(kept);
}

bool PhoneDevice::shouldFetchThumbnail(MediaID id) {
    const auto item = byFile_.value(id);
    if (!item || item->isWanted())
        return true;
    item->setRequested(false);
    return false;
}

// ---- files ----

QString PhoneDevice::safeFileName(const QString &name) {
    QString safe = name;
    safe.replace(u'/', u'-');
    safe.remove(QChar(0));
    if (safe.isEmpty() || safe == u"." || safe == u"..")
        return QStringLiteral("Untitled");
    return safe;
}

QCoro::Task<> PhoneDevice::watch(std::shared_ptr<DownloadWaiter> waiter,
                                 std::shared_ptr<TransferControl> control,
                                 std::function<void(double)> progress, std::stop_token stop) {
    for (;;) {
        if (stop.stop_requested())
            co_return;
        auto sleeping = Platform::Concurrency::sleepFor(200ms, stop);
        const bool slept = co_await sleeping;
        if (!slept || stop.stop_requested())
            co_return;
        if (control && control->cancelled()) {
            if (waiter->progress)
                waiter->progress->cancel();
            waiter->finish(unexpected(DownloadError(PhoneError::stopped())));
            co_return;
        }
        if (waiter->progress && progress) {
            const double fraction = waiter->progress->fractionCompleted();
            if (fraction > 0)
                progress(std::min(fraction, 1.0));
        }
    }
}

QCoro::Task<DownloadResult> PhoneDevice::download(std::shared_ptr<ICCameraFile> file,
                                                  QString folder, QString name, bool overwrite,
                                                  std::shared_ptr<TransferControl> control,
                                                  std::function<void(double)> progress) {
    auto self = shared_from_this();
    if (isGone_)
        co_return unexpected(DownloadError(PhoneError::disconnected(name_)));
    auto waiter = std::make_shared<DownloadWaiter>();
    waiters_.push_back(waiter);
    std::stop_source stopWatching;
    watch(waiter, control, progress, stopWatching.get_token());

    ICCameraFile::DownloadOptions options;
    options.downloadsDirectory = folder;
    options.saveAsFilename = safeFileName(name);
    options.overwrite = overwrite;
    options.downloadSidecarFiles = false;
    waiter->progress = file->requestDownload(
        options, [waiter, folder, requested = options.saveAsFilename](
                     std::optional<ICCameraFile::Downloaded> done, std::optional<ICError> error) {
            if (error || !done) {
                waiter->finish(unexpected(DownloadError(error.value_or(ICError{}))));
                return;
            }
            const QString saved = done->savedName.isEmpty() ? requested : done->savedName;
            waiter->finish(DownloadedFile{QUrl::fromLocalFile(QDir(folder).filePath(saved)),
                                          done->sha256, done->byteCount});
        });
    auto waiting = waiter->wait();
    DownloadResult result = co_await waiting;
    stopWatching.request_stop();
    std::erase(waiters_, waiter);
    co_return result;
}

QCoro::Task<int> PhoneDevice::deleteItems(ICCameraFiles files) {
    auto self = shared_from_this();
    const int count = static_cast<int>(files.size());
    if (files.empty())
        co_return 0;
    auto once = std::make_shared<Once>();
    auto answer = Platform::Concurrency::ContinuationGate<int>::make();
    auto progress = camera_->requestDeleteFiles(
        files, [](const ICCameraFile &, ICError) {},
        [once, answer, count](ICCameraDevice::DeleteResult result, std::optional<ICError> error) {
            int failed = 0;
            if (result.failed)
                failed = static_cast<int>(result.failed->size());
            else if (error)
                failed = count;
            if (once->fire())
                answer->complete(failed);
        });
    // A refused request answers that nothing was deleted, gone device or not: a device that is
    // still here and refuses would otherwise never answer.
    if (!progress && once->fire())
        answer->complete(count);
    auto waiting = answer->wait();
    const int failed = co_await waiting;
    co_return failed;
}

// ---- previews ----

QString PhoneDevice::previewCacheFolder() {
    QString caches = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (caches.isEmpty())
        caches = QDir::homePath() + QStringLiteral("/.cache");
    return caches + QStringLiteral("/com.tarsel.app/Phone Preview");
}

QString PhoneDevice::previewFolder(const QString &deviceID) {
    return previewCacheFolder() + u'/' + safeFileName(deviceID);
}

void PhoneDevice::clearPreviewCache(std::optional<QString> deviceID) {
    const QString cache = previewCacheFolder();
    const QString folder = deviceID ? previewFolder(*deviceID) : cache;
    // Only the cache itself or a folder directly inside it is ever removed.
    const QString parent = QFileInfo(folder).absolutePath();
    if (QDir::cleanPath(folder) != QDir::cleanPath(cache) &&
        QDir::cleanPath(parent) != QDir::cleanPath(cache))
        return;
    Platform::Dispatch::globalQueue(QoS::utility)->async([folder] {
        QDir(folder).removeRecursively();
    });
}

QCoro::Task<std::optional<QUrl>> PhoneDevice::previewURL(std::shared_ptr<PhoneMedia> item) {
    auto self = shared_from_this();
    using Gate = Platform::Concurrency::ContinuationGate<std::optional<QUrl>>;
    if (auto running = previews_.value(item->id())) {
        auto waiting = running->wait();
        std::optional<QUrl> url = co_await waiting;
        co_return url;
    }
    const QString folder = previewFolder(id_);
    const QString fileName = QString::number(qHash(item->id())) + u'-' + safeFileName(item->name());
    const QString path = QDir(folder).filePath(fileName);
    auto gate = Gate::make();
    previews_.insert(item->id(), gate);
    const qint64 size = item->size();
    auto checking = Platform::Concurrency::runDetached(QoS::userInitiated, [folder, path, size] {
        QDir().mkpath(folder);
        return QFileInfo(path).exists() && QFileInfo(path).size() == size;
    });
    const bool cached = co_await checking;
    std::optional<QUrl> url;
    if (cached) {
        url = QUrl::fromLocalFile(path);
    } else if (!isGone_) {
        auto fetching = download(item->file(), folder, fileName, true);
        DownloadResult fetched = co_await fetching;
        if (fetched)
            url = fetched->url;
    }
    previews_.remove(item->id());
    gate->complete(url);
    co_return url;
}

} // namespace Tarsel
