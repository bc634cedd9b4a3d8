// A disk opened for I/O through a file descriptor: a block device, or an image file that stands
// for one. The maintenance tool and the file-system host open, size, read, write and flush disks
// through it, by the same rules.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

class DeviceFile {
public:
    struct Options {
        bool writable = false;
        // A block device is opened exclusively (O_EXCL), and refused with EBUSY while it is
        // mounted or another program holds it so; an image file opened for writing is locked
        // instead, and refused with EBUSY while another writer holds it.
        bool exclusive = true;
        // A device that cannot be written (write-protected, or refusing a writer's open with
        // EROFS, EACCES or EPERM) is opened read-only instead of being refused with EROFS.
        bool readOnlyFallback = false;
    };

    struct Opened {
        std::unique_ptr<DeviceFile> file;
        int error = 0; // the errno when file is null
    };

    // Opens `path`; ENOTBLK when it is neither a block device nor a regular file.
    static Opened open(const std::string &path, const Options &options);

    ~DeviceFile();
    DeviceFile(const DeviceFile &) = delete;
    DeviceFile &operator=(const DeviceFile &) = delete;

    struct Sizes {
        uint64_t sectorSize = 0;         // the logical sector size (512 for an image file)
        uint64_t physicalSectorSize = 0; // the sector size where the device names none
        uint64_t bytes = 0;              // the device's length (an image file's size)
        int error = 0;                   // the errno of a failed query; the rest is 0 then
    };
    Sizes sizes() const;

    // Whole transfers: they go on after a short transfer or EINTR until `count` bytes have moved.
    // A read stops short at the end of the device; a write that moves nothing fails with EIO.
    // The byte count, or -1 with errno set.
    ssize_t read(void *buffer, size_t count, off_t offset) const;
    ssize_t write(const void *buffer, size_t count, off_t offset) const;

    // Makes what was written durable (the device's write cache too); 0 or the errno.
    int flush() const;

    // An exclusive open of a block device gives up its claim, keeping the same file descriptor
    // (so that the kernel can claim the device for a mount of it); 0 or the errno.
    int releaseExclusiveClaim();

    int descriptor() const { return fd_; }
    const std::string &path() const { return path_; }
    // The name of the node or image file, with symbolic links resolved: "sdb1", "disk.img".
    const std::string &name() const { return name_; }
    bool isBlockDevice() const { return isBlockDevice_; }
    bool isWritable() const { return writable_; }
    bool isExclusive() const { return exclusive_; }

private:
    DeviceFile() = default;

    int fd_ = -1;
    std::string path_;
    std::string name_;
    bool isBlockDevice_ = false;
    bool writable_ = false;
    bool exclusive_ = false;
};

} // namespace Platform
