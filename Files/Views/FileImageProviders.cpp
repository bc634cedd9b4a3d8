#include "Files/Views/FileImageProviders.h"
#include "Files/FileNames.h"

#include "Files/FileIcons.h"
#include "Files/Views/ThumbnailQueue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace Tarsel {

namespace {

// What a thumbnail that can't be made gives: one clear pixel (an error would be logged by every
// Image); the views show the type icon for it.
QImage noThumbnail() {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One thumbnail request, handed to the main thread, where the queue and the cache live.
class ThumbnailResponse final : public QQuickImageResponse {
public:
    ThumbnailResponse(const QUrl &url, double size) {
        moveToThread(QCoreApplication::instance()->thread());
        QMetaObject::invokeMethod(this, [this, url, size] { start(url, size); },
                                  Qt::QueuedConnection);
    }

    QQuickTextureFactory *textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(image_);
    }
    QString errorString() const override { return error_; }

    void cancel() override {
        if (finished_)
            return;
        if (ticket_)
            ThumbnailQueue::shared().cancel(ticket_);
        ticket_ = 0;
        finish(noThumbnail(), {});
    }

private:
    void start(const QUrl &url, double size) {
        if (finished_)
            return;
        if (QImage *cached = FileIcons::shared().cache.object(FileIcons::thumbnailKey(url, size))) {
            finish(*cached, {});
            return;
        }
        QPointer<ThumbnailResponse> self(this);
        ticket_ = ThumbnailQueue::shared().request(url, size,
                                                   [self](const std::optional<QImage> &image) {
                                                       if (!self)
                                                           return;
                                                       self->ticket_ = 0;
                                                       if (image)
                                                           self->finish(*image, {});
                                                       else
                                                           self->finish(noThumbnail(), {});
                                                   });
    }
    void finish(const QImage &image, const QString &error) {
        if (finished_)
            return;
        finished_ = true;
        image_ = image;
        error_ = error;
        emit finished();
    }

    QImage image_;
    QString error_;
    quint64 ticket_ = 0;
    bool finished_ = false;
};

} // namespace

QQuickImageResponse *FileThumbnailProvider::requestImageResponse(const QString &id,
                                                                 const QSize &) {
    const qsizetype slash = id.indexOf(u'/');
    const double size = id.left(slash).toDouble();
    const QString path = decodedFileName(QByteArray::fromPercentEncoding(id.mid(slash + 1).toUtf8()));
    return new ThumbnailResponse(fileURLOf(path), size > 0 ? size : 18);
}

QString FileThumbnailProvider::source(const QUrl &url, double size) {
    return QStringLiteral("image://") + QLatin1String(name) + u'/' + QString::number(qint64(size)) +
           u'/' + QString::fromLatin1(encodedFileName(localPathOf(url)).toPercentEncoding());
}

QPixmap FileIconProvider::requestPixmap(const QString &id, QSize *size,
                                        const QSize &requestedSize) {
    FileItem item;
    item.contentType = QUrl::fromPercentEncoding(id.toUtf8());
    const QSize wanted = requestedSize.isValid() && !requestedSize.isEmpty()
                             ? requestedSize
                             : QSize(64, 64);
    const QPixmap pixmap = FileIcons::shared().icon(item).pixmap(wanted);
    if (size)
        *size = pixmap.size();
    return pixmap;
}

QString FileIconProvider::source(const QString &contentType) {
    return QStringLiteral("image://") + QLatin1String(name) + u'/' +
           QString::fromLatin1(QUrl::toPercentEncoding(contentType.isEmpty()
                                                           ? QStringLiteral("application/octet-stream")
                                                           : contentType));
}

} // namespace Tarsel
