/*
 * Accepts clients on a listening socket, checks each one, and carries its calls to the service's
 * handler and the answers back. acceptLoop() runs on one thread and takes a place for each client
 * with admit(); checkConnection() then asks the delegate on a thread of its own and either ends
 * the connection or resumes it, which starts a channel. From there received() queues messages on
 * the connection's serial queue, and end() is the common way out. The listener has one mutex and
 * each connection its own; a connection's mutex is released before the listener's is taken.
 */
#include "Platform/XPC/Listener.h"

#include "Platform/Dispatch/Dispatch.h"
#include "Platform/XPC/Channel.h"
#include "Platform/XPC/PeerProcess.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <set>
#include <system_error>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Platform::XPC {

// Shared by the Listener, the accept thread and the check threads, so both descriptors stay open
// until the last of them is done.
struct Listener::State {
    explicit State(int listening) : fd(listening), stop(::eventfd(0, EFD_CLOEXEC)) {}
    ~State() {
        ::close(fd);
        ::close(stop);
    }

    // Takes a place for a new connection of `uid` that is still to be checked; false when the
    // user or the unverified connections are at their limit.
    bool admit(uid_t uid) {
        std::lock_guard lock(mutex);
        // Looking up a new user creates an entry of zero, which a refusal removes again, so the
        // map keeps only users that hold a place. With connectionsPerUser at 2, a user's third
        // connection is refused while other users can still get in.
        size_t &ofUser = perUser[uid];
        if (ofUser >= limits.connectionsPerUser || unverified >= limits.unverifiedConnections) {
            if (ofUser == 0) {
                perUser.erase(uid);
            }
            return false;
        }
        // The two counts fall at different times: `unverified` when the check is over, the user's
        // count when the connection itself is.
        ++ofUser;
        ++unverified;
        return true;
    }
    // The check of a connection is over (it was accepted or refused).
    void checked() {
        // Wakes the destructor, which waits for `unverified` to reach zero.
        std::lock_guard lock(mutex);
        --unverified;
        checkedAll.notify_all();
    }
    // A connection of `uid` is over: its place is free.
    void release(uid_t uid) {
        std::lock_guard lock(mutex);
        auto found = perUser.find(uid);
        if (found != perUser.end() && --found->second == 0) {
            perUser.erase(found);
        }
    }

    void add(const std::shared_ptr<PeerConnection::State> &connection) {
        std::lock_guard lock(mutex);
        live.insert(connection);
    }
    void remove(const std::shared_ptr<PeerConnection::State> &connection) {
        // Declared ahead of the lock and so released after it: should the set hold the last other
        // reference, the connection is not destroyed under the mutex.
        std::shared_ptr<PeerConnection::State> keep = connection;
        std::lock_guard lock(mutex);
        live.erase(connection);
    }

    const int fd;
    // An eventfd that is written to stop the accept thread and read by nobody, so it stays
    // readable once written.
    const int stop;
    std::atomic<ListenerDelegate *> delegate{nullptr};
    std::thread acceptor;
    ListenerLimits limits;
    // Shared by the channels of all connections, so that together they stay under one limit for
    // unfinished messages.
    std::shared_ptr<ByteBudget> budget;
    Security::DigestCache digests;
    std::mutex mutex;
    std::condition_variable checkedAll;
    // Keeps resumed connections alive even if the delegate drops its handle, since the channel's
    // callbacks hold only weak pointers.
    std::set<std::shared_ptr<PeerConnection::State>> live;
    std::map<uid_t, size_t> perUser;
    size_t unverified = 0;
};

namespace {
enum class Phase { created, resumed, ended };
} // namespace

struct PeerConnection::State : std::enable_shared_from_this<PeerConnection::State> {
    State(int socket, ucred credentials, std::optional<PeerProcess> process,
          std::weak_ptr<Listener::State> listener)
        : fd(socket), credentials(credentials), peer(std::move(process)),
          owner(std::move(listener)), queue(Dispatch::makeSerialQueue("com.tarsel.xpc.peer")) {}
    ~State() {
        if (fd >= 0) {
            ::close(fd);
        }
    }

    // Becomes -1 at the handover, which tells the destructor not to close it and end() to send a
    // refusal through the channel instead.
    int fd; // until a channel takes it over
    const ucred credentials;
    // Empty when the client's process could not be opened; such a client fails verifyLocked().
    const std::optional<PeerProcess> peer;
    // Weak, because the listener's `live` set holds this object.
    const std::weak_ptr<Listener::State> owner;
    const Dispatch::QueuePtr queue;

    mutable std::mutex mutex;
    Phase phase = Phase::created;
    std::optional<Security::CodeRequirement> requirement;
    bool trustedProcessRequired = false;
    // Result of the first check, kept for good: a requirement set afterwards is not looked at.
    std::optional<bool> verified;
    bool holdsPlace = true; // of its user, at the listener
    std::shared_ptr<std::atomic<size_t>> unanswered = std::make_shared<std::atomic<size_t>>(0);
    MessageHandler messageHandler;
    Handler invalidationHandler;
    Handler interruptionHandler;
    std::shared_ptr<Channel> channel;

    // Whether a message from `sender` may be taken: it must be the process that connected,
    // still running the executable it ran then.
    bool isPeer(const Sender &sender) const {
        // Takes the mutex further down, so callers must not hold it.
        if (!peer || sender.pid != credentials.pid || !peer->isStill(sender.pid)) {
            return false;
        }
        std::lock_guard lock(mutex);
        return !trustedProcessRequired || !peer->untrustedBecause();
    }

    // Once the listener is gone, the default limits apply.
    ListenerLimits limits() const {
        auto listener = owner.lock();
        return listener ? listener->limits : ListenerLimits{};
    }

    // Ends the connection on this side; `refuse` tells the client first.
    void end(bool refuse, bool interrupted) {
        // Declared outside the locked block, so the channel is destroyed after the mutex is free;
        // its destructor may wait for a reader that needs the same mutex.
        std::shared_ptr<Channel> dropped;
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // The first caller decides how the connection ends; later ones, such as the reader's
            // own end event after the shutdown below, stop here.
            if (phase == Phase::ended) {
                return;
            }
            const bool wasResumed = phase == Phase::resumed;
            phase = Phase::ended;
            dropped = std::exchange(channel, nullptr);
            // The refusal has to go out before the shutdown, while the socket can still send.
            if (refuse && dropped) {
                dropped->send(FrameKind::refused, 0, {});
            } else if (refuse && fd >= 0) {
                sendRefusal(fd);
            }
            if (dropped) {
                dropped->shutdown();
            }
            messageHandler = nullptr;
            handler = interrupted ? std::exchange(interruptionHandler, nullptr)
                                  : std::exchange(invalidationHandler, nullptr);
            // A connection that was never resumed ends without any handler, as when the delegate
            // turns the client down.
            if (!wasResumed) {
                handler = nullptr;
            }
        }
        // The place is free before the service hears of the end, so a client it saw go can be
        // followed at once.
        if (auto listener = owner.lock()) {
            listener->remove(shared_from_this());
            bool place = false;
            {
                std::lock_guard lock(mutex);
                place = std::exchange(holdsPlace, false);
            }
            if (place) {
                listener->release(credentials.uid);
            }
        }
        if (handler) {
            queue->async(std::move(handler));
        }
    }

    void received(Message &&message) {
        // Stands before the lock because isPeer() and end() both take the mutex, which is not
        // recursive.
        if (message.kind != FrameKind::call || !isPeer(message.sender)) {
            end(true, false);
            return;
        }
        const size_t unansweredLimit = limits().unansweredMessages;
        std::unique_lock lock(mutex);
        // Without a message handler the message is dropped and the client gets no answer, so the
        // handler has to be set before resume().
        if (phase != Phase::resumed || !messageHandler) {
            return;
        }
        // Going over the limit costs the client its connection, not just the message: with a limit
        // of 3, a fourth message while three are unanswered ends it.
        if (unanswered->load() >= unansweredLimit) {
            lock.unlock();
            end(true, false);
            return;
        }
        // Counts the message as unanswered until its reply is sent or dropped unsent.
        struct Ticket {
            explicit Ticket(std::shared_ptr<std::atomic<size_t>> count) : count(std::move(count)) {
                ++*this->count;
            }
            ~Ticket() { --*count; }
            std::shared_ptr<std::atomic<size_t>> count;
        };
        // Shared by all copies of the reply, so only the first one called sends an answer.
        auto replied = std::make_shared<std::atomic<bool>>(false);
        auto ticket = std::make_shared<Ticket>(unanswered);
        // Weak, so a reply the service holds on to does not keep the connection alive.
        std::weak_ptr<State> weak = weak_from_this();
        Reply reply = [weak, replied, ticket, id = message.id](std::string text) mutable {
            // Moved into a local, so the count falls when this call returns, after the send.
            // Copies of the reply that were not called still hold the ticket, and the message
            // counts as unanswered until they are gone too.
            const auto answered = std::move(ticket);
            auto self = weak.lock();
            if (!self || replied->exchange(true)) {
                return;
            }
            std::shared_ptr<Channel> channel;
            {
                // Only the pointer is fetched under the lock; the send and end() run without it. A
                // null channel means the connection is over, and the answer is dropped.
                std::lock_guard lock(self->mutex);
                channel = self->channel;
            }
            // An answer goes only to the process that asked, still running what it ran.
            if (channel && !self->peer->isStill(self->credentials.pid)) {
                self->end(true, false);
                return;
            }
            if (channel) {
                channel->send(FrameKind::reply, id, text);
            }
        };
        // The handler is copied into the queue, so a message already queued is still handled after
        // end() has cleared `messageHandler`.
        queue->async([handler = messageHandler, payload = std::move(message.payload),
                      reply = std::move(reply)]() mutable {
            handler(std::move(payload), std::move(reply));
        });
    }

    // Checks the client once: the process rules first (they read no more than a few small
    // files), then the signature.
    bool verifyLocked() {
        if (!verified) {
            auto listener = owner.lock();
            // Points into the listener's state, which `listener` keeps alive until the check is
            // done.
            Security::DigestCache *cache = listener ? &listener->digests : nullptr;
            verified = peer && (!trustedProcessRequired || !peer->untrustedBecause()) &&
                       (!requirement || peer->verify(*requirement, cache));
        }
        return *verified;
    }

    bool resume() {
        std::unique_lock lock(mutex);
        // A repeated call reports how things stand: true while resumed, false once ended.
        if (phase != Phase::created) {
            return phase == Phase::resumed;
        }
        if (!verifyLocked()) {
            // end() takes the mutex itself, so it must be free by then.
            lock.unlock();
            end(true, false);
            return false;
        }
        phase = Phase::resumed;
        std::weak_ptr<State> weak = weak_from_this();
        const ListenerLimits bounds = limits();
        auto listener = owner.lock();
        ChannelLimits channelLimits{bounds.maximumMessageSize, bounds.messageTimeout,
                                    listener ? listener->budget : nullptr};
        listener.reset();
        // The reader may start at once, but received() and end() need the mutex, so nothing is
        // handled before `channel` is stored.
        channel = std::make_shared<Channel>(
            std::exchange(fd, -1), Channel::Events{[weak](Message &&message) {
                                                       if (auto self = weak.lock()) {
                                                           self->received(std::move(message));
                                                       }
                                                   },
                                                   [weak](ChannelEnd end) {
                                                       if (auto self = weak.lock()) {
                                                           // A client that closed its side leads to the
                                                           // interruption handler and no refusal; a refusal or
                                                           // a protocol error leads to a refusal sent back and
                                                           // the invalidation handler.
                                                           self->end(end != ChannelEnd::closed,
                                                                     end == ChannelEnd::closed);
                                                       }
                                                   }},
            std::move(channelLimits));
        lock.unlock();
        if (auto listener = owner.lock()) {
            listener->add(shared_from_this());
        }
        return true;
    }
};

PeerConnection::PeerConnection(std::shared_ptr<State> state) : state_(std::move(state)) {}

pid_t PeerConnection::processIdentifier() const {
    return state_->credentials.pid;
}

uid_t PeerConnection::effectiveUserIdentifier() const {
    return state_->credentials.uid;
}

gid_t PeerConnection::effectiveGroupIdentifier() const {
    return state_->credentials.gid;
}

void PeerConnection::setCodeSigningRequirement(Security::CodeRequirement requirement) {
    std::lock_guard lock(state_->mutex);
    state_->requirement = std::move(requirement);
}

void PeerConnection::setMessageHandler(MessageHandler handler) {
    std::lock_guard lock(state_->mutex);
    state_->messageHandler = std::move(handler);
}

void PeerConnection::setInvalidationHandler(Handler handler) {
    std::lock_guard lock(state_->mutex);
    state_->invalidationHandler = std::move(handler);
}

void PeerConnection::setInterruptionHandler(Handler handler) {
    std::lock_guard lock(state_->mutex);
    state_->interruptionHandler = std::move(handler);
}

void PeerConnection::requireTrustedProcess() {
    // The first check reads this once, but isPeer() reads it for each message, so setting it later
    // still affects the messages that follow.
    std::lock_guard lock(state_->mutex);
    state_->trustedProcessRequired = true;
}

bool PeerConnection::verify() {
    std::lock_guard lock(state_->mutex);
    return state_->verifyLocked();
}

std::optional<unsigned long long> PeerConnection::processStartTime() const {
    return state_->peer ? state_->peer->startTime() : std::nullopt;
}

bool PeerConnection::resume() {
    return state_->resume();
}

void PeerConnection::invalidate() {
    // Sends no refusal: the client just sees the socket close, and the invalidation handler runs
    // if the connection had been resumed.
    state_->end(false, false);
}

namespace {

// Asks the delegate about one new connection and accepts or refuses it; runs on a thread of its
// own, so that a slow check holds up no other client.
void checkConnection(std::shared_ptr<Listener::State> state, int fd, ucred credentials) {
    int error = 0;
    auto peer = PeerProcess::open(credentials.pid, error);
    auto connection =
        std::make_shared<PeerConnection::State>(fd, credentials, std::move(peer), state);
    PeerConnection handle(connection);
    ListenerDelegate *delegate = state->delegate.load();
    // Without a delegate every client is refused. Checks of several clients can overlap, so the
    // delegate must cope with calls from different threads at once.
    const bool accepted = delegate && delegate->shouldAcceptNewConnection(handle);
    if (!accepted) {
        connection->end(true, false);
    } else {
        // A delegate that accepts without resuming leaves the client waiting; resume for it.
        connection->resume();
    }
    connection.reset();
    // Comes after resume(), so a connection that passed is already in `live` when the waiting
    // destructor goes on to copy that set.
    state->checked();
}

void acceptLoop(std::shared_ptr<Listener::State> state) {
    pollfd fds[2] = {{state->fd, POLLIN, 0}, {state->stop, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Looked at before the listening socket, so clients still waiting when the stop arrives
        // are not accepted.
        if (fds[1].revents) {
            return;
        }
        const int fd = ::accept4(state->fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        ucred credentials{};
        socklen_t length = sizeof credentials;
        // The credentials come first because admit() counts by user. When either step fails no
        // place was taken, so there is none to give back.
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
            !state->admit(credentials.uid)) {
            sendRefusal(fd);
            ::close(fd);
            continue;
        }
        // Has the kernel attach the sender's credentials to each packet, which isPeer() compares
        // with those of the connecting process.
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
        try {
            std::thread(checkConnection, state, fd, credentials).detach();
        } catch (const std::system_error &) {
            // No thread took over, so this undoes the admission by hand: release() for the user's
            // place and checked() for the pending check.
            sendRefusal(fd);
            ::close(fd);
            state->release(credentials.uid);
            state->checked();
        }
    }
}

// Returns a phrase that adopt() completes, as in "Descriptor 3 is not a listening socket."
std::optional<std::string> prepareListening(int fd) {
    int type = 0;
    int listening = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_SEQPACKET) {
        return "not a SOCK_SEQPACKET socket";
    }
    // Set again because getsockopt() writes the size it returned into `length`.
    length = sizeof listening;
    if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening) {
        return "not a listening socket";
    }
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return std::nullopt;
}

} // namespace

Listener::Listener(int fd) : state_(std::make_shared<State>(fd)) {
    state_->budget = std::make_shared<ByteBudget>(state_->limits.bufferedBytes);
}

std::unique_ptr<Listener> Listener::bind(const std::string &path, std::string &error) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        error = "The socket path " + path + " is empty or too long.";
        return nullptr;
    }
    struct stat existing;
    // bind() fails on a path that already exists, so a socket left there is removed first.
    // Anything else is kept and reported, including a link, which lstat() does not follow.
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            error = path + " exists and is not a socket.";
            return nullptr;
        }
        ::unlink(path.c_str());
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    // Connecting needs write permission on the socket file, and bind() applies the umask, so the
    // chmod opens it to all users; who is accepted is settled per connection.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0666) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        error = "Couldn't listen on " + path + ": " + std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        return nullptr;
    }
    prepareListening(fd);
    return std::unique_ptr<Listener>(new Listener(fd));
}

std::unique_ptr<Listener> Listener::adopt(int fd, std::string &error) {
    // On failure the descriptor stays open and remains the caller's; on success the listener
    // closes it at the end.
    if (auto problem = prepareListening(fd)) {
        error = "Descriptor " + std::to_string(fd) + " is " + *problem + ".";
        return nullptr;
    }
    return std::unique_ptr<Listener>(new Listener(fd));
}

void Listener::stopAccepting() {
    // An eventfd takes writes of eight bytes, hence the 64-bit value. Connections already accepted
    // go on.
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(state_->stop, &one, sizeof one);
}

Listener::~Listener() {
    // The order matters: once the accept thread is joined nothing new is admitted, so `unverified`
    // can only fall.
    stopAccepting();
    if (state_->acceptor.joinable()) {
        state_->acceptor.join();
    }
    std::set<std::shared_ptr<PeerConnection::State>> live;
    {
        // The delegate is asked no more once this returns.
        std::unique_lock lock(state_->mutex);
        // Must not be reached from inside shouldAcceptNewConnection(): that check would be waiting
        // for itself.
        state_->checkedAll.wait(lock, [&] { return state_->unverified == 0; });
        // A copy, because end() calls remove(), which changes the set and takes this mutex.
        live = state_->live;
    }
    for (const auto &connection : live) {
        connection->end(false, false);
    }
}

void Listener::setDelegate(ListenerDelegate *delegate) {
    // Only the pointer is kept, so the delegate must live until the listener's destructor has
    // returned.
    state_->delegate = delegate;
}

void Listener::setLimits(const ListenerLimits &limits) {
    // Takes no lock, so it belongs before resume(), ahead of the threads that read the limits. A
    // channel already running keeps the budget it was given.
    state_->limits = limits;
    state_->budget = std::make_shared<ByteBudget>(limits.bufferedBytes);
}

void Listener::resume() {
    // The thread stays joinable until the destructor joins it, so a second call does nothing, even
    // after stopAccepting().
    if (!state_->acceptor.joinable()) {
        state_->acceptor = std::thread(acceptLoop, state_);
    }
}

} // namespace Platform::XPC
