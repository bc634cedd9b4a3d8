// The raw device a maintenance run works on: an open file descriptor, its geometry and the
// callbacks through which the bridge reaches it.
#pragma once

#include "ntfs_bridge.h"

#include <cstdint>
#include <string>

namespace Tool {

class RawDevice {
public:
    // Opens `path` read-only or for reading and writing, exclusively, so that a device that is
    // mounted or held by another program is refused (EBUSY). error() is the errno on failure.
    RawDevice(const std::string &path, bool writable);
    ~RawDevice();
    RawDevice(const RawDevice &) = delete;
    RawDevice &operator=(const RawDevice &) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int error() const { return error_; }

    // Reads the sector size and the size of the device; 0, or the errno (EIO when either is 0).
    int readGeometry();

    // Callbacks for the bridge over this device; valid while it is open.
    ntfsb_device_callbacks callbacks() const;

    // Flushes the device's caches; 0, or the errno.
    int sync();

    // Closes the device; 0, or the errno of a failed close.
    int close();

private:
    int fd_ = -1;
    int error_ = 0;
    bool writable_ = false;
    uint32_t blockSize_ = 0;
    uint64_t blockCount_ = 0;
};

} // namespace Tool
