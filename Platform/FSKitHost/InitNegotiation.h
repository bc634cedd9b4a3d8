// What the host asks of the kernel at FUSE_INIT beyond what libfuse 3.14 can negotiate.
//
// FUSE_HANDLE_KILLPRIV_V2 tells the kernel that the server clears set-user-ID and set-group-ID
// bits itself. The kernel then marks the superblock SB_NOSEC, so that a file found once to carry
// no privileges to remove stops costing a getxattr("security.capability") round trip with every
// write(2) (and the getattr the kernel makes before a chown's mode change). libfuse 3.14 does not
// know the flag: the host reads and writes the FUSE device itself and adds it to the INIT reply
// when the kernel offered it.
#pragma once

#include <sys/uio.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Platform::FSKitHost {

class InitNegotiation {
public:
    // Asks for FUSE_HANDLE_KILLPRIV_V2: only for a volume whose items can never carry set-ID
    // bits, since libfuse 3.14 does not pass on the kernel's requests to clear them.
    explicit InitNegotiation(bool killPrivV2) : killPrivV2_(killPrivV2) {}

    // Looks at a request read from the device: notes the INIT and what the kernel offers.
    void sawRequest(const void *buffer, size_t length);
    // Adds the flags to the reply to that INIT; any other reply is left as it is.
    void beforeReply(struct iovec *iov, int count);

    bool wantsKillPrivV2() const { return killPrivV2_; }
    // Whether the last INIT reply asked for FUSE_HANDLE_KILLPRIV_V2 (for tests).
    bool askedForKillPrivV2() const { return asked_.load(std::memory_order_relaxed); }

private:
    const bool killPrivV2_;
    std::atomic<uint64_t> initUnique_{0}; // 0: no INIT waiting for its reply
    std::atomic<bool> asked_{false};
};

} // namespace Platform::FSKitHost
