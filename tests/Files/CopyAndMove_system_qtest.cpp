// Copy and move on a real drive that goes away: an ext4 loop mount lazily unmounted while the
// copy engine runs, with its did-unmount notice, ends the job as unplugged and tells how far it
// got.
#include "Files/TransferCenter.h"
#include "MountedVolume.h"
#include "Transfers/FaultIO.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <atomic>

using namespace Tarsel;
using namespace tarsel::test;

class CopyAndMoveSystemTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!isRoot())
            QSKIP("needs root: loop devices and mounts");
    }

    void aDriveUnpluggedWhileTheEngineCopies() {
        MountedVolume volume("ext4", false);
        QVERIFY(volume.mounted);
        TempDir source;
        const QString tree = QString::fromStdString((source / "Photos").string());
        for (int i = 0; i < 6; ++i) {
            QDir().mkpath(tree);
            QFile file(tree + QString("/%1.jpg").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'p'));
        }
        TransferCenter centre;
        // The engine holds still at the third file until the drive has gone.
        FaultIO io;
        std::shared_ptr<TransferControl> control;
        std::atomic<bool> held = false;
        io.onOpen = [&](const std::string &name) {
            if (name == "2.jpg" && control && !held.exchange(true))
                control->setPaused(true);
        };
        bool done = false;
        auto operation = [&]() -> QCoro::Task<> {
            auto transferring = centre.transfer({QUrl::fromLocalFile(tree)}, volume.url(), false);
            co_await transferring;
            done = true;
        };
        {
            ScopedFileIO scoped(io);
            operation();
            const auto job = centre.jobs().front();
            control = job->control();
            QVERIFY(QTest::qWaitFor([&] { return held.load(); }, 30000));
            QCOMPARE(runCommand({"umount", "-l", volume.point.string()}).exitCode, 0);
            volume.mounted = false;
            centre.volumeDidUnmount(volume.path());
            QCOMPARE(job->stateKind(), TransferJob::StateKind::failed);
            QVERIFY(!centre.prompt()); // told by the report once the engine has stopped
            control->setPaused(false);
            QVERIFY(QTest::qWaitFor([&] { return done; }, 30000));
        }
        const auto job = centre.jobs().front();
        QCOMPARE(job->statusLine(), QString("mnt was unplugged"));
        QVERIFY(QTest::qWaitFor([&] { return centre.prompt().has_value(); }));
        QCOMPARE(centre.prompt()->title, QString("mnt was unplugged during the copy"));
        QVERIFY2(centre.prompt()->message.startsWith(
                     "Always eject a drive before unplugging it. 2 files had been copied."),
                 qPrintable(centre.prompt()->message));
        centre.resolve(centre.prompt()->id, 0);
    }
};

QTEST_GUILESS_MAIN(CopyAndMoveSystemTest)
#include "CopyAndMove_system_qtest.moc"
