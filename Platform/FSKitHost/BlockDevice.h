// The block-device resource over a Linux block device or an image file.
#pragma once

#include "Platform/FSKit/FSResource.h"
#include "Platform/System/DeviceFile.h"

#include <memory>
#include <string>

namespace Platform::FSKitHost {

class BlockDevice final : public FSKit::FSBlockDeviceResource {
public:
    struct Opened {
        std::shared_ptr<BlockDevice> device;
        int error = 0; // errno of the failed open or size query
    };

    // Opens `path` for reading, and for writing when `writable`. A block device opened for
    // writing is opened exclusively (an image file is locked), so that nothing else mounts or
    // repairs it meanwhile; EBUSY when something already does. A
    // device that refuses writing (EROFS, EACCES, EPERM) is opened read-only instead.
    static Opened open(const std::string &path, bool writable);

    ~BlockDevice() override;
    BlockDevice(const BlockDevice &) = delete;
    BlockDevice &operator=(const BlockDevice &) = delete;

    std::string BSDName() const override { return file_->name(); }
    uint64_t blockSize() const override { return blockSize_; }
    uint64_t blockCount() const override { return blockCount_; }
    uint64_t physicalBlockSize() const override { return physicalBlockSize_; }
    bool isWritable() const override { return file_->isWritable(); }

    // A large read of whole pages into page-aligned memory goes around the kernel's cache of the
    // block device (O_DIRECT): file data is cached by the file system's own page cache above,
    // and a second copy through the device's cache cost more than the read (page allocation,
    // zeroing, an extra copy). Pending writes of the range reach the device first, so the read
    // sees them.
    FSKit::FSResourceIOResult readInto(void *buffer, off_t startingAt, size_t length) override;
    // A large write of whole pages goes around the device's cache the same way: through the
    // cache, every page of a file's data was allocated, zeroed and copied into first, which cost
    // more than a third of the host's time on a sequential write. The kernel writes back and
    // drops what its cache holds of the range first, so reads through either path see it.
    FSKit::FSResourceIOResult writeFrom(const void *buffer, off_t startingAt,
                                        size_t length) override;
    std::optional<FSKit::FSError> metadataFlush() override;

    // A block device opened exclusively gives up its exclusive claim (keeping the same file
    // descriptor), so that the kernel can take it for a fuseblk mount; 0 or an errno.
    int releaseExclusiveClaim();

    const std::string &path() const { return file_->path(); }
    bool isBlockDevice() const { return file_->isBlockDevice(); }

private:
    BlockDevice() = default;

    std::unique_ptr<DeviceFile> file_;
    int directFd_ = -1;      // a block device's, for large reads; -1 when it has none
    int directWriteFd_ = -1; // a writable block device's, for large writes; -1 when none
    uint64_t blockSize_ = 512;
    uint64_t physicalBlockSize_ = 512;
    uint64_t blockCount_ = 0;
};

} // namespace Platform::FSKitHost
