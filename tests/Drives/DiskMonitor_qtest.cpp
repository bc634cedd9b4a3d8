/*
 * Runs a DiskMonitor over scripted scan results instead of real disks and checks when it scans,
 * how it merges overlapping requests and which signals it emits. Each test passes a Scans object
 * through listingOver() into the monitor, triggers scans by start(), refresh(), an event or the
 * poll timer, and then reads the counters Scans keeps under its mutex. The listing holds Scans by
 * reference, so a test declares it before the monitor and lets running scans end before both go.
 * MountProbe keeps its state outside the monitor, which is why init() resets it before each test.
 */
#include "Drives/DiskMonitor.h"

#include "Drives/MountProbe.h"
#include "Platform/DiskArbitration/FakeSession.h"

#include <QSignalSpy>
#include <QTest>

#include <condition_variable>
#include <mutex>

using namespace Tarsel;
namespace DA = Platform::DiskArbitration;
using Clock = std::chrono::steady_clock;

namespace {

// The candidate listing the scans run: each scan answers the next scripted result (the last one
// again when the script ends), and can be held until the test lets it go.
class Scans {
public:
    using Result = Expected<std::vector<std::string>, DiskutilError>;

    // Replaces the results but keeps the position in them: after one scan next_ is 1, so a new
    // one-entry script is read at min(1, 0) = 0, while a longer one would start at its second
    // entry. The list must not be empty, or at() throws.
    void script(std::vector<Result> results) {
        std::lock_guard lock(mutex_);
        results_ = std::move(results);
    }
    void hold(bool held) {
        std::lock_guard lock(mutex_);
        held_ = held;
        changed_.notify_all();
    }
    int started() const {
        std::lock_guard lock(mutex_);
        return started_;
    }
    int mostAtOnce() const {
        std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }
    Clock::time_point lastStart() const {
        std::lock_guard lock(mutex_);
        return lastStart_;
    }

    // Counts the scan before waiting, so a test can see a held scan in started(). The wait gives
    // up the mutex, which lets the test read the counters and call hold(false) meanwhile.
    Result run() {
        std::unique_lock lock(mutex_);
        ++started_;
        lastStart_ = Clock::now();
        // A held scan stays counted in running_, so a second one entering now would raise the
        // maximum to 2.
        mostAtOnce_ = std::max(mostAtOnce_, ++running_);
        changed_.wait(lock, [this] { return !held_; });
        --running_;
        Result result = results_.at(std::min<size_t>(next_++, results_.size() - 1));
        return result;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // Without a script every scan succeeds and finds no partition.
    std::vector<Result> results_ = {std::vector<std::string>{}};
    bool held_ = false;
    int started_ = 0, running_ = 0, mostAtOnce_ = 0;
    size_t next_ = 0;
    Clock::time_point lastStart_;
};

// Only the candidate names vary. Each name becomes an external NTFS partition whose volume name is
// the BSD name, so scripting "disk4s1" makes namesOf() return "disk4s1".
DriveListing listingOver(Scans &scans) {
    DriveListing::Sources sources;
    sources.mountTable = [] { return std::vector<MountEntry>{}; };
    sources.candidatePartitions = [&scans] { return scans.run(); };
    sources.info = [](const std::string &name) -> Expected<DiskInfo, DiskutilError> {
        DiskInfo info;
        info.bsdName = name;
        info.deviceNode = "/dev/" + name;
        info.volumeName = name;
        info.filesystemType = "ntfs";
        info.isInternal = false;
        return info;
    };
    sources.mountedVolumes = [] { return std::vector<Platform::Volumes::MountedVolume>{}; };
    sources.names = &Platform::macDeviceNames();
    return DriveListing(std::move(sources));
}

std::vector<std::string> namesOf(const DiskMonitor &monitor) {
    std::vector<std::string> names;
    for (const auto &drive : monitor.drives()) {
        names.push_back(drive.name);
    }
    return names;
}

struct Updates final : UpdateTracking {
    bool after = false;
    bool launchedAfterUpdate() const override { return after; }
    bool updatedSinceBoot() const override { return after; }
};

using Names = std::vector<std::string>;
constexpr auto quiet = std::chrono::milliseconds(100);

} // namespace

class DiskMonitorTest : public QObject {
    Q_OBJECT

private slots:
    void init() { MountProbe::resetForTesting(); }

    void aBurstOfEventsMakesOneScanAfterTheQuietTime() {
        Scans scans;
        std::function<void()> notify;
        DiskMonitor::Events events;
        // Keeps the monitor's own callback, so that calling notify() acts as a workspace event.
        events.observeWorkspace = [&notify](std::function<void()> callback) { notify = callback; };
        // An hour between polls keeps the timer out of the scan counts.
        events.pollInterval = std::chrono::hours(1);
        events.eventDelay = quiet;
        DiskMonitor monitor(listingOver(scans), events, nullptr);
        monitor.start();
        QTRY_COMPARE(scans.started(), 1); // start() scans at once
        QTRY_VERIFY(!monitor.isScanning());

        scans.script({Names{"disk4s1"}});
        Clock::time_point lastEvent;
        for (int i = 0; i < 10; ++i) {
            // Read before notify(), so the time is never later than the event itself and the lower
            // bound checked below holds.
            lastEvent = Clock::now();
            notify();
        }
        QSignalSpy changed(&monitor, &DiskMonitor::drivesChanged);
        QVERIFY(changed.wait());
        QCOMPARE(scans.started(), 2);
        QVERIFY(scans.lastStart() >= lastEvent + quiet);
        // Nothing else was pending: the next scan is the one asked for here.
        QCoro::waitFor(monitor.refresh());
        QCOMPARE(scans.started(), 3);
        monitor.start(); // a second start does nothing
        // The third scan found disk4s1 again, so only the second one changed the list.
        QCOMPARE(changed.count(), 1);
    }

    void diskEventsScheduleAScan() {
        Scans scans;
        auto session = std::make_shared<DA::FakeSession>();
        session->setDisk({.mediaBSDName = "disk4s1"});
        DiskMonitor::Events events;
        // Hands out the same session each time, so the test announces on the object the monitor
        // listens to.
        events.session = [session] { return session; };
        events.pollInterval = std::chrono::hours(1);
        events.eventDelay = quiet;
        DiskMonitor monitor(listingOver(scans), events, nullptr);
        monitor.start();
        QTRY_VERIFY(scans.started() >= 1);
        QTRY_VERIFY(!monitor.isScanning());
        const int before = scans.started();
        session->announceDisappeared("disk4s1");
        QTRY_COMPARE(scans.started(), before + 1);
    }

    void theTimerSchedulesScans() {
        Scans scans;
        DiskMonitor::Events events;
        events.pollInterval = std::chrono::milliseconds(20);
        events.eventDelay = std::chrono::milliseconds(1);
        DiskMonitor monitor(listingOver(scans), events, nullptr);
        monitor.start();
        QTRY_VERIFY(scans.started() >= 3);
    }

    void oneScanAtATimeAndOneFollowUpServesEveryoneWhoAskedMeanwhile() {
        Scans scans;
        scans.script({Names{"first"}, Names{"second"}, Names{"third"}});
        DiskMonitor monitor(listingOver(scans), {}, nullptr);
        QSignalSpy scanning(&monitor, &DiskMonitor::isScanningChanged);
        // Held before the first request, so that b, c and d all ask while the first scan is still
        // running.
        scans.hold(true);
        std::vector<Names> seen;
        auto ask = [&monitor, &seen]() -> QCoro::Task<> {
            auto scan = monitor.refresh();
            co_await scan;
            seen.push_back(namesOf(monitor));
        };
        auto a = ask();
        QTRY_COMPARE(scans.started(), 1);
        auto b = ask();
        auto c = ask();
        auto d = ask();
        QVERIFY(monitor.isScanning());
        scans.hold(false);
        QTRY_COMPARE(seen.size(), size_t(4));
        // Four requests make two scans, one for a and one shared by b, c and d; "third" is never
        // read.
        QCOMPARE(scans.started(), 2);
        QCOMPARE(scans.mostAtOnce(), 1);
        // The first caller returns once the first scan is applied (the follow-up may be applied
        // by then too); the others once the follow-up is.
        QVERIFY(seen[0] == Names{"first"} || seen[0] == Names{"second"});
        QCOMPARE(std::vector<Names>(seen.begin() + 1, seen.end()),
                 (std::vector<Names>{{"second"}, {"second"}, {"second"}}));
        QVERIFY(!monitor.isScanning());
        QCOMPARE(scanning.count(), 2); // on once, off once
    }

    // Of the four scans, the first publishes the list, the second sets the error, the third clears
    // it and the fourth changes nothing. That makes one drivesChanged and two lastErrorChanged.
    void anUnchangedListIsNotRepublishedAndFailuresKeepTheList() {
        Scans scans;
        scans.script({Names{"disk4s1"}, unexpected(DiskutilError::commandFailed("boom")),
                      Names{"disk4s1"}, Names{"disk4s1"}});
        DiskMonitor monitor(listingOver(scans), {}, nullptr);
        QSignalSpy changed(&monitor, &DiskMonitor::drivesChanged);
        QSignalSpy errors(&monitor, &DiskMonitor::lastErrorChanged);
        QCoro::waitFor(monitor.refresh());
        QCOMPARE(namesOf(monitor), Names{"disk4s1"});
        QCoro::waitFor(monitor.refresh());
        QCOMPARE(namesOf(monitor), Names{"disk4s1"});
        QCOMPARE(monitor.lastError(), QString("diskutil failed: boom"));
        QCoro::waitFor(monitor.refresh());
        QCOMPARE(monitor.lastErrorText(), std::optional<QString>());
        QCoro::waitFor(monitor.refresh());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(errors.count(), 2);
    }

    void theFirstLaunchAfterAnUpdateProbesEveryMount() {
        Scans scans;
        Updates updates;
        updates.after = true;
        DiskMonitor monitor(listingOver(scans), {}, &updates);
        QVERIFY(!MountProbe::needsProbe("/media/root/NTFS"));
        monitor.start();
        // Checked before the event loop runs again, so start() itself has to open the probing
        // window, ahead of the first scan's result.
        QVERIFY(MountProbe::needsProbe("/media/root/NTFS"));
        QTRY_COMPARE(scans.started(), 1);
        // The scan's task ends on this thread: let it, so nothing of it outlives the monitor.
        QTRY_VERIFY(!monitor.isScanning());
    }
};

QTEST_GUILESS_MAIN(DiskMonitorTest)
#include "DiskMonitor_qtest.moc"
