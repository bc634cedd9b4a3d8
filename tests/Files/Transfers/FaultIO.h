// A FileIO for tests: makes chosen calls fail on files with a given name, runs hooks when files are
// opened or written, and notes which threads read each file.
#pragma once

#include "Files/Transfers/FileIO.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace tarsel::test {

class FaultIO : public Tarsel::FileIO {
public:
    std::string failReadOf;   // file name whose reads fail with EIO
    std::string failCloseOf;  // file name whose close fails with EIO
    bool noRangeCopy = false; // copy_file_range answers EXDEV, as between volumes
    std::function<void(const std::string &)> onOpen;         // the file's name, before it is opened
    std::function<void(const std::string &, off_t)> onWrite; // name, offset, after a write
    std::function<void(const std::string &)> onRead;         // the file's full path, before a read

    int openat(int dirFd, const char *name, int flags, mode_t mode) override {
        if (onOpen)
            onOpen(std::filesystem::path(name).filename().string());
        return FileIO::openat(dirFd, name, flags, mode);
    }
    ssize_t pread(int fd, void *buffer, size_t count, off_t offset) override {
        const std::string name = nameOf(fd);
        if (onRead)
            onRead(pathOf(fd));
        {
            std::lock_guard guard(lock_);
            readers_[name].insert(std::this_thread::get_id());
            ++reads_[name];
        }
        if (!failReadOf.empty() && name == failReadOf) {
            errno = EIO;
            return -1;
        }
        return FileIO::pread(fd, buffer, count, offset);
    }
    ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) override {
        const ssize_t written = FileIO::pwrite(fd, buffer, count, offset);
        if (written > 0 && onWrite)
            onWrite(nameOf(fd), offset);
        return written;
    }
    ssize_t copyFileRange(int in, off_t *inOffset, int out, off_t *outOffset,
                          size_t count) override {
        if (noRangeCopy) {
            errno = EXDEV;
            return -1;
        }
        const off_t at = *outOffset;
        const ssize_t moved = FileIO::copyFileRange(in, inOffset, out, outOffset, count);
        if (moved > 0 && onWrite)
            onWrite(nameOf(out), at);
        return moved;
    }
    int close(int fd) override {
        const bool fail = !failCloseOf.empty() && nameOf(fd) == failCloseOf;
        const int result = FileIO::close(fd);
        if (fail) {
            errno = EIO;
            return -1;
        }
        return result;
    }

    std::set<std::thread::id> readers(const std::string &name) {
        std::lock_guard guard(lock_);
        return readers_[name];
    }
    int reads(const std::string &name) {
        std::lock_guard guard(lock_);
        return reads_[name];
    }

    static std::string pathOf(int fd) {
        char target[4096];
        const ssize_t length =
            ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
        return length <= 0 ? std::string() : std::string(target, static_cast<size_t>(length));
    }
    static std::string nameOf(int fd) {
        return std::filesystem::path(pathOf(fd)).filename().string();
    }

private:
    std::mutex lock_;
    std::map<std::string, std::set<std::thread::id>> readers_;
    std::map<std::string, int> reads_;
};

} // namespace tarsel::test
