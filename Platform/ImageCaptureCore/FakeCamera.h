// A camera for tests: its files are real files of a folder, and every callback the test scripts is
// delivered from a thread of its own, as a backend delivers them. Downloads copy the real file
// through the download writer; deletions and thumbnails answer as the test sets.
#pragma once

#include "Platform/ImageCaptureCore/ImageCaptureCore.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace Platform::ImageCaptureCore {

class FakeCamera;

class FakeCameraFile final : public ICCameraFile,
                             public std::enable_shared_from_this<FakeCameraFile> {
public:
    struct Facts {
        QString name;
        QString path; // the real file downloads copy
        QString uti;
        std::optional<QDateTime> exifCreationDate, creationDate, fileCreationDate;
        double duration = 0;
        int64_t size = -1; // -1: the real file's size
    };
    FakeCameraFile(Facts facts, std::weak_ptr<FakeCamera> camera);

    QString name() const override { return facts_.name; }
    QString UTI() const override { return facts_.uti; }
    std::optional<QDateTime> exifCreationDate() const override { return facts_.exifCreationDate; }
    std::optional<QDateTime> creationDate() const override { return facts_.creationDate; }
    std::optional<QDateTime> fileCreationDate() const override { return facts_.fileCreationDate; }
    double duration() const override { return facts_.duration; }
    int64_t fileSize() const override { return facts_.size; }
    const QString &path() const { return facts_.path; }

    void requestThumbnail(int maxPixelSize, ThumbnailCompletion completion) override;
    std::shared_ptr<ICProgress> requestDownload(DownloadOptions options,
                                                DownloadCompletion completion) override;

private:
    Facts facts_;
    std::weak_ptr<FakeCamera> camera_;
};

class FakeCamera final : public ICCameraDevice, public std::enable_shared_from_this<FakeCamera> {
public:
    static std::shared_ptr<FakeCamera> make(QString uuid, QString name, QString productKind = {});
    ~FakeCamera() override;

    QString UUIDString() const override { return uuid_; }
    QString name() const override { return name_; }
    QString productKind() const override { return productKind_; }
    bool isAccessRestrictedAppleDevice() const override { return restricted_.load(); }
    void requestOpenSession() override;
    std::optional<ICCameraFiles> mediaFiles() const override;
    int contentCatalogPercentCompleted() const override { return percent_.load(); }
    unsigned capabilities() const override { return capabilities_.load(); }
    std::shared_ptr<ICProgress> requestDeleteFiles(ICCameraFiles files, DeleteFailed deleteFailed,
                                                   DeleteCompletion completion) override;

    // Set-up.
    void setAccessRestricted(bool restricted) { restricted_ = restricted; }
    void setPercentCompleted(int percent) { percent_ = percent; }
    void setCapabilities(unsigned capabilities) { capabilities_ = capabilities; }
    // Adds a file of the folder's real file at `path` (its name, its size, a type by extension,
    // its modification time as creation date) unless facts are given; without a session it is
    // only listed, with one the delegate hears of it.
    std::shared_ptr<FakeCameraFile> addFile(const QString &path);
    std::shared_ptr<FakeCameraFile> addFile(FakeCameraFile::Facts facts);
    void listFiles(ICCameraFiles files); // without telling anyone
    void removeFile(const std::shared_ptr<ICCameraFile> &file);

    // What the session open does: by default it answers without an error and the catalog is
    // complete; a set error is answered instead.
    std::optional<ICError> openError;
    bool autoReady = true;
    // false: an open request is only counted, and nothing answers it.
    bool answerOpen = true;
    // Downloads: answered at once unless held; a held one waits for `releaseDownloads`.
    std::atomic<bool> holdDownloads{false};
    void releaseDownloads();
    // A reported name other than the one asked for, on the next download.
    QString renameNextDownload;
    // An error for downloads of the named file.
    std::map<QString, ICError> downloadErrors;
    // Bytes fewer than the file holds, sent for the named file (a short transfer).
    std::map<QString, int64_t> shortDownloads;
    // Deletions: refused outright, failed per name, or answered with an error and no list.
    std::atomic<bool> refuseDeletes{false};
    std::set<QString> failDeletesOf;
    std::optional<ICError> deleteError;
    bool deleteUnlinksFiles = true;
    // Called on the download's thread with the saved file, before the completion.
    std::function<void(const QString &path)> afterDownload;
    // Thumbnails: data by file name (none: empty data).
    std::map<QString, QByteArray> thumbnails;

    // Scripted callbacks, each from a thread of its own, returning once it was delivered.
    void sendOpenSession(std::optional<ICError> error = std::nullopt);
    void sendCloseSession();
    void sendReady();
    void sendAddItems(const ICCameraFiles &files);
    void sendRemoveItems(const ICCameraFiles &files);
    void sendEnableAccessRestriction();
    void sendRemoveAccessRestriction();
    bool askShouldGetThumbnail(const ICCameraFile &file);

    // What was asked of it.
    std::atomic<int> openRequests{0};
    mutable std::atomic<int> catalogReads{0};
    std::atomic<int> downloadRequests{0};
    std::atomic<int> thumbnailRequests{0};
    std::atomic<int> deleteRequests{0};
    std::vector<QString> deletedNames() const;
    int heldDownloads() const;
    // The progress objects of the downloads so far, in order.
    std::vector<std::shared_ptr<ICProgress>> downloadProgress() const;

private:
    FakeCamera(QString uuid, QString name, QString productKind);
    friend class FakeCameraFile;
    void deliver(const std::function<void(ICCameraDeviceDelegate &)> &call);
    void runDownload(FakeCameraFile &file, ICCameraFile::DownloadOptions options,
                     ICCameraFile::DownloadCompletion completion,
                     std::shared_ptr<ICProgress> progress, QString reportedName);

    QString uuid_, name_, productKind_;
    std::atomic<bool> restricted_{false};
    std::atomic<int> percent_{100};
    std::atomic<unsigned> capabilities_{ICCameraDeviceCanDeleteOneFile};
    mutable std::mutex lock_;
    ICCameraFiles files_;
    bool opened_ = false;
    std::vector<QString> deleted_;
    std::deque<std::function<void()>> held_;
    std::vector<std::shared_ptr<ICProgress>> progress_;
};

// A device that is no camera (a scanner).
class FakeScanner final : public ICDevice {
public:
    QString UUIDString() const override { return QStringLiteral("scanner"); }
    QString name() const override { return QStringLiteral("Scanner"); }
    QString productKind() const override { return QStringLiteral("Scanner"); }
};

// A browser whose reports the test sends, each from a thread of its own.
class FakeDeviceBrowser final : public ICDeviceBrowser {
public:
    void setBrowsedDeviceTypeMask(unsigned mask) override { mask_ = mask; }
    void start() override { started_ = true; }
    unsigned mask() const { return mask_; }
    bool started() const { return started_; }
    void sendAdd(std::shared_ptr<ICDevice> device);
    void sendRemove(std::shared_ptr<ICDevice> device);

private:
    std::atomic<unsigned> mask_{0};
    std::atomic<bool> started_{false};
};

} // namespace Platform::ImageCaptureCore
