// tarsel-launchd [--config DIR] [--sockets DIR] [--pid-file FILE]
//
// The root supervisor of Tarsel's daemons, where systemd doesn't run the machine. For each record
// in the config folder it listens on /run/tarsel/<service>; a connection waiting while no
// instance runs starts the record's program with a clean environment and the sockets from fd 3 on
// (LISTEN_FDS, LISTEN_PID, as a systemd socket unit passes them). When the instance exits the
// sockets are watched again; an instance that fails within a second of its start, or exits that
// quickly five times in a row, is not started again for ten seconds. SIGHUP reloads the records (a
// removed record's sockets close and its instance gets SIGTERM); SIGTERM ends everything.
#include "Platform/Log/Log.h"
#include "Platform/ServiceManagement/DaemonRecord.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <sys/file.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Platform::ServiceManagement::DaemonRecord;
using Clock = std::chrono::steady_clock;

namespace {

const Platform::Log::Logger logger("com.tarsel.launchd", "supervisor");

constexpr auto instantDeath = std::chrono::seconds(1);
constexpr auto throttleInterval = std::chrono::seconds(10);
// A daemon that serves a connection and exits may be quick; one that keeps exiting at once, or
// fails at once, is not started again until the throttle interval has passed.
constexpr int quickExitsInARow = 5;

struct Job {
    DaemonRecord record;
    std::vector<int> sockets;
    pid_t instance = 0;
    Clock::time_point startedAt{};
    Clock::time_point throttledUntil{};
    int quickExits = 0;
};

struct Options {
    std::string config = "/etc/tarsel/LaunchDaemons";
    std::string sockets = "/run/tarsel";
    std::string pidFile = "/run/tarsel/tarsel-launchd.pid";
};

int listenAt(const std::string &path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return -1;
    }
    struct stat existing;
    if (::lstat(path.c_str(), &existing) == 0 && S_ISSOCK(existing.st_mode)) {
        ::unlink(path.c_str());
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0666) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

class Supervisor {
public:
    explicit Supervisor(Options options) : options_(std::move(options)) {}

    void reload() {
        std::map<std::string, DaemonRecord> wanted;
        std::error_code error;
        for (const auto &entry : fs::directory_iterator(options_.config, error)) {
            if (entry.path().extension() != ".plist") {
                continue;
            }
            if (auto record = Platform::ServiceManagement::readDaemonRecord(entry.path())) {
                wanted.emplace(record->label, std::move(*record));
            } else {
                logger.error("Ignoring the damaged record %s", entry.path().c_str());
            }
        }
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            auto found = wanted.find(it->first);
            if (found == wanted.end() || found->second.services != it->second.record.services) {
                stop(it->second);
                it = jobs_.erase(it);
            } else {
                it->second.record = found->second;
                ++it;
            }
        }
        for (auto &[label, record] : wanted) {
            if (jobs_.contains(label)) {
                continue;
            }
            Job job{record, {}};
            for (const auto &service : record.services) {
                const int fd = listenAt(options_.sockets + "/" + service);
                if (fd < 0) {
                    logger.error("Couldn't listen for %s: %s", service.c_str(),
                                 std::strerror(errno));
                    continue;
                }
                job.sockets.push_back(fd);
            }
            logger.info("Watching %s", label.c_str());
            jobs_.emplace(label, std::move(job));
        }
    }

    // Descriptors to watch now, and the poll time-out until the next throttle ends.
    int prepare(std::vector<pollfd> &fds, std::vector<Job *> &owners) {
        const auto now = Clock::now();
        int timeout = -1;
        for (auto &[label, job] : jobs_) {
            if (job.instance != 0) {
                continue;
            }
            if (job.throttledUntil > now) {
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(job.throttledUntil - now);
                timeout = timeout < 0 ? static_cast<int>(left.count())
                                      : std::min(timeout, static_cast<int>(left.count()));
                continue;
            }
            for (int fd : job.sockets) {
                fds.push_back({fd, POLLIN, 0});
                owners.push_back(&job);
            }
        }
        return timeout;
    }

    void start(Job &job) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            runInstance(job);
        }
        if (pid < 0) {
            logger.error("Couldn't start %s: %s", job.record.program.c_str(), std::strerror(errno));
            job.throttledUntil = Clock::now() + throttleInterval;
            return;
        }
        job.instance = pid;
        job.startedAt = Clock::now();
        logger.info("Started %s (pid %d)", job.record.label.c_str(), pid);
    }

    void reap() {
        int status = 0;
        pid_t pid;
        while ((pid = ::waitpid(-1, &status, WNOHANG)) > 0) {
            for (auto &[label, job] : jobs_) {
                if (job.instance != pid) {
                    continue;
                }
                job.instance = 0;
                const bool quick = Clock::now() - job.startedAt < instantDeath;
                const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
                job.quickExits = quick ? job.quickExits + 1 : 0;
                if (quick && (failed || job.quickExits >= quickExitsInARow)) {
                    logger.error("%s exited at once; waiting before starting it again",
                                 label.c_str());
                    job.throttledUntil = Clock::now() + throttleInterval;
                    job.quickExits = 0;
                }
            }
        }
    }

    void stopAll() {
        for (auto &[label, job] : jobs_) {
            stop(job);
        }
        jobs_.clear();
    }

private:
    void stop(Job &job) {
        for (size_t i = 0; i < job.sockets.size(); ++i) {
            ::close(job.sockets[i]);
            ::unlink((options_.sockets + "/" + job.record.services[i]).c_str());
        }
        job.sockets.clear();
        if (job.instance != 0) {
            ::kill(job.instance, SIGTERM);
        }
        logger.info("No longer watching %s", job.record.label.c_str());
    }

    [[noreturn]] void runInstance(const Job &job) {
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int signal : {SIGHUP, SIGCHLD, SIGTERM, SIGINT}) {
            std::signal(signal, SIG_DFL);
        }
        // Move the sockets out of the way first, so that placing them at 3, 4, ... can't
        // overwrite one another.
        const int count = static_cast<int>(job.sockets.size());
        std::vector<int> moved;
        for (int fd : job.sockets) {
            moved.push_back(::fcntl(fd, F_DUPFD_CLOEXEC, 3 + count));
        }
        for (int i = 0; i < count; ++i) {
            ::dup2(moved[i], 3 + i);
        }
        ::close_range(3 + count, ~0U, 0);
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, STDIN_FILENO);
        ::setsid();
        std::vector<std::string> strings{"PATH=/usr/bin:/bin:/usr/sbin:/sbin", "LANG=C.UTF-8",
                                         "LISTEN_FDS=" + std::to_string(count),
                                         "LISTEN_PID=" + std::to_string(::getpid())};
        std::vector<char *> environment;
        for (auto &s : strings) {
            environment.push_back(s.data());
        }
        environment.push_back(nullptr);
        std::string program = job.record.program;
        char *argv[] = {program.data(), nullptr};
        ::execve(program.c_str(), argv, environment.data());
        _exit(127);
    }

    Options options_;
    std::map<std::string, Job> jobs_;
};

std::optional<Options> parse(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        if (argument == "--config") {
            options.config = argv[++i];
        } else if (argument == "--sockets") {
            options.sockets = argv[++i];
        } else if (argument == "--pid-file") {
            options.pidFile = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char **argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: tarsel-launchd [--config DIR] [--sockets DIR] "
                             "[--pid-file FILE]\n");
        return 2;
    }
    if (::geteuid() != 0) {
        std::fprintf(stderr, "tarsel-launchd: must run as root\n");
        return 1;
    }
    Platform::Log::setSyslogIdentity("tarsel-launchd");
    sigset_t handled;
    sigemptyset(&handled);
    for (int signal : {SIGHUP, SIGCHLD, SIGTERM, SIGINT}) {
        sigaddset(&handled, signal);
    }
    ::sigprocmask(SIG_BLOCK, &handled, nullptr);
    const int signals = ::signalfd(-1, &handled, SFD_CLOEXEC);
    ::umask(022);
    std::error_code error;
    fs::create_directories(options->sockets, error);
    ::chown(options->sockets.c_str(), 0, 0);
    ::chmod(options->sockets.c_str(), 0755);

    // One supervisor per pid file: it holds a lock on the file for as long as it runs, and a
    // second one started meanwhile leaves at once.
    const int pidFile = ::open(options->pidFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (pidFile < 0 || ::flock(pidFile, LOCK_EX | LOCK_NB) != 0) {
        logger.notice("Another tarsel-launchd supervises %s already", options->pidFile.c_str());
        return 0;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(pidFile, 0) != 0 || ::pwrite(pidFile, pid.data(), pid.size(), 0) < 0) {
        logger.error("Couldn't write %s", options->pidFile.c_str());
    }
    Supervisor supervisor(*options);
    supervisor.reload();
    for (;;) {
        std::vector<pollfd> fds{{signals, POLLIN, 0}};
        std::vector<Job *> owners{nullptr};
        const int timeout = supervisor.prepare(fds, owners);
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) {
            return 1;
        }
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info;
            if (::read(signals, &info, sizeof info) == sizeof info) {
                if (info.ssi_signo == SIGHUP) {
                    supervisor.reload();
                } else if (info.ssi_signo == SIGCHLD) {
                    supervisor.reap();
                } else {
                    supervisor.stopAll();
                    ::unlink(options->pidFile.c_str());
                    return 0;
                }
            }
            continue;
        }
        for (size_t i = 1; i < fds.size(); ++i) {
            if ((fds[i].revents & POLLIN) && owners[i]->instance == 0) {
                supervisor.start(*owners[i]);
            }
        }
    }
}
