// The app's one model of the drives the user sees. It mirrors the disk monitor's list, remembers
// which drives are being switched, ejected or maintained, holds the error to show, owns the
// setting that turns write access on when an NTFS drive connects, and answers the views'
// questions about a drive. It switches access, ejects, switches connected drives to read and
// write by itself once, puts drives away before an app update and opens them again afterwards.
//
// Lives on the main thread; every task it starts runs there and checks after each suspension that
// the model still exists.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/DriveKey.h"
#include "Drives/DriveListServices.h"
#include "Drives/DriveLockReason.h"
#include "Drives/DriveOperationError.h"
#include "Drives/DriveViewRules.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

namespace Tarsel {

class DriveListViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoEnableWriteAccess READ autoEnableWriteAccess WRITE setAutoEnableWriteAccess
                   NOTIFY autoEnableWriteAccessChanged)
    // For QML: every drive as a map of what its views show (driveMap), and a count that grows at
    // every change of any drive's state, for bindings that call the invokables below.
    Q_PROPERTY(QVariantList drives READ driveMaps NOTIFY stateChanged)
    Q_PROPERTY(int revision READ revision NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap presentedError READ presentedErrorMap NOTIFY presentedErrorChanged)

public:
    using Access = Drive::Access;
    using Seconds = std::chrono::duration<double>;

    // How long the model waits, and how old things may get.
    struct Timing {
        Seconds automaticRetry{5};  // a drive a copy job holds is tried again
        Seconds restoreRetry{20};   // the restore pass runs again while drives are listed
        Seconds updateHold{120};    // automatic work pauses for an update
        Seconds forgetAfter{20};    // a drive away longer is treated as new
        Seconds restoreGiveUp{600}; // a listed drive is given up after its first attempt
        Seconds mountWait{20};      // between attempts to mount a listed drive
        Seconds switchWait{60};     // between attempts to switch a listed drive
        Seconds reopenMaxAge{900};  // a saved reopen list is older: it is not used
        // A newly connected NTFS drive that nothing mounted in this time (no automounter runs)
        // is mounted with write access by the app itself, automatic write access on.
        Seconds automountWait{3};
    };

    explicit DriveListViewModel(DriveListServices &services, QObject *parent = nullptr);
    DriveListViewModel(DriveListServices &services, Timing timing, QObject *parent = nullptr);
    ~DriveListViewModel() override;

    // Published state.
    const std::vector<Drive> &drives() const { return drives_; }
    const std::set<std::string> &busyDrives() const { return busyDrives_; }
    const std::map<std::string, bool> &pendingWrite() const { return pendingWrite_; }
    const std::set<std::string> &ejectingDrives() const { return ejectingDrives_; }
    const std::set<std::string> &maintenanceDisks() const { return maintenanceDisks_; }
    void setMaintenanceDisks(std::set<std::string> disks);
    const std::optional<DriveOperationError> &presentedError() const { return presentedError_; }
    void setPresentedError(std::optional<DriveOperationError> error);
    bool autoEnableWriteAccess() const { return autoEnableWriteAccess_; }
    // Stored at once; turned on, every connected NTFS drive is considered again.
    void setAutoEnableWriteAccess(bool enabled);
    const std::map<std::string, bool> &reopenAfterUpdate() const { return reopenAfterUpdate_; }

    // Whether one of the app's own copy jobs uses a drive; none: no drive is in use.
    std::function<bool(const Drive &)> isDriveInUse;

    // Queries.
    bool isBusy(const Drive &drive) const;
    bool isSwitching(const Drive &drive) const;
    Access displayedAccess(const Drive &drive) const;
    bool awaitingReopen(const Drive &drive) const;
    std::vector<Drive> ntfsDrives() const;
    // The present entry for a drive kept by the caller: the one with the same key and BSD name,
    // else the only one with the same key.
    std::optional<Drive> currentDrive(const Drive &matching) const;
    // The same for QML: `matching` holds "key" and "bsdName" (a drive map, or the presented
    // error's map); the present entry's drive map, or null.
    Q_INVOKABLE QVariant currentDrive(const QVariantMap &matching) const;
    static std::optional<DriveLockReason> lockReason(bool setupComplete, bool finishingUpdate,
                                                     bool restartNeeded);
    // What the views show of a drive now.
    DriveViewState viewState(const Drive &drive) const;

    // QML's view of the model. Drives are named by their BSD name; a lock reason by its case
    // name ("setupIncomplete", "finishingUpdate", "restartNeeded"), or an empty text for none.
    // Each drive map holds bsdName, key (the drive key), name, format, deviceNode, wholeDisk,
    // access, displayedAccess (case names), nativeWritable, isEjectable, totalSize, freeSpace
    // (absent when unknown), mountPoint (absent when not mounted), isSwitching, isEjecting, isBusy,
    // awaitingReopen, symbol, rowStatus, rowBar ("indeterminate", "track", "usage"),
    // rowBarWritable, usedFraction, usedPercent, dropWritable, pageStatus, dotColor, capacity (free
    // number and unit, total, used and free texts), details (label and value pairs) and native
    // (symbol, label, explanation).
    QVariantList driveMaps() const;
    int revision() const { return revision_; }
    QVariantMap presentedErrorMap() const;
    Q_INVOKABLE QVariantMap driveMap(const QString &bsdName) const;
    Q_INVOKABLE QString rowAccessory(const QString &bsdName, bool hovering) const;
    Q_INVOKABLE QString accessLine(const QString &bsdName, const QString &lockReason) const;
    Q_INVOKABLE QString kicker(const QString &bsdName, const QString &languageCode) const;
    Q_INVOKABLE QString lockReasonName(bool setupComplete, bool finishingUpdate,
                                       bool restartNeeded) const;
    // The case names QML reads: "readWrite", "setupIncomplete"...; empty for no reason.
    static QString caseName(Access access);
    static QString caseName(std::optional<DriveLockReason> reason);
    Q_INVOKABLE void setWriteAccess(bool enabling, const QString &bsdName, bool force);
    Q_INVOKABLE void eject(const QString &bsdName, bool force);
    // Ejects the drives listed now, one after the other, each with force false; a drive gone by
    // its turn (ejected with its disk, unplugged) is passed over.
    Q_INVOKABLE void ejectAll();
    Q_INVOKABLE void dismissError() { setPresentedError(std::nullopt); }
    // How the views write byte counts; the app sets its own.
    ByteCountText byteCount;

    // Asks the monitor for a fresh drive list at once (a drive tool's run ended).
    void scheduleRefresh() { services_.scheduleRefresh(std::chrono::milliseconds(0)); }

    // Takes a new drive list and runs automatic enabling.
    void apply(std::vector<Drive> drives);

    // The write switch: starts a switch and returns at once.
    void setWriteAccess(bool enabling, const Drive &drive, bool force);
    bool beginSwitch(const Drive &drive, bool enabling, bool automatic);
    QCoro::Task<> performSwitch(bool enabling, Drive drive, bool force, bool automatic);

    // Ejects the drive with every volume of its disk; failures land in presentedError.
    QCoro::Task<> eject(Drive drive, bool force);

    // Automatic write access and the reopening after an update.
    void autoEnableIfNeeded();
    void scheduleAutomaticRetry();
    void holdForUpdate();
    void resetAutomatic();
    // Puts every drive mounted through Tarsel away before an update; nothing on success, else the
    // first failure.
    QCoro::Task<std::optional<DriveServiceError>> prepareForUpdate();
    void restoreDrives();
    void scheduleRestoreRetry();
    QCoro::Task<> reopen(Drive drive, bool readWrite, bool unmountFirst);

    // For tests: what automatic work remembers.
    const std::set<std::string> &autoAttempted() const { return autoAttempted_; }
    const std::set<std::string> &userChose() const { return userChose_; }
    bool holdingForUpdate() const { return holdingForUpdate_; }
    bool lookedForUnmountedAfterUpdate() const { return lookedForUnmountedAfterUpdate_; }
    const std::map<std::string, QDateTime> &restoreStarted() const { return restoreStarted_; }
    const std::map<std::string, QDateTime> &reconnecting() const { return reconnecting_; }

signals:
    void drivesChanged();
    void busyDrivesChanged();
    void pendingWriteChanged();
    void ejectingDrivesChanged();
    void maintenanceDisksChanged();
    void presentedErrorChanged();
    void autoEnableWriteAccessChanged();
    void reopenAfterUpdateChanged();
    void stateChanged();

private:
    // Sleeps `duration` (a stop ends it without effect), then clears the pending task's field
    // (ending the update hold for its task) and runs automatic enabling.
    QCoro::Task<> afterSleep(Seconds duration, std::stop_token stop,
                             std::optional<std::stop_source> DriveListViewModel::*pending);
    // Runs `task` as a new main-thread task, from the next turn of the event loop.
    void startTask(std::function<QCoro::Task<>()> task);
    void present(const Drive &drive, DriveOperationError::Operation operation,
                 const DriveServiceError &error);
    void clearMarks(const std::string &bsdName);
    void setReopen(const std::string &key, bool readWrite);
    // Takes a drive off the reopen list, with its attempt times.
    void dropReopen(const std::string &key);
    bool inUse(const Drive &drive) const { return isDriveInUse && isDriveInUse(drive); }
    bool olderThan(const QDateTime &then, Seconds age) const;
    // Mounts with write access each newly connected drive that nothing mounted in the wait.
    void automountNewDrives();
    QCoro::Task<> refreshAndApply();

    std::optional<Drive> drive(const QString &bsdName) const;
    std::optional<Drive> currentDrive(const std::string &key, const std::string &bsdName) const;
    static QCoro::Task<> ejectInTurn(QPointer<DriveListViewModel> self, std::vector<Drive> drives);

    DriveListServices &services_;
    Timing timing_;
    int revision_ = 0;

    std::vector<Drive> drives_;
    std::set<std::string> busyDrives_;
    std::map<std::string, bool> pendingWrite_;
    std::set<std::string> ejectingDrives_;
    std::set<std::string> maintenanceDisks_;
    std::optional<DriveOperationError> presentedError_;
    bool autoEnableWriteAccess_ = true;
    std::set<std::string> autoAttempted_;
    std::set<std::string> userChose_;
    std::map<std::string, QDateTime> lastSeen_;
    std::optional<std::stop_source> automaticRetry_;
    std::optional<std::stop_source> automountRetry_;
    // Drives connected while the app ran and not mounted since, from when they were first seen.
    std::map<std::string, QDateTime> unmountedSince_;
    bool listedOnce_ = false;
    bool lookedForUnmountedAfterUpdate_ = true;
    std::map<std::string, bool> reopenAfterUpdate_;
    // Keys on the reopen list only because their mount stopped answering, with no update.
    std::set<std::string> reconnectingOnly_;
    std::map<std::string, QDateTime> reconnecting_;
    std::map<std::string, QDateTime> restoreStarted_;
    std::optional<std::stop_source> restoreRetry_;
    bool holdingForUpdate_ = false;
    std::optional<std::stop_source> updateHoldRelease_;
};

} // namespace Tarsel
