/*
 * Keeps the drive list's settings in the user defaults: the automatic write access choice and the
 * drives to reopen, with the time they were saved. Stored values go through one Boolean reader
 * that accepts real Booleans and their text, and unreadable data comes back as no value. The list
 * and its time are saved and removed together.
 */
#include "App/AppDriveListServices.h"

#include "Platform/UserDefaults/UserDefaults.h"
#include "Drives/UpdateTracking.h"

#include <QVariantMap>

namespace Tarsel {
namespace {

// Saved settings are found by these exact strings, so changing one leaves the existing values
// unread.
const QString autoEnableKey = QStringLiteral("drives.autoEnableWriteAccess");
const QString reopenKey = QStringLiteral("update.reopenDrives");
const QString reopenSavedAtKey = QStringLiteral("update.reopenDrivesSavedAt");

// A stored Boolean: one we wrote, or its text as the file gives it back.
std::optional<bool> boolean(const QVariant &stored) {
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString) {
        if (stored.toString() == QLatin1String("true"))
            return true;
        if (stored.toString() == QLatin1String("false"))
            return false;
    }
    // A missing value or other text, such as "1" or "True", is no answer, which callers can tell
    // apart from a stored false.
    return std::nullopt;
}

} // namespace

AppDriveListServices::AppDriveListServices(DiskMonitor &monitor, MountController &mounts,
                                           FileSystemExtensionStatus &fileSystem,
                                           UserDefaults &defaults, const UpdateTracking &tracking,
                                           QObject *parent)
    : DriveListSystemServices(monitor, mounts, fileSystem, parent), defaults_(defaults),
      updatedAtLaunch_(tracking.launchedAfterUpdate()) {}

std::optional<bool> AppDriveListServices::autoEnableWriteAccess() const {
    return boolean(defaults_.value(autoEnableKey));
}

void AppDriveListServices::setAutoEnableWriteAccess(bool enabled) {
    defaults_.setValue(autoEnableKey, enabled);
}

std::optional<QDateTime> AppDriveListServices::reopenDrivesSavedAt() const {
    return defaults_.date(reopenSavedAtKey);
}

std::optional<DriveListServices::ReopenList> AppDriveListServices::reopenDrives() const {
    const QVariant stored = defaults_.value(reopenKey);
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    ReopenList drives;
    const QVariantMap map = stored.toMap();
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        const auto readWrite = boolean(entry.value());
        // One unreadable entry rejects the whole list: "true" for one drive and "7" for another
        // gives no list, not a list of one. A stored empty map still gives an empty list.
        if (!readWrite)
            return std::nullopt;
        drives[entry.key().toStdString()] = *readWrite;
    }
    return drives;
}

void AppDriveListServices::saveReopenDrives(const ReopenList &drives, const QDateTime &savedAt) {
    QVariantMap map;
    for (const auto &[key, readWrite] : drives)
        map.insert(QString::fromStdString(key), readWrite);
    defaults_.setValue(reopenKey, map);
    defaults_.setDate(reopenSavedAtKey, savedAt);
}

void AppDriveListServices::removeReopenDrives() {
    defaults_.remove(reopenKey);
    defaults_.remove(reopenSavedAtKey);
}

} // namespace Tarsel
