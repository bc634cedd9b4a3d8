// A camera over libgphoto2: PTP and MTP devices on USB, and mounted media with a DCIM folder (the
// "disk:" ports). Everything it does with the device runs on one worker thread of its own, in the
// order asked; while idle it listens for the device's events. An iPhone or iPad is first asked
// whether it trusts this computer; until it does, the camera is access-restricted and rechecks.
#pragma once

#include "Platform/ImageCaptureCore/ImageCaptureCore.h"
#include "Platform/ImageCaptureCore/Lockdown.h"

#include <condition_variable>
#include <deque>
#include <thread>

struct _GPContext;

namespace Platform::ImageCaptureCore {

class GPhoto2File;

class GPhoto2Camera final : public ICCameraDevice,
                            public std::enable_shared_from_this<GPhoto2Camera> {
public:
    struct Identity {
        QString model; // libgphoto2's camera model, the key of its driver
        QString port;  // "usb:001,004", "disk:/media/user/CARD"
        QString uuid;
        QString name;
        QString udid; // an Apple device's, for the trust check; empty otherwise
    };
    static std::shared_ptr<GPhoto2Camera> make(Identity identity,
                                               std::shared_ptr<TrustCheck> trust = nullptr);
    ~GPhoto2Camera() override;

    QString UUIDString() const override { return identity_.uuid; }
    QString name() const override;
    QString productKind() const override { return identity_.model; }
    const QString &port() const { return identity_.port; }

    bool isAccessRestrictedAppleDevice() const override { return restricted_.load(); }
    void requestOpenSession() override;
    std::optional<ICCameraFiles> mediaFiles() const override;
    int contentCatalogPercentCompleted() const override { return percent_.load(); }
    unsigned capabilities() const override { return capabilities_.load(); }
    std::shared_ptr<ICProgress> requestDeleteFiles(ICCameraFiles files, DeleteFailed deleteFailed,
                                                   DeleteCompletion completion) override;

    // The device left: the running request stops, the queued ones fail, nothing more is sent.
    void disconnect();

    // The user text of a libgphoto2 result for this device.
    ICError errorFor(int result) const;

private:
    friend class GPhoto2File;
    explicit GPhoto2Camera(Identity identity, std::shared_ptr<TrustCheck> trust);
    struct Job {
        std::function<void()> run;  // on the worker, the camera open or not
        std::function<void()> fail; // instead, once the camera left
    };
    void enqueue(Job job);
    void work();
    void open();
    void checkTrust();
    void walkCatalog();
    void closeCamera();
    void listen();
    void notify(const std::function<void(ICCameraDeviceDelegate &)> &call);
    // Sets the request whose progress the context's cancel question reads.
    void setCurrent(std::shared_ptr<ICProgress> progress);
    static int cancelQuestion(struct _GPContext *context, void *data);

    void download(const std::shared_ptr<GPhoto2File> &file, ICCameraFile::DownloadOptions options,
                  const ICCameraFile::DownloadCompletion &completion,
                  const std::shared_ptr<ICProgress> &progress);
    void thumbnail(const std::shared_ptr<GPhoto2File> &file,
                   const ICCameraFile::ThumbnailCompletion &completion);

    Identity identity_;
    std::shared_ptr<TrustCheck> trust_;
    std::shared_ptr<void> pairingWatch_;
    std::atomic<bool> restricted_{false};
    std::atomic<int> percent_{0};
    std::atomic<unsigned> capabilities_{0};

    mutable std::mutex lock_; // guards what follows
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    bool opened_ = false;
    bool openQueued_ = false;
    ICCameraFiles files_;
    QString trustedName_;
    std::shared_ptr<ICProgress> current_;

    // The worker's own.
    struct Session;
    std::unique_ptr<Session> session_;
    std::thread worker_;
};

} // namespace Platform::ImageCaptureCore
