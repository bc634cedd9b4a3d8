// Phones and cameras: a browser that reports devices as they come and go, camera devices with
// their sessions, catalogs, downloads and deletions, and the files on them. A backend calls the
// delegates and completions on its own threads; callers hop to their own thread before touching
// their state. Items are told apart by `identity()`, a number no other item of the process ever
// gets.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Platform::ImageCaptureCore {

// A failure a device reports: its own code (the backend's) and a text for the user.
struct ICError {
    int code = 0;
    QString localizedDescription;
    bool operator==(const ICError &) const = default;
};

// What a request returns while it runs: how far it got, and the way to stop it.
class ICProgress {
public:
    double fractionCompleted() const { return fraction_.load(); }
    void setFractionCompleted(double fraction) { fraction_.store(fraction); }
    void cancel() { cancelled_.store(true); }
    bool isCancelled() const { return cancelled_.load(); }

private:
    std::atomic<double> fraction_{0};
    std::atomic<bool> cancelled_{false};
};

class ICCameraItem {
public:
    ICCameraItem();
    virtual ~ICCameraItem() = default;
    ICCameraItem(const ICCameraItem &) = delete;
    ICCameraItem &operator=(const ICCameraItem &) = delete;

    uint64_t identity() const { return identity_; }
    // Empty when the device gives none.
    virtual QString name() const = 0;

private:
    uint64_t identity_;
};

class ICCameraFile : public ICCameraItem {
public:
    // The content type as a MIME type ("image/jpeg", "video/quicktime"); empty when unknown.
    virtual QString UTI() const = 0;
    virtual std::optional<QDateTime> exifCreationDate() const = 0;
    virtual std::optional<QDateTime> creationDate() const = 0;
    virtual std::optional<QDateTime> fileCreationDate() const = 0;
    // Seconds; 0 when unknown.
    virtual double duration() const = 0;
    virtual int64_t fileSize() const = 0;

    // Picture data (JPEG, mostly) of at most about `maxPixelSize` on the long side, or empty data.
    using ThumbnailCompletion = std::function<void(QByteArray data, std::optional<ICError>)>;
    virtual void requestThumbnail(int maxPixelSize, ThumbnailCompletion completion) = 0;

    struct DownloadOptions {
        QString downloadsDirectory;
        QString saveAsFilename;
        // false: the file is made anew and a name taken meanwhile gives a free numbered name;
        // true: the file replaces one of that name once it is complete.
        bool overwrite = false;
        bool downloadSidecarFiles = false;
    };
    struct Downloaded {
        QString savedName; // the name in the folder, which may differ from the one asked for
        QByteArray sha256; // of the bytes the device sent
        int64_t byteCount = 0;
    };
    using DownloadCompletion =
        std::function<void(std::optional<Downloaded>, std::optional<ICError>)>;
    // Nothing when the request was refused (the device is gone); the completion then still comes.
    virtual std::shared_ptr<ICProgress> requestDownload(DownloadOptions options,
                                                        DownloadCompletion completion) = 0;
};

using ICCameraFiles = std::vector<std::shared_ptr<ICCameraFile>>;

class ICDevice {
public:
    virtual ~ICDevice() = default;
    virtual bool isCamera() const { return false; }
    // Empty when the device has no lasting identity.
    virtual QString UUIDString() const = 0;
    virtual QString name() const = 0;
    virtual QString productKind() const = 0;
};

class ICCameraDevice;

// Every call comes on a thread of the backend.
class ICCameraDeviceDelegate {
public:
    virtual ~ICCameraDeviceDelegate() = default;
    virtual void didOpenSession(ICCameraDevice &, std::optional<ICError>) {}
    virtual void didCloseSession(ICCameraDevice &, std::optional<ICError>) {}
    virtual void deviceDidBecomeReadyWithCompleteContentCatalog(ICCameraDevice &) {}
    virtual void didAddItems(ICCameraDevice &, const ICCameraFiles &) {}
    virtual void didRemoveItems(ICCameraDevice &, const ICCameraFiles &) {}
    virtual void didCompleteDeleteFiles(ICCameraDevice &, std::optional<ICError>) {}
    virtual void didEnableAccessRestriction(ICCameraDevice &) {}
    virtual void didRemoveAccessRestriction(ICCameraDevice &) {}
    // Asked on the backend's thread before the device fetches a thumbnail it was asked for.
    virtual bool shouldGetThumbnailOfItem(ICCameraDevice &, const ICCameraFile &) { return true; }
};

enum ICCameraCapability : unsigned { ICCameraDeviceCanDeleteOneFile = 0x1 };

class ICCameraDevice : public ICDevice {
public:
    bool isCamera() const override { return true; }

    // The delegate is held weakly; nothing is called on it once it is gone or replaced.
    void setDelegate(std::weak_ptr<ICCameraDeviceDelegate> delegate) {
        std::lock_guard guard(delegateLock_);
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<ICCameraDeviceDelegate> delegate() const {
        std::lock_guard guard(delegateLock_);
        return delegate_.lock();
    }

    // A phone that is locked or has not trusted this computer yet.
    virtual bool isAccessRestrictedAppleDevice() const = 0;
    virtual void requestOpenSession() = 0;
    // The files found so far, in the device's order; nothing before the session opened.
    virtual std::optional<ICCameraFiles> mediaFiles() const = 0;
    virtual int contentCatalogPercentCompleted() const = 0;
    virtual unsigned capabilities() const = 0;

    struct DeleteResult {
        ICCameraFiles deleted;
        std::optional<ICCameraFiles> failed; // the list under the failed key, when it was given
    };
    using DeleteCompletion = std::function<void(DeleteResult, std::optional<ICError>)>;
    using DeleteFailed = std::function<void(const ICCameraFile &, ICError)>;
    // Nothing when the device refused the request (it is gone or can't delete); the completion
    // may then never come.
    virtual std::shared_ptr<ICProgress> requestDeleteFiles(ICCameraFiles files,
                                                           DeleteFailed deleteFailed,
                                                           DeleteCompletion completion) = 0;

private:
    mutable std::mutex delegateLock_;
    std::weak_ptr<ICCameraDeviceDelegate> delegate_;
};

enum ICDeviceTypeMask : unsigned {
    ICDeviceTypeMaskCamera = 0x1,
    ICDeviceLocationTypeMaskLocal = 0x100,
};

class ICDeviceBrowserDelegate {
public:
    virtual ~ICDeviceBrowserDelegate() = default;
    virtual void didAddDevice(std::shared_ptr<ICDevice> device, bool moreComing) = 0;
    virtual void didRemoveDevice(std::shared_ptr<ICDevice> device, bool moreGoing) = 0;
};

class ICDeviceBrowser {
public:
    virtual ~ICDeviceBrowser() = default;
    void setDelegate(std::weak_ptr<ICDeviceBrowserDelegate> delegate) {
        std::lock_guard guard(delegateLock_);
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<ICDeviceBrowserDelegate> delegate() const {
        std::lock_guard guard(delegateLock_);
        return delegate_.lock();
    }
    virtual void setBrowsedDeviceTypeMask(unsigned mask) = 0;
    virtual void start() = 0;

private:
    mutable std::mutex delegateLock_;
    std::weak_ptr<ICDeviceBrowserDelegate> delegate_;
};

} // namespace Platform::ImageCaptureCore
