// What the views' Qt Quick tests use from C++, as the singleton ViewsTesting of
// Tarsel.Files.Views.Testing: browsers over real temporary folders, the keys the drop rule reads,
// drags sent to a window as the window system sends them (a real QMimeData in QDragEnter, Move
// and Drop events), the transfer centre's recorded calls, a phone view's pending drag, and the
// thumbnail queue's counts.
#pragma once

#include "Files/FileBrowserModel.h"
#include "Files/Views/PhoneDrags.h"
#include "RecordingTransferCenter.h"

#include <QObject>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

namespace Tarsel::test {

class ViewsTesting : public QObject, public PhoneDrags {
    Q_OBJECT
    Q_PROPERTY(int modifiers READ modifiers WRITE setModifiers NOTIFY modifiersChanged)
    Q_PROPERTY(bool phonePending MEMBER phonePending_ NOTIFY phoneChanged)
    Q_PROPERTY(QVariantList phoneDrops READ phoneDrops NOTIFY phoneChanged)

public:
    explicit ViewsTesting(QObject *parent = nullptr);
    ~ViewsTesting() override;

    int modifiers() const { return modifiers_; }
    void setModifiers(int modifiers);

    // A new temporary folder (removed at exit) with `entries`: names, a trailing "/" for a
    // folder; an entry "name|TEXT" gets TEXT as its contents. Its path.
    Q_INVOKABLE QString makeFolder(const QStringList &entries);
    // Writes a PNG of `width` × `height` in `color` at `path`.
    Q_INVOKABLE void writePNG(const QString &path, int width, int height, const QColor &color);
    Q_INVOKABLE bool exists(const QString &path) const;
    // A browser showing `path` as its root, with the write flag; owned by the testing object.
    Q_INVOKABLE QObject *browser(const QString &path, bool writable = true);
    Q_INVOKABLE QUrl url(const QString &path) const { return QUrl::fromLocalFile(path); }
    // Waits (spinning the event loop) until the browser has loaded.
    Q_INVOKABLE bool waitLoaded(QObject *browser, int count);

    // A drag of `urls` (or the raw text/uri-list `uriList` when given) with the offered actions,
    // entering, moving over and dropped on the window at a scene point; the action the window
    // accepted (Qt.IgnoreAction when refused). `phone` adds the phone media format.
    Q_INVOKABLE int dragTo(QQuickWindow *window, double x, double y, const QVariantList &urls,
                           int actions, bool phone = false, const QString &uriList = {});
    Q_INVOKABLE int dropAt(QQuickWindow *window, double x, double y, const QVariantList &urls,
                           int actions, bool phone = false, const QString &uriList = {});
    Q_INVOKABLE void leave(QQuickWindow *window);
    // Ends the drag started by dragTo with a drop whose data no longer holds the files (as a
    // drop from another program can arrive); the action the window accepted.
    Q_INVOKABLE int dropWithoutFiles(QQuickWindow *window, double x, double y, int actions);

    // The QML warnings logged since the last call (a test fails on any).
    Q_INVOKABLE QStringList takeWarnings();

    // Thumbnails being made or waiting (a test ends once none is left running).
    Q_INVOKABLE int thumbnailsPending() const;

    // The transfer centre's calls: {operation, urls, destination, move, text}.
    Q_INVOKABLE QVariantList transfers() const;
    Q_INVOKABLE void clearTransfers() { centre_.calls.clear(); }

    QVariantList phoneDrops() const { return phoneDrops_; }
    bool hasPendingDrag() const override { return phonePending_; }
    bool dropPendingPhoneDrag(const QUrl &folder) override;

signals:
    void modifiersChanged();
    void phoneChanged();

private:
    int send(QQuickWindow *window, QEvent::Type type, double x, double y,
             const QVariantList &urls, int actions, bool phone, const QString &uriList);

    tarsel::test::RecordingTransferCenter centre_;
    std::vector<std::unique_ptr<QTemporaryDir>> folders_;
    int modifiers_ = 0;
    bool phonePending_ = false;
    QVariantList phoneDrops_;
    std::unique_ptr<QMimeData> dragData_;
};

} // namespace Tarsel::test
