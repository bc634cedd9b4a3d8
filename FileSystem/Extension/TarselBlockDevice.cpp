/*
 * Lets the bridge's C callbacks reach a block device resource of the host. The constructor fills
 * the record with static functions and this object as their context; each callback casts the
 * context back and calls the resource. A resource error is logged, then returned as -1 with errno
 * set, as pread and pwrite do.
 */
#include "TarselBlockDevice.h"

#include "TarselLog.h"

#include <cerrno>

namespace FS = Platform::FSKit;

namespace {

std::string describe(const FS::FSError &error) {
    std::string text = error.domain + " " + std::to_string(error.code);
    if (!error.description.empty())
        text += ": " + error.description;
    return text;
}

TarselBlockDevice &adapter(void *context) {
    return *static_cast<TarselBlockDevice *>(context);
}

} // namespace

TarselBlockDevice::TarselBlockDevice(FS::FSBlockDeviceResourcePtr resource)
    : resource_(std::move(resource)) {
    // The record holds a plain pointer to this object, so a copied adapter would carry a record
    // that still points at the first one.
    callbacks_.context = this;
    callbacks_.block_size = static_cast<uint32_t>(resource_->blockSize());
    callbacks_.block_count = resource_->blockCount();
    callbacks_.writable = resource_->isWritable();
    callbacks_.pread = &TarselBlockDevice::read;
    callbacks_.pwrite = &TarselBlockDevice::write;
    callbacks_.sync = &TarselBlockDevice::flush;
    TarselLog::device().info(
        "Device %s blockSize=%llu blockCount=%llu writable=%d", resource_->BSDName().c_str(),
        static_cast<unsigned long long>(resource_->blockSize()),
        static_cast<unsigned long long>(resource_->blockCount()), callbacks_.writable ? 1 : 0);
}

int TarselBlockDevice::errnoForError(const FS::FSError &error) {
    // A POSIX error with code 28 gives 28; code 0, a negative code or another domain gives EIO, so
    // a failure never leaves errno at 0.
    return error.isPOSIX() && error.code > 0 ? error.code : EIO;
}

ssize_t TarselBlockDevice::read(void *context, void *buffer, size_t count, off_t offset) {
    const FS::FSResourceIOResult result =
        adapter(context).resource_->readInto(buffer, offset, count);
    if (result.error) {
        TarselLog::device().error("Device read failed offset=%lld length=%lld: %s",
                                  static_cast<long long>(offset), static_cast<long long>(count),
                                  describe(*result.error).c_str());
        // Set after logging, because the log call may change errno itself.
        errno = errnoForError(*result.error);
        return -1;
    }
    // The count may be below the one asked for; it is passed on without a retry.
    return static_cast<ssize_t>(result.count);
}

ssize_t TarselBlockDevice::write(void *context, const void *buffer, size_t count, off_t offset) {
    const FS::FSBlockDeviceResourcePtr &resource = adapter(context).resource_;
    // Asks the resource on each write instead of using the flag copied at construction, which may
    // be out of date.
    if (!resource->isWritable()) {
        errno = EROFS;
        return -1;
    }
    const FS::FSResourceIOResult result = resource->writeFrom(buffer, offset, count);
    if (result.error) {
        TarselLog::device().error("Device write failed offset=%lld length=%lld: %s",
                                  static_cast<long long>(offset), static_cast<long long>(count),
                                  describe(*result.error).c_str());
        errno = errnoForError(*result.error);
        return -1;
    }
    return static_cast<ssize_t>(result.count);
}

// A failed flush means the disk may not hold what was written: the bridge's sync must hear of
// it, so that a write-out, a sync or an unmount reports the failure.
int TarselBlockDevice::flush(void *context) {
    const std::optional<FS::FSError> error = adapter(context).resource_->metadataFlush();
    if (!error)
        return 0;
    TarselLog::device().error("metadataFlush failed: %s", describe(*error).c_str());
    errno = errnoForError(*error);
    return -1;
}
