/*
 * Keeps the main window's navigation state and tells QML when it changes. The setters signal only
 * on a difference, but the two stored choices, settings page and drive tab, are written on every
 * set. Enum values travel to QML and the user defaults as fixed raw names, which the constructor
 * turns back into tabs. A drive tool is opened from a copy of a listed drive, and the properties
 * its sheet reads are derived from that copy.
 */
#include "App/MainNavigation.h"

#include "App/ByteCount.h"
#include "Drives/DriveListViewModel.h"
#include "Drives/Tools/DiskMaintenanceTask.h"

#include "Platform/Bundle/Localized.h"

namespace Tarsel {

QString rawValue(DriveTab tab) {
    return tab == DriveTab::overview ? QStringLiteral("overview") : QStringLiteral("files");
}

// These names are stored and compared, so unlike title() they aren't localized. Renaming one would
// make a stored choice unreadable, and the constructor would fall back to general.
QString rawValue(SettingsTab tab) {
    switch (tab) {
    case SettingsTab::general:
        return QStringLiteral("general");
    case SettingsTab::system:
        return QStringLiteral("system");
    case SettingsTab::about:
        return QStringLiteral("about");
    }
    return {};
}

std::optional<SettingsTab> settingsTabFromRawValue(const QString &raw) {
    // A tab missing from allSettingsTabs would still be stored by setSettingsTab, yet never be
    // recognized here.
    for (SettingsTab tab : allSettingsTabs)
        if (rawValue(tab) == raw)
            return tab;
    return std::nullopt;
}

QString title(SettingsTab tab) {
    switch (tab) {
    case SettingsTab::general:
        return Tarsel::localized("General", "Settings page title");
    case SettingsTab::system:
        return Tarsel::localized("System", "Settings page title");
    case SettingsTab::about:
        return Tarsel::localized("About", "Settings page title");
    }
    return {};
}

QString symbol(SettingsTab tab) {
    switch (tab) {
    case SettingsTab::general:
        return QStringLiteral("gearshape");
    case SettingsTab::system:
        return QStringLiteral("checkmark.shield");
    case SettingsTab::about:
        return QStringLiteral("info.circle");
    }
    return {};
}

QString DriveToolSheet::rawValue(Kind kind) {
    switch (kind) {
    case Kind::speed:
        return QStringLiteral("speed");
    case Kind::health:
        return QStringLiteral("health");
    case Kind::check:
        return QStringLiteral("check");
    case Kind::format:
        return QStringLiteral("format");
    case Kind::cleanup:
        return QStringLiteral("cleanup");
    }
    return {};
}

// Never empty, since the colon is there even with an empty BSD name; setDriveTool relies on this
// to tell a sheet from none.
QString DriveToolSheet::id() const {
    return rawValue(kind) + ':' + QString::fromStdString(drive.bsdName);
}

namespace {
const QString settingsTabKey = QStringLiteral("settings.selectedTab");
const QString driveTabKey = QStringLiteral("navigation.driveTab");
} // namespace

MainNavigation::MainNavigation(UserDefaults &defaults, QObject *parent)
    : QObject(parent), defaults_(defaults) {
    // The members are set directly, not through the setters, so starting up neither writes the
    // defaults nor signals.
    if (auto stored = defaults_.string(settingsTabKey))
        settingsTab_ = settingsTabFromRawValue(*stored).value_or(SettingsTab::general);
    // A missing value compares unequal to "overview" and so gives files, as an unknown one does.
    driveTab_ = defaults_.string(driveTabKey) == QStringLiteral("overview") ? DriveTab::overview
                                                                            : DriveTab::files;
}

void MainNavigation::setShowsSettings(bool shows) {
    if (showsSettings_ == shows)
        return;
    showsSettings_ = shows;
    emit showsSettingsChanged();
}

void MainNavigation::setSettingsTab(SettingsTab tab) {
    const bool changed = settingsTab_ != tab;
    settingsTab_ = tab;
    defaults_.setValue(settingsTabKey, rawValue(tab));
    if (changed)
        emit settingsTabChanged();
}

void MainNavigation::setSettingsTabRawValue(const QString &raw) {
    if (auto tab = settingsTabFromRawValue(raw))
        setSettingsTab(*tab);
}

void MainNavigation::setSidebarItem(std::optional<SidebarItem> item) {
    if (sidebarItem_ == item)
        return;
    sidebarItem_ = std::move(item);
    emit sidebarItemChanged();
}

void MainNavigation::setSidebarItemKey(const QString &key) {
    // If fromKey yields no item, the selection is cleared, whereas setSettingsTabRawValue leaves
    // the tab alone for a name it doesn't know.
    setSidebarItem(SidebarItem::fromKey(key));
}

void MainNavigation::setDriveTab(DriveTab tab) {
    const bool changed = driveTab_ != tab;
    driveTab_ = tab;
    defaults_.setValue(driveTabKey, rawValue(tab));
    if (changed)
        emit driveTabChanged();
}

void MainNavigation::setDriveTabRawValue(const QString &raw) {
    // Any name but "overview" selects files and is stored as such; an empty string isn't ignored.
    setDriveTab(raw == QStringLiteral("overview") ? DriveTab::overview : DriveTab::files);
}

void MainNavigation::setShowsSideBySide(bool shows) {
    if (showsSideBySide_ == shows)
        return;
    showsSideBySide_ = shows;
    emit showsSideBySideChanged();
}

QString MainNavigation::driveToolKind() const {
    return driveTool_ ? DriveToolSheet::rawValue(driveTool_->kind) : QString();
}

QVariant MainNavigation::driveToolDrive() const {
    return driveTool_ ? QVariant::fromValue(driveTool_->drive) : QVariant();
}

QVariantMap MainNavigation::driveToolFacts() const {
    if (!driveTool_) {
        return {};
    }
    const Drive &drive = driveTool_->drive;
    // totalSize goes out as a double because that is what a JavaScript number is; it stays exact
    // up to 2^53 bytes.
    QVariantMap facts{
        {QStringLiteral("bsdName"), QString::fromStdString(drive.bsdName)},
        {QStringLiteral("name"), QString::fromStdString(drive.name)},
        {QStringLiteral("format"), QString::fromStdString(drive.format)},
        {QStringLiteral("totalSize"), static_cast<double>(drive.totalSize)},
        {QStringLiteral("sizeText"), byteCountText(drive.totalSize)},
        {QStringLiteral("access"), DriveListViewModel::caseName(drive.access)},
        {QStringLiteral("wholeDisk"), QString::fromStdString(drive.wholeDisk)},
        {QStringLiteral("nativeWritable"), drive.nativeWritable},
    };
    // For an unmounted drive the key is left out, so QML reads undefined rather than an empty
    // path.
    if (drive.mountPoint) {
        facts.insert(QStringLiteral("mountPoint"), QString::fromStdString(*drive.mountPoint));
    }
    return facts;
}

void MainNavigation::openDriveTool(const QString &kind, QObject *drives, const QString &bsdName) {
    auto *list = qobject_cast<DriveListViewModel *>(drives);
    if (!list) {
        return;
    }
    // The kind is found by its raw name, so a tool added to the enum must also join this list
    // before it can be opened.
    for (auto candidate :
         {DriveToolSheet::Kind::speed, DriveToolSheet::Kind::health, DriveToolSheet::Kind::check,
          DriveToolSheet::Kind::format, DriveToolSheet::Kind::cleanup}) {
        if (DriveToolSheet::rawValue(candidate) != kind) {
            continue;
        }
        for (const Drive &drive : list->drives()) {
            if (drive.bsdName == bsdName.toStdString()) {
                // The sheet gets its copy before driveToolChanged goes out, and the return ends
                // both loops, so the iteration isn't resumed after slots have run.
                setDriveTool(DriveToolSheet{candidate, drive});
                return;
            }
        }
    }
}

void MainNavigation::setDriveTool(std::optional<DriveToolSheet> sheet) {
    // Taken before the move, as the old sheet is gone afterwards. Only the id is compared:
    // choosing "health" again for the same drive replaces the copy without a signal.
    const QString before = driveToolId();
    driveTool_ = std::move(sheet);
    if (driveToolId() != before || driveTool_.has_value() != !before.isEmpty())
        emit driveToolChanged();
}

void MainNavigation::openSettings() {
    setSettingsTab(settingsTab_);
    setShowsSettings(true);
}

} // namespace Tarsel
