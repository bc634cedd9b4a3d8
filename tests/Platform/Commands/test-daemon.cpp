// A daemon for the supervisor's tests: serves the listening socket it was given as fd 3 and
// answers every message with what it was started with; exits when its first connection ends.
#include "Platform/XPC/Listener.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>

extern char **environ;

namespace {

std::mutex mutex;
std::condition_variable changed;
bool ended = false;

void end() {
    {
        std::lock_guard lock(mutex);
        ended = true;
    }
    changed.notify_all();
}

class Delegate : public Platform::XPC::ListenerDelegate {
public:
    Platform::XPC::Listener *listener = nullptr;

    bool shouldAcceptNewConnection(Platform::XPC::PeerConnection &connection) override {
        // One connection per instance: later ones wait for the next instance.
        listener->stopAccepting();
        connection.setMessageHandler([](std::string, Platform::XPC::PeerConnection::Reply reply) {
            size_t variables = 0;
            for (char **e = environ; *e; ++e) {
                ++variables;
            }
            const char *fds = std::getenv("LISTEN_FDS");
            const char *pid = std::getenv("LISTEN_PID");
            reply("pid=" + std::to_string(::getpid()) + " fds=" + (fds ? fds : "-") +
                  " listenpid=" + (pid && std::stol(pid) == ::getpid() ? "ok" : "bad") +
                  " env=" + std::to_string(variables));
        });
        connection.setInvalidationHandler(end);
        connection.setInterruptionHandler(end);
        connection.resume();
        return true;
    }
};

} // namespace

int main() {
    std::string error;
    auto listener = Platform::XPC::Listener::adopt(3, error);
    if (!listener) {
        std::fprintf(stderr, "test daemon: %s\n", error.c_str());
        return 1;
    }
    Delegate delegate;
    delegate.listener = listener.get();
    listener->setDelegate(&delegate);
    listener->resume();
    std::unique_lock lock(mutex);
    changed.wait(lock, [] { return ended; });
    return 0;
}
