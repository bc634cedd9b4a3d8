// A child process that quits as the app does while the disk monitor scans: it runs the system's
// drive listing over udisks2, starts one scan after another, and returns from main right after the
// third has begun, so a scan is on a worker thread while the process exits. Workers that read the
// mounted volumes over and over (a scan's last step) keep the process's shared objects in use
// through the whole exit. Exits 0, or 2 when udisks2 does not answer.
#include "Drives/DiskMonitor.h"
#include "Platform/DiskArbitration/UDisksSession.h"
#include "Platform/Dispatch/Dispatch.h"
#include "Platform/Volumes/Volumes.h"

#include <QCoreApplication>

#include <latch>
#include <memory>

using namespace Tarsel;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 64;
    const Platform::DiskArbitration::SessionFactory session = [] {
        return Platform::DiskArbitration::makeUDisksSession();
    };
    if (!session())
        return 2;
    DiskMonitor::Events events;
    events.session = session;
    auto monitor = std::make_unique<DiskMonitor>(
        DriveListing(DriveListing::systemSources(session, Diskutil(argv[1], std::nullopt))), events,
        nullptr);
    int started = 0;
    auto scanAgain = [&] {
        monitor->refresh();
        if (++started == 3)
            app.quit();
    };
    QObject::connect(monitor.get(), &DiskMonitor::isScanningChanged, &app, [&] {
        if (!monitor->isScanning())
            scanAgain();
    });
    constexpr int readers = 4;
    std::latch reading(readers);
    for (int i = 0; i < readers; ++i)
        Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::utility)->async([&reading] {
            Platform::Volumes::mountedVolumes(true);
            reading.count_down();
            for (;;)
                Platform::Volumes::mountedVolumes(true);
        });
    reading.wait();
    monitor->start();
    return app.exec();
}
