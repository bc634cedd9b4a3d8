/*
 * Words each failure for the alert: make copies the drive, asks which alternative the error
 * variant holds, and takes the texts and the Force offer from that one.
 */
#include "Drives/DriveOperationError.h"

#include "Platform/Bundle/Localized.h"

namespace Tarsel {

std::string DriveInUseError::errorDescription() const {
    return Tarsel::localized("Tarsel is still copying files to %1.")
        .arg(QString::fromStdString(driveName))
        .toStdString();
}

std::string DriveInUseError::recoverySuggestion() const {
    return Tarsel::localizedString("Wait for it to finish, then try again.");
}

DriveOperationError DriveOperationError::make(const Drive &drive, Operation operation,
                                              const DriveServiceError &error) {
    DriveOperationError made{QUuid::createUuid(), drive, operation, {}, {}, {}, false};
    if (const auto *inUse = std::get_if<DriveInUseByAppsError>(&error)) {
        made.message = inUse->errorDescription();
        // An empty description from the other apps' error would leave the alert blank, so a
        // sentence with the drive's name replaces it.
        if (made.message.empty())
            made.message =
                Tarsel::localized("%1 is in use.").arg(QString::fromStdString(drive.name)).toStdString();
        made.recovery = inUse->recoverySuggestion();
        made.canForce = true;
    } else if (const auto *helper = std::get_if<HelperError>(&error)) {
        made.message = helper->message;
        made.recovery = recoverySuggestion(helper->code);
        made.detail = helper->detail;
        // Among the helper's failures only a busy device offers Force; copy jobs and other
        // failures keep the initial false.
        made.canForce = helper->code == HelperError::Code::deviceBusy;
    } else if (const auto *copying = std::get_if<DriveInUseError>(&error)) {
        made.message = copying->errorDescription();
        made.recovery = copying->recoverySuggestion();
    } else {
        // std::get throws on a mismatch, so an alternative added to DriveServiceError needs its
        // own branch above.
        const auto &other = std::get<DriveServiceFailure>(error);
        made.message = other.message;
        made.recovery = other.recovery;
    }
    return made;
}

} // namespace Tarsel
