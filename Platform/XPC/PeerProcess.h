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
    Security::Verification verify(const Security::CodeRequirement &requirement,
                                  Security::DigestCache *cache = nullptr) const;

    // Why this process can't be trusted to be what its executable says, or nothing. A process is
    // trusted when nobody but root can have changed what it runs: its executable is owned by root,
    // not writable by others, and lies in folders only root can change (a sticky folder counts
    // when root owns the entry in it); every file it has mapped (libraries, including any that
    // LD_PRELOAD, LD_LIBRARY_PATH or LD_AUDIT brought in) is so too; nobody traces it; and a
    // process of another user than root has made itself non-dumpable, so that its user can't
    // attach to it later.
    std::optional<std::string> untrustedBecause() const;

    // When the process started, in clock ticks since boot (field 22 of /proc/PID/stat); nothing
    // when that can't be read.
    std::optional<unsigned long long> startTime() const;

private:
    PeerProcess(pid_t pid, int procFd, int exeFd, dev_t device, ino_t inode);

    pid_t pid_;
    int procFd_;
    int exeFd_;
    dev_t device_;
    ino_t inode_;
};

} // namespace Platform::XPC
