/*
 * Follows the shared media viewer and turns its current item into state that QML can show. A
 * change of item or of the open flag starts reload, which resets that state, takes the thumbnail
 * and launches a coroutine that gets the file and, for a picture, decodes it in the background.
 * Its stages announce themselves through the changed signal, on which ViewerPicture repaints from
 * the stored images.
 */
#include "App/Phones/MediaViewerContent.h"

#include "App/Phones/ViewerImage.h"
#include "Files/MediaViewer.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QLocale>
#include <QPainter>
#include <QPointer>

namespace Tarsel {

MediaViewerContent::MediaViewerContent(QObject *parent) : QObject(parent) {
    MediaViewer &viewer = MediaViewer::shared();
    connect(&viewer, &MediaViewer::currentChanged, this, &MediaViewerContent::reload);
    connect(&viewer, &MediaViewer::isOpenChanged, this, &MediaViewerContent::reload);
    // The viewer may already have an item when this object is made, and no signal would come for
    // it.
    reload();
}

QObject *MediaViewerContent::viewer() const {
    return &MediaViewer::shared();
}

QString MediaViewerContent::subtitle() const {
    const MediaViewer &viewer = MediaViewer::shared();
    const MediaViewer::Item *item = viewer.current();
    if (!item)
        return {};
    QStringList parts;
    // index() counts from 0, so the first of two items reads "1 of 2"; a single item shows its
    // detail alone.
    if (viewer.count() >= 2)
        //: Place in the viewer: “3 of 120”
        parts << Tarsel::localized("%1 of %2")
                     .arg(viewer.index() + 1)
                     .arg(QLocale().toString(viewer.count()));
    if (!item->detail.isEmpty())
        parts << item->detail;
    return parts.join(QStringLiteral("  ·  "));
}

void MediaViewerContent::markFailed() {
    // reload clears url_, so a report that arrives before the next file is there is ignored.
    if (failed_ || url_.isEmpty())
        return;
    loading_ = false;
    failed_ = true;
    emit changed();
}

void MediaViewerContent::reload() {
    // A running load isn't cancelled but compares its number after each wait: if load 7 is under
    // way when the item changes, this makes 8, and what 7 brings is dropped.
    const quint64 generation = ++generation_;
    url_.clear();
    image_ = QImage();
    failed_ = false;
    const MediaViewer::Item *item = MediaViewer::shared().current();
    thumbnail_ = item && item->thumbnail ? item->thumbnail() : QImage();
    if (!MediaViewer::shared().isOpen() || !item || !item->load) {
        loading_ = false;
        emit changed();
        return;
    }
    loading_ = true;
    emit changed();
    QPointer<MediaViewerContent> self(this);
    // The lambda captures nothing: the closure is gone after this statement while the coroutine
    // runs on, so what it needs is passed as parameters, which live in the coroutine's frame. The
    // item's kind and load are copied for the same reason.
    [](QPointer<MediaViewerContent> self, quint64 generation, MediaViewer::Kind kind,
       std::function<QCoro::Task<std::optional<QUrl>>()> load) -> QCoro::Task<> {
        auto loading = load();
        const std::optional<QUrl> url = co_await loading;
        if (!self || self->generation_ != generation)
            co_return;
        if (!url) {
            self->loading_ = false;
            self->failed_ = true;
            emit self->changed();
            co_return;
        }
        // For a picture loading_ stays true here: the URL is known, but the image is still to be
        // decoded.
        self->url_ = *url;
        if (kind != MediaViewer::Kind::image) {
            self->loading_ = false;
            emit self->changed();
            co_return;
        }
        emit self->changed();
        const QString path = url->toLocalFile();
        const int pixels = viewerPixelSize();
        auto decoding =
            Platform::Concurrency::runDetached(Platform::Concurrency::QoS::userInitiated,
                                               [path, pixels] {
                                                   return decodeViewerImage(path, pixels);
                                               });
        const std::optional<QImage> image = co_await decoding;
        if (!self || self->generation_ != generation)
            co_return;
        self->loading_ = false;
        self->failed_ = !image;
        self->image_ = image.value_or(QImage());
        emit self->changed();
    }(self, generation, item->kind, item->load);
}

ViewerPicture::ViewerPicture(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // contentChanged is also the notify signal of `thumbnail` and `blurred`, so this one
    // connection repaints for all three properties.
    connect(this, &ViewerPicture::contentChanged, this, [this] { update(); });
}

void ViewerPicture::setContent(MediaViewerContent *content) {
    if (content == content_)
        return;
    // Without this the former content would go on repainting the item. The content is borrowed,
    // not owned.
    disconnect(changes_);
    content_ = content;
    if (content_)
        changes_ = connect(content_, &MediaViewerContent::changed, this, [this] { update(); });
    emit contentChanged();
}

void ViewerPicture::paint(QPainter *painter) {
    if (!content_)
        return;
    const QImage &picture = thumbnail_ ? content_->thumbnail() : content_->image();
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    // A 4000 by 3000 picture in an item of 800 by 800 is fitted to 800 by 600 and starts 100 below
    // the top.
    const QSizeF fitted = QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2,
                        fitted.width(), fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (blurred_) {
        // In that example the picture shrinks to 200 by 150. The lower bound keeps a very flat
        // picture from rounding to no height, the upper one keeps a small thumbnail from being
        // enlarged first.
        const QSize shrunk = (fitted / 4).toSize().expandedTo(QSize(1, 1)).boundedTo(picture.size());
        painter->drawImage(target, picture.scaled(shrunk, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation));
    } else {
        painter->drawImage(target, picture);
    }
}

} // namespace Tarsel
