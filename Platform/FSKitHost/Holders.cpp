/*
 * Finds processes that may still hold a file by walking /proc, and waits for one of them to end.
 * serversHolding matches each process's name and program against this process's own, then has
 * hasOpen go through its descriptors. The list is a snapshot: a process on it may be gone by the
 * time waitForEnd is called, which counts as success there.
 */
#include "Platform/FSKitHost/Holders.h"

#include <dirent.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Platform::FSKitHost {

namespace {

// readlink adds no terminator and cuts a long target without an error, so a result that fills the
// buffer counts as a failure.
std::optional<std::string> linkTarget(const std::string &link) {
    char target[PATH_MAX];
    ssize_t n = ::readlink(link.c_str(), target, sizeof target);
    if (n < 0 || static_cast<size_t>(n) == sizeof target)
        return std::nullopt;
    return std::string(target, static_cast<size_t>(n));
}

bool hasOpen(const std::string &process, const std::string &path) {
    DIR *fds = ::opendir((process + "/fd").c_str());
    if (!fds)
        return false;
    bool found = false;
    while (dirent *entry = ::readdir(fds)) {
        if (entry->d_name[0] == '.')
            continue;
        if (linkTarget(process + "/fd/" + entry->d_name) == path) {
            found = true;
            break;
        }
    }
    ::closedir(fds);
    return found;
}

std::optional<std::string> firstLine(const std::string &file) {
    FILE *stream = std::fopen(file.c_str(), "re");
    if (!stream)
        return std::nullopt;
    char line[256];
    bool read = std::fgets(line, sizeof line, stream) != nullptr;
    std::fclose(stream);
    if (!read)
        return std::nullopt;
    std::string text(line);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace

std::vector<pid_t> serversHolding(const std::string &path) {
    std::vector<pid_t> holders;
    const auto program = linkTarget("/proc/self/exe");
    const auto name = firstLine("/proc/self/comm");
    DIR *proc = ::opendir("/proc");
    // With no name of its own to compare, a process whose comm cannot be read would count as a
    // match below.
    if (!program || !name || !proc) {
        if (proc)
            ::closedir(proc);
        return holders;
    }
    const pid_t self = ::getpid();
    while (dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        long pid = std::strtol(entry->d_name, &end, 10);
        // "self" parses as 0 and is dropped; "1234" is parsed up to its terminator and kept.
        if (pid <= 0 || *end != '\0' || pid == self)
            continue;
        const std::string process = std::string("/proc/") + entry->d_name;
        // A process gone since readdir has no comm and drops out here, so it is not taken for one
        // that is ending.
        if (firstLine(process + "/comm") != name)
            continue;
        // A process on its way out lets go of its program first, then of its files, and of a
        // lock on them last: one of ours whose program is gone may hold the device still.
        const auto runs = linkTarget(process + "/exe");
        if (!runs || (runs == program && hasOpen(process, path)))
            holders.push_back(static_cast<pid_t>(pid));
    }
    ::closedir(proc);
    return holders;
}

bool waitForEnd(pid_t pid, std::chrono::milliseconds limit) {
    int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    // ESRCH means that no such process is left; any other failure tells nothing about it and gives
    // false.
    if (fd < 0)
        return errno == ESRCH;
    pollfd ended{fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&ended, 1, static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    ::close(fd);
    // A pidfd turns readable when its process ends, child or not; 0 means that the time ran out.
    return ready > 0;
}

} // namespace Platform::FSKitHost
