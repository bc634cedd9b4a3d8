// Stand-ins for the drive services that are being built elsewhere (the helper manager, the
// extension status, the disk monitor and the mount controller): the least the app shell uses of
// each, under their names. Tests subclass them; the drive-service code replaces this file.
#pragma once

#include "Drives/Drive.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace Tarsel {
namespace StandIns {

class HelperManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRestarting READ isRestarting NOTIFY isRestartingChanged)

public:
    using QObject::QObject;
    bool isRestarting() const { return isRestarting_; }
    void setRestarting(bool restarting) {
        isRestarting_ = restarting;
        emit isRestartingChanged(); // published on every write, as the real one does
    }
    virtual void refreshStatus() {}

signals:
    void isRestartingChanged();

private:
    bool isRestarting_ = false;
};

class FileSystemExtensionStatus : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)

public:
    using QObject::QObject;
    // "unknown", "notFound", "disabled", "enabled" or "error".
    QString state() const { return state_; }
    virtual QCoro::Task<> refresh() {
        state_ = QStringLiteral("enabled");
        emit stateChanged();
        co_return;
    }

signals:
    void stateChanged();

protected:
    QString state_ = QStringLiteral("unknown");
};

class DiskMonitor : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    const std::vector<Drive> &drives() const { return drives_; }
    virtual void start() {}
    virtual QCoro::Task<> refresh() { co_return; }

signals:
    void drivesChanged();

protected:
    void publish(std::vector<Drive> drives) {
        drives_ = std::move(drives);
        emit drivesChanged();
    }

private:
    std::vector<Drive> drives_;
};

// A drive that other apps hold open: what eject, the switch and the update preparation report.
struct DriveInUseByAppsError {
    enum class Action { eject, switchAccess, update };
    QString driveName;
    QStringList apps;
    Action action = Action::eject;

    QString errorDescription() const;
    QString recoverySuggestion() const;
};

// A failed drive operation as the mount controller reports it.
struct DriveServiceError {
    QString message;
    std::optional<QString> recovery = {};
    std::optional<QString> detail = {};
    bool deviceBusy = false;
    std::optional<DriveInUseByAppsError> inUseByApps = {};
};
using DriveResult = std::optional<DriveServiceError>; // nothing on success

class MountController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    virtual QCoro::Task<DriveResult> enableReadWrite(Drive drive, bool force);
    virtual QCoro::Task<DriveResult> makeReadOnly(Drive drive, bool force);
    virtual QCoro::Task<DriveResult> eject(Drive drive, bool force);
    virtual QCoro::Task<DriveResult> unmountForUpdate(Drive drive);
};

} // namespace StandIns
// Until their own code lands, the app shell names the stand-ins as the drive services do.
using namespace StandIns;
} // namespace Tarsel
