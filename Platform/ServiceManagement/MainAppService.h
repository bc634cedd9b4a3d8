// The app as a login item: the desktop starts it when the user logs in. On Linux that is an XDG
// autostart entry, $XDG_CONFIG_HOME/autostart/com.tarsel.app.desktop (the app's desktop file
// name).
//
// The entry counts as enabled when it is an application entry that is neither hidden nor switched
// off (X-GNOME-Autostart-enabled=false) and whose Exec runs this app's executable (the program
// resolved through PATH when it is no absolute path, both compared as real paths); anything else is
// not registered. Registering writes the whole entry to a temporary file in the folder (made 0700
// when it is missing) and renames it over the entry, so there is never half an entry, and a
// symbolic link in its place is replaced, not written through. Unregistering removes the entry.
#pragma once

#include "Platform/ServiceManagement/DaemonService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform::ServiceManagement {

class MainAppService {
public:
    // requiresApproval: the item waits for the user's approval (never on Linux; doubles report it).
    enum class Status { notRegistered, enabled, requiresApproval, notFound };

    virtual ~MainAppService() = default;
    virtual Status status() = 0;
    virtual std::optional<ServiceError> registerService() = 0;
    virtual std::optional<ServiceError> unregisterService() = 0;
    // Shows the user where login items are kept.
    virtual void openSystemSettingsLoginItems() = 0;
};

class AutostartService : public MainAppService {
public:
    struct Settings {
        std::string executable;  // this app's executable (absolute); notFound when empty
        std::string configHome;  // $XDG_CONFIG_HOME, else ~/.config, when empty
        std::string desktopName = "com.tarsel.app";
        std::function<void(const std::string &folder)> openFolder; // shows the autostart folder
    };

    explicit AutostartService(Settings settings);

    std::string folder() const;
    std::string entryPath() const;

    Status status() override;
    std::optional<ServiceError> registerService() override;
    std::optional<ServiceError> unregisterService() override;
    void openSystemSettingsLoginItems() override;

    // The Exec value for `program` as it stands in the key file: the path in double quotes with
    // `"`, `` ` ``, `$` and `\` escaped, then every backslash doubled. Nothing for a path that is
    // not absolute or holds "%" or a control character (the desktop would not run it as written).
    static std::optional<std::string> execValue(const std::string &program);

private:
    Settings settings_;
};

} // namespace Platform::ServiceManagement
