// The service side: a listening socket, the delegate that decides on each new connection, and the
// accepted connections. A connection is accepted only by a delegate that resumes it; refusing
// tells the client ("refused") before the socket closes.
//
// The delegate is asked on a thread of its own for each new connection, never on the thread that
// accepts, so a client whose check takes long holds up nobody else.
//
// Who a peer is comes from the kernel: SO_PEERCRED at connect time (pid, effective uid and gid),
// then /proc/PID and its executable opened at once and kept open. Every message must come from
// that pid (SO_PASSCRED) while it still runs that same executable (device and inode): a peer that
// exits, execs another program or hands its socket to another process ends the connection.
#pragma once

#include "Platform/Security/CodeSigning.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Platform::XPC {

class PeerConnection {
public:
    using Reply = std::function<void(std::string reply)>;
    using MessageHandler = std::function<void(std::string message, Reply reply)>;
    using Handler = std::function<void()>;

    pid_t processIdentifier() const;
    uid_t effectiveUserIdentifier() const;
    gid_t effectiveGroupIdentifier() const;

    // The client must be signed so, checked on its executable when the connection resumes; a
    // client that fails is refused without a word to the delegate.
    void setCodeSigningRequirement(Security::CodeRequirement requirement);
    // The client must also be a process that nobody but root can have changed (see
    // PeerProcess::untrustedBecause): checked with the requirement, and again for every message.
    void requireTrustedProcess();
    // Checks the client now (requirement and process); resume() does it when this was not called.
    // False when it failed: return false from the delegate to refuse it.
    bool verify();
    // When the client process started (clock ticks since boot), for naming it to others.
    std::optional<unsigned long long> processStartTime() const;
    // Each message, on the connection's serial queue. `reply` may be called once, from any
    // thread, at any later time; replies go out in whatever order they are made.
    void setMessageHandler(MessageHandler handler);
    // The connection ended on this side (refused, a peer check failed, invalidate()).
    void setInvalidationHandler(Handler handler);
    // The client closed the connection.
    void setInterruptionHandler(Handler handler);
    // Accepts the connection; false when the client failed the requirement (or went away) and
    // was refused, in which case neither handler ever runs.
    bool resume();
    void invalidate();

    struct State;
    explicit PeerConnection(std::shared_ptr<State> state);

private:
    std::shared_ptr<State> state_;
};

class ListenerDelegate {
public:
    virtual ~ListenerDelegate() = default;
    // Called on the listener's thread for each new connection: set it up and resume it to accept
    // it, and return true; return false to refuse it.
    virtual bool shouldAcceptNewConnection(PeerConnection &connection) = 0;
};

// What a listener takes from its clients before it stops listening to one.
struct ListenerLimits {
    // Connections of one user (by effective uid), open or still being checked; more are refused.
    size_t connectionsPerUser = 16;
    // Connections still being checked, of all users together; more are refused.
    size_t unverifiedConnections = 32;
    // The largest message taken (at most 4 MiB).
    size_t maximumMessageSize = size_t{4} << 20;
    // A message must arrive whole within this of its first packet, else its connection ends.
    std::chrono::milliseconds messageTimeout = std::chrono::seconds(5);
    // Unfinished messages of all connections together hold at most this many bytes.
    size_t bufferedBytes = size_t{64} << 20;
    // Messages of one connection that wait for their reply; one more ends the connection.
    size_t unansweredMessages = 32;
};

class Listener {
public:
    // Binds a new socket at `path` (replacing a stale socket there), open to every user: who may
    // talk is decided per connection.
    static std::unique_ptr<Listener> bind(const std::string &path, std::string &error);
    // Serves a listening socket handed over, such as fd 3 of a socket-activated service.
    static std::unique_ptr<Listener> adopt(int fd, std::string &error);

    // Stops accepting and ends every connection it accepted.
    ~Listener();
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    // The delegate must outlive the listener.
    void setDelegate(ListenerDelegate *delegate);
    // Set before resume().
    void setLimits(const ListenerLimits &limits);
    // Starts accepting, on a thread of the listener's own.
    void resume();
    // Accepts no further connection (safe from the delegate); those accepted go on. Connections
    // still waiting on a socket that a supervisor holds are left for the next instance.
    void stopAccepting();

    struct State;

private:
    explicit Listener(int fd);
    std::shared_ptr<State> state_;
};

} // namespace Platform::XPC
