/*
 * Adapts an open device file to the bridge's C callbacks: the device travels as the untyped
 * context pointer, and each callback casts it back before it reads, writes or flushes.
 */
#include "FileSystem/Tool/RawDevice.h"

#include <cerrno>

namespace Tool {

namespace {

const Platform::DeviceFile &deviceOf(void *context) {
    return *static_cast<const Platform::DeviceFile *>(context);
}

ssize_t readDevice(void *context, void *buffer, size_t count, off_t offset) {
    return deviceOf(context).read(buffer, count, offset);
}

ssize_t writeDevice(void *context, const void *buffer, size_t count, off_t offset) {
    return deviceOf(context).write(buffer, count, offset);
}

int syncDevice(void *context) {
    // flush() returns the error number itself; the callback passes it on the way pread and pwrite
    // do, as -1 with errno set.
    if (int error = deviceOf(context).flush()) {
        errno = error;
        return -1;
    }
    return 0;
}

} // namespace

ntfsb_device_callbacks deviceCallbacks(const Platform::DeviceFile &device, uint32_t blockSize,
                                       uint64_t blockCount) {
    ntfsb_device_callbacks callbacks{};
    // The context is a plain void pointer, so const comes off here and deviceOf puts it back.
    callbacks.context = const_cast<Platform::DeviceFile *>(&device);
    callbacks.block_size = blockSize;
    callbacks.block_count = blockCount;
    callbacks.writable = device.isWritable();
    callbacks.pread = readDevice;
    callbacks.pwrite = writeDevice;
    callbacks.sync = syncDevice;
    return callbacks;
}

} // namespace Tool
