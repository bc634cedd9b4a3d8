// Type icons and thumbnails of files, cached: type icons per content type for the life of the
// app, thumbnails in a cache that drops the oldest when it is full.
#pragma once

#include "Files/FileItem.h"

#include <QCache>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

namespace Tarsel {

class FileIcons {
public:
    // Made on first use, on the main thread.
    static FileIcons &shared();

    // The theme's icon of the item's content type, else its generic icon, else our own.
    QIcon icon(const FileItem &item);
    // A thumbnail of a regular file fitting `size` × `size` points at the screen's scale: images
    // by Qt's image readers, other types by the installed freedesktop thumbnailers. Nothing for
    // anything else, or when no thumbnail can be made (nothing is cached then).
    QCoro::Task<std::optional<QImage>> thumbnail(QUrl url, double size);
    // "<size>|<path>", the size truncated to a whole number.
    static QString thumbnailKey(const QUrl &url, double size);
    // Drops the cached thumbnails of `url` in every size the views use (18, 22, 96, 120).
    void removeThumbnails(const QUrl &url);

    QCache<QString, QImage> cache;

private:
    FileIcons();
    QHash<QString, QIcon> typeIcons_;
};

// The freedesktop thumbnailer for a MIME type: its program and arguments with %i, %o, %s and %u
// filled in (each one argument, never through a shell). Nothing without one.
struct ThumbnailerCommand {
    QString program;
    QStringList arguments;
};
std::optional<ThumbnailerCommand> thumbnailerCommand(const QString &mimeType, const QString &input,
                                                     const QString &output, int size);

// The picture the thumbnailer for `mimeType` makes of the file at `path`, at most `pixels` on its
// longer side; nothing without a thumbnailer, when it fails or when it runs past `timeLimit`
// seconds (it is ended then).
QCoro::Task<std::optional<QImage>> runThumbnailer(QString mimeType, QString path, int pixels,
                                                  double timeLimit);

} // namespace Tarsel
