/*
 * Builds the localized texts for a volume that is busy: one says which apps use it, the other what
 * to do about it. Both insert the list made by appList(), and both have separate wording for when
 * no app is known.
 */
#include "Drives/DriveInUseByAppsError.h"

#include "Platform/Bundle/Localized.h"

namespace Tarsel {
namespace {

QString q(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace

// Names up to three apps in full. The names go into one arg() call together, which fills the
// places in a single pass, so a name that itself contains "%2" is not filled in again.
std::string DriveInUseByAppsError::appList(const std::vector<std::string> &apps) {
    switch (apps.size()) {
    case 0:
        return {};
    case 1:
        return apps[0];
    case 2:
        return Tarsel::localized("%1 and %2").arg(q(apps[0]), q(apps[1])).toStdString();
    case 3:
        return Tarsel::localized("%1, %2 and %3").arg(q(apps[0]), q(apps[1]), q(apps[2])).toStdString();
    // Four or more apps: the first two are named and the rest counted, so five apps A to E give
    // "A, B and 3 more". The count is at least 2 here, so the plural always fits.
    default:
        return Tarsel::localized("%1, %2 and %3 more")
            .arg(q(apps[0]), q(apps[1]), QString::number(apps.size() - 2))
            .toStdString();
    }
}

std::string DriveInUseByAppsError::errorDescription() const {
    if (apps.empty()) {
        return Tarsel::localized("“%1” is in use.").arg(q(driveName)).toStdString();
    }
    // For a drive Data and the apps A and B this reads: “Data” is in use by A and B.
    return Tarsel::localized("“%1” is in use by %2.").arg(q(driveName), q(appList(apps))).toStdString();
}

// The action picks the advice, and the number of apps its wording: none speaks of open files and
// file manager windows, one says "quit it", more say "quit them".
std::string DriveInUseByAppsError::recoverySuggestion() const {
    const QString name = q(driveName);
    const QString list = q(appList(apps));
    switch (action) {
    case Action::eject:
        if (apps.empty()) {
            return Tarsel::localized("Close the files and file manager windows open on %1, then eject "
                             "again. Force Eject ejects it anyway; unsaved changes in those files "
                             "can be lost.")
                .arg(name)
                .toStdString();
        }
        // The empty list has returned above, so the second wording means two apps or more.
        return (apps.size() == 1
                    ? Tarsel::localized("Close the files on %1 in %2 (or quit it), then eject again. "
                                "Force Eject ejects it anyway; unsaved changes in those files can "
                                "be lost.")
                    : Tarsel::localized("Close the files on %1 in %2 (or quit them), then eject again. "
                                "Force Eject ejects it anyway; unsaved changes in those files can "
                                "be lost."))
            .arg(name, list)
            .toStdString();
    // This is the struct's default action, so its advice also appears when the creator of the
    // error sets none.
    case Action::switchAccess:
        if (apps.empty()) {
            return Tarsel::localized("Close the files and file manager windows open on %1, then try "
                             "again. Force switches it anyway; unsaved changes in those files can "
                             "be lost.")
                .arg(name)
                .toStdString();
        }
        return (apps.size() == 1
                    ? Tarsel::localized("Close the files on %1 in %2 (or quit it), then try again. Force "
                                "switches it anyway; unsaved changes in those files can be lost.")
                    : Tarsel::localized("Close the files on %1 in %2 (or quit them), then try again. "
                                "Force switches it anyway; unsaved changes in those files can be "
                                "lost."))
            .arg(name, list)
            .toStdString();
    // Unlike the other two, this advice offers no Force and points to Try Again.
    case Action::update:
        if (apps.empty()) {
            return Tarsel::localized("Close the files and file manager windows open on %1, then click "
                             "Try Again. Tarsel puts drives away before it updates, so nothing is "
                             "cut off.")
                .arg(name)
                .toStdString();
        }
        return (apps.size() == 1
                    ? Tarsel::localized("Close the files on %1 in %2 (or quit it), then click Try Again. "
                                "Tarsel puts drives away before it updates, so nothing is cut off.")
                    : Tarsel::localized("Close the files on %1 in %2 (or quit them), then click Try "
                                "Again. Tarsel puts drives away before it updates, so nothing is "
                                "cut off."))
            .arg(name, list)
            .toStdString();
    }
    // Each case above returns, so this is reached only by a value outside them; a new Action
    // without a case of its own would end up here with no advice.
    return {};
}

} // namespace Tarsel
