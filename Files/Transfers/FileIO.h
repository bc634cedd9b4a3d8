// The system calls through which the copy engine and the copy check open, read, write and close
// files. Production code uses the system's own; a test installs a subclass for the duration of a
// scope to make one call fail (an EIO on a read, on close) or to watch which thread reads what.
// Every call returns what the system call returns, with errno set on failure.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace Tarsel {

class FileIO {
public:
    virtual ~FileIO() = default;
    virtual int openat(int dirFd, const char *name, int flags, mode_t mode);
    virtual ssize_t pread(int fd, void *buffer, size_t count, off_t offset);
    virtual ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset);
    virtual ssize_t copyFileRange(int in, off_t *inOffset, int out, off_t *outOffset, size_t count);
    virtual int fsync(int fd);
    virtual int close(int fd);
};

// The calls in force: the system's, or the ones a ScopedFileIO installed.
FileIO &fileIO();

// Installs `io` for every thread until the scope ends; scopes nest. Install and remove it only
// while no copy or check runs.
class ScopedFileIO {
public:
    explicit ScopedFileIO(FileIO &io);
    ~ScopedFileIO();
    ScopedFileIO(const ScopedFileIO &) = delete;
    ScopedFileIO &operator=(const ScopedFileIO &) = delete;

private:
    FileIO *previous_;
};

// A descriptor closed through fileIO() when it goes away. A descriptor whose close result matters
// (one that was written) is closed with close() instead, which reports it.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor &&other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset();
    // Closes now: 0, or the errno of a failed close (the descriptor is gone either way).
    int close();

private:
    int fd_ = -1;
};

} // namespace Tarsel
