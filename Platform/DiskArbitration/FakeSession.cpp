/*
 * Plays the arbitration from in-memory maps under one mutex. Handlers and completions are queued
 * rather than called in place, so they may call back into the session. The three requests share
 * answer(), which picks a result, records the request and queues the completion. Changing the disk
 * map announces nothing by itself: a test edits the map and then calls the matching announce
 * method.
 */
#include "Platform/DiskArbitration/FakeSession.h"

namespace Platform::DiskArbitration {

void FakeSession::setDisk(const Description &description) {
    std::lock_guard lock(mutex_);
    disks_[description.mediaBSDName] = description;
}

void FakeSession::removeDisk(const std::string &bsdName) {
    std::lock_guard lock(mutex_);
    disks_.erase(bsdName);
}

void FakeSession::setAnswer(const std::string &bsdName, std::optional<Dissenter> answer) {
    std::lock_guard lock(mutex_);
    // The answer stays until it is replaced, and a stored nothing is an answer too: it makes
    // requests succeed even for a disk that is not in the map.
    answers_[bsdName] = std::move(answer);
}

std::vector<FakeSession::Request> FakeSession::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

Dispatch::QueuePtr FakeSession::queue() const {
    std::lock_guard lock(mutex_);
    // Takes the mutex itself, so it must be called with the mutex released.
    return queue_ ? queue_ : Dispatch::globalQueue(Dispatch::QoS::defaultQoS);
}

void FakeSession::announceAppeared(const std::string &bsdName) {
    std::lock_guard lock(mutex_);
    if (queue_ && appeared_) {
        // The handler is copied into the queued block, so replacing it later does not affect an
        // event already under way.
        queue_->async([h = appeared_, bsdName] { h(Disk(bsdName)); });
    }
}

void FakeSession::announceDisappeared(const std::string &bsdName) {
    std::lock_guard lock(mutex_);
    if (queue_ && disappeared_) {
        queue_->async([h = disappeared_, bsdName] { h(Disk(bsdName)); });
    }
}

void FakeSession::announceChanged(const std::string &bsdName,
                                  const std::vector<std::string> &keys) {
    std::lock_guard lock(mutex_);
    if (queue_ && changed_) {
        queue_->async([h = changed_, bsdName, keys] { h(Disk(bsdName), keys); });
    }
}

void FakeSession::onDiskAppeared(DiskHandler handler) {
    std::lock_guard lock(mutex_);
    appeared_ = std::move(handler);
}

void FakeSession::onDiskDisappeared(DiskHandler handler) {
    std::lock_guard lock(mutex_);
    disappeared_ = std::move(handler);
}

void FakeSession::onDescriptionChanged(DescriptionHandler handler) {
    std::lock_guard lock(mutex_);
    changed_ = std::move(handler);
}

void FakeSession::setDispatchQueue(Dispatch::QueuePtr queue) {
    std::lock_guard lock(mutex_);
    queue_ = std::move(queue);
    // Register the appeared handler before setting the queue: onDiskAppeared() just stores it, and
    // disks already present are announced here alone.
    if (queue_ && appeared_) {
        for (const auto &[name, description] : disks_) {
            queue_->async([h = appeared_, name] { h(Disk(name)); });
        }
    }
}

std::optional<Disk> FakeSession::diskFromBSDName(const std::string &bsdName) {
    std::lock_guard lock(mutex_);
    return disks_.contains(bsdName) ? std::optional<Disk>(Disk(bsdName)) : std::nullopt;
}

std::optional<Description> FakeSession::copyDescription(const Disk &disk) {
    std::lock_guard lock(mutex_);
    auto found = disks_.find(disk.bsdName());
    return found == disks_.end() ? std::nullopt : std::optional<Description>(found->second);
}

std::optional<Disk> FakeSession::copyWholeDisk(const Disk &disk) {
    std::lock_guard lock(mutex_);
    auto found = disks_.find(disk.bsdName());
    if (found == disks_.end()) {
        return std::nullopt;
    }
    // A description without a whole-disk name stands for a whole disk, so "sdb" with that field
    // empty gives back "sdb".
    return Disk(found->second.wholeDiskBSDName.empty() ? disk.bsdName()
                                                       : found->second.wholeDiskBSDName);
}

void FakeSession::answer(Request request, Completion completion) {
    std::optional<Dissenter> result;
    {
        std::lock_guard lock(mutex_);
        // A chosen answer outranks the check for a known disk. Without one, a known disk leaves
        // result empty, which means success.
        if (auto found = answers_.find(request.bsdName); found != answers_.end()) {
            result = found->second;
        } else if (!disks_.contains(request.bsdName)) {
            result = Dissenter{notFoundStatus,
                               "The drive " + request.bsdName + " is no longer connected."};
        }
        requests_.push_back(std::move(request));
    }
    // queue() locks the mutex, which is not recursive, so this line must stay outside the block
    // above.
    queue()->async([completion = std::move(completion), result] { completion(result); });
}

void FakeSession::mount(const Disk &disk, const std::vector<std::string> &arguments,
                        Completion completion) {
    answer({"mount", disk.bsdName(), arguments, {}}, std::move(completion));
}

void FakeSession::unmount(const Disk &disk, UnmountOptions options, Completion completion) {
    answer({"unmount", disk.bsdName(), {}, options}, std::move(completion));
}

void FakeSession::eject(const Disk &disk, Completion completion) {
    answer({"eject", disk.bsdName(), {}, {}}, std::move(completion));
}

} // namespace Platform::DiskArbitration
