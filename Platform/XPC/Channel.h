// One Unix SOCK_SEQPACKET connection carrying framed messages, shared by both ends of Platform/XPC.
//
// Every packet starts with a 12-byte header: kind (call, reply or refused), a flags byte whose
// bit 0 ("more") says another packet of the same message follows, two zero bytes and the 64-bit
// request id; the rest of the packet is payload. A message spans consecutive packets of the same
// kind and id and is at most `maximumMessageSize` bytes (less where the channel's limits say so). Each packet arrives with its sender's
// credentials (SO_PASSCRED); all packets of one message must come from one process.
#pragma once

#include "Platform/XPC/Connection.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

namespace Platform::XPC {

enum class FrameKind : uint8_t { call = 1, reply = 2, refused = 3 };

struct Sender {
    pid_t pid = 0;
    uid_t uid = 0;
    gid_t gid = 0;
};

struct Message {
    FrameKind kind;
    uint64_t id;
    std::string payload;
    Sender sender;
};

// What one channel may take in. A message must be complete within `messageTimeout` of its first
// packet; the unfinished messages of every channel sharing `budget` hold at most `budget->limit`
// bytes together. A channel that breaks a limit ends with a protocol error.
struct ByteBudget {
    explicit ByteBudget(size_t limit) : limit(limit) {}
    const size_t limit;
    std::atomic<size_t> used{0};
    // Takes `bytes` from the budget; false (and nothing taken) when that would go over it.
    bool take(size_t bytes);
    void give(size_t bytes) { used.fetch_sub(bytes); }
};

struct ChannelLimits {
    size_t maximumMessageSize = size_t{4} << 20;
    std::chrono::milliseconds messageTimeout = std::chrono::seconds(5);
    std::shared_ptr<ByteBudget> budget = {};
};

// Why a channel ended: the peer closed it (or it was shut down here), the peer refused it, or the
// peer broke the framing rules.
enum class ChannelEnd { closed, refused, protocolError };

class Channel {
public:
    struct Events {
        // Each complete message, on the channel's reader thread, in arrival order.
        std::function<void(Message &&)> onMessage;
        // Once, as the reader's last act; the channel may be destroyed from inside it.
        std::function<void(ChannelEnd)> onEnd;
    };

    // Takes over the connected socket `fd` and starts reading it.
    Channel(int fd, Events events, ChannelLimits limits = {});
    // Shuts the socket down and waits for the reader (unless called on it).
    ~Channel();
    Channel(const Channel &) = delete;
    Channel &operator=(const Channel &) = delete;

    // Sends one message; false when it is too large or the socket failed. Safe from any thread;
    // the packets of one message are never interleaved with another's.
    bool send(FrameKind kind, uint64_t id, std::string_view payload);
    // Ends the channel: the reader sees end of file and the peer does too.
    void shutdown();

    struct Core;
    // The socket, for replies that may be sent after the channel object is gone.
    std::weak_ptr<Core> core() const;

private:
    std::shared_ptr<Core> core_;
    std::thread reader_;
};

// Sends one message on `core`'s socket; used by replies that outlive the channel object.
bool sendOn(const std::shared_ptr<Channel::Core> &core, FrameKind kind, uint64_t id,
            std::string_view payload);

} // namespace Platform::XPC

namespace Platform::XPC {
// Tells the client on `fd` that it was refused (before any channel reads the socket).
void sendRefusal(int fd);
} // namespace Platform::XPC
