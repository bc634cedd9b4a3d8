// The disk monitor on real disks: test drives (loop devices listed as USB sticks), udisks2's events
// and the diskutil stand-in. Needs root and the system services (scripts/services start).
#include "Drives/DiskMonitor.h"

#include "Drives/MountProbe.h"
#include "Platform/DiskArbitration/UDisksSession.h"

#include "tests/Support/AwaitTask.h"
#include "tests/Support/MountHelpers.h"
#include "tests/Support/TestDrive.h"
#include "tests/Support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace Tarsel;

namespace {

const Drive *find(const DiskMonitor &monitor, const std::string &bsdName) {
    for (const auto &drive : monitor.drives()) {
        if (drive.bsdName == bsdName) {
            return &drive;
        }
    }
    return nullptr;
}

// A running monitor over udisks2 and the diskutil stand-in.
struct RunningMonitor {
    explicit RunningMonitor(const UpdateTracking *updates = nullptr)
        : monitor(DriveListing(DriveListing::systemSources(
                      session, Diskutil(TARSEL_BIN_DIR "/diskutil", std::nullopt))),
                  events(), updates) {
        monitor.start();
    }
    static DiskMonitor::Events events() {
        DiskMonitor::Events events;
        events.session = session;
        return events;
    }
    static Platform::DiskArbitration::SessionPtr session() {
        return Platform::DiskArbitration::makeUDisksSession();
    }
    // The drive once the monitor shows it as `access` (through events and the monitor's own
    // scans only), or nothing when it never does.
    const Drive *await(const std::string &bsdName, Drive::Access access) {
        const bool shown = QTest::qWaitFor(
            [&] { return find(monitor, bsdName) && find(monitor, bsdName)->access == access; },
            60'000);
        return shown ? find(monitor, bsdName) : nullptr;
    }

    DiskMonitor monitor;
};

pid_t parentOf(pid_t pid) {
    const std::string stat = tarsel::test::readProcFile("/proc/" + std::to_string(pid) + "/stat");
    const auto end = stat.rfind(')'); // after the program's name, which may hold spaces
    int parent = 0;
    char state = 0;
    if (end == std::string::npos ||
        std::sscanf(stat.c_str() + end + 1, " %c %d", &state, &parent) != 2) {
        return -1;
    }
    return parent;
}

struct AfterUpdate final : UpdateTracking {
    bool launchedAfterUpdate() const override { return true; }
    bool updatedSinceBoot() const override { return true; }
};

std::optional<QString> skipReason() {
    if (geteuid() != 0) {
        return "needs root";
    }
    if (!Platform::DiskArbitration::makeUDisksSession()) {
        return "udisks2 does not answer: run scripts/services start";
    }
    if (::access("/sbin/mount.tarsel", X_OK) != 0) {
        return "Tarsel's file system is not installed: run scripts/install build";
    }
    return std::nullopt;
}

bool mounts(const std::vector<std::string> &arguments) {
    const auto result = tarsel::test::runCommand(arguments);
    if (result.exitCode != 0) {
        qWarning("%s", result.output.c_str());
    }
    return result.exitCode == 0;
}

} // namespace

class DiskMonitorSystemTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        if (auto reason = skipReason()) {
            QSKIP(qPrintable(*reason));
        }
    }

    void attachingMountingAndDetachingShowInTheList() {
        RunningMonitor running;
        DiskMonitor &monitor = running.monitor;

        QTemporaryDir folder;
        const std::string image = folder.path().toStdString() + "/mbr.img";
        QVERIFY(tarsel::test::makeMBRImage(image));
        tarsel::test::TestDrive drive(image);
        QVERIFY(!drive.disk().empty());
        const std::string ntfs = drive.partition(1), ext4 = drive.partition(2);

        QTRY_VERIFY_WITH_TIMEOUT(find(monitor, ntfs) != nullptr, 30'000);
        QCOMPARE(find(monitor, ntfs)->access, Drive::Access::notMounted);
        QCOMPARE(find(monitor, ntfs)->name, std::string("MBR NTFS"));
        QCOMPARE(find(monitor, ntfs)->wholeDisk, drive.disk());

        const std::string point = folder.path().toStdString() + "/ext4";
        QVERIFY(QDir().mkpath(QString::fromStdString(point)));
        QCOMPARE(tarsel::test::runCommand({"mount", "/dev/" + ext4, point}).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(find(monitor, ext4) != nullptr, 30'000);
        QCOMPARE(find(monitor, ext4)->access, Drive::Access::native);
        QCOMPARE(find(monitor, ext4)->mountPoint, std::optional(point));
        QVERIFY(find(monitor, ext4)->nativeWritable);
        QCOMPARE(tarsel::test::runCommand({"umount", point}).exitCode, 0);

        drive.detach();
        QTRY_VERIFY_WITH_TIMEOUT(find(monitor, ntfs) == nullptr, 30'000);
    }

    // Each way of mounting the NTFS partition shows as its access, with its mount point.
    void theWayAPartitionIsMountedIsItsAccess() {
        RunningMonitor running;
        QTemporaryDir folder;
        const std::string image = folder.path().toStdString() + "/mbr.img";
        QVERIFY(tarsel::test::makeMBRImage(image));
        tarsel::test::TestDrive drive(image);
        QVERIFY(!drive.disk().empty());
        const std::string ntfs = drive.partition(1), node = "/dev/" + ntfs;
        const std::string point = folder.path().toStdString() + "/ntfs";
        QVERIFY(QDir().mkpath(QString::fromStdString(point)));
        QVERIFY(running.await(ntfs, Drive::Access::notMounted));

        const struct {
            std::vector<std::string> mount;
            Drive::Access access;
        } ways[] = {
            {{"mount", "-t", "tarsel", node, point}, Drive::Access::readWrite},
            {{"mount", "-t", "tarsel", "-o", "rdonly", node, point}, Drive::Access::readOnlyTarsel},
            {{"mount", "-t", "ntfs-3g", "-o", "ro", node, point}, Drive::Access::readOnlySystem},
        };
        for (const auto &way : ways) {
            QVERIFY(mounts(way.mount));
            const Drive *shown = running.await(ntfs, way.access);
            QVERIFY2(shown, way.mount[2].c_str());
            QCOMPARE(shown->mountPoint, std::optional(point));
            QCOMPARE(shown->format, std::string("NTFS"));
            QVERIFY(!shown->isDisconnected);
            QVERIFY(mounts({"umount", point}));
            QVERIFY(running.await(ntfs, Drive::Access::notMounted));
        }
    }

    // In the window after an update every mount of Tarsel's file system is probed: one whose
    // server is stopped shows as disconnected, and the scan still ends. Once the server is
    // killed, a failure reported inside it still finds its mount point.
    void aHungServerShowsDisconnected() {
        AfterUpdate updates;
        RunningMonitor running(&updates);
        QTemporaryDir folder;
        const std::string image = folder.path().toStdString() + "/mbr.img";
        QVERIFY(tarsel::test::makeMBRImage(image));
        tarsel::test::TestDrive drive(image);
        QVERIFY(!drive.disk().empty());
        const std::string ntfs = drive.partition(1), node = "/dev/" + ntfs;
        const std::string point = folder.path().toStdString() + "/ntfs";
        QVERIFY(QDir().mkpath(QString::fromStdString(point)));
        QVERIFY(mounts({"mount", "-t", "tarsel", node, point}));
        const Drive *mounted = running.await(ntfs, Drive::Access::readWrite);
        QVERIFY(mounted && !mounted->isDisconnected);
        QVERIFY(MountProbe::needsProbe(point));

        // mount.tarsel is two processes: a watcher, and the server it forked.
        const auto processes = tarsel::test::findProcesses("mount.tarsel", node);
        QCOMPARE(processes.size(), size_t(2));
        const bool firstIsWatcher = parentOf(processes[1]) == processes[0];
        const pid_t watcher = processes[firstIsWatcher ? 0 : 1];
        const pid_t server = processes[firstIsWatcher ? 1 : 0];
        QCOMPARE(parentOf(server), watcher);
        QCOMPARE(::kill(server, SIGSTOP), 0);
        struct Killer { // neither outlives the test, stopped or not
            pid_t watcher, server;
            ~Killer() {
                ::kill(watcher, SIGKILL);
                ::kill(server, SIGKILL);
            }
        } killer{watcher, server};

        QCoro::waitFor(running.monitor.refresh()); // ends, though the mount hangs
        const Drive *hung = find(running.monitor, ntfs);
        QVERIFY(hung);
        QCOMPARE(hung->access, Drive::Access::readWrite);
        QVERIFY(hung->isDisconnected);

        // Both killed, the watcher first: nobody takes the dead mount out of the table.
        QCOMPARE(::kill(watcher, SIGKILL), 0);
        QCOMPARE(::kill(server, SIGKILL), 0);
        // statfs always asks the server (a stat may be answered from the kernel's cache).
        QVERIFY(tarsel::test::waitUntil(
            [&] {
                struct statfs facts;
                return ::statfs(point.c_str(), &facts) != 0 && errno == ENOTCONN;
            },
            std::chrono::minutes(10)));
        MountProbe::resetForTesting();
        QVERIFY(!MountProbe::isSuspect(point));
        const std::error_code notConnected(ENOTCONN, std::generic_category());
        QVERIFY(MountProbe::reportFailure(point + "/Folder/../file.txt", notConnected));
        QVERIFY(MountProbe::isSuspect(point));
        QCoro::waitFor(running.monitor.refresh());
        QVERIFY(find(running.monitor, ntfs)->isDisconnected);

        MountProbe::resetForTesting();
        QVERIFY(mounts({"umount", "-l", point}));
    }
};
QTEST_GUILESS_MAIN(DiskMonitorSystemTest)
#include "DiskMonitor_system_qtest.moc"
