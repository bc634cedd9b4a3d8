/*
 * Builds image URLs and answers the requests Qt Quick makes for them. A thumbnail request is
 * parsed into a path, a size and perhaps a shape, then handed to a response object that moves to
 * the main thread, looks in the cache and otherwise asks the queue. The plain picture is shaped
 * last, just before the response finishes. Icon requests are answered directly from the content
 * type. The source functions and the request functions must agree on the URL format, since each
 * undoes the other's encoding.
 */
#include "Files/Views/FileImageProviders.h"
#include "Files/FileNames.h"

#include "Files/FileIcons.h"
#include "Files/Views/ThumbnailQueue.h"
#include "App/Design/ContinuousCorners.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tarsel {

namespace {

// What a thumbnail that can't be made gives: one clear pixel (an error would be logged by every
// Image); the views show the type icon for it.
QImage noThumbnail() {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// How a shaped source wants its thumbnail drawn.
struct Shape {
    QSizeF frame;
    double radius = 0;
    bool fill = false;
    double scale = 1;
};

// One thumbnail request, handed to the main thread, where the queue and the cache live.
class ThumbnailResponse final : public QQuickImageResponse {
public:
    ThumbnailResponse(const QUrl &url, double size, std::optional<Shape> shape)
        : shape_(shape) {
        // The engine may call the provider on a thread of its own. The object moves first and
        // start is queued, so start runs on the main thread, once its event loop gets to it.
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
        // A nonzero ticket means that a request is still open in the queue; before start has run,
        // or after the answer came, there is nothing to cancel.
        if (ticket_)
            ThumbnailQueue::shared().cancel(ticket_);
        ticket_ = 0;
        finish(noThumbnail(), {});
    }

private:
    void start(const QUrl &url, double size) {
        // A cancel can come before the queued call; the response has then finished already and
        // must not ask for a thumbnail.
        if (finished_)
            return;
        // The cache owns the picture behind this pointer, so it is turned into an image of our own
        // at once and the pointer is not kept.
        if (QImage *cached = FileIcons::shared().cache.object(FileIcons::thumbnailKey(url, size))) {
            finish(shaped(*cached), {});
            return;
        }
        // The engine may delete the response before the queue answers; the guarded pointer turns a
        // late answer into nothing.
        QPointer<ThumbnailResponse> self(this);
        ticket_ = ThumbnailQueue::shared().request(url, size,
                                                   [self](const std::optional<QImage> &image) {
                                                       if (!self)
                                                           return;
                                                       self->ticket_ = 0;
                                                       if (image && !image->isNull())
                                                           self->finish(self->shaped(*image), {});
                                                       else
                                                           self->finish(noThumbnail(), {});
                                                   });
    }
    QImage shaped(const QImage &image) const {
        if (!shape_)
            return image;
        return shapedThumbnail(image, shape_->frame, shape_->radius, shape_->fill, shape_->scale);
    }
    // The first result wins, and finished is emitted once however cancel and the queue's answer
    // fall. The result is stored before the signal, because the engine may fetch the texture in
    // reply to it.
    void finish(const QImage &image, const QString &error) {
        if (finished_)
            return;
        finished_ = true;
        image_ = image;
        error_ = error;
        emit finished();
    }

    std::optional<Shape> shape_;
    QImage image_;
    QString error_;
    quint64 ticket_ = 0;
    bool finished_ = false;
};

} // namespace

QImage shapedThumbnail(const QImage &image, QSizeF frame, double radius, bool fill,
                       double scale) {
    // A width of 1 is how the clear placeholder of noThumbnail is recognized; it passes through
    // unscaled.
    if (image.isNull() || image.width() <= 1 || frame.isEmpty())
        return image;
    scale = scale > 0 ? scale : 1;
    const QSizeF box = frame * scale;
    // A 400 x 300 picture in a 100 x 100 frame at scale 2 has a box of 200 x 200. Fill takes the
    // larger factor, 0.667, and draws 267 x 200, so about 33 pixels are cut off on the left and on
    // the right. Fit takes the smaller, 0.5, and gives an image of 200 x 150.
    const double factor = fill ? std::max(box.width() / image.width(), box.height() / image.height())
                               : std::min(box.width() / image.width(), box.height() / image.height());
    const QSizeF drawn = QSizeF(image.size()) * factor;
    // Fill: the frame, the picture centred and cut at its sides; fit: the scaled picture itself.
    const QSize out = fill ? QSize(int(std::lround(box.width())), int(std::lround(box.height())))
                           : QSize(std::max(1, int(std::lround(drawn.width()))),
                                   std::max(1, int(std::lround(drawn.height()))));
    QImage shaped(out, QImage::Format_ARGB32_Premultiplied);
    shaped.fill(Qt::transparent);
    QPainter painter(&shaped);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The radius is in points and the image in pixels, so it is scaled like the frame.
    painter.setClipPath(Design::continuousRectangle(QRectF(QPointF(), QSizeF(out)), radius * scale));
    const QRectF target((out.width() - drawn.width()) / 2, (out.height() - drawn.height()) / 2,
                        drawn.width(), drawn.height());
    painter.drawImage(target, image);
    painter.end();
    return shaped;
}

QQuickImageResponse *FileThumbnailProvider::requestImageResponse(const QString &id,
                                                                 const QSize &requestedSize) {
    // The options hold no slash, so the first one ends them; whatever follows belongs to the path.
    const qsizetype slash = id.indexOf(u'/');
    const QStringList options = id.left(slash).split(u',');
    const double size = options.value(0).toDouble();
    std::optional<Shape> shape;
    // Four parts ask for a shape: size, frame, radius, mode. With another count, or an empty
    // frame, the thumbnail stays plain.
    if (options.size() == 4) {
        const QStringList frame = options.at(1).split(u'x');
        Shape made;
        made.frame = QSizeF(frame.value(0).toDouble(), frame.value(1).toDouble());
        made.radius = std::max(0.0, options.at(2).toDouble());
        made.fill = options.at(3) == u"fill";
        // Pixels per point follow from the requested width: 200 for a frame 100 wide gives 2. The
        // clamp keeps it from 1 to 4.
        if (requestedSize.width() > 0 && made.frame.width() > 0)
            made.scale = std::clamp(requestedSize.width() / made.frame.width(), 1.0, 4.0);
        if (!made.frame.isEmpty())
            shape = made;
    }
    // The path travels as percent-encoded bytes, so it is decoded to bytes first and only then to
    // a name. A size that is missing, unreadable or not positive becomes 18.
    const QString path = decodedFileName(QByteArray::fromPercentEncoding(id.mid(slash + 1).toUtf8()));
    return new ThumbnailResponse(fileURLOf(path), size > 0 ? size : 18, shape);
}

QString FileThumbnailProvider::source(const QUrl &url, double size) {
    // The size is cut to a whole number, and the encoding turns the path's own slashes into %2F.
    return QStringLiteral("image://") + QLatin1String(name) + u'/' + QString::number(qint64(size)) +
           u'/' + QString::fromLatin1(encodedFileName(localPathOf(url)).toPercentEncoding());
}

QString FileThumbnailProvider::shapedSource(const QUrl &url, double size, QSizeF frame,
                                            double radius, bool fill) {
    return QStringLiteral("image://") + QLatin1String(name) + u'/' +
           QString::number(qint64(size)) + u',' + QString::number(frame.width()) + u'x' +
           QString::number(frame.height()) + u',' + QString::number(radius) + u',' +
           (fill ? QStringLiteral("fill") : QStringLiteral("fit")) + u'/' +
           QString::fromLatin1(encodedFileName(localPathOf(url)).toPercentEncoding());
}

QPixmap FileIconProvider::requestPixmap(const QString &id, QSize *size,
                                        const QSize &requestedSize) {
    FileItem item;
    item.contentType = QUrl::fromPercentEncoding(id.toUtf8());
    // Without a usable requested size the icon is made at 64 x 64; the size reported back is that
    // of the pixmap actually made.
    const QSize wanted = requestedSize.isValid() && !requestedSize.isEmpty()
                             ? requestedSize
                             : QSize(64, 64);
    const QPixmap pixmap = FileIcons::shared().icon(item).pixmap(wanted);
    if (size)
        *size = pixmap.size();
    return pixmap;
}

QString FileIconProvider::source(const QString &contentType) {
    // An empty type would leave the id empty, so the general binary type takes its place.
    return QStringLiteral("image://") + QLatin1String(name) + u'/' +
           QString::fromLatin1(QUrl::toPercentEncoding(contentType.isEmpty()
                                                           ? QStringLiteral("application/octet-stream")
                                                           : contentType));
}

} // namespace Tarsel
