/*
 * Checks how a command is run with administrator rights through sudo, and how the outcome is read
 * back. The shell that sudo starts prints the command's output, an empty line and a marker with
 * the exit status; the table-driven test feeds such texts straight to the reader, and a further
 * test pins the arguments given to sudo. The remaining tests start real processes, mostly with
 * scripts in place of sudo and the askpass. These take their settings from environment variables,
 * which stay set from one test to the next, so each test sets the ones it relies on.
 */
#include "Drives/AdminTool.h"

#include "AdminToolTesting.h"
#include "tests/Support/AwaitTask.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tarsel;
using tarsel::test::awaitTask;
using tarsel::test::describe;
using tarsel::test::writeScript;

// Lets std::string be the type of a test data column.
Q_DECLARE_METATYPE(std::string)

namespace {

const std::string testDir = TARSEL_TEST_SOURCE_DIR;

// Only sudo is always replaced; each test chooses the askpass that answers it.
AdminTool::Options standInOptions(const std::string &askpass) {
    return {.sudo = testDir + "/fake-sudo", .askpass = askpass};
}

} // namespace

class AdminToolTest : public QObject {
    Q_OBJECT

private slots:
    // This changes the environment of the whole test process, so every sudo and askpass started
    // later inherits it.
    void initTestCase() {
        // The askpass must find nowhere to ask: no display, and a child not in the foreground.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }

    // The expected column has the form that describe gives. A negative exit code stands for the
    // signal that ended sudo.
    void readsAFinishedRun_data() {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<std::string>("stdout");
        QTest::addColumn<std::string>("stderr");
        QTest::addColumn<std::string>("expected");

        // sudo succeeded: the command ran, and the last marker holds its status.
        QTest::newRow("status and output")
            << 0 << std::string("word\n\nTARSEL-EXIT:3\n") << std::string()
            << std::string("status 3, output \"word\"");
        // A command may print a line that looks like the marker. The last one counts, and earlier
        // ones stay in the output.
        QTest::newRow("an earlier marker in the command's own output")
            << 0 << std::string("TARSEL-EXIT:7\nmore\n\nTARSEL-EXIT:0\n") << std::string()
            << std::string("status 0, output \"TARSEL-EXIT:7\nmore\"");
        QTest::newRow("no output") << 0 << std::string("\nTARSEL-EXIT:0\n") << std::string()
                                   << std::string("status 0, output \"\"");
        // The command printed "last" without a line feed, so the shell's empty echo only ends that
        // line. In the first row the command ended its own line, and both line feeds are dropped.
        QTest::newRow("no final line feed: the empty line keeps the marker apart")
            << 0 << std::string("last\nTARSEL-EXIT:0\n") << std::string()
            << std::string("status 0, output \"last\"");
        // Each carriage return becomes a line feed of its own, so three line ends stand before the
        // marker here and all are dropped. One plus sign before the status is accepted.
        QTest::newRow("carriage returns are line ends; spaces stay")
            << 0 << std::string("  a  \r\n\rTARSEL-EXIT:+2\r\n") << std::string()
            << std::string("status 2, output \"  a  \"");
        QTest::newRow("a negative status")
            << 0 << std::string("x\n\nTARSEL-EXIT:-4\n") << std::string()
            << std::string("status -4, output \"x\"");
        // An outcome that cannot be read is a failure with the whole text, never a success.
        QTest::newRow("no marker") << 0 << std::string("checked\n") << std::string()
                                   << std::string("status 1, output \"checked\n\"");
        // The last marker decides even when it is unreadable: the 0 of the earlier one must not be
        // taken instead.
        QTest::newRow("no number after the last marker")
            << 0 << std::string("TARSEL-EXIT:0\nTARSEL-EXIT:\n") << std::string()
            << std::string("status 1, output \"TARSEL-EXIT:0\nTARSEL-EXIT:\n\"");
        // 4294967296 is 2 to the power of 32, which would become 0, a success, if it were cut to
        // 32 bits.
        QTest::newRow("a status that is not a 32-bit decimal")
            << 0 << std::string("\nTARSEL-EXIT:4294967296\n") << std::string()
            << std::string("status 1, output \"\nTARSEL-EXIT:4294967296\n\"");
        QTest::newRow("two signs") << 0 << std::string("\nTARSEL-EXIT:+-1\n") << std::string()
                                   << std::string("status 1, output \"\nTARSEL-EXIT:+-1\n\"");

        // sudo failed.
        QTest::newRow("the user cancelled")
            << 1 << std::string()
            << std::string("tarsel-askpass: cancelled\nsudo: no password was provided\n")
            << std::string("cancelled");
        // Once sudo has failed, a marker in its standard output no longer counts, and the text
        // comes from standard error. The carriage return and line feed pair turns into two line
        // feeds, hence the empty line.
        QTest::newRow("sudo's own failure")
            << 1 << std::string("TARSEL-EXIT:0\n")
            << std::string("Sorry, try again.\r\nsudo: 3 incorrect password attempts\n")
            << std::string("status 1, output \"Sorry, try again.\n\nsudo: 3 incorrect password "
                           "attempts\n\"");
        // The number in the final parentheses replaces sudo's exit code 1 as the status, and only
        // the message between prefix and number is kept.
        QTest::newRow("an error with a negative number")
            << 1 << std::string() << std::string("execution error: It broke. (-1743)\n")
            << std::string("status -1743, output \"It broke.\"");
        // A failed run must not report status 0, so 1 takes its place; the message is still cut
        // out.
        QTest::newRow("an error with number 0")
            << 1 << std::string() << std::string("execution error: Odd (0)")
            << std::string("status 1, output \"Odd\"");
        QTest::newRow("an error without a number")
            << 1 << std::string() << std::string("execution error: Odd (x)")
            << std::string("status 1, output \"execution error: Odd (x)\"");
        // A number counts only after the error text. Here it stands before it, so the whole text
        // is kept.
        QTest::newRow("the parenthesis before the error")
            << 1 << std::string() << std::string("a (5) execution error: b")
            << std::string("status 1, output \"a (5) execution error: b\"");
        // The marker claims success, but a run ended by a signal is a failure all the same.
        QTest::newRow("sudo ended by a signal")
            << -15 << std::string("\nTARSEL-EXIT:0\n") << std::string("")
            << std::string("status 1, output \"\"");
    }

    void readsAFinishedRun() {
        QFETCH(int, exitCode);
        QFETCH(std::string, stdout);
        QFETCH(std::string, stderr);
        QFETCH(std::string, expected);
        ExecResult run;
        run.exitCode = exitCode;
        run.stdout = stdout;
        run.stderr = stderr;
        // Turns the row's -15 into signal 15, so exit code and signal agree.
        if (exitCode < 0)
            run.terminationSignal = -exitCode;
        QCOMPARE(describe(AdminTool::readResult(run)), expected);
    }

    void thePromptsPercentsAreDoubledAndTheCommandIsNeverInTheShellsText() {
        auto arguments =
            AdminTool::sudoArguments("Check %u's disk 100%", "/x/tool", {"a'b", "$(c)"});
        // sudo expands percent sequences in its prompt, so each percent sign is doubled. The
        // shell's text is constant: the path and arguments follow as separate words, "sh" fills
        // $0, and "$@" passes them on unparsed, so $(c) is never run. The status is saved in s
        // first because the next echo would overwrite $?.
        const std::vector<std::string> expected = {"-A",
                                                   "-p",
                                                   "Check %%u's disk 100%%",
                                                   "--",
                                                   "/bin/sh",
                                                   "-c",
                                                   "\"$@\" 2>&1; s=$?; echo; echo TARSEL-EXIT:$s",
                                                   "sh",
                                                   "/x/tool",
                                                   "a'b",
                                                   "$(c)"};
        QVERIFY(arguments == expected);
    }

    // Through the sudo stand-in, which runs the command once the askpass gave the right password.
    void theCommandAndItsArgumentsArriveUnchanged() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath("it's a; \"dir\"");
        QVERIFY(QDir().mkpath(folder));
        const QString tool = folder + "/print args";
        // The brackets make an empty, split or expanded argument visible in the output.
        writeScript(tool, "for a; do printf '[%s]\\n' \"$a\"; done; echo to-stderr >&2; exit 3\n");
        qputenv("FAKE_SUDO_PASSWORD", "right");
        qputenv("FAKE_ASKPASS_ANSWER", "right");
        qputenv("FAKE_ASKPASS_RECORD", QFile::encodeName(dir.filePath("prompt")));

        auto outcome = awaitTask(
            AdminTool::run(tool.toStdString(), {"a b", "it's", "x;y", "$(id)", "", "*"},
                           "Check “Disk” 100% %u", standInOptions(testDir + "/answering-askpass")));
        // The line on standard error is part of the output because the shell merges both streams.
        QCOMPARE(
            describe(outcome),
            std::string("status 3, output \"[a b]\n[it's]\n[x;y]\n[$(id)]\n[]\n[*]\nto-stderr\""));
        // The askpass must see the prompt as it was given to run, with single percent signs and
        // the curly quotes intact.
        QFile prompt(dir.filePath("prompt"));
        QVERIFY(prompt.open(QIODevice::ReadOnly));
        QCOMPARE(prompt.readAll(), QByteArray("Check “Disk” 100% %u"));
    }

    void aCancelledPasswordPromptIsCancelled() {
        // The real askpass, with nowhere to ask, answers as a cancelled dialog does.
        qputenv("FAKE_SUDO_PASSWORD", "right");
        auto outcome = awaitTask(AdminTool::run("/bin/true", {}, "Password?",
                                                standInOptions(TARSEL_BIN_DIR "/tarsel-askpass")));
        QCOMPARE(describe(outcome), std::string("cancelled"));
    }

    void aWrongPasswordIsSudosFailure() {
        QTemporaryDir dir;
        qputenv("FAKE_SUDO_PASSWORD", "right");
        qputenv("FAKE_ASKPASS_ANSWER", "wrong");
        // The record path is set anew, as the folder used by the earlier test is gone by now.
        qputenv("FAKE_ASKPASS_RECORD", QFile::encodeName(dir.filePath("prompt")));
        auto outcome = awaitTask(AdminTool::run("/bin/true", {}, "Password?",
                                                standInOptions(testDir + "/answering-askpass")));
        // A wrong password is a result with sudo's own text, unlike a cancelled prompt, which
        // arrives as an error.
        QCOMPARE(
            describe(outcome),
            std::string(
                "status 1, output \"Sorry, try again.\nsudo: 1 incorrect password attempt\n\""));
    }

    void aMissingSudoIsAnExecError() {
        auto outcome = awaitTask(AdminTool::run(
            "/bin/true", {}, "Password?", {.sudo = "/nonexistent/sudo", .askpass = "/bin/false"}));
        // When sudo cannot be started there is no status to read, so the outcome holds the
        // ExecError.
        QCOMPARE(describe(outcome), std::string("Command not found: /nonexistent/sudo"));
    }
};

QTEST_GUILESS_MAIN(AdminToolTest)
#include "AdminTool_qtest.moc"
