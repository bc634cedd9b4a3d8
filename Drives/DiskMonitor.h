// Keeps the app's list of drives current. Disk events from the arbitration, the workspace's volume
// notifications and a 15-second timer each schedule a scan half a second later (a burst of events
// makes one scan); a scan runs the drive listing on Dispatch's utility queue and publishes what it
// found.
//
// One scan runs at a time: a refresh() asked for while one runs is served by one follow-up scan
// that starts when it ends, whoever asked meanwhile, and each caller returns once the scan that
// serves it has been applied. Scans are numbered; a result is applied only when no newer one has
// been. A failed scan keeps the list and publishes its description in lastError.
//
// Lives on the main thread; it is never stopped.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/DriveListing.h"
#include "Drives/UpdateTracking.h"
#include "Platform/Concurrency/ContinuationGate.h"
#include "Platform/DiskArbitration/DiskArbitration.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Tarsel {

class DiskMonitor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    struct Events {
        // The session that delivers disk events; none (or a factory giving none) leaves them out.
        Platform::DiskArbitration::SessionFactory session;
        // Subscribes to the workspace's did-mount, did-unmount and did-rename-volume notifications;
        // the callback may run on any thread.
        std::function<void(std::function<void()> notified)> observeWorkspace;
        std::chrono::milliseconds pollInterval{15'000};
        std::chrono::milliseconds eventDelay{500}; // the quiet time before a scan
    };

    // Touches no system service until start().
    DiskMonitor(DriveListing listing, Events events, const UpdateTracking *updates,
                QObject *parent = nullptr);
    ~DiskMonitor() override;

    // Starts the event sources and a first scan; a second call does nothing.
    void start();
    // Replaces the pending scheduled scan with one `delay` from now (zero: the next turn of the
    // event loop).
    void scheduleRefresh(std::chrono::milliseconds delay);
    // Scans now (or right after the scan that runs) and returns when the result was applied.
    QCoro::Task<void> refresh();

    const std::vector<Drive> &drives() const { return drives_; }
    bool isScanning() const { return isScanning_; }
    // The description of the last applied failure; empty when the last applied scan succeeded.
    QString lastError() const { return lastError_.value_or(QString()); }
    const std::optional<QString> &lastErrorText() const { return lastError_; }

    // The listing the scans run, for callers that need one of its answers.
    Expected<std::vector<Drive>, DiskutilError> listDrives() const {
        return listing_->listDrives();
    }
    std::vector<Drive> nativeVolumes(const std::vector<MountEntry> &mounts,
                                     const std::set<std::string> &excluding) const {
        return listing_->nativeVolumes(mounts, excluding);
    }
    std::optional<std::string> volumeKind(const std::string &bsdName) const {
        return listing_->volumeKind(bsdName);
    }
    std::optional<int64_t> availableCapacity(const std::optional<std::string> &path) const {
        return listing_->availableCapacity(path);
    }

signals:
    void drivesChanged();
    void isScanningChanged();
    void lastErrorChanged();

private:
    using ScanGate = Platform::Concurrency::ContinuationGate<bool>;

    QCoro::Task<void> runScans();
    void apply(int number, const Expected<std::vector<Drive>, DiskutilError> &result);
    void setScanning(bool scanning);
    // Posts a scheduled scan to the main thread; callable from any thread.
    std::function<void()> eventHandler();

    std::shared_ptr<const DriveListing> listing_;
    Events events_;
    const UpdateTracking *updates_;

    std::vector<Drive> drives_;
    bool isScanning_ = false;
    std::optional<QString> lastError_;

    Platform::DiskArbitration::SessionPtr session_;
    bool started_ = false;
    QTimer pollTimer_;
    QTimer pendingRefresh_;
    int startedScans_ = 0;
    int shownScan_ = 0;
    bool scanRunning_ = false;
    std::shared_ptr<ScanGate> nextScan_; // the callers waiting for a scan that has not begun
};

} // namespace Tarsel
