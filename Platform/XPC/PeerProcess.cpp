#include "Platform/XPC/PeerProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

Security::Verification PeerProcess::verify(const Security::CodeRequirement &requirement) const {
    return Security::verify(exeFd_, requirement);
}

} // namespace Platform::XPC
