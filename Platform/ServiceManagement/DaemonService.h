// Registration of a daemon with the root supervisor: the daemon's record ships in
// /usr/share/tarsel/LaunchDaemons/; registering copies it to /etc/tarsel/LaunchDaemons/ and tells
// the supervisor (tarsel-launchd, started when it isn't running) to listen on its sockets, or,
// where systemd runs the machine, installs a socket and a service unit instead. Unregistering
// removes it: the sockets close and a running instance is sent SIGTERM. Both need root.
#pragma once

#include <optional>
#include <string>

namespace Platform::ServiceManagement {

struct ServiceLocations {
    std::string shippedDirectory = "/usr/share/tarsel/LaunchDaemons";
    std::string registeredDirectory = "/etc/tarsel/LaunchDaemons";
    std::string supervisor = "/usr/libexec/tarsel/tarsel-launchd";
    std::string supervisorPidFile = "/run/tarsel/tarsel-launchd.pid";
    std::string systemdUnitDirectory = "/etc/systemd/system";
    std::string socketDirectory = "/run/tarsel";
};

struct ServiceError {
    std::string description;
    bool operator==(const ServiceError &) const = default;
};

class DaemonService {
public:
    // There is nothing to approve on Linux: a registered daemon is enabled.
    enum class Status { notRegistered, enabled, notFound };

    explicit DaemonService(std::string plistName, ServiceLocations locations = {});

    const std::string &plistName() const { return plistName_; }
    // notFound: no record ships; enabled: it is registered; notRegistered otherwise.
    Status status() const;
    std::optional<ServiceError> registerService();
    std::optional<ServiceError> unregisterService();

private:
    std::string shippedPath() const;
    std::string registeredPath() const;
    std::optional<ServiceError> notifySupervisor() const;

    std::string plistName_;
    ServiceLocations locations_;
};

// Whether systemd is the machine's init (it runs units, so no supervisor of ours is needed).
bool systemdIsRunning();

} // namespace Platform::ServiceManagement
