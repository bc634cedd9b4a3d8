/*
 * Registers a daemon by copying its shipped record to the registered folder, unregisters it by
 * removing that copy, and then tells whatever runs daemons on this machine. Where systemd runs,
 * every service name in the record gets a socket unit and a service unit, handled through
 * systemctl; elsewhere the supervisor is signalled, or started when it isn't found running. The
 * registered copy ties the calls together: status() looks for it, and unregistering takes the unit
 * names from it.
 */
#include "Platform/ServiceManagement/DaemonService.h"

#include "Platform/ServiceManagement/DaemonRecord.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace Platform::ServiceManagement {
namespace {

const ServiceError needsRoot{"Only an administrator (root) can register or unregister the helper."};

// Copies `from` to `to` by way of a temporary file, so that a reader never sees half a record.
std::optional<ServiceError> installFile(const std::string &from, const std::string &to,
                                        mode_t mode) {
    std::error_code error;
    fs::create_directories(fs::path(to).parent_path(), error);
    // The temporary lies beside the target because rename() replaces a file in one step only
    // within one file system.
    const std::string temporary = to + ".new";
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
    // The mode is set before the rename, so the new record doesn't appear under its final name
    // with other permissions.
    if (error || ::chmod(temporary.c_str(), mode) != 0 ||
        ::rename(temporary.c_str(), to.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return ServiceError{"Couldn't install " + to + ": " +
                            (error ? error.message() : std::strerror(errno))};
    }
    return std::nullopt;
}

std::optional<ServiceError> writeFile(const std::string &path, const std::string &text) {
    const std::string temporary = path + ".new";
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream file(temporary, std::ios::trunc);
        file << text;
        // Flushing here brings out a write error, such as a full disk, while the old file is still
        // in place.
        if (!file.flush()) {
            return ServiceError{"Couldn't write " + path};
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return ServiceError{"Couldn't write " + path + ": " + std::strerror(errno)};
    }
    return std::nullopt;
}

// Runs a program with a fixed environment in a session of its own; waits for it when asked. One
// left running (not waited for) writes nothing to the caller's terminal: it logs to the system
// log.
std::optional<int> spawn(const std::vector<std::string> &argv, bool wait) {
    std::vector<char *> arguments;
    for (const auto &argument : argv) {
        // The pointers borrow from `argv`, which outlives the call; posix_spawn takes char * but
        // leaves the text unchanged.
        arguments.push_back(const_cast<char *>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    char path[] = "PATH=/usr/bin:/bin:/usr/sbin:/sbin";
    char *environment[] = {path, nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // In its own session the child has no controlling terminal, so Ctrl-C in the caller's terminal
    // doesn't reach it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!wait) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // Closes descriptors 3 and up, so the child inherits none of the caller's open files or
    // sockets.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    const int rc =
        ::posix_spawn(&pid, arguments[0], &actions, &attributes, arguments.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        return std::nullopt;
    }
    if (!wait) {
        // Zero says only that the program was started; how it ends is not known here.
        return 0;
    }
    int status = 0;
    // A signal handled during the wait interrupts it without the child having ended, so the wait
    // is repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit status and gives nothing, as a failed start does.
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

// Socket and service units share a stem because systemd starts the service named like the socket.
// A record labelled "helper" with one service gives "tarsel-helper.socket"; with services "a" and
// "b" it gives "tarsel-helper-a.socket" and "tarsel-helper-b.socket", which keeps them apart.
std::string unitName(const DaemonRecord &record, const std::string &service, const char *suffix) {
    return "tarsel-" + record.label + (record.services.size() > 1 ? "-" + service : "") + suffix;
}

std::optional<ServiceError> systemctl(const std::vector<std::string> &arguments) {
    std::vector<std::string> argv{"/usr/bin/systemctl"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // An empty optional differs from 0 too, so a systemctl that couldn't start or was killed is an
    // error like a non-zero status.
    if (spawn(argv, true) != 0) {
        return ServiceError{"systemctl " + arguments.front() + " failed."};
    }
    return std::nullopt;
}

} // namespace

bool systemdIsRunning() {
    struct stat info;
    // systemd makes this directory early in boot when it is the init; having its tools installed
    // is not enough. A symbolic link there doesn't count, since lstat doesn't follow it.
    return ::lstat("/run/systemd/system", &info) == 0 && S_ISDIR(info.st_mode);
}

DaemonService::DaemonService(std::string plistName, ServiceLocations locations)
    : plistName_(std::move(plistName)), locations_(std::move(locations)) {}

std::string DaemonService::shippedPath() const {
    return locations_.shippedDirectory + "/" + plistName_;
}

std::string DaemonService::registeredPath() const {
    return locations_.registeredDirectory + "/" + plistName_;
}

// Judges by the two files alone and doesn't ask systemd or the supervisor. The shipped record
// comes first: when it can't be read, the answer is notFound even if a registered copy exists.
DaemonService::Status DaemonService::status() const {
    if (!readDaemonRecord(shippedPath())) {
        return Status::notFound;
    }
    return fs::exists(registeredPath()) ? Status::enabled : Status::notRegistered;
}

std::optional<ServiceError> DaemonService::registerService() {
    if (::geteuid() != 0) {
        return needsRoot;
    }
    // The record is checked before it is copied, so a damaged one doesn't replace a registered
    // one.
    const auto record = readDaemonRecord(shippedPath());
    if (!record) {
        return ServiceError{"The helper's record " + shippedPath() + " is missing or damaged."};
    }
    if (auto error = installFile(shippedPath(), registeredPath(), 0644)) {
        return error;
    }
    if (!systemdIsRunning()) {
        return notifySupervisor();
    }
    // systemd listens on the socket and starts the program on the first connection, with the
    // socket as fd 3, as the supervisor would.
    for (const auto &service : record->services) {
        const std::string socket = unitName(*record, service, ".socket");
        const std::string units = locations_.systemdUnitDirectory + "/";
        auto error = writeFile(units + socket, "[Socket]\nListenSequentialPacket=" +
                                                   locations_.socketDirectory + "/" + service +
                                                   "\nSocketMode=0666\nDirectoryMode=0755\n\n"
                                                   "[Install]\nWantedBy=sockets.target\n");
        // From here each step runs only while `error` is empty, so the first failure skips the
        // rest and is the one returned.
        error = error ? error
                      : writeFile(units + unitName(*record, service, ".service"),
                                  "[Service]\nExecStart=" + record->program +
                                      "\nUser=root\nEnvironment=LANG=C.UTF-8\n");
        // systemd has to reload before it can enable a unit file written a moment ago.
        error = error ? error : systemctl({"daemon-reload"});
        // Only the socket is enabled; `--now` also opens it at once instead of at the next boot.
        error = error ? error : systemctl({"enable", "--now", socket});
        if (error) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<ServiceError> DaemonService::unregisterService() {
    if (::geteuid() != 0) {
        return needsRoot;
    }
    // Read before the file is removed, since the unit names come from it. The registered copy is
    // used, not the shipped one, which an update may have changed since registration.
    const auto record = readDaemonRecord(registeredPath());
    // A record that is already gone is no error, so unregistering twice works.
    if (::unlink(registeredPath().c_str()) != 0 && errno != ENOENT) {
        return ServiceError{"Couldn't remove " + registeredPath() + ": " + std::strerror(errno)};
    }
    if (!systemdIsRunning()) {
        return notifySupervisor();
    }
    if (!record) {
        return std::nullopt;
    }
    for (const auto &service : record->services) {
        const std::string units = locations_.systemdUnitDirectory + "/";
        // Disabling comes before the unit files are deleted, because systemctl reads the [Install]
        // section to find what to undo. The results are dropped, so one unit that is already gone
        // doesn't keep the others from being removed.
        systemctl({"disable", "--now", unitName(*record, service, ".socket")});
        // Closing the socket doesn't end an instance that is already running, so the service is
        // stopped separately.
        systemctl({"stop", unitName(*record, service, ".service")});
        ::unlink((units + unitName(*record, service, ".socket")).c_str());
        ::unlink((units + unitName(*record, service, ".service")).c_str());
    }
    return systemctl({"daemon-reload"});
}

std::optional<ServiceError> DaemonService::notifySupervisor() const {
    std::ifstream pidFile(locations_.supervisorPidFile);
    pid_t pid = 0;
    if (pidFile >> pid && pid > 0) {
        // Only the supervisor itself is signalled, never whatever reused its pid.
        std::array<char, PATH_MAX> exe{};
        const std::string link = "/proc/" + std::to_string(pid) + "/exe";
        // readlink adds no terminating zero; the returned length marks the end of the text.
        const ssize_t length = ::readlink(link.c_str(), exe.data(), exe.size() - 1);
        std::string running = length > 0 ? std::string(exe.data(), static_cast<size_t>(length)) : "";
        // A supervisor whose program a new install replaced still supervises: one at a time.
        const std::string replaced = " (deleted)";
        // Linux adds this ending to the link of a program whose file was removed or replaced:
        // "/usr/libexec/tarsel/tarsel-launchd (deleted)" loses its last 10 characters and compares
        // equal again.
        if (running.size() > replaced.size() &&
            running.compare(running.size() - replaced.size(), replaced.size(), replaced) == 0) {
            running.resize(running.size() - replaced.size());
        }
        // The kernel reports a path free of symbolic links, so the configured one is resolved
        // before comparing. The weak form also accepts a path whose file doesn't exist.
        if (!running.empty() && running == fs::weakly_canonical(locations_.supervisor).string()) {
            return ::kill(pid, SIGHUP) == 0
                       ? std::nullopt
                       : std::optional(ServiceError{"Couldn't signal the supervisor."});
        }
    }
    // Reached when the pid file is missing or unreadable, or when its pid is dead or belongs to
    // another program.
    if (!spawn({locations_.supervisor, "--config", locations_.registeredDirectory, "--sockets",
                locations_.socketDirectory, "--pid-file", locations_.supervisorPidFile},
               false)) {
        return ServiceError{"Couldn't start " + locations_.supervisor + "."};
    }
    return std::nullopt;
}

} // namespace Platform::ServiceManagement
