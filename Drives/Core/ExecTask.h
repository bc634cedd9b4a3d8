// Runs one child process by absolute path with an explicit argument list, collects both of its
// output streams, optionally hands each output line to a callback while the child runs, and ends
// the child (its whole process group) after a time-out or on cancellation. No shell is involved.
//
// A non-zero exit status is not a failure of the runner: it is part of the result, and each caller
// decides what it means.
#pragma once

#include "Drives/Core/Expected.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarsel {

using Environment = std::map<std::string, std::string>;

struct ExecResult {
    std::string executable;             // the path that was run, exactly as passed
    std::vector<std::string> arguments; // the arguments, exactly as passed (without the executable)
    // The child's exit status. A child ended by a signal has no exit status: `terminationSignal`
    // names the signal and `exitCode` holds the negated signal number, which no program can exit
    // with, so that it is never read as one of a tool's own codes. -1 when the status was lost
    // (a process that ignores SIGCHLD lets the kernel reap its children).
    int32_t exitCode = 0;
    std::optional<int> terminationSignal;
    std::string stdout; // everything written to standard output, UTF-8 with U+FFFD for bad bytes
    std::string stderr; // the same for standard error
    // The runner's own time-out fired while the child was still running, and the child died of
    // the signal the runner sent; a child that finished by itself meanwhile did not time out.
    bool timedOut = false;

    bool wasSignalled() const { return terminationSignal.has_value(); }
    // Both streams, each trimmed of blanks and line breaks, empty ones left out, joined by one line
    // feed, standard output first.
    std::string combinedOutput() const;

    bool operator==(const ExecResult &) const = default;
};

struct ExecError {
    enum class Kind { executableNotFound, launchFailed };
    Kind kind;
    std::string path;
    std::string message; // the system's reason, for launchFailed

    static ExecError executableNotFound(std::string path);
    static ExecError launchFailed(std::string path, std::string message);
    // "Command not found: <path>" or "Couldn't start <path>: <message>".
    std::string description() const;

    bool operator==(const ExecError &) const = default;
};

// Lets another thread end a run. Cancelling terminates the child's process group (SIGTERM, then
// SIGKILL `killDelay` seconds later if the child is still running); a cancellation that arrives
// before the child was launched is remembered and ends the child right after its launch. Cancelling
// does not count as a time-out. A cancelled token stays cancelled. One token may serve one run at a
// time; cancel() is safe from any thread, the line callback included.
class ExecCancellationAttachment;

class ExecCancellation {
public:
    ExecCancellation() = default;
    ExecCancellation(const ExecCancellation &) = delete;
    ExecCancellation &operator=(const ExecCancellation &) = delete;

    void cancel();
    bool isCancelled() const;

private:
    friend class ExecCancellationAttachment;
    // Registers the wake-up descriptor of the run in progress; returns whether it was cancelled.
    bool attach(int wakeFd);
    void detach();

    mutable std::mutex mutex_;
    bool cancelled_ = false;
    int wakeFd_ = -1;
};

// Called with each output line, without its line end, and whether it came from standard error.
// Runs on the runner's reader thread, never on the thread that called run(); lines of one stream
// arrive in order. It must not throw.
using LineCallback = std::function<void(std::string_view line, bool isStderr)>;

struct ExecOptions {
    // Replaces the inherited environment completely when set.
    std::optional<Environment> environment = {};
    // The child's working directory; inherited when not set.
    std::optional<std::string> currentDirectory = {};
    // Seconds after launch at which the child's process group is terminated; none waits forever.
    std::optional<double> timeout = {};
    LineCallback onLine = {};
    ExecCancellation *cancellation = nullptr;
    // How long a terminated child may take to end before it is killed.
    double killDelay = 5;
    // How long the output of a child that has exited may take to reach end of file (a grandchild
    // may hold the pipes open).
    double drainLimit = 3;
    // The most bytes of each stream kept: its first and last halves. What lies between is left
    // out and replaced by one line saying how much was left out.
    size_t outputLimit = size_t{4} << 20;
    // When set, this open file is run (execveat with AT_EMPTY_PATH) and `executable` only names
    // it in the result; the file is checked once, through the descriptor, and can't be swapped.
    std::optional<int> executableFd = {};
};

class ExecTask {
public:
    // Starts `executable` (an absolute path; no search is made) with `arguments`, standard input
    // from /dev/null and no other descriptor of the caller's, in a process group of its own, and
    // blocks until it has ended and its output has been read (at most `drainLimit` seconds past
    // its exit, in case a grandchild holds the pipes open). Callable from any thread.
    static Expected<ExecResult, ExecError> run(const std::string &executable,
                                               const std::vector<std::string> &arguments,
                                               const ExecOptions &options = {});
};

} // namespace Tarsel
