// A software updater as the app's update controller uses it: a started updater with an
// automatic-check setting, the date of its last check and whether a check may start now (both
// observable), a user-initiated check, and a delegate that hears of an update ready to install.
// Each delegate callback may come on any thread.
#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>

namespace Platform::SoftwareUpdate {

class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;
    // The downloaded update was unpacked and is ready.
    virtual void didExtractUpdate() = 0;
    // The update will be installed when the app quits; `installNow` would install it at once.
    // Answers whether the delegate takes over the install (false: the updater installs on quit).
    virtual bool willInstallUpdateOnQuit(std::function<void()> installNow) = 0;
    // The updater is about to relaunch the app with the update. True: the delegate calls
    // `relaunch` itself once it is ready; false: the updater goes on at once.
    virtual bool shouldPostponeRelaunch(std::function<void()> relaunch) = 0;
};

class Updater : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool checks) = 0;
    // Invalid when no check has happened yet.
    virtual QDateTime lastUpdateCheckDate() const = 0;
    virtual bool canCheckForUpdates() const = 0;
    // A check the user asked for.
    virtual void checkForUpdates() = 0;

signals:
    void canCheckForUpdatesChanged();
    void lastUpdateCheckDateChanged();
};

} // namespace Platform::SoftwareUpdate
