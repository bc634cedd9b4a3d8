#include "Drives/Core/ExecTask.h"

#include "Drives/Core/Text.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

extern char **environ;

namespace Tarsel {
namespace {

using Clock = std::chrono::steady_clock;

// Time-outs from this many seconds on (about 30 years) are no time-outs.
constexpr double longestTimeout = 1e9;
// The exit code of a child whose status was lost; no program can exit with it.
constexpr int32_t unknownExitCode = -1;

// Seconds as a clock duration; what is not a finite, non-negative number counts as none.
Clock::duration durationOf(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        return Clock::duration::zero();
    }
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::min(seconds, longestTimeout)));
}

std::string errnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    ~FileDescriptor() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    FileDescriptor readEnd;
    FileDescriptor writeEnd;
};

std::optional<Pipe> makePipe(int &error) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = errno;
        return std::nullopt;
    }
    return Pipe{FileDescriptor(fds[0]), FileDescriptor(fds[1])};
}

FileDescriptor makeEventFd(int &error) {
    FileDescriptor fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!fd.valid()) {
        error = errno;
    }
    return fd;
}

void signalEventFd(int fd) {
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(fd, &one, sizeof one);
}

void drainEventFd(int fd) {
    uint64_t count;
    [[maybe_unused]] const auto got = ::read(fd, &count, sizeof count);
}

// glibc 2.36 declares pidfd_open without C linkage, so it is reached through syscall().
int openPidFd(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

bool isExecutableFile(const std::string &path) {
    struct stat info;
    return !path.empty() && path.front() == '/' && ::stat(path.c_str(), &info) == 0 &&
           S_ISREG(info.st_mode) && ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

// One stream's bytes, bounded: the first half of the limit as it came, then the latest bytes,
// of which the last half of the limit is kept.
class BoundedStream {
public:
    explicit BoundedStream(size_t limit) : headLimit_(limit / 2), tailLimit_(limit - limit / 2) {}

    void append(std::string_view bytes) {
        total_ += bytes.size();
        const size_t toHead =
            std::min(bytes.size(), headLimit_ - std::min(headLimit_, head_.size()));
        head_.append(bytes.substr(0, toHead));
        bytes.remove_prefix(toHead);
        tail_.append(bytes);
        // Trimmed in batches, so that each byte is moved a bounded number of times.
        if (tail_.size() > 2 * tailLimit_ + 65536) {
            tail_.erase(0, tail_.size() - tailLimit_);
        }
    }

    std::string text() const {
        const size_t kept = std::min(tail_.size(), tailLimit_);
        const size_t leftOut = total_ - head_.size() - kept;
        std::string whole = head_;
        if (leftOut > 0) {
            whole += "\n[" + std::to_string(leftOut) + " bytes left out]\n";
        }
        whole.append(tail_, tail_.size() - kept, kept);
        return whole;
    }

private:
    size_t headLimit_;
    size_t tailLimit_;
    size_t total_ = 0;
    std::string head_;
    std::string tail_;
};

// The bytes both streams delivered, shared by the reader thread and the thread that waits for the
// child. Lines are cut under the lock, and only when someone takes them; the callback is always
// called without it.
class OutputCollector {
public:
    OutputCollector(size_t limit, bool cutsLines)
        : cutsLines_(cutsLines), stdoutData_(limit), stderrData_(limit) {}

    std::vector<std::string> append(std::string_view bytes, bool isStderr) {
        std::lock_guard lock(mutex_);
        (isStderr ? stderrData_ : stdoutData_).append(bytes);
        if (!cutsLines_) {
            return {};
        }
        std::string &pending = isStderr ? stderrLine_ : stdoutLine_;
        // What is already held has no line end in it, so only the new bytes are searched.
        const size_t searchFrom = pending.size();
        pending.append(bytes);
        return extractLines(pending, searchFrom);
    }

    // Ends line cutting: returns what followed the last line end of each stream, decoded.
    std::pair<std::string, std::string> takeRemainders() {
        std::lock_guard lock(mutex_);
        auto remainders = std::pair(decodeUTF8Lossy(stdoutLine_), decodeUTF8Lossy(stderrLine_));
        stdoutLine_.clear();
        stderrLine_.clear();
        return remainders;
    }

    void markDrained() {
        {
            std::lock_guard lock(mutex_);
            drained_ = true;
        }
        drainedChanged_.notify_all();
    }

    void waitDrained(Clock::duration limit) {
        std::unique_lock lock(mutex_);
        drainedChanged_.wait_for(lock, limit, [this] { return drained_; });
    }

    std::pair<std::string, std::string> texts() {
        std::lock_guard lock(mutex_);
        return {decodeUTF8Lossy(stdoutData_.text()), decodeUTF8Lossy(stderrData_.text())};
    }

private:
    // Each carriage return and each line feed ends a line of its own; lines holding nothing but
    // blanks are dropped, so a CR LF pair yields one line and progress rewritten with CR one line
    // per rewrite.
    static std::vector<std::string> extractLines(std::string &pending, size_t searchFrom) {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = pending.find_first_of("\r\n", std::max(start, searchFrom))) !=
                         std::string::npos;
             start = end + 1) {
            std::string line =
                decodeUTF8Lossy(std::string_view(pending).substr(start, end - start));
            if (!isBlank(line)) {
                lines.push_back(std::move(line));
            }
        }
        pending.erase(0, start);
        return lines;
    }

    const bool cutsLines_;
    std::mutex mutex_;
    std::condition_variable drainedChanged_;
    BoundedStream stdoutData_;
    BoundedStream stderrData_;
    std::string stdoutLine_;
    std::string stderrLine_;
    bool drained_ = false;
};

// Reads both pipes until each reaches end of file or `stopFd` is signalled, then hands out the
// unfinished last lines. Runs on a thread of its own.
void readOutput(int stdoutFd, int stderrFd, int stopFd, OutputCollector &collector,
                const LineCallback &onLine) {
    pollfd fds[3] = {{stdoutFd, POLLIN, 0}, {stderrFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
    int open = 2;
    bool stopped = false;
    char buffer[65536];
    while (open > 0 && !stopped) {
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        stopped = fds[2].revents != 0;
        for (int stream = 0; stream < 2; ++stream) {
            if (fds[stream].fd < 0 || fds[stream].revents == 0) {
                continue;
            }
            const ssize_t got = ::read(fds[stream].fd, buffer, sizeof buffer);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            }
            if (got <= 0) {
                fds[stream].fd = -1;
                --open;
                continue;
            }
            const bool isStderr = stream == 1;
            for (const auto &line : collector.append(std::string_view(buffer, got), isStderr)) {
                if (onLine) {
                    onLine(line, isStderr);
                }
            }
        }
    }
    collector.markDrained();
    auto [stdoutRest, stderrRest] = collector.takeRemainders();
    if (onLine && !stdoutRest.empty()) {
        onLine(stdoutRest, false);
    }
    if (onLine && !stderrRest.empty()) {
        onLine(stderrRest, true);
    }
}

class SpawnSetup {
public:
    SpawnSetup() {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attributes_);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&actions_);
        ::posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup &) = delete;
    SpawnSetup &operator=(const SpawnSetup &) = delete;

    // Standard input from /dev/null, the two pipes as standard output and error and no other
    // descriptor, the working directory, and a process group of its own with default signal
    // handling and nothing blocked.
    int configure(int stdoutFd, int stderrFd, const std::optional<std::string> &directory) {
        int rc =
            ::posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        rc = rc ? rc : ::posix_spawn_file_actions_adddup2(&actions_, stdoutFd, STDOUT_FILENO);
        rc = rc ? rc : ::posix_spawn_file_actions_adddup2(&actions_, stderrFd, STDERR_FILENO);
        // Descriptors opened elsewhere in the process without close-on-exec, or inherited by
        // it, would otherwise live on in the child and in whatever it leaves running (the file
        // system server that a mount starts), holding pipes and sockets open.
        rc = rc ? rc : ::posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
        if (directory) {
            rc = rc ? rc : ::posix_spawn_file_actions_addchdir_np(&actions_, directory->c_str());
        }
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        rc = rc ? rc : ::posix_spawnattr_setpgroup(&attributes_, 0);
        rc = rc ? rc : ::posix_spawnattr_setsigmask(&attributes_, &none);
        rc = rc ? rc : ::posix_spawnattr_setsigdefault(&attributes_, &all);
        const short flags = POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        return rc ? rc : ::posix_spawnattr_setflags(&attributes_, flags);
    }

    const posix_spawn_file_actions_t *actions() const { return &actions_; }
    const posix_spawnattr_t *attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

bool isExecutableFd(int fd) {
    struct stat info;
    return fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0111);
}

// posix_spawn takes only paths: this sets the child up as SpawnSetup does and runs the open file
// with execveat. Between fork and exec the child makes system calls only. Returns 0 or the errno
// of the failed launch.
int spawnFd(pid_t &pid, int executableFd, int stdoutFd, int stderrFd,
            const std::optional<std::string> &directory, char **argv, char **envp) {
    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0) {
        return errno;
    }
    const char *chdirTo = directory ? directory->c_str() : nullptr;
    pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(status[0]);
        ::close(status[1]);
        return error;
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        struct sigaction defaults {};
        defaults.sa_handler = SIG_DFL;
        for (int signal = 1; signal < NSIG; ++signal) {
            ::sigaction(signal, &defaults, nullptr);
        }
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // Out of the way of 0 to 4 first, then into place: the file as 3 and the status pipe as 4,
        // both closed by the exec.
        const int file = ::fcntl(executableFd, F_DUPFD_CLOEXEC, 10);
        const int report = ::fcntl(status[1], F_DUPFD_CLOEXEC, 10);
        const int out = ::fcntl(stdoutFd, F_DUPFD_CLOEXEC, 10);
        const int err = ::fcntl(stderrFd, F_DUPFD_CLOEXEC, 10);
        const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        int error = (file < 0 || report < 0 || out < 0 || err < 0 || null < 0) ? errno : 0;
        if (!error && (::dup2(null, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
                       ::dup2(err, STDERR_FILENO) < 0 || ::dup3(file, 3, O_CLOEXEC) < 0 ||
                       ::dup3(report, 4, O_CLOEXEC) < 0)) {
            error = errno;
        }
        int reportFd = status[1];
        if (!error) {
            reportFd = 4;
            ::close_range(5, ~0U, 0);
        }
        if (!error && chdirTo && ::chdir(chdirTo) != 0) {
            error = errno;
        }
        if (!error) {
            ::syscall(SYS_execveat, 3, "", argv, envp, AT_EMPTY_PATH);
            error = errno;
        }
        [[maybe_unused]] const auto written = ::write(reportFd, &error, sizeof error);
        _exit(127);
    }
    ::close(status[1]);
    int error = 0;
    ssize_t got;
    while ((got = ::read(status[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(status[0]);
    if (got == sizeof error && error != 0) {
        int ignored;
        ::waitpid(pid, &ignored, 0);
        return error;
    }
    return 0;
}

// NUL-terminated pointer arrays over strings that outlive them.
std::vector<char *> pointerArray(std::vector<std::string> &strings) {
    std::vector<char *> pointers;
    for (auto &s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environmentStrings(const Environment &environment) {
    std::vector<std::string> strings;
    for (const auto &[name, value] : environment) {
        strings.push_back(name + "=" + value);
    }
    return strings;
}

// Watches a launched child: its exit, the time-out, cancellation and the kill that follows a
// termination nobody obeyed. Signals always go to the child's process group (its id is the
// child's pid), and only while the child has not been reaped, so the group id cannot have been
// reused.
class ChildWatch {
public:
    ChildWatch(pid_t pid, int wakeFd, std::optional<double> timeout, Clock::duration killDelay)
        : pid_(pid), pidFd_(openPidFd(pid)), wakeFd_(wakeFd), killDelay_(killDelay) {
        // A time-out that is not a finite number, or longer than any run, means none at all.
        if (timeout && std::isfinite(*timeout) && *timeout < longestTimeout) {
            const auto seconds = std::chrono::duration<double>(std::max(0.0, *timeout));
            timeoutAt_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(seconds);
        }
    }

    // Returns once the child has exited (it is left unreaped). Sets `timedOut` when the time-out
    // found it still running.
    void waitForExit(bool terminateAtOnce, bool &timedOut) {
        if (terminateAtOnce) {
            terminate();
        }
        while (!hasExited(waitTime())) {
            const auto now = Clock::now();
            if (timeoutAt_ && now >= *timeoutAt_) {
                timeoutAt_.reset();
                if (!hasExited(0)) {
                    timedOut = true;
                    terminate();
                }
            }
            if (killAt_ && now >= *killAt_) {
                killAt_.reset();
                if (!hasExited(0)) {
                    ::kill(-pid_, SIGKILL);
                }
            }
        }
    }

    bool wasTerminated() const { return terminated_; }
    // Ends whatever is left of the child's process group, while the unreaped child still holds
    // the group's id.
    void killGroup() {
        if (!reapedByKernel_) {
            ::kill(-pid_, SIGKILL);
        }
    }

    // Reaps the child and returns its wait status; nullopt when the status was lost because the
    // process ignores SIGCHLD, which makes the kernel reap children by itself.
    std::optional<int> reap() {
        int status = 0;
        pid_t reaped;
        while ((reaped = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
        }
        return reaped == pid_ ? std::optional(status) : std::nullopt;
    }

private:
    void terminate() {
        ::kill(-pid_, SIGTERM);
        terminated_ = true;
        if (!killAt_) {
            killAt_ = Clock::now() + killDelay_;
        }
    }

    // Time until the next deadline, or -1 for none.
    int waitTime() const {
        std::optional<Clock::time_point> next = timeoutAt_;
        if (killAt_ && (!next || *killAt_ < *next)) {
            next = killAt_;
        }
        if (!next) {
            return -1;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
        return static_cast<int>(std::max<int64_t>(0, left.count()));
    }

    // Waits up to `waitMs` (-1: no limit) for the child to exit or the cancellation descriptor to
    // be signalled, which terminates the child.
    bool hasExited(int waitMs) {
        // Without a pidfd the exit is checked every 50 ms instead.
        const int pollMs = pidFd_.valid() ? waitMs : (waitMs < 0 ? 50 : std::min(waitMs, 50));
        pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {pidFd_.get(), POLLIN, 0}};
        const int ready = ::poll(fds, pidFd_.valid() ? 2 : 1, pollMs);
        if (ready > 0 && fds[0].revents != 0) {
            drainEventFd(wakeFd_);
            if (!exitedNow()) {
                terminate();
            }
        }
        return exitedNow();
    }

    bool exitedNow() {
        siginfo_t info{};
        if (::waitid(P_PID, pid_, &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
            reapedByKernel_ = errno == ECHILD;
            return reapedByKernel_;
        }
        return info.si_pid == pid_;
    }

    pid_t pid_;
    FileDescriptor pidFd_;
    int wakeFd_;
    Clock::duration killDelay_;
    std::optional<Clock::time_point> timeoutAt_;
    std::optional<Clock::time_point> killAt_;
    bool terminated_ = false;
    bool reapedByKernel_ = false;
};

// The reader thread with its stop signal; joined on destruction.
class Reader {
public:
    Reader(int stdoutFd, int stderrFd, OutputCollector &collector, const LineCallback &onLine,
           FileDescriptor stop)
        : stop_(std::move(stop)), thread_(readOutput, stdoutFd, stderrFd, stop_.get(),
                                          std::ref(collector), std::cref(onLine)) {}
    ~Reader() { stopAndJoin(); }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    void stopAndJoin() {
        if (thread_.joinable()) {
            signalEventFd(stop_.get());
            thread_.join();
        }
    }

private:
    FileDescriptor stop_;
    std::thread thread_;
};

ExecResult makeResult(const std::string &executable, const std::vector<std::string> &arguments,
                      std::optional<int> status, bool timedOut, OutputCollector &collector) {
    ExecResult result;
    result.executable = executable;
    result.arguments = arguments;
    if (!status) {
        result.exitCode = unknownExitCode;
    } else if (WIFSIGNALED(*status)) {
        result.terminationSignal = WTERMSIG(*status);
        result.exitCode = -WTERMSIG(*status);
    } else {
        result.exitCode = WEXITSTATUS(*status);
    }
    std::tie(result.stdout, result.stderr) = collector.texts();
    // The runner's time-out only counts when its own signal ended the child: one that finished
    // between the check and the signal exited by itself.
    result.timedOut =
        timedOut && result.terminationSignal &&
        (*result.terminationSignal == SIGTERM || *result.terminationSignal == SIGKILL);
    return result;
}

} // namespace

// Keeps a cancellation token pointed at the run's wake-up descriptor while the run lasts.
class ExecCancellationAttachment {
public:
    ExecCancellationAttachment(ExecCancellation *token, int wakeFd) : token_(token) {
        if (token_) {
            cancelled_ = token_->attach(wakeFd);
        }
    }
    ~ExecCancellationAttachment() {
        if (token_) {
            token_->detach();
        }
    }
    ExecCancellationAttachment(const ExecCancellationAttachment &) = delete;
    ExecCancellationAttachment &operator=(const ExecCancellationAttachment &) = delete;

    bool wasCancelledBefore() const { return cancelled_; }

private:
    ExecCancellation *token_;
    bool cancelled_ = false;
};

std::string ExecResult::combinedOutput() const {
    std::string combined;
    for (const auto *stream : {&stdout, &stderr}) {
        const std::string trimmed = trimmingWhitespaceAndNewlines(*stream);
        if (trimmed.empty()) {
            continue;
        }
        if (!combined.empty()) {
            combined += '\n';
        }
        combined += trimmed;
    }
    return combined;
}

ExecError ExecError::executableNotFound(std::string path) {
    return {Kind::executableNotFound, std::move(path), {}};
}

ExecError ExecError::launchFailed(std::string path, std::string message) {
    return {Kind::launchFailed, std::move(path), std::move(message)};
}

std::string ExecError::description() const {
    switch (kind) {
    case Kind::executableNotFound:
        return "Command not found: " + path;
    case Kind::launchFailed:
        break;
    }
    return "Couldn't start " + path + ": " + message;
}

void ExecCancellation::cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (wakeFd_ >= 0) {
        signalEventFd(wakeFd_);
    }
}

bool ExecCancellation::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

bool ExecCancellation::attach(int wakeFd) {
    std::lock_guard lock(mutex_);
    wakeFd_ = wakeFd;
    return cancelled_;
}

void ExecCancellation::detach() {
    std::lock_guard lock(mutex_);
    wakeFd_ = -1;
}

Expected<ExecResult, ExecError> ExecTask::run(const std::string &executable,
                                              const std::vector<std::string> &arguments,
                                              const ExecOptions &options) {
    if (options.executableFd ? !isExecutableFd(*options.executableFd)
                             : !isExecutableFile(executable)) {
        return unexpected(ExecError::executableNotFound(executable));
    }
    int error = 0;
    auto stdoutPipe = makePipe(error);
    auto stderrPipe = stdoutPipe ? makePipe(error) : std::nullopt;
    FileDescriptor wake = makeEventFd(error);
    FileDescriptor stop = makeEventFd(error);
    if (error != 0) {
        return unexpected(ExecError::launchFailed(executable, errnoText(error)));
    }
    SpawnSetup setup;
    if (int rc = setup.configure(stdoutPipe->writeEnd.get(), stderrPipe->writeEnd.get(),
                                 options.currentDirectory)) {
        return unexpected(ExecError::launchFailed(executable, errnoText(rc)));
    }

    OutputCollector collector(options.outputLimit, static_cast<bool>(options.onLine));
    std::optional<Reader> reader;
    try {
        reader.emplace(stdoutPipe->readEnd.get(), stderrPipe->readEnd.get(), collector,
                       options.onLine, std::move(stop));
    } catch (const std::system_error &failure) {
        return unexpected(ExecError::launchFailed(executable, failure.code().message()));
    }

    std::vector<std::string> argvStrings{executable};
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    auto argv = pointerArray(argvStrings);
    std::vector<std::string> envStrings;
    std::vector<char *> envp;
    if (options.environment) {
        envStrings = environmentStrings(*options.environment);
        envp = pointerArray(envStrings);
    }
    pid_t pid = 0;
    char **environment = options.environment ? envp.data() : environ;
    const int rc = options.executableFd
                       ? spawnFd(pid, *options.executableFd, stdoutPipe->writeEnd.get(),
                                 stderrPipe->writeEnd.get(), options.currentDirectory, argv.data(),
                                 environment)
                       : ::posix_spawn(&pid, executable.c_str(), setup.actions(),
                                       setup.attributes(), argv.data(), environment);
    // Only the child keeps the writing ends, so the reader sees end of file when it is done.
    stdoutPipe->writeEnd.reset();
    stderrPipe->writeEnd.reset();
    if (rc != 0) {
        reader->stopAndJoin();
        return unexpected(ExecError::launchFailed(executable, errnoText(rc)));
    }

    bool timedOut = false;
    ChildWatch watch(pid, wake.get(), options.timeout, durationOf(options.killDelay));
    {
        ExecCancellationAttachment attachment(options.cancellation, wake.get());
        watch.waitForExit(attachment.wasCancelledBefore(), timedOut);
    }
    collector.waitDrained(durationOf(options.drainLimit));
    if (watch.wasTerminated()) {
        // Whatever of the group outlived the termination (a grandchild that ignored it) goes too.
        watch.killGroup();
    }
    reader->stopAndJoin();
    const auto status = watch.reap();
    return makeResult(executable, arguments, status, timedOut, collector);
}

} // namespace Tarsel
