// The administrator prompt through the system's own sudo: as root, which is never asked, and as
// the user nobody, who is asked through the askpass and cannot give the password.
#include "Drives/AdminTool.h"

#include "AdminToolTesting.h"
#include "tests/Support/AwaitTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Tarsel;
using tarsel::test::awaitTask;
using tarsel::test::describe;
using tarsel::test::writeScript;

// The tests share one folder, and a script written by one is used by the next. Test slots run in
// the order of their declaration, so that order matters.
class AdminToolSystemTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // A skip here skips every test of the class.
    void initTestCase() {
        if (geteuid() != 0)
            QSKIP("needs root");
        QVERIFY(dir_.isValid());
        // nobody must reach the scripts below.
        QVERIFY(::chmod(QFile::encodeName(dir_.path()).constData(), 0755) == 0);
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }

    // The askpass is /bin/false, so the run could not succeed if sudo asked root for a password.
    void runsTheCommandAsRootWithItsArgumentsUnchanged() {
        const QString folder = dir_.filePath("it's a; \"dir\"");
        QVERIFY(QDir().mkpath(folder));
        const QString tool = folder + "/print args";
        // The first line printed is the user id, so the 0 at the start of the expected output
        // proves that the command ran as root.
        writeScript(tool, "id -u; for a; do printf '[%s]\\n' \"$a\"; done; echo err >&2\n");
        auto outcome = awaitTask(AdminTool::run(
            tool.toStdString(), {"a b", "it's", "x;y", "$(id)", "", "%u"}, "Check %u",
            AdminTool::Options{.sudo = "/usr/bin/sudo", .askpass = "/bin/false"}));
        // The %u among the arguments comes back unchanged: percent signs are doubled in the prompt
        // only.
        QCOMPARE(
            describe(outcome),
            std::string("status 0, output \"0\n[a b]\n[it's]\n[x;y]\n[$(id)]\n[]\n[%u]\nerr\""));
    }

    // The word has no line feed after it, and the status must still be told apart from it.
    void aWordAndExitStatus3() {
        auto outcome = awaitTask(AdminTool::run("/bin/sh", {"-c", "printf word; exit 3"}, "Check",
                                                AdminTool::defaultOptions()));
        QCOMPARE(describe(outcome), std::string("status 3, output \"word\""));
    }

    void aUserWhoCannotAnswerTheAskpassIsCancelled() {
        // The user's sudo, with Tarsel's askpass finding nowhere to ask; the askpass is a copy
        // in the test's folder, which nobody may enter wherever the build lies.
        const QString askpass = dir_.filePath("tarsel-askpass");
        // The files that lie beside the askpass are copied under the matching names where the
        // build has them; a missing one is passed over.
        for (const QString suffix : {"", ".sig", ".Info.plist"}) {
            const QString built = QStringLiteral(TARSEL_BIN_DIR "/tarsel-askpass") + suffix;
            if (QFile::exists(built))
                QVERIFY(QFile::copy(built, askpass + suffix));
        }
        const QString sudoAsNobody = dir_.filePath("sudo-as-nobody");
        // sudo does not ask root, so setpriv first switches to nobody and drops the extra groups,
        // then passes sudo's arguments on unchanged. The script stays in the shared folder for the
        // next test.
        writeScript(sudoAsNobody, "exec setpriv --reuid=nobody --regid=nogroup --clear-groups "
                                  "/usr/bin/sudo \"$@\"\n");
        auto outcome = awaitTask(
            AdminTool::run("/bin/true", {}, "Password for %u?",
                           AdminTool::Options{.sudo = sudoAsNobody.toStdString(),
                                              .askpass = askpass.toStdString()}));
        QCOMPARE(describe(outcome), std::string("cancelled"));
    }

    // Relies on the sudo-as-nobody script that the test before this one wrote.
    void aWrongPasswordIsSudosOwnFailure() {
        const QString sudoAsNobody = dir_.filePath("sudo-as-nobody");
        const QString wrong = dir_.filePath("wrong-askpass");
        writeScript(wrong, "echo not-the-password\n");
        auto outcome =
            awaitTask(AdminTool::run("/bin/true", {}, "Password?",
                                     AdminTool::Options{.sudo = sudoAsNobody.toStdString(),
                                                        .askpass = wrong.toStdString()}));
        // Reading status and output needs a value. On an error the test ends here and shows what
        // happened instead.
        QVERIFY2(outcome.hasValue(), describe(outcome).c_str());
        QCOMPARE(outcome->status, 1);
        // Only a part of the text is compared, because the number of attempts depends on the
        // system's sudo settings.
        QVERIFY2(QByteArray::fromStdString(outcome->output).contains("incorrect password attempt"),
                 outcome->output.c_str());
    }
};

QTEST_GUILESS_MAIN(AdminToolSystemTest)
#include "AdminTool_system_qtest.moc"
