// The drive list's services in the app: the system's disk monitor, mount controller, disk
// arbitration and extension status, with the app's own user defaults and this launch's update
// check.
#pragma once

#include "Drives/DriveListSystemServices.h"

namespace Tarsel {

class UpdateTracking;
class UserDefaults;

class AppDriveListServices : public DriveListSystemServices {
    Q_OBJECT

public:
    // Reads from `tracking`, now, whether this launch follows an update.
    AppDriveListServices(DiskMonitor &monitor, MountController &mounts,
                         FileSystemExtensionStatus &fileSystem, UserDefaults &defaults,
                         const UpdateTracking &tracking, QObject *parent = nullptr);

    std::optional<bool> autoEnableWriteAccess() const override;
    void setAutoEnableWriteAccess(bool enabled) override;
    std::optional<QDateTime> reopenDrivesSavedAt() const override;
    std::optional<ReopenList> reopenDrives() const override;
    void saveReopenDrives(const ReopenList &drives, const QDateTime &savedAt) override;
    void removeReopenDrives() override;
    bool updatedAtLaunch() const override { return updatedAtLaunch_; }

private:
    UserDefaults &defaults_;
    bool updatedAtLaunch_;
};

} // namespace Tarsel
