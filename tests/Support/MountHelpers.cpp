/*
 * Helpers for tests that mount file systems: they read the mount table and /proc, poll for a
 * condition, and mount or unmount. ScopedMount ties a mount to a scope and reports failures
 * through gtest expectations, so the test carries on after one.
 */
#include "MountHelpers.h"

#include "TestSupport.h"

#include "Platform/System/MountTable.h"
#include "Platform/System/OptionList.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

namespace tarsel::test {

// Reads until end of file rather than by size, since /proc files report a size of 0. A file that
// can't be opened gives an empty string, the same as an empty file.
std::string readProcFile(const std::string &path) {
    std::string contents;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return contents;
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        contents.append(chunk, static_cast<size_t>(n));
    ::close(fd);
    return contents;
}

std::optional<MountLine> findMountLine(const std::filesystem::path &mountPoint) {
    auto mount = Platform::visibleMountAt(Platform::readMountTable(), mountPoint.string());
    if (!mount)
        return std::nullopt;
    return MountLine{mount->fsType, mount->source, mount->mountOptions, mount->superOptions};
}

// Matches `program` as a suffix of the first argument, so "holder" finds both "/usr/bin/holder"
// and "my-holder"; `argument` must equal a later argument in full.
std::vector<pid_t> findProcesses(const std::string &program, const std::string &argument) {
    std::vector<pid_t> pids;
    DIR *proc = opendir("/proc");
    if (!proc)
        return pids;
    while (dirent *entry = readdir(proc)) {
        char *end = nullptr;
        long pid = std::strtol(entry->d_name, &end, 10);
        // Skips entries that aren't process numbers: "self" parses to 0, and trailing characters
        // leave `end` short of the terminator.
        if (pid <= 0 || *end != '\0')
            continue;
        std::string contents = readProcFile("/proc/" + std::string(entry->d_name) + "/cmdline");
        std::vector<std::string> args;
        size_t start = 0;
        // Arguments are separated by zero bytes: "a\0b\0" gives "a" at 0 and "b" at 2, then start
        // reaches 4 and the loop ends. A last argument without a zero is taken up to the end.
        while (start < contents.size()) {
            size_t zero = contents.find('\0', start);
            args.push_back(contents.substr(start, zero - start));
            if (zero == std::string::npos)
                break;
            start = zero + 1;
        }
        if (args.empty() || args[0].size() < program.size() ||
            args[0].compare(args[0].size() - program.size(), program.size(), program) != 0)
            continue;
        for (size_t i = 1; i < args.size(); ++i)
            if (args[i] == argument) {
                pids.push_back(static_cast<pid_t>(pid));
                // One match is enough; going on could list the same process twice.
                break;
            }
    }
    closedir(proc);
    return pids;
}

// Checks the condition before the time, so it runs at least once even with a zero limit. The
// pauses go 2, 4, 8 up to 128, then 200 ms, and the last one may overrun the limit.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit) {
    // Quick at first, then no busier than five looks a second: a condition may run a program
    // or walk /proc, and other tests share the machine.
    auto end = std::chrono::steady_clock::now() + limit;
    auto pause = std::chrono::milliseconds(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(200));
    }
    return true;
}

ScopedMount::ScopedMount(std::vector<std::string> mountArguments, std::string target)
    : target_(std::move(target)) {
    mountArguments.insert(mountArguments.begin(), "mount");
    CommandResult result = runCommand(mountArguments);
    mounted_ = result.exitCode == 0;
    EXPECT_TRUE(mounted_) << result.output;
}

// Unmounts only what the constructor mounted, so a failed mount leaves whatever else is at the
// target alone.
ScopedMount::~ScopedMount() {
    if (mounted_) {
        CommandResult result = unmountWhenFree(target_);
        EXPECT_EQ(result.exitCode, 0) << result.output;
    }
}

int detachCopiedDeviceMounts() {
    // rfind with position 0 is a prefix test: "fuse.x" matches, "fusectl" doesn't.
    const auto holdsDevice = [](const Platform::MountRecord &mount) {
        const std::string &type = mount.fsType;
        return mount.source.rfind("/dev/loop", 0) == 0 || type == "fuse" || type == "fuseblk" ||
               type.rfind("fuse.", 0) == 0 || type.rfind("fuseblk.", 0) == 0;
    };
    int detached = 0;
    const auto table = Platform::readMountTable();
    // The kernel lists a mount after the one it is mounted on: the deepest go first.
    for (auto mount = table.rbegin(); mount != table.rend(); ++mount)
        if (holdsDevice(*mount) && ::umount2(mount->mountPoint.c_str(), MNT_DETACH) == 0)
            ++detached;
    return detached;
}

bool hasOption(const std::string &list, const std::string &option) {
    return Platform::hasOption(list, option);
}

} // namespace tarsel::test
