/*
 * Turns udisks block changes into volume notifications and delivers them on the queues the
 * observers gave. The connection calls a listener, which compares each block's records before and
 * after the change and queues one task for each matching observer and notification. The observer
 * table has one mutex and each observer has another, which lets removal wait for a running handler
 * without holding up the table.
 */
#include "Platform/Workspace/UDisksNotifications.h"

#include "Platform/DiskArbitration/UDisksConnection.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Platform::Workspace {
namespace {

using DiskArbitration::BlockChange;
using DiskArbitration::BlockRecord;
using DiskArbitration::UDisksConnection;

// An empty label means the volume has no name, which a notification expresses as an absent one.
std::optional<std::string> nameOf(const BlockRecord &record) {
    return record.idLabel.empty() ? std::nullopt : std::optional<std::string>(record.idLabel);
}

bool contains(const std::vector<std::string> &list, const std::string &item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The notifications one change of a block makes.
std::vector<Notification> notificationsOf(const BlockChange &change) {
    // Stands in for the missing side when a block has just appeared or gone, so all its mount
    // points count as new or as removed.
    static const BlockRecord none;
    const BlockRecord &before = change.before ? *change.before : none;
    const BlockRecord &after = change.after ? *change.after : none;
    std::vector<Notification> result;
    // Unmounts are listed before mounts. Going from {/a, /b} to {/b, /c} gives a did-unmount for
    // /a, then a did-mount for /c, and a rename for /b if the label changed too. The unmount takes
    // its name from the old record, since the new one may be empty.
    for (const auto &point : before.mountPoints) {
        if (!contains(after.mountPoints, point)) {
            result.push_back({NotificationName::didUnmount, point, nameOf(before), std::nullopt});
        }
    }
    for (const auto &point : after.mountPoints) {
        if (!contains(before.mountPoints, point)) {
            // A newly mounted point already carries the new label in its did-mount, so a rename is
            // reported only for points present on both sides.
            result.push_back({NotificationName::didMount, point, nameOf(after), std::nullopt});
        } else if (before.idLabel != after.idLabel) {
            result.push_back(
                {NotificationName::didRenameVolume, point, nameOf(after), nameOf(before)});
        }
    }
    return result;
}

class UDisksNotificationCenter final : public NotificationCenter {
public:
    explicit UDisksNotificationCenter(std::shared_ptr<UDisksConnection> connection)
        : connection_(std::move(connection)), shared_(std::make_shared<Shared>()) {
        // The listener holds a weak reference: it does not keep the observers alive, and a call
        // that comes after the center is gone does nothing.
        std::weak_ptr<Shared> weak = shared_;
        listener_ = connection_->addListener([weak](const std::vector<BlockChange> &changes) {
            if (auto shared = weak.lock()) {
                shared->post(changes);
            }
        });
    }
    ~UDisksNotificationCenter() override { connection_->removeListener(listener_); }

    ObserverToken addObserver(NotificationName name, Dispatch::QueuePtr queue,
                              Handler handler) override {
        std::lock_guard lock(shared_->mutex);
        // Tokens count up from 1 and are not reused, so removing the same token twice finds
        // nothing the second time and can't hit a newer observer.
        const ObserverToken token = shared_->next++;
        auto observer = std::make_shared<Observer>();
        observer->name = name;
        observer->queue = std::move(queue);
        observer->handler = std::move(handler);
        shared_->observers.emplace(token, std::move(observer));
        return token;
    }

    // Erasing the entry stops new tasks from being queued; the flag stops those already queued,
    // which hold the observer by shared pointer.
    void removeObserver(ObserverToken token) override {
        std::shared_ptr<Observer> observer;
        {
            std::lock_guard lock(shared_->mutex);
            auto found = shared_->observers.find(token);
            if (found == shared_->observers.end()) {
                return;
            }
            observer = found->second;
            shared_->observers.erase(found);
        }
        // The table's mutex is released by now. A running handler may itself add or remove
        // observers, and would deadlock with this wait if the table were still locked.
        std::lock_guard lock(observer->mutex);
        observer->removed = true;
    }

private:
    struct Observer {
        NotificationName name = NotificationName::didMount;
        Dispatch::QueuePtr queue;
        Handler handler;
        // Held while the handler runs, so removing waits for a running one (or, from inside the
        // handler itself, goes through).
        std::recursive_mutex mutex;
        bool removed = false;
    };

    struct Shared {
        std::mutex mutex;
        std::map<ObserverToken, std::shared_ptr<Observer>> observers;
        ObserverToken next = 1;

        // The comparison is done before locking, so the table is held only while tasks are queued.
        void post(const std::vector<BlockChange> &changes) {
            std::vector<Notification> notifications;
            for (const auto &change : changes) {
                auto made = notificationsOf(change);
                notifications.insert(notifications.end(), made.begin(), made.end());
            }
            if (notifications.empty()) {
                return;
            }
            std::lock_guard lock(mutex);
            for (const auto &[token, observer] : observers) {
                for (const auto &notification : notifications) {
                    if (notification.name != observer->name) {
                        continue;
                    }
                    // The task owns copies of the observer pointer and the notification, because
                    // the table entry and the local list may be gone when it runs.
                    observer->queue->async([observer, notification] {
                        // Held across both the check and the handler; otherwise removeObserver
                        // could return between the two and the handler would still start.
                        std::lock_guard running(observer->mutex);
                        if (!observer->removed) {
                            observer->handler(notification);
                        }
                    });
                }
            }
        }
    };

    // Kept for as long as the center lives, because the destructor needs it to take the listener
    // off.
    std::shared_ptr<UDisksConnection> connection_;
    std::shared_ptr<Shared> shared_;
    uint64_t listener_ = 0;
};

} // namespace

std::shared_ptr<NotificationCenter> udisksNotificationCenter() {
    // Made once and never destroyed, as the connection it listens on.
    static auto *mutex = new std::mutex;
    static auto &center = *new std::shared_ptr<NotificationCenter>;
    std::lock_guard lock(*mutex);
    // While there is no connection nothing is stored, so a later call tries again. Once made, the
    // same center is returned from then on.
    if (!center) {
        if (auto connection = UDisksConnection::shared()) {
            center = std::make_shared<UDisksNotificationCenter>(std::move(connection));
        }
    }
    return center;
}

} // namespace Platform::Workspace
