// The real `tarsel`: a second launch tells the running one to reopen and exits 0; SIGTERM quits
// the first through its delegate.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class SecondInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondLaunchReopensTheFirst() {
        QTemporaryDir runtime, config;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("XDG_CONFIG_HOME", config.path());
        QProcess first;
        first.setProcessEnvironment(environment);
        // What the app says reaches the test's log, where a failed run shows why.
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(TARSEL_BIN_DIR "/tarsel", {});
        QVERIFY(first.waitForStarted());
        const QString socket = runtime.path() + "/tarsel/app.socket";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 60000);
        // Nobody but the user reaches the socket's folder.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                            QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(int(QFileInfo(runtime.path() + "/tarsel").permissions() & others), 0);

        QProcess second;
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(TARSEL_BIN_DIR "/tarsel", {});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(SecondInstanceTest)
#include "SecondInstance_qtest.moc"
