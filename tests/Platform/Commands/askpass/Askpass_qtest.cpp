/*
 * Drives the password prompt three ways: as a dialog inside this process, as a program with
 * neither display nor terminal, and as a program on a pseudo-terminal. The dialog tests turn the
 * closed dialog into an optional password and give it to finish() with memory streams in place of
 * stdout and stderr; the others read pipes, the terminal and exit codes. The contract is the same
 * throughout: a password goes to stdout as one line with status 0, while a cancel leaves one line
 * on stderr and status 1.
 */
#include "Platform/Commands/askpass/Askpass.h"
#include "Platform/Commands/askpass/PasswordDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

using namespace Platform::Askpass;

namespace {

const char *askpassProgram = TARSEL_BIN_DIR "/tarsel-askpass";

// What finish() writes and returns.
struct Finished {
    QByteArray out, err;
    int status;
};

// Runs finish() against memory streams, so its exact bytes and its status can be compared without
// starting a process.
Finished finished(const std::optional<std::string> &password) {
    char *outText = nullptr, *errText = nullptr;
    size_t outSize = 0, errSize = 0;
    std::FILE *out = open_memstream(&outText, &outSize);
    std::FILE *err = open_memstream(&errText, &errSize);
    int status = finish(password, out, err);
    // open_memstream() brings the pointer and size up to date on a flush or close, so both streams
    // are closed before the buffers are copied. The buffers belong to the caller and are freed
    // after the copy.
    std::fclose(out);
    std::fclose(err);
    Finished result{QByteArray(outText, qsizetype(outSize)),
                    QByteArray(errText, qsizetype(errSize)), status};
    std::free(outText);
    std::free(errText);
    return result;
}

// The answer the dialog gives once it is closed.
Finished answerOf(PasswordDialog &dialog) {
    // Anything but acceptance becomes nullopt, so text typed before a cancel never reaches
    // finish().
    return finished(dialog.result() == QDialog::Accepted
                        ? std::optional(dialog.password().toUtf8().toStdString())
                        : std::nullopt);
}

// Collects bytes until end of file or an error. A pipe ends only when each write end is closed, so
// the parent closes its own copy before calling this. On a Linux pseudo-terminal the master side
// fails with EIO once the other side is closed, which ends the loop the same way.
QByteArray readAll(int fd) {
    QByteArray all;
    char buffer[512];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return all;
        all.append(buffer, n);
    }
}

// Replaces the calling process and doesn't return. Without the two display variables the terminal
// is the one place left to ask. If the exec fails, _exit() leaves without running the exit
// handlers copied from the test process by the fork.
void execAskpass(const char *prompt) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execl(askpassProgram, askpassProgram, prompt, static_cast<char *>(nullptr));
    _exit(127);
}

} // namespace

class AskpassTest : public QObject {
    Q_OBJECT

private slots:
    void okGivesThePassword() {
        PasswordDialog dialog("Tarsel wants to check <b>Disk</b>. Enter your password.");
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The prompt must show its tags literally, since a name inside it could otherwise be drawn
        // as markup.
        QCOMPARE(dialog.promptLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(dialog.promptLabel()->text(),
                 QString("Tarsel wants to check <b>Disk</b>. Enter your password."));
        QCOMPARE(dialog.passwordField()->echoMode(), QLineEdit::Password);
        // The "%u" and the trailing space would be lost or changed if the password were used as a
        // format string or trimmed.
        QTest::keyClicks(dialog.passwordField(), "s3cret %u ");
        dialog.passwordField()->insert(QString::fromUtf8("ü"));
        QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        auto answer = answerOf(dialog);
        QCOMPARE(answer.status, 0);
        QCOMPARE(answer.out, QByteArray("s3cret %u ü\n"));
        QCOMPARE(answer.err, QByteArray());
    }

    void escapeAndCancelGiveTheCancelLine() {
        for (bool escape : {true, false}) {
            PasswordDialog dialog("Password?");
            QSignalSpy rejected(&dialog, &QDialog::rejected);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Text is typed first, so the empty output below proves that a cancel discards it.
            QTest::keyClicks(dialog.passwordField(), "typed");
            if (escape)
                QTest::keyClick(dialog.passwordField(), Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            QCOMPARE(rejected.count(), 1);
            auto answer = answerOf(dialog);
            QCOMPARE(answer.status, 1);
            QCOMPARE(answer.out, QByteArray());
            QCOMPARE(answer.err, QByteArray("tarsel-askpass: cancelled\n"));
        }
    }

    void withNowhereToAskTheProgramCancels() {
        // No display and no controlling terminal (a session of its own).
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        process.setProcessEnvironment(environment);
        // setsid forks when it leads a process group; -w makes it wait even then and pass on the
        // program's exit status.
        process.start("setsid", {"-w", askpassProgram, "Password?"});
        QVERIFY(process.waitForFinished(-1));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.readAllStandardError(), QByteArray("tarsel-askpass: cancelled\n"));
    }

    void inTheTerminalsForegroundItAsksWithEchoOff() {
        int output[2];
        QVERIFY(pipe(output) == 0);
        int terminal = -1;
        // forkpty() makes the child a session leader with the new terminal as its stdin, stdout
        // and stderr. Replacing stdout with the pipe separates the password from the prompt, which
        // still goes to the terminal.
        pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
        QVERIFY(child >= 0);
        if (child == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            close(output[1]);
            execAskpass("Password for test: ");
        }
        // While the parent held this end, readAll() on the pipe would never see end of file.
        close(output[1]);
        // Wait for the prompt, which also means echo is already off, then answer.
        QByteArray shown;
        char buffer[256];
        // One read may return just a part of the prompt, so the pieces are gathered until the
        // whole text is there.
        while (!shown.contains("Password for test: ")) {
            ssize_t n = read(terminal, buffer, sizeof buffer);
            QVERIFY(n > 0);
            shown.append(buffer, n);
        }
        QVERIFY(write(terminal, "hunter2\n", 8) == 8);
        QCOMPARE(readAll(output[0]), QByteArray("hunter2\n"));
        close(output[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // An echoed password would show up on this side of the terminal, so the output after the
        // answer is searched as well.
        shown += readAll(terminal); // the rest, until the terminal closes
        close(terminal);
        QVERIFY2(!shown.contains("hunter2"), shown.constData());
    }

    void inTheTerminalsBackgroundItDoesNotAsk() {
        int errors[2];
        QVERIFY(pipe(errors) == 0);
        int terminal = -1;
        pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
        QVERIFY(child >= 0);
        if (child == 0) {
            // The session leader stays in the foreground; the askpass runs in a group of its own.
            pid_t askpass = fork();
            if (askpass == 0) {
                // A new process group is not the terminal's foreground group, although the
                // terminal still controls the session.
                setpgid(0, 0);
                dup2(errors[1], STDERR_FILENO);
                close(errors[0]);
                close(errors[1]);
                execAskpass("Password? ");
            }
            close(errors[1]);
            int status = 0;
            waitpid(askpass, &status, 0);
            // Hands the askpass status on to the test, which can wait for its own child but not
            // for its grandchild. 126 marks an end by signal and can't be mistaken for the
            // expected 1.
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
        }
        close(errors[1]);
        QCOMPARE(readAll(errors[0]), QByteArray("tarsel-askpass: cancelled\n"));
        close(errors[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
        QByteArray shown = readAll(terminal);
        close(terminal);
        QVERIFY2(!shown.contains("Password?"), shown.constData());
    }
};

// The main function runs the private slots as tests. Q_OBJECT is used in a source file here, so
// the moc output has to be included below it.
QTEST_MAIN(AskpassTest)
#include "Askpass_qtest.moc"
