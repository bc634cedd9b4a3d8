// tarsel-fs-install: turns Tarsel's file system on, as root. It installs what util-linux and
// udisks2 need to run the file system for the type "tarsel":
//   /sbin/mount.tarsel (0755, root) with its signature and information file beside it;
//   the "tarsel" line of /etc/filesystems, before its "*" line (added last when missing);
//   udisks2's tarsel_defaults and tarsel_allow entries in /etc/udisks2/mount_options.conf
//   ([defaults]; udisks2 mounts only the types listed there);
//   the module record /usr/share/tarsel/fs-modules/com.tarsel.app.filesystem.plist.
// It takes no arguments: its sources lie beside its own executable (/proc/self/exe), which must be
// root-owned regular files in folders only root can write to, and mount.tarsel's signature must
// verify as com.tarsel.app.filesystem of this program's own team. Each source is opened with
// O_NOFOLLOW and copied from that descriptor into a temporary file renamed over its target; every
// other line of the two /etc files stays as it was. When a check fails nothing changes: it exits 1
// with the reason on standard error.
#include "Platform/Security/CodeSigning.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Failure {
    std::string reason;
};

std::string errnoText(const std::string &what) {
    return what + ": " + std::strerror(errno);
}

// Root owns it and only root may write to it.
bool rootOnly(const struct stat &info) {
    return info.st_uid == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Every folder from `folder` up to / is root's alone.
std::optional<Failure> checkFolders(fs::path folder) {
    for (;;) {
        struct stat info {};
        if (::lstat(folder.c_str(), &info) != 0)
            return Failure{errnoText(folder.string())};
        if (!S_ISDIR(info.st_mode) || !rootOnly(info))
            return Failure{folder.string() + " is not a folder only root can change."};
        if (folder == folder.root_path())
            return std::nullopt;
        folder = folder.parent_path();
    }
}

// A source beside this program, open without following a link.
struct Source {
    std::string name;
    int fd = -1;
    mode_t mode = 0644;
};

std::optional<Failure> openSource(const fs::path &folder, Source &source, bool required) {
    const fs::path path = folder / source.name;
    source.fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source.fd < 0) {
        if (!required && errno == ENOENT)
            return std::nullopt;
        return Failure{errnoText(path.string())};
    }
    struct stat info {};
    if (::fstat(source.fd, &info) != 0)
        return Failure{errnoText(path.string())};
    if (!S_ISREG(info.st_mode) || !rootOnly(info))
        return Failure{path.string() + " is not a file only root can change."};
    return std::nullopt;
}

std::optional<std::string> readAll(int fd) {
    std::string data;
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return data;
        data.append(buffer, static_cast<size_t>(got));
        offset += got;
    }
}

// Writes `data` to a temporary file beside `target` and renames it over the target.
std::optional<Failure> replaceFile(const fs::path &target, const std::string &data, mode_t mode) {
    std::error_code ignored;
    fs::create_directories(target.parent_path(), ignored);
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Failure{errnoText(target.string())};
    size_t written = 0;
    bool ok = true;
    while (ok && written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += static_cast<size_t>(n);
    }
    ok = ok && ::fchown(fd, 0, 0) == 0 && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const int saved = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
        errno = ok ? errno : saved;
        const Failure failure{errnoText(target.string())};
        ::unlink(temporary.c_str());
        return failure;
    }
    return std::nullopt;
}

std::string readText(const fs::path &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string> &lines) {
    std::string text;
    for (const auto &line : lines)
        text += line + "\n";
    return text;
}

// /etc/filesystems: "tarsel" before the first "*" line; "*" last when there is none.
std::string withFilesystemsLine(const std::string &text) {
    std::vector<std::string> lines;
    bool placed = false;
    for (const auto &line : linesOf(text)) {
        if (line == "tarsel")
            continue;
        if (line == "*" && !placed) {
            lines.push_back("tarsel");
            placed = true;
        }
        lines.push_back(line);
    }
    if (!placed) {
        lines.push_back("tarsel");
        lines.push_back("*");
    }
    return joined(lines);
}

std::string trimmed(const std::string &text) {
    const auto start = text.find_first_not_of(" \t");
    const auto end = text.find_last_not_of(" \t");
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

// udisks2's mount options: tarsel's two entries at the end of the [defaults] section. `$UID` and
// `$GID` are udisks2's own placeholders for the user who asks; a FUSE mount that root makes is
// otherwise closed to that user, hence allow_other, and umask=077 keeps every other user out.
std::string withMountOptions(const std::string &text) {
    const std::string defaults = "tarsel_defaults=uid=$UID,gid=$GID,umask=077,allow_other";
    const std::string allow = "tarsel_allow=uid=$UID,gid=$GID,umask,ro,rw,rdonly,allow_other,"
                              "nosuid,nodev,noexec,sync,dirsync,noatime,relatime";
    std::vector<std::string> lines;
    std::string section;
    bool done = false;
    for (const auto &line : linesOf(text)) {
        const std::string bare = trimmed(line);
        if (bare.starts_with('[')) {
            if (section == "[defaults]" && !done) {
                lines.push_back(defaults);
                lines.push_back(allow);
                done = true;
            }
            section.clear();
            for (char c : bare)
                if (c != ' ' && c != '\t')
                    section += c;
        }
        if (section == "[defaults]" &&
            (bare.starts_with("tarsel_defaults") || bare.starts_with("tarsel_allow"))) {
            const std::string key = trimmed(bare.substr(0, bare.find('=')));
            if (key == "tarsel_defaults" || key == "tarsel_allow")
                continue;
        }
        lines.push_back(line);
    }
    if (!done) {
        if (section != "[defaults]")
            lines.push_back("[defaults]");
        lines.push_back(defaults);
        lines.push_back(allow);
    }
    return joined(lines);
}

const char *moduleRecord = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>CFBundleIdentifier</key>
	<string>com.tarsel.app.filesystem</string>
	<key>FSTypeName</key>
	<string>tarsel</string>
</dict>
</plist>
)";

std::optional<Failure> install() {
    if (::geteuid() != 0)
        return Failure{"Only an administrator (root) can turn on Tarsel File System."};
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return Failure{"Can't find this program: " + error.message()};
    const fs::path folder = self.parent_path();
    if (auto failure = checkFolders(folder))
        return failure;

    Source program{"mount.tarsel", -1, 0755};
    Source signature{"mount.tarsel.sig"};
    Source info{"mount.tarsel.Info.plist"};
    if (auto failure = openSource(folder, program, true))
        return failure;
    if (auto failure = openSource(folder, signature, true))
        return failure;
    if (auto failure = openSource(folder, info, false))
        return failure;

    const auto own = Platform::Security::ownIdentity();
    if (!own)
        return Failure{"This program's own signature does not verify."};
    const auto verified = Platform::Security::verify(
        program.fd, {"com.tarsel.app.filesystem", own.identity->team});
    if (!verified) {
        return Failure{(folder / program.name).string() + ": " +
                       (verified.error ? verified.error->description : "not signed")};
    }

    // Everything is read before anything changes.
    struct Copy {
        fs::path target;
        std::string data;
        mode_t mode;
    };
    std::vector<Copy> copies;
    for (const Source *source : {&program, &signature, &info}) {
        if (source->fd < 0)
            continue;
        auto data = readAll(source->fd);
        if (!data)
            return Failure{errnoText((folder / source->name).string())};
        copies.push_back({fs::path("/sbin") / source->name, std::move(*data), source->mode});
    }
    // The sources lie in root's folders: the bytes copied are the bytes verified.
    copies.push_back({"/etc/filesystems", withFilesystemsLine(readText("/etc/filesystems")), 0644});
    copies.push_back({"/etc/udisks2/mount_options.conf",
                      withMountOptions(readText("/etc/udisks2/mount_options.conf")), 0644});
    copies.push_back(
        {"/usr/share/tarsel/fs-modules/com.tarsel.app.filesystem.plist", moduleRecord, 0644});

    // The mount helper last: the system runs the file system once it is there.
    std::vector<Copy *> order;
    for (auto &copy : copies)
        if (copy.target != "/sbin/mount.tarsel")
            order.push_back(&copy);
    for (auto &copy : copies)
        if (copy.target == "/sbin/mount.tarsel")
            order.push_back(&copy);
    for (Copy *copy : order)
        if (auto failure = replaceFile(copy->target, copy->data, copy->mode))
            return failure;
    return std::nullopt;
}

} // namespace

int main(int argc, char **) {
    if (argc != 1) {
        std::fprintf(stderr, "tarsel-fs-install: takes no arguments\n");
        return 1;
    }
    if (auto failure = install()) {
        std::fprintf(stderr, "tarsel-fs-install: %s\n", failure->reason.c_str());
        return 1;
    }
    return 0;
}
