// Work queues, timers and signal handling on threads of our own: global concurrent queues by
// priority, serial and concurrent queues, delayed work, timer sources with leeway, and signal
// sources.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Platform::Dispatch {

// Quality of service, highest last.
enum class QoS {
    background,
    utility,
    defaultQoS,
    userInitiated,
    userInteractive,
};

using Work = std::function<void()>;
using Nanoseconds = std::chrono::nanoseconds;

class Queue {
public:
    virtual ~Queue() = default;
    virtual const std::string &label() const = 0;
    // Runs `work` on the queue, later; a serial queue runs its work one at a time in order.
    virtual void async(Work work) = 0;
    // Runs `work` on the queue and waits for it. Calling it from work running on the same serial
    // queue deadlocks, as it does everywhere.
    virtual void sync(Work work) = 0;
};

using QueuePtr = std::shared_ptr<Queue>;

// The process's concurrent queue for a priority; always the same object for the same priority.
QueuePtr globalQueue(QoS qos);
// A new queue. Queued work keeps running after the last reference is dropped.
QueuePtr makeSerialQueue(std::string label, QoS qos = QoS::defaultQoS);
QueuePtr makeConcurrentQueue(std::string label, QoS qos = QoS::defaultQoS);

// Runs `work` on `queue` once `delay` has passed.
void after(Nanoseconds delay, const QueuePtr &queue, Work work);

// A repeating (or one-shot) timer whose handler runs on a queue; never two runs of the handler
// at once. Created suspended: set the handler and the schedule, then resume.
class TimerSource {
public:
    explicit TimerSource(QueuePtr queue);
    ~TimerSource(); // cancels
    TimerSource(const TimerSource &) = delete;
    TimerSource &operator=(const TimerSource &) = delete;

    void setEventHandler(Work handler);
    // First fires `start` from now, then every `interval` (zero: only once). A firing may come
    // up to `leeway` late, so that timers can be grouped.
    void schedule(Nanoseconds start, Nanoseconds interval, Nanoseconds leeway);
    void resume();
    // No handler run starts once cancel has returned; one that is running may still finish.
    void cancel();
    bool isCancelled() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// Runs its handler on a queue each time the process receives `signal` (deliveries that arrive
// while a run is pending are merged). While any source for a signal exists, the source's own
// handler for it is installed, replacing the signal's disposition; when the last one is cancelled
// the disposition it replaced is restored. Changing the disposition by hand (signal, sigaction)
// while a source exists takes the signal away from its sources. Created suspended.
class SignalSource {
public:
    SignalSource(int signal, QueuePtr queue);
    ~SignalSource(); // cancels
    SignalSource(const SignalSource &) = delete;
    SignalSource &operator=(const SignalSource &) = delete;

    int signal() const;
    void setEventHandler(Work handler);
    void resume();
    void cancel();

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace Platform::Dispatch
