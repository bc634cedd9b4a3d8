// A process that quits while a drive scan runs on a worker thread exits cleanly: the scan may go
// on while the process exits, and nothing it reaches is destroyed under it. A real child process
// over udisks2 and the diskutil stand-in (scripts/services start).
#include <QProcess>
#include <QTest>

class QuitWhileScanningTest : public QObject {
    Q_OBJECT

private slots:
    void quittingDuringAScanExitsNormally() {
        // Each run quits with a scan in flight; the crash it guards against hit about one run in
        // ten on a loaded machine.
        for (int run = 0; run < 40; ++run) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(TARSEL_TEST_QUIT_WHILE_SCANNING, {TARSEL_BIN_DIR "/diskutil"});
            QVERIFY(child.waitForFinished(-1));
            if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 2)
                QSKIP("udisks2 does not answer: run scripts/services start");
            QVERIFY2(child.exitStatus() == QProcess::NormalExit,
                     qPrintable(
                         QString("run %1 crashed with signal %2").arg(run).arg(child.exitCode())));
            QCOMPARE(child.exitCode(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(QuitWhileScanningTest)
#include "QuitWhileScanning_system_qtest.moc"
