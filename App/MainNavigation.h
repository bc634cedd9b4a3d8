// What the main window shows: the settings pages or the drive pages, which settings page, what the
// sidebar has selected, which tab of a drive page, one files pane or two, and which drive-tool
// sheet is up. The settings page and the drive tab survive a relaunch in the user defaults
// ("settings.selectedTab", "navigation.driveTab"); the rest starts afresh. Main thread only.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/SidebarItem.h"
#include "Platform/UserDefaults/UserDefaults.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Tarsel {

enum class DriveTab { files, overview };
QString rawValue(DriveTab tab);

enum class SettingsTab { general, system, about };
inline constexpr SettingsTab allSettingsTabs[] = {SettingsTab::general, SettingsTab::system,
                                                  SettingsTab::about};
QString rawValue(SettingsTab tab);
std::optional<SettingsTab> settingsTabFromRawValue(const QString &raw);
QString title(SettingsTab tab);
QString symbol(SettingsTab tab);

struct DriveToolSheet {
    enum class Kind { speed, health, check, format, cleanup };
    Kind kind = Kind::speed;
    Drive drive = {}; // the drive as it was when the tool was chosen

    static QString rawValue(Kind kind);
    // The kind, a colon and the drive's BSD name: "health:sdb1".
    QString id() const;
};

class MainNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app environment")
    Q_PROPERTY(
        bool showsSettings READ showsSettings WRITE setShowsSettings NOTIFY showsSettingsChanged)
    Q_PROPERTY(QString settingsTab READ settingsTabRawValue WRITE setSettingsTabRawValue NOTIFY
                   settingsTabChanged)
    Q_PROPERTY(
        QString sidebarItem READ sidebarItemKey WRITE setSidebarItemKey NOTIFY sidebarItemChanged)
    Q_PROPERTY(
        QString driveTab READ driveTabRawValue WRITE setDriveTabRawValue NOTIFY driveTabChanged)
    Q_PROPERTY(bool showsSideBySide READ showsSideBySide WRITE setShowsSideBySide NOTIFY
                   showsSideBySideChanged)
    Q_PROPERTY(QString driveTool READ driveToolId NOTIFY driveToolChanged)
    // The tool's kind ("check"...), empty without one; its drive as a value the tools' models
    // take; and what the sheets show of that drive: bsdName, name, format, totalSize, sizeText,
    // access (a case name), wholeDisk, mountPoint (absent when not mounted), nativeWritable.
    Q_PROPERTY(QString driveToolKind READ driveToolKind NOTIFY driveToolChanged)
    Q_PROPERTY(QVariant driveToolDrive READ driveToolDrive NOTIFY driveToolChanged)
    Q_PROPERTY(QVariantMap driveToolFacts READ driveToolFacts NOTIFY driveToolChanged)

public:
    explicit MainNavigation(UserDefaults &defaults = UserDefaults::standard(),
                            QObject *parent = nullptr);

    bool showsSettings() const { return showsSettings_; }
    void setShowsSettings(bool shows);
    SettingsTab settingsTab() const { return settingsTab_; }
    // Stores the tab on every write, also of the current one.
    void setSettingsTab(SettingsTab tab);
    const std::optional<SidebarItem> &sidebarItem() const { return sidebarItem_; }
    void setSidebarItem(std::optional<SidebarItem> item);
    DriveTab driveTab() const { return driveTab_; }
    void setDriveTab(DriveTab tab);
    bool showsSideBySide() const { return showsSideBySide_; }
    void setShowsSideBySide(bool shows);
    const std::optional<DriveToolSheet> &driveTool() const { return driveTool_; }
    void setDriveTool(std::optional<DriveToolSheet> sheet);

    QString settingsTabRawValue() const { return rawValue(settingsTab_); }
    // A raw value that names no tab is ignored.
    void setSettingsTabRawValue(const QString &raw);
    QString sidebarItemKey() const { return sidebarItem_ ? sidebarItem_->key() : QString(); }
    void setSidebarItemKey(const QString &key);
    QString driveTabRawValue() const { return rawValue(driveTab_); }
    void setDriveTabRawValue(const QString &raw);
    QString driveToolId() const { return driveTool_ ? driveTool_->id() : QString(); }
    QString driveToolKind() const;
    QVariant driveToolDrive() const;
    QVariantMap driveToolFacts() const;
    // A tools card's button: opens the tool `kind` for a copy of the drive list's entry for
    // `bsdName` as it is now (`drives` is the DriveListViewModel); nothing for a drive no longer
    // listed or a kind that names no tool.
    Q_INVOKABLE void openDriveTool(const QString &kind, QObject *drives, const QString &bsdName);

    // The Settings command: the tab is stored again and the settings pages open.
    Q_INVOKABLE void openSettings();
    // Closes the drive-tool sheet (the sheet was dismissed).
    Q_INVOKABLE void dismissDriveTool() { setDriveTool(std::nullopt); }

signals:
    void showsSettingsChanged();
    void settingsTabChanged();
    void sidebarItemChanged();
    void driveTabChanged();
    void showsSideBySideChanged();
    void driveToolChanged();

private:
    UserDefaults &defaults_;
    bool showsSettings_ = false;
    SettingsTab settingsTab_ = SettingsTab::general;
    std::optional<SidebarItem> sidebarItem_;
    DriveTab driveTab_ = DriveTab::files;
    bool showsSideBySide_ = false;
    std::optional<DriveToolSheet> driveTool_;
};

} // namespace Tarsel
