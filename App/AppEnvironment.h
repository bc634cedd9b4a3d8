// The app's object graph: it creates every long-lived controller once, in a fixed order, wires the
// ones that must not know each other (the drive list asks the transfers whether a drive is in
// use; a copy to a read-only drive asks to turn on write access; the update controller puts the
// drives away before it installs; the end of a helper restart retries automatic write access), and
// runs the one-time start-up work when the main window first shows. Main thread.
#pragma once

#include "App/FilesWorkspace.h"
#include "App/MainNavigation.h"
#include "Setup/LoginItemController.h"
#include "Setup/OnboardingViewModel.h"
#include "App/UpdateController.h"
#include "Platform/UserDefaults/UserDefaults.h"
#include "Drives/DiskMonitor.h"
#include "Drives/DriveListViewModel.h"
#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"
#include "Drives/MountController.h"
#include "Drives/Core/MountTable.h"
#include "Drives/UpdateTracking.h"
#include "Files/TransferCenter.h"
#include "Phones/PhoneLibrary.h"
#include "Platform/DiskArbitration/DiskArbitration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace Tarsel {

class AppEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made once by the app")
    Q_PROPERTY(QObject *onboarding READ onboardingObject CONSTANT)
    Q_PROPERTY(QObject *loginItem READ loginItemObject CONSTANT)
    Q_PROPERTY(QObject *fileSystem READ fileSystemObject CONSTANT)
    Q_PROPERTY(QObject *drives READ drivesObject CONSTANT)
    Q_PROPERTY(QObject *helper READ helperObject CONSTANT)
    Q_PROPERTY(QObject *diskMonitor READ diskMonitorObject CONSTANT)
    Q_PROPERTY(QObject *updates READ updatesObject CONSTANT)
    Q_PROPERTY(QObject *navigation READ navigationObject CONSTANT)
    Q_PROPERTY(QObject *transfers READ transfersObject CONSTANT)
    Q_PROPERTY(QObject *workspace READ workspaceObject CONSTANT)
    Q_PROPERTY(QObject *phones READ phonesObject CONSTANT)

public:
    // How the graph's parts are made; tests give their own doubles.
    struct Parts {
        UserDefaults *defaults = &UserDefaults::standard();
        std::function<void()> recordLaunchedBuild;
        // Whether this launch follows an update, read once recordLaunchedBuild has run.
        const UpdateTracking *launchTracking = nullptr; // the shared launch tracking when none
        // What mount-table reads take a plain FUSE mount's device for; none leaves it unset.
        SourceFileSystemProbe sourceFileSystemProbe;
        // The sessions the disk arbitration's requests run on; none leaves the client as it is.
        Platform::DiskArbitration::SessionFactory diskArbitration;
        std::function<std::unique_ptr<HelperManager>()> makeHelper;
        std::function<std::unique_ptr<FileSystemExtensionStatus>()> makeFileSystem;
        std::function<std::unique_ptr<DiskMonitor>()> makeDiskMonitor;
        std::function<std::unique_ptr<MountController>(HelperManager &)> makeMounts;
        // The drive list's services; none gives the system's over `defaults` and the launch
        // tracking.
        std::function<std::unique_ptr<DriveListServices>(DiskMonitor &, MountController &,
                                                         FileSystemExtensionStatus &)>
            makeDriveServices;
        std::function<std::unique_ptr<OnboardingViewModel>(HelperManager &,
                                                           FileSystemExtensionStatus &)>
            makeOnboarding;
        // The login item's service; none gives the app's autostart entry.
        std::function<std::shared_ptr<Platform::ServiceManagement::MainAppService>()> makeLoginItem;
        std::function<std::unique_ptr<UpdateController>()> makeUpdates;
        TransferCenter *transfers = nullptr; // the shared centre when none
        // Gives the centre its system services (unmount notices, activities); none leaves it as
        // it is.
        std::function<void(TransferCenter &)> setUpTransfers;
        // The browser that finds phones and cameras; none: no phones are listed.
        std::function<std::shared_ptr<Platform::ImageCaptureCore::ICDeviceBrowser>()>
            makePhoneBrowser;
        // The install count, started without waiting by start().
        std::function<QCoro::Task<>()> countInstall;
        // The modal alert for a drive in use while an update prepares: true for "Try Again",
        // false for "Install Anyway".
        std::function<QCoro::Task<bool>(QString message, QString informative)> askTryAgain;

        // The running app's.
        static Parts live();
    };

    explicit AppEnvironment(Parts parts = Parts::live(), QObject *parent = nullptr);
    ~AppEnvironment() override;

    HelperManager &helper() const { return *helper_; }
    FileSystemExtensionStatus &fileSystem() const { return *fileSystem_; }
    DiskMonitor &diskMonitor() const { return *diskMonitor_; }
    MountController &mounts() const { return *mounts_; }
    OnboardingViewModel &onboarding() const { return *onboarding_; }
    DriveListServices &driveServices() const { return *driveServices_; }
    DriveListViewModel &drives() const { return *drives_; }
    UpdateController &updates() const { return *updates_; }
    LoginItemController &loginItem() const { return *loginItem_; }
    MainNavigation &navigation() const { return *navigation_; }
    TransferCenter &transfers() const { return *transfers_; }
    PhoneLibrary &phones() const { return *phones_; }
    FilesWorkspace &workspace() const { return *workspace_; }
    bool started() const { return started_; }

    // The one-time start-up; later calls return at once.
    QCoro::Task<> start();
    Q_INVOKABLE void startInBackground() { start(); }

    // The transfer centre's handler for a copy to the read-only volume at `path`.
    void handleReadOnlyDestination(const QString &path);
    // The update controller's preparation: the drives are put away, with "Try Again" while a
    // drive is in use.
    QCoro::Task<> prepareDrivesForInstall();
    // Each value the helper manager publishes for isRestarting: repeats are dropped, the first
    // value passes nothing, and each false that passes (a restart ended) retries automatic write
    // access.
    void helperRestartingChanged(bool restarting);

private:
    QObject *onboardingObject() const { return onboarding_.get(); }
    QObject *loginItemObject() const { return loginItem_.get(); }
    QObject *fileSystemObject() const { return fileSystem_.get(); }
    QObject *drivesObject() const { return drives_.get(); }
    QObject *helperObject() const { return helper_.get(); }
    QObject *diskMonitorObject() const { return diskMonitor_.get(); }
    QObject *updatesObject() const { return updates_.get(); }
    QObject *navigationObject() const { return navigation_.get(); }
    QObject *transfersObject() const { return transfers_; }
    QObject *workspaceObject() const { return workspace_.get(); }
    QObject *phonesObject() const { return phones_.get(); }

    void wireTransfers();
    void wireUpdatesAndRestarts();
    static QCoro::Task<> tell(QPointer<AppEnvironment> environment, QString title, QString message);
    static QCoro::Task<> offerWriteAccess(QPointer<AppEnvironment> environment, Drive drive);

    Parts parts_;
    bool started_ = false;
    std::unique_ptr<HelperManager> helper_;
    std::unique_ptr<FileSystemExtensionStatus> fileSystem_;
    std::unique_ptr<DiskMonitor> diskMonitor_;
    std::unique_ptr<MountController> mounts_;
    std::unique_ptr<OnboardingViewModel> onboarding_;
    std::unique_ptr<DriveListServices> driveServices_;
    std::unique_ptr<DriveListViewModel> drives_;
    std::unique_ptr<UpdateController> updates_;
    std::unique_ptr<LoginItemController> loginItem_;
    std::unique_ptr<MainNavigation> navigation_;
    TransferCenter *transfers_ = nullptr;
    std::unique_ptr<PhoneLibrary> phones_;
    std::unique_ptr<FilesWorkspace> workspace_;
    bool lastRestarting_ = false;
};

} // namespace Tarsel
