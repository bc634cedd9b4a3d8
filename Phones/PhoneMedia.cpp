/*
 * Copies a camera file's name, date, kind, length and size once at construction, and fetches its
 * thumbnail later, when asked. The request goes out through the camera file, its answer is decoded
 * in the callback, and a queued call on the application object stores the image and hands the
 * media to its device. The device is held weakly, so if it is gone by then only that last step
 * falls away.
 */
#include "Phones/PhoneMedia.h"

#include "Phones/PhoneDevice.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimeZone>

#include <atomic>
#include <cmath>

namespace Tarsel {

namespace {

std::atomic<quint64> nextSerial{1};

bool conformsToVideo(const QString &type) {
    return type.startsWith(QLatin1String("video/"));
}

bool conformsToHEIC(const QString &type) {
    return type == u"image/heic" || type == u"image/heif" || type == u"image/heic-sequence" ||
           type == u"image/heif-sequence";
}

} // namespace

QDateTime PhoneMedia::distantPast() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

PhoneMedia::PhoneMedia(std::shared_ptr<Platform::ImageCaptureCore::ICCameraFile> file,
                       std::weak_ptr<PhoneDevice> device)
    : file_(std::move(file)), serial_(nextSerial.fetch_add(1)), device_(std::move(device)) {
    name_ = file_->name();
    if (name_.isEmpty())
        name_ = QStringLiteral("Untitled");
    // The first date the file can give wins, in this order. A file with none gets distantPast(),
    // the value viewerItem() compares with to leave the date out.
    if (auto exif = file_->exifCreationDate())
        date_ = *exif;
    else if (auto created = file_->creationDate())
        date_ = *created;
    else if (auto fileCreated = file_->fileCreationDate())
        date_ = *fileCreated;
    else
        date_ = distantPast();
    const QString type = file_->UTI();
    isVideo_ = conformsToVideo(type);
    duration_ = file_->duration();
    size_ = file_->fileSize();
    // Type or name is enough: "IMG_1.HEIC" counts even when its type is empty.
    isHEIC_ = conformsToHEIC(type) || name_.toLower().endsWith(QLatin1String(".heic"));
}

QString durationText(double seconds) {
    // Checked before rounding, because llround has no defined result for a value that long long
    // can't hold.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12)
        return QStringLiteral("0:00");
    const long long s = std::llround(seconds); // halves away from zero
    // Tested after rounding: 59.5 becomes 60 and gives "1:00", 3599.5 becomes 3600 and gives
    // "1:00:00".
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QChar(u'0'));
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QChar(u'0'))
        .arg(s % 60, 2, 10, QChar(u'0'));
}

QString PhoneMedia::durationText() const {
    return Tarsel::durationText(duration_);
}

void PhoneMedia::setThumbnail(QImage image) {
    // Clearing an empty thumbnail emits nothing; clearing a present one does.
    const bool had = !thumbnail_.isNull();
    thumbnail_ = std::move(image);
    if (had || !thumbnail_.isNull())
        emit thumbnailChanged();
}

void PhoneMedia::setWanted(bool wanted) {
    if (wanted == isWanted_)
        return;
    isWanted_ = wanted;
    emit isWantedChanged();
}

void PhoneMedia::loadThumbnail() {
    if (!thumbnail_.isNull() || requested_)
        return;
    // Holds back further requests while this one is under way. The answer clears it, so after
    // empty or unreadable data a later call asks again.
    requested_ = true;
    QPointer<PhoneMedia> self(this);
    file_->requestThumbnail(280, [self](QByteArray data, auto) {
        // Decoded here, on the camera's thread; only the result goes to the main thread.
        QImage image;
        if (!data.isEmpty())
            image.loadFromData(data);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, image = std::move(image)]() mutable {
                // The media may have been deleted while the camera was answering.
                if (!self)
                    return;
                self->requested_ = false;
                if (image.isNull())
                    return;
                // The device gets the media and not the image, so the image has to be stored
                // first.
                self->setThumbnail(std::move(image));
                if (auto device = self->device_.lock())
                    device->rememberThumbnail(*self);
            },
            Qt::QueuedConnection);
    });
}

} // namespace Tarsel
