/*
 * Changes a drive's access and mounts, unmounts and ejects it, with coroutines that return nothing
 * on success or an Error for the interface. Switching access and ejecting try the disk arbitration
 * first and turn to the privileged helper, if it is enabled, where that does not succeed. A busy
 * drive is normally reported through inUse(), which adds the names of the apps holding it. Access
 * changes check the file system with verifyNTFS() before unmounting anything. message() and
 * recovery() turn each kind of error into text.
 */
#include "Drives/MountController.h"

#include "Drives/HelperManager.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"
#include "Platform/Processes/Processes.h"
#include "Platform/System/OSVersion.h"
#include "Platform/System/Paths.h"
#include "Platform/Volumes/Volumes.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace Tarsel {
namespace {

using Client = DiskArbitrationClient;
using Action = DriveInUseByAppsError::Action;

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower() is undefined for negative values,
    // which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// `english` is both the translation key and the pattern: its %1 is replaced by the drive's name
// after the lookup. `detail` carries the underlying reason separately from the shown message.
HelperError helperError(HelperError::Code code, const char *english, const Drive &drive,
                        std::optional<std::string> detail = std::nullopt) {
    return {code, Tarsel::localized(english).arg(QString::fromStdString(drive.name)).toStdString(),
            std::move(detail)};
}

HelperError mountFailed(const Drive &drive, const DiskArbitrationClient::Failure &failure) {
    return helperError(HelperError::Code::mountFailed, "%1 couldn't be mounted.", drive,
                       failure.message);
}

} // namespace

MountController::MountController(HelperManager *helper) : MountController(helper, Settings{}) {}

MountController::MountController(HelperManager *helper, Settings settings)
    : helper_(helper), settings_(std::move(settings)) {}

// Must hold before remount() or helperUnmount() is called, since both use helper_ without checking
// it for null.
bool MountController::helperEnabled() const {
    return helper_ && helper_->state() == HelperManager::State::enabled;
}

// Builds the busy error. A drive without a mount point, or a lookup that takes longer than two
// seconds, gives an empty list of apps rather than a failure.
QCoro::Task<DriveInUseByAppsError> MountController::inUse(const Drive &drive,
                                                          Action action) const {
    std::vector<std::string> apps;
    if (drive.mountPoint) {
        using Names = std::optional<std::vector<std::string>>;
        // The lookup and the timer race for this one-shot gate, and the first to complete it
        // decides the result. Both closures share ownership, so a lookup that ends late still has
        // a valid gate to call.
        auto gate = Platform::Concurrency::ContinuationGate<Names>::make();
        // A thread of its own: a lookup that blocks on a process holds up no queue.
        std::thread([gate, path = *drive.mountPoint] { gate->complete(appsUsingVolume(path)); })
            .detach();
        Platform::Dispatch::after(std::chrono::seconds(2),
                                  Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::utility),
                                  [gate] { gate->complete(std::nullopt); });
        auto waiting = gate->wait();
        Names found = co_await waiting;
        apps = found.value_or(std::vector<std::string>{});
    }
    co_return DriveInUseByAppsError{drive.name, std::move(apps), action};
}

std::optional<HelperError> MountController::verifyNTFS(const Drive &drive) const {
    auto entry = mountEntryForDevice(drive.deviceNode, settings_.mountTable());
    // A device that isn't mounted has no file system type to judge here, so it passes and the
    // mount itself decides.
    if (!entry) {
        return std::nullopt;
    }
    // Lowered so that spellings such as "NTFS" and "ntfs" are treated alike.
    const std::string type = lowered(entry->fsType);
    if (type == "ntfs" || type == "tarsel") {
        return std::nullopt;
    }
    // ntfs-3g mounts as plain fuseblk; the listing has told its NTFS partitions apart already.
    if (type == "fuseblk" && drive.format == "NTFS") {
        return std::nullopt;
    }
    return helperError(HelperError::Code::notNTFS, "%1 isn't formatted as NTFS.", drive);
}

// Asks the helper to mount the volume again with the wanted access. The error is passed on as the
// whole HelperSendError, so a failed connection stays distinguishable from a refusal by the
// helper.
QCoro::Task<MountController::Outcome> MountController::remount(const Drive &drive, bool readOnly,
                                                               bool force) {
    HelperRequest request{RemountRequest{drive.bsdName, readOnly, force}};
    auto sending = helper_->client().send<MountResult>(request, settings_.helperTimeout);
    auto reply = co_await sending;
    if (!reply) {
        co_return Error(reply.error());
    }
    co_return std::nullopt;
}

QCoro::Task<MountController::Outcome>
MountController::helperUnmount(const Drive &drive, std::string volume, Action action, bool force) {
    UnmountRequest unmount{std::move(volume), std::nullopt, force};
    // The drive's mount point belongs to its own volume. For another volume on the same disk the
    // field stays empty, as sending this path would pair it with the wrong device.
    if (unmount.bsdName == drive.bsdName) {
        unmount.mountPoint = drive.mountPoint;
    }
    auto sending =
        helper_->client().send<UnmountResult>(HelperRequest{unmount}, settings_.helperTimeout);
    auto reply = co_await sending;
    if (reply) {
        co_return std::nullopt;
    }
    const auto *error = std::get_if<HelperError>(&reply.error());
    // A deviceBusy answer from the helper is turned into the same error as a busy answer from the
    // disk arbitration, so the user sees app names either way.
    if (error && error->code == HelperError::Code::deviceBusy) {
        co_return Error(co_await inUse(drive, action));
    }
    co_return Error(reply.error());
}

// Finds the processes of the mount helper program that serve this device, matching the program by
// file name without its directory.
std::vector<pid_t> MountController::serversOf(const std::string &device) {
    const std::string program =
        std::filesystem::path(Platform::systemPaths().mountHelper).filename();
    return Platform::Processes::processesRunning(program, device);
}

// Waits, for at most releaseWait, until no process serves the device any more. The lambda copies
// the device, the limit and the lookup function, so the worker thread uses nothing of this object.
QCoro::Task<> MountController::awaitServersEnd(const Drive &drive) const {
    auto waiting = Platform::Concurrency::runDetached(
        Platform::Concurrency::QoS::utility,
        [device = drive.deviceNode, limit = settings_.releaseWait, find = settings_.servers] {
            const auto deadline = std::chrono::steady_clock::now() + limit;
            for (;;) {
                // Looked up anew in each round. With two servers, the loop waits for the first,
                // then finds the second and waits for it with what remains of the same deadline.
                const std::vector<pid_t> servers = find(device);
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now());
                // Past the limit, or a process that cannot be waited for: the mount goes ahead.
                if (servers.empty() || left.count() <= 0 ||
                    !Platform::Processes::waitForExit(servers.front(), left))
                    return;
            }
        });
    co_await waiting;
}

std::optional<bool> MountController::writableByUser(const std::string &mountPoint) {
    const std::optional<bool> writable = Platform::Volumes::writableWithin(mountPoint);
    std::error_code error;
    // A negative answer for a path that no longer exists says nothing about permissions, so it
    // becomes unknown instead of "not writable".
    if (writable == false && !std::filesystem::exists(mountPoint, error)) {
        return std::nullopt;
    }
    return writable;
}

QCoro::Task<DiskArbitrationClient::Outcome>
MountController::mountAgain(const Drive &drive, bool readOnly, bool forced) {
    // After a forced unmount the old server process may still be finishing with the device, and
    // mounting before it ends could collide with it. An ordinary unmount skips this wait.
    if (forced) {
        auto waiting = awaitServersEnd(drive);
        co_await waiting;
    }
    auto mounting = readOnly ? Client::mountReadOnly(drive.bsdName, "mount")
                             : Client::mount(drive.bsdName, "mount");
    auto failure = co_await mounting;
    co_return failure;
}

// Tries an unmount and a fresh writable mount, then judges by the mount table what was achieved.
// Without write access it goes to the helper, and without a helper it picks the error that
// explains the result best.
QCoro::Task<MountController::Outcome> MountController::enableReadWrite(Drive drive, bool force) {
    if (drive.access == Drive::Access::readWrite || drive.access == Drive::Access::native) {
        co_return std::nullopt;
    }
    if (auto notNTFS = verifyNTFS(drive)) {
        co_return Error(*notNTFS);
    }
    bool unmounted = true;
    std::optional<Client::Failure> mountFailure;
    // mount() passes the drive as notMounted, which skips the unmount and, in mountAgain(), the
    // wait for old servers.
    const bool wasMounted = drive.access != Drive::Access::notMounted;
    if (wasMounted) {
        auto unmounting = Client::unmount(drive.bsdName, "unmount", force);
        auto failure = co_await unmounting;
        // Busy ends the attempt here, so the user can close the apps or force it. Any other
        // refusal goes on, because the helper may be able to do what this user may not.
        if (failure && Client::isBusy(*failure)) {
            co_return Error(co_await inUse(drive, Action::switchAccess));
        }
        unmounted = !failure;
    }
    // While the old mount is still in place, a new one is not tried; control passes directly to
    // the table check and the helper.
    if (unmounted) {
        auto mounting = mountAgain(drive, false, force && wasMounted);
        auto failure = co_await mounting;
        if (failure && Client::isBusy(*failure)) {
            co_return Error(co_await inUse(drive, Action::switchAccess));
        }
        mountFailure = failure;
    }
    // Only a writable mount of Tarsel's file system that this user can write is write access; a
    // read-only one (a hibernated volume) or one made for another user goes on to the helper.
    auto entry = mountEntryForDevice(drive.deviceNode, settings_.mountTable());
    const bool tarsel = entry && lowered(entry->fsType) == "tarsel";
    // Only a definite false from the writable check rejects the mount. With no check set, or an
    // unknown answer, a mount that isn't read-only counts as success.
    if (tarsel && !entry->isReadOnly &&
        !(settings_.writable && settings_.writable(entry->mountPoint) == false)) {
        co_return std::nullopt;
    }
    if (helperEnabled()) {
        auto remounting = remount(drive, false, force);
        auto outcome = co_await remounting;
        co_return outcome;
    }
    // With no helper to take over, a refused mount is the reason, not the system driver.
    if (mountFailure) {
        co_return Error(mountFailed(drive, *mountFailure));
    }
    // Reached without a helper when the file system did mount, but read-only or not writable for
    // this user.
    if (tarsel) {
        co_return Error(helperError(HelperError::Code::mountFailed,
                                    "%1 could only be mounted read-only.", drive));
    }
    // No Tarsel mount and no mount error remain at this point, so the message depends on the
    // system: from version 26 on the file system extension is named as the cause, before that the
    // helper is required.
    if (Platform::osVersion() >= Platform::OSVersion{26, 0, 0}) {
        co_return Error(HelperError{HelperError::Code::extensionNotStarting,
                                    Tarsel::localizedString("The system couldn't start the Tarsel File "
                                                    "System."),
                                    std::nullopt});
    }
    co_return Error(HelperError{HelperError::Code::helperRequired,
                                Tarsel::localizedString("Tarsel needs its background helper to enable "
                                                "write access on this computer."),
                                std::nullopt});
}

// Takes write access away by unmounting and mounting read-only. A drive with any access other than
// readWrite is left alone and counts as success.
QCoro::Task<MountController::Outcome> MountController::makeReadOnly(Drive drive, bool force) {
    if (drive.access != Drive::Access::readWrite) {
        co_return std::nullopt;
    }
    if (auto notNTFS = verifyNTFS(drive)) {
        co_return Error(*notNTFS);
    }
    auto unmounting = Client::unmount(drive.bsdName, "unmount", force);
    auto unmounted = co_await unmounting;
    // `unmounted` holds the failure, so this branch handles an unmount that did not succeed;
    // `mounted` below works the same way.
    if (unmounted) {
        if (Client::isBusy(*unmounted)) {
            co_return Error(co_await inUse(drive, Action::switchAccess));
        }
        // The disk arbitration refuses this user a mount root made: what the helper mounted,
        // the helper mounts again read-only.
        if (helperEnabled()) {
            auto remounting = remount(drive, true, force);
            auto outcome = co_await remounting;
            co_return outcome;
        }
        co_return Error(helperError(HelperError::Code::unmountFailed, "%1 couldn't be unmounted.",
                                    drive, unmounted->message));
    }
    auto mounting = mountAgain(drive, true, force);
    auto mounted = co_await mounting;
    if (!mounted) {
        co_return std::nullopt;
    }
    // The volume is already unmounted by now, so the helper is tried for whatever reason the mount
    // failed, even a busy one, before an error is returned.
    if (helperEnabled()) {
        auto remounting = remount(drive, true, false); // never forced
        auto outcome = co_await remounting;
        co_return outcome;
    }
    if (Client::isBusy(*mounted)) {
        co_return Error(co_await inUse(drive, Action::switchAccess));
    }
    co_return Error(mountFailed(drive, *mounted));
}

QCoro::Task<MountController::Outcome> MountController::mount(Drive drive, bool readWrite) {
    // Treats the drive as unmounted whatever its recorded access says. With a stale readWrite,
    // enableReadWrite() would return success at once without mounting anything.
    const Drive unmounted = drive.with(Drive::Access::notMounted, std::nullopt);
    if (readWrite) {
        auto enabling = enableReadWrite(unmounted, false);
        auto outcome = co_await enabling;
        co_return outcome;
    }
    // The read-only path makes no NTFS check and has no helper fallback; the disk arbitration's
    // failure is returned unchanged.
    auto mounting = Client::mountReadOnly(unmounted.bsdName, "mount");
    auto failure = co_await mounting;
    if (failure) {
        co_return Error(*failure);
    }
    co_return std::nullopt;
}

// Unmounts without force and without the helper. The update action in the busy error lets its text
// fit an update rather than an eject.
QCoro::Task<MountController::Outcome> MountController::unmountForUpdate(Drive drive) {
    auto unmounting = Client::unmount(drive.bsdName, "unmount");
    auto failure = co_await unmounting;
    if (!failure) {
        co_return std::nullopt;
    }
    if (Client::isBusy(*failure)) {
        co_return Error(co_await inUse(drive, Action::update));
    }
    co_return Error(*failure);
}

// Works in three stages: with force, each mounted volume is unmounted by force; then the whole
// disk is unmounted; then it is ejected. An error the helper can't resolve ends the sequence, so
// the eject is not tried after a failed unmount.
QCoro::Task<MountController::Outcome> MountController::eject(Drive drive, bool force) {
    // Busy failures name the apps that hold the drive (inUse); every other one is this.
    auto failed = [&](const Client::Failure &failure) -> Error {
        return helperError(HelperError::Code::unmountFailed, "%1 couldn't be ejected.", drive,
                           failure.message);
    };
    // The disk arbitration refuses this user a mount root made: what the helper mounted, the
    // helper unmounts, and the disk is ejected once nothing of it is mounted.
    const auto byHelper = [&](const Client::Failure &failure) {
        return helperEnabled() && !Client::isBusy(failure);
    };
    if (force) {
        // The list is a copy taken before the first unmount, so the mount table can change during
        // the loop without disturbing it.
        for (const auto &volume : volumesOfDisk(drive.wholeDisk)) {
            auto unmounting = Client::forceUnmount(volume, "unmount");
            auto failure = co_await unmounting;
            if (failure && byHelper(*failure)) {
                auto helperUnmounting = helperUnmount(drive, volume, Action::eject, true);
                // An outcome with a value is a failure here. An empty one means the helper
                // unmounted the volume, and the loop moves on to the next.
                if (auto outcome = co_await helperUnmounting) {
                    co_return *outcome;
                }
            } else if (failure) {
                if (Client::isBusy(*failure)) {
            co_return Error(co_await inUse(drive, Action::eject));
        }
        co_return failed(*failure);
            }
        }
    }
    auto unmounting = Client::unmountWholeDisk(drive.wholeDisk, "unmount");
    auto unmountFailure = co_await unmounting;
    if (unmountFailure && byHelper(*unmountFailure)) {
        // The table is read again, so this covers the volumes still mounted after the refused
        // whole-disk unmount. These requests are not forced, even when `force` is set, as the
        // forced pass has already run.
        for (const auto &volume : volumesOfDisk(drive.wholeDisk)) {
            auto helperUnmounting = helperUnmount(drive, volume, Action::eject, false);
            if (auto outcome = co_await helperUnmounting) {
                co_return *outcome;
            }
        }
    } else if (unmountFailure) {
        if (Client::isBusy(*unmountFailure)) {
            co_return Error(co_await inUse(drive, Action::eject));
        }
        co_return failed(*unmountFailure);
    }
    auto ejecting = Client::eject(drive.wholeDisk, "eject");
    auto ejectFailure = co_await ejecting;
    if (ejectFailure) {
        if (Client::isBusy(*ejectFailure)) {
            co_return Error(co_await inUse(drive, Action::eject));
        }
        co_return failed(*ejectFailure);
    }
    co_return std::nullopt;
}

// Lists the mounted volumes of one disk by name. Entries whose device gives no name, whose name
// has no known kind, or which lie on another disk are left out, which also drops mounts without a
// disk behind them.
std::vector<std::string> MountController::volumesOfDisk(const std::string &wholeDisk) const {
    std::vector<std::string> names;
    for (const auto &entry : settings_.mountTable()) {
        auto name = settings_.names->nameFromPath(entry.device);
        if (name && settings_.names->kindOf(*name) && settings_.names->isOnDisk(*name, wholeDisk)) {
            names.push_back(*name);
        }
    }
    return names;
}

// std::visit needs an overload for each alternative, so a new kind of error won't compile until
// its text is added here.
std::string MountController::message(const Error &error) {
    struct Visitor {
        std::string operator()(const DriveInUseByAppsError &e) const {
            return e.errorDescription();
        }
        std::string operator()(const HelperError &e) const { return e.message; }
        std::string operator()(const DiskArbitrationClient::Failure &e) const { return e.message; }
        std::string operator()(const HelperSendError &e) const { return describe(e).toStdString(); }
    };
    return std::visit(Visitor{}, error);
}

std::optional<std::string> MountController::recovery(const Error &error) {
    if (auto *inUse = std::get_if<DriveInUseByAppsError>(&error)) {
        return inUse->recoverySuggestion();
    }
    if (auto *helper = std::get_if<HelperError>(&error)) {
        return helper->recoverySuggestion();
    }
    if (auto *sent = std::get_if<HelperSendError>(&error)) {
        // A HelperError can arrive directly or wrapped in a HelperSendError, and both give the
        // same suggestion. Connection failures and those of the disk arbitration have none.
        if (auto *helper = std::get_if<HelperError>(sent)) {
            return helper->recoverySuggestion();
        }
    }
    return std::nullopt;
}

} // namespace Tarsel
