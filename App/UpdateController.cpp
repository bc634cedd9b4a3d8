/*
 * Connects an updater to a controller that lives on the main thread. The delegate can be called
 * from other threads, so it reads its owner under a lock and posts the work to the main loop,
 * where the controller marks itself ready and, before a relaunch, awaits the preparation it was
 * given. In the other direction, the updater's signals refresh cached values, which are announced
 * when they differ. Without an updater the controller stays inert: the delegate gets no owner and
 * nothing is connected.
 */
#include "App/UpdateController.h"

#include "Platform/UserDefaults/UserDefaults.h"
#include "Drives/AppConfig.h"
#include "Platform/Bundle/Bundle.h"
#include "Platform/SoftwareUpdate/FeedUpdater.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace Tarsel {

namespace {
// A QPointer turns null by itself when the controller is destroyed, so current() then returns
// null, not a dangling pointer.
QPointer<UpdateController> &currentController() {
    static QPointer<UpdateController> current;
    return current;
}

// Runs `work` on the main thread, at its next turn.
void onMain(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

std::unique_ptr<Platform::SoftwareUpdate::Updater> liveUpdater() {
    if (!AppConfig::main().updatesConfigured())
        return nullptr;
    const Platform::Bundle &bundle = Platform::Bundle::main();
    auto updater = std::make_unique<Platform::SoftwareUpdate::FeedUpdater>(
        QUrl(QString::fromStdString(bundle.infoString("TarselUpdateFeedURL").value_or(""))),
        QString::fromStdString(bundle.infoString("TarselUpdatePublicKey").value_or("")),
        UserDefaults::folder() + QStringLiteral("/com.tarsel.app.ini"),
        QString::fromStdString(bundle.infoString("CFBundleVersion").value_or("")));
    updater->start();
    return updater;
}
} // namespace

void UpdaterDelegate::setOwner(UpdateController *owner) {
    std::lock_guard guard(lock_);
    owner_ = owner;
}

QPointer<UpdateController> UpdaterDelegate::owner() const {
    std::lock_guard guard(lock_);
    return owner_;
}

void UpdaterDelegate::markReady() {
    const QPointer<UpdateController> owner = this->owner();
    if (!owner)
        return;
    // The owner can be destroyed between posting and running, so the queued call tests the weak
    // pointer again.
    onMain([owner] {
        if (owner)
            owner->becomeReadyToInstall();
    });
}

void UpdaterDelegate::didExtractUpdate() {
    markReady();
}

bool UpdaterDelegate::willInstallUpdateOnQuit(std::function<void()>) {
    markReady();
    return false;
}

bool UpdaterDelegate::shouldPostponeRelaunch(std::function<void()> relaunch) {
    const QPointer<UpdateController> owner = this->owner();
    if (!owner)
        return false;
    onMain([owner, relaunch = std::move(relaunch)] {
        UpdateController::postponedRelaunch(owner, relaunch);
    });
    // Returned before the preparation has run: from here on postponedRelaunch() has to call
    // relaunch itself.
    return true;
}

QCoro::Task<> UpdateController::postponedRelaunch(QPointer<UpdateController> owner,
                                                  std::function<void()> relaunch) {
    if (owner) {
        owner->becomeReadyToInstall();
        if (owner->prepareForInstall_) {
            // A local copy keeps the callable alive while the coroutine is suspended, even if the
            // controller is destroyed or given another one meanwhile. Nothing after the await
            // touches the owner.
            PrepareForInstall prepare = owner->prepareForInstall_;
            auto preparing = prepare();
            co_await preparing;
        }
    }
    // Reached also when the owner is gone or has no preparation set, because the delegate has
    // already answered that the relaunch is postponed.
    relaunch();
}

UpdateController::UpdateController(QObject *parent) : UpdateController(liveUpdater(), parent) {}

UpdateController::UpdateController(std::unique_ptr<Platform::SoftwareUpdate::Updater> updater,
                                   QObject *parent)
    : QObject(parent), controller_(std::move(updater)) {
    if (!controller_)
        return;
    automaticallyChecks_ = controller_->automaticallyChecksForUpdates();
    lastCheck_ = controller_->lastUpdateCheckDate();
    delegate_->setOwner(this);
    currentController() = this;
    // One handler serves both signals and compares before emitting, so a repeated signal changes
    // nothing. The can-check flag starts false, so the first queued call emits if the updater can
    // already check.
    auto follow = [this] {
        if (canCheckForUpdates_ != controller_->canCheckForUpdates()) {
            canCheckForUpdates_ = controller_->canCheckForUpdates();
            emit canCheckForUpdatesChanged();
        }
        if (lastCheck_ != controller_->lastUpdateCheckDate()) {
            lastCheck_ = controller_->lastUpdateCheckDate();
            emit lastCheckChanged();
        }
    };
    connect(controller_.get(), &Platform::SoftwareUpdate::Updater::canCheckForUpdatesChanged, this,
            follow, Qt::QueuedConnection);
    connect(controller_.get(), &Platform::SoftwareUpdate::Updater::lastUpdateCheckDateChanged, this,
            follow, Qt::QueuedConnection);
    // The current values, once, at the next turn of the main loop.
    QMetaObject::invokeMethod(this, follow, Qt::QueuedConnection);
    if (auto *feed = qobject_cast<Platform::SoftwareUpdate::FeedUpdater *>(controller_.get()))
        connect(feed, &Platform::SoftwareUpdate::FeedUpdater::updateAvailable, this,
                &UpdateController::setAvailableUpdate);
}

UpdateController::~UpdateController() {
    // The delegate is shared and may outlive the controller; without an owner its later calls
    // queue nothing, and shouldPostponeRelaunch() returns false.
    delegate_->setOwner(nullptr);
}

UpdateController *UpdateController::current() {
    return currentController();
}

void UpdateController::setAutomaticallyChecks(bool checks) {
    const bool changed = automaticallyChecks_ != checks;
    automaticallyChecks_ = checks;
    if (changed)
        emit automaticallyChecksChanged();
    if (controller_)
        controller_->setAutomaticallyChecksForUpdates(automaticallyChecks_);
}

void UpdateController::checkForUpdates() {
    if (controller_)
        controller_->checkForUpdates();
}

void UpdateController::setAvailableUpdate(const QString &version, const QUrl &releasePage) {
    availableVersion_ = version;
    releasePage_ = releasePage;
    emit availableUpdateChanged();
}

void UpdateController::becomeReadyToInstall() {
    currentController() = this;
    // Extraction, quit and relaunch can each lead here for one update; the flag lets the signal go
    // out once.
    if (!installsOnQuit_) {
        installsOnQuit_ = true;
        emit installsOnQuitChanged();
    }
}

} // namespace Tarsel
