// The disk monitor on real disks: test drives (loop devices listed as USB sticks), udisks2's events
// and the diskutil stand-in. Needs root and the system services (scripts/services start).
#include "Drives/DiskMonitor.h"

#include "Platform/DiskArbitration/UDisksSession.h"

#include "tests/Support/TestDrive.h"
#include "tests/Support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class DiskMonitorSystemTest : public QObject {
    Q_OBJECT

private slots:
    void attachingMountingAndDetachingShowInTheList() {
        if (geteuid() != 0) {
            QSKIP("needs root");
        }
        auto session = [] { return Platform::DiskArbitration::makeUDisksSession(); };
        if (!session()) {
            QSKIP("udisks2 does not answer: run scripts/services start");
        }
        DiskMonitor::Events events;
        events.session = session;
        DiskMonitor monitor(DriveListing(DriveListing::systemSources(
                                session, Diskutil(TARSEL_BIN_DIR "/diskutil", std::nullopt))),
                            events, nullptr);
        monitor.start();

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
};

QTEST_GUILESS_MAIN(DiskMonitorSystemTest)
#include "DiskMonitor_system_qtest.moc"
