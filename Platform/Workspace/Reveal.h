// Shows items in the desktop's file manager.
#pragma once

#include <string>
#include <vector>

namespace Platform::Workspace {

// Asks the file manager (org.freedesktop.FileManager1 on the session bus) to show `paths`
// (absolute) selected; without one, opens the folder of the first with its default application.
void reveal(const std::vector<std::string> &paths);

} // namespace Platform::Workspace
