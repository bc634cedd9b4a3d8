// The adapter between the host's block device resource and the bridge's device record: reads,
// writes and flushes through the record go to the resource.
#pragma once

#include "Platform/FSKit/FSResource.h"
#include "ntfs_bridge.h"

#include <memory>

class TarselBlockDevice {
public:
    // Fills the record from the resource (its writable flag as of now) and logs the device.
    explicit TarselBlockDevice(Platform::FSKit::FSBlockDeviceResourcePtr resource);
    TarselBlockDevice(const TarselBlockDevice &) = delete;
    TarselBlockDevice &operator=(const TarselBlockDevice &) = delete;

    const Platform::FSKit::FSBlockDeviceResourcePtr &resource() const { return resource_; }
    // The record handed to the bridge. Its context points at this adapter without owning it:
    // keep the adapter alive for as long as the bridge may call through the record.
    ntfsb_device_callbacks callbacks() const { return callbacks_; }

    // The POSIX error number of a resource error: its code in the POSIX domain when above 0,
    // else EIO.
    static int errnoForError(const Platform::FSKit::FSError &error);

private:
    static ssize_t read(void *context, void *buffer, size_t count, off_t offset);
    static ssize_t write(void *context, const void *buffer, size_t count, off_t offset);
    static int flush(void *context);

    Platform::FSKit::FSBlockDeviceResourcePtr resource_;
    ntfsb_device_callbacks callbacks_{};
};

using TarselBlockDevicePtr = std::shared_ptr<TarselBlockDevice>;
