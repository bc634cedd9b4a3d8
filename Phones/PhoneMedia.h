// One photo or video on a phone or camera: what the lists, the import and the viewer know of the
// file, and its small thumbnail, loaded on demand. Main thread only.
#pragma once

#include "Platform/ImageCaptureCore/ImageCaptureCore.h"

#include <QDateTime>
#include <QImage>
#include <QObject>

#include <memory>

namespace Tarsel {

class PhoneDevice;

// The identity of a camera file: the key of a device's `byFile` and of its `selection`.
using MediaID = quint64;

class PhoneMedia : public QObject, public std::enable_shared_from_this<PhoneMedia> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QDateTime date READ date CONSTANT)
    Q_PROPERTY(bool isVideo READ isVideo CONSTANT)
    Q_PROPERTY(bool isHEIC READ isHEIC CONSTANT)
    Q_PROPERTY(qint64 size READ size CONSTANT)
    Q_PROPERTY(QString durationText READ durationText CONSTANT)
    Q_PROPERTY(bool hasThumbnail READ hasThumbnail NOTIFY thumbnailChanged)
    Q_PROPERTY(bool isWanted READ isWanted WRITE setWanted NOTIFY isWantedChanged)

public:
    PhoneMedia(std::shared_ptr<Platform::ImageCaptureCore::ICCameraFile> file,
               std::weak_ptr<PhoneDevice> device);

    const std::shared_ptr<Platform::ImageCaptureCore::ICCameraFile> &file() const { return file_; }
    MediaID id() const { return file_->identity(); }
    // A number no other PhoneMedia of this run gets.
    quint64 serial() const { return serial_; }
    const QString &name() const { return name_; }
    const QDateTime &date() const { return date_; }
    bool isVideo() const { return isVideo_; }
    double duration() const { return duration_; }
    qint64 size() const { return size_; }
    bool isHEIC() const { return isHEIC_; }
    // The video length: "m:ss" under an hour, else "h:mm:ss".
    QString durationText() const;

    const QImage &thumbnail() const { return thumbnail_; }
    bool hasThumbnail() const { return !thumbnail_.isNull(); }
    void setThumbnail(QImage image);
    bool requested() const { return requested_; }
    void setRequested(bool requested) { requested_ = requested; }
    bool isWanted() const { return isWanted_; }
    void setWanted(bool wanted);
    std::shared_ptr<PhoneDevice> device() const { return device_.lock(); }

    // Asks the camera once for a thumbnail of at most 280 pixels.
    Q_INVOKABLE void loadThumbnail();

    // The earliest date for a file that gives none.
    static QDateTime distantPast();

signals:
    void thumbnailChanged();
    void isWantedChanged();

private:
    std::shared_ptr<Platform::ImageCaptureCore::ICCameraFile> file_;
    quint64 serial_;
    QString name_;
    QDateTime date_;
    bool isVideo_ = false;
    double duration_ = 0;
    qint64 size_ = 0;
    bool isHEIC_ = false;
    QImage thumbnail_;
    bool requested_ = false;
    bool isWanted_ = false;
    std::weak_ptr<PhoneDevice> device_;
};

// "m:ss" or "h:mm:ss" of `seconds`, rounded half away from zero; "0:00" for what isn't a finite
// number that fits.
QString durationText(double seconds);

} // namespace Tarsel
