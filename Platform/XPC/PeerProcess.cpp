#include "Platform/XPC/PeerProcess.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits.h>
#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace Platform::XPC {

std::optional<PeerProcess> PeerProcess::open(pid_t pid, int &error) {
    if (pid <= 0) {
        error = ESRCH;
        return std::nullopt;
    }
    const std::string folder = "/proc/" + std::to_string(pid);
    const int procFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (procFd < 0) {
        error = errno;
        return std::nullopt;
    }
    const int exeFd = ::openat(procFd, "exe", O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (exeFd < 0 || ::fstat(exeFd, &info) != 0) {
        error = errno;
        if (exeFd >= 0) {
            ::close(exeFd);
        }
        ::close(procFd);
        return std::nullopt;
    }
    return PeerProcess(pid, procFd, exeFd, info.st_dev, info.st_ino);
}

PeerProcess::PeerProcess(pid_t pid, int procFd, int exeFd, dev_t device, ino_t inode)
    : pid_(pid), procFd_(procFd), exeFd_(exeFd), device_(device), inode_(inode) {}

PeerProcess::PeerProcess(PeerProcess &&other) noexcept
    : pid_(other.pid_), procFd_(std::exchange(other.procFd_, -1)),
      exeFd_(std::exchange(other.exeFd_, -1)), device_(other.device_), inode_(other.inode_) {}

PeerProcess &PeerProcess::operator=(PeerProcess &&other) noexcept {
    if (this != &other) {
        this->~PeerProcess();
        new (this) PeerProcess(std::move(other));
    }
    return *this;
}

PeerProcess::~PeerProcess() {
    if (exeFd_ >= 0) {
        ::close(exeFd_);
    }
    if (procFd_ >= 0) {
        ::close(procFd_);
    }
}

bool PeerProcess::isStill(pid_t pid) const {
    struct stat now;
    return pid == pid_ && procFd_ >= 0 && ::fstatat(procFd_, "exe", &now, 0) == 0 &&
           now.st_dev == device_ && now.st_ino == inode_;
}

Security::Verification PeerProcess::verify(const Security::CodeRequirement &requirement,
                                           Security::DigestCache *cache) const {
    return Security::verify(exeFd_, requirement, cache);
}

namespace {

// The whole of a small /proc file, read through the process's pinned folder.
std::optional<std::string> readProcFile(int procFd, const char *name) {
    const int fd = ::openat(procFd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return text;
}

// Whether only root can change a file or folder with these facts: owned by root, and writable by
// nobody else (a group other than root's counts as others).
bool onlyRootWrites(const struct stat &info) {
    return info.st_uid == 0 && !(info.st_mode & S_IWOTH) &&
           (!(info.st_mode & S_IWGRP) || info.st_gid == 0);
}

// Checks that nobody but root can have put the file at `path` there: every folder above it is
// owned by root and writable by nobody else, or sticky (others may add entries but not replace
// root's, and every entry on the path is root's). Results per folder are kept in `folders`.
std::optional<std::string> folderProblem(const std::string &path,
                                         std::map<std::string, bool> &folders) {
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        const std::string folder = path.substr(0, slash);
        auto known = folders.find(folder);
        if (known == folders.end()) {
            struct stat info;
            const bool safe = ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
                              info.st_uid == 0 &&
                              (onlyRootWrites(info) || (info.st_mode & S_ISVTX));
            known = folders.emplace(folder, safe).first;
        }
        if (!known->second) {
            return "the folder " + folder + " is not only root's to change";
        }
    }
    struct stat root;
    if (::lstat("/", &root) != 0 || !onlyRootWrites(root)) {
        return std::string("the folder / is not only root's to change");
    }
    return std::nullopt;
}

// Checks one file the process runs or maps: `path` must name the file with this device and inode,
// the file must be only root's to change, and so must every folder above it.
std::optional<std::string> fileProblem(const std::string &path, dev_t device, ino_t inode,
                                       std::map<std::string, bool> &folders) {
    struct stat info;
    if (path.empty() || path[0] != '/' || ::lstat(path.c_str(), &info) != 0 ||
        info.st_dev != device || info.st_ino != inode) {
        return path + " is no longer the file it runs";
    }
    if (!onlyRootWrites(info)) {
        return path + " is not only root's to change";
    }
    return folderProblem(path, folders);
}

constexpr std::string_view deletedSuffix = " (deleted)";

} // namespace

std::optional<std::string> PeerProcess::untrustedBecause() const {
    if (!isStill(pid_)) {
        return std::string("the process is gone or runs another program");
    }
    std::map<std::string, bool> folders;

    // The executable.
    char link[PATH_MAX];
    const ssize_t length = ::readlinkat(procFd_, "exe", link, sizeof link - 1);
    if (length <= 0) {
        return std::string("its executable can't be found");
    }
    const std::string executable(link, static_cast<size_t>(length));
    if (executable.ends_with(deletedSuffix)) {
        return "its executable " + executable + " was removed";
    }
    struct stat exe;
    if (::fstat(exeFd_, &exe) != 0 || !onlyRootWrites(exe)) {
        return "its executable " + executable + " is not only root's to change";
    }
    if (auto problem = fileProblem(executable, device_, inode_, folders)) {
        return "its executable: " + *problem;
    }

    // Nobody traces it, and (for another user than root) nobody can attach later.
    const auto status = readProcFile(procFd_, "status");
    if (!status) {
        return std::string("its status can't be read");
    }
    const size_t tracer = status->find("\nTracerPid:");
    if (tracer == std::string::npos) {
        return std::string("its status can't be read");
    }
    const size_t value = status->find_first_not_of(" \t", tracer + 11);
    if (value == std::string::npos || (*status)[value] != '0' ||
        (value + 1 < status->size() && (*status)[value + 1] != '\n')) {
        return std::string("it is being traced");
    }
    // The kernel hands the entries of a non-dumpable process's folder to root.
    struct stat exeLink;
    if (::fstatat(procFd_, "exe", &exeLink, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::string("its process folder can't be read");
    }
    const size_t uidLine = status->find("\nUid:");
    unsigned realUid = 0;
    if (uidLine == std::string::npos ||
        std::sscanf(status->c_str() + uidLine + 5, "%u", &realUid) != 1) {
        return std::string("its status can't be read");
    }
    if (realUid != 0 && exeLink.st_uid != 0) {
        return std::string("it can be attached to by its user (it is dumpable)");
    }

    // Every file it has mapped.
    const auto maps = readProcFile(procFd_, "maps");
    if (!maps) {
        return std::string("its mapped files can't be read");
    }
    std::map<std::pair<dev_t, ino_t>, bool> checked;
    size_t start = 0;
    while (start < maps->size()) {
        size_t end = maps->find('\n', start);
        if (end == std::string::npos) {
            end = maps->size();
        }
        const std::string line = maps->substr(start, end - start);
        start = end + 1;
        char permissions[5] = {};
        unsigned long long offset = 0, inode = 0;
        unsigned major = 0, minor = 0;
        int pathAt = 0;
        if (std::sscanf(line.c_str(), "%*x-%*x %4s %llx %x:%x %llu %n", permissions, &offset,
                        &major, &minor, &inode, &pathAt) < 5 ||
            inode == 0) {
            continue; // anonymous memory, the heap, the stack, the vdso
        }
        std::string path = line.substr(static_cast<size_t>(pathAt));
        const bool executable = permissions[2] == 'x';
        if (path.ends_with(deletedSuffix)) {
            // Shared memory without a file (memfd, System V segments) holds data, never code.
            const bool sharedMemory = path.starts_with("/memfd:") || path.starts_with("/SYSV") ||
                                      path.starts_with("/dev/shm/");
            if (executable || !sharedMemory) {
                return "it maps " + path.substr(0, path.size() - deletedSuffix.size()) +
                       ", which was removed";
            }
            continue;
        }
        const dev_t device = makedev(major, minor);
        const auto key = std::make_pair(device, static_cast<ino_t>(inode));
        if (checked.contains(key)) {
            continue;
        }
        checked.emplace(key, true);
        if (auto problem = fileProblem(path, device, static_cast<ino_t>(inode), folders)) {
            return "it maps a file that isn't root's alone: " + *problem;
        }
    }
    return std::nullopt;
}

std::optional<unsigned long long> PeerProcess::startTime() const {
    const auto stat = readProcFile(procFd_, "stat");
    if (!stat) {
        return std::nullopt;
    }
    // The command name in parentheses may hold anything; the fields follow its last ')'.
    const size_t close = stat->rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    unsigned long long started = 0;
    // Fields 3 to 21 skipped, then field 22.
    if (std::sscanf(stat->c_str() + close + 1,
                    " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d "
                    "%llu",
                    &started) != 1) {
        return std::nullopt;
    }
    return started;
}

} // namespace Platform::XPC
