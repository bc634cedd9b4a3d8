/*
 * Decides which mounts are under suspicion and keeps that record behind one mutex for the whole
 * process. A failed listing enters through reportFailure, which filters the error, finds the mount
 * point by text alone, stores it and posts the signal. needsProbe then answers true for that mount
 * point until isAlive manages to open the directory and erases it. The open runs through
 * callOnMount, which brackets it with beginCall and endCall so that a mount point has at most one
 * call running.
 */
#include "Drives/MountProbe.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <dirent.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace Tarsel {
namespace {

constexpr auto defaultCallLimit = std::chrono::seconds(2);

struct State {
    // Guards the fields below. It is not recursive, so it must be released before calling another
    // function that takes it.
    std::mutex lock;
    MountProbe::Clock::time_point checkAllUntil = MountProbe::Clock::time_point::min();
    std::set<std::string> suspects;
    std::set<std::string> callsOut; // mount points with a call still running
    std::optional<MountProbe::Clock::duration> callLimit;
};

// Never destroyed: a call thread that was given up on ends when its call returns, which may be
// while the process exits.
State &state() {
    static auto *shared = new State;
    return *shared;
}

bool isSuspectCode(const std::error_code &code) {
    // Error values mean errno numbers only in these two categories; a 5 from another category is
    // not EIO.
    if (code.category() != std::generic_category() && code.category() != std::system_category()) {
        return false;
    }
    switch (code.value()) {
    case ESTALE:
    case ENXIO:
    case ENODEV:
    case ENOTCONN:
    case EIO:
        return true;
    default:
        return false;
    }
}

std::string standardised(const std::string &path) {
    std::filesystem::path absolute(path);
    if (absolute.is_relative()) {
        // Without a current directory the path stays relative and so matches no mount point,
        // instead of throwing.
        std::error_code ignored;
        absolute = std::filesystem::current_path(ignored) / absolute;
    }
    std::string text = absolute.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

bool contains(const std::string &mountPoint, const std::string &path) {
    if (mountPoint == "/") {
        return path.starts_with('/');
    }
    // The slash test keeps siblings apart: "/media/usb" holds "/media/usb/a", but not
    // "/media/usb2", whose character at index 10 is '2'. The root is handled above because its own
    // slash is already the separator.
    return path == mountPoint || (path.starts_with(mountPoint) && path[mountPoint.size()] == '/');
}

} // namespace

bool MountProbe::isSuspectError(const std::error_code &error,
                                std::span<const std::error_code> wrapped) {
    if (isSuspectCode(error)) {
        return true;
    }
    for (const auto &inner : wrapped) {
        if (isSuspectCode(inner)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> MountProbe::mountPointOf(const std::string &path,
                                                    const std::vector<MountEntry> &table) {
    const std::string target = standardised(path);
    std::optional<std::string> best;
    for (const auto &entry : table) {
        const std::string mountPoint = standardised(entry.mountPoint);
        // Equal lengths replace the earlier match, since a later mount on the same folder covers
        // it.
        if (contains(mountPoint, target) && (!best || mountPoint.size() >= best->size())) {
            best = mountPoint;
        }
    }
    return best;
}

bool MountProbe::reportFailure(const std::string &path, const std::error_code &error,
                               std::span<const std::error_code> wrapped) {
    // Tested before the table is read, so ordinary errors such as ENOENT cost no table read.
    if (!isSuspectError(error, wrapped)) {
        return false;
    }
    return reportFailure(path, error, wrapped, mountTable());
}

bool MountProbe::reportFailure(const std::string &path, const std::error_code &error,
                               std::span<const std::error_code> wrapped,
                               const std::vector<MountEntry> &table) {
    if (!isSuspectError(error, wrapped)) {
        return false;
    }
    auto mountPoint = mountPointOf(path, table);
    if (!mountPoint) {
        return false;
    }
    {
        std::lock_guard lock(state().lock);
        // Stored in standardised form. The lookups compare text exactly, so "/media/usb/" would
        // not find "/media/usb".
        state().suspects.insert(*mountPoint);
    }
    QObject *target = notifier();
    QMetaObject::invokeMethod(
        target, [] { emit notifier()->foundSuspect(); }, Qt::QueuedConnection);
    return true;
}

bool MountProbe::isAlive(const std::string &mountPoint) {
    // The worker may outlive this call, hence the captured copy. It returns errno as its result
    // because errno belongs to the thread that failed.
    auto error = callOnMount<int>(mountPoint, [mountPoint] {
        DIR *directory = opendir(mountPoint.c_str());
        if (directory == nullptr) {
            return errno;
        }
        closedir(directory);
        return 0;
    });
    if (!error) {
        return false; // hung
    }
    // Only a successful open ends the suspicion: after EACCES the mount counts as alive but stays
    // a suspect.
    if (*error == 0) {
        std::lock_guard lock(state().lock);
        state().suspects.erase(mountPoint);
        return true;
    }
    return !isSuspectCode(std::error_code(*error, std::generic_category()));
}

bool MountProbe::needsProbe(const std::string &mountPoint) {
    std::lock_guard lock(state().lock);
    return Clock::now() < state().checkAllUntil || state().suspects.contains(mountPoint);
}

bool MountProbe::isSuspect(const std::string &mountPoint) {
    std::lock_guard lock(state().lock);
    return state().suspects.contains(mountPoint);
}

void MountProbe::checkAllFor(Clock::duration duration) {
    std::lock_guard lock(state().lock);
    // Replaces the earlier end of the window, even with a sooner one.
    state().checkAllUntil = Clock::now() + duration;
}

MountProbeNotifier *MountProbe::notifier() {
    static MountProbeNotifier *shared = [] {
        auto *made = new MountProbeNotifier();
        if (auto *app = QCoreApplication::instance()) {
            // The first caller may be on any thread, and queued signals are delivered on the
            // thread the object belongs to.
            made->moveToThread(app->thread());
        }
        return made;
    }();
    return shared;
}

MountProbe::Clock::duration MountProbe::callLimit() {
    std::lock_guard lock(state().lock);
    return state().callLimit.value_or(defaultCallLimit);
}

void MountProbe::setCallLimitForTesting(std::optional<Clock::duration> limit) {
    std::lock_guard lock(state().lock);
    state().callLimit = limit;
}

void MountProbe::resetForTesting() {
    std::lock_guard lock(state().lock);
    // Marks of running calls stay, as their workers still remove them.
    state().suspects.clear();
    state().checkAllUntil = Clock::time_point::min();
}

bool MountProbe::beginCall(const std::string &mountPoint) {
    std::lock_guard lock(state().lock);
    // False means a call is already out. After true, the worker owes one endCall once its call
    // returns; a caller that timed out must not make it, or further threads would pile up on a
    // hung mount.
    return state().callsOut.insert(mountPoint).second;
}

void MountProbe::endCall(const std::string &mountPoint) {
    std::lock_guard lock(state().lock);
    state().callsOut.erase(mountPoint);
}

} // namespace Tarsel
