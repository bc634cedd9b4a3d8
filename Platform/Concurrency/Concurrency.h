// How the app's asynchronous code runs. The main actor is Qt's main thread: models are QObjects
// that live there, and everything visible runs there. An asynchronous operation is a coroutine
// returning QCoro::Task<T>, where T carries a value or a typed error (such as
// Tarsel::Expected<Value, Error>); nothing throws. Cancellation is a std::stop_token passed to the
// operation, which ends a cancellable sleep early. Work that would block runs detached on a
// Dispatch global queue of its priority and hands its result back to the thread that awaits it.
//
// Every thread that awaits one of these must run a Qt event loop: it is resumed through a queued
// call on its own thread, never on the thread that completed the work.
//
// g++ 12 destroys some temporaries of a co_await expression twice (lambdas with init-captures,
// objects built in its arguments): make the task in a statement of its own, then co_await it by
// name, as in `auto running = runDetached(qos, std::move(work)); auto value = co_await running;`.
#pragma once

#include "Platform/Concurrency/ContinuationGate.h"
#include "Platform/Dispatch/Dispatch.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <coroutine>
#include <functional>
#include <stop_token>
#include <type_traits>
#include <utility>

namespace Platform::Concurrency {

using QoS = Platform::Dispatch::QoS;

// The error of an operation that ended because its stop token was triggered.
struct Cancelled {
    bool operator==(const Cancelled &) const = default;
};

// Whether the calling thread is the main actor, the thread of the QCoreApplication.
bool isMainThread();

// co_await onMainThread(): continues the awaiting coroutine on the main thread; at once when it
// already runs there.
struct MainThreadAwaiter {
    bool await_ready() const noexcept { return isMainThread(); }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}
};
inline MainThreadAwaiter onMainThread() {
    return {};
}

// Suspends the awaiting coroutine for `duration` on its thread's event loop. Returns true when the
// whole time has passed, false when `stop` was triggered first (or already was), which ends the
// sleep at once.
QCoro::Task<bool> sleepFor(std::chrono::nanoseconds duration, std::stop_token stop = {});

namespace detail {
struct Nothing {};
template <class R> using Stored = std::conditional_t<std::is_void_v<R>, Nothing, R>;
} // namespace detail

// Runs `work()` on `queue` and resumes the awaiting coroutine on its own thread with the result.
// `work` must not throw; it keeps running to its end even when nobody awaits it any more. The
// result type must be copyable. Long work that waits for other work on the global queues (a copy
// whose checks read on them) runs on a queue of its own, so it never holds a global worker.
template <class F>
auto runDetached(Platform::Dispatch::QueuePtr queue, F work)
    -> QCoro::Task<std::invoke_result_t<F &>> {
    using R = std::invoke_result_t<F &>;
    auto gate = ContinuationGate<detail::Stored<R>>::make();
    queue->async([gate, work = std::move(work)]() mutable {
        if constexpr (std::is_void_v<R>) {
            work();
            gate->complete(detail::Nothing{});
        } else {
            gate->complete(work());
        }
    });
    auto outcome = gate->wait();
    if constexpr (std::is_void_v<R>) {
        co_await outcome;
    } else {
        R value = co_await outcome;
        co_return value;
    }
}

// The same on Dispatch's global queue of `qos`.
template <class F> auto runDetached(QoS qos, F work) -> QCoro::Task<std::invoke_result_t<F &>> {
    return runDetached(Platform::Dispatch::globalQueue(qos), std::move(work));
}

} // namespace Platform::Concurrency
