// The client side of a connection to a named service: the Unix SOCK_SEQPACKET socket
// <directory>/<service> (normally /run/tarsel/<service>). Each call sends one message and gets
// one reply, matched by id, in whatever order the service answers.
//
// Lifecycle, as a caller of a Mac-style XPC connection expects:
// - nothing is connected before the first call after resume(); a call connects when needed;
// - the service refusing the connection, a failed connect or peer check, or invalidate() end it for
//   good: every pending call gets its error handler, then the invalidation handler runs once, and
//   later calls fail at once;
// - the service closing an accepted connection interrupts it: pending calls get their error
//   handler and the interruption handler runs; the next call connects again.
// Every handler runs on the connection's own serial queue, never on the caller's thread.
#pragma once

#include "Platform/Security/CodeSigning.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Platform::XPC {

inline constexpr const char *serviceDirectory = "/run/tarsel";
// The largest message either side sends or takes.
inline constexpr size_t maximumMessageSize = size_t{4} << 20;

struct ConnectionError {
    enum class Code {
        invalidated,     // the connection is over for good
        interrupted,     // the service went away; the next call reconnects
        messageTooLarge, // the message is over the size limit; nothing was sent
    };
    Code code;
    std::string description;
    bool operator==(const ConnectionError &) const = default;
};

class Connection {
public:
    enum class Options : unsigned {
        none = 0,
        // The service runs as root: its socket must lie in a folder owned by root that nobody
        // else may write to, and the peer must be root. A requirement is also checked where this
        // process can open the peer's executable (root can; other users can't open a root
        // process's executable, so for them the owner checks are what pins the service).
        privileged = 1u << 12,
    };
    using ReplyHandler = std::function<void(std::string reply)>;
    using ErrorHandler = std::function<void(const ConnectionError &error)>;
    using Handler = std::function<void()>;

    explicit Connection(std::string serviceName, Options options = Options::none,
                        std::string directory = serviceDirectory);
    // Invalidates the connection (the invalidation handler still runs, on the queue).
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const std::string &serviceName() const;
    // The service must be signed so: every reply comes from a process whose executable meets it.
    // Set before resume().
    void setCodeSigningRequirement(Security::CodeRequirement requirement);
    void setInvalidationHandler(Handler handler);
    void setInterruptionHandler(Handler handler);
    // Lets calls go out. Calls made before fail as invalidated.
    void resume();
    void invalidate();

    // Sends `message` (at most 4 MiB). Exactly one handler runs: `reply` with the service's
    // answer, or `error` when the connection is invalidated or interrupted before the answer.
    void call(std::string message, ReplyHandler reply, ErrorHandler error);

    // The process that answered last (0 before any answer).
    pid_t processIdentifier() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace Platform::XPC
