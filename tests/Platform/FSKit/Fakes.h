// Test doubles of the file-system layer for unit tests of a file system: a block device in
// memory with injectable failures, a task that records its report, and packers that record what
// they were given and refuse after a set number of entries.
#pragma once

#include "Platform/FSKit/FSKit.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tarsel::test {

class FakeBlockDevice final : public Platform::FSKit::FSBlockDeviceResource {
public:
    FakeBlockDevice(std::string name, uint64_t blockSize, uint64_t blockCount,
                    bool writable = true);

    std::string BSDName() const override { return name_; }
    uint64_t blockSize() const override { return blockSize_; }
    uint64_t blockCount() const override { return blockCount_; }
    uint64_t physicalBlockSize() const override { return blockSize_; }
    bool isWritable() const override;

    Platform::FSKit::FSResourceIOResult readInto(void *buffer, off_t startingAt,
                                                 size_t length) override;
    Platform::FSKit::FSResourceIOResult writeFrom(const void *buffer, off_t startingAt,
                                                  size_t length) override;
    std::optional<Platform::FSKit::FSError> metadataFlush() override;

    // The device's contents (blockSize * blockCount bytes). Not synchronised with I/O.
    std::vector<uint8_t> &bytes() { return bytes_; }

    void setWritable(bool writable);
    void failReads(std::optional<Platform::FSKit::FSError> error);
    void failWrites(std::optional<Platform::FSKit::FSError> error);
    void failFlushes(std::optional<Platform::FSKit::FSError> error);
    // Each read moves at most `bytes` (0: no limit).
    void limitReads(size_t bytes);

    size_t reads() const;
    size_t writes() const;
    size_t flushes() const;

private:
    mutable std::mutex lock_;
    const std::string name_;
    const uint64_t blockSize_;
    const uint64_t blockCount_;
    bool writable_;
    std::vector<uint8_t> bytes_;
    std::optional<Platform::FSKit::FSError> readError_, writeError_, flushError_;
    size_t readLimit_ = 0;
    size_t reads_ = 0, writes_ = 0, flushes_ = 0;
};

// Records the lines and the completion of a task; wait() blocks until it completed.
class RecordingTask final : public Platform::FSKit::FSTask {
public:
    void logMessage(const std::string &line) override;
    void didCompleteWithError(Platform::FSKit::FSErrno error) override;

    // The completion error; false when the task did not complete within `seconds`.
    bool wait(Platform::FSKit::FSErrno &error, int seconds = 30);
    std::vector<std::string> lines() const;
    int completions() const;

private:
    mutable std::mutex lock_;
    std::condition_variable done_;
    std::vector<std::string> lines_;
    int completions_ = 0;
    Platform::FSKit::FSErrno error_ = 0;
};

struct PackedEntry {
    Platform::FSKit::FSFileName name;
    Platform::FSKit::FSItemType type;
    Platform::FSKit::FSItemID itemID;
    Platform::FSKit::FSDirectoryCookie nextCookie;
    std::optional<Platform::FSKit::FSItemAttributes> attributes;
};

// Takes up to `capacity` entries, then refuses.
class RecordingEntryPacker final : public Platform::FSKit::FSDirectoryEntryPacker {
public:
    explicit RecordingEntryPacker(size_t capacity = SIZE_MAX) : capacity_(capacity) {}
    bool packEntry(const Platform::FSKit::FSFileName &name, Platform::FSKit::FSItemType itemType,
                   Platform::FSKit::FSItemID itemID, Platform::FSKit::FSDirectoryCookie nextCookie,
                   const Platform::FSKit::FSItemAttributes *attributes) override;
    std::vector<PackedEntry> entries;
    size_t refusals = 0;

private:
    size_t capacity_;
};

struct PackedExtent {
    Platform::FSKit::FSBlockDeviceResourcePtr resource;
    Platform::FSKit::FSExtentType type;
    off_t logicalOffset;
    off_t physicalOffset;
    size_t length;
};

// Takes up to `capacity` extents, then refuses.
class RecordingExtentPacker final : public Platform::FSKit::FSExtentPacker {
public:
    explicit RecordingExtentPacker(size_t capacity = SIZE_MAX) : capacity_(capacity) {}
    bool packExtent(const Platform::FSKit::FSBlockDeviceResourcePtr &resource,
                    Platform::FSKit::FSExtentType type, off_t logicalOffset, off_t physicalOffset,
                    size_t length) override;
    std::vector<PackedExtent> extents;
    size_t refusals = 0;

private:
    size_t capacity_;
};

} // namespace tarsel::test
