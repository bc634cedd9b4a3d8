// The drives pane's state for QML: from the navigation's choice, the drive list, the phones and
// setup's checks it works out the item shown, its drive, the lock reason and whether the banner
// shows; it keeps the workspace's primary browser on the item shown (on every change of the
// content's identity) and the browsers' write permission in step with the drives.
//
// Its inputs are the app's objects, set from QML: `drives` (DriveListViewModel), `navigation`
// (properties sidebarItem, driveTab, showsSideBySide), `onboarding` (hasChecked, allSatisfied,
// isFinishingUpdate, needsRestart, startRequirementsAgain()), `phones` (PhoneLibrary) and
// `workspace` (a QObject that is also a PaneWorkspace). Main thread only.
#pragma once

#include "App/Drives/PaneWorkspace.h"
#include "Drives/DriveLockReason.h"
#include "Drives/SidebarItem.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace Tarsel {

class DriveListViewModel;
class PhoneLibrary;

class DrivesPaneModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject *drives READ drives WRITE setDrives NOTIFY inputsChanged)
    Q_PROPERTY(QObject *navigation READ navigation WRITE setNavigation NOTIFY inputsChanged)
    Q_PROPERTY(QObject *onboarding READ onboarding WRITE setOnboarding NOTIFY inputsChanged)
    Q_PROPERTY(QObject *phones READ phones WRITE setPhones NOTIFY inputsChanged)
    Q_PROPERTY(QObject *workspace READ workspace WRITE setWorkspace NOTIFY inputsChanged)

    // The effective item's key; empty for none.
    Q_PROPERTY(QString effectiveItem READ effectiveItemKey NOTIFY stateChanged)
    // "empty" (no item), "drive", "place", "device", or "missing" (a phone or drive not found).
    Q_PROPERTY(QString content READ content NOTIFY stateChanged)
    // The shown drive's BSD name, or the shown phone's id.
    Q_PROPERTY(QString selectedDrive READ selectedDriveName NOTIFY stateChanged)
    Q_PROPERTY(QString selectedDevice READ selectedDevice NOTIFY stateChanged)
    // A lock reason's case name; empty for none.
    Q_PROPERTY(QString lockReason READ lockReasonName NOTIFY stateChanged)
    // The reason handed to the drive page: none for a native drive.
    Q_PROPERTY(QString pageLockReason READ pageLockReasonName NOTIFY stateChanged)
    Q_PROPERTY(bool showsLockBanner READ showsLockBanner NOTIFY stateChanged)
    // A lock reason is set and the banner's rule holds.
    Q_PROPERTY(bool showsBanner READ showsBanner NOTIFY stateChanged)
    Q_PROPERTY(bool overviewTab READ overviewTab NOTIFY stateChanged)
    // The Files / Overview switch: always on the Overview tab, on Files without side by side.
    Q_PROPERTY(bool showsTabs READ showsTabs NOTIFY stateChanged)
    Q_PROPERTY(QString contentIdentity READ contentIdentity NOTIFY stateChanged)
    // The workspace's primary FileBrowserModel, for the files pane.
    Q_PROPERTY(QObject *primaryBrowser READ primaryBrowser NOTIFY inputsChanged)

public:
    explicit DrivesPaneModel(QObject *parent = nullptr);

    QObject *drives() const;
    void setDrives(QObject *drives);
    QObject *navigation() const { return navigation_; }
    void setNavigation(QObject *navigation);
    QObject *onboarding() const { return onboarding_; }
    void setOnboarding(QObject *onboarding);
    QObject *phones() const;
    void setPhones(QObject *phones);
    QObject *workspace() const { return workspaceObject_; }
    void setWorkspace(QObject *workspace);

    const std::optional<SidebarItem> &effectiveItem() const { return effective_; }
    QString effectiveItemKey() const { return effective_ ? effective_->key() : QString(); }
    QString content() const;
    const std::optional<Drive> &selectedDrive() const { return selected_; }
    QString selectedDriveName() const;
    QString selectedDevice() const;
    const std::optional<DriveLockReason> &lockReason() const { return lockReason_; }
    QString lockReasonName() const;
    QString pageLockReasonName() const;
    bool showsLockBanner() const { return showsLockBanner_; }
    bool showsBanner() const { return lockReason_.has_value() && showsLockBanner_; }
    bool overviewTab() const { return overviewTab_; }
    bool showsTabs() const { return overviewTab_ || !sideBySide_; }
    QString contentIdentity() const { return identity_; }
    QObject *primaryBrowser() const;

    // Puts the primary browser on the shown item's root, reloading the same drive's root, and
    // sets its write permission; the secondary browser stops being the active one.
    void syncBrowser();
    // Each browser's write permission from its own root.
    void refreshWritable();
    // A restart reason asks the desktop for its restart dialog; setup's reopens setup.
    Q_INVOKABLE void performBannerAction(const QString &reason);

    // Asks the desktop for its restart dialog; tests replace it.
    std::function<bool()> restart;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void inputsChanged();
    void stateChanged();

private slots:
    void update();

private:
    void watch(QObject *object, std::initializer_list<const char *> properties);
    bool switching(const Drive &drive) const;

    QPointer<DriveListViewModel> drives_;
    QPointer<QObject> navigation_;
    QPointer<QObject> onboarding_;
    QPointer<PhoneLibrary> phones_;
    QPointer<QObject> workspaceObject_;
    PaneWorkspace *workspace_ = nullptr;
    bool complete_ = false;
    bool synced_ = false;

    std::optional<SidebarItem> effective_;
    std::optional<Drive> selected_;
    std::optional<DriveLockReason> lockReason_;
    bool showsLockBanner_ = false;
    bool overviewTab_ = false;
    bool sideBySide_ = false;
    QString identity_;
};

} // namespace Tarsel
