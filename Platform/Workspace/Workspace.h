// The workspace's volume notifications: a volume was mounted, unmounted or renamed. Observers
// run on the queue they give. (Opening, revealing, application facts and the trash belong to the
// app shell's part of this layer.)
#pragma once

#include "Platform/Dispatch/Dispatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Workspace {

enum class NotificationName { didMount, didUnmount, didRenameVolume };

struct Notification {
    NotificationName name;
    std::string volumePath;                   // the mount point
    std::optional<std::string> volumeName;    // its name now, when it has one
    std::optional<std::string> oldVolumeName; // a rename's former name

    bool operator==(const Notification &) const = default;
};

using ObserverToken = uint64_t;

class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;
    using Handler = std::function<void(const Notification &)>;
    virtual ObserverToken addObserver(NotificationName name, Dispatch::QueuePtr queue,
                                      Handler handler) = 0;
    // No handler run starts for the token once this has returned.
    virtual void removeObserver(ObserverToken token) = 0;
};

} // namespace Platform::Workspace
