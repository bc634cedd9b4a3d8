// Devices for bridge tests: ntfsb_device_callbacks over a byte vector (MemoryDevice) or an image
// file (ImageFileDevice), with counters and fault injection. Header-only, so that only tests that
// link ntfs_bridge (and see ntfs_bridge.h) use it.
#pragma once

extern "C" {
#include "ntfs_bridge.h"
}

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarsel::test {

// What the next calls should do wrong. Counters count down as faults are served.
struct DeviceFaults {
    int failReads = 0;   // the next N reads return -1 with readErrno
    int readErrno = EIO; // 0 tests the "callback failed without errno" path
    int shortReads = 0;  // the next N reads move half the bytes (at least one)
    int failWrites = 0;  // the next N writes return -1 with writeErrno
    int writeErrno = EIO;
    int zeroWrites = 0;  // the next N writes return 0 (nothing written)
    int shortWrites = 0; // the next N writes move half the bytes (at least one)
    int failSyncs = 0;   // the next N syncs return -1 with EIO
    // Called before every transfer; returning true fails it with EIO.
    std::function<bool(bool isWrite, uint64_t offset, size_t count)> failIf;
};

struct DeviceCounters {
    uint64_t reads = 0;
    uint64_t writes = 0;
    uint64_t syncs = 0;
    uint64_t bytesRead = 0;
    uint64_t bytesWritten = 0;
};

// The callbacks part shared by both devices; subclasses move the bytes.
class TestDevice {
public:
    explicit TestDevice(uint32_t blockSize) : blockSize_(blockSize) {}
    virtual ~TestDevice() = default;
    TestDevice(const TestDevice &) = delete;
    TestDevice &operator=(const TestDevice &) = delete;

    DeviceFaults faults;
    DeviceCounters counters;

    virtual uint64_t size() const = 0;

    // Callbacks whose context is this device; `withSync` false leaves sync absent.
    ntfsb_device_callbacks callbacks(bool writable = true, bool withSync = true) {
        ntfsb_device_callbacks cb{};
        cb.context = this;
        cb.block_size = blockSize_;
        cb.block_count = blockSize_ ? size() / blockSize_ : 0;
        cb.writable = writable;
        cb.pread = &TestDevice::preadThunk;
        cb.pwrite = &TestDevice::pwriteThunk;
        cb.sync = withSync ? &TestDevice::syncThunk : nullptr;
        return cb;
    }

protected:
    virtual ssize_t readAt(void *buffer, size_t count, uint64_t offset) = 0;
    virtual ssize_t writeAt(const void *buffer, size_t count, uint64_t offset) = 0;
    virtual int syncDevice() { return 0; }

private:
    static bool take(int &counter) {
        if (counter <= 0)
            return false;
        counter--;
        return true;
    }

    ssize_t read(void *buffer, size_t count, off_t offset) {
        counters.reads++;
        if (take(faults.failReads)) {
            errno = faults.readErrno;
            return -1;
        }
        if (faults.failIf && faults.failIf(false, static_cast<uint64_t>(offset), count)) {
            errno = EIO;
            return -1;
        }
        if (take(faults.shortReads))
            count = std::max<size_t>(1, count / 2);
        ssize_t n = readAt(buffer, count, static_cast<uint64_t>(offset));
        if (n > 0)
            counters.bytesRead += static_cast<uint64_t>(n);
        return n;
    }

    ssize_t write(const void *buffer, size_t count, off_t offset) {
        counters.writes++;
        if (take(faults.failWrites)) {
            errno = faults.writeErrno;
            return -1;
        }
        if (faults.failIf && faults.failIf(true, static_cast<uint64_t>(offset), count)) {
            errno = EIO;
            return -1;
        }
        if (take(faults.zeroWrites))
            return 0;
        if (take(faults.shortWrites))
            count = std::max<size_t>(1, count / 2);
        ssize_t n = writeAt(buffer, count, static_cast<uint64_t>(offset));
        if (n > 0)
            counters.bytesWritten += static_cast<uint64_t>(n);
        return n;
    }

    int sync() {
        counters.syncs++;
        if (take(faults.failSyncs)) {
            errno = EIO;
            return -1;
        }
        return syncDevice();
    }

    static ssize_t preadThunk(void *context, void *buffer, size_t count, off_t offset) {
        return static_cast<TestDevice *>(context)->read(buffer, count, offset);
    }
    static ssize_t pwriteThunk(void *context, const void *buffer, size_t count, off_t offset) {
        return static_cast<TestDevice *>(context)->write(buffer, count, offset);
    }
    static int syncThunk(void *context) { return static_cast<TestDevice *>(context)->sync(); }

    uint32_t blockSize_;
};

// A device held in memory; `bytes` is public so tests can look at or change it directly.
class MemoryDevice : public TestDevice {
public:
    MemoryDevice(uint64_t size, uint32_t blockSize = 512) : TestDevice(blockSize), bytes(size) {}

    std::vector<uint8_t> bytes;

    uint64_t size() const override { return bytes.size(); }

    // Fills the device with a pattern that differs from block to block and byte to byte.
    void fillPattern(uint8_t seed = 1) {
        for (size_t i = 0; i < bytes.size(); i++)
            bytes[i] = static_cast<uint8_t>((i * 31 + (i >> 12) * 7 + seed) & 0xFF);
    }

protected:
    ssize_t readAt(void *buffer, size_t count, uint64_t offset) override {
        if (offset >= bytes.size())
            return 0;
        size_t n = std::min<uint64_t>(count, bytes.size() - offset);
        std::memcpy(buffer, bytes.data() + offset, n);
        return static_cast<ssize_t>(n);
    }
    ssize_t writeAt(const void *buffer, size_t count, uint64_t offset) override {
        if (offset >= bytes.size()) {
            errno = ENOSPC;
            return -1;
        }
        size_t n = std::min<uint64_t>(count, bytes.size() - offset);
        std::memcpy(bytes.data() + offset, buffer, n);
        return static_cast<ssize_t>(n);
    }
};

// A device over an image file (for example one made by mkntfs), read and written through a file
// descriptor; what the bridge wrote can then be read back by ntfs-3g's own tools.
class ImageFileDevice : public TestDevice {
public:
    explicit ImageFileDevice(const std::filesystem::path &image, bool writable = true,
                             uint32_t blockSize = 512)
        : TestDevice(blockSize) {
        fd_ = ::open(image.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (fd_ < 0)
            throw std::runtime_error("cannot open " + image.string() + ": " + std::strerror(errno));
        off_t end = ::lseek(fd_, 0, SEEK_END);
        size_ = end > 0 ? static_cast<uint64_t>(end) : 0;
    }
    ~ImageFileDevice() override {
        if (fd_ >= 0)
            ::close(fd_);
    }

    uint64_t size() const override { return size_; }

protected:
    ssize_t readAt(void *buffer, size_t count, uint64_t offset) override {
        return ::pread(fd_, buffer, count, static_cast<off_t>(offset));
    }
    ssize_t writeAt(const void *buffer, size_t count, uint64_t offset) override {
        return ::pwrite(fd_, buffer, count, static_cast<off_t>(offset));
    }
    int syncDevice() override { return ::fsync(fd_); }

private:
    int fd_ = -1;
    uint64_t size_ = 0;
};

} // namespace tarsel::test
