// A double of the drive list's services over a small world of drives: the monitor lists the world
// at each rescan, the mount controller's calls change the world as the real ones change the
// system, and every call is recorded. Calls finish on a later turn of the event loop; while
// `hold` is set they wait until it is completed. A failure set for a call is returned instead.
#pragma once

#include "Drives/DriveListServices.h"
#include "Platform/Concurrency/ContinuationGate.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace Tarsel::test {

// The mount calls all go through act(), which changes `world` and leaves `published` as it was
// until refresh() or publish() copies it over. A test can therefore look at the list between a
// change and the rescan that shows it.
class FakeDriveListServices : public DriveListServices {
public:
    std::vector<Drive> world;     // what a rescan finds
    std::vector<Drive> published; // the monitor's list
    // act() records the call's name, the drive's bsdName and, if forced, the word force: "eject
    // disk4s1 force". count() compares the whole text, so "eject disk4s1" doesn't count the forced
    // call.
    std::vector<std::string> calls;
    // The key is the bare call name, without drive or force. Each matching call uses up one entry
    // from the front, and once the queue is empty calls succeed again.
    std::map<std::string, std::deque<DriveServiceError>> failures; // by call name
    // act() looks at this after its first turn of the event loop, so a gate set right after a call
    // was started still holds that call. Null means no waiting.
    std::shared_ptr<Platform::Concurrency::ContinuationGate<bool>> hold;
    // Raised before a call's first wait and lowered after its last. In act() it drops just before
    // the world changes, but nothing suspends in between, so code on the same thread sees both at
    // once.
    int inFlight = 0;
    int refreshes = 0;
    bool enabled = true;
    bool enabledAfterRefresh = true;
    int extensionRefreshes = 0;
    std::optional<bool> storedAutoEnable;
    std::optional<ReopenList> storedReopen;
    std::optional<QDateTime> storedReopenAt;
    bool updated = false;
    QDateTime clock = QDateTime::fromSecsSinceEpoch(2'000'000'000, Qt::UTC);

    // Fractions count down to the millisecond: advance(0.25) adds 250 ms, and anything smaller is
    // cut off by the cast.
    void advance(double seconds) { clock = clock.addMSecs(static_cast<qint64>(seconds * 1000)); }
    // The monitor publishes the world, as after a scan it ran by itself.
    void publish() {
        published = world;
        emit drivesChanged();
    }
    // The pointer goes into `world` and is void once drives are added or erased. Null means that
    // no drive has this name.
    Drive *find(const std::string &bsdName) {
        for (Drive &drive : world)
            if (drive.bsdName == bsdName)
                return &drive;
        return nullptr;
    }
    int count(const std::string &call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    const std::vector<Drive> &monitorDrives() const override { return published; }
    // The world is copied after the wait, so changes made while the rescan is under way are still
    // found. Unlike publish(), this doesn't emit drivesChanged.
    QCoro::Task<void> refresh() override {
        ++inFlight;
        auto turn = nextTurn();
        co_await turn;
        ++refreshes;
        published = world;
        --inFlight;
    }
    void scheduleRefresh(std::chrono::milliseconds) override { calls.push_back("scheduleRefresh"); }

    QCoro::Task<Outcome> enableReadWrite(Drive drive, bool force) override {
        return act("enableReadWrite", drive, force,
                   [](Drive &d) { set(d, Drive::Access::readWrite); });
    }
    QCoro::Task<Outcome> makeReadOnly(Drive drive, bool force) override {
        return act("makeReadOnly", drive, force,
                   [](Drive &d) { set(d, Drive::Access::readOnlyTarsel); });
    }
    QCoro::Task<Outcome> mount(Drive drive, bool readWrite) override {
        return act(readWrite ? "mountReadWrite" : "mountReadOnly", drive, false,
                   [readWrite](Drive &d) {
                       set(d, readWrite ? Drive::Access::readWrite : Drive::Access::readOnlyTarsel);
                   });
    }
    QCoro::Task<Outcome> unmountForUpdate(Drive drive) override {
        return act("unmountForUpdate", drive, false,
                   [](Drive &d) { set(d, Drive::Access::notMounted); });
    }
    QCoro::Task<Outcome> eject(Drive drive, bool force) override {
        // The disk's name is copied into the callback, because the Drive it is handed can be an
        // element of `world`, which erase_if moves or destroys while comparing. All drives of the
        // disk go together: with wholeDisk "disk4", ejecting disk4s1 removes disk4s2 as well.
        const std::string disk = drive.wholeDisk;
        return act("eject", drive, force, [this, disk](Drive &) {
            std::erase_if(world, [&](const Drive &d) { return d.wholeDisk == disk; });
        });
    }
    QCoro::Task<Outcome> forceUnmount(std::string bsdName, std::string) override {
        // Only the name is filled in, which is enough for find() to reach the full drive in
        // `world`.
        Drive drive;
        drive.bsdName = bsdName;
        return act("forceUnmount", drive, true,
                   [](Drive &d) { set(d, Drive::Access::notMounted); });
    }
    QCoro::Task<Outcome> unmountAndEject(Drive drive) override {
        const std::string disk = drive.wholeDisk;
        return act("unmountAndEject", drive, false, [this, disk](Drive &) {
            std::erase_if(world, [&](const Drive &d) { return d.wholeDisk == disk; });
        });
    }

    bool extensionEnabled() const override { return enabled; }
    QCoro::Task<void> refreshExtension() override {
        ++inFlight;
        auto turn = nextTurn();
        co_await turn;
        ++extensionRefreshes;
        enabled = enabledAfterRefresh;
        --inFlight;
    }

    std::optional<bool> autoEnableWriteAccess() const override { return storedAutoEnable; }
    void setAutoEnableWriteAccess(bool value) override { storedAutoEnable = value; }
    std::optional<QDateTime> reopenDrivesSavedAt() const override { return storedReopenAt; }
    std::optional<ReopenList> reopenDrives() const override { return storedReopen; }
    void saveReopenDrives(const ReopenList &drives, const QDateTime &at) override {
        storedReopen = drives;
        storedReopenAt = at;
    }
    void removeReopenDrives() override {
        storedReopen.reset();
        storedReopenAt.reset();
    }
    bool updatedAtLaunch() const override { return updated; }
    QDateTime now() const override { return clock; }

private:
    // A drive that already has a mount point keeps it when its access changes, so going from
    // read-only to read-write doesn't move it. One without gets a path from its name: "Photos" is
    // mounted at /media/test/Photos.
    static void set(Drive &drive, Drive::Access access) {
        drive.access = access;
        drive.isDisconnected = false;
        if (access == Drive::Access::notMounted) {
            drive.mountPoint.reset();
            drive.freeSpace.reset();
        } else if (!drive.mountPoint) {
            drive.mountPoint = "/media/test/" + drive.name;
        }
    }
    // The zero timer fires once control is back in the event loop, so a call can't finish before
    // its caller goes on, and it doesn't finish at all unless the loop runs.
    static QCoro::Task<void> nextTurn() {
        auto done = Platform::Concurrency::ContinuationGate<bool>::make();
        QTimer::singleShot(0, [done] { done->complete(true); });
        auto waiting = done->wait();
        co_await waiting;
    }
    // The arguments are taken by value because the coroutine outlives the method that started it,
    // which returns the task without awaiting it.
    template <class Change>
    QCoro::Task<Outcome> act(std::string call, Drive drive, bool force, Change change) {
        calls.push_back(call + " " + drive.bsdName + (force ? " force" : ""));
        ++inFlight;
        auto turn = nextTurn();
        co_await turn;
        if (hold) {
            auto held = hold->wait();
            co_await held;
        }
        --inFlight;
        // A failure is returned before `change` runs, so a failed call is in `calls` but leaves
        // the world untouched.
        auto failure = failures.find(call);
        if (failure != failures.end() && !failure->second.empty()) {
            DriveServiceError error = failure->second.front();
            failure->second.pop_front();
            co_return error;
        }
        // The drive is looked up after the waits, so one that left the world meanwhile isn't
        // changed and the call still succeeds. An eject then uses the caller's copy to remove what
        // is left of its disk.
        if (Drive *target = find(drive.bsdName))
            change(*target);
        else if (call == "eject")
            change(drive);
        co_return std::nullopt;
    }
};

} // namespace Tarsel::test
