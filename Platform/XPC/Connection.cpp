/*
 * Carries a client's calls to a named service over a socket that is opened by the first call
 * needing it. call() files both handlers under a fresh id and sends the message; the channel's
 * reader thread later brings the reply to received(), which checks the sender, looks up the id and
 * queues the handler. When the channel ends or a check fails, endLocked() queues the error
 * handlers of what is still pending. All of this shares State under one mutex: methods ending in
 * Locked expect it to be held, and a channel taken out of State is dropped after the mutex is
 * released.
 */
#include "Platform/XPC/Connection.h"

#include "Platform/Dispatch/Dispatch.h"
#include "Platform/XPC/Channel.h"
#include "Platform/XPC/PeerProcess.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Platform::XPC {

namespace {

// Moves forward only. An interruption leaves the phase at resumed, which is what lets the next
// call connect again.
enum class Phase { created, resumed, invalidated };

struct Pending {
    Connection::ReplyHandler reply;
    Connection::ErrorHandler error;
};

std::string errnoText(int error) {
    return std::strerror(error);
}

} // namespace

// The channel's callbacks hold this weakly: State owns the channel, so strong pointers back would
// form a cycle.
struct Connection::State : std::enable_shared_from_this<Connection::State> {
    State(std::string name, Options options, std::string directory)
        : serviceName(std::move(name)), privileged(options == Options::privileged),
          directory(std::move(directory)),
          queue(Dispatch::makeSerialQueue("com.tarsel.xpc." + serviceName)) {}

    // Must stay declared ahead of `queue`: members are initialised in declaration order, and the
    // queue's label is built from this one.
    const std::string serviceName;
    const bool privileged;
    const std::string directory;
    const Dispatch::QueuePtr queue;

    std::mutex mutex;
    Phase phase = Phase::created;
    std::optional<Security::CodeRequirement> requirement;
    Handler invalidationHandler;
    Handler interruptionHandler;
    std::shared_ptr<Channel> channel;
    // Number of the latest connection. Callbacks carry the number they were made with, so once
    // connection 2 is open, a late event of connection 1 no longer matches and is ignored.
    uint64_t generation = 0;
    // Runs on across reconnects, so a new call does not reuse the id of an earlier one.
    uint64_t nextId = 1;
    std::map<uint64_t, Pending> pending;
    // The process that met the requirement on this channel; it spares later replies the full check
    // and is cleared when the channel ends.
    std::optional<PeerProcess> verifiedPeer;
    pid_t lastPid = 0;

    // `reason` finishes a sentence and so has no full stop of its own: "the client ended it" gives
    // "... was invalidated: the client ended it."
    ConnectionError errorOf(ConnectionError::Code code, const std::string &reason) const {
        if (code == ConnectionError::Code::interrupted) {
            return {code, "The connection to service named " + serviceName + " was interrupted."};
        }
        return {code, "The connection to service named " + serviceName +
                          " was invalidated: " + reason + "."};
    }

    // Ends what is pending with `error` and runs `handler` after it, all on the queue. Returns
    // the channel, for the caller to drop once the lock is released.
    std::shared_ptr<Channel> endLocked(const ConnectionError &error, const Handler &handler) {
        auto ended = std::exchange(pending, {});
        // The map is sorted by id, so error handlers are queued in the order the calls were made.
        for (auto &[id, call] : ended) {
            queue->async([error, onError = std::move(call.error)] { onError(error); });
        }
        if (handler) {
            queue->async(handler);
        }
        verifiedPeer.reset();
        return std::exchange(channel, nullptr);
    }

    // The invalidation handler is moved out, so it cannot run twice; ended() leaves the
    // interruption handler in place for the next interruption.
    std::shared_ptr<Channel> invalidateLocked(const std::string &reason) {
        phase = Phase::invalidated;
        return endLocked(errorOf(ConnectionError::Code::invalidated, reason),
                         std::exchange(invalidationHandler, nullptr));
    }

    // Connects and checks the service's socket and owner; returns why it failed.
    std::optional<std::string> connectLocked() {
        const std::string path = directory + "/" + serviceName;
        if (privileged) {
            // Whoever can write to the folder could put another socket under the service's name.
            // Mode 0755 passes, as 0755 & 022 is 0, while 0775 leaves 020 and fails. lstat() does
            // not follow links, so a link to a folder fails too.
            struct stat folder;
            if (::lstat(directory.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode) ||
                folder.st_uid != 0 || (folder.st_mode & (S_IWGRP | S_IWOTH))) {
                return "the folder " + directory + " is not a folder that only root may change";
            }
        }
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path has 108 bytes on Linux, including the final null. "/run/tarsel" and the slash
        // take 12, which leaves 95 for the service name.
        if (path.size() >= sizeof address.sun_path) {
            return "the socket path is too long";
        }
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return errnoText(errno);
        }
        int rc;
        while ((rc = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address)) < 0 &&
               errno == EINTR) {
        }
        if (rc != 0) {
            // Saved first, since close() may overwrite errno.
            const int error = errno;
            ::close(fd);
            return "couldn't connect to " + path + ": " + errnoText(error);
        }
        ucred owner{};
        socklen_t length = sizeof owner;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &owner, &length) != 0 ||
            (privileged && owner.uid != 0)) {
            ::close(fd);
            return "the service is not run by root";
        }
        const uint64_t current = ++generation;
        std::weak_ptr<State> weak = weak_from_this();
        // The reader may start at once, but its events wait for the mutex, which call() holds
        // until the pending entry is in place.
        channel = std::make_shared<Channel>(
            fd, Channel::Events{[weak, current](Message &&message) {
                                    if (auto self = weak.lock()) {
                                        self->received(current, std::move(message));
                                    }
                                },
                                [weak, current](ChannelEnd end) {
                                    if (auto self = weak.lock()) {
                                        self->ended(current, end);
                                    }
                                }});
        return std::nullopt;
    }

    // Whether the reply's sender is the service as required; why not otherwise.
    std::optional<std::string> senderProblemLocked(const Sender &sender) {
        if (privileged && sender.uid != 0) {
            return "the reply did not come from root";
        }
        // Without a requirement no program is checked; with one, a process verified earlier passes
        // for as long as isStill() holds for the sender's pid.
        if (!requirement || (verifiedPeer && verifiedPeer->isStill(sender.pid))) {
            return std::nullopt;
        }
        int error = 0;
        auto peer = PeerProcess::open(sender.pid, error);
        if (!peer) {
            // Leaves `verifiedPeer` empty, so the next reply takes this path again, after its own
            // check for root.
            if (privileged && (error == EACCES || error == EPERM)) {
                return std::nullopt;
            }
            return "the service's program can't be checked";
        }
        if (auto verification = peer->verify(*requirement); !verification) {
            return "the service does not meet the code requirement";
        }
        verifiedPeer = std::move(peer);
        return std::nullopt;
    }

    // Runs on the reader thread. A wrong kind of message or a wrong sender ends the whole
    // connection, not just one call.
    void received(uint64_t current, Message &&message) {
        std::shared_ptr<Channel> dropped;
        std::unique_lock lock(mutex);
        if (current != generation || phase != Phase::resumed) {
            return;
        }
        if (message.kind != FrameKind::reply) {
            dropped = invalidateLocked("the service sent something other than a reply");
            lock.unlock();
            return;
        }
        if (auto problem = senderProblemLocked(message.sender)) {
            dropped = invalidateLocked(*problem);
            lock.unlock();
            return;
        }
        lastPid = message.sender.pid;
        auto found = pending.find(message.id);
        // An id that is not pending, such as that of a second answer to one call, is ignored;
        // `lastPid` has been updated all the same.
        if (found == pending.end()) {
            return;
        }
        queue->async(
            [handler = std::move(found->second.reply),
             payload = std::move(message.payload)]() mutable { handler(std::move(payload)); });
        pending.erase(found);
    }

    void ended(uint64_t current, ChannelEnd end) {
        std::shared_ptr<Channel> dropped;
        std::unique_lock lock(mutex);
        if (current != generation || phase != Phase::resumed) {
            return;
        }
        if (end == ChannelEnd::closed) {
            dropped =
                endLocked(errorOf(ConnectionError::Code::interrupted, {}), interruptionHandler);
        } else {
            dropped =
                invalidateLocked(end == ChannelEnd::refused ? "the service refused the connection"
                                                            : "the service broke the protocol");
        }
        lock.unlock();
    }
};

Connection::Connection(std::string serviceName, Options options, std::string directory)
    : state_(std::make_shared<State>(std::move(serviceName), options, std::move(directory))) {}

Connection::~Connection() {
    invalidate();
}

const std::string &Connection::serviceName() const {
    return state_->serviceName;
}

void Connection::setCodeSigningRequirement(Security::CodeRequirement requirement) {
    std::lock_guard lock(state_->mutex);
    state_->requirement = std::move(requirement);
}

void Connection::setInvalidationHandler(Handler handler) {
    std::lock_guard lock(state_->mutex);
    state_->invalidationHandler = std::move(handler);
}

void Connection::setInterruptionHandler(Handler handler) {
    std::lock_guard lock(state_->mutex);
    state_->interruptionHandler = std::move(handler);
}

void Connection::resume() {
    std::lock_guard lock(state_->mutex);
    // Has no effect after invalidation: a finished connection cannot be started again.
    if (state_->phase == Phase::created) {
        state_->phase = Phase::resumed;
    }
}

void Connection::invalidate() {
    // Destroying a channel waits for its reader, which may itself be waiting for this mutex in
    // received() or ended(). The reference is therefore taken out under the lock and let go after
    // it.
    std::shared_ptr<Channel> dropped;
    std::unique_lock lock(state_->mutex);
    if (state_->phase != Phase::invalidated) {
        dropped = state_->invalidateLocked("the client ended it");
    }
    lock.unlock();
}

void Connection::call(std::string message, ReplyHandler reply, ErrorHandler error) {
    State &state = *state_;
    std::shared_ptr<Channel> dropped;
    std::unique_lock lock(state.mutex);
    // Moves `error` out, so it may run only once per call; the paths that use it return
    // afterwards.
    auto fail = [&](const ConnectionError &failure) {
        state.queue->async([failure, error = std::move(error)] { error(failure); });
    };
    // Exactly 4,194,304 bytes still pass. This comes before the phase check, so an oversized
    // message gets this error even on a finished connection.
    if (message.size() > maximumMessageSize) {
        fail({ConnectionError::Code::messageTooLarge, "The message is larger than 4 MiB."});
        return;
    }
    if (state.phase != Phase::resumed) {
        fail(state.errorOf(ConnectionError::Code::invalidated,
                           state.phase == Phase::created ? "the connection was not resumed"
                                                         : "the connection is over"));
        return;
    }
    if (!state.channel) {
        if (auto problem = state.connectLocked()) {
            // Queued before the invalidation, so this call's error handler comes ahead of the
            // invalidation handler.
            fail(state.errorOf(ConnectionError::Code::invalidated, *problem));
            dropped = state.invalidateLocked(*problem);
            lock.unlock();
            return;
        }
    }
    const uint64_t id = state.nextId++;
    // Filed before the message goes out, so even the fastest reply finds its entry.
    state.pending.emplace(id, Pending{std::move(reply), std::move(error)});
    // The copy keeps the channel alive during the send if another thread invalidates the
    // connection. Sending without the mutex lets the reader go on delivering replies.
    auto channel = state.channel;
    lock.unlock();
    // A failed send means the socket is closing: its reader ends the pending calls.
    channel->send(FrameKind::call, id, message);
}

pid_t Connection::processIdentifier() const {
    std::lock_guard lock(state_->mutex);
    return state_->lastPid;
}

} // namespace Platform::XPC
