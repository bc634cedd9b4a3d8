/*
 * Serves block device reads, writes and flushes from an image file, through one descriptor that
 * the object owns from constructor to destructor. Each I/O call first counts itself, then asks for
 * its injected error, and touches the file only when there is none, so the counters include calls
 * that were made to fail. The injected errors sit behind one mutex.
 */
#include "ImageResource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace FS = Platform::FSKit;

namespace tarsel::test {

ImageResource::ImageResource(const std::filesystem::path &image, std::string bsdName, bool writable,
                             uint64_t blockSize)
    : bsdName_(std::move(bsdName)), blockSize_(blockSize), writable_(writable) {
    fd_ = ::open(image.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    struct stat info {};
    // Only whole blocks count: 65536 bytes at 512 give 128, 1000 bytes give 1. After a failed open
    // or fstat the count stays 0. The block size must not be zero.
    if (fd_ >= 0 && fstat(fd_, &info) == 0)
        blockCount_ = static_cast<uint64_t>(info.st_size) / blockSize_;
}

ImageResource::~ImageResource() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::shared_ptr<ImageResource> ImageResource::open(const std::filesystem::path &image,
                                                   std::string bsdName, bool writable) {
    auto resource = std::make_shared<ImageResource>(image, std::move(bsdName), writable);
    return resource->isOpen() ? resource : nullptr;
}

std::optional<FS::FSError> ImageResource::error(const std::optional<FS::FSError> &e) {
    // The argument refers to a member that a fail switch may replace meanwhile; the returned copy
    // is made before the guard lets go.
    std::lock_guard guard(switchesLock_);
    return e;
}

void ImageResource::failReads(std::optional<FS::FSError> e) {
    std::lock_guard guard(switchesLock_);
    readError_ = std::move(e);
}

void ImageResource::failWrites(std::optional<FS::FSError> e) {
    std::lock_guard guard(switchesLock_);
    writeError_ = std::move(e);
}

void ImageResource::failFlushes(std::optional<FS::FSError> e) {
    std::lock_guard guard(switchesLock_);
    flushError_ = std::move(e);
}

FS::FSResourceIOResult ImageResource::readInto(void *buffer, off_t startingAt, size_t length) {
    ++reads_;
    if (auto e = error(readError_))
        return {0, e};
    const size_t limit = readLimit_.load();
    // With a limit of 512, a request for 4096 bytes asks for 512 and returns that short count
    // without an error.
    const ssize_t n =
        ::pread(fd_, buffer, limit != 0 && limit < length ? limit : length, startingAt);
    if (n < 0)
        return {0, FS::FSError::posix(errno)};
    return {static_cast<size_t>(n), std::nullopt};
}

FS::FSResourceIOResult ImageResource::writeFrom(const void *buffer, off_t startingAt,
                                                size_t length) {
    ++writes_;
    // The writable switch is not consulted here: it only changes what isWritable() reports, so
    // refusing the write is up to the caller.
    if (auto e = error(writeError_))
        return {0, e};
    const ssize_t n = ::pwrite(fd_, buffer, length, startingAt);
    if (n < 0)
        return {0, FS::FSError::posix(errno)};
    return {static_cast<size_t>(n), std::nullopt};
}

std::optional<FS::FSError> ImageResource::metadataFlush() {
    ++flushes_;
    if (auto e = error(flushError_))
        return e;
    if (::fsync(fd_) != 0)
        return FS::FSError::posix(errno);
    return std::nullopt;
}

} // namespace tarsel::test
