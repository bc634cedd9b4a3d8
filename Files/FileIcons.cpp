/*
 * Finds an icon for a content type and makes small pictures of files, keeping both for reuse. A
 * thumbnail request looks in the cache, then decodes images on a detached task, and hands anything
 * still without a picture to an external program chosen from the installed .thumbnailer files; a
 * success is cached on the way out. The icon and thumbnail caches have no lock of their own, while
 * the list of thumbnailers is shared behind a mutex.
 */
#include "Files/FileIcons.h"
#include "Files/FileNames.h"

#include "Drives/ExecTaskAsync.h"
#include "Files/ContentTypes.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <mutex>

namespace Tarsel {

namespace {

// A plain page with a folded corner, for types the icon theme doesn't know.
QIcon ownDocumentIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    page.moveTo(14, 4);
    page.lineTo(40, 4);
    page.lineTo(52, 16);
    page.lineTo(52, 60);
    page.lineTo(14, 60);
    page.closeSubpath();
    painter.setPen(QPen(QColor(0x8E, 0x8E, 0x93), 2));
    painter.setBrush(QColor(0xF2, 0xF2, 0xF7));
    painter.drawPath(page);
    painter.drawLine(40, 4, 40, 16);
    painter.drawLine(40, 16, 52, 16);
    return QIcon(pixmap);
}

bool isRegularFile(const QString &path) {
    // stat follows symbolic links, so a link to a regular file counts. Folders, broken links and
    // pipes do not; opening a pipe could block the reader.
    struct stat info {};
    return ::stat(encodedFileName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

double screenScale() {
    if (auto *screen = QGuiApplication::primaryScreen())
        return screen->devicePixelRatio();
    return 2;
}

std::optional<QImage> readImage(const QString &path, int pixels) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Decodes straight to the wanted size, and boundedTo keeps small pictures from being enlarged.
    // With 192 pixels, 4000×3000 is read as 192×144, while 100×50 would scale to 192×96 and is
    // held at 100×50.
    if (full.isValid())
        reader.setScaledSize(full.scaled(pixels, pixels, Qt::KeepAspectRatio).boundedTo(full));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Catches formats whose size is not known before decoding, which arrive here at full size.
    if (image.width() > pixels || image.height() > pixels)
        image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The keys of a .thumbnailer file's [Thumbnailer Entry] group.
QHash<QString, QString> readThumbnailerEntry(const QString &path) {
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    bool inEntry = false;
    // Only the first equals sign divides a line: `Exec=tool --size=%s` gives the key Exec and the
    // value `tool --size=%s`. A repeated key keeps its last value.
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == u"[Thumbnailer Entry]";
        else if (inEntry && !line.startsWith(u'#') && line.contains(u'='))
            values.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    }
    return values;
}

struct ThumbnailerEntry {
    QStringList types;
    QString exec;
};

// The installed thumbnailers' entries in lookup order, read again only when the folders or
// their contents change (a folder's modification time), not at every thumbnail.
QList<ThumbnailerEntry> thumbnailerEntries() {
    static std::mutex lock;
    static QString readFor;
    static QList<ThumbnailerEntry> entries;
    const QStringList folders = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("thumbnailers"),
        QStandardPaths::LocateDirectory);
    QString key;
    for (const QString &folder : folders)
        key += folder + u'|' +
               QString::number(QFileInfo(folder).lastModified().toMSecsSinceEpoch()) + u'\n';
    // Guards all three statics. The list is copied for the caller while the lock is held, so it
    // can be walked while another thread rebuilds the original.
    std::lock_guard guard(lock);
    if (key != readFor) {
        entries.clear();
        for (const QString &folder : folders) {
            const QDir dir(folder);
            for (const QString &file :
                 dir.entryList({QStringLiteral("*.thumbnailer")}, QDir::Files)) {
                const QHash<QString, QString> entry = readThumbnailerEntry(dir.filePath(file));
                entries.append({entry.value(QStringLiteral("MimeType"))
                                    .split(u';', Qt::SkipEmptyParts),
                                entry.value(QStringLiteral("Exec"))});
            }
        }
        readFor = key;
    }
    return entries;
}

} // namespace

FileIcons &FileIcons::shared() {
    // Never destroyed, so the icons it holds are not torn down after the application object at
    // exit.
    static FileIcons *instance = new FileIcons;
    return *instance;
}

// The limit is in bytes, matching the cost given at insertion. A 192×192 picture at 4 bytes a
// pixel costs 147456, so about 455 of them fit.
FileIcons::FileIcons() : cache(64 * 1024 * 1024) {}

QIcon FileIcons::icon(const FileItem &item) {
    const QString key =
        item.contentType.isEmpty() ? QStringLiteral("application/octet-stream") : item.contentType;
    auto found = typeIcons_.constFind(key);
    if (found != typeIcons_.constEnd())
        return *found;
    const ContentTypes::Type &type = ContentTypes::named(key);
    QIcon icon = QIcon::fromTheme(type.iconName.isEmpty() ? QStringLiteral("text-x-generic")
                                                          : type.iconName);
    if (icon.isNull() && !type.genericIconName.isEmpty())
        icon = QIcon::fromTheme(type.genericIconName);
    // The fallback is stored under the type's key as well, so a type the theme lacks is searched
    // for only once.
    if (icon.isNull())
        icon = ownDocumentIcon();
    typeIcons_.insert(key, icon);
    return icon;
}

QString FileIcons::thumbnailKey(const QUrl &url, double size) {
    return QString::number(qint64(size)) + u'|' + localPathOf(url);
}

void FileIcons::removeThumbnails(const QUrl &url) {
    // The key contains the size, so each size is removed by itself. A view that asks for a new
    // size needs it added here, or its old picture stays after the file changes.
    for (double size : {18.0, 22.0, 96.0, 120.0})
        cache.remove(thumbnailKey(url, size));
}

QCoro::Task<std::optional<QImage>> FileIcons::thumbnail(QUrl url, double size) {
    const QString key = thumbnailKey(url, size);
    if (QImage *hit = cache.object(key))
        co_return *hit;
    const QString path = localPathOf(url);
    const int pixels = int(size * screenScale());
    if (!isRegularFile(path))
        co_return std::nullopt;
    const QString mimeType = ContentTypes::forFileName(url.fileName()).name;
    std::optional<QImage> image;
    if (mimeType.startsWith(u"image/")) {
        auto reading =
            Platform::Concurrency::runDetached(Platform::Concurrency::QoS::userInitiated,
                                               [path, pixels] { return readImage(path, pixels); });
        image = co_await reading;
    }
    // Also reached by an image that Qt could not decode, which gives the thumbnailer a chance at
    // it.
    if (!image) {
        auto running = runThumbnailer(mimeType, path, pixels, 10);
        image = co_await running;
    }
    if (!image)
        co_return std::nullopt;
    // The cache owns the new QImage and may delete it at once if it is too large, so the local
    // copy is returned. Two requests running together for one key both do the work, and the later
    // insertion replaces the earlier.
    cache.insert(key, new QImage(*image), qsizetype(image->sizeInBytes()));
    co_return image;
}

QCoro::Task<std::optional<QImage>> runThumbnailer(QString mimeType, QString path, int pixels,
                                                  double timeLimit) {
    // The output folder only when a thumbnailer will write into it: most types have none.
    if (!thumbnailerCommand(mimeType, path, QString(), pixels))
        co_return std::nullopt;
    // Lives in the coroutine's frame across the wait and is deleted with its contents on return,
    // so the output has to be decoded before then.
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("thumbnail.png"));
    auto command = thumbnailerCommand(mimeType, path, output, pixels);
    if (!command)
        co_return std::nullopt;
    std::vector<std::string> arguments;
    for (const QString &argument : command->arguments)
        arguments.push_back(encodedFileName(argument).toStdString());
    ExecOptions options;
    options.timeout = timeLimit;
    options.killDelay = 1;
    auto running =
        runAsync(encodedFileName(command->program).toStdString(), std::move(arguments), options);
    auto result = co_await running;
    if (!result || result->exitCode != 0 || result->timedOut)
        co_return std::nullopt;
    // Scaled again here, so a program that ignores the requested size still yields a picture
    // within `pixels`. A missing output file gives nothing.
    co_return readImage(output, pixels);
}

std::optional<ThumbnailerCommand> thumbnailerCommand(const QString &mimeType, const QString &input,
                                                     const QString &output, int size) {
    if (mimeType.isEmpty())
        return std::nullopt;
    for (const ThumbnailerEntry &entry : thumbnailerEntries()) {
        if (!entry.types.contains(mimeType))
            continue;
        // Split before the placeholders are filled, so a path with spaces stays one argument. For
        // size 192, `tool -s %s %i %o` gives the arguments -s, 192, the input path and the output
        // path.
        QStringList words = QProcess::splitCommand(entry.exec);
        if (words.isEmpty())
            continue;
        ThumbnailerCommand command;
        command.program = QStandardPaths::findExecutable(words.takeFirst());
        // An entry whose program is not installed is passed over, so a later entry for the same
        // type can serve.
        if (command.program.isEmpty())
            continue;
        for (const QString &word : words) {
            if (word == u"%i")
                command.arguments << input;
            else if (word == u"%u")
                command.arguments << fileURLOf(input).toString(QUrl::FullyEncoded);
            else if (word == u"%o")
                command.arguments << output;
            else if (word == u"%s")
                command.arguments << QString::number(size);
            else if (!word.contains(u'%'))
                command.arguments << word;
        }
        return command;
    }
    return std::nullopt;
}

} // namespace Tarsel
