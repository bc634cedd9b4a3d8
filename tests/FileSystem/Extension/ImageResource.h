// A block device resource over an image file, with switches that make its reads, writes or
// flushes fail, for tests of the extension without a host.
#pragma once

#include "Platform/FSKit/FSResource.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tarsel::test {

class ImageResource : public Platform::FSKit::FSBlockDeviceResource {
public:
    // Opens `image` read-write (read-only when `writable` is false). isOpen() tells whether it
    // worked.
    ImageResource(const std::filesystem::path &image, std::string bsdName, bool writable = true,
                  uint64_t blockSize = 512);
    ~ImageResource() override;

    static std::shared_ptr<ImageResource> open(const std::filesystem::path &image,
                                               std::string bsdName, bool writable = true);

    bool isOpen() const { return fd_ >= 0; }

    std::string BSDName() const override { return bsdName_; }
    uint64_t blockSize() const override { return blockSize_; }
    uint64_t blockCount() const override { return blockCount_; }
    uint64_t physicalBlockSize() const override { return blockSize_; }
    bool isWritable() const override { return writable_.load(); }

    Platform::FSKit::FSResourceIOResult readInto(void *buffer, off_t startingAt,
                                                 size_t length) override;
    Platform::FSKit::FSResourceIOResult writeFrom(const void *buffer, off_t startingAt,
                                                  size_t length) override;
    std::optional<Platform::FSKit::FSError> metadataFlush() override;

    // Test switches: errors to report instead of doing the work (nullopt: work normally).
    void setWritable(bool writable) { writable_ = writable; }
    void failReads(std::optional<Platform::FSKit::FSError> error);
    void failWrites(std::optional<Platform::FSKit::FSError> error);
    void failFlushes(std::optional<Platform::FSKit::FSError> error);
    // Reads move at most this many bytes per call (0: no limit).
    void limitReads(size_t bytes) { readLimit_ = bytes; }
    // Overrides the reported geometry.
    void setGeometry(uint64_t blockSize, uint64_t blockCount) {
        blockSize_ = blockSize;
        blockCount_ = blockCount;
    }

    int reads() const { return reads_.load(); }
    int writes() const { return writes_.load(); }
    int flushes() const { return flushes_.load(); }

private:
    std::optional<Platform::FSKit::FSError> error(const std::optional<Platform::FSKit::FSError> &e);

    int fd_ = -1;
    std::string bsdName_;
    uint64_t blockSize_;
    uint64_t blockCount_ = 0;
    std::atomic<bool> writable_;
    std::atomic<size_t> readLimit_{0};
    std::atomic<int> reads_{0}, writes_{0}, flushes_{0};
    mutable std::mutex switchesLock_;
    std::optional<Platform::FSKit::FSError> readError_, writeError_, flushError_;
};

} // namespace tarsel::test
