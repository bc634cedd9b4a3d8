// The volume's lifecycle: creation, options, activation, the periodic write-out, unmount and the
// write-out before the process ends.
#include "TarselNTFSVolume.h"

#include "Platform/System/OSVersion.h"
#include "TarselLog.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace FS = Platform::FSKit;
namespace Dispatch = Platform::Dispatch;

namespace {

constexpr uint64_t rootMFT = 5;
constexpr auto flushInterval = std::chrono::seconds(5);
constexpr auto flushLeeway = std::chrono::seconds(1);

// Every volume created, for the write-out on SIGTERM. Held weakly: volumes drop out by
// themselves when released.
struct LiveVolumes {
    // Guards the list only. It is released before any volume's own lock is taken.
    std::mutex lock;
    std::vector<std::weak_ptr<TarselNTFSVolume>> volumes;
};

LiveVolumes &liveVolumes() {
    static LiveVolumes *registry = new LiveVolumes(); // outlives every volume
    return *registry;
}

// From this version on the host's requested mount options carry the read-only wish.
bool hostRequestsMountOptions() {
    return Platform::osVersion() >= Platform::OSVersion{26, 4, 0};
}

} // namespace

std::optional<std::string> tarselNameText(const FS::FSFileName &name) {
    return name.string();
}

// The way to create a volume. It must be owned by a shared pointer, because the flush timer takes
// a weak reference to the volume from itself. Returns null without a device or when the lock
// cannot be created.
std::shared_ptr<TarselNTFSVolume> TarselNTFSVolume::make(TarselBlockDevicePtr device,
                                                         FS::FSVolumeIdentifier volumeID,
                                                         FS::FSFileName volumeName) {
    auto lock = TarselFairLock::create();
    if (!lock || !device)
        return nullptr;
    auto volume = std::make_shared<TarselNTFSVolume>(Private{}, std::move(device), volumeID,
                                                     std::move(volumeName), std::move(lock));
    installTerminationHook();
    registerLiveVolume(volume);
    return volume;
}

TarselNTFSVolume::TarselNTFSVolume(Private, TarselBlockDevicePtr device,
                                   FS::FSVolumeIdentifier volumeID, FS::FSFileName volumeName,
                                   std::unique_ptr<TarselFairLock> lock)
    : FS::FSVolume(volumeID, std::move(volumeName)), device_(std::move(device)),
      lock_(std::move(lock)) {}

TarselNTFSVolume::~TarselNTFSVolume() {
    // Does nothing more if the volume was already unmounted, since unmountIfNeeded can be
    // repeated.
    unmountIfNeeded();
}

void TarselNTFSVolume::registerLiveVolume(const std::shared_ptr<TarselNTFSVolume> &volume) {
    LiveVolumes &registry = liveVolumes();
    std::lock_guard guard(registry.lock);
    // Expired entries are removed at each registration, so the list does not grow with every
    // volume ever loaded.
    std::erase_if(registry.volumes, [](const auto &weak) { return weak.expired(); });
    registry.volumes.push_back(volume);
}

// SIGTERM no longer ends the process by itself: its handler writes every live volume out and
// keeps each volume's lock, then ends the process with SIGTERM's default status.
void TarselNTFSVolume::installTerminationHook() {
    static std::once_flag once;
    std::call_once(once, [] {
        static Dispatch::SignalSource *source = new Dispatch::SignalSource(
            SIGTERM, Dispatch::globalQueue(Dispatch::QoS::userInitiated));
        source->setEventHandler([] {
            // Strong references keep the volumes alive until the process ends. Without them a
            // volume could be released during the write-out, and its destructor would wait for a
            // lock that is never given back.
            std::vector<std::shared_ptr<TarselNTFSVolume>> snapshot;
            {
                LiveVolumes &registry = liveVolumes();
                std::lock_guard guard(registry.lock);
                for (const auto &weak : registry.volumes)
                    if (auto volume = weak.lock())
                        snapshot.push_back(std::move(volume));
            }
            for (const auto &volume : snapshot)
                volume->writeOutBeforeExit();
            source->cancel();
            // The default action must be restored before the signal is raised again, or the signal
            // would not end the process.
            std::signal(SIGTERM, SIG_DFL);
            std::raise(SIGTERM);
        });
        source->resume();
    });
}

bool TarselNTFSVolume::isReadOnly() const {
    std::lock_guard guard(*lock_);
    // A volume that is not mounted counts as read-only.
    return mounted_ == nullptr || ntfsb_is_readonly(mounted_);
}

std::string TarselNTFSVolume::readOnlyReason() const {
    std::lock_guard guard(*lock_);
    // With a writable device, ntfs-3g falls back to reading only for a hibernated Windows
    // (Fast Startup hibernates it too).
    if (mounted_ == nullptr || !ntfsb_is_readonly(mounted_) || settings_.wantReadOnly ||
        !device_->callbacks().writable)
        return {};
    return "Windows is hibernated on it. Shut Windows down completely (not Sleep or Hibernate) "
           "to write to it.";
}

bool TarselNTFSVolume::isMounted() const {
    std::lock_guard guard(*lock_);
    return mounted_ != nullptr;
}

TarselMountOptions TarselNTFSVolume::mountSettings() const {
    std::lock_guard guard(*lock_);
    return settings_;
}

uint32_t TarselNTFSVolume::clusterSize() const {
    std::lock_guard guard(*lock_);
    return clusterSize_;
}

bool TarselNTFSVolume::koioEnabled() const {
    std::lock_guard guard(*lock_);
    return koioEnabled_;
}

bool TarselNTFSVolume::hasFlushTimer() const {
    std::lock_guard guard(timerLock_);
    return flushTimer_ != nullptr;
}

// Every activation starts from the initial settings, so that a read-only wish or an owner of an
// earlier activation does not carry over.
void TarselNTFSVolume::applyTaskOptions(const FS::FSTaskOptions &options) {
    settings_ = TarselMountOptions{};
    ::applyTaskOptions(options.taskOptions, settings_);
    // The host's request can add the read-only wish but not cancel one set by the task options.
    if (hostRequestsMountOptions() && (requestedMountOptions() & TarselRequestedMountReadOnly))
        settings_.wantReadOnly = true;
}

// Mounts the volume, fills the state that depends on the mount and hands out the root item. Every
// reply is sent without the volume's lock, so a reply that calls back into the volume does not
// wait for its own caller.
void TarselNTFSVolume::activate(const FS::FSTaskOptions &options, FS::FSItemReply reply) {
    if (unformatted_) {
        reply(nullptr, EINVAL);
        return;
    }
    std::unique_lock guard(*lock_);
    // A repeated activation returns the existing root and ignores the new options.
    if (mounted_ != nullptr) {
        TarselNTFSItemPtr root = rootItem_;
        guard.unlock();
        reply(root, 0);
        return;
    }
    applyTaskOptions(options);
    const std::string bsdName = device_->resource()->BSDName();
    TarselLog::volume().info("Mounting %s readOnly=%d", bsdName.c_str(),
                             settings_.wantReadOnly ? 1 : 0);
    const ntfsb_device_callbacks callbacks = device_->callbacks();
    int error = 0;
    // On failure the pointer stays null, so a later activation can try again.
    mounted_ = ntfsb_mount(bsdName.c_str(), &callbacks, settings_.wantReadOnly, &error);
    if (mounted_ == nullptr) {
        guard.unlock();
        TarselLog::volume().error("Mount failed errno=%d", error);
        // EIO stands in when the bridge gives no cause, because a null root with error 0 would
        // look like success.
        reply(nullptr, error != 0 ? error : EIO);
        return;
    }
    const bool readOnly = ntfsb_is_readonly(mounted_);
    if (readOnly && !settings_.wantReadOnly)
        TarselLog::volume().info(
            "Volume fell back to a read-only mount (hibernated or read-only device)");
    const std::string label = ntfsb_label(mounted_);
    // Without a label, the name given at load time stays.
    if (!label.empty())
        setName(FS::FSFileName::nameWithString(label));
    rootItem_ = itemForMFTNo(rootMFT, NTFSB_TYPE_DIRECTORY);
    ntfsb_statfs_info statistics{};
    // If the statistics can't be read, the size becomes 0 and offloaded I/O stays off. With a size
    // of 4096 it is on.
    clusterSize_ = ntfsb_statfs(mounted_, &statistics) == 0 ? statistics.cluster_size : 0;
    koioEnabled_ = clusterSize_ != 0;
    TarselLog::volume().info("kernel offloaded I/O %s (cluster %u bytes)",
                             koioEnabled_ ? "enabled" : "disabled", clusterSize_);
    // Copied while the lock is held, because an unmount may clear the member as soon as the lock
    // is free.
    TarselNTFSItemPtr root = rootItem_;
    guard.unlock();
    // A read-only mount has nothing to write out. The timer has its own lock, which is taken here
    // only after the volume's lock was released.
    if (!readOnly)
        startFlushTimer();
    reply(root, 0);
}

void TarselNTFSVolume::deactivate(FS::FSDeactivateOptions, FS::FSErrorReply reply) {
    // This is the step that closes the library's mount. The host's unmount call only writes
    // changes out.
    reply(unmountIfNeeded());
}

void TarselNTFSVolume::mount(const FS::FSTaskOptions &, FS::FSErrorReply reply) {
    // Activation has already mounted the volume, so there is nothing left to do.
    reply(0);
}

// The mount and its items stay usable afterwards. The reply carries no error, so a failed
// write-out can only be logged.
void TarselNTFSVolume::unmount(std::function<void()> reply) {
    {
        std::lock_guard guard(*lock_);
        if (mounted_ != nullptr) {
            const int rc = ntfsb_sync(mounted_);
            if (rc != 0)
                TarselLog::volume().error("Write-out at unmount failed: %d", rc);
        }
    }
    reply();
}

void TarselNTFSVolume::synchronize(FS::FSSyncFlags, FS::FSErrorReply reply) {
    int rc = 0;
    {
        std::lock_guard guard(*lock_);
        if (mounted_ != nullptr)
            rc = ntfsb_sync(mounted_);
    }
    reply(rc == 0 ? 0 : std::abs(rc));
}

void TarselNTFSVolume::startFlushTimer() {
    std::lock_guard guard(timerLock_);
    // A timer that is already running is kept, so there is at most one per volume.
    if (flushTimer_)
        return;
    flushTimer_ =
        std::make_unique<Dispatch::TimerSource>(Dispatch::globalQueue(Dispatch::QoS::utility));
    // The volume owns the timer. A strong reference in its handler would form a cycle, and the
    // volume would never be released.
    std::weak_ptr<TarselNTFSVolume> weak = weak_from_this();
    flushTimer_->setEventHandler([weak] {
        if (auto volume = weak.lock())
            volume->flushDirtyMetadata();
    });
    // The first run comes after five seconds and then every five, each allowed to slip by up to
    // one second.
    flushTimer_->schedule(flushInterval, flushInterval, flushLeeway);
    flushTimer_->resume();
}

void TarselNTFSVolume::stopFlushTimer() {
    std::unique_ptr<Dispatch::TimerSource> timer;
    {
        std::lock_guard guard(timerLock_);
        // Moving the timer out leaves the member null, so the next activation can start a new one.
        // Cancelling happens outside the timer's lock.
        timer = std::move(flushTimer_);
    }
    if (timer)
        timer->cancel();
}

void TarselNTFSVolume::flushDirtyMetadata() {
    std::lock_guard guard(*lock_);
    // A tick that was already under way when the timer was cancelled may arrive after the unmount,
    // and the null test stops it. An idle volume is not written either.
    if (mounted_ == nullptr || ntfsb_is_readonly(mounted_) || !ntfsb_needs_sync(mounted_))
        return;
    const int rc = ntfsb_sync(mounted_);
    if (rc != 0)
        TarselLog::volume().error("Periodic write-out failed: %d", rc);
}

void TarselNTFSVolume::writeOutBeforeExit() {
    lock_->lock(); // never released: no later operation on this volume may start
    // These early returns keep the lock too.
    if (mounted_ == nullptr || ntfsb_is_readonly(mounted_) || !ntfsb_needs_sync(mounted_))
        return;
    const int rc = ntfsb_sync(mounted_);
    TarselLog::volume().notice("Stopping: wrote out pending changes (%d)", rc);
}

// Closes the item's handle, which all of its opens share, and forgets them.
bool TarselNTFSVolume::closeHandleLocked(TarselNTFSItem &item, int *result) {
    if (item.file == nullptr)
        return false;
    // Must be asked before the close, after which the handle can't be used.
    const bool freesRecord = ntfsb_file_unlinked(item.file);
    const int rc = ntfsb_file_close(item.file);
    if (result != nullptr)
        *result = rc;
    item.file = nullptr;
    item.openCount = 0;
    // Removes this item and, in passing, holders that no longer exist.
    std::erase_if(handleHolders_, [&item](const auto &weak) {
        auto holder = weak.lock();
        return !holder || holder.get() == &item;
    });
    return freesRecord;
}

void TarselNTFSVolume::closeAllFileHandlesLocked() {
    // The first pass covers the items in the table, the second any holder that is no longer there.
    // An item found by both is skipped the second time, because its handle is already null.
    for (auto &[mftNo, item] : items_)
        closeHandleLocked(*item, nullptr);
    // Walks a copy, since closing a handle erases entries from the original list.
    for (const auto &weak : std::vector(handleHolders_))
        if (auto item = weak.lock())
            closeHandleLocked(*item, nullptr);
    handleHolders_.clear();
}

// Shared by deactivation, unloading and the destructor. A second call finds no mount and returns
// 0.
FS::FSErrno TarselNTFSVolume::unmountIfNeeded() {
    // Stopped before the volume's lock is taken, so the two locks are not held together.
    stopFlushTimer();
    std::lock_guard guard(*lock_);
    FS::FSErrno failure = 0;
    if (mounted_ != nullptr) {
        TarselLog::volume().info("Unmounting %s", device_->resource()->BSDName().c_str());
        // The handles belong to the mount and must be closed while it still exists.
        closeAllFileHandlesLocked();
        const int rc = ntfsb_umount(mounted_);
        if (rc != 0) {
            TarselLog::volume().error("ntfsb_umount failed: %d", rc);
            failure = std::abs(rc);
        }
        // Cleared even when the library reports a failure, so the handle is not used or unmounted
        // again. The error goes to this one caller.
        mounted_ = nullptr;
    }
    // The host may still hold some of these items. They survive through its references, but their
    // file handles are already null.
    items_.clear();
    rootItem_.reset();
    return failure;
}
