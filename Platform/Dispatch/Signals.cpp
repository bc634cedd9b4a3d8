// Signal sources: a process-wide handler writes each signal's number into a pipe; one thread reads
// the pipe and queues the runs of the sources for that signal.
#include "Platform/Dispatch/Dispatch.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Dispatch {

// The state outlives its SignalSource when needed: the hub keeps weak references, while a queued
// run holds a strong one. `lock` guards the handler and the three flags, and it is never held
// while the handler runs or while the hub is called.
struct SignalSource::State : std::enable_shared_from_this<SignalSource::State> {
    State(int s, QueuePtr q) : signal(s), queue(std::move(q)) {}

    const int signal;
    const QueuePtr queue;
    std::mutex lock;
    Work handler;
    bool resumed = false;
    bool cancelled = false;
    bool pending = false; // a run is queued and has not started

    // Called on the signal thread. A signal that finds the source not resumed, cancelled or
    // without a handler is dropped, not kept for later. Signals merge while a run waits: three
    // arriving before the run starts give one handler call.
    void deliver() {
        std::lock_guard guard(lock);
        if (!resumed || cancelled || pending || !handler)
            return;
        pending = true;
        queue->async([self = shared_from_this()] { self->run(); });
    }

    void run() {
        Work work;
        {
            std::lock_guard guard(lock);
            // Cleared before the handler is called, so a signal arriving during the call queues
            // another run instead of being lost.
            pending = false;
            if (cancelled)
                return;
            // The handler is copied so that it can be called without the lock; it may then call
            // cancel() or setEventHandler() on its own source without deadlocking.
            work = handler;
        }
        work();
    }
};

namespace {

int signalPipe[2] = {-1, -1};

// Runs in signal context, between any two instructions of the interrupted thread, so it may only
// use async-signal-safe calls such as write(): no locks, no allocation. errno is restored because
// a failing write would otherwise change it under the interrupted code.
extern "C" void noteSignal(int signal) {
    int savedErrno = errno;
    unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] ssize_t ignored = write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

class SignalHub {
public:
    static SignalHub &shared() {
        static auto *hub = new SignalHub; // never destroyed; its thread runs until exit
        return *hub;
    }

    void add(const std::shared_ptr<SignalSource::State> &source) {
        std::lock_guard guard(lock_);
        // Comes before sigaction() so that the pipe is set up by the time noteSignal can first
        // run.
        startIfNeeded();
        auto &entry = entries_[source->signal];
        // Only the first source for a signal installs the handler. If a second one did too,
        // `previous` would be overwritten with noteSignal itself, and remove() could no longer
        // restore the action that was there before.
        if (entry.sources.empty()) {
            struct sigaction action {};
            action.sa_handler = noteSignal;
            action.sa_flags = SA_RESTART;
            sigemptyset(&action.sa_mask);
            sigaction(source->signal, &action, &entry.previous);
        }
        entry.sources.push_back(source);
    }

    void remove(const SignalSource::State *source) {
        std::lock_guard guard(lock_);
        auto found = entries_.find(source->signal);
        if (found == entries_.end())
            return;
        auto &sources = found->second.sources;
        // Expired entries are swept out along with the given source, so they can't keep the
        // signal's handler installed.
        std::erase_if(sources, [&](const std::weak_ptr<SignalSource::State> &weak) {
            auto strong = weak.lock();
            return !strong || strong.get() == source;
        });
        if (sources.empty()) {
            sigaction(source->signal, &found->second.previous, nullptr);
            entries_.erase(found);
        }
    }

private:
    struct Entry {
        std::vector<std::weak_ptr<SignalSource::State>> sources;
        struct sigaction previous {};
    };

    // Caller holds `lock_`. The read end of the pipe doubles as the "started" flag: it stays -1
    // until pipe2 succeeds, so later calls return at once.
    void startIfNeeded() {
        if (signalPipe[0] >= 0)
            return;
        if (pipe2(signalPipe, O_CLOEXEC) != 0)
            return;
        fcntl(signalPipe[1], F_SETFL, O_NONBLOCK); // a full pipe drops signals, never blocks
        std::thread([this] { loop(); }).detach();
    }

    void loop() {
        pthread_setname_np(pthread_self(), "dispatch.signal");
        unsigned char number;
        for (;;) {
            // The read end stays blocking, so the thread sleeps here until a signal number
            // arrives.
            ssize_t n = read(signalPipe[0], &number, 1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            for (const auto &source : sourcesFor(number))
                source->deliver();
        }
    }

    // Returns strong references so that loop() can deliver after `lock_` is released, with no
    // state destroyed midway. A number still in the pipe after its last source was removed gives
    // an empty list.
    std::vector<std::shared_ptr<SignalSource::State>> sourcesFor(int signal) {
        std::lock_guard guard(lock_);
        std::vector<std::shared_ptr<SignalSource::State>> live;
        auto found = entries_.find(signal);
        if (found != entries_.end())
            for (const auto &weak : found->second.sources)
                if (auto strong = weak.lock())
                    live.push_back(std::move(strong));
        return live;
    }

    std::mutex lock_;
    std::map<int, Entry> entries_;
};

} // namespace

SignalSource::SignalSource(int signal, QueuePtr queue)
    : state_(std::make_shared<State>(signal, std::move(queue))) {
    SignalHub::shared().add(state_);
}

SignalSource::~SignalSource() {
    cancel();
}

int SignalSource::signal() const {
    return state_->signal;
}

void SignalSource::setEventHandler(Work handler) {
    std::lock_guard guard(state_->lock);
    state_->handler = std::move(handler);
}

void SignalSource::resume() {
    std::lock_guard guard(state_->lock);
    state_->resumed = true;
}

void SignalSource::cancel() {
    {
        std::lock_guard guard(state_->lock);
        // Makes a repeated cancel, including the one from the destructor, do nothing.
        if (state_->cancelled)
            return;
        state_->cancelled = true;
    }
    // Called after the state's lock is released, so the two locks are never nested. A handler that
    // is already running is not waited for.
    SignalHub::shared().remove(state_.get());
}

} // namespace Platform::Dispatch
