/*
 * Carries out the two setup steps as coroutines that report progress through a callback and return
 * either nothing or the reason for failure. The file system step asks for a password and then
 * polls the extension until it is enabled. The helper step registers the helper, polls for the
 * user's approval if that is required, and then tries to reach it a fixed number of times. A stop
 * request, like the loss of the object being worked on, ends a step as Cancelled, while errors and
 * timeouts carry a text.
 */
#include "Drives/DependencyInstaller.h"

#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"
#include "Platform/Bundle/Localized.h"

namespace Tarsel {
namespace {

using Platform::Concurrency::Cancelled;

// The end of the time the user has for a step, on the monotonic clock.
class Deadline {
public:
    explicit Deadline(std::chrono::nanoseconds limit)
        : end_(std::chrono::steady_clock::now() + limit) {}
    // The end itself counts as passed, so a limit of zero has expired at the first look.
    bool hasPassed() const { return !(std::chrono::steady_clock::now() < end_); }

private:
    std::chrono::steady_clock::time_point end_;
};

std::string connectingText() {
    return Tarsel::localizedString("Connecting to helper…");
}

} // namespace

DependencyInstaller::DependencyInstaller(HelperManager &helper,
                                         FileSystemExtensionStatus &fileSystem, Timing timing)
    : helper_(&helper), fileSystem_(&fileSystem), timing_(timing) {}

// Neither operation reads the installer after its first wait: it may be gone by then.

QCoro::Task<std::optional<SetupFailure>>
DependencyInstaller::installFileSystem(Progress progress, std::stop_token stop) {
    // The guarded pointer and the timing are copied into the coroutine's frame, which stays valid
    // when the installer is gone.
    QPointer<FileSystemExtensionStatus> fileSystem = fileSystem_;
    const Timing timing = timing_;
    using Kind = FileSystemExtensionStatus::Kind;
    if (!fileSystem)
        co_return Cancelled{};
    // Looking first means that a file system already turned on ends the step without a password
    // prompt.
    auto first = fileSystem->refresh();
    co_await first;
    if (!fileSystem)
        co_return Cancelled{};
    if (fileSystem->kind() == Kind::enabled)
        co_return std::nullopt;

    // Only an administrator can put the mount helper where the system runs it: one password
    // prompt, awaited, in place of waiting for the user in a settings page.
    progress(RequirementStatus::working(Tarsel::localizedString("Waiting for an administrator's password…")));
    // The last chance to cancel before the prompt: turnOn isn't given the stop token, so a later
    // request is only noticed once it has returned.
    if (stop.stop_requested())
        co_return Cancelled{};
    auto turningOn = fileSystem->turnOn();
    const auto outcome = co_await turningOn;
    using Outcome = FileSystemExtensionStatus::TurnOnOutcome::Ending;
    // Tested before the outcome, so a stop request wins even over a failure reported by the
    // prompt.
    if (stop.stop_requested() || !fileSystem)
        co_return Cancelled{};
    if (outcome.ending == Outcome::cancelled)
        co_return std::nullopt; // the check that follows shows where it stands
    if (outcome.ending == Outcome::failed)
        co_return SetupError::failed(outcome.reason);
    // Started after the prompt has been answered, so the time spent typing the password doesn't
    // use up the limit.
    const Deadline deadline(timing.limit);
    for (;;) {
        // The pause at the bottom of the loop is a wait too, so the pointer is tested again on
        // each round.
        if (!fileSystem)
            co_return Cancelled{};
        auto refreshing = fileSystem->refresh();
        co_await refreshing;
        if (!fileSystem)
            co_return Cancelled{};
        if (fileSystem->kind() == Kind::enabled)
            co_return std::nullopt;
        // Comes after the look at the state, so there is at least one refresh whatever the limit,
        // and a success found on the last round beats the timeout. With the default 1200 seconds
        // and pauses of 1.5 seconds, there are about 800 rounds at most, fewer when refreshes are
        // slow.
        if (deadline.hasPassed()) {
            co_return SetupError::timedOut(
                Tarsel::localizedString("Turning on the file system extension timed out."));
        }
        auto pausing = Platform::Concurrency::sleepFor(timing.pollInterval, stop);
        // A false result means that the pause was cut short by the stop token, not that the time
        // was up.
        if (!co_await pausing)
            co_return Cancelled{};
    }
}

QCoro::Task<std::optional<SetupFailure>> DependencyInstaller::installHelper(Progress progress,
                                                                            std::stop_token stop) {
    QPointer<HelperManager> helper = helper_;
    const Timing timing = timing_;
    using State = HelperManager::State;
    if (!helper)
        co_return Cancelled{};

    // The callback is called without a test, so it must not be empty: calling an empty
    // std::function throws.
    progress(RequirementStatus::working(Tarsel::localizedString("Registering helper…")));
    if (auto failure = helper->registerHelper())
        co_return HelperRegistrationError{failure->toStdString()};

    // Every state other than requiresApproval goes straight to the verification below, which then
    // decides whether the helper really works.
    if (helper->state() != State::requiresApproval) {
        progress(RequirementStatus::working(connectingText()));
    } else {
        // There is no settings page for this on Linux: the user allows it where the system asks.
        progress(RequirementStatus::actionRequired(
            Tarsel::localizedString("Allow Tarsel to run in the background, then come back.")));
        const Deadline deadline(timing.limit);
        for (;;) {
            // Here the deadline is tested before the state, unlike in the file system step: an
            // approval given during the last pause is not seen once the limit has passed.
            if (deadline.hasPassed())
                co_return SetupError::timedOut(Tarsel::localizedString("Helper approval timed out."));
            if (stop.stop_requested())
                co_return Cancelled{};
            helper->refreshStatus(); // every state but enabled keeps polling
            if (helper->state() == State::enabled) {
                progress(RequirementStatus::working(connectingText()));
                break;
            }
            auto pausing = Platform::Concurrency::sleepFor(timing.pollInterval, stop);
            if (!co_await pausing)
                co_return Cancelled{};
        }
    }

    // A newly started helper may need a moment to answer, hence several attempts. A pause follows
    // each failed one, the last included, so with the defaults five failures take at least five
    // seconds. The stop token acts only in the pauses, and an attempt that succeeds still counts
    // after a stop request.
    for (int attempt = 0; attempt < timing.verifyAttempts; ++attempt) {
        auto verifying = helper->verifyHelper();
        const bool verified = co_await verifying;
        if (!helper)
            co_return Cancelled{};
        if (verified)
            co_return std::nullopt;
        auto pausing = Platform::Concurrency::sleepFor(timing.verifyPause, stop);
        if (!co_await pausing)
            co_return Cancelled{};
    }
    if (!helper)
        co_return Cancelled{};
    // The manager's own error says more than the general text, so it is preferred whenever there
    // is one.
    if (!helper->lastError().isEmpty())
        co_return SetupError::failed(helper->lastError().toStdString());
    co_return SetupError::failed(Tarsel::localizedString("The helper didn't respond."));
}

} // namespace Tarsel
