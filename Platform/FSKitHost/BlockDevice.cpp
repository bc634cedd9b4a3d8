#include "Platform/FSKitHost/BlockDevice.h"

#include "Platform/FSKitHost/PageBuffer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Platform::FSKitHost {

namespace {

constexpr size_t directReadMinimum = 64 * 1024;
constexpr size_t directWriteMinimum = 64 * 1024;
constexpr size_t page = 4096;

bool alignedTo(const void *buffer, off_t offset, size_t length, uint64_t alignment) {
    return (reinterpret_cast<uintptr_t>(buffer) | static_cast<uint64_t>(offset) | length) %
               alignment ==
           0;
}

// The calling thread's page-aligned copy of data to be written around the cache (a write's data
// sits wherever the caller had it); null when memory runs out. Not the host's read buffer: a
// read may write blocks back on its way.
uint8_t *alignedCopy(const void *data, size_t size) {
    thread_local PageBuffer buffer;
    uint8_t *bytes = buffer.atLeast(size);
    if (bytes)
        std::memcpy(bytes, data, size);
    return bytes;
}

} // namespace

BlockDevice::Opened BlockDevice::open(const std::string &path, bool writable) {
    auto opened = DeviceFile::open(
        path, {.writable = writable, .exclusive = writable, .readOnlyFallback = true});
    if (!opened.file)
        return {nullptr, opened.error};
    DeviceFile::Sizes sizes = opened.file->sizes();
    if (sizes.error != 0)
        return {nullptr, sizes.error};
    std::shared_ptr<BlockDevice> device(new BlockDevice);
    device->file_ = std::move(opened.file);
    device->blockSize_ = sizes.sectorSize > 0 ? sizes.sectorSize : 512;
    device->physicalBlockSize_ =
        sizes.physicalSectorSize > 0 ? sizes.physicalSectorSize : device->blockSize_;
    device->blockCount_ = sizes.bytes / device->blockSize_;
    if (device->file_->isBlockDevice()) { // without it, every read goes through the device's cache
        device->directFd_ = ::open(path.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
        // Opened now, before a fuseblk mount takes the device; not exclusive: the claim is the
        // other descriptor's.
        if (device->file_->isWritable())
            device->directWriteFd_ = ::open(path.c_str(), O_WRONLY | O_DIRECT | O_CLOEXEC);
    }
    return {device, 0};
}

int BlockDevice::releaseExclusiveClaim() {
    return file_->releaseExclusiveClaim();
}

BlockDevice::~BlockDevice() {
    if (directFd_ >= 0)
        ::close(directFd_);
    if (directWriteFd_ >= 0)
        ::close(directWriteFd_);
}

FSKit::FSResourceIOResult BlockDevice::readInto(void *buffer, off_t startingAt, size_t length) {
    const uint64_t alignment = std::max<uint64_t>(page, blockSize_);
    const bool direct = directFd_ >= 0 && length >= directReadMinimum &&
                        alignedTo(buffer, startingAt, length, alignment);
    ssize_t n = -1;
    if (direct) {
        do {
            n = ::pread(directFd_, buffer, length, startingAt);
        } while (n < 0 && errno == EINTR);
    }
    if (!direct || (n < 0 && errno == EINVAL)) // EINVAL: the device refused the direct transfer
        n = file_->read(buffer, length, startingAt);
    if (n < 0)
        return {0, FSKit::FSError::posix(errno)};
    return {static_cast<size_t>(n), std::nullopt};
}

FSKit::FSResourceIOResult BlockDevice::writeFrom(const void *buffer, off_t startingAt,
                                                 size_t length) {
    const uint64_t alignment = std::max<uint64_t>(page, blockSize_);
    if (directWriteFd_ >= 0 && length >= directWriteMinimum &&
        alignedTo(nullptr, startingAt, length, alignment)) {
        const void *bytes =
            alignedTo(buffer, 0, 0, alignment) ? buffer : alignedCopy(buffer, length);
        ssize_t n = -1;
        if (bytes) {
            do {
                n = ::pwrite(directWriteFd_, bytes, length, startingAt);
            } while (n < 0 && errno == EINTR);
        }
        if (n > 0) // a short write is the caller's to go on with
            return {static_cast<size_t>(n), std::nullopt};
        if (n < 0 && errno != EINVAL) // EINVAL: the device refused the direct transfer
            return {0, FSKit::FSError::posix(errno)};
    }
    ssize_t n = file_->write(buffer, length, startingAt);
    if (n < 0)
        return {0, FSKit::FSError::posix(errno)};
    return {static_cast<size_t>(n), std::nullopt};
}

std::optional<FSKit::FSError> BlockDevice::metadataFlush() {
    if (int error = file_->flush())
        return FSKit::FSError::posix(error);
    return std::nullopt;
}

} // namespace Platform::FSKitHost
