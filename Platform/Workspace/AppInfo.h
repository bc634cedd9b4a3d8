// The desktop's applications for a MIME type (freedesktop desktop entries and mimeapps.list,
// through GIO), and launching one of them, or the default one, on a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::Workspace {

struct AppInfo {
    std::string id;   // the desktop entry's ID ("org.gnome.eog.desktop")
    std::string name; // its Name, in the current locale
    bool operator==(const AppInfo &) const = default;
};

struct WorkspaceError {
    std::string message;
    bool operator==(const WorkspaceError &) const = default;
};

// The application that opens files of `mimeType` by default; nothing without one.
std::optional<AppInfo> defaultApp(const std::string &mimeType);
// Every application that says it opens `mimeType`, the default first, in the desktop's order.
std::vector<AppInfo> apps(const std::string &mimeType);

// Starts the application of `appID` on `path` (an absolute path): the file is handed over as one
// argument, an absolute path or a file URL as the entry asks, and no shell runs, so a file named
// "-x" or "$(...)" is neither an option nor a command.
std::optional<WorkspaceError> launch(const std::string &appID, const std::string &path);
// Opens `path` with the default application of its type.
std::optional<WorkspaceError> launchDefault(const std::string &path);

} // namespace Platform::Workspace
