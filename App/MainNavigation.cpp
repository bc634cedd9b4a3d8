#include "App/MainNavigation.h"

#include "App/AppText.h"

#include <QDir>
#include <QHashFunctions>
#include <QStandardPaths>

namespace Tarsel {

QString rawValue(Place place) {
    switch (place) {
    case Place::desktop:
        return QStringLiteral("desktop");
    case Place::documents:
        return QStringLiteral("documents");
    case Place::downloads:
        return QStringLiteral("downloads");
    }
    return {};
}

std::optional<Place> placeFromRawValue(const QString &raw) {
    for (Place place : allPlaces)
        if (rawValue(place) == raw)
            return place;
    return std::nullopt;
}

QString title(Place place) {
    switch (place) {
    case Place::desktop:
        return App::text("Desktop", "The Desktop folder");
    case Place::documents:
        return App::text("Documents", "The Documents folder");
    case Place::downloads:
        return App::text("Downloads", "The Downloads folder");
    }
    return {};
}

QUrl url(Place place) {
    const auto location = place == Place::desktop     ? QStandardPaths::DesktopLocation
                          : place == Place::documents ? QStandardPaths::DocumentsLocation
                                                      : QStandardPaths::DownloadLocation;
    const QString home = QDir::homePath();
    QString path = QStandardPaths::writableLocation(location);
    // Qt answers the home folder itself where the desktop names no such folder.
    if (path.isEmpty() || QDir::cleanPath(path) == QDir::cleanPath(home)) {
        QString name = rawValue(place);
        name[0] = name[0].toUpper();
        path = home + '/' + name;
    }
    return QUrl::fromLocalFile(path);
}

QString rawValue(DriveTab tab) {
    return tab == DriveTab::overview ? QStringLiteral("overview") : QStringLiteral("files");
}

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
    for (SettingsTab tab : allSettingsTabs)
        if (rawValue(tab) == raw)
            return tab;
    return std::nullopt;
}

QString title(SettingsTab tab) {
    switch (tab) {
    case SettingsTab::general:
        return App::text("General", "Settings page title");
    case SettingsTab::system:
        return App::text("System", "Settings page title");
    case SettingsTab::about:
        return App::text("About", "Settings page title");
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

QString SidebarItem::key() const {
    switch (kind) {
    case Kind::drive:
        return QStringLiteral("drive:") + name;
    case Kind::place:
        return QStringLiteral("place:") + rawValue(place);
    case Kind::device:
        return QStringLiteral("device:") + name;
    }
    return {};
}

std::optional<SidebarItem> SidebarItem::fromKey(const QString &key) {
    const qsizetype colon = key.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    const QString kind = key.left(colon);
    const QString payload = key.mid(colon + 1);
    if (kind == QStringLiteral("drive"))
        return drive(payload);
    if (kind == QStringLiteral("device"))
        return device(payload);
    if (kind == QStringLiteral("place"))
        if (auto place = placeFromRawValue(payload))
            return atPlace(*place);
    return std::nullopt;
}

bool SidebarItem::operator==(const SidebarItem &other) const {
    if (kind != other.kind)
        return false;
    return kind == Kind::place ? place == other.place : name == other.name;
}

size_t qHash(const SidebarItem &item, size_t seed) {
    const size_t kind = ::qHash(static_cast<int>(item.kind), seed);
    return item.kind == SidebarItem::Kind::place ? ::qHash(static_cast<int>(item.place), kind)
                                                 : ::qHash(item.name, kind);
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

QString DriveToolSheet::id() const {
    return rawValue(kind) + ':' + QString::fromStdString(drive.bsdName);
}

namespace {
const QString settingsTabKey = QStringLiteral("settings.selectedTab");
const QString driveTabKey = QStringLiteral("navigation.driveTab");
} // namespace

MainNavigation::MainNavigation(UserDefaults &defaults, QObject *parent)
    : QObject(parent), defaults_(defaults) {
    if (auto stored = defaults_.string(settingsTabKey))
        settingsTab_ = settingsTabFromRawValue(*stored).value_or(SettingsTab::general);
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
    setDriveTab(raw == QStringLiteral("overview") ? DriveTab::overview : DriveTab::files);
}

void MainNavigation::setShowsSideBySide(bool shows) {
    if (showsSideBySide_ == shows)
        return;
    showsSideBySide_ = shows;
    emit showsSideBySideChanged();
}

void MainNavigation::setDriveTool(std::optional<DriveToolSheet> sheet) {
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
