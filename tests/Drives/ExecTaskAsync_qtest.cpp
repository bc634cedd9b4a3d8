/*
 * Runs real /bin/sh children through runAsync and checks what the awaiting coroutine gets back:
 * exit code, output, termination signal and the thread it continues on. Each test drives its task
 * to the end with awaitTask. A child that exits nonzero or is stopped still gives a result with a
 * value, while a command that isn't found gives an error.
 */
#include "Drives/ExecTaskAsync.h"

#include "tests/Support/AwaitTask.h"

#include <QTest>
#include <QThread>

#include <csignal>

using namespace Tarsel;
using tarsel::test::awaitTask;

class ExecTaskAsyncTest : public QObject {
    Q_OBJECT

private slots:
    void runsOffTheAwaitingThreadAndResumesOnIt() {
        auto *main = QThread::currentThread();
        auto run = []() -> QCoro::Task<std::pair<Expected<ExecResult, ExecError>, QThread *>> {
            auto running = runAsync("/bin/sh", {"-c", "echo out; echo err >&2; exit 4"});
            auto result = co_await running;
            // The thread is read after the co_await, so it is the one the coroutine was resumed
            // on.
            co_return std::pair(result, QThread::currentThread());
        };
        auto [result, resumedOn] = awaitTask(run());
        QCOMPARE(resumedOn, main);
        QVERIFY(result.hasValue());
        QCOMPARE(result->exitCode, 4);
        QCOMPARE(result->stdout, std::string("out\n"));
        QCOMPARE(result->stderr, std::string("err\n"));

        auto missing = awaitTask(runAsync("/nonexistent/tool", {}));
        QVERIFY(!missing.hasValue());
        QCOMPARE(missing.error().description(),
                 std::string("Command not found: /nonexistent/tool"));
    }

    void aStopEndsTheChildAndTheRunReturnsNormally() {
        std::stop_source stop;
        ExecOptions options;
        // Stop once the child is known to run.
        options.onLine = [&stop](std::string_view line, bool) {
            if (line == "started")
                stop.request_stop();
        };
        // exec puts sleep in the shell's own process, so the signal that ends the child ends the
        // sleep too.
        auto result = awaitTask(runAsync("/bin/sh", {"-c", "echo started; exec sleep 1000"},
                                         std::move(options), stop.get_token()));
        QVERIFY(result.hasValue());
        QCOMPARE(result->terminationSignal, std::optional<int>(SIGTERM));
        QVERIFY(!result->timedOut);
        QCOMPARE(result->stdout, std::string("started\n"));
    }
};

QTEST_GUILESS_MAIN(ExecTaskAsyncTest)
#include "ExecTaskAsync_qtest.moc"
