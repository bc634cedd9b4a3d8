#include "Files/FileNames.h"

#include "Platform/Bundle/Localized.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <sys/stat.h>

namespace Tarsel {

QString standardizedPath(const QUrl &url) {
    return QDir::cleanPath(url.toLocalFile());
}

QUrl standardizedFileURL(const QUrl &url) {
    return QUrl::fromLocalFile(standardizedPath(url));
}

bool isSameItem(const QUrl &a, const QUrl &b) {
    return standardizedPath(a) == standardizedPath(b);
}

QUrl appending(const QUrl &folder, const QString &component) {
    QString path = folder.toLocalFile();
    if (!path.endsWith(u'/'))
        path += u'/';
    return QUrl::fromLocalFile(path + component);
}

QUrl deletingLastPathComponent(const QUrl &url) {
    const QString path = standardizedPath(url);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return QUrl::fromLocalFile(QStringLiteral("/"));
    return QUrl::fromLocalFile(path.left(slash));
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
    return ::lstat(QFile::encodeName(url.toLocalFile()).constData(), &info) == 0;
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
    const QString copy = parts.base + u' ' + localized("copy");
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
            unique.append(QUrl::fromLocalFile(path));
        }
    }
    QMetaObject::invokeMethod(
        &FolderChanges::shared(), [unique] { emit FolderChanges::shared().foldersChanged(unique); },
        Qt::QueuedConnection);
}

} // namespace Tarsel
