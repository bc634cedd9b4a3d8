// Resources the host hands a file system: the block device (a disk, a partition or an image file)
// and what a probe of one answers.
#pragma once

#include "Platform/FSKit/FSTypes.h"

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

namespace Platform::FSKit {

class FSResource {
public:
    virtual ~FSResource() = default;

protected:
    FSResource() = default;
};

using FSResourcePtr = std::shared_ptr<FSResource>;

// The outcome of a resource read or write: the bytes moved, or an error.
struct FSResourceIOResult {
    size_t count = 0;
    std::optional<FSError> error;
};

// A block device. Reads and writes may move fewer bytes than asked; the caller decides what a
// short transfer means. All members may be called from several threads at once.
class FSBlockDeviceResource : public FSResource {
public:
    // The device's kernel name ("sdb1", "loop3"), or the image file's name.
    virtual std::string BSDName() const = 0;
    virtual uint64_t blockSize() const = 0;         // logical sector size in bytes
    virtual uint64_t blockCount() const = 0;        // size in blocks of blockSize
    virtual uint64_t physicalBlockSize() const = 0; // physical sector size in bytes
    virtual bool isWritable() const = 0;

    virtual FSResourceIOResult readInto(void *buffer, off_t startingAt, size_t length) = 0;
    virtual FSResourceIOResult writeFrom(const void *buffer, off_t startingAt, size_t length) = 0;
    // Makes every completed write durable on the device.
    virtual std::optional<FSError> metadataFlush() = 0;
};

using FSBlockDeviceResourcePtr = std::shared_ptr<FSBlockDeviceResource>;

enum class FSMatchResult {
    notRecognized = 0,    // not this file system
    recognized = 1,       // this file system, but it cannot be used
    usableButLimited = 2, // usable with limits (e.g. read-only)
    usable = 3,
};

class FSProbeResult {
public:
    static FSProbeResult notRecognizedProbeResult() { return {}; }
    static FSProbeResult recognizedProbeResult(std::string name, FSContainerIdentifier id) {
        return {FSMatchResult::recognized, std::move(name), id};
    }
    static FSProbeResult usableButLimitedProbeResult(std::string name, FSContainerIdentifier id) {
        return {FSMatchResult::usableButLimited, std::move(name), id};
    }
    static FSProbeResult usableProbeResult(std::string name, FSContainerIdentifier id) {
        return {FSMatchResult::usable, std::move(name), id};
    }

    FSMatchResult result() const { return result_; }
    const std::string &name() const { return name_; }
    const std::optional<FSContainerIdentifier> &containerID() const { return containerID_; }

    FSProbeResult() = default;

private:
    FSProbeResult(FSMatchResult result, std::string name, FSContainerIdentifier id)
        : result_(result), name_(std::move(name)), containerID_(id) {}

    FSMatchResult result_ = FSMatchResult::notRecognized;
    std::string name_;
    std::optional<FSContainerIdentifier> containerID_;
};

} // namespace Platform::FSKit
