/*
 * Carries framed messages over a socket that keeps packet boundaries. Sending splits a message
 * into packets under one lock; a reader thread joins them again, checks the sender's credentials
 * on each packet and hands over whole messages. The reader reports the end of the channel once, as
 * its last act. The descriptor and the send lock live in a Core shared by the channel and its
 * reader, and others can reach it through a weak pointer.
 */
#include "Platform/XPC/Channel.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Platform::XPC {
namespace {

// Byte 0 is the kind, byte 1 the flags, bytes 2 and 3 are zero, and bytes 4 to 11 hold the id in
// the host's byte order.
constexpr size_t headerSize = 12;
// Well under the default socket send buffer (208 KiB), which bounds one packet.
constexpr size_t packetPayloadSize = size_t{128} << 10;
constexpr uint8_t moreFlag = 1;

void putHeader(char *header, FrameKind kind, bool more, uint64_t id) {
    header[0] = static_cast<char>(kind);
    header[1] = static_cast<char>(more ? moreFlag : 0);
    header[2] = header[3] = 0;
    std::memcpy(header + 4, &id, sizeof id);
}

// Relies on the kinds being consecutive from call to refused; one added outside that range would
// be rejected as broken framing.
bool isKnownKind(uint8_t kind) {
    return kind >= static_cast<uint8_t>(FrameKind::call) &&
           kind <= static_cast<uint8_t>(FrameKind::refused);
}

} // namespace

// The descriptor is closed when the last owner lets go, so its number can't be reused for another
// file while a reader or sender still works with it.
struct Channel::Core {
    explicit Core(int socket) : fd(socket) {}
    ~Core() { ::close(fd); }
    Core(const Core &) = delete;
    Core &operator=(const Core &) = delete;

    const int fd;
    std::mutex sendMutex;
};

namespace {

// The payload is a view into the reader's buffer and holds only until the next packet is read.
struct Packet {
    FrameKind kind;
    bool more;
    uint64_t id;
    std::string_view payload;
    std::optional<Sender> sender;
    bool hadDescriptors;
};

// Reads one packet into `buffer`; nothing at end of file or on a failed read, and a packet with
// kind 0 when it breaks the framing.
std::optional<Packet> receivePacket(int fd, std::vector<char> &buffer) {
    iovec io{buffer.data(), buffer.size()};
    // Room for the credentials and eight descriptors. Control data that does not fit sets
    // MSG_CTRUNC, which is treated as broken framing.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(sizeof(int) * 8)];
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got;
    // A peer that closes while our messages wait unread in its queue leaves ECONNRESET, which
    // the kernel reports once, ahead of whatever it sent last (such as a refusal).
    while ((got = ::recvmsg(fd, &message, MSG_CMSG_CLOEXEC)) < 0 &&
           (errno == EINTR || errno == ECONNRESET)) {
    }
    if (got <= 0) {
        return std::nullopt;
    }
    Packet packet{static_cast<FrameKind>(0), false, 0, {}, std::nullopt, false};
    // Control data is handled before the framing is checked, so descriptors that came with a
    // malformed packet are closed too.
    for (cmsghdr *c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS &&
            c->cmsg_len == CMSG_LEN(sizeof(ucred))) {
            ucred credentials;
            std::memcpy(&credentials, CMSG_DATA(c), sizeof credentials);
            packet.sender = Sender{credentials.pid, credentials.uid, credentials.gid};
        } else if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
            // Descriptors are not part of the protocol; close whatever was passed.
            const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (size_t i = 0; i < count; ++i) {
                int passed;
                std::memcpy(&passed, CMSG_DATA(c) + i * sizeof(int), sizeof passed);
                ::close(passed);
            }
            packet.hadDescriptors = true;
        }
    }
    const auto size = static_cast<size_t>(got);
    const auto kind = static_cast<uint8_t>(buffer[0]);
    // Truncated data, a short header, an unknown kind, an undefined flag or a nonzero filler byte
    // all return the packet with kind 0, still carrying its sender.
    if ((message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) || size < headerSize || !isKnownKind(kind) ||
        (static_cast<uint8_t>(buffer[1]) & ~moreFlag) || buffer[2] || buffer[3]) {
        return packet;
    }
    packet.kind = static_cast<FrameKind>(kind);
    packet.more = buffer[1] & moreFlag;
    std::memcpy(&packet.id, buffer.data() + 4, sizeof packet.id);
    packet.payload = std::string_view(buffer.data() + headerSize, size - headerSize);
    return packet;
}

// Waits until the socket has something to read or `deadline` passes; false on the deadline.
bool awaitReadable(int fd, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Rounding up keeps a remaining fraction of a millisecond from counting as a deadline
        // already passed.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd readable{fd, POLLIN, 0};
        // The cap keeps the value within an int; a longer wait simply goes round the loop again.
        const int ready = ::poll(&readable, 1, static_cast<int>(std::min<int64_t>(left.count(), 60000)));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return true; // the read that follows reports the failure
        }
    }
}

void readChannel(std::shared_ptr<Channel::Core> core, Channel::Events events,
                 ChannelLimits limits) {
    std::vector<char> buffer(headerSize + packetPayloadSize + 1);
    std::optional<Message> partial;
    std::chrono::steady_clock::time_point deadline;
    size_t taken = 0; // of the budget, for the unfinished message
    // Sets the count back to zero, so the second call on the way out gives nothing back twice.
    const auto release = [&] {
        if (limits.budget && taken) {
            limits.budget->give(taken);
        }
        taken = 0;
    };
    ChannelEnd end = ChannelEnd::closed;
    for (;;) {
        // The deadline applies only once a message has begun; an idle channel waits in recvmsg
        // without limit.
        if (partial && !awaitReadable(core->fd, deadline)) {
            end = ChannelEnd::protocolError;
            break;
        }
        auto packet = receivePacket(core->fd, buffer);
        if (!packet) {
            // An end of file between messages is a normal close; in the middle of one it is a
            // protocol error.
            end = partial ? ChannelEnd::protocolError : ChannelEnd::closed;
            break;
        }
        if (static_cast<uint8_t>(packet->kind) == 0 || !packet->sender || packet->hadDescriptors) {
            end = ChannelEnd::protocolError;
            break;
        }
        // Packets of one message must follow each other without another message in between. sendOn
        // keeps to this by holding its lock for the whole message.
        if (partial && (partial->kind != packet->kind || partial->id != packet->id ||
                        partial->sender.pid != packet->sender->pid)) {
            end = ChannelEnd::protocolError;
            break;
        }
        if (!partial) {
            partial = Message{packet->kind, packet->id, {}, *packet->sender};
            // Set at the first packet and not moved by later ones, so the timeout covers the
            // message as a whole.
            deadline = std::chrono::steady_clock::now() + limits.messageTimeout;
        }
        // Checked before the payload is appended. With a limit of 300 KiB, two packets of 128 KiB
        // pass, and a third of 64 KiB would make 320 KiB and ends the channel.
        if (partial->payload.size() + packet->payload.size() >
            std::min(maximumMessageSize, limits.maximumMessageSize)) {
            end = ChannelEnd::protocolError;
            break;
        }
        // Only packets with more to follow are charged, as the last one completes the message at
        // once. A message of 300 KiB arrives as 128, 128 and 44 KiB and takes 256 KiB of the
        // budget; a message of one packet takes none.
        if (packet->more) {
            if (limits.budget && !limits.budget->take(packet->payload.size())) {
                end = ChannelEnd::protocolError;
                break;
            }
            taken += limits.budget ? packet->payload.size() : 0;
        }
        partial->payload.append(packet->payload);
        if (packet->more) {
            continue;
        }
        // Given back before the handler runs, so a slow handler does not hold budget that other
        // unfinished messages could use.
        release();
        if (partial->kind == FrameKind::refused) {
            end = ChannelEnd::refused;
            break;
        }
        // Runs on the reader thread, so the next packet is not read until the handler returns.
        events.onMessage(std::move(*partial));
        partial.reset();
    }
    release();
    partial.reset();
    ::shutdown(core->fd, SHUT_RDWR);
    core.reset();
    // Moved out first because clearing the events would destroy it. The core and the message
    // handler's captures are then released before onEnd runs, and nothing here is touched after
    // it.
    auto onEnd = std::move(events.onEnd);
    events = {};
    onEnd(end);
}

} // namespace

// False may come after some packets have gone out, which leaves the peer with an unfinished
// message.
bool sendOn(const std::shared_ptr<Channel::Core> &core, FrameKind kind, uint64_t id,
            std::string_view payload) {
    if (!core || payload.size() > maximumMessageSize) {
        return false;
    }
    std::lock_guard lock(core->sendMutex);
    std::vector<char> packet(headerSize + std::min(payload.size(), packetPayloadSize));
    size_t offset = 0;
    // The body runs at least once, so an empty payload is still sent, as a packet of header alone.
    do {
        const size_t chunk = std::min(payload.size() - offset, packetPayloadSize);
        const bool more = offset + chunk < payload.size();
        putHeader(packet.data(), kind, more, id);
        if (chunk > 0) {
            std::memcpy(packet.data() + headerSize, payload.data() + offset, chunk);
        }
        ssize_t sent;
        while ((sent = ::send(core->fd, packet.data(), headerSize + chunk, MSG_NOSIGNAL)) < 0 &&
               errno == EINTR) {
        }
        if (sent != static_cast<ssize_t>(headerSize + chunk)) {
            return false;
        }
        offset += chunk;
    } while (offset < payload.size());
    return true;
}

bool ByteBudget::take(size_t bytes) {
    size_t now = used.load();
    do {
        // A failed exchange reloads the current value, so the limit is tested again against what
        // other threads have taken meanwhile.
        if (now + bytes > limit) {
            return false;
        }
    } while (!used.compare_exchange_weak(now, now + bytes));
    return true;
}

// Takes ownership of the descriptor. Credentials are switched on before the reader starts, since
// it ends the channel at a packet without them.
Channel::Channel(int fd, Events events, ChannelLimits limits) : core_(std::make_shared<Core>(fd)) {
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    reader_ = std::thread(readChannel, core_, std::move(events), std::move(limits));
}

// The shutdown wakes a reader blocked on the socket so that it can be joined. When a handler
// destroys the channel, this runs on the reader thread, which can't join itself; it is detached
// and goes on with its own reference to the core.
Channel::~Channel() {
    shutdown();
    if (reader_.get_id() == std::this_thread::get_id()) {
        reader_.detach();
    } else {
        reader_.join();
    }
}

bool Channel::send(FrameKind kind, uint64_t id, std::string_view payload) {
    return sendOn(core_, kind, id, payload);
}

void Channel::shutdown() {
    ::shutdown(core_->fd, SHUT_RDWR);
}

// Weak, so a holder does not keep the descriptor open. Once the core is gone, locking gives null,
// for which sendOn returns false.
std::weak_ptr<Channel::Core> Channel::core() const {
    return core_;
}

} // namespace Platform::XPC

namespace Platform::XPC {

// Works on a bare descriptor without a Channel and does not close it. A full queue makes the send
// fail instead of blocking, and the result is ignored.
void sendRefusal(int fd) {
    char header[headerSize];
    putHeader(header, FrameKind::refused, false, 0);
    [[maybe_unused]] const auto sent =
        ::send(fd, header, sizeof header, MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace Platform::XPC
