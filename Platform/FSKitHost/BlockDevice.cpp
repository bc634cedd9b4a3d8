#include "Platform/FSKitHost/BlockDevice.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>

namespace Platform::FSKitHost {

namespace {

int openPath(const std::string &path, bool writable, bool exclusive) {
    int flags = (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | (exclusive ? O_EXCL : 0);
    int fd;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

constexpr size_t directReadMinimum = 64 * 1024;

} // namespace

BlockDevice::Opened BlockDevice::open(const std::string &path, bool writable) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {nullptr, errno};
    bool isBlock = S_ISBLK(info.st_mode);
    if (!isBlock && !S_ISREG(info.st_mode))
        return {nullptr, ENOTBLK};

    bool exclusive = writable && isBlock;
    int fd = openPath(path, writable, exclusive);
    // A write-protected medium or a file that cannot be written is served read-only.
    if (fd < 0 && writable && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        writable = false;
        exclusive = false;
        fd = openPath(path, false, false);
    }
    if (fd < 0)
        return {nullptr, errno};
    // An image file has no exclusive open: a lock keeps a second writer (another mount, a
    // repair, a format) away while this one is in use.
    if (!isBlock && writable && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return {nullptr, error};
    }

    std::shared_ptr<BlockDevice> device(new BlockDevice);
    device->fd_ = fd;
    device->path_ = path;
    device->isBlockDevice_ = isBlock;
    device->writable_ = writable;
    device->exclusive_ = exclusive;
    std::error_code ignored;
    auto resolved = std::filesystem::canonical(path, ignored);
    device->name_ = (resolved.empty() ? std::filesystem::path(path) : resolved).filename();

    uint64_t bytes = 0;
    if (isBlock) {
        int logical = 0;
        unsigned int physical = 0;
        int readOnly = 0;
        if (ioctl(fd, BLKGETSIZE64, &bytes) != 0 || ioctl(fd, BLKSSZGET, &logical) != 0)
            return {nullptr, errno};
        if (ioctl(fd, BLKPBSZGET, &physical) != 0)
            physical = static_cast<unsigned int>(logical);
        if (ioctl(fd, BLKROGET, &readOnly) == 0 && readOnly)
            device->writable_ = false;
        device->blockSize_ = logical > 0 ? static_cast<uint64_t>(logical) : 512;
        device->physicalBlockSize_ = physical > 0 ? physical : device->blockSize_;
    } else {
        bytes = static_cast<uint64_t>(info.st_size);
    }
    device->blockCount_ = bytes / device->blockSize_;
    if (isBlock) // without it, every read goes through the device's cache
        device->directFd_ = ::open(path.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    return {device, 0};
}

int BlockDevice::releaseExclusiveClaim() {
    if (!exclusive_)
        return 0;
    int shared = openPath(path_, writable_, false);
    if (shared < 0)
        return errno;
    int result = dup2(shared, fd_) < 0 ? errno : 0; // the exclusive open is closed here
    ::close(shared);
    if (result == 0)
        exclusive_ = false;
    return result;
}

BlockDevice::~BlockDevice() {
    if (directFd_ >= 0)
        ::close(directFd_);
    if (fd_ >= 0)
        ::close(fd_);
}

FSKit::FSResourceIOResult BlockDevice::readInto(void *buffer, off_t startingAt, size_t length) {
    const uint64_t alignment = std::max<uint64_t>(4096, blockSize_);
    const bool direct =
        directFd_ >= 0 && length >= directReadMinimum &&
        (reinterpret_cast<uintptr_t>(buffer) | static_cast<uint64_t>(startingAt) | length) %
                alignment ==
            0;
    ssize_t n;
    do {
        n = ::pread(direct ? directFd_ : fd_, buffer, length, startingAt);
    } while (n < 0 && errno == EINTR);
    if (n < 0 && direct && errno == EINVAL) // the device refused the direct transfer
        do {
            n = ::pread(fd_, buffer, length, startingAt);
        } while (n < 0 && errno == EINTR);
    if (n < 0)
        return {0, FSKit::FSError::posix(errno)};
    return {static_cast<size_t>(n), std::nullopt};
}

FSKit::FSResourceIOResult BlockDevice::writeFrom(const void *buffer, off_t startingAt,
                                                 size_t length) {
    if (!writable_)
        return {0, FSKit::FSError::posix(EROFS)};
    ssize_t n;
    do {
        n = ::pwrite(fd_, buffer, length, startingAt);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return {0, FSKit::FSError::posix(errno)};
    return {static_cast<size_t>(n), std::nullopt};
}

std::optional<FSKit::FSError> BlockDevice::metadataFlush() {
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS)
        return FSKit::FSError::posix(errno);
    return std::nullopt;
}

} // namespace Platform::FSKitHost
