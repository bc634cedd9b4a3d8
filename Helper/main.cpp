// tarsel-helper: Tarsel's privileged helper, a root daemon on the Unix socket of the service
// com.tarsel.app.helper. Started by its supervisor (tarsel-launchd or systemd) it serves the
// listening socket handed over as fd 3; started by hand it binds $TARSEL_HELPER_SOCKET, or the
// service's socket under /run/tarsel, and also writes its log to standard error. A helper started
// by hand serves clients of the team in $TARSEL_HELPER_CLIENT_TEAM when it is set (the tests' own
// team); a supervised one trusts its own team alone.
#include "Drives/Core/CodeIdentity.h"
#include "Drives/Core/MountTable.h"
#include "Helper/HelperListenerDelegate.h"
#include "Helper/HelperLog.h"
#include "Helper/HelperSystem.h"
#include "Helper/IdleExitController.h"
#include "Helper/LaunchIdentity.h"
#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/Log/Log.h"
#include "Platform/Security/Authorization.h"
#include "Platform/XPC/Connection.h"
#include "Platform/XPC/Listener.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

namespace {

constexpr const char *serviceName = "com.tarsel.app.helper";

// Whether the supervisor handed this process its listening socket as fd 3.
bool isActivated() {
    const char *fds = std::getenv("LISTEN_FDS");
    const char *pid = std::getenv("LISTEN_PID");
    return fds && pid && std::strcmp(fds, "1") == 0 && std::atol(pid) == ::getpid();
}

// The log of a helper started by hand: the system log, and standard error.
class HandStartedSink : public Platform::Log::Sink {
public:
    void write(const Platform::Log::Record &record) override {
        const bool error = record.level >= Platform::Log::Level::error;
        syslog(error ? LOG_ERR : LOG_INFO, "%.*s", static_cast<int>(record.message.size()),
               record.message.data());
        std::fprintf(stderr, "tarsel-helper: %s: %.*s\n", error ? "error" : "info",
                     static_cast<int>(record.message.size()), record.message.data());
        std::fflush(stderr);
    }
};

std::chrono::nanoseconds idleTimeout(bool activated) {
    using Controller = Tarsel::Helper::IdleExitController;
    const char *text = activated ? nullptr : std::getenv("TARSEL_HELPER_IDLE_TIMEOUT");
    double seconds = 0;
    if (!text || std::from_chars(text, text + std::strlen(text), seconds).ec != std::errc() ||
        !(seconds > 0)) {
        return Controller::defaultIdleTimeout;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(seconds));
}

// The team whose app this helper serves.
std::optional<std::string> clientTeam(bool activated) {
    const char *team = activated ? nullptr : std::getenv("TARSEL_HELPER_CLIENT_TEAM");
    if (team && *team) {
        return std::string(team);
    }
    return Tarsel::codeSigningTeamIdentifier();
}

// What the helper takes from its clients: its requests are a few hundred bytes.
Platform::XPC::ListenerLimits listenerLimits() {
    Platform::XPC::ListenerLimits limits;
    limits.maximumMessageSize = size_t{64} << 10;
    limits.bufferedBytes = size_t{16} << 20;
    return limits;
}

std::unique_ptr<Platform::XPC::Listener> makeListener(bool activated, std::string &error) {
    if (activated) {
        ::unsetenv("LISTEN_FDS");
        ::unsetenv("LISTEN_PID");
        return Platform::XPC::Listener::adopt(3, error);
    }
    if (const char *path = std::getenv("TARSEL_HELPER_SOCKET"); path && *path) {
        return Platform::XPC::Listener::bind(path, error);
    }
    ::mkdir(Platform::XPC::serviceDirectory, 0755);
    return Platform::XPC::Listener::bind(
        std::string(Platform::XPC::serviceDirectory) + "/" + serviceName, error);
}

} // namespace

int main() {
    using namespace Tarsel::Helper;
    const bool activated = isActivated();
    Platform::Log::setSyslogIdentity("tarsel-helper");
    if (!activated) {
        Platform::Log::setSink(std::make_shared<HandStartedSink>());
    }

    // ntfs-3g's mounts are plain fuseblk: what udisks2 found on the device tells them.
    Tarsel::setSourceFileSystemProbe(Platform::DiskArbitration::probedFileSystemType);

    const LaunchIdentity launchIdentity = recordLaunchIdentity();
    logInfo("Helper starting (pid " + std::to_string(::getpid()) + ", version " +
            helperVersionString() + ")");

    std::string error;
    static std::unique_ptr<Platform::XPC::Listener> listener = makeListener(activated, error);
    if (!listener) {
        logError("Couldn't listen for connections: " + error);
        return 1;
    }
    static std::atomic<Platform::XPC::Listener *> accepting{listener.get()};
    auto idle = IdleExitController::make(idleTimeout(activated), [] {
        // Connections still waiting at the supervisor's socket go to the next instance.
        if (auto *current = accepting.exchange(nullptr)) {
            current->stopAccepting();
        }
        std::fflush(nullptr);
        ::_exit(0);
    });
    HelperSystem system = HelperSystem::live();
    system.authority = Platform::Security::polkitAuthority();
    static HelperListenerDelegate delegate(makeClientRequirement(clientTeam(activated)),
                                           launchIdentity, idle,
                                           std::make_shared<const HelperSystem>(std::move(system)));
    listener->setDelegate(&delegate);
    listener->setLimits(listenerLimits());
    listener->resume();
    idle->scheduleIdleExit();
    for (;;) {
        ::pause();
    }
}
