/*
 * Builds the app's controllers from a set of factory functions, connects them and runs the
 * start-up checks. Parts::live() fills in the factories for the running app; the constructor calls
 * them in dependency order, so that later parts can borrow earlier ones, then hooks up the
 * transfer centre and the update controller. After that, control comes in through callbacks and
 * the helper's signal. The longer flows are coroutines that hold a QPointer to the environment and
 * test it after a wait before using it again, because the environment can be destroyed while they
 * are suspended.
 */
#include "App/AppEnvironment.h"

#include "App/AppDriveListServices.h"
#include "Platform/Bundle/Localized.h"
#include "App/ByteCount.h"
#include "App/InstallCounter.h"
#include "App/UpdateTracking.h"
#include "Drives/AppConfig.h"
#include "Drives/DiskArbitrationClient.h"
#include "Drives/Tools/DiskHealthReport.h"
#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/DiskArbitration/UDisksSession.h"
#include "Platform/ImageCaptureCore/GPhoto2Browser.h"
#include "Platform/ProcessInfo/DesktopActivities.h"
#include "Platform/Workspace/UDisksNotifications.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Tarsel {

namespace {

// The workspace's volume notifications the disk monitor listens to, removed again when the monitor
// (which holds this through its observing closure) goes.
class WorkspaceObservers {
public:
    explicit WorkspaceObservers(std::shared_ptr<Platform::Workspace::NotificationCenter> center)
        : center_(std::move(center)) {}
    // A copy would hold the same tokens and remove each observer a second time.
    WorkspaceObservers(const WorkspaceObservers &) = delete;
    WorkspaceObservers &operator=(const WorkspaceObservers &) = delete;
    ~WorkspaceObservers() {
        for (const auto token : tokens_)
            center_->removeObserver(token);
    }

    // Registers one observer for each of the three notifications, each with its own copy of the
    // callback. They are delivered on a utility queue, so the callback must not assume the main
    // thread.
    void observe(std::function<void()> notified) {
        using Platform::Workspace::NotificationName;
        const auto queue = Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::utility);
        for (const auto name : {NotificationName::didMount, NotificationName::didUnmount,
                                NotificationName::didRenameVolume})
            tokens_.push_back(
                center_->addObserver(name, queue, [notified](const auto &) { notified(); }));
    }

private:
    std::shared_ptr<Platform::Workspace::NotificationCenter> center_;
    std::vector<Platform::Workspace::ObserverToken> tokens_;
};

std::unique_ptr<DiskMonitor> makeSystemDiskMonitor() {
    const Platform::DiskArbitration::SessionFactory session = [] {
        return Platform::DiskArbitration::makeUDisksSession();
    };
    DiskMonitor::Events events;
    events.session = session;
    // The captured pointer starts empty and is filled when the monitor calls this, which is why
    // the lambda is mutable. From then on the closure owns the registrations, and a second call
    // would replace them, removing the earlier ones.
    events.observeWorkspace = [observers = std::shared_ptr<WorkspaceObservers>()](
                                  std::function<void()> notified) mutable {
        auto center = Platform::Workspace::udisksNotificationCenter();
        if (!center)
            return; // udisks2 does not answer: the timer and the disk events still scan
        observers = std::make_shared<WorkspaceObservers>(std::move(center));
        observers->observe(std::move(notified));
    };
    return std::make_unique<DiskMonitor>(DriveListing(DriveListing::systemSources(session)),
                                         std::move(events), &LaunchTracking::shared());
}

} // namespace

AppEnvironment::Parts AppEnvironment::Parts::live() {
    Parts parts;
    parts.recordLaunchedBuild = [] { LaunchTracking::shared().recordLaunchedBuild(); };
    // ntfs-3g's mounts are plain fuseblk: what udisks2 found on the device tells them, as the
    // helper reads them.
    parts.sourceFileSystemProbe = Platform::DiskArbitration::probedFileSystemType;
    parts.diskArbitration = [] { return Platform::DiskArbitration::makeUDisksSession(); };
    parts.makeHelper = [] {
        return std::make_unique<HelperManager>(std::make_shared<HelperClient>());
    };
    parts.makeFileSystem = [] { return std::make_unique<FileSystemExtensionStatus>(); };
    parts.makeDiskMonitor = makeSystemDiskMonitor;
    parts.setUpTransfers = [](TransferCenter &transfers) {
        transfers.observeUnmounts(Platform::Workspace::udisksNotificationCenter());
        transfers.setActivities(Platform::ProcessInfo::makeDesktopActivities());
    };
    parts.makeMounts = [](HelperManager &helper) {
        return std::make_unique<MountController>(&helper);
    };
    parts.makeOnboarding = [](HelperManager &helper, FileSystemExtensionStatus &fileSystem) {
        OnboardingViewModel::Settings settings;
        settings.loginItem = appLoginItemService();
        return std::make_unique<OnboardingViewModel>(
            helper, fileSystem, makeDependencyChecks(helper, fileSystem, LaunchTracking::shared()),
            UserDefaults::standard(), settings);
    };
    parts.makeLoginItem = appLoginItemService;
    parts.makeUpdates = [] { return std::make_unique<UpdateController>(); };
    parts.makePhoneBrowser = [] {
        Platform::ImageCaptureCore::GPhoto2Browser::Options options;
        options.trust = Platform::ImageCaptureCore::makeLockdownTrustCheck();
        return std::make_shared<Platform::ImageCaptureCore::GPhoto2Browser>(std::move(options));
    };
    // Captures nothing on purpose of lifetime: a coroutine lambda's captures live in the closure,
    // not in the coroutine's frame, and this one may still be waiting after the call returns.
    parts.countInstall = []() -> QCoro::Task<> {
        const AppConfig &config = AppConfig::main();
        auto counting =
            countInstallIfNeeded(UserDefaults::standard(), config.backendURL(), config.backendKey(),
                                 InstallCountFacts::current(config));
        co_await counting;
    };
    parts.askTryAgain = [](QString message, QString informative) -> QCoro::Task<bool> {
        QMessageBox alert;
        alert.setText(message);
        alert.setInformativeText(informative);
        QPushButton *tryAgain = alert.addButton(Tarsel::localized("Try Again"), QMessageBox::AcceptRole);
        alert.addButton(Tarsel::localized("Install Anyway"), QMessageBox::RejectRole);
        alert.setDefaultButton(tryAgain);
        alert.activateWindow();
        // Runs a nested event loop, so other events, even the environment's destruction, can be
        // handled while the alert is open.
        alert.exec();
        // Only a click on "Try Again" gives true; dismissing the alert in another way counts as
        // "Install Anyway".
        co_return alert.clickedButton() == tryAgain;
    };
    return parts;
}

AppEnvironment::AppEnvironment(Parts parts, QObject *parent)
    : QObject(parent), parts_(std::move(parts)) {
    // Must come before the drive services are made: AppDriveListServices reads in its constructor
    // whether this launch follows an update and keeps that answer.
    parts_.recordLaunchedBuild();
    // The probe and the session factory are process-wide settings, put in place before the
    // controllers that may depend on them are made.
    if (parts_.sourceFileSystemProbe)
        setSourceFileSystemProbe(parts_.sourceFileSystemProbe);
    if (parts_.diskArbitration)
        DiskArbitrationClient::setSessionFactory(parts_.diskArbitration);
    // The members are declared in the order they are built here, so they are destroyed in reverse
    // and a borrower goes before what it borrows: drives_ before driveServices_, mounts_ before
    // helper_. Keep the declarations in step when adding a part.
    helper_ = parts_.makeHelper();
    fileSystem_ = parts_.makeFileSystem();
    diskMonitor_ = parts_.makeDiskMonitor();
    mounts_ = parts_.makeMounts(*helper_);
    onboarding_ = parts_.makeOnboarding(*helper_, *fileSystem_);
    if (parts_.makeDriveServices) {
        driveServices_ = parts_.makeDriveServices(*diskMonitor_, *mounts_, *fileSystem_);
    } else {
        const UpdateTracking &tracking =
            parts_.launchTracking ? *parts_.launchTracking : LaunchTracking::shared();
        driveServices_ = std::make_unique<AppDriveListServices>(
            *diskMonitor_, *mounts_, *fileSystem_, *parts_.defaults, tracking);
    }
    drives_ = std::make_unique<DriveListViewModel>(*driveServices_);
    drives_->byteCount = [](int64_t bytes) { return byteCountText(bytes); };
    updates_ = parts_.makeUpdates();
    loginItem_ = std::make_unique<LoginItemController>(
        parts_.makeLoginItem ? parts_.makeLoginItem() : appLoginItemService());
    navigation_ = std::make_unique<MainNavigation>(*parts_.defaults);
    // Held as a plain pointer and not owned, whether it was given or is the shared centre.
    transfers_ = parts_.transfers ? parts_.transfers : &TransferCenter::shared();
    // These two formatters are static settings that can outlive the environment, so the lambdas
    // capture nothing from it.
    TransferCenter::setByteCountText([](int64_t bytes) { return byteCountText(bytes); });
    DiskHealthReport::setByteCountText([](int64_t bytes) { return byteCountText(bytes); });
    if (parts_.setUpTransfers)
        parts_.setUpTransfers(*transfers_);
    phones_ = std::make_unique<PhoneLibrary>(parts_.makePhoneBrowser ? parts_.makePhoneBrowser()
                                                                     : nullptr);
    workspace_ = std::make_unique<FilesWorkspace>(*drives_);
    wireTransfers();
    wireUpdatesAndRestarts();
}

AppEnvironment::~AppEnvironment() {
    // The shared transfer centre outlives this environment: take the handler back.
    transfers_->readOnlyHandler = nullptr;
}

void AppEnvironment::wireTransfers() {
    TransferCenter *transfers = transfers_;
    // A drive without a mount point counts as not in use. The closure holds the transfer centre
    // itself, so it doesn't depend on the environment.
    drives_->isDriveInUse = [transfers](const Drive &drive) {
        return drive.mountPoint &&
               transfers->hasActiveJob(QString::fromStdString(*drive.mountPoint));
    };
    QPointer<AppEnvironment> self(this);
    transfers_->readOnlyHandler = [self](const QString &path) {
        if (self)
            self->handleReadOnlyDestination(path);
    };
}

void AppEnvironment::wireUpdatesAndRestarts() {
    QPointer<AppEnvironment> self(this);
    // The captured pointer is read only before the wait, since the closure that holds it need not
    // last as long as the coroutine.
    updates_->setPrepareForInstall([self]() -> QCoro::Task<> {
        if (!self)
            co_return;
        auto preparing = self->prepareDrivesForInstall();
        co_await preparing;
    });
    // Each time a helper restart ends after it began, automatic write access runs again. The value
    // at this moment is the first one and passes nothing; repeats are dropped.
    lastRestarting_ = helper_->isRestarting();
    // With `this` as the context object, Qt drops the connection when the environment is
    // destroyed.
    connect(helper_.get(), &HelperManager::isRestartingChanged, this,
            [this] { helperRestartingChanged(helper_->isRestarting()); });
}

// Starting from false, the values true, true, false act once: the first true is remembered, the
// second is dropped, and the false resets the automatic work.
void AppEnvironment::helperRestartingChanged(bool restarting) {
    if (restarting == lastRestarting_)
        return;
    lastRestarting_ = restarting;
    if (!restarting)
        drives_->resetAutomatic();
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller has returned. The answer is ignored, as there is only an OK button.
QCoro::Task<> AppEnvironment::tell(QPointer<AppEnvironment> environment, QString title,
                                   QString message) {
    if (!environment)
        co_return;
    auto asking = environment->transfers_->ask(std::move(title), std::move(message),
                                               {{{}, Tarsel::localized("OK"), {}, 0}});
    co_await asking;
}

// Takes a copy of the drive, because the list it came from can change while the prompt is open.
// Two lock reasons end in a message alone; otherwise the user gets a choice that leads to setup or
// to turning on write access.
QCoro::Task<> AppEnvironment::offerWriteAccess(QPointer<AppEnvironment> environment, Drive drive) {
    if (!environment)
        co_return;
    OnboardingViewModel &onboarding = *environment->onboarding_;
    const QString name = QString::fromStdString(drive.name);
    const auto reason = DriveListViewModel::lockReason(
        onboarding.allSatisfied(), onboarding.isFinishingUpdate(), onboarding.needsRestart());
    if (reason == DriveLockReason::finishingUpdate) {
        auto telling = tell(environment, Tarsel::localized("%1 is read-only for a moment").arg(name),
                            Tarsel::localized("Tarsel is finishing its update. Drives switch back to read "
                                      "and write within 2 minutes; then copy again."));
        co_await telling;
        co_return;
    }
    if (reason == DriveLockReason::restartNeeded) {
        auto telling = tell(environment, Tarsel::localized("%1 is read-only until you restart").arg(name),
                            Tarsel::localized("Tarsel was updated, and the system uses the new version "
                                      "after a restart. Restart your computer, then copy again."));
        co_await telling;
        co_return;
    }
    using Choice = TransferPrompt::Choice;
    // Any result other than incomplete setup gets the "Turn on Read & Write" offer from here on.
    const bool setupIncomplete = reason == DriveLockReason::setupIncomplete;
    const QString message = setupIncomplete
                                ? Tarsel::localized("Finish setting up Tarsel, then copy again.")
                                : Tarsel::localized("Turn on Read & Write, then copy again.");
    const QString confirm =
        setupIncomplete ? Tarsel::localized("Finish Setup") : Tarsel::localized("Turn on Read & Write");
    // The last number in each choice is the answer it gives: 1 confirms and 0 cancels.
    auto asking =
        environment->transfers_->ask(Tarsel::localized("%1 is read-only").arg(name), message,
                                     {Choice{{}, confirm, Choice::Role::none, 1},
                                      Choice{{}, Tarsel::localized("Cancel"), Choice::Role::cancel, 0}});
    const int answer = co_await asking;
    // The environment may have gone while the prompt was open, so it is tested again even after a
    // confirmation.
    if (answer != 1 || !environment)
        co_return;
    if (setupIncomplete) {
        environment->onboarding_->startRequirementsAgain();
        co_return;
    }
    // Looks the drive up again, since it may have been removed or changed during the prompt.
    // Nothing happens when it is no longer listed or its access is now native.
    const auto current = environment->drives_->currentDrive(drive);
    if (current && current->access != Drive::Access::native)
        environment->drives_->setWriteAccess(true, *current, false);
}

// The path must equal a drive's mount point exactly; a folder inside the volume doesn't match. The
// prompts are started and left to run, so this returns without waiting for the user's answer.
void AppEnvironment::handleReadOnlyDestination(const QString &path) {
    QPointer<AppEnvironment> self(this);
    for (const Drive &drive : drives_->drives()) {
        if (!drive.mountPoint || QString::fromStdString(*drive.mountPoint) != path)
            continue;
        // Write access is not offered for native access; the user is only told why the drive is
        // read-only.
        if (drive.access == Drive::Access::native) {
            tell(self, Tarsel::localized("%1 is read-only").arg(QString::fromStdString(drive.name)),
                 Tarsel::localized("Linux opened this drive read-only. If it's an SD card, check the "
                           "small lock switch on its side."));
            return;
        }
        offerWriteAccess(self, drive);
        return;
    }
    // Reached when no listed drive has this mount point, so the message can't name one.
    tell(self, Tarsel::localized("This drive is read-only"), Tarsel::localized("Files can't be copied to it."));
}

QCoro::Task<> AppEnvironment::prepareDrivesForInstall() {
    QPointer<AppEnvironment> self(this);
    // Each "Try Again" runs the whole preparation once more, and the loop condition also covers an
    // environment destroyed while the alert was open.
    while (self) {
        auto preparing = self->drives_->prepareForUpdate();
        const auto failure = co_await preparing;
        // This points into `failure`, which stays in the coroutine's frame, so the texts below
        // remain valid to read. It is null on success and for other kinds of failure.
        const auto *inUse = failure ? std::get_if<DriveInUseByAppsError>(&*failure) : nullptr;
        if (!self || !inUse)
            co_return; // done, or a failure that never blocks an update
        QString message = QString::fromStdString(inUse->errorDescription());
        if (message.isEmpty())
            message = Tarsel::localized("A drive is in use.");
        auto asking =
            self->parts_.askTryAgain(message, QString::fromStdString(inUse->recoverySuggestion()));
        const bool tryAgain = co_await asking;
        // "Install Anyway" ends the preparation normally, so whoever awaits it carries on with the
        // drive still in use.
        if (!tryAgain)
            co_return;
    }
}

QCoro::Task<> AppEnvironment::start() {
    if (started_)
        co_return;
    // Set before the first wait, so a second call made while the checks are running returns at
    // once instead of starting them twice.
    started_ = true;
    QPointer<AppEnvironment> self(this);
    helper_->refreshStatus();
    if (parts_.countInstall)
        parts_.countInstall();
    auto refreshing = fileSystem_->refresh();
    co_await refreshing;
    if (!self)
        co_return;
    auto checking = onboarding_->checkAll();
    co_await checking;
    if (!self)
        co_return;
    onboarding_->reopenRequirementsIfNeeded();
    // Drive monitoring and the phone search begin only after both waits above have ended. If the
    // environment is destroyed during either one, neither is started.
    diskMonitor_->start();
    phones_->start();
}

} // namespace Tarsel
