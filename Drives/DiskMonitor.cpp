/*
 * Gathers disk events, workspace notices and poll ticks into one single-shot timer, whose expiry
 * starts a drive scan away from the main thread. Each refresh() waits on the gate of the next scan
 * to begin, and runScans() loops until no gate is left, applying a result before it completes the
 * gate. The members have no lock: event callbacks from other threads are posted to the main event
 * loop before they touch the monitor.
 */
#include "Drives/DiskMonitor.h"

#include "Drives/MountProbe.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QCoreApplication>
#include <QPointer>

namespace Tarsel {

DiskMonitor::DiskMonitor(DriveListing listing, Events events, const UpdateTracking *updates,
                         QObject *parent)
    : QObject(parent), listing_(std::make_shared<const DriveListing>(std::move(listing))),
      events_(std::move(events)), updates_(updates) {
    pendingRefresh_.setSingleShot(true);
    pendingRefresh_.setTimerType(Qt::PreciseTimer); // never before the quiet time is over
    connect(&pendingRefresh_, &QTimer::timeout, this, [this] { refresh(); });
    connect(&pollTimer_, &QTimer::timeout, this, [this] { scheduleRefresh(events_.eventDelay); });
}

DiskMonitor::~DiskMonitor() {
    if (session_) {
        session_->setDispatchQueue(nullptr);
    }
}

std::function<void()> DiskMonitor::eventHandler() {
    QPointer<DiskMonitor> self(this);
    return [self] {
        // The application is the context object because the monitor may be gone when an event
        // arrives. The pointer is tested only inside the posted call, on the thread where the
        // monitor lives, so it cannot be destroyed between test and use.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self) {
                    self->scheduleRefresh(self->events_.eventDelay);
                }
            },
            Qt::QueuedConnection);
    };
}

void DiskMonitor::start() {
    if (started_) {
        return;
    }
    started_ = true;
    if (updates_ && updates_->launchedAfterUpdate()) {
        MountProbe::checkAllFor(std::chrono::seconds(600));
    }
    if (events_.session) {
        session_ = events_.session();
    }
    if (session_) {
        // The three callbacks ignore what changed, since a scan lists the drives afresh. They are
        // registered before the queue is set, so that delivery cannot begin without them.
        auto handler = eventHandler();
        session_->onDiskAppeared([handler](const auto &) { handler(); });
        session_->onDiskDisappeared([handler](const auto &) { handler(); });
        session_->onDescriptionChanged([handler](const auto &, const auto &) { handler(); });
        session_->setDispatchQueue(
            Platform::Dispatch::makeSerialQueue("com.tarsel.app.diskmonitor"));
    }
    if (events_.observeWorkspace) {
        events_.observeWorkspace(eventHandler());
    }
    pollTimer_.start(events_.pollInterval);
    scheduleRefresh(std::chrono::milliseconds(0));
}

void DiskMonitor::scheduleRefresh(std::chrono::milliseconds delay) {
    // Starting a running timer restarts it: with a delay of 500 ms, events at 0, 200 and 400 ms
    // give one scan at 900 ms.
    pendingRefresh_.start(delay);
}

QCoro::Task<void> DiskMonitor::refresh() {
    if (!nextScan_) {
        nextScan_ = ScanGate::make();
    }
    // Keeps its own hold on the gate, because runScans() empties nextScan_ before it first
    // suspends.
    auto served = nextScan_;
    if (!scanRunning_) {
        runScans(); // runs on by itself; the caller waits for its own scan below
    }
    auto applied = served->wait();
    co_await applied;
}

QCoro::Task<void> DiskMonitor::runScans() {
    QPointer<DiskMonitor> self(this);
    // Set before the first suspension, so a refresh() during the scan only leaves a gate and
    // starts no second loop.
    scanRunning_ = true;
    setScanning(true);
    while (nextScan_) {
        // Taking the gate out closes this scan to new callers. If B and C ask while scan 1 runs
        // for A, they share a new gate, and scan 2 serves both.
        auto serving = std::exchange(nextScan_, nullptr);
        const int number = ++startedScans_;
        // The worker's own reference keeps the listing alive if the monitor is destroyed during
        // the scan.
        auto listing = listing_;
        auto running = Platform::Concurrency::runDetached(
            Platform::Concurrency::QoS::utility, [listing] { return listing->listDrives(); });
        auto result = co_await running;
        // Once the monitor is gone no member may be touched, but the waiting callers are still
        // released.
        if (!self) {
            serving->complete(false);
            co_return;
        }
        apply(number, result);
        serving->complete(true);
    }
    scanRunning_ = false;
    setScanning(false);
}

void DiskMonitor::apply(int number, const Expected<std::vector<Drive>, DiskutilError> &result) {
    if (number <= shownScan_) {
        return;
    }
    shownScan_ = number;
    std::optional<QString> error;
    // A success leaves error empty and so clears an earlier one; a failure does not touch drives_.
    // Signals go out only for a real change.
    if (!result) {
        error = QString::fromStdString(result.error().description());
    } else if (*result != drives_) {
        drives_ = *result;
        emit drivesChanged();
    }
    if (error != lastError_) {
        lastError_ = error;
        emit lastErrorChanged();
    }
}

void DiskMonitor::setScanning(bool scanning) {
    if (isScanning_ != scanning) {
        isScanning_ = scanning;
        emit isScanningChanged();
    }
}

} // namespace Tarsel
