/*
 * Checks the coroutine helpers on real threads: sleeps that can be stopped, work run off the
 * calling thread, the hop to the main thread, and the gate that hands one value to its waiters.
 * What matters throughout is the thread a coroutine resumes on, so the checks run both on the main
 * thread and on a worker with an event loop of its own. Resumption needs the awaiting thread's
 * event loop, which QCoro::waitFor runs.
 */
#include "Platform/Concurrency/Concurrency.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using namespace Platform::Concurrency;

namespace {

// Runs `make()` (which starts a coroutine) on a thread with its own event loop and waits for the
// outcome there, so that the coroutine is resumed on that thread.
template <class Make> auto onWorkerThread(Make make) {
    using R = decltype(QCoro::waitFor(make()));
    // Written by the worker and read only after wait() has returned, so no lock is needed.
    R result{};
    QThread *thread = QThread::create([&] { result = QCoro::waitFor(make()); });
    thread->start();
    thread->wait();
    delete thread;
    return result;
}

} // namespace

class ConcurrencyTest : public QObject {
    Q_OBJECT

private slots:
    void sleepRunsItsWholeTimeUnlessStopped() {
        const auto start = std::chrono::steady_clock::now();
        QVERIFY(QCoro::waitFor(sleepFor(20ms)));
        QVERIFY(std::chrono::steady_clock::now() - start >= 20ms);

        // The token is stopped before the sleep starts. The answer must be false, and come at once
        // rather than after the hour.
        std::stop_source stopped;
        stopped.request_stop();
        QVERIFY(!QCoro::waitFor(sleepFor(1h, stopped.get_token())));
    }

    void aStopFromAnotherThreadEndsALongSleep() {
        std::stop_source source;
        // QCoro tasks start when called, so the sleep is already under way when the other thread
        // requests the stop.
        auto sleeping = sleepFor(10h, source.get_token());
        std::thread([&] { source.request_stop(); }).join();
        QVERIFY(!QCoro::waitFor(sleeping));
    }

    void aSleepResumesOnTheThreadThatAwaitsIt() {
        auto *caller = QThread::currentThread();
        const bool sameThread = onWorkerThread([caller]() -> QCoro::Task<bool> {
            auto *worker = QThread::currentThread();
            co_await sleepFor(1ms);
            co_return QThread::currentThread() == worker &&worker != caller;
        });
        QVERIFY(sameThread);
    }

    void detachedWorkRunsOnDispatchAndHandsBackToTheAwaitingThread() {
        auto *main = QThread::currentThread();
        // The result tells which check failed: 1 if the work ran on the calling thread, 2 if the
        // coroutine came back on another thread. Success gives 10 on the main thread and 20 on a
        // worker.
        auto check = [main]() -> QCoro::Task<int> {
            auto *awaiting = QThread::currentThread();
            const std::thread::id caller = std::this_thread::get_id();
            const bool offThread = co_await runDetached(
                QoS::utility, [caller] { return std::this_thread::get_id() != caller; });
            co_await runDetached(QoS::background, [] {});
            if (!offThread)
                co_return 1;
            if (QThread::currentThread() != awaiting)
                co_return 2;
            co_return awaiting == main ? 10 : 20;
        };
        QCOMPARE(QCoro::waitFor(check()), 10);
        QCOMPARE(onWorkerThread(check), 20);
    }

    void onMainThreadMovesACoroutineToTheMainThread() {
        QVERIFY(isMainThread());
        auto *main = QThread::currentThread();
        // Carries the thread the coroutine arrived on back to the test body, since the hop's own
        // task is not awaited.
        auto arrived = ContinuationGate<QThread *>::make();
        std::vector<QThread *> before;
        auto hop = [&]() -> QCoro::Task<> {
            before.push_back(QThread::currentThread());
            co_await onMainThread();
            arrived->complete(QThread::currentThread());
        };
        // The worker runs hop() only up to its suspension and then ends. The rest runs on the main
        // thread once waitFor below turns its event loop, so hop and what it captures must live
        // until then.
        QThread *thread = QThread::create([&] { hop(); });
        thread->start();
        thread->wait();
        QCOMPARE(QCoro::waitFor(arrived->wait()), main);
        QCOMPARE(before.size(), size_t(1));
        QVERIFY(before[0] != main);
        delete thread;
        const bool workerIsMain =
            onWorkerThread([]() -> QCoro::Task<bool> { co_return isMainThread(); });
        QVERIFY(!workerIsMain);
    }

    void aGateCompletedAfterItsWaitersThreadEndedDropsTheResumption() {
        // Work that finishes after the thread awaiting it has ended (a worker still running while
        // the app quits) must not reach the ended thread's objects.
        auto gate = ContinuationGate<int>::make();
        QThread *thread = QThread::create([&] {
            // The waiter is registered by hand with a coroutine that does nothing, because the
            // thread has to end while the wait is still open. True from await_suspend means that
            // it did suspend.
            auto waiting = gate->wait();
            QVERIFY(waiting.await_suspend(std::noop_coroutine()));
        });
        thread->start();
        thread->wait();
        delete thread;
        // The completion still counts as the first, although its waiter's thread is gone.
        // Processing events next would deliver a resumption wrongly sent to this thread.
        QVERIFY(gate->complete(1));
        QCoreApplication::processEvents();
    }

    void aGateTakesTheFirstOfConcurrentCompletions() {
        // Which thread wins depends on timing, so the race is repeated.
        for (int round = 0; round < 50; ++round) {
            auto gate = ContinuationGate<int>::make();
            // The gate is passed by value, so each coroutine holds its own share of it while
            // suspended.
            auto first = [](std::shared_ptr<ContinuationGate<int>> g) -> QCoro::Task<int> {
                co_return co_await g->wait();
            };
            auto waiterA = first(gate);
            auto waiterB = first(gate);
            std::atomic<int> wins{0};
            // Holds the four threads back until all have started, so that their completions
            // collide.
            std::latch ready(4);
            std::vector<std::thread> completers;
            for (int i = 1; i <= 4; ++i)
                completers.emplace_back([&, i] {
                    ready.arrive_and_wait();
                    if (gate->complete(i))
                        ++wins;
                });
            for (auto &t : completers)
                t.join();
            QCOMPARE(wins.load(), 1);
            // Any of 1 to 4 may win, so the waiters are compared with each other and not with a
            // fixed value.
            const int a = QCoro::waitFor(waiterA);
            QCOMPARE(QCoro::waitFor(waiterB), a);
            // A waiter that comes after the completion gets the same outcome at once.
            QCOMPARE(QCoro::waitFor(first(gate)), a);
            QVERIFY(!gate->complete(99));
        }
    }
};

QTEST_GUILESS_MAIN(ConcurrencyTest)
#include "Concurrency_qtest.moc"
