// The Mac-file cleanup's model: which drives it cleans, and its runs on a temporary folder.
#include "Drives/Tools/MacFileCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Tarsel;

namespace {

// Checks which drives the Mac-file cleanup accepts, then takes it through a scan and a removal on
// a temporary folder. The drives are built by hand, by default as a writable exFAT volume with
// native access, so each case changes only what it is about. Scan and removal finish later, so the
// tests poll the phase, and a removal follows a finished scan because it works on the groups found
// there.
Drive driveAt(const QString &folder, const char *format = "exFAT",
              Drive::Access access = Drive::Access::native, bool writable = true) {
    Drive drive;
    drive.bsdName = "sdz1";
    drive.wholeDisk = "sdz";
    drive.name = "Stick";
    drive.format = format;
    drive.access = access;
    drive.nativeWritable = writable;
    drive.mountPoint = folder.toStdString();
    return drive;
}

// Creates the parent folders as well. A failed QVERIFY in here marks the test as failed but
// returns only from this helper, so the caller carries on.
void writeMagic(const QString &path, const QByteArray &magic) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(magic + "....");
}

} // namespace

class MacFileCleanupTest : public QObject {
    Q_OBJECT

private slots:
    void decidesWhichDrivesItCleans() {
        struct Case {
            Drive drive;
            bool cleans;
        };
        Drive unmounted = driveAt("/media/x");
        unmounted.mountPoint.reset();
        // NTFS is accepted only with read-write access; the FAT family, matched in several
        // spellings, also needs the volume to be natively writable. The system's own mount points
        // are refused even with a format that would pass.
        const Case cases[] = {
            {driveAt("/media/x", "NTFS", Drive::Access::readWrite), true},
            {driveAt("/media/x", "NTFS", Drive::Access::readOnlyTarsel), false},
            {driveAt("/media/x", "NTFS", Drive::Access::readOnlySystem), false},
            {driveAt("/media/x", "exFAT"), true},
            {driveAt("/media/x", "FAT16"), true},
            {driveAt("/media/x", "msdos Fat"), true},
            {driveAt("/media/x", "exFAT", Drive::Access::native, false), false},
            {driveAt("/media/x", "APFS"), false},
            {driveAt("/media/x", "Mac OS Extended"), false},
            {driveAt("/media/x", "ext4"), false},
            {driveAt("/", "exFAT"), false},
            {driveAt("/System/Volumes/x", "exFAT"), false},
            {unmounted, false},
        };
        for (const Case &c : cases) {
            QCOMPARE(MacFileCleanup::canClean(c.drive), c.cleans);
        }
    }

    void scansAndRemovesTheGroupsOnScreen() {
        QTemporaryDir dir;
        // The length is explicit because the first byte is zero: read as a C string, the literal
        // would be empty.
        writeMagic(dir.filePath("._a"), QByteArray("\x00\x05\x16\x07", 4));
        writeMagic(dir.filePath(".Trashes/501/x"), "x");
        MacFileCleanup cleanup;
        // Set before the scan on purpose, so that the check below sees the scan clear it.
        cleanup.setIncludeTrash(true);
        cleanup.scan(driveAt(dir.path()));
        QVERIFY(!cleanup.includeTrash()); // every scan starts without the Trash
        QTRY_COMPARE(cleanup.phaseName(), QString("scanned"));
        QCOMPARE(cleanup.groups().size(), size_t(2));
        // Both groups are listed, but the Trash isn't included, so only the one file counts as
        // removable.
        QCOMPARE(cleanup.removableCount(), 1);

        cleanup.remove();
        QTRY_COMPARE(cleanup.phaseName(), QString("finished"));
        QCOMPARE(cleanup.removal()->removed, 1);
        QVERIFY(!QFile::exists(dir.filePath("._a")));
        QVERIFY(QFile::exists(dir.filePath(".Trashes/501/x"))); // not included
    }

    void leavesADriveItMayNotClean() {
        MacFileCleanup cleanup;
        cleanup.scan(driveAt("/media/x", "APFS"));
        // Compared at once, with no polling: the refusal happens inside the scan call, so the
        // folder needn't exist.
        QCOMPARE(cleanup.phaseName(), QString("idle"));
    }
};

QTEST_GUILESS_MAIN(MacFileCleanupTest)
#include "MacFileCleanup_qtest.moc"
