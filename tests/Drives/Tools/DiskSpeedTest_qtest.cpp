// The speed test's model: its texts as tables, and runs on a temporary folder with small blocks
// (the worker's reports, stops, an older run's late outcome, the model going away mid-run).
#include "Drives/Tools/DiskSpeedTest.h"

#include "Drives/Tools/DiskMaintenanceTask.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace Tarsel;
namespace fs = std::filesystem;

namespace {

// Runs the speed-test model against a temporary folder with small blocks, and checks its texts
// from fixed speeds without touching a disk. Runner settings are shared through a static setter,
// so they go in before a run starts and are reset after each test. A start puts the model in its
// first phase at once, while the outcome arrives later from a worker. The tests therefore compare
// the first phase directly and poll for the last one, which keeps the event loop turning. The
// folder's entry count shows whether a run left its file behind.
constexpr int64_t MiB = 1 << 20;

// The free space is whatever the caller claims, not what the folder's disk has, so a test can sit
// on either side of a limit without filling anything.
Drive driveAt(const QString &folder, Drive::Access access, int64_t freeSpace) {
    Drive drive;
    drive.bsdName = "sdz1";
    drive.wholeDisk = "sdz";
    drive.name = "Stick";
    drive.access = access;
    drive.mountPoint = folder.toStdString();
    drive.freeSpace = freeSpace;
    return drive;
}

// Counts direct children only, hidden ones included, so a leftover test file shows up whatever its
// name.
int entriesIn(const QString &folder) {
    return static_cast<int>(std::distance(fs::directory_iterator(folder.toStdString()), {}));
}

} // namespace

class DiskSpeedTestTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. The 4 MiB film used below exceeds both minimumFile (1 MiB) and
    // enoughData (2 MiB), so it alone is enough for a read test.
    void init() {
        auto settings = SpeedTestRunner::defaultSettings();
        settings.blockSize = 1 << 20;
        settings.largestTest = 16 * MiB;
        settings.minimumFile = MiB;
        settings.enoughData = 2 * MiB;
        DiskSpeedTest::setRunnerSettings(settings);
    }
    // Two tests install larger settings of their own; clearing them here keeps those from reaching
    // later tests.
    void cleanup() { DiskSpeedTest::setRunnerSettings(std::nullopt); }

    void writesTheTexts() {
        // The unit and the number of decimals are chosen before rounding: 999.6e6 is below 1e9, so
        // it stays in MB/s and rounds to 1000, and 99.96e6 is below 100 MB/s, so it keeps its
        // decimal and becomes 100.0.
        const std::pair<double, const char *> speeds[] = {
            {999.6e6, "1000 MB/s"}, {1000e6, "1.0 GB/s"}, {99.96e6, "100.0 MB/s"},
            {42.24e6, "42.2 MB/s"}, {2.5e9, "2.5 GB/s"},  {0, "0.0 MB/s"},
        };
        for (const auto &[speed, text] : speeds) {
            QCOMPARE(DiskSpeedTest::speedText(speed), QString(text));
        }
        // Seconds give way to minutes at 90 before rounding: 89.6 still reads as 90 seconds, while
        // 90 is 1.5 minutes and reads as 2. Anything shorter than a second is raised to 1.
        const std::pair<double, const char *> times[] = {
            {89.4, "89 seconds"}, {89.6, "90 seconds"}, {90, "2 minutes"},
            {0.2, "1 seconds"},   {151, "3 minutes"},
        };
        for (const auto &[seconds, text] : times) {
            QCOMPARE(DiskSpeedTest::copyTimeText(seconds * 1e6, 1e6), QString(text));
        }
        struct Class {
            std::optional<double> write, read;
            const char *starts;
        };
        // Each row gives write, then read. 25e6 with a read of 1e6 is still USB 2, so the slower
        // read doesn't pull the class down; 24.9e6 falls just under that limit. With neither speed
        // the lowest class is the answer.
        const Class classes[] = {
            {90e6, 400e6, "External SSD class"}, {1500e6, std::nullopt, "Thunderbolt"},
            {std::nullopt, 80e6, "USB 3 class"}, {25e6, 1e6, "USB 2"},
            {std::nullopt, 24.9e6, "Very slow"}, {std::nullopt, std::nullopt, "Very slow"},
        };
        for (const auto &c : classes) {
            QVERIFY(DiskSpeedTest::speedClass({c.write, c.read, 0, false}).startsWith(c.starts));
        }
        // The film counts as 4e9 bytes: at 100e6 a second that is 40 seconds, at 200e6 it is 20.
        QCOMPARE(DiskSpeedTest::filmSentence({100e6, 200e6, 0, false}),
                 QString("A 4 GB film copies to this drive in about 40 seconds and from it in "
                         "about 20 seconds."));
        // 4e9 / 20e6 is 200 seconds, or 3.3 minutes, rounded to 3. A missing speed drops its half
        // of the sentence.
        QCOMPARE(DiskSpeedTest::filmSentence({std::nullopt, 20e6, 0, true}),
                 QString("A 4 GB film copies from this drive in about 3 minutes."));
        QCOMPARE(DiskSpeedTest::filmSentence({20e6, std::nullopt, 0, false}),
                 QString("A 4 GB film copies to this drive in about 3 minutes."));
        QCOMPARE(DiskSpeedTest::filmSentence({}), QString());
    }

    void runsTheWriteTestAndDeletesItsFile() {
        QTemporaryDir dir;
        DiskSpeedTest test;
        QSignalSpy changes(&test, &DiskSpeedTest::changed);
        test.start(driveAt(dir.path(), Drive::Access::readWrite, 300 * MiB));
        QCOMPARE(test.phaseName(), QString("writing"));
        QCOMPARE(test.liveSpeed(), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(test.phaseName(), QString("finished"), 30000);
        // The size stops at largestTest, although the drive claims 300 MiB free.
        QCOMPARE(test.result()->bytesTested, 16 * MiB);
        QVERIFY(test.result()->writeSpeed && test.result()->readSpeed);
        QCOMPARE(test.liveSpeed(), 0.0);
        QCOMPARE(test.resultMap().value("readFromExistingFiles").toBool(), false);
        QCOMPARE(entriesIn(dir.path()), 0);
    }

    void choosesTheTestFromTheDrive_data() {
        // The enum travels as an int and is cast back when the drive is built.
        QTest::addColumn<int>("access");
        QTest::addColumn<qint64>("freeSpace");
        QTest::addColumn<QString>("firstPhase");
        QTest::addColumn<bool>("wrote");
        QTest::newRow("writable, 256 MiB free")
            << int(Drive::Access::readWrite) << qint64(256 * MiB) << "writing" << true;
        // One MiB less than the row above rules out writing, yet the first phase is still
        // "writing": the model starts from the drive's access, and the run turns to reading
        // afterwards.
        QTest::newRow("writable, 255 MiB free: reads")
            << int(Drive::Access::readWrite) << qint64(255 * MiB) << "writing" << false;
        QTest::newRow("read-only")
            << int(Drive::Access::readOnlyTarsel) << qint64(300 * MiB) << "reading" << false;
    }
    void choosesTheTestFromTheDrive() {
        QFETCH(int, access);
        QFETCH(qint64, freeSpace);
        QFETCH(QString, firstPhase);
        QFETCH(bool, wrote);
        QTemporaryDir dir;
        QFile big(dir.filePath("film.mkv"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.write(QByteArray(int(4 * MiB), 'x')) == 4 * MiB);
        big.close();
        DiskSpeedTest test;
        test.start(driveAt(dir.path(), Drive::Access(access), freeSpace));
        QCOMPARE(test.phaseName(), firstPhase);
        QTRY_COMPARE_WITH_TIMEOUT(test.phaseName(), QString("finished"), 30000);
        QCOMPARE(test.result()->readFromExistingFiles, !wrote);
        QCOMPARE(test.result()->writeSpeed.has_value(), wrote);
        // Only the film is left: a write test has deleted its own file, and a read test has left
        // the existing one alone.
        QCOMPARE(entriesIn(dir.path()), 1);
    }

    void refusesWhatItCannotStart() {
        DiskSpeedTest test;
        // Without a mount point the start is refused on the spot, so the phase is compared without
        // waiting.
        Drive unmounted = driveAt("/", Drive::Access::notMounted, 0);
        unmounted.mountPoint.reset();
        test.start(unmounted);
        QCOMPARE(test.phaseName(), QString("idle"));

        QTemporaryDir dir;
        // A read-only drive with an empty folder does start; the failure comes only once the run
        // has looked for files, hence the polling.
        test.start(driveAt(dir.path(), Drive::Access::readOnlyTarsel, 0));
        QTRY_COMPARE(test.phaseName(), QString("failed"));
        QCOMPARE(test.message(), QString("There aren't enough files on this drive to measure its "
                                         "read speed (at least 32 MB is needed)."));
    }

    void aStopEndsTheRunAndAnOlderRunChangesNothing() {
        QTemporaryDir dir;
        auto settings = SpeedTestRunner::defaultSettings();
        settings.blockSize = 1 << 20;
        // Four times the size that init sets, to make it likelier that the first run is still
        // going when the second starts.
        settings.largestTest = 64 * MiB;
        DiskSpeedTest::setRunnerSettings(settings);
        DiskSpeedTest test;
        const Drive drive = driveAt(dir.path(), Drive::Access::readWrite, 300 * MiB);
        test.start(drive);
        const auto first = test.stopFlag();
        test.stop();
        QCOMPARE(test.phaseName(), QString("idle"));
        QCOMPARE(test.liveSpeed(), 0.0);
        QVERIFY(first->isStopped());
        test.start(drive); // at once, while the first worker may still run
        // Each run has its own stop flag, so starting again doesn't revive the worker that was
        // just stopped.
        QVERIFY(test.stopFlag() != first);
        QTRY_COMPARE_WITH_TIMEOUT(test.phaseName(), QString("finished"), 30000);
        // Polled, since the stopped worker may delete its file after the second run has finished.
        QTRY_COMPARE(entriesIn(dir.path()), 0);
    }

    void theWorkerDeletesItsFileWhenTheModelGoes() {
        QTemporaryDir dir;
        auto settings = SpeedTestRunner::defaultSettings();
        settings.blockSize = 1 << 20;
        settings.largestTest = 256 * MiB;
        DiskSpeedTest::setRunnerSettings(settings);
        auto test = std::make_unique<DiskSpeedTest>();
        test->start(driveAt(dir.path(), Drive::Access::readWrite, 4096 * MiB));
        // Waiting for the file proves that the worker is under way. Without this, the final check
        // for an empty folder could pass before anything had been written.
        QTRY_COMPARE(entriesIn(dir.path()), 1);
        test.reset();
        QTRY_COMPARE_WITH_TIMEOUT(entriesIn(dir.path()), 0, 30000);
    }
};

QTEST_GUILESS_MAIN(DiskSpeedTestTest)
#include "DiskSpeedTest_qtest.moc"
