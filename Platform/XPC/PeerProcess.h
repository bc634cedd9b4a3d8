// The process at the other end of a connection, pinned by its /proc/PID folder kept open: once
// that process is gone the folder stays dead even if the pid is reused, and its "exe" entry names
// whatever the process runs now, so an exec shows as a different executable.
#pragma once

#include "Platform/Security/CodeSigning.h"

#include <optional>
#include <string>
#include <sys/types.h>

namespace Platform::XPC {

class PeerProcess {
public:
    // Opens /proc/PID and the executable it runs. Nothing when either can't be opened (the
    // process is gone, or it belongs to a user whose executable this process may not open);
    // `error` then holds the errno.
    static std::optional<PeerProcess> open(pid_t pid, int &error);

    PeerProcess(PeerProcess &&other) noexcept;
    PeerProcess &operator=(PeerProcess &&other) noexcept;
    ~PeerProcess();

    pid_t pid() const { return pid_; }
    // Whether `pid` is this process and it still runs the executable it ran when opened.
    bool isStill(pid_t pid) const;
    // Checks the executable opened at the start against `requirement`.
    Security::Verification verify(const Security::CodeRequirement &requirement) const;

private:
    PeerProcess(pid_t pid, int procFd, int exeFd, dev_t device, ino_t inode);

    pid_t pid_;
    int procFd_;
    int exeFd_;
    dev_t device_;
    ino_t inode_;
};

} // namespace Platform::XPC
