/*
 * Words the messages for a drive that apps hold open and answers the mount controller's operations
 * without touching a disk. Switching access and ejecting complete with an error value, whatever
 * the force flag says, while unmounting for an update reports success.
 */
#include "App/StandIns/DriveServices.h"

#include "App/AppText.h"

namespace Tarsel {
namespace StandIns {

QString DriveInUseByAppsError::errorDescription() const {
    switch (action) {
    case Action::eject:
        return App::text("%1 can't be ejected because it's in use.").arg(driveName);
    case Action::switchAccess:
        return App::text("%1 can't switch because it's in use.").arg(driveName);
    case Action::update:
        return App::text("%1 is in use.").arg(driveName);
    }
    return {};
}

QString DriveInUseByAppsError::recoverySuggestion() const {
    // Without app names the advice falls back to open files; with apps "A" and "B" it reads "Quit
    // A, B, then try again."
    if (apps.isEmpty())
        return App::text("Close the files that are open on it, then try again.");
    return App::text("Quit %1, then try again.").arg(apps.join(QStringLiteral(", ")));
}

namespace {
DriveServiceError notAvailable(const Drive &drive) {
    // Only the message is filled in, so deviceBusy stays false and inUseByApps empty: callers see
    // a plain failure, not a drive in use.
    return {App::text("%1 can't be changed yet.").arg(QString::fromStdString(drive.name))};
}
} // namespace

QCoro::Task<DriveResult> MountController::enableReadWrite(Drive drive, bool) {
    co_return notAvailable(drive);
}
QCoro::Task<DriveResult> MountController::makeReadOnly(Drive drive, bool) {
    co_return notAvailable(drive);
}
QCoro::Task<DriveResult> MountController::eject(Drive drive, bool) {
    co_return notAvailable(drive);
}
QCoro::Task<DriveResult> MountController::unmountForUpdate(Drive) {
    co_return std::nullopt;
}

} // namespace StandIns
} // namespace Tarsel
