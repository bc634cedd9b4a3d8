#include "Files/FileNames.h"

#include "Platform/Bundle/Localized.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <sys/stat.h>

namespace Tarsel {

namespace {

// The length of the valid UTF-8 sequence at `at`, or 0.
qsizetype utf8Sequence(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    qsizetype length = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString decodedFileName(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = utf8Sequence(bytes, at);
        if (length == 0) {
            text.append(QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[at]))));
            ++at;
            continue;
        }
        text.append(QString::fromUtf8(bytes.data() + at, length));
        at += length;
    }
    return text;
}

QByteArray encodedFileName(QStringView path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        const bool escaped = i < path.size() && path[i].unicode() >= 0xDC80 &&
                             path[i].unicode() <= 0xDCFF &&
                             (i == 0 || !path[i - 1].isHighSurrogate());
        if (i < path.size() && !escaped)
            continue;
        bytes.append(path.mid(start, i - start).toUtf8());
        if (i < path.size())
            bytes.append(char(path[i].unicode() - 0xDC00));
        start = i + 1;
    }
    return bytes;
}

QUrl fileURLOf(const QString &path) {
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(QString::fromLatin1(encodedFileName(path).toPercentEncoding("/")),
                QUrl::TolerantMode);
    return url;
}

QString localPathOf(const QUrl &url) {
    if (!url.isLocalFile())
        return {};
    return decodedFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}


QString standardizedPath(const QUrl &url) {
    return QDir::cleanPath(localPathOf(url));
}

QUrl standardizedFileURL(const QUrl &url) {
    return fileURLOf(standardizedPath(url));
}

bool isSameItem(const QUrl &a, const QUrl &b) {
    return standardizedPath(a) == standardizedPath(b);
}

QUrl appending(const QUrl &folder, const QString &component) {
    QString path = localPathOf(folder);
    if (!path.endsWith(u'/'))
        path += u'/';
    return fileURLOf(path + component);
}

QUrl deletingLastPathComponent(const QUrl &url) {
    const QString path = standardizedPath(url);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return fileURLOf(QStringLiteral("/"));
    return fileURLOf(path.left(slash));
}

bool isInside(const QUrl &url, const QUrl &folder) {
    const QString path = standardizedPath(url);
    QString folderPath = standardizedPath(folder);
    if (path == folderPath)
        return true;
    if (!folderPath.endsWith(u'/'))
        folderPath += u'/';
    return path.startsWith(folderPath);
}

NameParts splitName(const QString &name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return {name, {}};
    return {name.left(dot), name.mid(dot + 1)};
}

namespace {

bool exists(const QUrl &url) {
    struct stat info {};
    return ::lstat(encodedFileName(localPathOf(url)).constData(), &info) == 0;
}

} // namespace

QUrl uniqueURL(const QString &name, const QUrl &folder, bool asCopy) {
    const NameParts parts = splitName(name);
    auto candidate = [&](const QString &base) {
        return appending(folder, parts.extension.isEmpty() ? base : base + u'.' + parts.extension);
    };
    if (!asCopy) {
        QUrl url = appending(folder, name);
        for (int number = 2; exists(url); ++number)
            url = candidate(parts.base + u' ' + QString::number(number));
        return url;
    }
    const QString copy = parts.base + u' ' + Tarsel::localized("copy");
    QUrl url = candidate(copy);
    for (int number = 2; exists(url); ++number)
        url = candidate(copy + u' ' + QString::number(number));
    return url;
}

FolderChanges &FolderChanges::shared() {
    static FolderChanges *instance = [] {
        auto *made = new FolderChanges;
        if (QCoreApplication::instance())
            made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *instance;
}

void postFoldersChanged(const QList<QUrl> &folders) {
    QList<QUrl> unique;
    QSet<QString> seen;
    for (const QUrl &folder : folders) {
        const QString path = standardizedPath(folder);
        if (!seen.contains(path)) {
            seen.insert(path);
            unique.append(fileURLOf(path));
        }
    }
    QMetaObject::invokeMethod(
        &FolderChanges::shared(), [unique] { emit FolderChanges::shared().foldersChanged(unique); },
        Qt::QueuedConnection);
}

} // namespace Tarsel
