// What the drive list uses of the services around it: the disk monitor's list and rescans, the
// mount controller's switches, mounts and ejects, the disk arbitration's forced unmount, the
// workspace's eject of a volume the system serves itself, the file-system extension's state, the
// user defaults it keeps and the clock its ages are read on. The app environment gives it the real
// services; tests give it doubles. Main thread only.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/DriveOperationError.h"

#include <QDateTime>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarsel {

class DriveListServices : public QObject {
    Q_OBJECT

public:
    using Outcome = std::optional<DriveServiceError>; // nothing: done
    using ReopenList = std::map<std::string, bool>;   // drive key to "read and write"

    using QObject::QObject;

    // The disk monitor: its last published list, a rescan that has been applied when it returns,
    // and a scan after `delay`.
    virtual const std::vector<Drive> &monitorDrives() const = 0;
    virtual QCoro::Task<void> refresh() = 0;
    virtual void scheduleRefresh(std::chrono::milliseconds delay) = 0;

    // The mount controller.
    virtual QCoro::Task<Outcome> enableReadWrite(Drive drive, bool force) = 0;
    virtual QCoro::Task<Outcome> makeReadOnly(Drive drive, bool force) = 0;
    virtual QCoro::Task<Outcome> mount(Drive drive, bool readWrite) = 0;
    virtual QCoro::Task<Outcome> unmountForUpdate(Drive drive) = 0;
    virtual QCoro::Task<Outcome> eject(Drive drive, bool force) = 0;
    // The disk arbitration's forced unmount of one volume.
    virtual QCoro::Task<Outcome> forceUnmount(std::string bsdName, std::string action) = 0;
    // Unmounts and ejects the disk under the drive's mount point, for a volume the system serves
    // itself.
    virtual QCoro::Task<Outcome> unmountAndEject(Drive drive) = 0;

    // The file-system extension: whether it is enabled now, and a fresh look at it.
    virtual bool extensionEnabled() const = 0;
    virtual QCoro::Task<void> refreshExtension() = 0;

    // The user defaults: "drives.autoEnableWriteAccess" when it holds a Boolean, and the reopen
    // list with its date ("update.reopenDrives", "update.reopenDrivesSavedAt").
    virtual std::optional<bool> autoEnableWriteAccess() const = 0;
    virtual void setAutoEnableWriteAccess(bool enabled) = 0;
    virtual std::optional<QDateTime> reopenDrivesSavedAt() const = 0;
    // Nothing when the stored value does not read as a dictionary of Booleans.
    virtual std::optional<ReopenList> reopenDrives() const = 0;
    virtual void saveReopenDrives(const ReopenList &drives, const QDateTime &savedAt) = 0;
    virtual void removeReopenDrives() = 0;

    // Whether this launch is the first after the app was updated.
    virtual bool updatedAtLaunch() const = 0;
    virtual QDateTime now() const { return QDateTime::currentDateTimeUtc(); }

signals:
    // The monitor published a new list.
    void drivesChanged();
    // The mount probe found a mount that may be dead.
    void mountSuspectFound();
};

} // namespace Tarsel
