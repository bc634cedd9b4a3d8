/*
 * Turns the state of the file system extension and of the helper into a RequirementStatus that the
 * setup can show. Each check is a coroutine that refreshes its source, suspends while the answer
 * comes in, and then maps the state it finds to a status and a text. The tracked objects may be
 * destroyed during a wait, so the guarded pointers are tested again before use. When no file
 * system is listed, the update tracking and the app's folder decide which advice is given.
 */
#include "Drives/DependencyChecker.h"

#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"
#include "Platform/Bundle/Localized.h"
#include "Drives/UpdateTracking.h"
#include "Platform/Bundle/Bundle.h"

#include <filesystem>

namespace Tarsel {
namespace {

std::string restartingText() {
    return Tarsel::localizedString("Restarting the helper (up to 2 minutes)…");
}

// Why the system lists no Tarsel file system: an update waits for a restart, the app is installed
// but not registered yet, or it runs from somewhere the system does not look.
std::string notFoundText(const UpdateTracking &updates, const std::string &appFolder) {
    // A pending restart is tested first, so it takes precedence over both folder-based texts.
    // Those compare the folder with the install path as plain text.
    if (updates.updatedSinceBoot()) {
        return Tarsel::localizedString("Restart your computer to finish updating Tarsel. The system starts "
                               "using the new Tarsel File System after a restart.");
    }
    if (appFolder == appInstallFolder) {
        // Only an administrator puts the mount helper in place (the set-up's password prompt).
        return Tarsel::localizedString("Tarsel File System isn't installed yet. Choose Try Again and "
                               "enter an administrator's password.");
    }
    return Tarsel::localized("The system hasn't registered Tarsel yet. Move Tarsel to %1 and open it "
                     "again.")
        .arg(QString::fromUtf8(appInstallFolder))
        .toStdString();
}

} // namespace

std::string runningAppFolder() {
    // An executable at /usr/lib/tarsel/app, for example, gives /usr/lib/tarsel, the form that
    // notFoundText compares with appInstallFolder.
    return std::filesystem::path(Platform::Bundle::main().executablePath()).parent_path().string();
}

// The helper and the extension status are held through QPointer, which turns null when they are
// destroyed. The update tracking is a plain reference, so it must outlive the checker and any
// check still running.
DependencyChecker::DependencyChecker(HelperManager &helper, FileSystemExtensionStatus &fileSystem,
                                     const UpdateTracking &updates, std::string appFolder)
    : helper_(&helper), fileSystem_(&fileSystem), updates_(updates),
      appFolder_(appFolder.empty() ? runningAppFolder() : std::move(appFolder)) {}

QCoro::Task<RequirementStatus> DependencyChecker::checkFileSystem() {
    // The checker may go while the refresh runs: nothing of it is read after the wait.
    QPointer<FileSystemExtensionStatus> fileSystem = fileSystem_;
    // Copied into the coroutine's own frame along with the folder, so the code after the wait
    // doesn't go through this.
    const UpdateTracking *updates = &updates_;
    const std::string appFolder = appFolder_;
    if (!fileSystem)
        co_return RequirementStatus::checking();
    auto refreshing = fileSystem->refresh();
    co_await refreshing;
    // The wait returns to the event loop, where the object may have been deleted; the guarded
    // pointer is null in that case.
    if (!fileSystem)
        co_return RequirementStatus::checking();

    using Kind = FileSystemExtensionStatus::Kind;
    switch (fileSystem->state().kind) {
    case Kind::enabled:
        co_return RequirementStatus::satisfied(Tarsel::localizedString("Turned on"));
    case Kind::disabled:
        co_return RequirementStatus::actionRequired(
            Tarsel::localizedString("Turn on Tarsel File System in Settings"));
    case Kind::unknown:
        co_return RequirementStatus::checking();
    case Kind::error:
        co_return RequirementStatus::failed(fileSystem->state().errorText);
    // The only listed state that needs more facts to explain, so it leaves the switch for the text
    // chosen below.
    case Kind::notFound:
        break;
    }
    co_return RequirementStatus::failed(notFoundText(*updates, appFolder));
}

QCoro::Task<RequirementStatus> DependencyChecker::checkHelper() {
    QPointer<HelperManager> helper = helper_;
    if (!helper)
        co_return RequirementStatus::missing();
    // The state is read right after this refresh, with no wait between, so the switch works on the
    // fresh value.
    helper->refreshStatus();
    using State = HelperManager::State;
    switch (helper->state()) {
    case State::requiresApproval:
        co_return RequirementStatus::actionRequired(
            Tarsel::localizedString("Allow Tarsel to run in the background"));
    case State::unknown:
    case State::notRegistered:
    case State::notFound:
        co_return RequirementStatus::missing();
    // Only an enabled helper goes on to be contacted; the other listed states are answered without
    // a call to it.
    case State::enabled:
        break;
    }
    // Asked before verifying, so that a restart already under way is shown as progress and the
    // helper isn't contacted meanwhile.
    if (helper->isRestarting())
        co_return RequirementStatus::working(restartingText());

    auto verifying = helper->verifyHelper();
    const bool verified = co_await verifying;
    if (!helper)
        co_return RequirementStatus::missing();
    if (verified) {
        // The handshake can be absent even after a successful check; the version is then shown as
        // a question mark.
        const auto &handshake = helper->handshake();
        const QString version =
            handshake ? QString::fromStdString(handshake->helperVersion) : QStringLiteral("?");
        co_return RequirementStatus::satisfied(
            Tarsel::localized("Allowed · v%1").arg(version).toStdString());
    }
    // Asked a second time because a restart may have begun while the verification was waiting.
    // From here the causes go from the most specific to the least: restarting, restart of the
    // computer needed, the manager's last error, and finally a general text.
    if (helper->isRestarting())
        co_return RequirementStatus::working(restartingText());
    if (helper->needsMacRestart()) {
        co_return RequirementStatus::failed(Tarsel::localizedString(
            "Restart your computer to finish the update. The previous version's helper is still "
            "running."));
    }
    if (!helper->lastError().isEmpty())
        co_return RequirementStatus::failed(helper->lastError().toStdString());
    co_return RequirementStatus::failed(
        Tarsel::localizedString("The helper is allowed but not responding."));
}

} // namespace Tarsel
