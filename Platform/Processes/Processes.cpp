/*
 * Answers questions about running processes, mostly from /proc: which use a volume, map certain
 * files or run a program, and which desktop application one belongs to. A process can end or deny
 * access between two reads, so the readers return nothing on failure and the callers carry on
 * without that answer. An application is sought by the systemd unit in the cgroup, then by the
 * launch variable in the environment, then by the executable's name in ProgramIndex, which is
 * filled only when that last step is reached.
 */
#include "Platform/Processes/Processes.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>

namespace Platform::Processes {
namespace {

std::string procPath(pid_t process, const char *entry) {
    return "/proc/" + std::to_string(process) + "/" + entry;
}

std::optional<std::string> readLink(const std::string &path) {
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    // readlink neither adds a NUL nor reports a cut, so a result that fills the buffer may be
    // incomplete and counts as a failure; the longest accepted target is 4095 bytes.
    if (length < 0 || static_cast<std::size_t>(length) >= target.size())
        return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

std::optional<std::string> readWhole(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    // Reads to the end of the stream, because files in /proc report a size of 0. An empty file
    // gives an empty string, not nothing.
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> numericEntries(const std::string &folder) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        // Keeps process IDs in /proc and descriptor numbers in fdinfo, and drops "." and ".."
        // along with named entries. The order is whatever readdir gives.
        if (!name.empty() && std::all_of(name.begin(), name.end(), ::isdigit))
            names.push_back(name);
    }
    return names;
}

// The mount table escapes space, tab, newline and backslash as three octal digits.
std::string unescapeMountField(const std::string &field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + static_cast<long>(i) + 1,
                        field.begin() + static_cast<long>(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            // "My\040Disk" becomes "My Disk": octal 040 is 32, a space. A backslash without three
            // octal digits after it is copied as it is.
            out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::string withoutTrailingSlashes(std::string path) {
    // "/media/disk//" becomes "/media/disk", the form the mount table uses, while "/" keeps its
    // only slash.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The ID of the mount at `mountPoint`, the topmost when several are stacked there.
std::optional<std::string> mountID(const std::string &mountPoint) {
    std::ifstream table("/proc/self/mountinfo");
    std::optional<std::string> found;
    std::string line;
    // A later match overwrites an earlier one, which is how the topmost of stacked mounts wins.
    // The parent, device and root are read only to reach the mount point in the fifth field.
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        if (fields >> id >> parent >> device >> root >> point &&
            unescapeMountField(point) == mountPoint)
            found = id;
    }
    return found;
}

bool isAtOrBelow(const std::string &path, const std::string &mountPoint) {
    // The root ends in its own slash, so the test below, which expects a slash after the mount
    // point, wouldn't fit it.
    if (mountPoint == "/")
        return !path.empty() && path.front() == '/';
    // The slash test keeps neighbours apart: "/mnt/usb2" starts with "/mnt/usb", but its character
    // at index 8 is "2", so it isn't below.
    return path == mountPoint ||
           (path.size() > mountPoint.size() &&
            path.compare(0, mountPoint.size(), mountPoint) == 0 && path[mountPoint.size()] == '/');
}

// Compares the mount ID that the kernel gives for each open descriptor, so no file path has to be
// resolved. A process whose fdinfo can't be listed counts as having no such file.
bool hasOpenFileOnMount(pid_t process, const std::string &id) {
    const std::string folder = procPath(process, "fdinfo");
    for (const std::string &fd : numericEntries(folder)) {
        std::ifstream info(folder + "/" + fd);
        std::string line;
        while (std::getline(info, line)) {
            if (line.rfind("mnt_id:", 0) == 0) {
                std::istringstream value(line.substr(7));
                std::string mount;
                if (value >> mount && mount == id)
                    return true;
                break;
            }
        }
    }
    return false;
}

struct GObjectUnref {
    void operator()(void *object) const {
        if (object)
            g_object_unref(object);
    }
};
using DesktopAppInfo = std::unique_ptr<GDesktopAppInfo, GObjectUnref>;

std::string baseName(const std::string &path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

RunningApplication applicationOf(pid_t process, GDesktopAppInfo *info) {
    GAppInfo *app = G_APP_INFO(info);
    const char *id = g_app_info_get_id(app);
    const char *name = g_app_info_get_name(app);
    // GIO may have no ID for an entry, depending on how it was made; a missing ID or name becomes
    // an empty string.
    return {process, id ? id : "", name ? name : "",
            g_desktop_app_info_get_nodisplay(info) ? ActivationPolicy::accessory
                                                   : ActivationPolicy::regular};
}

// The desktop entries by the name of the program their Exec or TryExec runs, read once per
// lookup.
class ProgramIndex {
public:
    // The entry returned belongs to the index and is valid only while the index lives; callers
    // must not unref it.
    GDesktopAppInfo *entryFor(const std::string &program) {
        if (!built_)
            build();
        const auto found = byProgram_.find(program);
        return found == byProgram_.end() ? nullptr : found->second;
    }
    ~ProgramIndex() {
        if (all_)
            g_list_free_full(all_, g_object_unref);
    }

private:
    void build() {
        built_ = true;
        all_ = g_app_info_get_all();
        for (GList *node = all_; node; node = node->next) {
            if (!G_IS_DESKTOP_APP_INFO(node->data))
                continue;
            auto *info = G_DESKTOP_APP_INFO(node->data);
            // emplace keeps the first entry for a name, so when several entries run the same
            // program the one listed first wins. "/usr/bin/foo" and "foo" share the key "foo".
            if (const char *exec = g_app_info_get_executable(G_APP_INFO(info)); exec && *exec)
                byProgram_.emplace(baseName(exec), info);
            if (char *tryExec = g_desktop_app_info_get_string(info, "TryExec")) {
                if (*tryExec)
                    byProgram_.emplace(baseName(tryExec), info);
                g_free(tryExec);
            }
        }
    }
    // Kept apart from all_, since an empty GList is a null pointer and would otherwise be read
    // again at each lookup.
    bool built_ = false;
    GList *all_ = nullptr;
    std::map<std::string, GDesktopAppInfo *> byProgram_;
};

std::optional<uid_t> realUser(pid_t process) {
    std::ifstream status(procPath(process, "status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Uid:", 0) == 0) {
            // The line lists the real, effective, saved and file system user in that order, so the
            // first number is the real one.
            std::istringstream value(line.substr(4));
            long uid = -1;
            if (value >> uid && uid >= 0)
                return static_cast<uid_t>(uid);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

DesktopAppInfo entryOfUnit(pid_t process) {
    const auto cgroups = readWhole(procPath(process, "cgroup"));
    if (!cgroups)
        return nullptr;
    std::istringstream lines(*cgroups);
    std::string line;
    while (std::getline(lines, line)) {
        // Lines have the form ID:controllers:path, and the path starts after the second colon. In
        // "0::/user.slice/x" that colon is at index 2. A line without colons is skipped too: npos
        // + 1 wraps to 0 and the outer search also fails.
        const auto colon = line.find(':', line.find(':') + 1);
        if (colon == std::string::npos)
            continue;
        std::istringstream parts(line.substr(colon + 1));
        std::vector<std::string> units;
        for (std::string part; std::getline(parts, part, '/');)
            units.push_back(part);
        // The innermost app unit names the app.
        for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
            for (const std::string &id : desktopIDsOfUnit(*unit)) {
                // The IDs come in order of preference, and one without an installed entry gives
                // null, so the first that exists is taken.
                if (DesktopAppInfo info{g_desktop_app_info_new(id.c_str())})
                    return info;
            }
        }
    }
    return nullptr;
}

// The desktop entry in the file at `path`, which another process named: only a regular file
// (never a link, a FIFO or a device, which could block or be endless) of at most 1 MiB is read.
DesktopAppInfo desktopEntryAt(const std::string &path) {
    constexpr off_t largestEntry = off_t{1} << 20;
    // The type is checked on the open descriptor, so the file tested is the file read. O_NONBLOCK
    // is needed before that check: opening a FIFO without a writer would otherwise wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info;
    std::string text;
    bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= largestEntry;
    if (whole) {
        // One byte more than the limit: a file of exactly 1,048,576 bytes leaves room for the read
        // that returns 0, while a full buffer proves the file is larger.
        text.resize(static_cast<std::size_t>(largestEntry) + 1);
        std::size_t filled = 0;
        for (;;) {
            const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                // Only a read of 0 is the end of the file; after an error the text may be cut
                // short and is not parsed.
                whole = got == 0;
                break;
            }
            filled += static_cast<std::size_t>(got);
            if (filled == text.size()) {
                whole = false; // it grew past the limit while it was read
                break;
            }
        }
        text.resize(filled);
    }
    ::close(fd);
    if (!whole)
        return nullptr;
    GKeyFile *keys = g_key_file_new();
    DesktopAppInfo info_{nullptr};
    if (g_key_file_load_from_data(keys, text.data(), text.size(), G_KEY_FILE_NONE, nullptr))
        info_ = DesktopAppInfo{g_desktop_app_info_new_from_keyfile(keys)};
    g_key_file_unref(keys);
    return info_;
}

DesktopAppInfo entryOfLaunch(pid_t process) {
    const auto environment = readWhole(procPath(process, "environ"));
    if (!environment)
        return nullptr;
    constexpr std::string_view key = "GIO_LAUNCHED_DESKTOP_FILE=";
    std::size_t start = 0;
    while (start < environment->size()) {
        std::size_t end = environment->find('\0', start);
        // The last variable may lack its NUL; it then runs to the end of the data.
        if (end == std::string::npos)
            end = environment->size();
        // Compared only at the start of a variable, so a longer name that merely ends in this key
        // doesn't match.
        if (environment->compare(start, key.size(), key) == 0) {
            const std::string file =
                environment->substr(start + key.size(), end - start - key.size());
            // A relative path would be resolved against this process's working directory, not that
            // of the process being examined.
            if (file.empty() || file.front() != '/')
                return nullptr;
            return desktopEntryAt(file);
        }
        start = end + 1;
    }
    return nullptr;
}

std::optional<RunningApplication> applicationOf(pid_t process, ProgramIndex &index) {
    // An unknown user is an empty optional, which never equals getuid, so an unreadable process is
    // left out like another user's.
    if (realUser(process) != ::getuid())
        return std::nullopt;
    if (DesktopAppInfo info = entryOfUnit(process))
        return applicationOf(process, info.get());
    if (DesktopAppInfo info = entryOfLaunch(process))
        return applicationOf(process, info.get());
    auto exe = readLink(procPath(process, "exe"));
    if (!exe)
        return std::nullopt;
    // The kernel adds this to the link when the program's file was removed or replaced while
    // running, as an update does: "/usr/bin/foo (deleted)" must still be looked up as "foo".
    constexpr std::string_view deleted = " (deleted)";
    if (exe->size() > deleted.size() &&
        exe->compare(exe->size() - deleted.size(), deleted.size(), deleted) == 0)
        exe->resize(exe->size() - deleted.size());
    if (GDesktopAppInfo *info = index.entryFor(baseName(*exe)))
        return applicationOf(process, info);
    return std::nullopt;
}

} // namespace

std::vector<pid_t> allProcesses() {
    std::vector<pid_t> processes;
    for (const std::string &name : numericEntries("/proc"))
        processes.push_back(static_cast<pid_t>(std::stol(name)));
    std::sort(processes.begin(), processes.end());
    return processes;
}

std::vector<pid_t> processesUsingVolume(const std::string &path) {
    const std::string mountPoint = withoutTrailingSlashes(path);
    // The path must itself be a mount point; a folder inside a volume has no ID here and gives an
    // empty list.
    const auto id = mountID(mountPoint);
    if (!id)
        return {};
    std::vector<pid_t> found;
    for (pid_t process : allProcesses()) {
        const auto cwd = readLink(procPath(process, "cwd"));
        const auto root = readLink(procPath(process, "root"));
        // The two links are compared first; the descriptors, which take a file read each, are
        // scanned only when neither link matches.
        if ((cwd && isAtOrBelow(*cwd, mountPoint)) || (root && isAtOrBelow(*root, mountPoint)) ||
            hasOpenFileOnMount(process, *id))
            found.push_back(process);
    }
    return found;
}

bool mapsFileWithPrefix(pid_t process, const std::string &prefix, std::size_t maxRegions) {
    std::unique_ptr<FILE, int (*)(FILE *)> maps(std::fopen(procPath(process, "maps").c_str(), "re"),
                                                std::fclose);
    if (!maps)
        return false;
    char *line = nullptr;
    std::size_t capacity = 0;
    std::size_t regions = 0;
    bool found = false;
    // Reads at most maxRegions lines, which bounds the work for a process with very many mappings;
    // a limit of 0 gives false without reading.
    while (!found && regions<maxRegions && ::getline(&line, &capacity, maps.get())> 0) {
        ++regions;
        // address perms offset device inode path: the path, when there is one, is the rest of
        // the line after the fifth field.
        const char *cursor = line;
        // Skips five fields and the spaces after each: in "7f00-7f10 r-xp 00000000 08:01 42
        // /usr/lib/a.so" the cursor ends on the slash. Anonymous regions and names such as
        // "[heap]" don't start with a slash there.
        for (int field = 0; field < 5 && *cursor; ++field) {
            while (*cursor && *cursor != ' ')
                ++cursor;
            while (*cursor == ' ')
                ++cursor;
        }
        if (*cursor == '/' && std::string_view(cursor).substr(0, prefix.size()) == prefix)
            found = true;
    }
    // getline reuses and grows a single buffer, so it is freed once, after the loop, even when no
    // line was read.
    std::free(line);
    return found;
}

std::vector<pid_t> processesRunning(const std::string &program, const std::string &firstArgument) {
    std::vector<pid_t> found;
    for (pid_t process : allProcesses()) {
        // NUL-separated arguments; empty once the process has ended.
        const auto line = readWhole(procPath(process, "cmdline"));
        if (!line || line->empty())
            continue;
        const std::size_t first = line->find('\0');
        if (first == std::string::npos)
            continue;
        const std::size_t second = line->find('\0', first + 1);
        // For "/usr/bin/python3", "app.py", "-v" the NULs at 16 and 23 bound an argument of 23 -
        // 16 - 1 = 6 characters. Without a second NUL it runs to the end, so a program started
        // alone matches an empty firstArgument.
        if (baseName(line->substr(0, first)) == program &&
            line->substr(first + 1,
                         second == std::string::npos ? std::string::npos : second - first - 1) ==
                firstArgument)
            found.push_back(process);
    }
    return found;
}

bool waitForExit(pid_t process, std::chrono::milliseconds limit) {
    // A pidfd becomes readable when the process ends, also for one that isn't a child, and it
    // keeps naming the same process even if the number is reused later.
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, process, 0));
    // ESRCH means that the process is already gone, which counts as ended; any other failure gives
    // false, since nothing is known.
    if (fd < 0)
        return errno == ESRCH;
    pollfd ended{fd, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int ready = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time left is worked out anew after each interrupted poll, so signals don't lengthen
        // the wait. It is kept at 0 or more because poll waits without limit on a negative
        // timeout.
        ready = ::poll(&ended, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR)
            break;
    }
    ::close(fd);
    return ready > 0;
}

std::optional<RunningApplication> runningApplication(pid_t process) {
    ProgramIndex index;
    return applicationOf(process, index);
}

std::vector<RunningApplication> runningApplications() {
    // One index serves the whole loop, so the desktop entries are loaded at most once. An
    // application appears once for each of its processes that resolves to it.
    ProgramIndex index;
    std::vector<RunningApplication> apps;
    for (pid_t process : allProcesses()) {
        if (auto app = applicationOf(process, index))
            apps.push_back(std::move(*app));
    }
    return apps;
}

// Gives the desktop IDs a systemd unit name may stand for, the likelier first; a name of another
// form gives none. "app-gnome-org.foo.Bar-1234.scope" is cut to "gnome-org.foo.Bar" and yields
// "org.foo.Bar.desktop", then "gnome-org.foo.Bar.desktop".
std::vector<std::string> desktopIDsOfUnit(const std::string &unit) {
    std::string name;
    if (unit.rfind("app-", 0) != 0)
        return {};
    if (unit.size() > 6 && unit.compare(unit.size() - 6, 6, ".scope") == 0) {
        // app[-launcher]-ID-RANDOM.scope
        name = unit.substr(4, unit.size() - 10);
        const auto dash = name.rfind('-');
        if (dash == std::string::npos)
            return {};
        name.resize(dash);
    } else if (unit.size() > 8 && unit.compare(unit.size() - 8, 8, ".service") == 0) {
        // app[-launcher]-ID[@RANDOM].service
        name = unit.substr(4, unit.size() - 12);
        if (const auto at = name.find('@'); at != std::string::npos)
            name.resize(at);
    } else {
        return {};
    }
    // Dashes inside an ID are written as \x2d in unit names, so names are split at real dashes
    // first and unescaped afterwards; the other order would split "my-app" in two.
    auto unescape = [](std::string text) {
        for (std::size_t at; (at = text.find("\\x2d")) != std::string::npos;)
            text.replace(at, 4, "-");
        return text;
    };
    std::vector<std::string> ids;
    // The text before the first dash may be a launcher or part of the ID, and the name alone
    // doesn't tell, so both readings are returned.
    if (const auto dash = name.find('-'); dash != std::string::npos && dash + 1 < name.size())
        ids.push_back(unescape(name.substr(dash + 1)) + ".desktop");
    if (!name.empty())
        ids.push_back(unescape(name) + ".desktop");
    return ids;
}

} // namespace Platform::Processes
