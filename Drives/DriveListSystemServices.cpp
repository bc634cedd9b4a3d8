/*
 * Connects the drive list's service interface to the disk monitor, the mount controller, the
 * arbitration client and the file-system extension's state. Requests are passed on, and their
 * outcomes are translated into the list's own error type by the two functions at the top. Signals
 * from the monitor and the mount probe are sent on as this object's own.
 */
#include "Drives/DriveListSystemServices.h"

#include "Drives/DiskArbitrationClient.h"
#include "Drives/DiskMonitor.h"
#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/MountController.h"
#include "Drives/MountProbe.h"

namespace Tarsel {
namespace {

// The mount controller's failures as the drive list tells them: a helper's own error keeps its
// code (a busy device offers Force), everything else its sentence and advice.
DriveListServices::Outcome fromController(const MountController::Outcome &outcome) {
    if (!outcome)
        return std::nullopt;
    const MountController::Error &error = *outcome;
    // Passed on as it is, not as text, so the drive list can still read the apps and the action
    // from it.
    if (const auto *inUse = std::get_if<DriveInUseByAppsError>(&error))
        return *inUse;
    if (const auto *helper = std::get_if<HelperError>(&error))
        return *helper;
    // A send error is itself a variant. When it holds a helper's error, that inner error is
    // returned just like a direct one; otherwise the general case below turns it into text.
    if (const auto *sent = std::get_if<HelperSendError>(&error)) {
        if (const auto *helper = std::get_if<HelperError>(sent))
            return *helper;
    }
    return DriveServiceFailure{MountController::message(error), MountController::recovery(error)};
}

// Only the sentence is carried over. The status is dropped, so DiskArbitrationClient::isBusy() has
// to be asked before this point if it matters.
DriveListServices::Outcome fromArbitration(const DiskArbitrationClient::Outcome &outcome) {
    if (!outcome)
        return std::nullopt;
    return DriveServiceFailure{outcome->message};
}

} // namespace

// The monitor is held by reference, so it has to outlive this object. Qt ends both connections
// when this object is destroyed.
DriveListSystemServices::DriveListSystemServices(DiskMonitor &monitor, MountController &mounts,
                                                 FileSystemExtensionStatus &fileSystem,
                                                 QObject *parent)
    : DriveListServices(parent), monitor_(monitor), mounts_(mounts), fileSystem_(fileSystem) {
    connect(&monitor_, &DiskMonitor::drivesChanged, this, &DriveListServices::drivesChanged);
    connect(MountProbe::notifier(), &MountProbeNotifier::foundSuspect, this,
            &DriveListServices::mountSuspectFound);
}

const std::vector<Drive> &DriveListSystemServices::monitorDrives() const {
    return monitor_.drives();
}

QCoro::Task<void> DriveListSystemServices::refresh() {
    // Hands back the monitor's own task, so the caller resumes once the scan that serves it has
    // been applied.
    return monitor_.refresh();
}

void DriveListSystemServices::scheduleRefresh(std::chrono::milliseconds delay) {
    monitor_.scheduleRefresh(delay);
}

// This and the four controller calls below have one shape: the coroutine owns its copy of the
// drive, moves it into the controller's call, and translates the outcome once that call has ended.
QCoro::Task<DriveListServices::Outcome> DriveListSystemServices::enableReadWrite(Drive drive,
                                                                                 bool force) {
    auto running = mounts_.enableReadWrite(std::move(drive), force);
    co_return fromController(co_await running);
}

QCoro::Task<DriveListServices::Outcome> DriveListSystemServices::makeReadOnly(Drive drive,
                                                                              bool force) {
    auto running = mounts_.makeReadOnly(std::move(drive), force);
    co_return fromController(co_await running);
}

QCoro::Task<DriveListServices::Outcome> DriveListSystemServices::mount(Drive drive,
                                                                       bool readWrite) {
    auto running = mounts_.mount(std::move(drive), readWrite);
    co_return fromController(co_await running);
}

QCoro::Task<DriveListServices::Outcome> DriveListSystemServices::unmountForUpdate(Drive drive) {
    auto running = mounts_.unmountForUpdate(std::move(drive));
    co_return fromController(co_await running);
}

QCoro::Task<DriveListServices::Outcome> DriveListSystemServices::eject(Drive drive, bool force) {
    auto running = mounts_.eject(std::move(drive), force);
    co_return fromController(co_await running);
}

// Goes straight to the arbitration, past the mount controller. The action does not change the
// request, only the sentence of a failure.
QCoro::Task<DriveListServices::Outcome> DriveListSystemServices::forceUnmount(std::string bsdName,
                                                                              std::string action) {
    auto running = DiskArbitrationClient::forceUnmount(std::move(bsdName), std::move(action));
    co_return fromArbitration(co_await running);
}

QCoro::Task<DriveListServices::Outcome> DriveListSystemServices::unmountAndEject(Drive drive) {
    // The whole disk is unmounted before it is ejected, and a refusal ends the call here with no
    // eject tried. The action is "eject" in this step too, so the user reads that the drive
    // couldn't be ejected, which is what was asked for.
    auto unmounting = DiskArbitrationClient::unmountWholeDisk(drive.wholeDisk, "eject");
    if (auto failure = co_await unmounting)
        co_return fromArbitration(failure);
    // If this step fails, the volumes stay unmounted; nothing here mounts them again.
    auto ejecting = DiskArbitrationClient::eject(drive.wholeDisk, "eject");
    co_return fromArbitration(co_await ejecting);
}

bool DriveListSystemServices::extensionEnabled() const {
    // Reads the state as last found, and every kind other than enabled counts as not enabled. For
    // a fresh answer, wait for refreshExtension() first.
    return fileSystem_.kind() == FileSystemExtensionStatus::Kind::enabled;
}

QCoro::Task<void> DriveListSystemServices::refreshExtension() {
    return fileSystem_.refresh();
}

} // namespace Tarsel
