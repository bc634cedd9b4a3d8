// Moving items to the desktop's Trash (freedesktop Trash: the home trash on the home's volume,
// $topdir/.Trash-$uid on others).
#pragma once

#include <string>

namespace Platform::Workspace {

struct TrashResult {
    enum class Outcome { trashed, notSupported, failed };
    Outcome outcome = Outcome::trashed;
    int code = 0;        // an errno, for failed; 0 when none matches (the message says why)
    std::string message; // the system's text, for notSupported and failed
};

// Moves the item at `path` (absolute) to the Trash. A volume without a Trash (none can be made
// there) gives notSupported; nothing is changed then.
TrashResult moveToTrash(const std::string &path);

} // namespace Platform::Workspace
