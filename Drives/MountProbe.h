// Finds mounts of Tarsel's file system that stand in the mount table but no longer answer (their
// FUSE server hung or died), without touching healthy ones.
//
// One process-wide record: the mount points under suspicion, and a moment until which every mount
// of Tarsel's file system is probed (the first ten minutes after an app update). The file browser
// reports failed folder listings; the drive listing asks which mounts are alive; the drive list
// listens for foundSuspect() and asks for a scan at once. Any thread may call in; the record's lock
// is never held across a file-system call.
//
// A call on a mount point (the directory probe, a capacity read) runs on a worker thread of its own
// and is given up after callLimit(): a call into a hung FUSE server never returns, and must not
// hold the caller. While such a call on a mount point is still out, that mount point counts as not
// answering at once, without another call.
#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Drives/Core/MountTable.h"

namespace Tarsel {

// Lives on the main thread; foundSuspect() is emitted there, queued, after every recorded report.
class MountProbeNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void foundSuspect();
};

class MountProbe {
public:
    using Clock = std::chrono::steady_clock;

    // Whether `error`, or one of the errors it wraps (innermost last), is one of the POSIX errors
    // that mark a dead mount: ESTALE, ENXIO, ENODEV, ENOTCONN (a FUSE server that is gone), EIO.
    static bool isSuspectError(const std::error_code &error,
                               std::span<const std::error_code> wrapped = {});

    // Records the mount point of the volume that holds `path` when the error is suspect, and
    // posts foundSuspect(). The mount point is the mount-table entry that is the longest prefix of
    // the standardised path (no file-system call is made, so a dead mount is found too). Returns
    // whether it recorded one.
    static bool reportFailure(const std::string &path, const std::error_code &error,
                              std::span<const std::error_code> wrapped = {});
    // The same against a given mount table.
    static bool reportFailure(const std::string &path, const std::error_code &error,
                              std::span<const std::error_code> wrapped,
                              const std::vector<MountEntry> &table);

    // Whether the directory at `mountPoint` still opens. A time-out or a suspect error means
    // not; any other error (ENOENT, EACCES) means it answers. Opening it clears its suspicion.
    static bool isAlive(const std::string &mountPoint);

    // Whether the drive listing must probe a mount of Tarsel's file system at `mountPoint`: inside
    // the window after an update, or while it is a suspect.
    static bool needsProbe(const std::string &mountPoint);
    static bool isSuspect(const std::string &mountPoint);

    // Probes every mount of Tarsel's file system for `duration` from now (monotonic clock).
    static void checkAllFor(Clock::duration duration);

    // Runs `call` (a file-system call on `mountPoint`) on a worker; its result, or nothing when
    // it did not end within callLimit() or a call on that mount point is still out.
    template <class T>
    static std::optional<T> callOnMount(const std::string &mountPoint, std::function<T()> call);

    static MountProbeNotifier *notifier();

    // The longest mount point in `table` that prefixes `path` once standardised (made absolute,
    // `.`, `..` and repeated slashes taken out); of stacked ones, the last.
    static std::optional<std::string> mountPointOf(const std::string &path,
                                                   const std::vector<MountEntry> &table);

    static Clock::duration callLimit();
    // For tests: a shorter limit, and a record emptied of suspects and the window.
    static void setCallLimitForTesting(std::optional<Clock::duration> limit);
    static void resetForTesting();

private:
    static bool beginCall(const std::string &mountPoint);
    static void endCall(const std::string &mountPoint);
};

template <class T>
std::optional<T> MountProbe::callOnMount(const std::string &mountPoint, std::function<T()> call) {
    struct Outcome {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<T> value;
    };
    if (!beginCall(mountPoint)) {
        return std::nullopt;
    }
    auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, mountPoint, call = std::move(call)] {
        T value = call();
        endCall(mountPoint);
        std::lock_guard lock(outcome->mutex);
        outcome->value.emplace(std::move(value));
        outcome->done.notify_all();
    }).detach();
    std::unique_lock lock(outcome->mutex);
    outcome->done.wait_for(lock, callLimit(), [&] { return outcome->value.has_value(); });
    return outcome->value;
}

} // namespace Tarsel
