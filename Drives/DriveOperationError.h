// The failures of the drive list's operations, and the one error the main window's alert shows for
// them: what went wrong, what to do, the technical detail and whether a forced retry is offered.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/DriveInUseByAppsError.h"
#include "Drives/Core/HelperProtocol.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <string>
#include <variant>

namespace Tarsel {

// One of the app's own copy jobs still uses the drive.
struct DriveInUseError {
    std::string driveName;
    std::string errorDescription() const;
    std::string recoverySuggestion() const;
    bool operator==(const DriveInUseError &) const = default;
};

// Any other failure: its description and, when it has one, its advice.
struct DriveServiceFailure {
    std::string message;
    std::optional<std::string> recovery = {};
    bool operator==(const DriveServiceFailure &) const = default;
};

// What a drive service reports when a switch, a mount, an unmount or an eject fails.
using DriveServiceError =
    std::variant<DriveInUseByAppsError, HelperError, DriveInUseError, DriveServiceFailure>;

struct DriveOperationError {
    struct Operation {
        enum class Kind { switchAccess, eject };
        Kind kind = Kind::eject;
        bool enabling = false; // for a switch: towards read and write

        static Operation switchAccess(bool enabling) { return {Kind::switchAccess, enabling}; }
        static Operation eject() { return {Kind::eject, false}; }
        // Two ejects are equal; two switches when they go the same way.
        bool operator==(const Operation &other) const {
            return kind == other.kind && (kind == Kind::eject || enabling == other.enabling);
        }
    };

    QUuid id;
    Drive drive;
    Operation operation;
    std::string message;
    std::optional<std::string> recovery;
    std::optional<std::string> detail;
    bool canForce = false;

    // The only way one is made: a new id, and the texts and the Force offer of `error`.
    static DriveOperationError make(const Drive &drive, Operation operation,
                                    const DriveServiceError &error);
};

} // namespace Tarsel
