/*
 * Gives QML tests what they can't do themselves: real temporary folders and browser models, drag
 * events sent straight to a window, and the QML warnings caught so far. A drag lives in dragData_
 * from its first event until a drop or a leave clears it, and that pointer decides whether the
 * next dragTo() enters or moves. The transfer centre here answers renames and new folders on disk
 * and keeps a record of calls, which transfers() hands to QML.
 */
#include "ViewsTesting.h"

#include "Files/Views/FileViews.h"
#include "Files/Views/ThumbnailQueue.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QMutex>
#include <QTest>

namespace Tarsel::test {

namespace {

QMutex warningsLock;
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

// Keeps only warnings and critical messages that mention a QML file, then passes every message on.
// The lock is released before the previous handler runs, so a message logged from there can't
// deadlock on it.
void keepQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if ((type == QtWarningMsg || type == QtCriticalMsg) &&
        (message.contains(u"qrc:/"_qs) || message.contains(u".qml:"_qs))) {
        QMutexLocker locker(&warningsLock);
        warnings.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

QStringList ViewsTesting::takeWarnings() {
    // The test runner installs its own handler once the tests run: ours goes in front of it.
    const QtMessageHandler current = qInstallMessageHandler(keepQmlWarnings);
    // Storing our own handler as the previous one would make it call itself without end.
    if (current != keepQmlWarnings)
        previousHandler = current;
    QMutexLocker locker(&warningsLock);
    return std::exchange(warnings, {});
}

ViewsTesting::ViewsTesting(QObject *parent) : QObject(parent) {
    // Runs once per process, however many of these objects are made, for the same reason.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(keepQmlWarnings);
        return true;
    }();
    (void)installed;
    // QFile::rename() doesn't overwrite, so a name already taken gives the error too.
    centre_.renameAnswer = [](const QUrl &url, const QString &name) -> Expected<QUrl, RenameError> {
        const QString from = url.toLocalFile();
        const QString to = QFileInfo(from).dir().filePath(name);
        if (!QFile::rename(from, to))
            return unexpected(RenameError{u"can't rename"_qs});
        return QUrl::fromLocalFile(to);
    };
    centre_.newFolderAnswer = [](const QUrl &folder) -> Expected<QUrl, RenameError> {
        const QString path = QDir(folder.toLocalFile()).filePath(u"untitled folder"_qs);
        QDir().mkpath(path);
        return QUrl::fromLocalFile(path);
    };
    PhoneDrags::install(this);
    // Read at each call, so a change through setModifiers() counts at once and the real keyboard
    // plays no part.
    FileViews::queryKeyboardModifiers = [this] { return Qt::KeyboardModifiers(modifiers_); };
}

// Takes back the pointer given in the constructor, so no phone drag reaches a destroyed object.
ViewsTesting::~ViewsTesting() {
    PhoneDrags::install(nullptr);
}

void ViewsTesting::setModifiers(int modifiers) {
    if (std::exchange(modifiers_, modifiers) != modifiers)
        emit modifiersChanged();
}

// An entry ending in a slash is a folder; others are files, with their contents after the first
// bar. "sub/" then "sub/a.txt|x|y" gives a file holding "x|y". The folder must come first, because
// opening a file doesn't create its parent.
QString ViewsTesting::makeFolder(const QStringList &entries) {
    auto folder = std::make_unique<QTemporaryDir>();
    const QDir dir(folder->path());
    for (const QString &entry : entries) {
        if (entry.endsWith(u'/')) {
            dir.mkpath(entry);
            continue;
        }
        const QString name = entry.section(u'|', 0, 0);
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(entry.section(u'|', 1).toUtf8());
    }
    const QString path = folder->path();
    // QTemporaryDir deletes its folder when destroyed, so it is kept for as long as this object
    // lives.
    folders_.push_back(std::move(folder));
    return path;
}

void ViewsTesting::writePNG(const QString &path, int width, int height, const QColor &color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    image.save(path, "PNG");
}

bool ViewsTesting::exists(const QString &path) const {
    return QFileInfo::exists(path);
}

QObject *ViewsTesting::browser(const QString &path, bool writable) {
    auto *model = new FileBrowserModel(this);
    model->setWritable(writable);
    const QUrl url = QUrl::fromLocalFile(path);
    model->open(FileBrowserModel::Root{u"place:test"_qs + path, QFileInfo(path).fileName(), url,
                                       u"doc"_qs, std::nullopt},
                url);
    return model;
}

// False when the object isn't a browser model, or when loading and the exact item count don't come
// together within qWaitFor's default time.
bool ViewsTesting::waitLoaded(QObject *object, int count) {
    auto *model = qobject_cast<FileBrowserModel *>(object);
    return model && QTest::qWaitFor([&] {
               return !model->isLoading() && model->displayed().size() == count;
           });
}

// Returns the accepted action as a number, 1 for copy or 2 for move, and 0 when refused.
int ViewsTesting::send(QQuickWindow *window, QEvent::Type type, double x, double y,
                       const QVariantList &urls, int actions, bool phone,
                       const QString &uriList) {
    // The payload is made only on entering. Later moves and the drop reuse it, so the urls,
    // uriList and phone passed with them have no effect. A raw uriList wins over urls.
    if (type == QEvent::DragEnter) {
        dragData_ = std::make_unique<QMimeData>();
        if (!uriList.isEmpty()) {
            dragData_->setData(u"text/uri-list"_qs, uriList.toUtf8());
        } else if (!urls.isEmpty()) {
            QList<QUrl> list;
            for (const QVariant &url : urls)
                list.append(url.toUrl());
            dragData_->setUrls(list);
        }
        if (phone)
            dragData_->setData(u"com.tarsel.phone-media"_qs, "items");
    }
    const QPointF point(x, y);
    const Qt::DropActions offered(actions);
    const Qt::KeyboardModifiers keys(modifiers_);
    if (type == QEvent::Drop) {
        QDropEvent drop(point, offered, dragData_.get(), Qt::LeftButton, keys);
        QCoreApplication::sendEvent(window, &drop);
        return drop.isAccepted() ? int(drop.dropAction()) : int(Qt::IgnoreAction);
    }
    if (type == QEvent::DragEnter) {
        QDragEnterEvent enter(point.toPoint(), offered, dragData_.get(), Qt::LeftButton, keys);
        QCoreApplication::sendEvent(window, &enter);
    }
    // An enter is followed by a move at the same point, and the move's answer is the one returned.
    QDragMoveEvent move(point.toPoint(), offered, dragData_.get(), Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window, &move);
    return move.isAccepted() ? int(move.dropAction()) : int(Qt::IgnoreAction);
}

int ViewsTesting::dragTo(QQuickWindow *window, double x, double y, const QVariantList &urls,
                         int actions, bool phone, const QString &uriList) {
    return send(window, dragData_ ? QEvent::DragMove : QEvent::DragEnter, x, y, urls, actions,
                phone, uriList);
}

int ViewsTesting::dropAt(QQuickWindow *window, double x, double y, const QVariantList &urls,
                         int actions, bool phone, const QString &uriList) {
    // Makes sure the window has seen an enter or a move at this point before the drop. Clearing
    // the payload afterwards lets the next drag begin with an enter.
    dragTo(window, x, y, urls, actions, phone, uriList);
    const int action = send(window, QEvent::Drop, x, y, urls, actions, phone, uriList);
    dragData_.reset();
    return action;
}

int ViewsTesting::dropWithoutFiles(QQuickWindow *window, double x, double y, int actions) {
    if (!dragData_)
        return int(Qt::IgnoreAction);
    // The drop carries an empty URI list although the drag offered files. It bypasses send(),
    // which would deliver the payload from the enter. Without a drag under way nothing is sent.
    auto emptied = std::make_unique<QMimeData>();
    emptied->setData(u"text/uri-list"_qs, QByteArray());
    QDropEvent drop(QPointF(x, y), Qt::DropActions(actions), emptied.get(), Qt::LeftButton,
                    Qt::KeyboardModifiers(modifiers_));
    QCoreApplication::sendEvent(window, &drop);
    dragData_.reset();
    return drop.isAccepted() ? int(drop.dropAction()) : int(Qt::IgnoreAction);
}

void ViewsTesting::leave(QQuickWindow *window) {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window, &leave);
    // Cleared only after the event is handled, since the receiver may still look at the data while
    // leaving.
    dragData_.reset();
}

int ViewsTesting::thumbnailsPending() const {
    // Counts the whole process's shared queue, so zero means no view has a thumbnail outstanding.
    return ThumbnailQueue::shared().running() + ThumbnailQueue::shared().waiting();
}

QVariantList ViewsTesting::transfers() const {
    QVariantList list;
    for (const auto &call : centre_.calls) {
        // URLs become local paths in plain lists and maps, which QML can compare directly.
        QVariantList urls;
        for (const QUrl &url : call.urls)
            urls.append(url.toLocalFile());
        list.append(QVariantMap{{u"operation"_qs, call.operation},
                                {u"urls"_qs, urls},
                                {u"destination"_qs, call.destination.toLocalFile()},
                                {u"move"_qs, call.move},
                                {u"text"_qs, call.text}});
    }
    return list;
}

bool ViewsTesting::dropPendingPhoneDrag(const QUrl &folder) {
    if (!phonePending_)
        return false;
    // Cleared before the signal, so a handler sees the drag as finished and a second drop returns
    // false.
    phonePending_ = false;
    phoneDrops_.append(folder.toLocalFile());
    emit phoneChanged();
    return true;
}

} // namespace Tarsel::test
