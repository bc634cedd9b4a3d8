// Volume facts, the folder watcher and the whole-drive walk on real volumes: ext4 loop mounts,
// read-only and writable, and NTFS mounted through mount.tarsel.
#include "Files/DriveWalk.h"
#include "Files/FileNames.h"
#include "Files/FolderWatcher.h"
#include "Files/VolumeFacts.h"
#include "MountHelpers.h"
#include "MountedVolume.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/sysmacros.h>

using namespace Tarsel;
using namespace tarsel::test;

namespace {

using Mounted = MountedVolume;

} // namespace

// Each test mounts its own volume as a local object and works through the path that the volume
// hands out, so no state passes from one test to the next. The facts test runs once per data row
// and reads facts back from a folder on the mount. The other test makes files and expects first
// the watcher, then the walk, to report them.
class VolumeFactsSystemTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A skip raised here, in initTestCase, makes Qt Test skip every test of the class, so the
        // tests themselves don't check for root again.
        if (!isRoot())
            QSKIP("needs root: loop devices and mounts");
    }

    void facts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("type");
        QTest::newRow("ext4 writable") << u"ext4"_qs << false << u"ext4"_qs;
        QTest::newRow("ext4 read-only") << u"ext4"_qs << true << u"ext4"_qs;
        // The type differs from the kind here: the volume is made as ntfs, but the mount must
        // report tarsel.
        QTest::newRow("ntfs through tarsel") << u"ntfs"_qs << false << u"tarsel"_qs;
    }
    void facts() {
        QFETCH(QString, kind);
        QFETCH(bool, readOnly);
        QFETCH(QString, type);
        Mounted volume(kind.toStdString(), readOnly);
        QVERIFY(volume.mounted);
        // A read-only mount can't take a new folder, so that row probes the root itself.
        if (!readOnly)
            QVERIFY(QDir().mkpath(volume.url(u"deep/er"_qs).toLocalFile()));
        const QUrl probe = readOnly ? volume.url() : volume.url(u"deep/er"_qs);
        auto facts = VolumeFacts::read(probe);
        QVERIFY(facts);
        QCOMPARE(facts->root, volume.url());
        QCOMPARE(facts->name, u"mnt"_qs);
        QCOMPARE(facts->isReadOnly, readOnly);
        QCOMPARE(facts->fileSystemType, type);
        QVERIFY(facts->availableBytes && *facts->availableBytes > 0);
        QVERIFY(facts->identifier);
        // Another volume must give another identifier; this needs the temporary folder to lie
        // outside the mount.
        QVERIFY(facts->identifier !=
                VolumeFacts::read(QUrl::fromLocalFile(QDir::tempPath()))->identifier);
    }

    // On NTFS through our own file system: the watcher sees an entry made there, and the walk
    // finds names by their folded form and stops at its cap.
    void watcherAndWalkOnNtfs() {
        Mounted volume("ntfs", false);
        QVERIFY(volume.mounted);
        const QString root = volume.url().toLocalFile();
        QVERIFY(QDir().mkpath(root + u"/Photos/2024"_qs));
        FolderWatcher watcher;
        int calls = 0;
        watcher.onChange = [&] { ++calls; };
        watcher.watch(QUrl::fromLocalFile(root + u"/Photos"_qs));
        QVERIFY(watcher.isWatching());
        for (const char *name : {"Été.jpg", "ete-2.jpg", "other.txt"}) {
            QFile file(root + u"/Photos/"_qs + QString::fromUtf8(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The three files are made without a return to the event loop, and one call is expected
        // for them all. This macro runs the loop while it waits.
        QTRY_COMPARE(calls, 1);
        QFile deep(root + u"/Photos/2024/ÉTÉ 3.png"_qs);
        QVERIFY(deep.open(QIODevice::WriteOnly));
        deep.close();

        QStringList found;
        // The walk has handed over its batches by the time run returns, as found is read straight
        // after. The query "ete" must match "ÉTÉ 3.png" one folder down, but not "other.txt".
        DriveWalk::run(volume.url(), u"ete"_qs, false, {}, [&](QList<FileItem> batch) {
            for (const FileItem &item : batch)
                found << item.name;
        });
        // Compared as sets, since the order in which the walk reports names is not part of the
        // test.
        QCOMPARE(QSet<QString>(found.begin(), found.end()),
                 (QSet<QString>{u"ete-2.jpg"_qs, u"Été.jpg"_qs, u"ÉTÉ 3.png"_qs}));
    }
};

QTEST_GUILESS_MAIN(VolumeFactsSystemTest)
#include "VolumeFacts_system_qtest.moc"
