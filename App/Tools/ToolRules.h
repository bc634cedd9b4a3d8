// What the drive tools' views show that holds no state of its own: the tools card's buttons for a
// drive, the formats the format sheet offers with their name rules, whether the file system and
// the helper are on, and the helper tip's action. The maintenance model is made in QML as
// DiskMaintenanceTask.
#pragma once

#include "Drives/AdminTool.h"
#include "Drives/Tools/DiskMaintenanceTask.h"
#include "Drives/Tools/DiskSpeedTest.h"
#include "Drives/Tools/MacFileCleanup.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

struct DiskMaintenanceTaskForeign {
    Q_GADGET
    QML_FOREIGN(Tarsel::DiskMaintenanceTask)
    QML_NAMED_ELEMENT(DiskMaintenanceTask)
};

struct DiskSpeedTestForeign {
    Q_GADGET
    QML_FOREIGN(Tarsel::DiskSpeedTest)
    QML_NAMED_ELEMENT(DiskSpeedTest)
};

struct MacFileCleanupForeign {
    Q_GADGET
    QML_FOREIGN(Tarsel::MacFileCleanup)
    QML_NAMED_ELEMENT(MacFileCleanup)
};

class ToolRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // How "Turn On Helper" registers the helper: the launchctl stand-in's bootstrap of the
    // helper's record, as root behind the administrator prompt. Only tests choose others.
    struct HelperRegistration {
        std::string launchctl;
        std::string record = "/usr/share/tarsel/LaunchDaemons/com.tarsel.app.helper.plist";
        AdminTool::Options admin = AdminTool::defaultOptions();
    };
    static HelperRegistration &helperRegistration();

    using QObject::QObject;

    // The card's five buttons for a drive map of the drive list, in order: each a map of kind,
    // symbol, title, subtitle and enabled.
    Q_INVOKABLE QVariantList toolButtons(const QVariantMap &drive) const;
    // The formats the form offers (NTFS, exFAT, FAT32): raw, title, detail.
    Q_INVOKABLE QVariantList formats() const;
    Q_INVOKABLE QString formatTitle(const QString &format) const;
    // A byte count as the drive list writes them (`drives` is the DriveListViewModel).
    Q_INVOKABLE QString byteCountText(QObject *drives, double bytes) const;
    // The speed test's texts.
    Q_INVOKABLE QString speedText(double bytesPerSecond) const {
        return DiskSpeedTest::speedText(bytesPerSecond);
    }
    // The speed test result's last sentence: the film sentence and how much was measured.
    Q_INVOKABLE QString measuredText(const QVariantMap &result, QObject *drives) const;
    Q_INVOKABLE QString sanitizedName(const QString &format, const QString &typed) const;
    // The hint under the name field, or empty when the name is written as typed (trimmed).
    Q_INVOKABLE QString nameHint(const QString &format, const QString &typed) const;
    // The FileSystemExtensionStatus is on; the HelperManager is enabled; it waits for approval.
    Q_INVOKABLE bool extensionEnabled(QObject *fileSystem) const;
    Q_INVOKABLE bool helperEnabled(QObject *helper) const;
    Q_INVOKABLE bool helperAwaitsApproval(QObject *helper) const;
    // Registers the helper through the administrator prompt, then reads its state again; a
    // failure or a closed prompt is dropped (the state says what came of it).
    Q_INVOKABLE void turnOnHelper(QObject *helper) const;
    // Puts `text` on the clipboard as plain text, replacing what was there.
    Q_INVOKABLE void copyText(const QString &text) const;
};

} // namespace Tarsel
