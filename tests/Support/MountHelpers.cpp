#include "MountHelpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace tarsel::test {

namespace {

std::string unescape(const std::string &field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

} // namespace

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
    std::ifstream file("/proc/self/mountinfo");
    std::optional<MountLine> found;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::vector<std::string> parts;
        for (std::string part; fields >> part;)
            parts.push_back(part);
        size_t separator = 6;
        while (separator < parts.size() && parts[separator] != "-")
            ++separator;
        if (parts.size() < 6 || separator + 2 >= parts.size())
            continue;
        if (unescape(parts[4]) != mountPoint.string())
            continue;
        MountLine entry;
        entry.options = parts[5];
        entry.fsType = parts[separator + 1];
        entry.source = unescape(parts[separator + 2]);
        entry.superOptions = separator + 3 < parts.size() ? parts[separator + 3] : "";
        found = entry;
    }
    return found;
}

std::vector<pid_t> findProcesses(const std::string &program, const std::string &argument) {
    std::vector<pid_t> pids;
    DIR *proc = opendir("/proc");
    if (!proc)
        return pids;
    while (dirent *entry = readdir(proc)) {
        char *end = nullptr;
        long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        std::string contents = readProcFile("/proc/" + std::string(entry->d_name) + "/cmdline");
        std::vector<std::string> args;
        size_t start = 0;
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
                break;
            }
    }
    closedir(proc);
    return pids;
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool hasOption(const std::string &list, const std::string &option) {
    std::istringstream parts(list);
    for (std::string part; std::getline(parts, part, ',');)
        if (part == option)
            return true;
    return false;
}

} // namespace tarsel::test
