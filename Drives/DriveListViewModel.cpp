/*
 * Holds the drive list that the interface shows and runs the mounts, write switches and ejects
 * that change it. A list from the services enters through apply, which dates the drives and then
 * lets the restore, write and automount passes pick what to start. A started switch, reopening or
 * eject marks its drive busy, awaits the services, rescans and clears the marks last. Marks are
 * kept by bsdName; attempts, user choices and reopen wishes by driveKey. Coroutines hold a
 * QPointer to the object and check it after an await before touching members again.
 */
#include "Drives/DriveListViewModel.h"

#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QLocale>
#include <QMetaObject>

#include <algorithm>

namespace Tarsel {
namespace {

using Access = Drive::Access;

std::chrono::nanoseconds toNanoseconds(DriveListViewModel::Seconds seconds) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(seconds);
}

// False for a read-only mount by the system: prepareForUpdate leaves such a drive alone, and
// restoreDrives does not take it as back when write access was wanted.
bool mountedThroughTarsel(const Drive &drive) {
    return drive.access == Access::readOnlyTarsel || drive.access == Access::readWrite;
}

} // namespace

DriveListViewModel::DriveListViewModel(DriveListServices &services, QObject *parent)
    : DriveListViewModel(services, Timing{}, parent) {}

DriveListViewModel::DriveListViewModel(DriveListServices &services, Timing timing, QObject *parent)
    : QObject(parent), services_(services), timing_(timing) {
    // SI units count in steps of 1000 with one decimal, so 1,500,000 bytes read as 1.5 MB in an
    // English locale.
    byteCount = [](int64_t bytes) {
        return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
    };
    // Any of these changes also bumps revision_ and emits stateChanged, so a listener can follow
    // one signal. The presented error is not in this list; setPresentedError does the same by
    // hand.
    for (auto changed :
         {&DriveListViewModel::drivesChanged, &DriveListViewModel::busyDrivesChanged,
          &DriveListViewModel::pendingWriteChanged, &DriveListViewModel::ejectingDrivesChanged,
          &DriveListViewModel::maintenanceDisksChanged,
          &DriveListViewModel::reopenAfterUpdateChanged}) {
        connect(this, changed, this, [this] {
            ++revision_;
            emit stateChanged();
        });
    }
    // Starts as already done unless this launch follows an update; only then does restoreDrives
    // look for drives left unmounted.
    lookedForUnmountedAfterUpdate_ = !services_.updatedAtLaunch();
    // A setting that was never stored counts as on.
    autoEnableWriteAccess_ = services_.autoEnableWriteAccess().value_or(true);

    // A saved list counts only while younger than reopenMaxAge. With a limit of 600 s, one saved
    // 599,000 ms ago is taken and one saved 600,000 ms ago is not.
    const auto savedAt = services_.reopenDrivesSavedAt();
    if (savedAt && static_cast<double>(savedAt->msecsTo(services_.now())) <
                       timing_.reopenMaxAge.count() * 1000) {
        if (auto saved = services_.reopenDrives())
            reopenAfterUpdate_ = std::move(*saved);
    }
    // Removed whether it was used or not, so a later launch cannot reopen drives from the same
    // list again.
    services_.removeReopenDrives();

    // The monitor's list, as it is now and whenever it changes, is applied on a later turn of the
    // event loop, never inside the monitor's own change.
    connect(
        &services_, &DriveListServices::drivesChanged, this,
        [this] { apply(services_.monitorDrives()); }, Qt::QueuedConnection);
    // A suspect mount leads to a rescan, not to a direct apply: the list held now may still show
    // the mount as it was.
    connect(
        &services_, &DriveListServices::mountSuspectFound, this,
        [this] { services_.scheduleRefresh(std::chrono::milliseconds(0)); }, Qt::QueuedConnection);
    // The first list is queued too, so code that connects to the signals right after construction
    // still gets the first drivesChanged.
    QMetaObject::invokeMethod(
        this, [this] { apply(services_.monitorDrives()); }, Qt::QueuedConnection);
}

// Ends the pending sleeps early. Their coroutines then return in afterSleep, on the unfinished
// sleep or the cleared QPointer, before they touch a member.
DriveListViewModel::~DriveListViewModel() {
    for (auto *pending :
         {&automaticRetry_, &automountRetry_, &restoreRetry_, &updateHoldRelease_}) {
        if (*pending)
            (*pending)->request_stop();
    }
}

// Published state

void DriveListViewModel::setMaintenanceDisks(std::set<std::string> disks) {
    if (disks == maintenanceDisks_)
        return;
    maintenanceDisks_ = std::move(disks);
    emit maintenanceDisksChanged();
}

// An empty error clears the one shown. The revision is raised here because the constructor's loop
// does not cover this signal.
void DriveListViewModel::setPresentedError(std::optional<DriveOperationError> error) {
    presentedError_ = std::move(error);
    emit presentedErrorChanged();
    ++revision_;
    emit stateChanged();
}

void DriveListViewModel::setAutoEnableWriteAccess(bool enabled) {
    autoEnableWriteAccess_ = enabled;
    services_.setAutoEnableWriteAccess(enabled);
    emit autoEnableWriteAccessChanged();
    // Turning the setting on forgets earlier automatic attempts, so drives already tried get
    // another. Drives in userChose_ stay as the user left them. Turning it off starts nothing and
    // changes no mount.
    if (enabled) {
        autoAttempted_.clear();
        apply(drives_);
    }
}

// Queries

bool DriveListViewModel::isBusy(const Drive &drive) const {
    // Switches and ejects block a single volume by bsdName, maintenance blocks the whole disk:
    // with disk4 under maintenance, disk4s1 and disk4s2 are both busy.
    return busyDrives_.contains(drive.bsdName) || maintenanceDisks_.contains(drive.wholeDisk);
}

bool DriveListViewModel::isSwitching(const Drive &drive) const {
    return pendingWrite_.contains(drive.bsdName);
}

// During a switch the target is shown instead of the real access, so the row does not fall back to
// the old state while the work runs.
Drive::Access DriveListViewModel::displayedAccess(const Drive &drive) const {
    const auto pending = pendingWrite_.find(drive.bsdName);
    if (pending == pendingWrite_.end())
        return drive.access;
    if (pending->second)
        return Access::readWrite;
    // A switch to read-only shows readOnlyTarsel for a drive that is unmounted or writable now.
    // One already mounted read-only by the system keeps its own state.
    if (drive.access == Access::notMounted || drive.access == Access::readWrite)
        return Access::readOnlyTarsel;
    return drive.access;
}

bool DriveListViewModel::awaitingReopen(const Drive &drive) const {
    // A drive listed only because its mount died is not reopening after an update.
    const std::string key = driveKey(drive);
    if (!reopenAfterUpdate_.contains(key) || reconnectingOnly_.contains(key))
        return false;
    // A connected drive that is already read-and-write has nothing left to wait for, even if its
    // entry has not been dropped yet.
    return drive.isDisconnected || drive.access == Access::notMounted ||
           drive.access == Access::readOnlySystem || drive.access == Access::readOnlyTarsel;
}

std::vector<Drive> DriveListViewModel::ntfsDrives() const {
    std::vector<Drive> ntfs;
    std::copy_if(drives_.begin(), drives_.end(), std::back_inserter(ntfs),
                 [](const Drive &drive) { return drive.access != Access::native; });
    return ntfs;
}

std::optional<Drive> DriveListViewModel::currentDrive(const Drive &matching) const {
    return currentDrive(driveKey(matching), matching.bsdName);
}

// Finds a drive again after the list has changed. Key and bsdName together win; otherwise the key
// alone is enough if a single drive has it. A drive remembered as disk4s1 that returns as disk5s1
// is found, but with two drives of the same key and neither named disk4s1 the result is empty, as
// the choice would be a guess.
std::optional<Drive> DriveListViewModel::currentDrive(const std::string &key,
                                                      const std::string &bsdName) const {
    std::vector<const Drive *> sameKey;
    for (const Drive &drive : drives_) {
        if (driveKey(drive) != key)
            continue;
        if (drive.bsdName == bsdName)
            return drive;
        sameKey.push_back(&drive);
    }
    if (sameKey.size() == 1)
        return *sameKey.front();
    return std::nullopt;
}

std::optional<DriveLockReason>
DriveListViewModel::lockReason(bool setupComplete, bool finishingUpdate, bool restartNeeded) {
    // A needed restart outranks the other reasons. finishingUpdate matters only while setup is
    // incomplete, where it replaces setupIncomplete.
    if (restartNeeded)
        return DriveLockReason::restartNeeded;
    if (!setupComplete)
        return finishingUpdate ? DriveLockReason::finishingUpdate
                               : DriveLockReason::setupIncomplete;
    return std::nullopt;
}

DriveViewState DriveListViewModel::viewState(const Drive &drive) const {
    // Filled by position: after the access come four bools in a row (switching, ejecting, busy,
    // awaiting reopen). Swapping two would still compile, so keep them in step with
    // DriveViewState.
    return {drive,
            displayedAccess(drive),
            isSwitching(drive),
            ejectingDrives_.contains(drive.bsdName),
            isBusy(drive),
            awaitingReopen(drive)};
}

// The list

void DriveListViewModel::apply(std::vector<Drive> drives) {
    const QDateTime now = services_.now();
    // The monitor publishes only a changed list, so a drive listed unchanged for a long time was
    // last stamped long ago: the drives of the outgoing list were there until now.
    for (const Drive &drive : drives_)
        lastSeen_[driveKey(drive)] = now;
    // Replaced before the signal, so a listener that reads the list gets the new one.
    drives_ = std::move(drives);
    emit drivesChanged();
    // Rebuilt from the new list, so a drive that was mounted or has left loses its date. One that
    // is still unmounted keeps its first date, which lets automountWait run on across several
    // lists.
    std::map<std::string, QDateTime> unmounted;
    for (const Drive &drive : drives_) {
        const std::string key = driveKey(drive);
        if (drive.access == Access::notMounted) {
            // Connected while the app runs (not listed at its first look, nor lately).
            const auto since = unmountedSince_.find(key);
            if (since != unmountedSince_.end())
                unmounted.insert(*since);
            else if (listedOnce_ && !lastSeen_.contains(key))
                unmounted.emplace(key, now);
        }
        // Stamped after the check above; stamped earlier, no drive would ever count as newly
        // connected.
        lastSeen_[key] = now;
    }
    unmountedSince_ = std::move(unmounted);
    // Set after the loop, so unmounted drives in the very first list get no date and are not
    // mounted automatically. If that first list is empty, drives that appear later do count as
    // new.
    listedOnce_ = true;
    // A drive gone for longer than forgetAfter loses its attempt and the user's choice, and counts
    // as new when it returns. After a shorter absence both still hold. Drives in the current list
    // were stamped just now and stay.
    for (auto seen = lastSeen_.begin(); seen != lastSeen_.end();) {
        if (olderThan(seen->second, timing_.forgetAfter)) {
            autoAttempted_.erase(seen->first);
            userChose_.erase(seen->first);
            seen = lastSeen_.erase(seen);
        } else {
            ++seen;
        }
    }
    // Last, because the passes read the dates set above.
    autoEnableIfNeeded();
}

// The write switch

void DriveListViewModel::setWriteAccess(bool enabling, const Drive &drive, bool force) {
    // A request for a native or busy drive is dropped without a message.
    if (drive.access == Access::native || isBusy(drive))
        return;
    if (inUse(drive)) {
        present(drive, DriveOperationError::Operation::switchAccess(enabling),
                DriveInUseError{drive.name});
        return;
    }
    if (!beginSwitch(drive, enabling, false))
        return;
    // The user's choice replaces a pending reopening, which could otherwise switch the drive back.
    dropReopen(driveKey(drive));
    // The marks are already set while the work waits for the event loop, so a second request in
    // between finds the drive busy.
    startTask(
        [this, enabling, drive, force] { return performSwitch(enabling, drive, force, false); });
}

// Marks the drive for a switch and returns false, changing nothing, if it is busy already. A
// switch the user asked for is also noted in userChose_, which keeps the automatic write and
// automount passes away from the drive. Both marks are in place before the first signal, so
// listeners see them together.
bool DriveListViewModel::beginSwitch(const Drive &drive, bool enabling, bool automatic) {
    if (busyDrives_.contains(drive.bsdName))
        return false;
    if (!automatic)
        userChose_.insert(driveKey(drive));
    busyDrives_.insert(drive.bsdName);
    pendingWrite_[drive.bsdName] = enabling;
    emit busyDrivesChanged();
    emit pendingWriteChanged();
    return true;
}

// Expects the marks to be set by the caller and clears them on each path on which the object still
// exists. The drive comes by value because the coroutine outlives the call that started it.
QCoro::Task<> DriveListViewModel::performSwitch(bool enabling, Drive drive, bool force,
                                                bool automatic) {
    QPointer<DriveListViewModel> self(this);
    const auto operation = DriveOperationError::Operation::switchAccess(enabling);
    // Looked at again because an app may have opened the drive while the task was queued. An
    // automatic switch takes back its attempt, or the scheduled retry would skip the drive.
    if (inUse(drive)) {
        if (automatic) {
            autoAttempted_.erase(driveKey(drive));
            scheduleAutomaticRetry();
        } else {
            present(drive, operation, DriveInUseError{drive.name});
        }
        clearMarks(drive.bsdName);
        co_return;
    }

    DriveListServices::Outcome failure;
    if (enabling) {
        // The known status may be out of date, so it is refreshed once before the switch is
        // refused. If the extension is still off, enableReadWrite is not called.
        if (!services_.extensionEnabled()) {
            auto refreshing = services_.refreshExtension();
            co_await refreshing;
            if (!self)
                co_return;
        }
        if (!services_.extensionEnabled()) {
            failure =
                HelperError{HelperError::Code::extensionDisabled,
                            Tarsel::localizedString("Tarsel File System is switched off."), std::nullopt};
        } else {
            auto switching = services_.enableReadWrite(drive, force);
            failure = co_await switching;
        }
    } else {
        auto switching = services_.makeReadOnly(drive, force);
        failure = co_await switching;
    }
    if (!self)
        co_return;

    // Rescans while the marks still stand. displayedAccess shows the target until the list holds
    // the real result, and the passes that apply runs skip this drive as busy.
    auto rescanning = refreshAndApply();
    co_await rescanning;
    if (!self)
        co_return;
    clearMarks(drive.bsdName);
    // Shown once the marks are gone, so the alert's Force can start at once.
    if (failure && !automatic)
        present(drive, operation, *failure);
}

// Eject

QCoro::Task<> DriveListViewModel::eject(Drive drive, bool force) {
    QPointer<DriveListViewModel> self(this);
    // The caller's copy may be old, so the eject works on the drive as listed now and ends quietly
    // if it is gone.
    const auto current = currentDrive(drive);
    if (!current)
        co_return;
    // An eject concerns the whole disk, so every listed volume on it is checked and marked:
    // ejecting disk4s1 also covers disk4s2. One busy volume stops the eject without a message, one
    // in use stops it with an error.
    std::vector<Drive> volumes{*current};
    for (const Drive &other : drives_) {
        if (other.wholeDisk == current->wholeDisk && other.bsdName != current->bsdName)
            volumes.push_back(other);
    }
    if (maintenanceDisks_.contains(current->wholeDisk) ||
        std::any_of(volumes.begin(), volumes.end(),
                    [&](const Drive &volume) { return busyDrives_.contains(volume.bsdName); }))
        co_return;
    // A refused eject keeps the volumes' reopening: they leave the list only once the eject goes
    // ahead.
    for (const Drive &volume : volumes) {
        if (inUse(volume)) {
            present(*current, DriveOperationError::Operation::eject(),
                    DriveInUseError{volume.name});
            co_return;
        }
    }
    for (const Drive &volume : volumes)
        dropReopen(driveKey(volume));

    // The names are kept because the list can change during the awaits, and exactly the marks set
    // here must be removed afterwards.
    std::vector<std::string> names;
    for (const Drive &volume : volumes) {
        names.push_back(volume.bsdName);
        busyDrives_.insert(volume.bsdName);
        ejectingDrives_.insert(volume.bsdName);
    }
    emit busyDrivesChanged();
    emit ejectingDrivesChanged();

    DriveListServices::Outcome failure;
    if (current->access == Access::native) {
        if (current->mountPoint) {
            auto ejecting = services_.unmountAndEject(*current);
            failure = co_await ejecting;
        }
    } else {
        auto ejecting = services_.eject(*current, force);
        failure = co_await ejecting;
    }
    if (!self)
        co_return;

    auto rescanning = refreshAndApply();
    co_await rescanning;
    if (!self)
        co_return;
    // The marks go after the rescan, so volumes still listed become usable with their new state.
    // pendingWrite_ is left alone, since an eject never sets it.
    for (const std::string &name : names) {
        busyDrives_.erase(name);
        ejectingDrives_.erase(name);
    }
    emit busyDrivesChanged();
    emit ejectingDrivesChanged();
    // Shown once the marks are gone, so the alert's Force can start at once.
    if (failure)
        present(*current, DriveOperationError::Operation::eject(), *failure);
}

// Automatic write access

void DriveListViewModel::autoEnableIfNeeded() {
    // During the hold nothing is mounted or switched automatically; otherwise the drives that
    // prepareForUpdate has just unmounted would be opened again.
    if (holdingForUpdate_)
        return;
    // Runs first, so that drives it marks busy or keeps listed for reopening are passed over by
    // the two passes after it.
    restoreDrives();
    // Loops over a copy, because a handler of the signals emitted below could change drives_.
    const std::vector<Drive> drives = drives_;
    for (const Drive &drive : drives) {
        const std::string key = driveKey(drive);
        if (drive.access == Access::native || drive.isDisconnected ||
            reopenAfterUpdate_.contains(key) || isBusy(drive) || autoAttempted_.contains(key) ||
            !autoEnableWriteAccess_ || !services_.extensionEnabled() || userChose_.contains(key) ||
            (drive.access != Access::readOnlySystem && drive.access != Access::readOnlyTarsel))
            continue;
        // The attempt is not recorded for a drive in use, so the retry still finds it untried.
        if (inUse(drive)) {
            scheduleAutomaticRetry();
            continue;
        }
        // Allows one automatic attempt, so a drive whose switch fails is not tried again at every
        // change of the list. The attempt is forgotten by resetAutomatic, by turning the setting
        // on, when the drive proves to be in use, or after a long absence.
        autoAttempted_.insert(key);
        if (busyDrives_.contains(drive.bsdName))
            continue;
        busyDrives_.insert(drive.bsdName);
        pendingWrite_[drive.bsdName] = true;
        emit busyDrivesChanged();
        emit pendingWriteChanged();
        startTask([this, drive] { return performSwitch(true, drive, false, true); });
    }
    automountNewDrives();
}

// Mounts drives that were connected while the app runs. A drive that was listed as mounted and is
// then unmounted has no date in unmountedSince_, so it stays unmounted.
void DriveListViewModel::automountNewDrives() {
    const std::vector<Drive> drives = drives_;
    for (const Drive &drive : drives) {
        const std::string key = driveKey(drive);
        const auto since = unmountedSince_.find(key);
        if (drive.access != Access::notMounted || since == unmountedSince_.end() ||
            !autoEnableWriteAccess_ || !services_.extensionEnabled() || isBusy(drive) ||
            userChose_.contains(key) || autoAttempted_.contains(key) ||
            reopenAfterUpdate_.contains(key))
            continue;
        if (!olderThan(since->second, timing_.automountWait)) {
            // Someone else (a desktop's automounter) may mount it first.
            if (!automountRetry_) {
                automountRetry_.emplace();
                startTask([this, stop = automountRetry_->get_token()] {
                    return afterSleep(timing_.automountWait, stop,
                                      &DriveListViewModel::automountRetry_);
                });
            }
            continue;
        }
        // Without its date the drive is not picked again. If the mount fails, apply does not date
        // it anew either, because lastSeen_ already knows it.
        unmountedSince_.erase(since);
        autoAttempted_.insert(key);
        busyDrives_.insert(drive.bsdName);
        pendingWrite_[drive.bsdName] = true;
        emit busyDrivesChanged();
        emit pendingWriteChanged();
        startTask([this, drive] { return performSwitch(true, drive, false, true); });
    }
}

// An engaged optional means a sleep is pending, so further calls add no second one. afterSleep
// empties it again.
void DriveListViewModel::scheduleAutomaticRetry() {
    if (automaticRetry_)
        return;
    automaticRetry_.emplace();
    startTask([this, stop = automaticRetry_->get_token()] {
        return afterSleep(timing_.automaticRetry, stop, &DriveListViewModel::automaticRetry_);
    });
}

// Shared by the retry timers and the update hold; the member pointer says whose slot this is. The
// slot is emptied before the pass runs, because the pass may schedule the same timer again and
// would otherwise find it taken.
QCoro::Task<>
DriveListViewModel::afterSleep(Seconds duration, std::stop_token stop,
                               std::optional<std::stop_source> DriveListViewModel::*pending) {
    QPointer<DriveListViewModel> self(this);
    auto sleeping = Platform::Concurrency::sleepFor(toNanoseconds(duration), stop);
    // A stopped sleep must not empty the slot: when holdForUpdate stops a sleep, it puts a new one
    // there, and that one has to stay.
    const bool slept = co_await sleeping;
    if (!self || !slept)
        co_return;
    (this->*pending).reset();
    // Lifted before the pass below, which returns at once while the hold is set.
    if (pending == &DriveListViewModel::updateHoldRelease_)
        holdingForUpdate_ = false;
    autoEnableIfNeeded();
}

// A second call starts the hold's full time again. The flag falls when the sleep ends, so if the
// app is still running then, the drives put away are reopened.
void DriveListViewModel::holdForUpdate() {
    holdingForUpdate_ = true;
    if (updateHoldRelease_)
        updateHoldRelease_->request_stop();
    updateHoldRelease_.emplace();
    startTask([this, stop = updateHoldRelease_->get_token()] {
        return afterSleep(timing_.updateHold, stop, &DriveListViewModel::updateHoldRelease_);
    });
}

// Gives the drives a fresh start: attempts, waits and the give-up clock begin again. The user's
// choices and the reopen list are kept.
void DriveListViewModel::resetAutomatic() {
    autoAttempted_.clear();
    reconnecting_.clear();
    restoreStarted_.clear();
    apply(drives_);
}

// Putting drives away before an update

QCoro::Task<std::optional<DriveServiceError>> DriveListViewModel::prepareForUpdate() {
    QPointer<DriveListViewModel> self(this);
    holdForUpdate();
    auto scanning = refreshAndApply();
    co_await scanning;
    if (!self)
        co_return std::nullopt;

    // Copied out, since drives_ can be replaced during each unmount.
    std::vector<Drive> candidates;
    std::copy_if(
        drives_.begin(), drives_.end(), std::back_inserter(candidates),
        [](const Drive &drive) { return mountedThroughTarsel(drive) && !drive.isDisconnected; });
    for (const Drive &drive : candidates) {
        if (busyDrives_.contains(drive.bsdName))
            continue;
        if (inUse(drive))
            co_return DriveInUseByAppsError{drive.name, {}, DriveInUseByAppsError::Action::update};
        busyDrives_.insert(drive.bsdName);
        emit busyDrivesChanged();
        auto unmounting = services_.unmountForUpdate(drive);
        auto failure = co_await unmounting;
        if (!self)
            co_return failure;
        busyDrives_.erase(drive.bsdName);
        emit busyDrivesChanged();
        if (failure)
            co_return failure;
        // Remembers the access the drive had: true for read-and-write, false for read-only.
        setReopen(driveKey(drive), drive.access == Access::readWrite);
        // Saved after each drive, not once at the end, so a failure or an exit midway still leaves
        // a record of what was unmounted. The constructor compares the time with reopenMaxAge.
        services_.saveReopenDrives(reopenAfterUpdate_, services_.now());
    }

    auto rescanning = refreshAndApply();
    co_await rescanning;
    co_return std::nullopt;
}

// Reopening

void DriveListViewModel::restoreDrives() {
    // On the first non-empty list after an update, unmounted drives missing from the saved list
    // are listed for reopening as well, writable if the setting is on. The flag makes this happen
    // once; a drive the user unmounts later is not caught by it.
    if (!lookedForUnmountedAfterUpdate_ && !drives_.empty()) {
        lookedForUnmountedAfterUpdate_ = true;
        for (const Drive &drive : drives_) {
            if (drive.access == Access::notMounted && !reopenAfterUpdate_.contains(driveKey(drive)))
                setReopen(driveKey(drive), autoEnableWriteAccess_);
        }
    }

    const QDateTime now = services_.now();
    const std::vector<Drive> drives = drives_;
    for (const Drive &drive : drives) {
        if (drive.access == Access::native || isBusy(drive))
            continue;
        const std::string key = driveKey(drive);
        // A drive whose mount died is listed to be mounted again with the access it had. The mark
        // in reconnectingOnly_ must come after setReopen, which erases it.
        if (drive.isDisconnected && !reopenAfterUpdate_.contains(key)) {
            setReopen(key, drive.access == Access::readWrite);
            reconnectingOnly_.insert(key);
        }
        const auto listed = reopenAfterUpdate_.find(key);
        if (listed == reopenAfterUpdate_.end())
            continue;
        const bool wanted = listed->second;

        // A dead mount is tested first, because its access may still say readWrite. A drive
        // mounted through Tarsel is done, even read-only when write was wanted; the write pass may
        // then take it over. What is left is a system read-only mount that should be writable: it
        // needs a switch, not a mount.
        bool needsMount = false;
        if (drive.isDisconnected || drive.access == Access::notMounted) {
            needsMount = true;
        } else if (mountedThroughTarsel(drive) ||
                   (drive.access == Access::readOnlySystem && !wanted)) {
            dropReopen(key); // back, or opened read-only as wanted
            continue;
        }

        // try_emplace keeps the time of the first try, so the give-up limit covers all attempts
        // together.
        const QDateTime started = restoreStarted_.try_emplace(key, now).first->second;
        // Past the limit the wish is dropped, and a drive that still needs a mount gets one last
        // try read-only. With a limit of 60 s and a first try at 12:00:00, this happens on the
        // first pass after 12:01:00.
        if (olderThan(started, timing_.restoreGiveUp)) {
            dropReopen(key);
            if (needsMount && beginSwitch(drive, false, true)) {
                startTask([this, drive] { return reopen(drive, false, drive.isDisconnected); });
            }
            continue;
        }

        // Spaces out the attempts. With a mountWait of 10 s and the last try 4 s ago, 4000 is
        // below 10,000, so the drive waits for a later pass.
        const auto last = reconnecting_.find(key);
        const Seconds wait = needsMount ? timing_.mountWait : timing_.switchWait;
        if (last != reconnecting_.end() &&
            static_cast<double>(last->second.msecsTo(now)) < wait.count() * 1000) {
            scheduleRestoreRetry();
            continue;
        }

        if (needsMount) {
            if (!beginSwitch(drive, wanted, true))
                continue;
            reconnecting_[key] = now;
            startTask(
                [this, drive, wanted] { return reopen(drive, wanted, drive.isDisconnected); });
        } else {
            // Nothing is recorded when the switch cannot start, so the next pass may try at once,
            // but the give-up clock keeps running.
            if (!services_.extensionEnabled() || inUse(drive) || !beginSwitch(drive, true, true))
                continue;
            reconnecting_[key] = now;
            startTask([this, drive] { return performSwitch(true, drive, false, true); });
        }
    }
    // Keeps passes coming while a drive is listed: a failed attempt may leave the list unchanged,
    // and then no new list would start one.
    if (!reopenAfterUpdate_.empty())
        scheduleRestoreRetry();
}

void DriveListViewModel::scheduleRestoreRetry() {
    if (restoreRetry_)
        return;
    restoreRetry_.emplace();
    startTask([this, stop = restoreRetry_->get_token()] {
        return afterSleep(timing_.restoreRetry, stop, &DriveListViewModel::restoreRetry_);
    });
}

// Mounts a drive again, after forcing a dead mount off if there is one. With the extension off it
// is mounted read-only even if write access was wanted. Failures are not shown; an entry still in
// the reopen list is tried again by a later pass.
QCoro::Task<> DriveListViewModel::reopen(Drive drive, bool readWrite, bool unmountFirst) {
    QPointer<DriveListViewModel> self(this);
    const bool withWrite = readWrite && services_.extensionEnabled();
    bool succeeded = true;
    if (unmountFirst) {
        auto unmounting = services_.forceUnmount(drive.bsdName, "unmount");
        // An empty outcome means success, hence the negation. If the unmount fails, the mount is
        // not tried.
        succeeded = !(co_await unmounting);
        if (!self)
            co_return;
    }
    if (succeeded) {
        auto mounting = services_.mount(drive, withWrite);
        succeeded = !(co_await mounting);
        if (!self)
            co_return;
    }
    // A read-and-write mount stays listed until a pass sees the drive back through Tarsel.
    if (succeeded && !withWrite)
        dropReopen(driveKey(drive));
    auto rescanning = refreshAndApply();
    co_await rescanning;
    if (self)
        clearMarks(drive.bsdName);
}

// QML

namespace {

// Fixed identifiers for QML, not translated text. native also serves as the fallback for a value
// outside the enum.
QString accessName(Access access) {
    switch (access) {
    case Access::notMounted:
        return QStringLiteral("notMounted");
    case Access::readOnlySystem:
        return QStringLiteral("readOnlySystem");
    case Access::readOnlyTarsel:
        return QStringLiteral("readOnlyTarsel");
    case Access::readWrite:
        return QStringLiteral("readWrite");
    case Access::native:
        break;
    }
    return QStringLiteral("native");
}

// The reverse of caseName for lock reasons, so both must keep the same spellings. An empty or
// unknown name means no lock.
std::optional<DriveLockReason> lockReasonFromName(const QString &name) {
    if (name == QLatin1String("setupIncomplete"))
        return DriveLockReason::setupIncomplete;
    if (name == QLatin1String("finishingUpdate"))
        return DriveLockReason::finishingUpdate;
    if (name == QLatin1String("restartNeeded"))
        return DriveLockReason::restartNeeded;
    return std::nullopt;
}

QString q(const std::string &text) {
    return QString::fromStdString(text);
}

// A missing text becomes a null QString, which compares equal to an empty one.
QString q(const std::optional<std::string> &text) {
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

std::optional<Drive> DriveListViewModel::drive(const QString &bsdName) const {
    for (const Drive &drive : drives_) {
        if (q(drive.bsdName) == bsdName)
            return drive;
    }
    return std::nullopt;
}

// A snapshot for QML, not a live object: it has to be fetched again after a change. Empty if the
// drive is no longer listed.
QVariantMap DriveListViewModel::driveMap(const QString &bsdName) const {
    const auto found = drive(bsdName);
    if (!found)
        return {};
    const Drive &d = *found;
    const DriveViewState state = viewState(d);
    // Sizes go out as double, the number type of QML's JavaScript, which is exact for whole bytes
    // up to 2^53.
    QVariantMap map{
        {"bsdName", q(d.bsdName)},
        {"key", q(driveKey(d))},
        {"name", q(d.name)},
        {"format", q(d.format)},
        {"deviceNode", q(d.deviceNode)},
        {"wholeDisk", q(d.wholeDisk)},
        {"access", accessName(d.access)},
        {"displayedAccess", accessName(state.displayedAccess)},
        {"nativeWritable", d.nativeWritable},
        {"isEjectable", d.isEjectable},
        {"totalSize", static_cast<double>(d.totalSize)},
        {"isSwitching", state.isSwitching},
        {"isEjecting", state.isEjecting},
        {"isBusy", state.isBusy},
        {"awaitingReopen", state.awaitingReopen},
        {"symbol", symbolName(d)},
        {"rowStatus", rowStatusText(state, byteCount)},
        {"rowBarWritable", rowBarWritable(state)},
        {"usedFraction", usedFraction(d)},
        {"usedPercent", usedPercent(d)},
        {"dropWritable", dropWritable(state)},
        {"pageStatus", pageStatusText(state)},
        {"dotColor", statusDotColor(state)},
    };
    switch (rowBar(state)) {
    case RowBar::indeterminate:
        map["rowBar"] = QStringLiteral("indeterminate");
        break;
    case RowBar::track:
        map["rowBar"] = QStringLiteral("track");
        break;
    case RowBar::usage:
        map["rowBar"] = QStringLiteral("usage");
        break;
    }
    if (d.mountPoint)
        map["mountPoint"] = q(d.mountPoint);
    // The total is there in any case, the other entries only when the free space is known. Used is
    // total minus free: 500 GB with 120 GB free gives 380 GB.
    QVariantMap capacity{{"total", byteCount(d.totalSize)}};
    if (d.freeSpace) {
        map["freeSpace"] = static_cast<double>(*d.freeSpace);
        const CapacitySplit split = splitCapacity(byteCount(*d.freeSpace));
        capacity["number"] = split.number;
        capacity["unit"] = split.unit;
        capacity["used"] = byteCount(d.totalSize - *d.freeSpace);
        capacity["free"] = byteCount(*d.freeSpace);
    }
    map["capacity"] = capacity;
    QVariantList details;
    for (const DetailRow &row : detailRows(d))
        details.append(QVariantMap{{"label", row.label}, {"value", row.value}});
    map["details"] = details;
    const NativeAccessTexts native = nativeAccessTexts(d);
    map["native"] = QVariantMap{
        {"symbol", native.symbol}, {"label", native.label}, {"explanation", native.explanation}};
    return map;
}

QVariantList DriveListViewModel::driveMaps() const {
    QVariantList maps;
    for (const Drive &drive : drives_)
        maps.append(driveMap(q(drive.bsdName)));
    return maps;
}

QVariantMap DriveListViewModel::presentedErrorMap() const {
    if (!presentedError_)
        return {};
    const DriveOperationError &error = *presentedError_;
    // key and bsdName are the entries that currentDrive reads from a map, so QML can hand this map
    // back to find the drive again. enabling has a meaning only for switchAccess.
    QVariantMap map{
        {"id", error.id.toString(QUuid::WithoutBraces)},
        {"bsdName", q(error.drive.bsdName)},
        {"key", q(driveKey(error.drive))},
        {"operation", error.operation.kind == DriveOperationError::Operation::Kind::eject
                          ? QStringLiteral("eject")
                          : QStringLiteral("switchAccess")},
        {"enabling", error.operation.enabling},
        {"message", q(error.message)},
        {"canForce", error.canForce},
    };
    if (error.recovery)
        map["recovery"] = q(error.recovery);
    if (error.detail)
        map["detail"] = q(error.detail);
    return map;
}

QString DriveListViewModel::rowAccessory(const QString &bsdName, bool hovering) const {
    const auto found = drive(bsdName);
    if (!found)
        return {};
    // The namespace has to be written out, because the member of the same name hides the free
    // function. A drive that is gone gives an empty string, one without an accessory gives "none".
    switch (Tarsel::rowAccessory(viewState(*found), hovering)) {
    case RowAccessory::spinner:
        return QStringLiteral("spinner");
    case RowAccessory::ejectButton:
        return QStringLiteral("eject");
    case RowAccessory::readWriteDot:
        return QStringLiteral("dot");
    case RowAccessory::lock:
        return QStringLiteral("lock");
    case RowAccessory::none:
        break;
    }
    return QStringLiteral("none");
}

QString DriveListViewModel::accessLine(const QString &bsdName, const QString &lockReason) const {
    const auto found = drive(bsdName);
    return found ? accessStateLine(viewState(*found), lockReasonFromName(lockReason)) : QString();
}

QString DriveListViewModel::kicker(const QString &bsdName, const QString &languageCode) const {
    const auto found = drive(bsdName);
    return found ? Tarsel::kicker(*found, languageCode) : QString();
}

// An empty string means not locked; accessLine accepts the result as its lockReason.
QString DriveListViewModel::lockReasonName(bool setupComplete, bool finishingUpdate,
                                           bool restartNeeded) const {
    return caseName(lockReason(setupComplete, finishingUpdate, restartNeeded));
}

QString DriveListViewModel::caseName(Access access) {
    return accessName(access);
}

QString DriveListViewModel::caseName(std::optional<DriveLockReason> reason) {
    if (!reason)
        return {};
    switch (*reason) {
    case DriveLockReason::setupIncomplete:
        return QStringLiteral("setupIncomplete");
    case DriveLockReason::finishingUpdate:
        return QStringLiteral("finishingUpdate");
    case DriveLockReason::restartNeeded:
        return QStringLiteral("restartNeeded");
    }
    return {};
}

void DriveListViewModel::setWriteAccess(bool enabling, const QString &bsdName, bool force) {
    if (const auto found = drive(bsdName))
        setWriteAccess(enabling, *found, force);
}

// The task is dropped on purpose: a QCoro coroutine starts at once and runs on without its Task,
// and the drive is copied into it.
void DriveListViewModel::eject(const QString &bsdName, bool force) {
    if (const auto found = drive(bsdName))
        eject(*found, force);
}

// Gives an invalid QVariant, undefined in QML, when the drive is gone or the match is not clear.
QVariant DriveListViewModel::currentDrive(const QVariantMap &matching) const {
    const auto found = currentDrive(matching.value("key").toString().toStdString(),
                                    matching.value("bsdName").toString().toStdString());
    return found ? QVariant(driveMap(q(found->bsdName))) : QVariant();
}

void DriveListViewModel::ejectAll() {
    ejectInTurn(this, drives_);
}

// Ejects one drive at a time from a copy of the list. eject looks each one up again, so if disk4s1
// took disk4s2 with it, the turn of disk4s2 ends at once. A failure does not stop the rest.
QCoro::Task<> DriveListViewModel::ejectInTurn(QPointer<DriveListViewModel> self,
                                              std::vector<Drive> drives) {
    for (const Drive &drive : drives) {
        if (!self)
            co_return;
        auto ejecting = self->eject(drive, false);
        co_await ejecting;
    }
}

// Helpers

void DriveListViewModel::startTask(std::function<QCoro::Task<>()> task) {
    QMetaObject::invokeMethod(
        this, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

void DriveListViewModel::present(const Drive &drive, DriveOperationError::Operation operation,
                                 const DriveServiceError &error) {
    setPresentedError(DriveOperationError::make(drive, operation, error));
}

void DriveListViewModel::clearMarks(const std::string &bsdName) {
    busyDrives_.erase(bsdName);
    pendingWrite_.erase(bsdName);
    emit busyDrivesChanged();
    emit pendingWriteChanged();
}

// Also ends the reconnecting-only state, so a drive put away for an update counts as awaiting its
// reopening.
void DriveListViewModel::setReopen(const std::string &key, bool readWrite) {
    reopenAfterUpdate_[key] = readWrite;
    reconnectingOnly_.erase(key);
    emit reopenAfterUpdateChanged();
}

void DriveListViewModel::dropReopen(const std::string &key) {
    // The attempt times go with the entry: a drive listed again later (another update, a mount
    // that dies again) starts with a full allowance of attempts.
    restoreStarted_.erase(key);
    reconnecting_.erase(key);
    reconnectingOnly_.erase(key);
    if (reopenAfterUpdate_.erase(key))
        emit reopenAfterUpdateChanged();
}

// Strictly older: for an age of 2 s, 2000 ms is not enough and 2001 ms is. A time in the future,
// as after a clock change, gives a negative span and is never older.
bool DriveListViewModel::olderThan(const QDateTime &then, Seconds age) const {
    return static_cast<double>(then.msecsTo(services_.now())) > age.count() * 1000;
}

// Applies the list directly instead of waiting for the queued drivesChanged, so a caller that
// awaits this sees the result before it clears its marks.
QCoro::Task<> DriveListViewModel::refreshAndApply() {
    QPointer<DriveListViewModel> self(this);
    auto refreshing = services_.refresh();
    co_await refreshing;
    if (self)
        apply(services_.monitorDrives());
}

} // namespace Tarsel
