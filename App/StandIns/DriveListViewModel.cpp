/*
 * Keeps the list of drives for QML and runs the switching of write access and ejecting. Drives
 * come from the DiskMonitor, cross to QML as maps from driveMap, and are matched back to a Drive
 * by driveFor. An operation marks the drive in busy_ under its bsdName, awaits the mount work and
 * a monitor refresh, clears the marks, and then reports a failure through presentedError_. The
 * marks outlive replacements of drives_, as they are kept apart from it.
 */
#include "App/StandIns/DriveListViewModel.h"

#include "App/AppText.h"

#include <QPointer>
#include <QUuid>

namespace Tarsel {
namespace StandIns {

// Identifies a drive across list updates without its bsdName. With no volume UUID, a drive
// "Backup" of 64000 bytes gets "Backup|64000"; drives equal in both share a key, and lookups take
// the first.
QString driveKey(const Drive &drive) {
    if (drive.volumeUUID)
        return QString::fromStdString(*drive.volumeUUID);
    return QString::fromStdString(drive.name) + '|' + QString::number(drive.totalSize);
}

// These strings are what QML compares, in the map's access as well as in displayedAccess, so
// renaming one means changing the QML too.
QString accessName(Drive::Access access) {
    switch (access) {
    case Drive::Access::notMounted:
        return QStringLiteral("notMounted");
    case Drive::Access::readOnlySystem:
        return QStringLiteral("readOnlySystem");
    case Drive::Access::readOnlyTarsel:
        return QStringLiteral("readOnlyTarsel");
    case Drive::Access::readWrite:
        return QStringLiteral("readWrite");
    case Drive::Access::native:
        return QStringLiteral("native");
    }
    return {};
}

QVariantMap driveMap(const Drive &drive) {
    // Sizes become doubles, the number type of JavaScript; they are exact up to 2^53 bytes.
    QVariantMap map{{QStringLiteral("bsdName"), QString::fromStdString(drive.bsdName)},
                    {QStringLiteral("name"), QString::fromStdString(drive.name)},
                    {QStringLiteral("format"), QString::fromStdString(drive.format)},
                    {QStringLiteral("access"), accessName(drive.access)},
                    {QStringLiteral("nativeWritable"), drive.nativeWritable},
                    {QStringLiteral("totalSize"), static_cast<double>(drive.totalSize)},
                    {QStringLiteral("key"), driveKey(drive)},
                    {QStringLiteral("symbol"), QStringLiteral("externaldrive.fill")}};
    // Optional values are left out when unset, so QML reads undefined rather than zero or an empty
    // string.
    if (drive.freeSpace)
        map.insert(QStringLiteral("freeSpace"), static_cast<double>(*drive.freeSpace));
    if (drive.mountPoint)
        map.insert(QStringLiteral("mountPoint"), QString::fromStdString(*drive.mountPoint));
    return map;
}

// Keeps a reference to the monitor and a pointer to the mount controller inside the operations, so
// both must outlive this object.
DriveListViewModel::DriveListViewModel(DiskMonitor &monitor, MountController &mounts,
                                       FileSystemExtensionStatus &, QObject *parent)
    : QObject(parent), monitor_(monitor), drives_(monitor.drives()) {
    MountController *controller = &mounts;
    operations.enableReadWrite = [controller](Drive drive, bool force) {
        return controller->enableReadWrite(std::move(drive), force);
    };
    operations.makeReadOnly = [controller](Drive drive, bool force) {
        return controller->makeReadOnly(std::move(drive), force);
    };
    operations.eject = [controller](Drive drive, bool force) {
        return controller->eject(std::move(drive), force);
    };
    operations.unmountForUpdate = [controller](Drive drive) {
        return controller->unmountForUpdate(std::move(drive));
    };
    connect(&monitor_, &DiskMonitor::drivesChanged, this, [this] {
        drives_ = monitor_.drives();
        emit drivesChanged();
    });
}

// Replaces the list without touching the monitor; the monitor's next drivesChanged overwrites it.
void DriveListViewModel::showDrives(std::vector<Drive> drives) {
    drives_ = std::move(drives);
    emit drivesChanged();
}

QVariantList DriveListViewModel::driveList() const {
    QVariantList list;
    for (const Drive &drive : drives_)
        list.append(driveMap(drive));
    return list;
}

// A needed restart outranks everything else. finishingUpdate counts only while the setup is
// incomplete: with the setup complete and no restart needed, the drives are unlocked whatever its
// value.
std::optional<DriveLockReason>
DriveListViewModel::lockReason(bool setupComplete, bool finishingUpdate, bool restartNeeded) {
    if (restartNeeded)
        return DriveLockReason::restartNeeded;
    if (!setupComplete)
        return finishingUpdate ? DriveLockReason::finishingUpdate
                               : DriveLockReason::setupIncomplete;
    return std::nullopt;
}

QString DriveListViewModel::lockReasonName(bool setupComplete, bool finishingUpdate,
                                           bool restartNeeded) const {
    // -1 stands for "no reason" and matches no case, so the result is then an empty string.
    switch (lockReason(setupComplete, finishingUpdate, restartNeeded)
                .value_or(static_cast<DriveLockReason>(-1))) {
    case DriveLockReason::setupIncomplete:
        return QStringLiteral("setupIncomplete");
    case DriveLockReason::finishingUpdate:
        return QStringLiteral("finishingUpdate");
    case DriveLockReason::restartNeeded:
        return QStringLiteral("restartNeeded");
    }
    return {};
}

// Finds the present state of a drive that may have been copied earlier, for instance its new
// access after a switch.
std::optional<Drive> DriveListViewModel::currentDrive(const Drive &matching) const {
    const QString key = driveKey(matching);
    for (const Drive &drive : drives_)
        if (driveKey(drive) == key)
            return drive;
    return std::nullopt;
}

std::optional<Drive> DriveListViewModel::driveFor(const QVariantMap &map) const {
    const QString key = map.value(QStringLiteral("key")).toString();
    const QString bsdName = map.value(QStringLiteral("bsdName")).toString();
    // The bsdName is a fallback for maps without a key. A key that matches nothing gives nullopt,
    // even if the bsdName would fit.
    for (const Drive &drive : drives_)
        if (key.isEmpty() ? QString::fromStdString(drive.bsdName) == bsdName
                          : driveKey(drive) == key)
            return drive;
    return std::nullopt;
}

// An unknown drive gives an invalid QVariant, which QML sees as undefined.
QVariant DriveListViewModel::currentDrive(const QVariantMap &matching) const {
    const auto drive = driveFor(matching);
    return drive ? QVariant(driveMap(*drive)) : QVariant();
}

// Native drives and drives with an operation under way are ignored silently; a drive that
// isDriveInUse reports gets an error that cannot be forced, even when force is set. isDriveInUse
// may be unset, which skips that check.
void DriveListViewModel::setWriteAccess(bool enabling, const Drive &drive, bool force) {
    const QString name = QString::fromStdString(drive.bsdName);
    if (drive.access == Drive::Access::native || busy_.contains(name))
        return;
    if (isDriveInUse && isDriveInUse(drive)) {
        setPresentedError(DriveOperationError{
            QUuid::createUuid().toString(QUuid::WithoutBraces), drive,
            DriveOperationError::Operation::switchAccess, enabling,
            App::text("%1 is busy copying.").arg(QString::fromStdString(drive.name)),
            App::text("Wait for the copy to finish, then try again."), std::nullopt, false});
        return;
    }
    // Marked before the work starts, so a second click returns at the check above. pending_ holds
    // the wanted access for displayedAccess to show meanwhile.
    busy_.insert(name);
    pending_.insert(name, enabling ? Drive::Access::readWrite : Drive::Access::readOnlyTarsel);
    emit busyChanged();
    performSwitch(drive, enabling, force);
}

// The drive is looked up anew, so the current access decides and not the one in QML's map; a drive
// that has gone is ignored.
void DriveListViewModel::setWriteAccess(bool enabling, const QVariantMap &drive, bool force) {
    if (auto found = driveFor(drive))
        setWriteAccess(enabling, *found, force);
}

// Takes the drive by value because it is needed after the waits, when the caller's object or the
// entry in drives_ may be gone.
QCoro::Task<> DriveListViewModel::performSwitch(Drive drive, bool enabling, bool force) {
    auto switching =
        enabling ? operations.enableReadWrite(drive, force) : operations.makeReadOnly(drive, force);
    // Either wait may outlast this object, so self is checked after each one before a member is
    // touched.
    QPointer<DriveListViewModel> self(this);
    const Outcome result = co_await switching;
    if (!self)
        co_return;
    // Refreshes after failure as well as success. The marks stay until it is done, so the display
    // holds the wanted access instead of falling back to the old one in between.
    auto refreshing = monitor_.refresh();
    co_await refreshing;
    if (!self)
        co_return;
    const QString name = QString::fromStdString(drive.bsdName);
    busy_.remove(name);
    pending_.remove(name);
    emit busyChanged();
    // Reported after the marks are cleared, so a retry started from the error is not turned away
    // as busy.
    if (result)
        fail(drive, DriveOperationError::Operation::switchAccess, enabling, *result);
}

// Follows the same steps as performSwitch, with ejecting_ in place of pending_: the drive counts
// as busy but not as switching.
QCoro::Task<> DriveListViewModel::eject(Drive drive, bool force) {
    const QString name = QString::fromStdString(drive.bsdName);
    if (busy_.contains(name))
        co_return;
    busy_.insert(name);
    ejecting_.insert(name);
    emit busyChanged();
    auto ejecting = operations.eject(drive, force);
    QPointer<DriveListViewModel> self(this);
    const Outcome result = co_await ejecting;
    if (!self)
        co_return;
    auto refreshing = monitor_.refresh();
    co_await refreshing;
    if (!self)
        co_return;
    busy_.remove(name);
    ejecting_.remove(name);
    emit busyChanged();
    if (result)
        fail(drive, DriveOperationError::Operation::eject, false, *result);
}

void DriveListViewModel::eject(const QVariantMap &drive, bool force) {
    if (auto found = driveFor(drive))
        eject(*found, force);
}

void DriveListViewModel::ejectAll() {
    // Ejects one drive after another from a copy of the list, since drives_ changes as drives
    // leave. Busy drives are passed over by eject, and a failure does not stop the rest; a later
    // failure replaces the error presented before. The copy and self are parameters so that they
    // live in the coroutine's frame.
    [](QPointer<DriveListViewModel> self, std::vector<Drive> drives) -> QCoro::Task<> {
        for (const Drive &drive : drives) {
            if (!self)
                co_return;
            auto ejecting = self->eject(drive, false);
            co_await ejecting;
        }
    }(QPointer(this), drives_);
}

// Unmounts the writable drives one by one and stops at the first failure, returning its error;
// drives after that one are not tried. nullopt means that each of them was unmounted or that there
// were none.
QCoro::Task<std::optional<MountController::Error>> DriveListViewModel::prepareForUpdate() {
    const std::vector<Drive> drives = drives_; // the list may change while a drive unmounts
    for (const Drive &drive : drives) {
        if (drive.access != Drive::Access::readWrite)
            continue;
        auto unmounting = operations.unmountForUpdate(drive);
        Outcome result = co_await unmounting;
        if (result)
            co_return result;
    }
    co_return std::nullopt;
}

// Emits drivesChanged although the list is the same, so that bindings notified by it are read
// again.
void DriveListViewModel::resetAutomatic() {
    ++resetAutomaticCount_;
    emit drivesChanged();
}

// During a switch to read and write this gives "readWrite" while the map still says
// "readOnlyTarsel"; if the switch fails, the map's value shows again once the mark is cleared.
QString DriveListViewModel::displayedAccess(const QVariantMap &drive) const {
    const QString name = drive.value(QStringLiteral("bsdName")).toString();
    if (pending_.contains(name))
        return accessName(pending_.value(name));
    return drive.value(QStringLiteral("access")).toString();
}

bool DriveListViewModel::isSwitching(const QVariantMap &drive) const {
    return pending_.contains(drive.value(QStringLiteral("bsdName")).toString());
}

// True for ejecting as well as switching, whereas isSwitching covers only a change of access.
bool DriveListViewModel::isBusy(const QVariantMap &drive) const {
    return busy_.contains(drive.value(QStringLiteral("bsdName")).toString());
}

void DriveListViewModel::fail(const Drive &drive, DriveOperationError::Operation operation,
                              bool enabling, const MountController::Error &error) {
    const auto recovery = MountController::recovery(error);
    const auto *refusal = std::get_if<DiskArbitrationClient::Failure>(&error);
    // Forcing is offered only where something is using the drive: apps were found holding it, or
    // Disk Arbitration refused it as busy. Other errors would not be helped by force.
    const bool canForce = std::holds_alternative<DriveInUseByAppsError>(error) ||
                          (refusal && DiskArbitrationClient::isBusy(*refusal));
    // The new id for each error lets a repeat of the same failure be told from the one before.
    setPresentedError(DriveOperationError{
        QUuid::createUuid().toString(QUuid::WithoutBraces), drive, operation, enabling,
        QString::fromStdString(MountController::message(error)),
        recovery ? std::optional(QString::fromStdString(*recovery)) : std::nullopt, std::nullopt,
        canForce});
}

void DriveListViewModel::setPresentedError(std::optional<DriveOperationError> error) {
    presentedError_ = std::move(error);
    emit presentedErrorChanged();
}

// An empty map means no error is presented. The drive inside is the copy taken when the operation
// began, so its access may differ from the list's.
QVariantMap DriveListViewModel::presentedErrorMap() const {
    if (!presentedError_)
        return {};
    const DriveOperationError &error = *presentedError_;
    QVariantMap map{
        {QStringLiteral("id"), error.id},
        {QStringLiteral("drive"), driveMap(error.drive)},
        {QStringLiteral("operation"), error.operation == DriveOperationError::Operation::eject
                                          ? QStringLiteral("eject")
                                          : QStringLiteral("switchAccess")},
        {QStringLiteral("enabling"), error.enabling},
        {QStringLiteral("message"), error.message},
        {QStringLiteral("canForce"), error.canForce}};
    if (error.recovery)
        map.insert(QStringLiteral("recovery"), *error.recovery);
    if (error.detail)
        map.insert(QStringLiteral("detail"), *error.detail);
    return map;
}

} // namespace StandIns
} // namespace Tarsel
