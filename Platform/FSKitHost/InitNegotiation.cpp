/*
 * Pairs a FUSE_INIT request with its reply and sets one more flag in that reply. sawRequest stores
 * the request's unique number when the flag is both wanted and offered, and beforeReply looks for
 * that number, so it must run before the reply is written out.
 */
#include "Platform/FSKitHost/InitNegotiation.h"

#include <linux/fuse.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Platform::FSKitHost {

void InitNegotiation::sawRequest(const void *buffer, size_t length) {
    // A shorter request ends before flags2; from there on, fields that did not arrive stay zero in
    // init.
    if (length < sizeof(fuse_in_header) + offsetof(fuse_init_in, flags2))
        return;
    fuse_in_header in;
    std::memcpy(&in, buffer, sizeof in);
    if (in.opcode != FUSE_INIT)
        return;
    fuse_init_in init{};
    std::memcpy(&init, static_cast<const char *>(buffer) + sizeof in,
                std::min(sizeof init, length - sizeof in));
    const bool offered =
        init.major == FUSE_KERNEL_VERSION && (init.flags & FUSE_HANDLE_KILLPRIV_V2);
    initUnique_.store(killPrivV2_ && offered ? in.unique : 0, std::memory_order_relaxed);
}

void InitNegotiation::beforeReply(struct iovec *iov, int count) {
    const uint64_t unique = initUnique_.load(std::memory_order_relaxed);
    if (unique == 0 || count < 2 || iov[0].iov_len < sizeof(fuse_out_header))
        return;
    auto *out = static_cast<fuse_out_header *>(iov[0].iov_base);
    if (out->unique != unique)
        return;
    // Cleared before the checks below, so a refused INIT is finished with too, and a retry is
    // noted afresh.
    initUnique_.store(0, std::memory_order_relaxed);
    // A refused INIT (an error, or only the major version for the kernel to retry with) carries
    // no flags to add to.
    if (out->error != 0 || iov[1].iov_len < offsetof(fuse_init_out, max_background))
        return;
    static_cast<fuse_init_out *>(iov[1].iov_base)->flags |= FUSE_HANDLE_KILLPRIV_V2;
    asked_.store(true, std::memory_order_relaxed);
}

} // namespace Platform::FSKitHost
