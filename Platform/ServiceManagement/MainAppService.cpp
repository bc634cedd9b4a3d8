/*
 * Keeps the app's login item as a desktop entry in the user's autostart folder. No state is
 * cached: each call works out the path again from the settings and environment, and status() reads
 * the entry afresh, so changes made by the desktop or the user show up. Registering and status()
 * have to agree on quoting: what execValue() writes, the key file reader and programOf() undo in
 * turn.
 */
#include "Platform/ServiceManagement/MainAppService.h"

#include <glib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace Platform::ServiceManagement {
namespace {

namespace fs = std::filesystem;

constexpr const char *group = "Desktop Entry";

// Empty when the path doesn't exist or can't be resolved, so callers must not take two empty
// results for a match.
std::string realPath(const std::string &path) {
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    return error ? std::string() : resolved.string();
}

// The program an Exec value runs, resolved to a real path; empty when it runs nothing.
std::string programOf(const std::string &exec) {
    gchar **argv = nullptr;
    // Splits the value by shell quoting rules without running a shell; unbalanced quotes make it
    // fail.
    if (!g_shell_parse_argv(exec.c_str(), nullptr, &argv, nullptr))
        return {};
    std::string program = argv[0] ? argv[0] : "";
    g_strfreev(argv);
    if (program.empty())
        return {};
    if (program.front() != '/') {
        gchar *found = g_find_program_in_path(program.c_str());
        program = found ? found : "";
        g_free(found);
    }
    return program.empty() ? std::string() : realPath(program);
}

ServiceError errnoError(const std::string &what, int code) {
    return {what + ": " + std::strerror(code)};
}

} // namespace

AutostartService::AutostartService(Settings settings) : settings_(std::move(settings)) {}

std::string AutostartService::folder() const {
    std::string home = settings_.configHome;
    if (home.empty()) {
        const char *config = std::getenv("XDG_CONFIG_HOME");
        // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask, and
        // ~/.config is used.
        if (config && *config == '/') {
            home = config;
        } else {
            const char *user = std::getenv("HOME");
            home = std::string(user ? user : "") + "/.config";
        }
    }
    return home + "/autostart";
}

std::string AutostartService::entryPath() const {
    return folder() + "/" + settings_.desktopName + ".desktop";
}

std::optional<std::string> AutostartService::execValue(const std::string &program) {
    if (program.empty() || program.front() != '/')
        return std::nullopt;
    std::string quoted = "\"";
    for (const char c : program) {
        // In an Exec value "%" starts a field code such as %f, and a line break would end the
        // key's line.
        if (c == '%' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    // The key file reader takes away one level of backslashes before the quoting is read, hence
    // the second pass: /opt/a$b becomes "/opt/a\$b" in quotes, and is stored as "/opt/a\\$b".
    for (const char c : quoted) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

MainAppService::Status AutostartService::status() {
    if (settings_.executable.empty())
        return Status::notFound;
    GKeyFile *file = g_key_file_new();
    const bool loaded =
        g_key_file_load_from_file(file, entryPath().c_str(), G_KEY_FILE_NONE, nullptr);
    bool enabled = false;
    if (loaded) {
        gchar *type = g_key_file_get_string(file, group, "Type", nullptr);
        gchar *exec = g_key_file_get_string(file, group, "Exec", nullptr);
        GError *noValue = nullptr;
        const bool hidden = g_key_file_get_boolean(file, group, "Hidden", &noValue);
        // GLib wants an empty error before each call, so it is cleared before being used again.
        g_clear_error(&noValue);
        const bool switchedOn =
            g_key_file_get_boolean(file, group, "X-GNOME-Autostart-enabled", &noValue);
        // A missing key also reads as false; only the error tells it apart. Without that test an
        // entry lacking the key, such as the one written below, would count as switched off.
        const bool switchedOff = !noValue && !switchedOn;
        g_clear_error(&noValue);
        const std::string self = realPath(settings_.executable);
        // The check for an empty `self` matters because programOf() is empty too when it finds
        // nothing, and the two would compare equal.
        enabled = type && std::strcmp(type, "Application") == 0 && !hidden && !switchedOff &&
                  exec && !self.empty() && programOf(exec) == self;
        g_free(type);
        g_free(exec);
    }
    g_key_file_free(file);
    return enabled ? Status::enabled : Status::notRegistered;
}

std::optional<ServiceError> AutostartService::registerService() {
    if (settings_.executable.empty())
        return ServiceError{"Tarsel's own program could not be found."};
    const auto exec = execValue(settings_.executable);
    if (!exec) {
        return ServiceError{"The path of Tarsel's program (" + settings_.executable +
                            ") can't be used in a startup entry."};
    }
    const std::string where = folder();
    const fs::path parent = fs::path(where).parent_path();
    std::error_code error;
    fs::create_directories(parent, error);
    // mkdir gives only this last folder mode 0700; the parents made above get the default mode.
    if (::mkdir(where.c_str(), 0700) != 0 && errno != EEXIST)
        return errnoError("Couldn't make " + where, errno);
    // EEXIST also comes back for a plain file, so the type is checked. stat follows links, which
    // lets the folder be a symbolic link to one.
    struct stat info {};
    if (::stat(where.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return ServiceError{"Couldn't make " + where + ": it is not a folder."};

    const std::string content = "[Desktop Entry]\nType=Application\nName=Tarsel\nExec=" + *exec +
                                "\n";
    // The name ends in random characters and not in ".desktop", so the desktop doesn't take a
    // half-written file for an entry. mkostemp fills them in within the string itself.
    std::string temporary = where + "/." + settings_.desktopName + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errnoError("Couldn't write in " + where, errno);
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Kept aside because close and unlink can change errno.
            const int code = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            return errnoError("Couldn't write " + temporary, code);
        }
        // write may take fewer bytes than asked; the loop goes on from where it stopped.
        written += static_cast<size_t>(n);
    }
    ::fchmod(fd, 0644);
    // The content reaches the disk before the rename, or a crash could leave an empty entry under
    // the final name.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return errnoError("Couldn't write " + temporary, code);
    }
    if (::rename(temporary.c_str(), entryPath().c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return errnoError("Couldn't write " + entryPath(), code);
    }
    return std::nullopt;
}

std::optional<ServiceError> AutostartService::unregisterService() {
    // An entry that doesn't exist counts as removed.
    if (::unlink(entryPath().c_str()) != 0 && errno != ENOENT)
        return errnoError("Couldn't remove " + entryPath(), errno);
    return std::nullopt;
}

void AutostartService::openSystemSettingsLoginItems() {
    if (settings_.openFolder)
        settings_.openFolder(folder());
}

} // namespace Platform::ServiceManagement
