/*
 * Common tools for the tests: temporary folders, running commands, NTFS images and loop devices.
 * Most of them go through runCommand, which returns the exit code and the combined output.
 * Clean-up is tied to destructors, and a loop device waits there until nobody holds it before it
 * is detached.
 */
#include "TestSupport.h"

#include "MountHelpers.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char **environ;

namespace tarsel::test {

TempDir::TempDir() {
    const char *base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tarsel-test.XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, zero-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("mkdtemp failed: " + std::string(std::strerror(errno)));
    path_ = buffer.data();
}

TempDir::~TempDir() {
    // A destructor must not throw, so what cannot be removed is left.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

CommandResult runCommand(const std::vector<std::string> &argv) {
    CommandResult result;
    if (argv.empty())
        return result;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    // Both streams share one pipe, so their output arrives in the order it was written.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    std::vector<char *> args;
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end would keep the read loop below from ever seeing the end.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        result.output = "cannot run " + argv[0] + ": " + std::strerror(rc);
        result.exitCode = 127;
        return result;
    }
    char chunk[4096];
    ssize_t n;
    // Reads until every holder of the write end has closed it, including a background process that
    // the command left with its output. An interrupted read is repeated.
    while ((n = read(pipeFds[0], chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            result.output.append(chunk, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An ordinary exit gives its status, an end by signal 128 plus the number: SIGTERM (15) gives
    // 143.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

CommandResult unmountWhenFree(const std::string &target) {
    // Retries only while umount reports a busy target; success or another error ends the wait at
    // once. After waitUntil's default 10 seconds the last busy result is returned, so callers must
    // check exitCode.
    CommandResult result;
    (void)waitUntil([&] {
        result = runCommand({"umount", target});
        return result.exitCode == 0 || result.output.find("target is busy") == std::string::npos;
    });
    return result;
}

bool isRoot() {
    return geteuid() == 0;
}

bool makeNtfsImage(const std::filesystem::path &image, uint64_t bytes, const std::string &label,
                   const std::vector<std::string> &extra) {
    { std::ofstream create(image, std::ios::binary | std::ios::trunc); }
    std::error_code ec;
    std::filesystem::resize_file(image, bytes, ec);
    if (ec) {
        ADD_FAILURE() << "cannot size " << image << ": " << ec.message();
        return false;
    }
    std::vector<std::string> argv = {"mkntfs", "-Q", "-F", "-q"};
    if (!label.empty()) {
        argv.push_back("-L");
        argv.push_back(label);
    }
    // Extra options come before the image, which mkntfs expects as the device argument.
    argv.insert(argv.end(), extra.begin(), extra.end());
    argv.push_back(image.string());
    CommandResult r = runCommand(argv);
    if (r.exitCode != 0) {
        ADD_FAILURE() << "mkntfs failed (" << r.exitCode << "): " << r.output;
        return false;
    }
    return true;
}

// losetup picks a free device and prints its path, which is kept without the newline. On failure
// device_ stays empty and the destructor does nothing.
LoopDevice::LoopDevice(const std::filesystem::path &backing, bool readOnly) : readOnly_(readOnly) {
    std::vector<std::string> argv = {"losetup", "-f", "--show"};
    if (readOnly)
        argv.push_back("-r");
    argv.push_back(backing.string());
    CommandResult r = runCommand(argv);
    if (r.exitCode == 0) {
        std::string out = r.output;
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
            out.pop_back();
        device_ = out;
    } else {
        ADD_FAILURE() << "losetup failed: " << r.output;
    }
}

void awaitDeviceRelease(const std::string &device) {
    bool free = waitUntil(
        [&] {
            // On a block device O_EXCL without O_CREAT fails while the device is mounted or held
            // exclusively. The descriptor is closed at once, so this tests the device and does not
            // reserve it.
            int fd = ::open(device.c_str(), O_RDONLY | O_EXCL | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            return fd >= 0;
        },
        std::chrono::seconds(30));
    // Reports the failure but returns, so the caller still goes on to detach.
    if (!free)
        ADD_FAILURE() << device << " is still held or mounted";
}

LoopDevice::~LoopDevice() {
    if (device_.empty())
        return;
    // Waiting comes first, since detaching a device in use would only take effect later.
    awaitDeviceRelease(device_);
    // A read-only flag set with blockdev --setro stays with the device after it is detached.
    if (!readOnly_)
        runCommand({"blockdev", "--setrw", device_});
    runCommand({"losetup", "-d", device_});
}

std::optional<std::string> readFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Reads to the end instead of asking for the size, which /proc and sysfs files do not report
    // truthfully. An empty file gives "", and nullopt means it could not be opened.
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace tarsel::test
