// The workspace's volume notifications from udisks2, which follows the mount table itself, so
// mounts made without it (the helper's, `mount -t tarsel` by hand) are announced too: a mount
// point that appears is a did-mount, one that goes a did-unmount, and a label that changes on a
// mounted volume a did-rename-volume.
#pragma once

#include "Platform/Workspace/Workspace.h"

namespace Platform::Workspace {

// The process's notification center over udisks2; nullptr while udisks2 can't be reached.
std::shared_ptr<NotificationCenter> udisksNotificationCenter();

} // namespace Platform::Workspace
