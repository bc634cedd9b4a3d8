#include "Platform/Concurrency/Concurrency.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace Platform::Concurrency {

namespace detail {

QObject *threadContext() {
    thread_local std::unique_ptr<QObject> context = std::make_unique<QObject>();
    return context.get();
}

void resumeOn(QObject *context, std::coroutine_handle<> coroutine) {
    QMetaObject::invokeMethod(
        context, [coroutine] { coroutine.resume(); }, Qt::QueuedConnection);
}

} // namespace detail

bool isMainThread() {
    auto *app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

void MainThreadAwaiter::await_suspend(std::coroutine_handle<> awaiting) const {
    detail::resumeOn(QCoreApplication::instance(), awaiting);
}

QCoro::Task<bool> sleepFor(std::chrono::nanoseconds duration, std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    if (stop.stop_requested())
        co_return false;
    const auto deadline = Clock::now() + duration;
    auto gate = ContinuationGate<bool>::make();
    std::stop_callback onStop(stop, [gate] { gate->complete(false); });

    // A timer interval is a whole number of milliseconds below INT_MAX: a longer sleep restarts
    // the timer until the deadline has passed, and a partial millisecond is rounded up.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    auto arm = [&timer, deadline] {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        timer.start(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
    };
    QObject::connect(&timer, &QTimer::timeout, [gate, deadline, &arm] {
        if (Clock::now() >= deadline)
            gate->complete(true);
        else
            arm();
    });
    arm();
    auto outcome = gate->wait();
    const bool elapsed = co_await outcome;
    co_return elapsed;
}

} // namespace Platform::Concurrency
