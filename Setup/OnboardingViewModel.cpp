/*
 * Drives the guided setup as a small state machine: checks and set-ups run as coroutines, their
 * results land in one status map, and advanceIfReady() leaves the requirements step once every
 * entry is satisfied. checkAll() runs the checks one after another, then picks the selected
 * requirement and decides through updateWatching() whether a polling loop is needed. The active
 * set-up is the shared guard that the checks, the loop and the step change all consult. The phase
 * and the step to return to are kept in the defaults, so they survive a restart of the app.
 * Coroutines here outlive the calls that start them, so they test that the model still exists
 * after each wait.
 */
#include "Setup/OnboardingViewModel.h"

#include "Drives/DependencyChecker.h"
#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"
#include "Drives/UpdateTracking.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"
#include "Platform/System/OSVersion.h"

#include <QGuiApplication>
#include <QPointer>

namespace Tarsel {
namespace {

const QString phaseKey = QStringLiteral("onboarding.phase");
const QString reopenedFromKey = QStringLiteral("onboarding.reopenedFrom");

template <class Case> bool is(const RequirementStatus &status) {
    return std::holds_alternative<Case>(status.value);
}

// From system version 26 on only the file system; before it the helper too.
std::vector<Requirement> applyingRequirements() {
    if (Platform::osVersion() >= Platform::OSVersion{26, 0, 0})
        return {Requirement::fileSystemExtension};
    // The order counts: checkAll() checks and firstUnsatisfied() picks in it, so the file system
    // comes before the helper.
    return {Requirement::fileSystemExtension, Requirement::helper};
}

// Sends each request to the helper's or the file system's service; whatever isn't the helper is
// treated as the file system.
class DependencyChecks : public OnboardingChecks {
public:
    DependencyChecks(HelperManager &helper, FileSystemExtensionStatus &fileSystem,
                     const UpdateTracking &updates)
        : helper_(&helper), fileSystem_(&fileSystem), updates_(updates),
          checker_(helper, fileSystem, updates), installer_(helper, fileSystem) {}

    QCoro::Task<RequirementStatus> check(Requirement requirement) override {
        if (requirement == Requirement::helper)
            return checker_.checkHelper();
        return checker_.checkFileSystem();
    }
    QCoro::Task<std::optional<SetupFailure>> install(Requirement requirement,
                                                     DependencyInstaller::Progress progress,
                                                     std::stop_token stop) override {
        if (requirement == Requirement::helper)
            return installer_.installHelper(std::move(progress), stop);
        return installer_.installFileSystem(std::move(progress), stop);
    }
    bool waitsForRestart(Requirement requirement) const override {
        // Answered from the services' present state, without a check. A file system that isn't
        // found waits for a restart only if an update came since the last boot; not found without
        // such an update gives false. Once the service object is gone the answer is false too.
        if (requirement == Requirement::helper)
            return helper_ && helper_->needsMacRestart();
        return fileSystem_ && fileSystem_->kind() == FileSystemExtensionStatus::Kind::notFound &&
               updates_.updatedSinceBoot();
    }

private:
    QPointer<HelperManager> helper_;
    QPointer<FileSystemExtensionStatus> fileSystem_;
    // A plain reference, unlike the two guarded pointers above: the update tracking must outlive
    // this object.
    const UpdateTracking &updates_;
    DependencyChecker checker_;
    DependencyInstaller installer_;
};

// A failure of another kind gives an empty text. runSetUp() filters out cancellation before it
// asks, so a cancelled set-up never shows as a failure with no reason.
std::string failureText(const SetupFailure &failure) {
    if (const auto *error = std::get_if<SetupError>(&failure))
        return error->errorDescription();
    if (const auto *registration = std::get_if<HelperRegistrationError>(&failure))
        return registration->description;
    return {};
}

} // namespace

std::shared_ptr<OnboardingChecks> makeDependencyChecks(HelperManager &helper,
                                                       FileSystemExtensionStatus &fileSystem,
                                                       const UpdateTracking &updates) {
    return std::make_shared<DependencyChecks>(helper, fileSystem, updates);
}

OnboardingViewModel::OnboardingViewModel(HelperManager &helper,
                                         FileSystemExtensionStatus &fileSystem,
                                         std::shared_ptr<OnboardingChecks> checks,
                                         UserDefaults &defaults, Settings settings,
                                         QObject *parent)
    : QObject(parent), helper_(helper), fileSystem_(fileSystem), checks_(std::move(checks)),
      defaults_(defaults), settings_(std::move(settings)), requirements_(applyingRequirements()),
      helperWasRestarting_(helper.isRestarting()) {
    // Set directly, without setPhase(), so start-up neither writes the value back nor signals. A
    // missing or unknown text starts at the welcome step.
    if (auto stored = defaults_.string(phaseKey))
        phase_ = phaseFromRawValue(*stored).value_or(Phase::welcome);

    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive && phase_ != Phase::welcome)
                        checkAll();
                });
    }
    connect(&helper_, &HelperManager::isRestartingChanged, this, [this] {
        const bool restarting = helper_.isRestarting();
        // The last value is kept to find the end of a restart: true then false checks the helper,
        // false then true is only remembered, and a repeated value is ignored. It is seeded in the
        // constructor, so a restart already under way is caught as well.
        if (restarting == helperWasRestarting_)
            return;
        helperWasRestarting_ = restarting;
        if (!restarting && std::ranges::count(requirements_, Requirement::helper) > 0)
            check(Requirement::helper);
    });
}

OnboardingViewModel::~OnboardingViewModel() {
    // Running tasks see the model gone when they resume; these end their waits now.
    setupStop_.request_stop();
    if (watchTask_)
        watchTask_->request_stop();
}

QString OnboardingViewModel::rawValue(Phase phase) {
    switch (phase) {
    case Phase::welcome:
        return QStringLiteral("welcome");
    case Phase::requirements:
        return QStringLiteral("requirements");
    case Phase::plugIn:
        return QStringLiteral("plugIn");
    case Phase::finished:
        return QStringLiteral("finished");
    }
    return QStringLiteral("welcome");
}

// Compares against rawValue(), so both directions share one spelling. A new phase must be added to
// this list too, or its stored text is read as no phase.
std::optional<OnboardingViewModel::Phase> OnboardingViewModel::phaseFromRawValue(const QString &raw) {
    for (Phase phase : {Phase::welcome, Phase::requirements, Phase::plugIn, Phase::finished})
        if (rawValue(phase) == raw)
            return phase;
    return std::nullopt;
}

// Has no equality test, unlike the other setters: setting the present phase again stores and
// signals it again.
void OnboardingViewModel::setPhase(Phase phase) {
    const Phase old = phase_;
    phase_ = phase;
    phaseDidChange(old);
}

void OnboardingViewModel::setPhase(const QString &phase) {
    if (auto named = phaseFromRawValue(phase))
        setPhase(*named);
}

void OnboardingViewModel::phaseDidChange(Phase old) {
    defaults_.setValue(phaseKey, rawValue(phase_));
    // Phases compare in the order they are declared, and the old one is capped at plugIn.
    // Requirements to plugIn is forward, plugIn to requirements is backward, and finished to
    // plugIn still counts as forward, since min(finished, plugIn) is plugIn. Set before the
    // signal, because phaseChanged announces this value too.
    navigatesForward_ = phase_ >= std::min(old, Phase::plugIn);
    emit phaseChanged();
}

void OnboardingViewModel::setSelected(Requirement requirement) {
    if (requirement == selected_)
        return;
    selected_ = requirement;
    emit selectedChanged();
}

void OnboardingViewModel::setSelectedName(const QString &name) {
    if (auto requirement = Requirement::fromRawValue(name.toStdString()))
        setSelected(*requirement);
}

QStringList OnboardingViewModel::requirementNames() const {
    QStringList names;
    for (Requirement requirement : requirements_)
        names << QString::fromStdString(requirement.rawValue());
    return names;
}

QString OnboardingViewModel::activeSetupName() const {
    return activeSetup_ ? QString::fromStdString(activeSetup_->rawValue()) : QString();
}

// The map starts empty; a requirement gets its entry with its first check or set-up, and reads as
// unknown until then.
RequirementStatus OnboardingViewModel::status(Requirement requirement) const {
    auto found = statuses_.find(requirement);
    return found == statuses_.end() ? RequirementStatus::unknown() : found->second;
}

// A requirement without an entry counts as unmet, so this can't be true before each one has a
// result.
bool OnboardingViewModel::allSatisfied() const {
    for (Requirement requirement : requirements_) {
        auto found = statuses_.find(requirement);
        if (found == statuses_.end() || !is<RequirementStatus::Satisfied>(found->second))
            return false;
    }
    return true;
}

// True when every requirement is satisfied or working and at least one is working without the user
// having started it. With the file system satisfied and the helper working, the answer is true
// while no set-up is active, and false while the active set-up is the helper's.
bool OnboardingViewModel::isFinishingUpdate() const {
    if (allSatisfied())
        return false;
    for (Requirement requirement : requirements_) {
        auto found = statuses_.find(requirement);
        if (found == statuses_.end())
            return false;
        const bool working = is<RequirementStatus::Working>(found->second);
        if (!working && !is<RequirementStatus::Satisfied>(found->second))
            return false;
        if (working && activeSetup_ == requirement)
            return false;
    }
    return true;
}

bool OnboardingViewModel::needsRestart() const {
    for (Requirement requirement : requirements_)
        if (checks_->waitsForRestart(requirement))
            return true;
    return false;
}

std::optional<Requirement> OnboardingViewModel::firstUnsatisfied() const {
    for (Requirement requirement : requirements_)
        if (!is<RequirementStatus::Satisfied>(status(requirement)))
            return requirement;
    return std::nullopt;
}

// An equal status is dropped, so the repeated checks of the watch loop don't make the views reread
// everything when nothing has changed.
void OnboardingViewModel::setEntry(Requirement requirement, RequirementStatus status) {
    auto found = statuses_.find(requirement);
    if (found != statuses_.end() && found->second == status)
        return;
    statuses_[requirement] = std::move(status);
    emit statusesChanged();
}

void OnboardingViewModel::setActiveSetup(std::optional<Requirement> requirement) {
    if (requirement == activeSetup_)
        return;
    activeSetup_ = requirement;
    emit activeSetupChanged();
    emit statusesChanged(); // isFinishingUpdate depends on it
}

QCoro::Task<> OnboardingViewModel::check(Requirement requirement) {
    // The model can be destroyed during any wait. This pointer turns null then, and no member may
    // be touched after a co_await until it has been tested.
    QPointer<OnboardingViewModel> self(this);
    const RequirementStatus before = status(requirement);
    // Only the first check shows "checking". Later ones leave the previous result in place until
    // the new one arrives, so the views don't flicker.
    if (is<RequirementStatus::Unknown>(before))
        setEntry(requirement, RequirementStatus::checking());
    // Keeps the checks object alive through the wait, even if the model and its own pointer go
    // first.
    std::shared_ptr<OnboardingChecks> checks = checks_;
    auto checking = checks->check(requirement);
    RequirementStatus result = co_await checking;
    if (!self)
        co_return;
    // Tested after the wait, not before it, because setUp() may have been called while the check
    // ran.
    if (activeSetup_ != requirement)
        setEntry(requirement, std::move(result));
    advanceIfReady();
}

QCoro::Task<> OnboardingViewModel::checkAll() {
    QPointer<OnboardingViewModel> self(this);
    const std::vector<Requirement> requirements = requirements_;
    for (Requirement requirement : requirements) {
        // Tested in each round, since a set-up can begin while an earlier check waits. The
        // requirement being set up gets its status from the set-up instead.
        if (activeSetup_ == requirement)
            continue;
        auto checking = check(requirement);
        co_await checking;
        if (!self)
            co_return;
    }
    // Signalled once in the model's life, after the first full pass; checkAllFinished below
    // follows every completed pass.
    if (!hasChecked_) {
        hasChecked_ = true;
        emit checked();
    }
    // While a set-up runs the selection stays where it is, so the view isn't pulled away from it.
    if (auto first = firstUnsatisfied(); first && !activeSetup_)
        setSelected(*first);
    updateWatching();
    advanceIfReady();
    emit checkAllFinished();
}

void OnboardingViewModel::setUp(Requirement requirement) {
    if (activeSetup_)
        return;
    // Taken before anything waits: a second press in the same turn finds it running.
    setActiveSetup(requirement);
    // Written after the active set-up is recorded. The other way round, a working entry with no
    // active set-up could make isFinishingUpdate() true for a moment.
    setEntry(requirement, RequirementStatus::working(Tarsel::localizedString("Starting…")));
    runSetUp(requirement);
}

void OnboardingViewModel::setUp(const QString &requirement) {
    if (auto named = Requirement::fromRawValue(requirement.toStdString()))
        setUp(*named);
}

QCoro::Task<> OnboardingViewModel::runSetUp(Requirement requirement) {
    QPointer<OnboardingViewModel> self(this);
    std::shared_ptr<OnboardingChecks> checks = checks_;
    // Holds the guarded pointer rather than the model, so a progress report that comes after the
    // model is gone does nothing.
    auto progress = [self, requirement](const RequirementStatus &status) {
        if (self)
            self->setEntry(requirement, status);
    };
    auto installing = checks->install(requirement, progress, setupStop_.get_token());
    const std::optional<SetupFailure> failure = co_await installing;
    if (!self)
        co_return;
    // Must come before the check below: check() drops the result for the active requirement, and
    // advanceIfReady() won't move while a set-up is active.
    setActiveSetup(std::nullopt);
    // A failure keeps its reason on show, so no check follows that would overwrite it. Success and
    // cancellation both end in a fresh check, which replaces the last progress message with the
    // real state.
    if (failure && !std::holds_alternative<Platform::Concurrency::Cancelled>(*failure)) {
        setEntry(requirement, RequirementStatus::failed(failureText(*failure)));
    } else {
        auto checking = check(requirement);
        co_await checking;
        if (!self)
            co_return;
    }
    // The set-up may have left its requirement waiting for the user, or ended the last such wait,
    // so the need for the loop is decided again.
    updateWatching();
}

void OnboardingViewModel::resetHelper() {
    runHelperTool(true);
}

void OnboardingViewModel::removeHelper() {
    runHelperTool(false);
}

// When registering again or removing fails, the run ends with the error and the helper's entry
// stays as it was; the check runs only after success.
QCoro::Task<> OnboardingViewModel::runHelperTool(bool registerAgain) {
    QPointer<OnboardingViewModel> self(this);
    auto unregistering = helper_.unregisterHelper();
    const std::optional<QString> unregisterError = co_await unregistering;
    if (!self)
        co_return;
    if (registerAgain) {
        if (const std::optional<QString> error = helper_.registerHelper()) {
            emit helperToolFinished(*error);
            co_return;
        }
    } else if (unregisterError) {
        emit helperToolFinished(*unregisterError);
        co_return;
    }
    auto checking = check(Requirement::helper);
    co_await checking;
    if (self)
        emit helperToolFinished(Tarsel::localized("Done."));
}

// The requirement being set up is left out: its progress reports may ask for an action, but a
// check's result for it would be dropped anyway.
bool OnboardingViewModel::waitsForUser(Requirement requirement) const {
    return activeSetup_ != requirement &&
           is<RequirementStatus::ActionRequired>(status(requirement));
}

// Starts or stops the polling loop to match the phase and the statuses. Neither setPhase() nor
// setEntry() calls it, so code that changes these must call it where the loop should follow.
void OnboardingViewModel::updateWatching() {
    bool needed = false;
    if (phase_ == Phase::requirements)
        for (Requirement requirement : requirements_)
            needed = needed || waitsForUser(requirement);
    if (needed) {
        // A running loop is kept, so repeated calls neither start a second one nor restart its
        // interval.
        if (watchTask_)
            return;
        watchTask_ = std::make_shared<std::stop_source>();
        watch(watchTask_);
    } else if (watchTask_) {
        // The loop shares ownership of its stop source, so the handle can be dropped at once.
        // isWatching() is false from here on, even if that loop still has a last pass to run.
        watchTask_->request_stop();
        watchTask_.reset();
    }
}

// Sleeps first, then checks what waits for the user, and ends when nothing waits any more or a
// stop is seen at the top of a round. The stop source passed in also serves as this loop's
// identity.
QCoro::Task<> OnboardingViewModel::watch(std::shared_ptr<std::stop_source> loop) {
    QPointer<OnboardingViewModel> self(this);
    const auto interval = settings_.watchInterval;
    const std::vector<Requirement> requirements = requirements_;
    for (;;) {
        if (loop->stop_requested())
            co_return;
        // A stop that ends the sleep early still lets this pass run.
        auto sleeping = Platform::Concurrency::sleepFor(interval, loop->get_token());
        co_await sleeping;
        if (!self)
            co_return;
        for (Requirement requirement : requirements) {
            if (!self->waitsForUser(requirement))
                continue;
            auto checking = self->check(requirement);
            co_await checking;
            if (!self)
                co_return;
        }
        // Unlike waitsForUser(), this counts the requirement being set up as well, so the loop
        // goes on while a set-up asks for an action.
        bool waiting = false;
        for (Requirement requirement : requirements)
            waiting = waiting || is<RequirementStatus::ActionRequired>(self->status(requirement));
        if (!waiting) {
            // A newer loop may have taken the handle since this one was stopped.
            if (self->watchTask_ == loop)
                self->watchTask_.reset();
            // Nothing waits for the user, but something may still be unmet: with the file system
            // satisfied and the helper failed, the helper is selected.
            if (auto first = self->firstUnsatisfied())
                self->setSelected(*first);
            co_return;
        }
    }
}

// Acts only in the requirements step, with everything satisfied, no set-up running and no
// walk-through. It can be called after any check, since otherwise it changes nothing.
void OnboardingViewModel::advanceIfReady() {
    if (phase_ != Phase::requirements || walkingThrough_ || !allSatisfied() || activeSetup_)
        return;
    // Returns the user to the step that reopenRequirementsIfNeeded() interrupted: with "plugIn"
    // stored it goes there instead of to finished. The key is removed first, so the return happens
    // once.
    if (auto stored = defaults_.string(reopenedFromKey)) {
        if (auto phase = phaseFromRawValue(*stored)) {
            defaults_.remove(reopenedFromKey);
            setPhase(*phase);
            return;
        }
    }
    setPhase(Phase::finished);
}

void OnboardingViewModel::reopenRequirementsIfNeeded() {
    // Leaves a requirements step that is already complete first, so the test below sees the phase
    // the user would really be in.
    advanceIfReady();
    if (phase_ == Phase::welcome || phase_ == Phase::requirements)
        return;
    for (Requirement requirement : requirements_) {
        // A requirement never checked reads as unknown and counts as not in place, unless it waits
        // for a restart. Call this after the checks have run, or it reopens the step for lack of a
        // result.
        const RequirementStatus entry = status(requirement);
        const bool inPlace = is<RequirementStatus::Working>(entry) ||
                             is<RequirementStatus::Satisfied>(entry) ||
                             is<RequirementStatus::Checking>(entry) ||
                             checks_->waitsForRestart(requirement);
        if (!inPlace) {
            // Stored before the phase changes, while phase_ still names the interrupted step. The
            // early return above keeps welcome and requirements from being stored here.
            defaults_.setValue(reopenedFromKey, rawValue(phase_));
            setPhase(Phase::requirements);
            return;
        }
    }
}

void OnboardingViewModel::startRequirementsAgain() {
    // Forgets the interrupted step, so completing the requirements this time leads to finished.
    defaults_.remove(reopenedFromKey);
    setPhase(Phase::requirements);
    checkAll();
}

void OnboardingViewModel::walkThrough() {
    // Set before the checks start: with everything already satisfied, advanceIfReady() would
    // otherwise leave the step as soon as they end.
    walkingThrough_ = true;
    setPhase(Phase::requirements);
    checkAll();
}

// Doesn't ask whether the requirements are met. Passing false registers nothing and leaves an
// existing login item alone.
void OnboardingViewModel::finish(bool openAtLogin) {
    if (openAtLogin && settings_.loginItem)
        settings_.loginItem->registerService(); // an error is ignored: the settings show the truth
    setPhase(Phase::finished);
}

QString OnboardingViewModel::statusKind(const QString &requirement) const {
    auto named = Requirement::fromRawValue(requirement.toStdString());
    if (!named)
        return QStringLiteral("unknown");
    // Indexed by the position of the status's alternative, so index 2 gives "satisfied". The names
    // must keep the variant's order and number; an alternative added there needs its name here, or
    // the index runs past the table.
    static const char *const names[] = {"working", "actionRequired", "satisfied", "failed",
                                        "unknown", "checking",       "missing"};
    return QString::fromLatin1(names[status(*named).value.index()]);
}

QString OnboardingViewModel::statusText(const QString &requirement) const {
    auto named = Requirement::fromRawValue(requirement.toStdString());
    if (!named)
        return {};
    return std::visit(
        [](const auto &value) -> QString {
            using T = std::decay_t<decltype(value)>;
            // The alternatives with a text are named one by one. A new one that carries text would
            // fall through to the empty string without an error.
            if constexpr (std::is_same_v<T, RequirementStatus::Working>)
                return QString::fromStdString(value.message);
            else if constexpr (std::is_same_v<T, RequirementStatus::ActionRequired>)
                return QString::fromStdString(value.text);
            else if constexpr (std::is_same_v<T, RequirementStatus::Satisfied>)
                return QString::fromStdString(value.detail.value_or(""));
            else if constexpr (std::is_same_v<T, RequirementStatus::Failed>)
                return QString::fromStdString(value.reason);
            else
                return QString();
        },
        status(*named).value);
}

// A requirement not checked yet gets the label of the unknown status; only a name that matches no
// requirement gives an empty text.
QString OnboardingViewModel::statusLabel(const QString &requirement) const {
    auto named = Requirement::fromRawValue(requirement.toStdString());
    return named ? QString::fromStdString(status(*named).label()) : QString();
}

bool OnboardingViewModel::waitsForRestart(const QString &requirement) const {
    auto named = Requirement::fromRawValue(requirement.toStdString());
    return named && checks_->waitsForRestart(*named);
}

// Comes from the requirement itself, as explanation() does, so it's available before any check has
// run.
QString OnboardingViewModel::summary(const QString &requirement) const {
    auto named = Requirement::fromRawValue(requirement.toStdString());
    return named ? QString::fromStdString(named->summary()) : QString();
}

QString OnboardingViewModel::explanation(const QString &requirement) const {
    auto named = Requirement::fromRawValue(requirement.toStdString());
    return named ? QString::fromStdString(named->explanation()) : QString();
}

} // namespace Tarsel
