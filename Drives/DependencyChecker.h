// The setup's two requirement checks: Tarsel's file system is installed and turned on, and the
// privileged helper is registered and answering. Each looks once and turns what it finds into a
// RequirementStatus with a short text for the user; neither ever fails. Everything it learns stays
// in the helper manager and the extension status. Lives on the main thread.
#pragma once

#include "Drives/RequirementStatus.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <string>

namespace Tarsel {

class FileSystemExtensionStatus;
class HelperManager;
class UpdateTracking;

// Where the app is installed for the system to register its file system.
inline constexpr const char *appInstallFolder = "/usr/lib/tarsel";

// The folder that holds the running app: its executable's folder, through the main bundle.
std::string runningAppFolder();

class DependencyChecker {
public:
    // `appFolder`: where the app runs from (runningAppFolder() when empty).
    DependencyChecker(HelperManager &helper, FileSystemExtensionStatus &fileSystem,
                      const UpdateTracking &updates, std::string appFolder = {});

    QCoro::Task<RequirementStatus> checkFileSystem();
    QCoro::Task<RequirementStatus> checkHelper();

private:
    QPointer<HelperManager> helper_;
    QPointer<FileSystemExtensionStatus> fileSystem_;
    const UpdateTracking &updates_;
    std::string appFolder_;
};

} // namespace Tarsel
