// What the browser's QML views ask of C++ beyond their models, as the singleton FileViews of
// Tarsel.Files.Views: the drop rule with the keys held now and what the drag offers, the drops
// themselves, dragging files out, the context menus, image sources. And the set-up of an engine
// that shows the views (installFileViews).
#pragma once

#include "Files/Views/DropRule.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include <QQuickItem>

namespace Tarsel {

class FileBrowserModel;

class FileViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileViews(QObject *parent = nullptr) : QObject(parent) {}

    // Byte counts as the app writes them (the app installs its formatter).
    static std::function<QString(qint64)> byteCountText;
    // The keys held now, asked of the window system when a drag's answer is needed; tests
    // replace it.
    static std::function<Qt::KeyboardModifiers()> queryKeyboardModifiers;
    // Opens a file with its default application.
    static void openFile(const QUrl &url);
    // The volume facts a drag reads, once per item until the drag ends.
    static VolumeFactsCache &volumeFacts();

    // The keys of a drag by meaning: Ctrl copies, Shift moves between the tables.
    static DropKeys dropKeys(Qt::KeyboardModifiers modifiers);

    // The file URLs among `urls` (a drop's list): local files only; other schemes and the empty
    // URLs of comment lines are left out. In order.
    Q_INVOKABLE QList<QUrl> fileURLs(const QVariant &urls) const;
    // The drop action (Qt.IgnoreAction, Qt.CopyAction, Qt.MoveAction) for dropping `urls` on
    // `target` with the keys held now; a move the source doesn't offer becomes a copy when it
    // offers that, else the drop is refused.
    Q_INVOKABLE int dropAction(const QList<QUrl> &urls, const QUrl &target, bool fromOtherTable,
                               int supportedActions) const;
    // A drag entered or left one of the views' drop targets: the first entry starts a new set of
    // volume facts.
    Q_INVOKABLE void dragEntered();
    Q_INVOKABLE void dragLeft();
    // Copies or moves through the transfer centre.
    Q_INVOKABLE void transfer(const QList<QUrl> &urls, const QUrl &folder, bool move) const;
    // The phone view's pending drag.
    Q_INVOKABLE bool hasPendingPhoneDrag() const;
    Q_INVOKABLE bool dropPendingPhoneDrag(const QUrl &folder) const;

    // Drags `urls` out of `source` (a table or a tile), offering copy and move; nothing is
    // removed afterwards. `grabber` (the pressed mouse area) lets go of the mouse first.
    Q_INVOKABLE void startDrag(QQuickItem *source, const QList<QUrl> &urls,
                               QQuickItem *grabber = nullptr) const;
    // How many drags out of the views are running now.
    static int activeDrags();

    // The menu entries for `urls` of `browser` (the background menu for none), for
    // FileMenuContent; and a Menu filled with them, shortcuts shown.
    Q_INVOKABLE QVariant menuEntries(QObject *browser, const QList<QUrl> &urls) const;
    Q_INVOKABLE void fillMenu(QObject *menu, QObject *browser, const QList<QUrl> &urls) const;

    Q_INVOKABLE QString thumbnailSource(const QUrl &url, double size) const;
    // The thumbnail of `size` shaped for a frame: filling it (cropped) or fitting inside it, with
    // continuous corners of `radius`.
    Q_INVOKABLE QString shapedThumbnailSource(const QUrl &url, double size, qreal frameWidth,
                                              qreal frameHeight, qreal radius, bool fill) const;
    // `text` as it fits on at most `lines` lines of `width` in `font`, wrapped anywhere: whole
    // when it fits, else with its middle left out and "…" in its place.
    Q_INVOKABLE QString elideMiddleWrapped(const QString &text, const QFont &font, qreal width,
                                           int lines) const;
    // A thumbnail already in the cache: its source, else "".
    Q_INVOKABLE bool hasThumbnail(const QUrl &url, double size) const;
};

// Adds the views' image providers to `engine`.
void installFileViews(QQmlEngine &engine);

} // namespace Tarsel
