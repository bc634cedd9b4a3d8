// Guides the user through meeting the setup's two requirements: it starts the step, reports
// progress, polls until the requirement is met, and gives up at a deadline. Deadlines run on the
// monotonic clock, so setting the computer's clock forward does not end a step early. Polls are
// strictly one after the other: a slow refresh stretches the interval. Lives on the main thread;
// keeps nothing between calls.
#pragma once

#include "Drives/RequirementStatus.h"
#include "Drives/SetupError.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

namespace Tarsel {

class FileSystemExtensionStatus;
class HelperManager;

// How long the installer waits: for the user's step, between polls, and for the helper's answer.
struct DependencyInstallerTiming {
    std::chrono::nanoseconds limit = std::chrono::seconds(1200);
    std::chrono::nanoseconds pollInterval = std::chrono::milliseconds(1500);
    int verifyAttempts = 5;
    std::chrono::nanoseconds verifyPause = std::chrono::seconds(1);
};

class DependencyInstaller {
public:
    using Timing = DependencyInstallerTiming;

    // Called on the main thread with each step's status.
    using Progress = std::function<void(const RequirementStatus &)>;

    DependencyInstaller(HelperManager &helper, FileSystemExtensionStatus &fileSystem,
                        Timing timing = {});

    // Nothing once Tarsel's file system is turned on, else why not. `stop` cancels at the next
    // check or pause.
    QCoro::Task<std::optional<SetupFailure>> installFileSystem(Progress progress,
                                                               std::stop_token stop = {});
    // Nothing once the helper answers, else why not.
    QCoro::Task<std::optional<SetupFailure>> installHelper(Progress progress,
                                                           std::stop_token stop = {});

private:
    QPointer<HelperManager> helper_;
    QPointer<FileSystemExtensionStatus> fileSystem_;
    Timing timing_;
};

} // namespace Tarsel
