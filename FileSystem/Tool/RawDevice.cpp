#include "FileSystem/Tool/RawDevice.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Tool {

namespace {

int descriptorOf(void *context) {
    return static_cast<int>(reinterpret_cast<intptr_t>(context));
}

ssize_t readDevice(void *context, void *buffer, size_t count, off_t offset) {
    int fd = descriptorOf(context);
    auto *bytes = static_cast<char *>(buffer);
    size_t done = 0;
    while (done < count) {
        ssize_t got = pread(fd, bytes + done, count - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

ssize_t writeDevice(void *context, const void *buffer, size_t count, off_t offset) {
    int fd = descriptorOf(context);
    const auto *bytes = static_cast<const char *>(buffer);
    size_t done = 0;
    while (done < count) {
        ssize_t put = pwrite(fd, bytes + done, count - done, offset + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return -1;
        }
        if (put == 0) {
            errno = EIO;
            return -1;
        }
        done += static_cast<size_t>(put);
    }
    return static_cast<ssize_t>(done);
}

// Linux has no separate request to flush a disk's write cache: fsync on a block device does it.
int syncDevice(void *context) {
    return fsync(descriptorOf(context)) == 0 ? 0 : -1;
}

} // namespace

RawDevice::RawDevice(const std::string &path, bool writable) : writable_(writable) {
    fd_ = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_EXCL | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
    }
}

RawDevice::~RawDevice() {
    close();
}

int RawDevice::readGeometry() {
    int sectorSize = 0;
    uint64_t bytes = 0;
    if (ioctl(fd_, BLKSSZGET, &sectorSize) != 0 || ioctl(fd_, BLKGETSIZE64, &bytes) != 0) {
        return errno ? errno : EIO;
    }
    if (sectorSize <= 0 || bytes / static_cast<uint64_t>(sectorSize) == 0) {
        return EIO;
    }
    blockSize_ = static_cast<uint32_t>(sectorSize);
    blockCount_ = bytes / blockSize_;
    return 0;
}

ntfsb_device_callbacks RawDevice::callbacks() const {
    ntfsb_device_callbacks callbacks{};
    callbacks.context = reinterpret_cast<void *>(static_cast<intptr_t>(fd_));
    callbacks.block_size = blockSize_;
    callbacks.block_count = blockCount_;
    callbacks.writable = writable_;
    callbacks.pread = readDevice;
    callbacks.pwrite = writeDevice;
    callbacks.sync = syncDevice;
    return callbacks;
}

int RawDevice::sync() {
    return syncDevice(reinterpret_cast<void *>(static_cast<intptr_t>(fd_))) ? errno : 0;
}

int RawDevice::close() {
    if (fd_ < 0) {
        return 0;
    }
    int result = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    return result;
}

} // namespace Tool
