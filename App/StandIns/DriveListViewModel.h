// Stand-in for the drive list (the drive list issue replaces it): the live list of drives over the
// disk monitor, the write switch and eject through the mount controller, the preparation for an
// update, the lock reason and the error the main window shows. QML sees each drive as a map with
// bsdName, name, format, access ("notMounted", "readOnlySystem", "readOnlyTarsel", "readWrite",
// "native"), nativeWritable, totalSize, freeSpace (absent when unknown), mountPoint and symbol.
#pragma once

#include "Drives/DiskMonitor.h"
#include "Drives/DriveLockReason.h"
#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/MountController.h"

#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <variant>

namespace Tarsel {
namespace StandIns {

struct DriveOperationError {
    enum class Operation { switchAccess, eject };
    QString id;
    Drive drive;
    Operation operation = Operation::eject;
    bool enabling = false; // the switch's direction
    QString message;
    std::optional<QString> recovery;
    std::optional<QString> detail;
    bool canForce = false;
};

QString driveKey(const Drive &drive);
QString accessName(Drive::Access access);
QVariantMap driveMap(const Drive &drive);

class DriveListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app environment")
    Q_PROPERTY(QVariantList drives READ driveList NOTIFY drivesChanged)
    Q_PROPERTY(QStringList ejectingDrives READ ejectingDrives NOTIFY busyChanged)
    Q_PROPERTY(QVariantMap presentedError READ presentedErrorMap NOTIFY presentedErrorChanged)

public:
    DriveListViewModel(DiskMonitor &monitor, MountController &mounts,
                       FileSystemExtensionStatus &fileSystem, QObject *parent = nullptr);

    const std::vector<Drive> &drives() const { return drives_; }
    QVariantList driveList() const;
    QStringList ejectingDrives() const { return ejecting_.values(); }

    std::function<bool(const Drive &)> isDriveInUse;

    // The mount controller's operations the list runs; tests give their own.
    using Outcome = MountController::Outcome;
    struct Operations {
        std::function<QCoro::Task<Outcome>(Drive, bool force)> enableReadWrite, makeReadOnly, eject;
        std::function<QCoro::Task<Outcome>(Drive)> unmountForUpdate;
    };
    Operations operations;
    // Shows `drives` until the monitor publishes again; for tests.
    void showDrives(std::vector<Drive> drives);

    static std::optional<DriveLockReason> lockReason(bool setupComplete, bool finishingUpdate,
                                                     bool restartNeeded);
    Q_INVOKABLE QString lockReasonName(bool setupComplete, bool finishingUpdate,
                                       bool restartNeeded) const;

    std::optional<Drive> currentDrive(const Drive &matching) const;
    // QML: the map of the drive with the same key, or null.
    Q_INVOKABLE QVariant currentDrive(const QVariantMap &matching) const;

    void setWriteAccess(bool enabling, const Drive &drive, bool force);
    Q_INVOKABLE void setWriteAccess(bool enabling, const QVariantMap &drive, bool force);
    QCoro::Task<> eject(Drive drive, bool force);
    Q_INVOKABLE void eject(const QVariantMap &drive, bool force);
    // Ejects a copy of the list taken now, one drive after the other.
    Q_INVOKABLE void ejectAll();
    // Puts the drives away before an update: the NTFS drives with write access are unmounted.
    // Nothing on success, the first drive that apps hold open, or another failure.
    QCoro::Task<std::optional<MountController::Error>> prepareForUpdate();
    // Applies the current list again, forgetting which drives automatic write access tried.
    void resetAutomatic();
    int resetAutomaticCount() const { return resetAutomaticCount_; }

    Q_INVOKABLE QString displayedAccess(const QVariantMap &drive) const;
    Q_INVOKABLE bool isSwitching(const QVariantMap &drive) const;
    Q_INVOKABLE bool isBusy(const QVariantMap &drive) const;

    const std::optional<DriveOperationError> &presentedError() const { return presentedError_; }
    void setPresentedError(std::optional<DriveOperationError> error);
    QVariantMap presentedErrorMap() const;
    Q_INVOKABLE void dismissError() { setPresentedError(std::nullopt); }

signals:
    void drivesChanged();
    void busyChanged();
    void presentedErrorChanged();

private:
    std::optional<Drive> driveFor(const QVariantMap &map) const;
    QCoro::Task<> performSwitch(Drive drive, bool enabling, bool force);
    void fail(const Drive &drive, DriveOperationError::Operation operation, bool enabling,
              const MountController::Error &error);

    DiskMonitor &monitor_;
    std::vector<Drive> drives_;
    QSet<QString> busy_;
    QSet<QString> ejecting_;
    QHash<QString, Drive::Access> pending_;
    std::optional<DriveOperationError> presentedError_;
    int resetAutomaticCount_ = 0;
};

} // namespace StandIns
// Until their own code lands, the app shell names the stand-ins as the drive services do.
using namespace StandIns;
} // namespace Tarsel
