#include "Platform/Concurrency/Concurrency.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace Platform::Concurrency {

namespace detail {

void ThreadContext::resume(std::coroutine_handle<> coroutine) {
    // Posted under the lock: the thread's object is destroyed only after close(), and its
    // destruction drops the events still posted to it.
    std::lock_guard guard(lock_);
    if (!object_)
        return;
    QMetaObject::invokeMethod(
        object_, [coroutine] { coroutine.resume(); }, Qt::QueuedConnection);
}

void ThreadContext::close() {
    std::lock_guard guard(lock_);
    object_ = nullptr;
}

namespace {
// The calling thread's object and its context, ended with the thread.
struct ThreadObject {
    std::unique_ptr<QObject> object = std::make_unique<QObject>();
    std::shared_ptr<ThreadContext> context = std::make_shared<ThreadContext>(object.get());
    ~ThreadObject() { context->close(); }
};
} // namespace

std::shared_ptr<ThreadContext> threadContext() {
    thread_local ThreadObject thread;
    return thread.context;
}

} // namespace detail

bool isMainThread() {
    auto *app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

void MainThreadAwaiter::await_suspend(std::coroutine_handle<> awaiting) const {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [awaiting] { awaiting.resume(); }, Qt::QueuedConnection);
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
