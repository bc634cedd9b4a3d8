/*
 * Opens a block device or image file with POSIX calls and moves bytes at explicit offsets, so no
 * file position is shared between transfers. The open step settles whether the descriptor counts
 * as writable and whether it holds an exclusive claim; the later calls go by those stored answers
 * and do not ask the kernel again. The object owns the descriptor from the moment it is built, so
 * each early return after that closes it.
 */
#include "Platform/System/DeviceFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Platform {

namespace {

int openPath(const std::string &path, bool writable, bool exclusive) {
    int flags = (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | (exclusive ? O_EXCL : 0);
    int fd;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Tells a refusal to write, where a read-only open may still succeed, from errors such as ENOENT
// or EBUSY, which a retry would only hide.
bool refusesWriting(int error) {
    return error == EROFS || error == EACCES || error == EPERM;
}

// A failed query counts as not protected, so the device stays writable and a later write reports
// the error.
bool isWriteProtected(int fd) {
    int readOnly = 0;
    return ioctl(fd, BLKROGET, &readOnly) == 0 && readOnly != 0;
}

// A path that cannot be resolved gives its own last component, so a name comes back either way.
std::string resolvedName(const std::string &path) {
    std::error_code ignored;
    auto resolved = std::filesystem::canonical(path, ignored);
    return (resolved.empty() ? std::filesystem::path(path) : resolved).filename();
}

} // namespace

DeviceFile::Opened DeviceFile::open(const std::string &path, const Options &options) {
    struct stat info {};
    // The type is checked before opening, since opening something else, such as a FIFO, could
    // block. stat follows symbolic links, so a link to a device passes.
    if (::stat(path.c_str(), &info) != 0)
        return {nullptr, errno};
    const bool isBlock = S_ISBLK(info.st_mode);
    if (!isBlock && !S_ISREG(info.st_mode))
        return {nullptr, ENOTBLK};

    bool writable = options.writable;
    // Without O_CREAT, O_EXCL has a defined meaning only for block devices, so image files never
    // get it.
    const bool exclusiveOpen = options.exclusive && isBlock;
    int fd = openPath(path, writable, exclusiveOpen);
    if (fd < 0 && writable && options.readOnlyFallback && refusesWriting(errno)) {
        writable = false;
        // The retry keeps the exclusive flag: read-only access still claims the device. If it
        // fails too, errno below is that of this second open.
        fd = openPath(path, false, exclusiveOpen);
    }
    if (fd < 0)
        return {nullptr, errno};
    // From here the destructor closes fd on an early return; the error is read from errno before
    // that happens.
    std::unique_ptr<DeviceFile> file(new DeviceFile);
    file->fd_ = fd;
    // A write-protected block device opens for writing, and then fails every write.
    if (writable && isBlock && isWriteProtected(fd)) {
        if (!options.readOnlyFallback)
            return {nullptr, EROFS};
        // The descriptor itself stays open for reading and writing; write() refuses because of
        // this flag.
        writable = false;
    }
    // An image file has no exclusive open: a lock keeps a second writer away instead.
    if (!isBlock && writable && options.exclusive && flock(fd, LOCK_EX | LOCK_NB) != 0)
        return {nullptr, errno == EWOULDBLOCK ? EBUSY : errno};

    file->path_ = path;
    file->name_ = resolvedName(path);
    file->isBlockDevice_ = isBlock;
    file->writable_ = writable;
    file->exclusive_ = exclusiveOpen;
    return {std::move(file), 0};
}

// Closing also gives up the O_EXCL claim or the image file's lock, once no duplicate of the
// descriptor is left.
DeviceFile::~DeviceFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

DeviceFile::Sizes DeviceFile::sizes() const {
    Sizes sizes;
    if (!isBlockDevice_) {
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            return {.error = errno};
        sizes.sectorSize = sizes.physicalSectorSize = 512;
        sizes.bytes = static_cast<uint64_t>(info.st_size);
        return sizes;
    }
    int logical = 0;
    unsigned int physical = 0;
    uint64_t bytes = 0;
    if (ioctl(fd_, BLKSSZGET, &logical) != 0 || ioctl(fd_, BLKGETSIZE64, &bytes) != 0)
        return {.error = errno};
    // The physical size is optional: when the query fails or gives 0, the logical size stands in,
    // so a disk with 512-byte sectors reports 512 for both.
    if (ioctl(fd_, BLKPBSZGET, &physical) != 0 || physical == 0)
        physical = static_cast<unsigned int>(logical);
    sizes.sectorSize = logical > 0 ? static_cast<uint64_t>(logical) : 0;
    sizes.physicalSectorSize = physical;
    sizes.bytes = bytes;
    return sizes;
}

ssize_t DeviceFile::read(void *buffer, size_t count, off_t offset) const {
    auto *bytes = static_cast<char *>(buffer);
    size_t done = 0;
    while (done < count) {
        // Each turn resumes where the last stopped: after 4096 of 10000 bytes, the next asks for
        // 5904 at offset + 4096.
        ssize_t got = ::pread(fd_, bytes + done, count - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        // An error after a partial transfer still gives -1, so the caller does not learn how much
        // had arrived.
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

ssize_t DeviceFile::write(const void *buffer, size_t count, off_t offset) const {
    if (!writable_) {
        errno = EROFS;
        return -1;
    }
    const auto *bytes = static_cast<const char *>(buffer);
    size_t done = 0;
    while (done < count) {
        ssize_t put = ::pwrite(fd_, bytes + done, count - done, offset + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return -1;
        // pwrite sets no errno when it moves nothing, and trying again could loop forever.
        if (put == 0) {
            errno = EIO;
            return -1;
        }
        done += static_cast<size_t>(put);
    }
    return static_cast<ssize_t>(done);
}

// Linux has no separate request to flush a disk's write cache: fsync on a block device does it.
int DeviceFile::flush() const {
    if (::fsync(fd_) == 0)
        return 0;
    // Nothing that this descriptor could have written is left to make durable.
    return errno == EINVAL || errno == EROFS ? 0 : errno;
}

int DeviceFile::releaseExclusiveClaim() {
    if (!exclusive_)
        return 0;
    // The plain open comes first, so a failure leaves the claim as it was. It succeeds beside our
    // own claim because O_EXCL shuts out only other exclusive opens.
    int shared = openPath(path_, writable_, false);
    if (shared < 0)
        return errno;
    int result = dup2(shared, fd_) < 0 ? errno : 0; // the exclusive open is closed here
    ::close(shared);
    // After a failed dup2 the old descriptor and its claim are both intact, so the call can be
    // repeated.
    if (result == 0)
        exclusive_ = false;
    return result;
}

} // namespace Platform
