/*
 * Passes each file call straight to the system and holds the one process-wide pointer that picks
 * the FileIO object in force. fileIO() loads that pointer afresh each time, so a ScopedFileIO
 * redirects all threads from their next call on, including the closes made by FileDescriptor.
 */
#include "Files/Transfers/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace Tarsel {

int FileIO::openat(int dirFd, const char *name, int flags, mode_t mode) {
    return ::openat(dirFd, name, flags, mode);
}
ssize_t FileIO::pread(int fd, void *buffer, size_t count, off_t offset) {
    return ::pread(fd, buffer, count, offset);
}
ssize_t FileIO::pwrite(int fd, const void *buffer, size_t count, off_t offset) {
    return ::pwrite(fd, buffer, count, offset);
}
ssize_t FileIO::copyFileRange(int in, off_t *inOffset, int out, off_t *outOffset, size_t count) {
    return ::copy_file_range(in, inOffset, out, outOffset, count, 0);
}
int FileIO::fsync(int fd) {
    return ::fsync(fd);
}
int FileIO::close(int fd) {
    return ::close(fd);
}

namespace {
// Never destroyed: copies and checks on worker threads may run while the process exits.
FileIO *const systemIO = new FileIO;
std::atomic<FileIO *> current{systemIO};
} // namespace

FileIO &fileIO() {
    return *current.load(std::memory_order_acquire);
}

// exchange returns the object in force until now and the destructor puts it back, so nested scopes
// must end in reverse order.
ScopedFileIO::ScopedFileIO(FileIO &io) : previous_(current.exchange(&io)) {}
ScopedFileIO::~ScopedFileIO() {
    current.store(previous_);
}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept {
    if (this != &other) {
        reset();
        fd_ = other.fd_;
        // Without the -1 both objects would close the same number, and the second close could hit
        // a file opened since.
        other.fd_ = -1;
    }
    return *this;
}

void FileDescriptor::reset() {
    if (fd_ >= 0)
        fileIO().close(fd_);
    fd_ = -1;
}

int FileDescriptor::close() {
    if (fd_ < 0)
        return 0;
    const int fd = fd_;
    fd_ = -1;
    // Linux releases the descriptor even when close fails: never retry it.
    return fileIO().close(fd) == 0 || errno == EINTR ? 0 : errno;
}

} // namespace Tarsel
