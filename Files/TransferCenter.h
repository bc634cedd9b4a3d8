// What the browser asks of the one transfer centre: every file operation, and the questions and
// failures it tells the user. The browser never touches files itself.
#pragma once

#include "Drives/Core/Expected.h"
#include "Files/FileError.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace Tarsel {

// A refused or failed new folder or rename: its user text.
struct RenameError {
    QString message;
    bool operator==(const RenameError &) const = default;
};

class TransferCenter {
public:
    virtual ~TransferCenter() = default;

    // The installed centre; until one is installed, a centre that does nothing.
    static TransferCenter &shared();
    // Installs `centre` (not owned; it must outlive its use); nullptr returns to the stand-in.
    static void install(TransferCenter *centre);

    // Whether a preparing or running copy, move or import uses a URL on the volume at `path`.
    virtual bool hasActiveJob(const QString &volumePath) = 0;
    // Copies or moves the items into `folder` as one job; asks and reports everything itself.
    virtual QCoro::Task<> transfer(QList<QUrl> urls, QUrl folder, bool move) = 0;
    virtual QCoro::Task<> moveToTrash(QList<QUrl> urls) = 0;
    // Asks for confirmation, then removes the items.
    virtual QCoro::Task<> deleteNow(QList<QUrl> urls) = 0;
    // Copies each item into its own folder under a free name.
    virtual void duplicate(const QList<QUrl> &urls) = 0;
    // One zip archive of items of one folder.
    virtual void compress(const QList<QUrl> &urls) = 0;
    // Makes "untitled folder" (or a free numbered variant) in `folder`; its URL.
    virtual Expected<QUrl, RenameError> newFolder(const QUrl &folder) = 0;
    // Renames the item; its new URL.
    virtual Expected<QUrl, RenameError> rename(const QUrl &url, const QString &name) = 0;
    // A prompt with the one choice "OK", queued with the centre's other questions.
    virtual QCoro::Task<> tell(QString title, QString message) = 0;
};

// The user text of a file error: the copy engine's text for its errno, else its description.
QString fileErrorText(const FileError &error);

} // namespace Tarsel
