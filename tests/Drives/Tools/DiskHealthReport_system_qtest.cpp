// The health report of a real test drive (a loop device, root): diskutil as built says it has no
// SMART data, sysfs that it is no NVMe disk, so the report is the one without health data.
#include "Drives/Tools/DiskHealthReport.h"

#include "TestDrive.h"
#include "TestSupport.h"

#include <QTest>

using namespace Tarsel;

class DiskHealthReportSystemTest : public QObject {
    Q_OBJECT

private slots:
    void aTestDriveHasNoHealthData() {
        if (!tarsel::test::isRoot()) {
            QSKIP("needs root for loop devices");
        }
        tarsel::test::TempDir dir;
        QVERIFY(tarsel::test::makeMBRImage(dir / "drive.img"));
        tarsel::test::TestDrive drive(dir / "drive.img");
        QVERIFY(!drive.disk().empty());
        auto sources = DiskHealthReport::systemSources();
        sources.diskutil = std::string(TARSEL_BIN_DIR) + "/diskutil";
        // udisks2 may not have taken the new drive in yet.
        QTRY_VERIFY_WITH_TIMEOUT(
            DiskHealthReport::diskutilInfo(sources.diskutil, drive.disk()).has_value(), 60000);
        QVERIFY(!sources.isNVMe(drive.disk()));
        QVERIFY(!sources.readLog(drive.disk()));
        // The drive's media name comes from diskutil, not from the fallback.
        const auto report =
            DiskHealthReport::make(drive.disk(), QStringLiteral("Fallback"), sources);
        QCOMPARE(report.verdict, DiskHealthReport::Verdict::unavailable);
        QCOMPARE(report.headline, QStringLiteral("Health data isn't available for this drive"));
        QVERIFY(report.items.empty());
        QCOMPARE(report.model, QStringLiteral("Tarsel Test Drive"));
        // A partition of it is read as its whole disk would be by the sheet: no NVMe either.
        QVERIFY(!sources.isNVMe(drive.partition(1)));
    }
};

QTEST_GUILESS_MAIN(DiskHealthReportSystemTest)
#include "DiskHealthReport_system_qtest.moc"
