// What the sidebar and the drives pane show: the item in effect for a choice, the drive it names,
// the lock banner's rules, the key whose change re-syncs the file browser and what that re-sync
// does. Plain functions over the drive list; the pane's model (DrivesPaneModel) and the QML glue
// (Sidebar) call them.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/DriveLockReason.h"
#include "Drives/SidebarItem.h"
#include "Files/FileBrowserModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace Tarsel {

// A place is kept; a drive or a phone still listed is kept; a chosen drive no longer listed gives
// none; anything else falls back to the first drive, or to none without drives. The choice itself
// is never changed.
std::optional<SidebarItem> effectiveSidebarItem(const std::optional<SidebarItem> &chosen,
                                                const std::vector<Drive> &drives,
                                                const QStringList &deviceIDs);

// The listed drive the effective item names; none for a place, a phone or nothing.
std::optional<Drive> selectedDrive(const std::optional<SidebarItem> &effective,
                                   const std::vector<Drive> &drives);

// None until setup's requirements were checked; then the drive list's reason.
std::optional<DriveLockReason> paneLockReason(bool hasChecked, bool allSatisfied,
                                              bool finishingUpdate, bool restartNeeded);

// Above the empty state and above an NTFS drive's Overview page; never above a place, a phone, a
// native drive or the Files tab.
bool showsLockBanner(const std::optional<SidebarItem> &effective,
                     const std::optional<Drive> &selected, bool overviewTab);

// "none", "device:ID", "place:desktop", or "drive:" with the BSD name, mount point, access and
// whether a switch runs, joined by "|".
QString contentIdentity(const std::optional<SidebarItem> &effective,
                        const std::optional<Drive> &selected, bool switching);

// What re-syncing the primary browser does with the target root.
enum class BrowserSync {
    open,   // another root: open it at its last folder
    reload, // the same drive, no switch running: list the folder again
    keep,   // the same place or none, or a switch runs
};
BrowserSync browserSync(const std::optional<FileBrowserModel::Root> &target,
                        const std::optional<FileBrowserModel::Root> &current, bool driveSelected,
                        bool switching);

QString placeSymbol(Place place);

// The sidebar's rules for QML. Items are written as their keys ("drive:sdb1", "place:desktop",
// "device:ID"); an empty text is none.
class Sidebar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // `drives` is the DriveListViewModel, `phones` the PhoneLibrary (either may be null).
    Q_INVOKABLE QString effectiveItem(const QString &chosen, QObject *drives,
                                      QObject *phones) const;
    // Each place in the sidebar's order: key, title, symbol and url (its folder).
    Q_INVOKABLE QVariantList places() const;
    // The file URL of a local path (spaces, "#" and "?" kept as part of the path).
    Q_INVOKABLE QUrl fileUrl(const QString &path) const { return QUrl::fromLocalFile(path); }
};

} // namespace Tarsel
