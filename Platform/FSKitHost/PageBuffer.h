// Page-aligned memory that grows to the largest size asked of it and is kept for the next use:
// the host's transfers around the device's cache need aligned buffers, and a fresh one for each
// transfer cost more than the transfer (allocation, page faults, zeroing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Platform::FSKitHost {

class PageBuffer {
public:
    // At least `size` bytes, aligned to pages; null when memory runs out.
    uint8_t *atLeast(size_t size) {
        constexpr size_t page = 4096;
        if (size > capacity_) {
            const size_t capacity = (size + page - 1) / page * page;
            bytes_.reset(static_cast<uint8_t *>(std::aligned_alloc(page, capacity)));
            capacity_ = bytes_ ? capacity : 0;
        }
        return bytes_.get();
    }

private:
    std::unique_ptr<uint8_t, decltype(&std::free)> bytes_{nullptr, &std::free};
    size_t capacity_ = 0;
};

} // namespace Platform::FSKitHost
