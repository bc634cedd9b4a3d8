#include "Platform/XPC/Listener.h"

#include "Platform/Dispatch/Dispatch.h"
#include "Platform/XPC/Channel.h"
#include "Platform/XPC/PeerProcess.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <set>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Platform::XPC {

struct Listener::State {
    explicit State(int listening) : fd(listening), stop(::eventfd(0, EFD_CLOEXEC)) {}
    ~State() {
        ::close(fd);
        ::close(stop);
    }

    void add(const std::shared_ptr<PeerConnection::State> &connection) {
        std::lock_guard lock(mutex);
        live.insert(connection);
    }
    void remove(const std::shared_ptr<PeerConnection::State> &connection) {
        std::shared_ptr<PeerConnection::State> keep = connection;
        std::lock_guard lock(mutex);
        live.erase(connection);
    }

    const int fd;
    const int stop;
    std::atomic<ListenerDelegate *> delegate{nullptr};
    std::thread acceptor;
    std::mutex mutex;
    std::set<std::shared_ptr<PeerConnection::State>> live;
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

    int fd; // until a channel takes it over
    const ucred credentials;
    const std::optional<PeerProcess> peer;
    const std::weak_ptr<Listener::State> owner;
    const Dispatch::QueuePtr queue;

    std::mutex mutex;
    Phase phase = Phase::created;
    std::optional<Security::CodeRequirement> requirement;
    MessageHandler messageHandler;
    Handler invalidationHandler;
    Handler interruptionHandler;
    std::shared_ptr<Channel> channel;

    // Whether a message from `sender` may be taken: it must be the process that connected,
    // still running the executable it ran then.
    bool isPeer(const Sender &sender) const {
        return peer && sender.pid == credentials.pid && peer->isStill(sender.pid);
    }

    // Ends the connection on this side; `refuse` tells the client first.
    void end(bool refuse, bool interrupted) {
        std::shared_ptr<Channel> dropped;
        Handler handler;
        {
            std::lock_guard lock(mutex);
            if (phase == Phase::ended) {
                return;
            }
            const bool wasResumed = phase == Phase::resumed;
            phase = Phase::ended;
            dropped = std::exchange(channel, nullptr);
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
            if (!wasResumed) {
                handler = nullptr;
            }
        }
        if (handler) {
            queue->async(std::move(handler));
        }
        if (auto listener = owner.lock()) {
            listener->remove(shared_from_this());
        }
    }

    void received(Message &&message) {
        if (message.kind != FrameKind::call || !isPeer(message.sender)) {
            end(true, false);
            return;
        }
        std::lock_guard lock(mutex);
        if (phase != Phase::resumed || !messageHandler) {
            return;
        }
        auto replied = std::make_shared<std::atomic<bool>>(false);
        std::weak_ptr<State> weak = weak_from_this();
        Reply reply = [weak, replied, id = message.id](std::string text) {
            auto self = weak.lock();
            if (!self || replied->exchange(true)) {
                return;
            }
            std::shared_ptr<Channel> channel;
            {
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
        queue->async([handler = messageHandler, payload = std::move(message.payload),
                      reply = std::move(reply)]() mutable {
            handler(std::move(payload), std::move(reply));
        });
    }

    bool resume() {
        std::unique_lock lock(mutex);
        if (phase != Phase::created) {
            return phase == Phase::resumed;
        }
        const bool meetsRequirement = peer && (!requirement || peer->verify(*requirement));
        if (!meetsRequirement) {
            lock.unlock();
            end(true, false);
            return false;
        }
        phase = Phase::resumed;
        std::weak_ptr<State> weak = weak_from_this();
        channel = std::make_shared<Channel>(
            std::exchange(fd, -1), Channel::Events{[weak](Message &&message) {
                                                       if (auto self = weak.lock()) {
                                                           self->received(std::move(message));
                                                       }
                                                   },
                                                   [weak](ChannelEnd end) {
                                                       if (auto self = weak.lock()) {
                                                           self->end(end != ChannelEnd::closed,
                                                                     end == ChannelEnd::closed);
                                                       }
                                                   }});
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

bool PeerConnection::resume() {
    return state_->resume();
}

void PeerConnection::invalidate() {
    state_->end(false, false);
}

namespace {

void acceptLoop(std::shared_ptr<Listener::State> state) {
    pollfd fds[2] = {{state->fd, POLLIN, 0}, {state->stop, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[1].revents) {
            return;
        }
        const int fd = ::accept4(state->fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        ucred credentials{};
        socklen_t length = sizeof credentials;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
            sendRefusal(fd);
            ::close(fd);
            continue;
        }
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
        int error = 0;
        auto peer = PeerProcess::open(credentials.pid, error);
        auto connection =
            std::make_shared<PeerConnection::State>(fd, credentials, std::move(peer), state);
        PeerConnection handle(connection);
        ListenerDelegate *delegate = state->delegate.load();
        const bool accepted = delegate && delegate->shouldAcceptNewConnection(handle);
        if (!accepted) {
            connection->end(true, false);
        } else {
            // A delegate that accepts without resuming leaves the client waiting; resume for it.
            connection->resume();
        }
    }
}

std::optional<std::string> prepareListening(int fd) {
    int type = 0;
    int listening = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_SEQPACKET) {
        return "not a SOCK_SEQPACKET socket";
    }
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

Listener::Listener(int fd) : state_(std::make_shared<State>(fd)) {}

std::unique_ptr<Listener> Listener::bind(const std::string &path, std::string &error) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        error = "The socket path " + path + " is empty or too long.";
        return nullptr;
    }
    struct stat existing;
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            error = path + " exists and is not a socket.";
            return nullptr;
        }
        ::unlink(path.c_str());
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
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
    if (auto problem = prepareListening(fd)) {
        error = "Descriptor " + std::to_string(fd) + " is " + *problem + ".";
        return nullptr;
    }
    return std::unique_ptr<Listener>(new Listener(fd));
}

void Listener::stopAccepting() {
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(state_->stop, &one, sizeof one);
}

Listener::~Listener() {
    stopAccepting();
    if (state_->acceptor.joinable()) {
        state_->acceptor.join();
    }
    std::set<std::shared_ptr<PeerConnection::State>> live;
    {
        std::lock_guard lock(state_->mutex);
        live = state_->live;
    }
    for (const auto &connection : live) {
        connection->end(false, false);
    }
}

void Listener::setDelegate(ListenerDelegate *delegate) {
    state_->delegate = delegate;
}

void Listener::resume() {
    if (!state_->acceptor.joinable()) {
        state_->acceptor = std::thread(acceptLoop, state_);
    }
}

} // namespace Platform::XPC
