// The relaunch through the real /bin/sh: a child relaunches a recorder once it has exited.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built relauncher as a child process and judges it by its exit code and by the files its
// scripts leave behind. One test passes it a recorder and a wrapper shell, then waits for the
// recorder's file, which can appear after the child has ended; the other passes a shell path that
// does not exist.
class RelaunchTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramStartsAgainOnlyOnceTheAppHasExited() {
        QTemporaryDir dir;
        // A folder and program name with spaces and quotes reach the script only as arguments.
        const QString folder = dir.path() + "/it's a \"test\" $(touch pwned)";
        QVERIFY(QDir().mkpath(folder));
        const QString recorder = folder + "/record me";
        const QString record = dir.path() + "/record";
        // Signal 0 only asks whether the process still exists, so "gone" means the app had exited
        // first. The text goes to a .tmp file and is then renamed, so the wait below can't find a
        // half-written record.
        writeScript(recorder, QString("#!/bin/sh\n"
                                      "if /bin/kill -0 \"$RELAUNCHED_FROM\" 2>/dev/null; "
                                      "then echo alive; else echo gone; fi > '%1.tmp'\n"
                                      "echo \"$#\" >> '%1.tmp'\n"
                                      "mv '%1.tmp' '%1'\n")
                                  .arg(record));
        // A shell that counts its arguments, then is the real /bin/sh.
        const QString shell = dir.path() + "/counting-sh";
        writeScript(shell, QString("#!/bin/sh\necho \"$#\" > '%1/shell-arguments'\nexec /bin/sh \"$@\"\n")
                               .arg(dir.path()));

        QProcess child;
        child.start(TARSEL_TEST_RELAUNCHER, {recorder, shell});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 30000);
        // The second line is the recorder's own "$#": it is started again without arguments.
        QCOMPARE(read(record), QString("gone\n0\n"));
        QCOMPARE(read(dir.path() + "/shell-arguments"), QString("5\n"));
        // Had a shell expanded the folder's name, touch would have left this file behind.
        QVERIFY(!QFile::exists(QDir::currentPath() + "/pwned"));
    }

    void aShellThatCannotStartLeavesTheAppRunning() {
        QProcess child;
        child.start(TARSEL_TEST_RELAUNCHER, {"/bin/true", "/nonexistent/sh"});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 3);
    }

private:
    static void writeScript(const QString &path, const QString &text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        // Closed before anyone runs it, since Linux refuses to execute a file still open for
        // writing.
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    static QString read(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

QTEST_GUILESS_MAIN(RelaunchTest)
#include "Relaunch_qtest.moc"
