// The views' images by URL: "image://tarsel-thumbnail/<size>/<path>" (a file's thumbnail, made
// through the thumbnail queue into FileIcons' cache, which is the one store: Images use
// `cache: false`) and "image://tarsel-icon/<content type>" (the type icon). A thumbnail that
// can't be made is one clear pixel, so the view keeps the type icon under it.
#pragma once

#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QUrl>

namespace Tarsel {

class FileThumbnailProvider final : public QQuickAsyncImageProvider {
public:
    static constexpr const char *name = "tarsel-thumbnail";
    QQuickImageResponse *requestImageResponse(const QString &id,
                                              const QSize &requestedSize) override;
    static QString source(const QUrl &url, double size);
};

class FileIconProvider final : public QQuickImageProvider {
public:
    static constexpr const char *name = "tarsel-icon";
    FileIconProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
    static QString source(const QString &contentType);
};

} // namespace Tarsel
