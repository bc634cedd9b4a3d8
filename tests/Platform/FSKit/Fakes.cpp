/*
 * Implements the in-memory test doubles. The device and the task guard their changing state with a
 * mutex, so other threads may call them while a test changes a setting or reads a counter. The
 * packers take no lock and expose their records directly. A device call is counted first, then
 * checked against the injected error, and only after that may it touch the bytes.
 */
#include "Fakes.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace tarsel::test {

using namespace Platform::FSKit;

// The contents start as zeros, so a test that needs other data must put it there first.
FakeBlockDevice::FakeBlockDevice(std::string name, uint64_t blockSize, uint64_t blockCount,
                                 bool writable)
    : name_(std::move(name)), blockSize_(blockSize), blockCount_(blockCount), writable_(writable),
      bytes_(blockSize * blockCount) {}

bool FakeBlockDevice::isWritable() const {
    std::lock_guard guard(lock_);
    return writable_;
}

FSResourceIOResult FakeBlockDevice::readInto(void *buffer, off_t startingAt, size_t length) {
    std::lock_guard guard(lock_);
    ++reads_;
    if (readError_)
        return {0, readError_};
    if (startingAt < 0)
        return {0, FSError::posix(EINVAL)};
    size_t offset = static_cast<size_t>(startingAt);
    // Reading past the end is no error: with 4096 bytes, 600 asked for at 3800 give 296, and an
    // offset of 4096 or more gives 0.
    size_t count = offset >= bytes_.size() ? 0 : std::min(length, bytes_.size() - offset);
    if (readLimit_ > 0)
        count = std::min(count, readLimit_);
    // The offset is clamped so that a read past the end, where count is 0, forms no pointer
    // outside the buffer.
    std::memcpy(buffer, bytes_.data() + std::min(offset, bytes_.size()), count);
    return {count, std::nullopt};
}

FSResourceIOResult FakeBlockDevice::writeFrom(const void *buffer, off_t startingAt, size_t length) {
    std::lock_guard guard(lock_);
    ++writes_;
    if (writeError_)
        return {0, writeError_};
    if (!writable_)
        return {0, FSError::posix(EROFS)};
    if (startingAt < 0)
        return {0, FSError::posix(EINVAL)};
    size_t offset = static_cast<size_t>(startingAt);
    // Unlike a read, a write that starts at the end or beyond fails; one that only crosses the end
    // is cut short.
    if (offset >= bytes_.size())
        return {0, FSError::posix(ENOSPC)};
    size_t count = std::min(length, bytes_.size() - offset);
    std::memcpy(bytes_.data() + offset, buffer, count);
    return {count, std::nullopt};
}

std::optional<FSError> FakeBlockDevice::metadataFlush() {
    std::lock_guard guard(lock_);
    ++flushes_;
    return flushError_;
}

void FakeBlockDevice::setWritable(bool writable) {
    std::lock_guard guard(lock_);
    writable_ = writable;
}

// The error is returned by each read until nullopt clears it.
void FakeBlockDevice::failReads(std::optional<FSError> error) {
    std::lock_guard guard(lock_);
    readError_ = std::move(error);
}

void FakeBlockDevice::failWrites(std::optional<FSError> error) {
    std::lock_guard guard(lock_);
    writeError_ = std::move(error);
}

void FakeBlockDevice::failFlushes(std::optional<FSError> error) {
    std::lock_guard guard(lock_);
    flushError_ = std::move(error);
}

void FakeBlockDevice::limitReads(size_t bytes) {
    std::lock_guard guard(lock_);
    readLimit_ = bytes;
}

size_t FakeBlockDevice::reads() const {
    std::lock_guard guard(lock_);
    return reads_;
}

size_t FakeBlockDevice::writes() const {
    std::lock_guard guard(lock_);
    return writes_;
}

size_t FakeBlockDevice::flushes() const {
    std::lock_guard guard(lock_);
    return flushes_;
}

void RecordingTask::logMessage(const std::string &line) {
    std::lock_guard guard(lock_);
    lines_.push_back(line);
}

void RecordingTask::didCompleteWithError(FSErrno error) {
    std::lock_guard guard(lock_);
    // Only the first error is kept, while the count reveals a task that completed more than once.
    if (completions_++ == 0)
        error_ = error;
    done_.notify_all();
}

bool RecordingTask::wait(FSErrno &error, int seconds) {
    std::unique_lock guard(lock_);
    // The predicate lets a completion that came before the wait count, and ignores spurious
    // wakeups. On a timeout the caller's error stays untouched.
    if (!done_.wait_for(guard, std::chrono::seconds(seconds), [&] { return completions_ > 0; }))
        return false;
    error = error_;
    return true;
}

std::vector<std::string> RecordingTask::lines() const {
    std::lock_guard guard(lock_);
    return lines_;
}

int RecordingTask::completions() const {
    std::lock_guard guard(lock_);
    return completions_;
}

bool RecordingEntryPacker::packEntry(const FSFileName &name, FSItemType itemType, FSItemID itemID,
                                     FSDirectoryCookie nextCookie,
                                     const FSItemAttributes *attributes) {
    if (entries.size() >= capacity_) {
        ++refusals;
        return false;
    }
    // The attributes are copied because the pointer is the caller's; null becomes nullopt, so a
    // test can tell that none were given.
    entries.push_back({name, itemType, itemID, nextCookie,
                       attributes ? std::optional<FSItemAttributes>(*attributes) : std::nullopt});
    return true;
}

bool RecordingExtentPacker::packExtent(const FSBlockDeviceResourcePtr &resource, FSExtentType type,
                                       off_t logicalOffset, off_t physicalOffset, size_t length) {
    // A refused extent is counted but not stored.
    if (extents.size() >= capacity_) {
        ++refusals;
        return false;
    }
    extents.push_back({resource, type, logicalOffset, physicalOffset, length});
    return true;
}

} // namespace tarsel::test
