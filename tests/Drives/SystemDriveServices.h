// The real services under a drive list in a system test: udisks2's sessions, the disk monitor
// over them and the diskutil stand-in, the mount controller without the helper, and Tarsel's file
// system as installed. Made as the app's composition root makes them.
#pragma once

#include "Drives/DiskArbitrationClient.h"
#include "Drives/DiskMonitor.h"
#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/MountController.h"
#include "Drives/Core/MountTable.h"
#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/DiskArbitration/UDisksSession.h"

#include <qcoro/qcorotask.h>

#include <unistd.h>

#include <memory>
#include <optional>

namespace tarsel::test {

struct SystemDriveServices {
    ::Platform::DiskArbitration::SessionFactory session;
    std::unique_ptr<Tarsel::DiskMonitor> monitor;
    std::unique_ptr<Tarsel::MountController> mounts;
    std::unique_ptr<Tarsel::FileSystemExtensionStatus> fileSystem;

    // Makes them and starts the monitor; none, or why the test cannot run here (for QSKIP).
    std::optional<const char *> start() {
        using namespace Tarsel;
        if (geteuid() != 0)
            return "needs root";
        session = [] { return ::Platform::DiskArbitration::makeUDisksSession(); };
        if (!session())
            return "udisks2 does not answer: run scripts/services start";
        DiskArbitrationClient::setSessionFactory(session);
        // As the app's composition root: ntfs-3g's mounts read as the system's NTFS driver.
        setSourceFileSystemProbe(::Platform::DiskArbitration::probedFileSystemType);
        DiskMonitor::Events events;
        events.session = session;
        monitor = std::make_unique<DiskMonitor>(
            DriveListing(DriveListing::systemSources(
                session, Diskutil(TARSEL_BIN_DIR "/diskutil", std::nullopt))),
            events, nullptr);
        mounts = std::make_unique<MountController>(nullptr);
        fileSystem = std::make_unique<FileSystemExtensionStatus>();
        QCoro::waitFor(fileSystem->refresh());
        if (fileSystem->kind() != FileSystemExtensionStatus::Kind::enabled)
            return "Tarsel's file system is not installed: run scripts/install";
        monitor->start();
        return std::nullopt;
    }
};

} // namespace tarsel::test
