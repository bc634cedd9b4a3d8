// A child process that returns from main while a probe call is out: the call, released only once
// the process has begun to exit, then ends and hands its mount point back to the probe's record.
// The gate below is made before the probe's record and so is destroyed after it: its destructor
// lets the call end and waits until the caller has its answer, that is until the call's thread has
// ended its call. Exits 0; under AddressSanitizer a record destroyed at exit makes it fail.
#include "Drives/MountProbe.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace Tarsel;

namespace {

struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool open = false;
    bool answered = false;

    ~Gate() {
        std::unique_lock lock(mutex);
        open = true;
        changed.notify_all();
        changed.wait(lock, [this] { return answered; });
    }
    void startAndWaitUntilOpen() {
        std::unique_lock lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    void waitUntilStarted() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return started; });
    }
    void markAnswered() {
        std::lock_guard lock(mutex);
        answered = true;
        changed.notify_all();
    }
};

Gate gate; // constructed before main, before the probe's record

} // namespace

int main() {
    // The caller waits for as long as the call takes.
    MountProbe::setCallLimitForTesting(std::chrono::hours(1));
    std::thread([] {
        MountProbe::callOnMount<int>("/media/hung", [] {
            gate.startAndWaitUntilOpen();
            return 0;
        });
        gate.markAnswered();
    }).detach();
    gate.waitUntilStarted();
    return 0;
}
