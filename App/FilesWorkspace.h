// The files workspace: the two browser models of the main window (the primary pane and the second
// one of the side-by-side view), which of them is active, and the roots they open: a drive at its
// mount point or one of the user's places, with whether it may be written to now.
#pragma once

#include "App/Drives/PaneWorkspace.h"
#include "App/MainNavigation.h"
#include "Drives/Core/Drive.h"
#include "Files/FileBrowserModel.h"

#include <QObject>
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
