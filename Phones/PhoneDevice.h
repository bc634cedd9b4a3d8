// One phone or camera plugged in: its session and trust state, its catalog of photos and videos
// (newest first), the user's picks, its downloads and deletions, its share of the preview cache
// and its import. The camera's callbacks come on the camera's threads; each is handed to the main
// thread before it touches anything. Main thread only.
#pragma once

#include "Files/VolumeFacts.h"
#include "Phones/PhoneError.h"
#include "Phones/PhoneMedia.h"
#include "Platform/ImageCaptureCore/ImageCaptureCore.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace Tarsel {

class TransferControl;
class TransferJob;

class PhoneDevice : public QObject, public std::enable_shared_from_this<PhoneDevice> {
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    Q_PROPERTY(int mediaCount READ mediaCount NOTIFY mediaChanged)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY selectionChanged)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)
    Q_PROPERTY(QString deviceSymbol READ deviceSymbol CONSTANT)
    Q_PROPERTY(QString sidebarStatus READ sidebarStatus NOTIFY sidebarStatusChanged)
    // True while the sidebar shows a spinner for it: connecting, waiting for trust or importing.
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY sidebarStatusChanged)

public:
    using ICCameraDevice = Platform::ImageCaptureCore::ICCameraDevice;
    using ICCameraFile = Platform::ImageCaptureCore::ICCameraFile;
    using ICCameraFiles = Platform::ImageCaptureCore::ICCameraFiles;

    enum class State { failed, connecting, waitingForTrust, loading, ready };

    // What startImport's options hold.
    enum ImportOption { deleteFromPhone = 0x1, convertHEIC = 0x100 };

    // A device owned by shared pointers, deleted on a later turn of the event loop (QML may still
    // show it for a moment).
    static std::shared_ptr<PhoneDevice> make(std::shared_ptr<ICCameraDevice> camera);
    ~PhoneDevice() override;

    const std::shared_ptr<ICCameraDevice> &camera() const { return camera_; }
    QString id() const { return id_; }
    QString name() const { return name_; }
    State state() const { return state_; }
    QString stateName() const;
    QString failureMessage() const { return failureMessage_; }
    // `message` is kept only for `failed`.
    void setState(State state, QString message = {});
    const std::vector<std::shared_ptr<PhoneMedia>> &media() const { return media_; }
    int mediaCount() const { return static_cast<int>(media_.size()); }
    const QSet<MediaID> &selection() const { return selection_; }
    void setSelection(QSet<MediaID> selection);
    int selectionCount() const { return static_cast<int>(selection_.size()); }
    // The picked items in the order of `media`.
    std::vector<std::shared_ptr<PhoneMedia>> pickedMedia() const;
    const QHash<MediaID, std::shared_ptr<PhoneMedia>> &byFile() const { return byFile_; }
    std::shared_ptr<PhoneMedia> mediaFor(MediaID id) const { return byFile_.value(id); }
    const std::vector<std::shared_ptr<PhoneMedia>> &thumbnails() const { return thumbnails_; }
    bool catalogQueued() const { return catalogQueued_; }
    int reopenAttempts() const { return reopenAttempts_; }
    bool isImporting() const { return isImporting_; }
    void setImporting(bool importing);
    bool isGone() const { return isGone_; }
    int waiterCount() const { return static_cast<int>(waiters_.size()); }
    QString deviceSymbol() const;
    bool isAppleMobileDevice() const;
    QString sidebarStatus() const;
    bool isWorking() const;

    // ---- session ----
    void openSession();
    // Rebuilds the catalog from the camera's files; keeps known items' objects.
    void reloadCatalog();
    // One reload 0.25 s after the first of a burst of changes.
    void scheduleCatalogReload();
    // Ends every download in flight with "{name} was disconnected.".
    void failWaiters();
    // The device left: no callback is heeded any more, downloads fail, its previews go.
    void markGone();
    void rememberThumbnail(PhoneMedia &item);
    // The answer to the camera's thumbnail question, on the main thread.
    bool shouldFetchThumbnail(MediaID item);

    // ---- files ----
    // Saves the camera file into `folder` as `name` (made a single safe component); stops when
    // `control` is cancelled, reports fractions to `progress`.
    QCoro::Task<DownloadResult> download(std::shared_ptr<ICCameraFile> file, QString folder,
                                         QString name, bool overwrite,
                                         std::shared_ptr<TransferControl> control = nullptr,
                                         std::function<void(double)> progress = nullptr);
    // Deletes the files on the device; the number not deleted.
    QCoro::Task<int> deleteItems(ICCameraFiles files);
    // The local full-size copy of the item, fetched once and shared; none when it can't be had.
    QCoro::Task<std::optional<QUrl>> previewURL(std::shared_ptr<PhoneMedia> item);

    // ---- import ----
    void startImport(std::vector<std::shared_ptr<PhoneMedia>> items, QUrl folder, int options);
    // The job's destination text: the volume, or "{folder} on {volume}".
    static QString destinationName(const QUrl &folder, const std::optional<VolumeFacts> &facts);

    // ---- the preview cache ----
    // $XDG_CACHE_HOME/com.tarsel.app/Phone Preview
    static QString previewCacheFolder();
    // The device's folder inside it: its id as one safe component.
    static QString previewFolder(const QString &deviceID);
    // Removes the whole cache, or one device's folder, in the background.
    static void clearPreviewCache(std::optional<QString> deviceID);

    // A device's name made one file-name component: "/" becomes "-"; "", "." and ".." become
    // "Untitled".
    static QString safeFileName(const QString &name);

signals:
    void stateChanged();
    void mediaChanged();
    void selectionChanged();
    void isImportingChanged();
    void sidebarStatusChanged();

private:
    class Delegate;
    friend class Delegate;
    explicit PhoneDevice(std::shared_ptr<ICCameraDevice> camera);
    void sessionDidOpen(std::optional<Platform::ImageCaptureCore::ICError> error);
    void sessionDidClose();
    void catalogDidComplete();
    QCoro::Task<> watch(std::shared_ptr<DownloadWaiter> waiter,
                        std::shared_ptr<TransferControl> control,
                        std::function<void(double)> progress, std::stop_token stop);
    QCoro::Task<> runImport(std::vector<std::shared_ptr<PhoneMedia>> items, QUrl folder,
                            std::optional<VolumeFacts> facts, bool deleteFromPhone,
                            bool convertHEIC, std::shared_ptr<TransferJob> job);

    std::shared_ptr<ICCameraDevice> camera_;
    std::shared_ptr<Delegate> delegate_;
    QString id_;
    QString name_;
    State state_ = State::connecting;
    QString failureMessage_;
    std::vector<std::shared_ptr<PhoneMedia>> media_;
    QSet<MediaID> selection_;
    bool isImporting_ = false;
    QHash<MediaID, std::shared_ptr<PhoneMedia>> byFile_;
    std::vector<std::shared_ptr<DownloadWaiter>> waiters_;
    QHash<MediaID, std::shared_ptr<Platform::Concurrency::ContinuationGate<std::optional<QUrl>>>>
        previews_;
    std::vector<std::shared_ptr<PhoneMedia>> thumbnails_;
    bool catalogQueued_ = false;
    int reopenAttempts_ = 0;
    bool isGone_ = false;
};

// The sidebar's status line of a phone; the count is written with the locale's grouping.
QString phoneSidebarStatus(PhoneDevice::State state, int mediaCount, bool importing);

} // namespace Tarsel
