/*
 * Keeps the setup phase in memory and in the user defaults, and turns the extension's state and
 * the helper's restart into the status flags. A check ends in setStatus, which stores all flags
 * before it emits one signal for them. Reopening the requirements compares the latest flags with
 * those seen at its own previous call, so it belongs after a check.
 */
#include "App/StandIns/OnboardingViewModel.h"

#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"

namespace Tarsel {
namespace StandIns {

namespace {
const QString phaseKey = QStringLiteral("onboarding.phase");
}

OnboardingViewModel::OnboardingViewModel(HelperManager &helper,
                                         FileSystemExtensionStatus &fileSystem,
                                         UserDefaults &defaults, QObject *parent)
    : QObject(parent), helper_(helper), fileSystem_(fileSystem), defaults_(defaults),
      phase_(defaults.string(phaseKey).value_or(QStringLiteral("welcome"))) {}

void OnboardingViewModel::setPhase(const QString &phase) {
    // Writing the same phase again neither stores nor signals anything.
    if (phase_ == phase)
        return;
    phase_ = phase;
    defaults_.setValue(phaseKey, phase);
    emit phaseChanged();
}

QCoro::Task<> OnboardingViewModel::checkAll() {
    setStatus(fileSystem_.kind() == FileSystemExtensionStatus::Kind::enabled &&
                  !helper_.isRestarting(),
              helper_.isRestarting(), false);
    co_return;
}

void OnboardingViewModel::setStatus(bool allSatisfied, bool finishingUpdate, bool restartNeeded) {
    allSatisfied_ = allSatisfied;
    // Satisfied requirements win over an unfinished update: setStatus(true, true, false) leaves
    // this flag false.
    isFinishingUpdate_ = !allSatisfied && finishingUpdate;
    needsRestart_ = restartNeeded;
    hasChecked_ = true;
    emit checked();
}

void OnboardingViewModel::reopenRequirementsIfNeeded() {
    // Only a fall from satisfied to unsatisfied reopens a finished setup. wasSatisfied_ starts
    // false, so a first check that fails changes nothing here.
    if (hasChecked_ && wasSatisfied_ && !allSatisfied_ && phase_ == QStringLiteral("finished"))
        setPhase(QStringLiteral("requirements"));
    wasSatisfied_ = allSatisfied_;
}

void OnboardingViewModel::startRequirementsAgain() {
    ++startedAgain_;
    setPhase(QStringLiteral("requirements"));
    // The task starts at once and is not awaited; this class's checkAll never suspends, so its
    // flags are set before the call returns.
    checkAll();
}

} // namespace StandIns
} // namespace Tarsel
