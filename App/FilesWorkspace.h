// The files workspace: the two browser models of the main window (the primary pane and the second
// one of the side-by-side view), which of them is active, and the roots they open: a drive at its
// mount point or one of the user's places, with whether it may be written to now.
#pragma once

#include "App/Drives/PaneWorkspace.h"
#include "App/MainNavigation.h"
#include "Drives/Core/Drive.h"
#include "Files/FileBrowserModel.h"
#include "Files/FileDestination.h"

#include <QObject>
#include <QVariantList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Tarsel {

class DriveListViewModel;

class FilesWorkspace : public QObject, public PaneWorkspace {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app environment")
    Q_PROPERTY(QObject *primary READ primaryObject CONSTANT)
    Q_PROPERTY(QObject *secondary READ secondaryObject CONSTANT)
    Q_PROPERTY(bool secondaryIsActive READ secondaryIsActive WRITE setSecondaryIsActive NOTIFY
                   secondaryIsActiveChanged)
    // The browser the shown files pane offers the menu commands; none while no pane shows.
    Q_PROPERTY(QObject *focusedBrowser READ focusedBrowser WRITE setFocusedBrowser NOTIFY
                   focusedBrowserChanged)

public:
    using Root = FileBrowserModel::Root;

    explicit FilesWorkspace(DriveListViewModel &drives, QObject *parent = nullptr);

    FileBrowserModel &primary() const { return *primary_; }
    FileBrowserModel &secondary() const { return *secondary_; }
    bool secondaryIsActive() const { return secondaryIsActive_; }
    void setSecondaryIsActive(bool active) override;
    FileBrowserModel &primaryBrowser() override { return *primary_; }
    FileBrowserModel &secondaryBrowser() override { return *secondary_; }

    // The drive at its mount point ("drive:" and the drive key); none while it is not mounted.
    std::optional<Root> driveRoot(const Drive &drive) const override;
    // The place's folder ("place:" and its raw value).
    Root placeRoot(Place place) const override;
    // Whether files may be written under the root now: a place always; a drive the system serves
    // when it mounted it writable; an NTFS drive when it shows read and write with no switch
    // pending. No root, or a drive no longer listed: false.
    bool isWritable(const std::optional<Root> &root) const override;

    QObject *focusedBrowser() const { return focusedBrowser_; }
    void setFocusedBrowser(QObject *browser) {
        if (browser == focusedBrowser_)
            return;
        focusedBrowser_ = browser;
        emit focusedBrowserChanged();
    }

    // The Copy to and Move to targets: each mounted drive (writable by the write rule; its note
    // the format and free space, or "Read-only"), then the three places ("On this computer").
    QList<FileDestination> destinations() const;
    // Shows items a transfer put into `folder`: in the first browser, on the root that holds the
    // folder (the longest one), with the sidebar pointed at it; in the file manager when no root
    // holds it.
    void reveal(const QList<QUrl> &items, const QUrl &folder, MainNavigation &navigation);
    Q_INVOKABLE void reveal(const QList<QUrl> &items, const QUrl &folder, QObject *navigation);

    // Every root there is now: the mounted drives in list order, then Desktop, Documents,
    // Downloads.
    QList<Root> roots() const;
    // The listed drive whose device name is the root's driveID; none for a place or a gone drive.
    std::optional<Drive> drive(const std::optional<Root> &root) const;
    // Gives the second browser something to show: it keeps a root that still exists; else the
    // first drive root other than the first browser's, else the first other root.
    Q_INVOKABLE void prepareSecondary();
    // Exchanges what the two browsers show (root, folder, selection) and points the sidebar at
    // the first browser's new root; nothing when the second browser has no root or its root is
    // neither a drive nor a place.
    void swapPanes(MainNavigation &navigation);
    Q_INVOKABLE void swapPanes(QObject *navigation);

    // For QML: the roots as maps (id, title, symbol), opening one in the second browser, and the
    // drive list's name of a browser's drive ("" for none).
    Q_INVOKABLE QVariantList rootList() const;
    Q_INVOKABLE void openInSecondary(const QString &rootID);
    Q_INVOKABLE QString driveNameOf(QObject *browser) const;

signals:
    void secondaryIsActiveChanged();
    void focusedBrowserChanged();

private:
    QObject *primaryObject() const { return primary_; }
    QObject *secondaryObject() const { return secondary_; }

    DriveListViewModel &drives_;
    FileBrowserModel *primary_;
    FileBrowserModel *secondary_;
    bool secondaryIsActive_ = false;
    QPointer<QObject> focusedBrowser_;
};

} // namespace Tarsel
