/*
 * Drives a phase machine: scan() goes from scanning to scanned, and remove() goes from scanned
 * through removing to finished. Both start a coroutine that does the slow work through runDetached
 * and posts progress to the main thread with onMain. Callbacks hold the model weakly and the run's
 * flag by shared pointer, and compare that flag with stopFlag_ before touching any member. The map
 * functions expose results only in the phase they belong to.
 */
#include "Drives/Tools/MacFileCleanup.h"

#include "Drives/Tools/DiskMaintenanceTask.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QCoreApplication>
#include <QPointer>

#include <qcoro/qcorotask.h>

namespace Tarsel {
namespace {

using Platform::Concurrency::QoS;
using Platform::Concurrency::runDetached;

// These strings are the keys listed for the groups property, so a new kind needs its case here; a
// value outside the enumerators yields an empty string.
QString kindName(MacFileScanner::Kind kind) {
    switch (kind) {
    case MacFileScanner::Kind::appleDouble:
        return QStringLiteral("appleDouble");
    case MacFileScanner::Kind::dsStore:
        return QStringLiteral("dsStore");
    case MacFileScanner::Kind::system:
        return QStringLiteral("system");
    case MacFileScanner::Kind::trash:
        return QStringLiteral("trash");
    }
    return {};
}

// Runs `job` on the main thread after what is queued there already.
template <class Job> void onMain(Job job) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(job), Qt::QueuedConnection);
}

} // namespace

MacFileCleanup::MacFileCleanup(QObject *parent) : QObject(parent) {}

MacFileCleanup::~MacFileCleanup() {
    // The worker shares ownership of the flag, so it can still read it once the model is gone.
    stopFlag_->stop();
}

bool MacFileCleanup::canClean(const Drive &drive) {
    if (!drive.mountPoint) {
        return false;
    }
    if (!(drive.access == Drive::Access::readWrite ||
          (drive.access == Drive::Access::native && drive.nativeWritable))) {
        return false;
    }
    const std::string &format = drive.format;
    const bool windows = format == "NTFS" || format == "exFAT" || format == "FAT32" ||
                         format == "FAT16" || format == "FAT12";
    if (!windows) {
        // A name outside the exact list passes only if it contains "FAT" in any letter case:
        // "MS-DOS FAT32" passes, "ext4" does not.
        if (format == "APFS" || format == "Mac OS Extended" ||
            !QString::fromStdString(format).toUpper().contains(QStringLiteral("FAT"))) {
            return false;
        }
    }
    // "/Volumes/USB" passes; "/" and "/System/Volumes/Data" do not.
    return *drive.mountPoint != "/" && !drive.mountPoint->starts_with("/System/");
}

void MacFileCleanup::scan(const QVariant &drive) {
    // A variant that holds no Drive is ignored without a signal.
    if (drive.canConvert<Drive>()) {
        scan(drive.value<Drive>());
    }
}

void MacFileCleanup::scan(const Drive &drive) {
    if (phase_ == Phase::scanning || phase_ == Phase::removing || !drive.mountPoint ||
        !canClean(drive)) {
        return;
    }
    // A new flag, not a reset one: its address identifies the run, so callbacks of an earlier run
    // no longer match.
    stopFlag_ = std::make_shared<StopFlag>();
    phase_ = Phase::scanning;
    itemsSeen_ = 0;
    // Including the Trash must be chosen again for each scan.
    includeTrash_ = false;
    emit changed();
    // The lambda captures nothing and takes its state as parameters, because the coroutine frame
    // keeps parameters alive but not the closure, which dies when scan() returns.
    auto run = [](QPointer<MacFileCleanup> owner, std::shared_ptr<StopFlag> flag,
                  std::string root) -> QCoro::Task<> {
        auto walking = runDetached(QoS::userInitiated, [owner, flag, root] {
            Throttle throttle(std::chrono::milliseconds(150));
            return MacFileScanner::scan(root, *flag, throttle, [owner, flag](int seen) {
                onMain([owner, flag, seen] {
                    // Progress already queued when stop() is called is dropped here, so the count
                    // does not move after the phase went back to idle.
                    if (owner && owner->stopFlag_ == flag && !flag->isStopped()) {
                        owner->itemsSeen_ = seen;
                        emit owner->changed();
                    }
                });
            });
        });
        auto found = co_await walking;
        // Without this, a walk stopped and followed by a new scan would end by overwriting the new
        // scan's phase.
        if (!owner || owner->stopFlag_ != flag) {
            co_return;
        }
        // A result with no groups still counts as scanned; only an absent result returns to idle.
        if (found) {
            owner->groups_ = std::move(*found);
            owner->phase_ = Phase::scanned;
        } else {
            owner->phase_ = Phase::idle;
        }
        emit owner->changed();
    };
    run(QPointer(this), stopFlag_, *drive.mountPoint);
}

void MacFileCleanup::remove() {
    if (phase_ != Phase::scanned) {
        return;
    }
    std::vector<MacFileScanner::Group> selected;
    int count = 0;
    for (const auto &group : groups_) {
        // Same filter as removableCount(): with 3 dsStore and 5 trash items, count is 3, or 8 with
        // the Trash included.
        if (group.kind != MacFileScanner::Kind::trash || includeTrash_) {
            selected.push_back(group);
            count += static_cast<int>(group.items.size());
        }
    }
    // With nothing to remove the phase stays scanned and no run starts.
    if (count == 0) {
        return;
    }
    stopFlag_ = std::make_shared<StopFlag>();
    phase_ = Phase::removing;
    done_ = 0;
    total_ = count;
    emit changed();
    auto run = [](QPointer<MacFileCleanup> owner, std::shared_ptr<StopFlag> flag,
                  std::vector<MacFileScanner::Group> selected) -> QCoro::Task<> {
        auto removing = runDetached(QoS::userInitiated, [owner, flag, selected] {
            Throttle throttle(std::chrono::milliseconds(100));
            return MacFileScanner::remove(selected, *flag, throttle,
                                          [owner, flag](int done, int total) {
                                              onMain([owner, flag, done, total] {
                                                  // Unlike the scan, a stopped removal still reports
                                                  // progress, since its phase stays removing until the
                                                  // tally arrives.
                                                  if (owner && owner->stopFlag_ == flag) {
                                                      owner->done_ = done;
                                                      owner->total_ = total;
                                                      emit owner->changed();
                                                  }
                                              });
                                          });
        });
        auto tally = co_await removing;
        // After the progress queued before it.
        onMain([owner, flag, tally] {
            if (owner && owner->stopFlag_ == flag) {
                owner->removal_ = tally;
                owner->phase_ = Phase::finished;
                emit owner->changed();
            }
        });
    };
    run(QPointer(this), stopFlag_, std::move(selected));
}

// Stopping only requests the end of the work. A scan shows idle at once, while a removal reaches
// finished through its own tally.
void MacFileCleanup::stop() {
    stopFlag_->stop();
    if (phase_ == Phase::scanning) {
        phase_ = Phase::idle;
        emit changed();
    }
}

void MacFileCleanup::setIncludeTrash(bool include) {
    if (include != includeTrash_) {
        includeTrash_ = include;
        emit changed();
    }
}

int MacFileCleanup::removableCount() const {
    int count = 0;
    for (const auto &group : groups_) {
        if (group.kind != MacFileScanner::Kind::trash || includeTrash_) {
            count += static_cast<int>(group.items.size());
        }
    }
    return count;
}

QString MacFileCleanup::phaseName() const {
    switch (phase_) {
    case Phase::scanning:
        return QStringLiteral("scanning");
    case Phase::scanned:
        return QStringLiteral("scanned");
    case Phase::removing:
        return QStringLiteral("removing");
    case Phase::finished:
        return QStringLiteral("finished");
    case Phase::failed:
        return QStringLiteral("failed");
    case Phase::idle:
        return QStringLiteral("idle");
    }
    return {};
}

QVariantList MacFileCleanup::groupMaps() const {
    QVariantList maps;
    if (phase_ != Phase::scanned) {
        return maps;
    }
    for (const auto &group : groups_) {
        // Bytes go out as a double, which holds whole numbers exactly up to 2^53, where an int
        // would overflow past 2 GiB.
        maps.push_back(QVariantMap{{QStringLiteral("kind"), kindName(group.kind)},
                                   {QStringLiteral("count"), int(group.items.size())},
                                   {QStringLiteral("bytes"), double(group.bytes)}});
    }
    return maps;
}

QVariantMap MacFileCleanup::removalMap() const {
    // removal_ keeps the last tally when a new scan starts, so the phase test hides it.
    if (!removal_ || phase_ != Phase::finished) {
        return {};
    }
    QVariantMap map{{QStringLiteral("removed"), removal_->removed},
                    {QStringLiteral("bytes"), double(removal_->bytes)},
                    {QStringLiteral("failed"), removal_->failed}};
    if (removal_->firstError) {
        map.insert(QStringLiteral("firstError"), QString::fromStdString(*removal_->firstError));
    }
    return map;
}

} // namespace Tarsel
