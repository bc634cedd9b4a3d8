// Paths as the browser compares them, free names in a folder, and the folders-changed
// notification that every writer posts after changing a folder's contents.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace Tarsel {

// Paths keep every byte of a name, UTF-8 or not. A path as the browser holds it is a QString in
// which each byte that is not part of valid UTF-8 stands as the character U+DC00 plus the byte
// (a lone surrogate, which no UTF-8 name decodes to), so that "a\xff" and "a\xef\xbf\xbd" (which
// shows as "a\ufffd") stay two names. Every system call gets the bytes back, and every file URL
// carries them percent-encoded.
QString decodedFileName(QByteArrayView bytes);
QByteArray encodedFileName(QStringView path);
// The file URL of a path above, and the path of a file URL (empty for any other URL).
QUrl fileURLOf(const QString &path);
QString localPathOf(const QUrl &url);

// `url` with "." and ".." resolved and a trailing "/" dropped (links are not resolved).
QUrl standardizedFileURL(const QUrl &url);
QString standardizedPath(const QUrl &url);
// Whether the two name the same item once standardized.
bool isSameItem(const QUrl &a, const QUrl &b);
// `folder` with `component` appended.
QUrl appending(const QUrl &folder, const QString &component);
// `url` less its last component.
QUrl deletingLastPathComponent(const QUrl &url);

// Whether `url` is `folder` itself or anywhere below it ("/media/Data2" is not inside
// "/media/Data").
bool isInside(const QUrl &url, const QUrl &folder);

// The base and the extension of a name: split at the last dot; a name whose only dot is its
// first character (".bashrc") or its last has no extension.
struct NameParts {
    QString base;
    QString extension; // without the dot; empty: none
};
NameParts splitName(const QString &name);

// A URL in `folder` whose name is not taken: `name` itself when free (never when `asCopy`),
// else "base 2", "base 3", ... (as a copy: "base copy", "base copy 2", ...), each with the
// extension kept.
QUrl uniqueURL(const QString &name, const QUrl &folder, bool asCopy);

// The one sender of the folders-changed notification ("com.tarsel.app.foldersChanged").
class FolderChanges : public QObject {
    Q_OBJECT
public:
    static FolderChanges &shared();
    static constexpr const char *notificationName = "com.tarsel.app.foldersChanged";

signals:
    // The folders whose contents changed, standardized, each once.
    void foldersChanged(const QList<QUrl> &folders);
};

// Posts the notification with the standardized folders, first occurrences kept in order, on the
// main thread's event loop after the caller's own turn.
void postFoldersChanged(const QList<QUrl> &folders);

} // namespace Tarsel
