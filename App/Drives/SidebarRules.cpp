/*
 * Turns the stored sidebar choice and the current drive and device lists into what the pane shows.
 * effectiveSidebarItem settles the item first; selectedDrive then looks up its drive, and
 * showsLockBanner, contentIdentity and browserSync work from those results. The free functions
 * hold no state, so a caller has to run them again when a list changes. Sidebar wraps part of this
 * for QML, translating between items and their text keys.
 */
#include "App/Drives/SidebarRules.h"

#include "Drives/DriveListViewModel.h"
#include "Phones/PhoneLibrary.h"

#include <algorithm>

namespace Tarsel {

namespace {

bool listed(const std::vector<Drive> &drives, const QString &bsdName) {
    return std::any_of(drives.begin(), drives.end(), [&](const Drive &drive) {
        return QString::fromStdString(drive.bsdName) == bsdName;
    });
}

} // namespace

std::optional<SidebarItem> effectiveSidebarItem(const std::optional<SidebarItem> &chosen,
                                                const std::vector<Drive> &drives,
                                                const QStringList &deviceIDs) {
    if (chosen) {
        switch (chosen->kind) {
        case SidebarItem::Kind::place:
            return chosen;
        case SidebarItem::Kind::drive:
            // A drive that left the list (ejected, unplugged) leaves nothing chosen in its place,
            // so no other drive's Eject button lands under the pointer.
            if (listed(drives, chosen->name))
                return chosen;
            return std::nullopt;
        case SidebarItem::Kind::device:
            if (deviceIDs.contains(chosen->name))
                return chosen;
            // Unlike a missing drive, a missing device goes on to the fallback below: with sdb1
            // and sdc1 listed, an unplugged phone gives drive sdb1.
            break;
        }
    }
    if (drives.empty())
        return std::nullopt;
    return SidebarItem::drive(QString::fromStdString(drives.front().bsdName));
}

std::optional<Drive> selectedDrive(const std::optional<SidebarItem> &effective,
                                   const std::vector<Drive> &drives) {
    if (!effective || effective->kind != SidebarItem::Kind::drive)
        return std::nullopt;
    // Gives a copy of the list's entry, so the result stays valid after the list changes but
    // doesn't follow it.
    for (const Drive &drive : drives)
        if (QString::fromStdString(drive.bsdName) == effective->name)
            return drive;
    return std::nullopt;
}

std::optional<DriveLockReason> paneLockReason(bool hasChecked, bool allSatisfied,
                                              bool finishingUpdate, bool restartNeeded) {
    // Before the first check the other flags are not looked at, so no lock reason shows too early.
    if (!hasChecked)
        return std::nullopt;
    return DriveListViewModel::lockReason(allSatisfied, finishingUpdate, restartNeeded);
}

bool showsLockBanner(const std::optional<SidebarItem> &effective,
                     const std::optional<Drive> &selected, bool overviewTab) {
    if (!effective)
        return true;
    // A place or a phone arrives here with no selected drive, so this one test rules them out
    // along with native drives.
    if (!selected || selected->access == Drive::Access::native)
        return false;
    return overviewTab;
}

QString contentIdentity(const std::optional<SidebarItem> &effective,
                        const std::optional<Drive> &selected, bool switching) {
    if (!effective)
        return QStringLiteral("none");
    if (effective->kind != SidebarItem::Kind::drive)
        return effective->key();
    QStringList fields;
    // A change in one of these fields changes the text. Drive sdb1 mounted at /media/usb gives
    // "drive:sdb1|/media/usb|", then the access name and "|false"; unmounting it leaves the second
    // field empty.
    if (selected) {
        fields << QString::fromStdString(selected->bsdName)
               << QString::fromStdString(selected->mountPoint.value_or(std::string()))
               << DriveListViewModel::caseName(selected->access) << (switching ? "true" : "false");
    } else {
        // Keeps the same four fields when the drive isn't found, giving "drive:||noDrive|false"
        // whatever the value of switching.
        fields << QString() << QString() << QStringLiteral("noDrive") << QStringLiteral("false");
    }
    return QStringLiteral("drive:") + fields.join('|');
}

BrowserSync browserSync(const std::optional<FileBrowserModel::Root> &target,
                        const std::optional<FileBrowserModel::Root> &current, bool driveSelected,
                        bool switching) {
    // Two empty roots compare equal, so going from no root to no root opens nothing.
    if (target != current)
        return BrowserSync::open;
    // A root that differs is opened even while a switch runs; the switch only holds back the
    // reload of an unchanged one.
    return driveSelected && !switching ? BrowserSync::reload : BrowserSync::keep;
}

QString placeSymbol(Place place) {
    switch (place) {
    case Place::desktop:
        return QStringLiteral("menubar.dock.rectangle");
    case Place::documents:
        return QStringLiteral("doc");
    case Place::downloads:
        return QStringLiteral("arrow.down.circle");
    }
    return {};
}

QString Sidebar::effectiveItem(const QString &chosen, QObject *drives, QObject *phones) const {
    // The cast gives null for a null pointer or an object of another type; both then count as an
    // empty drive list, and the phones below are treated alike.
    const auto *model = qobject_cast<DriveListViewModel *>(drives);
    QStringList ids;
    if (const auto *library = qobject_cast<PhoneLibrary *>(phones))
        for (const auto &device : library->devices())
            ids << device->id();
    const auto effective = effectiveSidebarItem(
        SidebarItem::fromKey(chosen), model ? model->drives() : std::vector<Drive>(), ids);
    return effective ? effective->key() : QString();
}

QVariantList Sidebar::places() const {
    QVariantList list;
    for (Place place : allPlaces)
        list.append(QVariantMap{{"key", SidebarItem::atPlace(place).key()},
                                {"title", title(place)},
                                {"symbol", placeSymbol(place)},
                                {"url", url(place)}});
    return list;
}

} // namespace Tarsel
