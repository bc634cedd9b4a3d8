// Changes how a drive is mounted: write access on and off for an NTFS partition, mounting one that
// is not mounted, unmounting before an app update, and ejecting a disk. It asks the disk
// arbitration first and falls back on the privileged helper's remount when the system does not
// hand the partition to Tarsel's file system itself. A busy volume gives DriveInUseByAppsError;
// every other failure a complete sentence. It keeps nothing between calls and publishes nothing:
// the drive list rescans afterwards. Lives on the main thread.
#pragma once

#include "Drives/DiskArbitrationClient.h"
#include "Drives/Core/Drive.h"
#include "Drives/DriveInUseByAppsError.h"
#include "Drives/HelperClient.h"
#include "Drives/Core/HelperProtocol.h"
#include "Drives/Core/MountTable.h"
#include "Platform/System/DeviceNames.h"

#include <qcoro/qcorotask.h>

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tarsel {

class HelperManager;

class MountController {
public:
    // A helper's failure travels unchanged, as its send reported it.
    using Error = std::variant<DriveInUseByAppsError, HelperError, DiskArbitrationClient::Failure,
                               HelperSendError>;
    using Outcome = std::optional<Error>; // nothing: done

    struct Settings {
        std::function<std::vector<MountEntry>()> mountTable = [] { return Tarsel::mountTable(); };
        const Platform::DeviceNames *names = &Platform::systemDeviceNames();
        double helperTimeout = 150; // seconds
        // After a forced unmount, how long the mount that follows waits for the unmounted
        // volume's server to let go of the device.
        std::chrono::milliseconds releaseWait{60'000};
        // The processes serving a mount of Tarsel's file system from `device` (/dev/sdb1): the
        // mount helper's, by their command line. Called off the main thread.
        std::function<std::vector<pid_t>(const std::string &device)> servers = serversOf;
        // Whether this user can write at a mount point; nothing when it can't tell (no answer in
        // time, no such folder here).
        std::function<std::optional<bool>(const std::string &path)> writable = writableByUser;
    };
    static std::vector<pid_t> serversOf(const std::string &device);
    static std::optional<bool> writableByUser(const std::string &mountPoint);

    explicit MountController(HelperManager *helper);
    MountController(HelperManager *helper, Settings settings);

    QCoro::Task<Outcome> enableReadWrite(Drive drive, bool force);
    QCoro::Task<Outcome> makeReadOnly(Drive drive, bool force);
    QCoro::Task<Outcome> mount(Drive drive, bool readWrite);
    QCoro::Task<Outcome> unmountForUpdate(Drive drive);
    QCoro::Task<Outcome> eject(Drive drive, bool force);

    // The mounted volumes of the whole disk `wholeDisk` (itself or its partitions), in mount-table
    // order.
    std::vector<std::string> volumesOfDisk(const std::string &wholeDisk) const;

    // Fails with notNTFS when the drive is mounted with another file system.
    std::optional<HelperError> verifyNTFS(const Drive &drive) const;

    // The text shown for an error, and its recovery suggestion when it has one.
    static std::string message(const Error &error);
    static std::optional<std::string> recovery(const Error &error);

private:
    // The error for a busy drive, naming the apps that hold it: looked up off the main thread,
    // for 2 seconds at most (none are named when the lookup takes longer).
    QCoro::Task<DriveInUseByAppsError> inUse(const Drive &drive,
                                             DriveInUseByAppsError::Action action) const;
    bool helperEnabled() const;
    QCoro::Task<Outcome> remount(const Drive &drive, bool readOnly, bool force);
    // Asks the helper to unmount `volume`, a partition of the drive's disk (or the drive).
    QCoro::Task<Outcome> helperUnmount(const Drive &drive, std::string volume,
                                       DriveInUseByAppsError::Action action, bool force);
    // Mounts the drive again after its unmount (read-only or as the system chooses). A forced
    // unmount of a volume an app still uses only detaches it: its server goes on serving the app
    // and the kernel keeps the device claimed until the app lets go, refusing every mount of it
    // meanwhile. So after one, this waits first for the server to end.
    QCoro::Task<DiskArbitrationClient::Outcome> mountAgain(const Drive &drive, bool readOnly,
                                                           bool forced);
    // Waits, off the main thread and for releaseWait at most, until no server serves the
    // drive's device.
    QCoro::Task<> awaitServersEnd(const Drive &drive) const;

    HelperManager *helper_;
    Settings settings_;
};

} // namespace Tarsel
