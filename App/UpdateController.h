// The app's one point of contact with the software updater. It decides once whether updates are
// available in this build (an https feed and a public key in the app's information property
// list), owns the updater when they are, mirrors its can-check state, last check and
// automatic-check setting for the views, and answers the updater's install-time questions so that
// the drives are put away before an update relaunches the app. On Linux the updater only tells of
// a newer build (availableVersion, releasePage); the package manager installs it.
#pragma once

#include "Platform/SoftwareUpdate/SoftwareUpdater.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <mutex>

namespace Tarsel {

class UpdateController;

// The object the updater calls, from any thread. It holds its controller weakly and does its work
// on the main thread.
class UpdaterDelegate final : public Platform::SoftwareUpdate::UpdaterDelegate {
public:
    void didExtractUpdate() override;
    bool willInstallUpdateOnQuit(std::function<void()> installNow) override;
    bool shouldPostponeRelaunch(std::function<void()> relaunch) override;

private:
    friend class UpdateController;
    void setOwner(UpdateController *owner);
    QPointer<UpdateController> owner() const;
    void markReady();

    mutable std::mutex lock_;
    QPointer<UpdateController> owner_;
};

class UpdateController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app environment")
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    Q_PROPERTY(QDateTime lastCheck READ lastCheck NOTIFY lastCheckChanged)
    Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks NOTIFY
                   automaticallyChecksChanged)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY availableUpdateChanged)
    Q_PROPERTY(QUrl releasePage READ releasePage NOTIFY availableUpdateChanged)

public:
    using PrepareForInstall = std::function<QCoro::Task<>()>;

    // The running app's: the Linux updater when the build configures updates.
    UpdateController(QObject *parent = nullptr);
    // With `updater` (none: updates are not available).
    explicit UpdateController(std::unique_ptr<Platform::SoftwareUpdate::Updater> updater,
                              QObject *parent = nullptr);
    ~UpdateController() override;

    // The live controller, once the updater has one; never keeps it alive.
    static UpdateController *current();

    bool isAvailable() const { return controller_ != nullptr; }
    Platform::SoftwareUpdate::Updater *controller() const { return controller_.get(); }
    const std::shared_ptr<UpdaterDelegate> &delegate() const { return delegate_; }
    bool canCheckForUpdates() const { return canCheckForUpdates_; }
    QDateTime lastCheck() const { return lastCheck_; }
    bool automaticallyChecks() const { return automaticallyChecks_; }
    // Passed on to the updater on every write.
    void setAutomaticallyChecks(bool checks);
    bool installsOnQuit() const { return installsOnQuit_; }
    const PrepareForInstall &prepareForInstall() const { return prepareForInstall_; }
    void setPrepareForInstall(PrepareForInstall prepare) {
        prepareForInstall_ = std::move(prepare);
    }
    QString availableVersion() const { return availableVersion_; }
    QUrl releasePage() const { return releasePage_; }

    // The user asked for a check; nothing without an updater.
    Q_INVOKABLE void checkForUpdates();
    // Tells of a newer build (the Linux updater's notice).
    void setAvailableUpdate(const QString &version, const QUrl &releasePage);

signals:
    void canCheckForUpdatesChanged();
    void lastCheckChanged();
    void automaticallyChecksChanged();
    void availableUpdateChanged();
    void installsOnQuitChanged();

private:
    friend class UpdaterDelegate;
    void becomeReadyToInstall();
    static QCoro::Task<> postponedRelaunch(QPointer<UpdateController> owner,
                                           std::function<void()> relaunch);

    PrepareForInstall prepareForInstall_;
    bool installsOnQuit_ = false;
    bool canCheckForUpdates_ = false;
    QDateTime lastCheck_;
    bool automaticallyChecks_ = false;
    std::unique_ptr<Platform::SoftwareUpdate::Updater> controller_;
    std::shared_ptr<UpdaterDelegate> delegate_ = std::make_shared<UpdaterDelegate>();
    QString availableVersion_;
    QUrl releasePage_;
};

} // namespace Tarsel
