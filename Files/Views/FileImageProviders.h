// The views' images by URL: "image://tarsel-thumbnail/<size>/<path>" (a file's thumbnail, made
// through the thumbnail queue into FileIcons' cache, which is the one store: Images use
// `cache: false`) and "image://tarsel-icon/<content type>" (the type icon). A thumbnail that
// can't be made is one clear pixel, so the view keeps the type icon under it.
// "image://tarsel-thumbnail/<size>,<width>x<height>,<radius>,<fill|fit>/<path>" is the same
// thumbnail shaped for a frame: scaled to fill it (cropped) or to fit it, its corners cut round
// (continuous corners of that radius). Shaping happens per request, the cache keeps the plain one.
#pragma once

#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QSizeF>
#include <QUrl>

namespace Tarsel {

class FileThumbnailProvider final : public QQuickAsyncImageProvider {
public:
    static constexpr const char *name = "tarsel-thumbnail";
    QQuickImageResponse *requestImageResponse(const QString &id,
                                              const QSize &requestedSize) override;
    static QString source(const QUrl &url, double size);
    static QString shapedSource(const QUrl &url, double size, QSizeF frame, double radius,
                                bool fill);
};

// `image` scaled to fill `frame` (cropped about its centre) or to fit inside it, at `scale`
// pixels per point, clipped to continuous corners of `radius` points; transparent outside them.
QImage shapedThumbnail(const QImage &image, QSizeF frame, double radius, bool fill,
                       double scale = 1);

class FileIconProvider final : public QQuickImageProvider {
public:
    static constexpr const char *name = "tarsel-icon";
    FileIconProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
    static QString source(const QString &contentType);
};

} // namespace Tarsel
