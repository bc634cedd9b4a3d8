// The drive list's services on this system: the disk monitor, the mount controller, the disk
// arbitration, the file-system extension's status and the mount probe's reports. The user
// defaults and the launch's update check belong to the app: a subclass gives them.
#pragma once

#include "Drives/DriveListServices.h"

namespace Tarsel {

class DiskMonitor;
class FileSystemExtensionStatus;
class MountController;

class DriveListSystemServices : public DriveListServices {
    Q_OBJECT

public:
    DriveListSystemServices(DiskMonitor &monitor, MountController &mounts,
                            FileSystemExtensionStatus &fileSystem, QObject *parent = nullptr);

    const std::vector<Drive> &monitorDrives() const override;
    QCoro::Task<void> refresh() override;
    void scheduleRefresh(std::chrono::milliseconds delay) override;
    QCoro::Task<Outcome> enableReadWrite(Drive drive, bool force) override;
    QCoro::Task<Outcome> makeReadOnly(Drive drive, bool force) override;
    QCoro::Task<Outcome> mount(Drive drive, bool readWrite) override;
    QCoro::Task<Outcome> unmountForUpdate(Drive drive) override;
    QCoro::Task<Outcome> eject(Drive drive, bool force) override;
    QCoro::Task<Outcome> forceUnmount(std::string bsdName, std::string action) override;
    QCoro::Task<Outcome> unmountAndEject(Drive drive) override;
    bool extensionEnabled() const override;
    QCoro::Task<void> refreshExtension() override;

private:
    DiskMonitor &monitor_;
    MountController &mounts_;
    FileSystemExtensionStatus &fileSystem_;
};

} // namespace Tarsel
