// Helpers for tests that mount through FUSE: the mount table, the processes serving a mount, and
// waiting for them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarsel::test {

struct MountLine {
    std::string fsType;
    std::string source;
    std::string options;      // per-mount options, e.g. "rw,nosuid,nodev,relatime"
    std::string superOptions; // the file system's, e.g. "rw,user_id=0,group_id=0"
};

// The topmost mount on `mountPoint` (an absolute, resolved path), if any.
std::optional<MountLine> findMountLine(const std::filesystem::path &mountPoint);

// Running processes whose program name ends with `program` and whose arguments include
// `argument`.
std::vector<pid_t> findProcesses(const std::string &program, const std::string &argument);

// The contents of a /proc file, or "" when it cannot be read (the process may have ended).
std::string readProcFile(const std::string &path);

// Polls `condition` until it holds or `limit` has passed, every few milliseconds at first and
// every 200 ms at most.
bool waitUntil(const std::function<bool()> &condition,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

// For a process that has just made a mount namespace of its own (unshare(CLONE_NEWNS)): detaches
// its copies of the mounts that hold a loop device or a FUSE server, which other programs made and
// will unmount. This machine's mounts are private (no propagation), so each copy would otherwise
// keep what its owner unmounts meanwhile busy until the namespace ends: a loop device that can't be
// detached, a FUSE server that lives on. Returns how many were detached.
int detachCopiedDeviceMounts();

// A mount made with mount(8) for a test, unmounted (never lazily: a detached mount would keep its
// device busy for its next user) when it goes, also when an assertion ends the test early. Made
// after the loop device it mounts, it goes before it.
class ScopedMount {
public:
    // Runs `mount ARGUMENTS...`; the test fails when that does.
    ScopedMount(std::vector<std::string> mountArguments, std::string target);
    ~ScopedMount();
    ScopedMount(const ScopedMount &) = delete;
    ScopedMount &operator=(const ScopedMount &) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string target_;
    bool mounted_ = false;
};

// Whether the comma-separated `list` contains `option`.
bool hasOption(const std::string &list, const std::string &option);

} // namespace tarsel::test
