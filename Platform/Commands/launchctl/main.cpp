// launchctl asuser UID PROGRAM [ARGUMENTS...]
//   Runs PROGRAM (an absolute path) as the user UID with that user's groups, in place of this
//   process. Only root may do so.
// launchctl bootstrap|bootout system /usr/share/tarsel/LaunchDaemons/NAME.plist
//   Registers or unregisters the daemon whose record ships there (root only).
#include "Platform/ServiceManagement/DaemonService.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

int changeRegistration(bool bootstrap, const std::string &path) {
    namespace SM = Platform::ServiceManagement;
    const std::string shipped = SM::ServiceLocations{}.shippedDirectory + "/";
    const std::string name = path.substr(std::min(path.size(), shipped.size()));
    if (path.compare(0, shipped.size(), shipped) != 0 || name.empty() ||
        name.find('/') != std::string::npos) {
        std::fprintf(stderr, "launchctl: %s is not a record in %s\n", path.c_str(),
                     shipped.c_str());
        return 2;
    }
    SM::DaemonService service(name);
    const auto error = bootstrap ? service.registerService() : service.unregisterService();
    if (error) {
        std::fprintf(stderr, "launchctl: %s\n", error->description.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 4 && std::string_view(argv[2]) == "system" &&
        (std::string_view(argv[1]) == "bootstrap" || std::string_view(argv[1]) == "bootout")) {
        return changeRegistration(std::string_view(argv[1]) == "bootstrap", argv[3]);
    }
    if (argc < 4 || std::string_view(argv[1]) != "asuser" || argv[3][0] != '/') {
        std::fprintf(stderr, "usage: launchctl asuser UID /PATH/TO/PROGRAM [ARGUMENTS...]\n"
                             "       launchctl bootstrap|bootout system /PATH/TO/RECORD.plist\n");
        return 2;
    }
    if (::geteuid() != 0) {
        std::fprintf(stderr, "launchctl: only root can run a program as another user\n");
        return 1;
    }
    const std::string_view text = argv[2];
    uid_t uid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
    if (error != std::errc() || end != text.data() + text.size()) {
        std::fprintf(stderr, "launchctl: %s is not a user id\n", argv[2]);
        return 2;
    }
    const passwd *user = ::getpwuid(uid);
    if (!user) {
        std::fprintf(stderr, "launchctl: no user has the id %u\n", uid);
        return 1;
    }
    const gid_t gid = user->pw_gid;
    if (::initgroups(user->pw_name, gid) != 0 || ::setresgid(gid, gid, gid) != 0 ||
        ::setresuid(uid, uid, uid) != 0) {
        std::fprintf(stderr, "launchctl: couldn't become user %u: %s\n", uid, std::strerror(errno));
        return 1;
    }
    ::execv(argv[3], argv + 3);
    std::fprintf(stderr, "launchctl: couldn't run %s: %s\n", argv[3], std::strerror(errno));
    return 127;
}
