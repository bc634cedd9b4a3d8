// Helpers shared by the tests: temporary folders, commands, NTFS images made with ntfs-3g's own
// mkntfs, and loop devices.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarsel::test {

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

struct CommandResult {
    int exitCode = -1;  // the exit status, or 128 + signal for a child ended by a signal
    std::string output; // standard output and standard error, interleaved
};

// Runs argv[0] (looked up in PATH) with the given arguments, no shell; stdin is /dev/null.
CommandResult runCommand(const std::vector<std::string> &argv);

// Unmounts `target` with umount(8), never lazily. A mount that is busy only for a moment (another
// process's scan of the mounted volumes reads it) is unmounted as soon as it is free: the
// unmount is tried again while it is refused as busy, for 10 seconds at most.
CommandResult unmountWhenFree(const std::string &target);

// True when the tests run as root (system tests skip themselves otherwise).
bool isRoot();

// A sparse file of `bytes` bytes formatted by ntfs-3g's mkntfs (quick, forced). Fails the
// current test (ADD_FAILURE) and returns false when mkntfs fails.
bool makeNtfsImage(const std::filesystem::path &image, uint64_t bytes,
                   const std::string &label = "", const std::vector<std::string> &extra = {});

// Waits until nothing holds `device` exclusively or has it mounted (a server that is letting go
// of it); fails the current test when that takes more than 30 seconds. Detached or reused while
// still held, a device stays busy for its next user.
void awaitDeviceRelease(const std::string &device);

// A loop device over a file, detached on destruction once it is released.
class LoopDevice {
public:
    // Attaches `backing`; readOnly attaches with -r. device() is empty when attaching failed.
    explicit LoopDevice(const std::filesystem::path &backing, bool readOnly = false);
    ~LoopDevice();
    LoopDevice(const LoopDevice &) = delete;
    LoopDevice &operator=(const LoopDevice &) = delete;
    const std::string &device() const { return device_; }

private:
    std::string device_;
    bool readOnly_ = false;
};

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path &path);

} // namespace tarsel::test
