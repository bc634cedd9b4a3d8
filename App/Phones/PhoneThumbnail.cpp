/*
 * Scales one media's thumbnail to cover the item's box, clips it to rounded corners, and repaints
 * whenever the media reports a new thumbnail.
 */
#include "App/Phones/PhoneThumbnail.h"

#include "Phones/PhoneMedia.h"

#include <QPainter>
#include <QPainterPath>

namespace Tarsel {

PhoneThumbnail::PhoneThumbnail(QQuickItem *parent) : QQuickPaintedItem(parent) {}

QObject *PhoneThumbnail::media() const {
    return media_.data();
}

void PhoneThumbnail::setMedia(QObject *media) {
    auto *item = qobject_cast<PhoneMedia *>(media);
    if (item == media_)
        return;
    // Drops the old media's connections, or its later thumbnail changes would still repaint this
    // item.
    if (media_)
        media_->disconnect(this);
    media_ = item;
    if (media_)
        connect(media_, &PhoneMedia::thumbnailChanged, this, [this] {
            emit imageChanged();
            update();
        });
    emit mediaChanged();
    emit imageChanged();
    update();
}

bool PhoneThumbnail::hasImage() const {
    return media_ && media_->hasThumbnail();
}

void PhoneThumbnail::paint(QPainter *painter) {
    if (!hasImage())
        return;
    const QImage &image = media_->thumbnail();
    const QSizeF box = size();
    // The larger ratio covers the whole box. A 400×300 image in a 100×100 box is scaled by 0.333
    // to 133.3×100, so the target starts at x = -16.7 and the clip cuts both sides.
    const double scale = std::max(box.width() / image.width(), box.height() / image.height());
    const QSizeF drawn(image.width() * scale, image.height() * scale);
    const QRectF target((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2,
                        drawn.width(), drawn.height());
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), box), radius_, radius_);
    painter->setClipPath(clip);
    painter->drawImage(target, image);
}

} // namespace Tarsel
