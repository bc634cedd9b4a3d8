// Update tracking: at launch the app notices that its build changed since the last launch and
// records when, so that the drive services know whether this launch follows an update and whether
// an update happened since the computer last started (the helper and the file system that the
// system keeps loaded may still be the old ones until then). Also the request to restart the
// computer.
#pragma once

#include "Platform/UserDefaults/UserDefaults.h"
#include "Drives/UpdateTracking.h"

#include <QDateTime>
#include <QString>

namespace Tarsel {

class LaunchTracking final : public UpdateTracking {
public:
    // `build` is the running app's CFBundleVersion (empty when missing).
    LaunchTracking(UserDefaults &defaults, QString build);

    // Compares the last launched build with this one; run once, before the drive services exist.
    void recordLaunchedBuild();
    bool launchedAfterUpdate() const override { return launchedAfterUpdate_; }
    bool updatedSinceBoot() const override;

    // The running app's tracking, over the standard defaults and the main bundle's build.
    static LaunchTracking &shared();

private:
    UserDefaults &defaults_;
    QString build_;
    bool launchedAfterUpdate_ = false;
};

// When the kernel booted: /proc/stat's btime; the distant past when it can't be read, so that any
// recorded update counts as after the boot.
QDateTime bootTime();
QDateTime bootTime(const QString &procStat);

// Asks the desktop for its restart dialog: the session manager's Reboot, else the logout prompt's
// promptReboot, on the session bus. False when neither answers.
bool restartMac();

} // namespace Tarsel
