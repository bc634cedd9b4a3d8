// A one-shot gate: the meeting point of several possible completions of one operation (a reply, a
// connection error, a time-out) and the coroutines that await its outcome. The first completion
// wins and later ones do nothing, so exactly one outcome reaches the waiters; each waiter is
// resumed on its own thread, after the gate's lock has been released.
#pragma once

#include <QObject>

#include <coroutine>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Platform::Concurrency {

namespace detail {
// The way back to one thread's event loop. It outlives the thread's own object that work is handed
// to: once the thread has ended (or the main thread has begun to exit), work handed back is dropped
// instead of reaching a destroyed object.
class ThreadContext {
public:
    explicit ThreadContext(QObject *object) : object_(object) {}
    // Resumes `coroutine` on the thread through its event loop, or drops it when the thread's
    // object is gone.
    void resume(std::coroutine_handle<> coroutine);
    // Called on the thread, before its object is destroyed.
    void close();

private:
    std::mutex lock_;
    QObject *object_;
};
// The calling thread's context, made on first use.
std::shared_ptr<ThreadContext> threadContext();
} // namespace detail

template <class T>
class ContinuationGate : public std::enable_shared_from_this<ContinuationGate<T>> {
public:
    static std::shared_ptr<ContinuationGate> make() {
        return std::shared_ptr<ContinuationGate>(new ContinuationGate());
    }
    ContinuationGate(const ContinuationGate &) = delete;
    ContinuationGate &operator=(const ContinuationGate &) = delete;

    // Completes the gate with `value` unless it is already completed. Returns whether this call
    // completed it. Safe from any thread.
    bool complete(T value) {
        std::vector<Waiter> waiters;
        {
            std::lock_guard guard(lock_);
            if (value_)
                return false;
            value_.emplace(std::move(value));
            waiters.swap(waiters_);
        }
        for (const Waiter &waiter : waiters)
            waiter.context->resume(waiter.coroutine);
        return true;
    }

    bool isCompleted() const {
        std::lock_guard guard(lock_);
        return value_.has_value();
    }

    // co_await gate->wait() gives a copy of the outcome once there is one; any number of
    // coroutines may wait, before or after the completion.
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<ContinuationGate> gate) : gate_(std::move(gate)) {}
        bool await_ready() const { return gate_->isCompleted(); }
        bool await_suspend(std::coroutine_handle<> coroutine) {
            std::lock_guard guard(gate_->lock_);
            if (gate_->value_)
                return false;
            gate_->waiters_.push_back({coroutine, detail::threadContext()});
            return true;
        }
        T await_resume() const {
            std::lock_guard guard(gate_->lock_);
            return *gate_->value_;
        }

    private:
        std::shared_ptr<ContinuationGate> gate_;
    };

    Awaiter wait() { return Awaiter(this->shared_from_this()); }

private:
    ContinuationGate() = default;
    struct Waiter {
        std::coroutine_handle<> coroutine;
        std::shared_ptr<detail::ThreadContext> context;
    };

    mutable std::mutex lock_;
    std::optional<T> value_;
    std::vector<Waiter> waiters_;
};

} // namespace Platform::Concurrency
