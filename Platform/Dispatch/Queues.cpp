// Queues: a concurrent queue is a pool of threads that grows on demand and shrinks when idle; a
// serial queue runs its work one item at a time by draining itself on its priority's global queue.
#include "Platform/Dispatch/Dispatch.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Platform::Dispatch {

namespace {

using namespace std::chrono_literals;

// The lambda captures this frame by reference, which holds because the function does not return
// until the work has signalled the promise.
void runSync(Queue &queue, Work work) {
    std::promise<void> done;
    auto finished = done.get_future();
    queue.async([&] {
        work();
        done.set_value();
    });
    finished.wait();
}

// Workers are detached threads that each hold a shared reference, so the queue must be owned by a
// shared_ptr and lives until its last worker leaves.
class ConcurrentQueue final : public Queue, public std::enable_shared_from_this<ConcurrentQueue> {
public:
    ConcurrentQueue(std::string label, size_t maxThreads, int niceness)
        : label_(std::move(label)), maxThreads_(maxThreads), niceness_(niceness) {}

    const std::string &label() const override { return label_; }

    void async(Work work) override {
        std::unique_lock guard(lock_);
        work_.push_back(std::move(work));
        if (idle_ > 0)
            wake_.notify_one();
        // An idle worker counts until it wakes: it can take one waiting piece of work, not all.
        if (idle_ >= work_.size())
            return;
        // With 3 threads of at most 8, one idle and two pieces waiting, a fourth thread starts. At
        // the limit the work stays queued for the next worker that gets free.
        if (threads_ < maxThreads_) {
            // Counted under the lock, before the thread exists, so that concurrent callers can't
            // go past the limit together.
            ++threads_;
            guard.unlock();
            std::thread([self = shared_from_this()] { self->workerLoop(); }).detach();
        }
    }

    void sync(Work work) override { runSync(*this, std::move(work)); }

private:
    void workerLoop() {
        nameThread();
        if (niceness_ > 0) { // lower priorities yield the processor; raising needs privileges
            id_t thread = static_cast<id_t>(gettid());
            // getpriority may rightly return -1, so errno is cleared first and decides whether the
            // call failed.
            errno = 0;
            int current = getpriority(PRIO_PROCESS, thread);
            if (errno == 0)
                setpriority(PRIO_PROCESS, thread, std::min(current + niceness_, 19));
        }
        std::unique_lock guard(lock_);
        for (;;) {
            if (work_.empty()) {
                ++idle_;
                // Waits up to 10 seconds for work. A worker that gets none leaves the pool, with
                // both counts adjusted under the lock, so async sees true numbers.
                bool woken = wake_.wait_for(guard, 10s, [&] { return !work_.empty(); });
                --idle_;
                if (!woken) {
                    --threads_;
                    return;
                }
            }
            Work work = std::move(work_.front());
            work_.pop_front();
            // The work runs unlocked, so it may itself queue more work here.
            guard.unlock();
            work();
            work = nullptr; // captured state goes before the lock is taken again
            guard.lock();
        }
    }

    void nameThread() const {
        // Linux limits thread names to 15 characters and the end of a label tells most:
        // "global.userInteractive" becomes "userInteractive".
        std::string name = label_.substr(label_.size() > 15 ? label_.size() - 15 : 0);
        pthread_setname_np(pthread_self(), name.c_str());
    }

    const std::string label_;
    const size_t maxThreads_;
    const int niceness_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Work> work_;
    size_t threads_ = 0;
    size_t idle_ = 0;
};

// Owns no thread: a drain job on the target queue runs the pending work in order, and `draining_`
// keeps it to one such job at a time.
class SerialQueue final : public Queue, public std::enable_shared_from_this<SerialQueue> {
public:
    SerialQueue(std::string label, QueuePtr target)
        : label_(std::move(label)), target_(std::move(target)) {}

    const std::string &label() const override { return label_; }

    void async(Work work) override {
        std::lock_guard guard(lock_);
        work_.push_back(std::move(work));
        // The running drain takes the lock before it looks for more work, so it will find this
        // piece.
        if (draining_)
            return;
        draining_ = true;
        // Posted with this queue's lock held, which works because the target runs the job later on
        // a thread of its own. The captured reference keeps the queue alive until the work is
        // done.
        target_->async([self = shared_from_this()] { self->drain(); });
    }

    void sync(Work work) override { runSync(*this, std::move(work)); }

private:
    void drain() {
        std::unique_lock guard(lock_);
        while (!work_.empty()) {
            Work work = std::move(work_.front());
            work_.pop_front();
            guard.unlock();
            work();
            // Destroys the captured state while unlocked, since a destructor may queue work here
            // again.
            work = nullptr;
            guard.lock();
        }
        // Cleared under the same lock that found the list empty, so work added next starts a new
        // drain and none is stranded.
        draining_ = false;
    }

    const std::string label_;
    const QueuePtr target_;
    std::mutex lock_;
    std::deque<Work> work_;
    bool draining_ = false;
};

// The amount added to a worker's nice value; the default and higher priorities add nothing and run
// alike.
int niceness(QoS qos) {
    switch (qos) {
    case QoS::background:
        return 10;
    case QoS::utility:
        return 4;
    default:
        return 0;
    }
}

size_t poolSize() {
    unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; that and small machines get 4
    // threads.
    return cores < 4 ? 4 : cores;
}

const char *globalLabel(QoS qos) {
    switch (qos) {
    case QoS::background:
        return "global.background";
    case QoS::utility:
        return "global.utility";
    case QoS::defaultQoS:
        return "global.default";
    case QoS::userInitiated:
        return "global.userInitiated";
    case QoS::userInteractive:
        return "global.userInteractive";
    }
    return "global.default";
}

} // namespace

QueuePtr globalQueue(QoS qos) {
    // Made once and never destroyed: work may still run while the process exits.
    static auto *queues = [] {
        // The slots are indexed by the enum's value, so the array size, the loop and globalLabel
        // must follow when QoS changes.
        auto *made = new QueuePtr[5];
        for (int i = 0; i < 5; ++i)
            made[i] = std::make_shared<ConcurrentQueue>(globalLabel(static_cast<QoS>(i)),
                                                        poolSize(), niceness(static_cast<QoS>(i)));
        return made;
    }();
    return queues[static_cast<int>(qos)];
}

// Serial queues of one priority share that priority's global pool, so work that blocks in one of
// them holds a thread the others could use.
QueuePtr makeSerialQueue(std::string label, QoS qos) {
    return std::make_shared<SerialQueue>(std::move(label), globalQueue(qos));
}

QueuePtr makeConcurrentQueue(std::string label, QoS qos) {
    return std::make_shared<ConcurrentQueue>(std::move(label), poolSize(), niceness(qos));
}

} // namespace Platform::Dispatch
