// What the drives pane needs of the files workspace: its two browsers, the flag of the active
// one, and the roots it opens with their write permission. The files workspace implements it; the
// pane finds it on the QObject it is given.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/SidebarItem.h"
#include "Files/FileBrowserModel.h"

#include <optional>

namespace Tarsel {

class PaneWorkspace {
public:
    virtual ~PaneWorkspace() = default;

    virtual FileBrowserModel &primaryBrowser() = 0;
    virtual FileBrowserModel &secondaryBrowser() = 0;
    virtual void setSecondaryIsActive(bool active) = 0;
    // None for a drive without a mount point.
    virtual std::optional<FileBrowserModel::Root> driveRoot(const Drive &drive) const = 0;
    virtual FileBrowserModel::Root placeRoot(Place place) const = 0;
    virtual bool isWritable(const std::optional<FileBrowserModel::Root> &root) const = 0;
};

} // namespace Tarsel
