// The state of the guided setup: which step shows (stored under "onboarding.phase"), where each
// requirement stands, which requirement is being set up, and the loop that keeps statuses fresh
// while the user acts. One instance for the app; main thread only.
//
// The checks and set-ups themselves are the drive services' (DependencyChecker and
// DependencyInstaller, through OnboardingChecks); the model keeps their results. At most one set-up
// runs at a time, and while it runs only it writes its requirement's status: a check of that
// requirement that ends meanwhile is dropped. A set-up counts as running from the call of setUp()
// on, so a second call in the same turn of the event loop starts nothing.
//
// Every activation of the app (outside the welcome step) checks every requirement again, and the
// end of a helper restart checks the helper.
#pragma once

#include "Drives/DependencyInstaller.h"
#include "Drives/Requirement.h"
#include "Drives/RequirementStatus.h"
#include "Platform/ServiceManagement/MainAppService.h"
#include "Platform/UserDefaults/UserDefaults.h"

#include <QObject>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace Tarsel {

class FileSystemExtensionStatus;
class HelperManager;
class UpdateTracking;

// What the model asks of the drive services for one requirement.
class OnboardingChecks {
public:
    virtual ~OnboardingChecks() = default;
    // Never fails: every outcome is a status.
    virtual QCoro::Task<RequirementStatus> check(Requirement requirement) = 0;
    // The guided set-up: nothing once the requirement is met, else why not.
    virtual QCoro::Task<std::optional<SetupFailure>>
    install(Requirement requirement, DependencyInstaller::Progress progress,
            std::stop_token stop) = 0;
    // Whether the requirement only waits for a restart of the computer.
    virtual bool waitsForRestart(Requirement requirement) const = 0;
};

// The drive services' checks and set-ups over the app's helper manager and file-system status.
std::shared_ptr<OnboardingChecks> makeDependencyChecks(HelperManager &helper,
                                                       FileSystemExtensionStatus &fileSystem,
                                                       const UpdateTracking &updates);

struct OnboardingSettings {
    std::chrono::nanoseconds watchInterval = std::chrono::seconds(2);
    // Registers the app as a login item when the setup finishes with it (may be null).
    std::shared_ptr<Platform::ServiceManagement::MainAppService> loginItem;
};

class OnboardingViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString phase READ phaseName WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(bool navigatesForward READ navigatesForward NOTIFY phaseChanged)
    Q_PROPERTY(QString selected READ selectedName WRITE setSelectedName NOTIFY selectedChanged)
    Q_PROPERTY(QStringList requirements READ requirementNames CONSTANT)
    Q_PROPERTY(bool hasChecked READ hasChecked NOTIFY checked)
    Q_PROPERTY(QString activeSetup READ activeSetupName NOTIFY activeSetupChanged)
    Q_PROPERTY(bool allSatisfied READ allSatisfied NOTIFY statusesChanged)
    Q_PROPERTY(bool isFinishingUpdate READ isFinishingUpdate NOTIFY statusesChanged)
    Q_PROPERTY(bool needsRestart READ needsRestart NOTIFY statusesChanged)

public:
    enum class Phase { welcome, requirements, plugIn, finished };

    using Settings = struct OnboardingSettings;

    OnboardingViewModel(HelperManager &helper, FileSystemExtensionStatus &fileSystem,
                        std::shared_ptr<OnboardingChecks> checks,
                        UserDefaults &defaults = UserDefaults::standard(), Settings settings = {},
                        QObject *parent = nullptr);
    ~OnboardingViewModel() override;

    static QString rawValue(Phase phase);
    static std::optional<Phase> phaseFromRawValue(const QString &raw);

    Phase phase() const { return phase_; }
    void setPhase(Phase phase);
    QString phaseName() const { return rawValue(phase_); }
    // A text that names no phase is ignored.
    Q_INVOKABLE void setPhase(const QString &phase);
    bool navigatesForward() const { return navigatesForward_; }
    Requirement selected() const { return selected_; }
    void setSelected(Requirement requirement);
    QString selectedName() const { return QString::fromStdString(selected_.rawValue()); }
    void setSelectedName(const QString &name);
    const std::vector<Requirement> &requirements() const { return requirements_; }
    QStringList requirementNames() const;
    const std::map<Requirement, RequirementStatus> &statuses() const { return statuses_; }
    bool hasChecked() const { return hasChecked_; }
    std::optional<Requirement> activeSetup() const { return activeSetup_; }
    QString activeSetupName() const;

    bool allSatisfied() const;
    bool isFinishingUpdate() const;
    bool needsRestart() const;
    RequirementStatus status(Requirement requirement) const;
    std::optional<Requirement> firstUnsatisfied() const;
    // Whether the loop that re-checks requirements waiting for the user runs.
    bool isWatching() const { return watchTask_ != nullptr; }

    QCoro::Task<> checkAll();
    QCoro::Task<> check(Requirement requirement);
    void setUp(Requirement requirement);
    Q_INVOKABLE void walkThrough();
    Q_INVOKABLE void finish(bool openAtLogin);
    Q_INVOKABLE void startRequirementsAgain();
    void reopenRequirementsIfNeeded();
    void advanceIfReady();
    void updateWatching();

    // For the views, by a requirement's raw value (nothing happens for one that names none).
    Q_INVOKABLE void checkAllRequirements() { checkAll(); }
    Q_INVOKABLE void setUp(const QString &requirement);
    // "working", "actionRequired", "satisfied", "failed", "unknown", "checking" or "missing".
    Q_INVOKABLE QString statusKind(const QString &requirement) const;
    // The status's own text (its message, text, detail or reason), empty for the others.
    Q_INVOKABLE QString statusText(const QString &requirement) const;
    Q_INVOKABLE QString statusLabel(const QString &requirement) const;
    Q_INVOKABLE bool waitsForRestart(const QString &requirement) const;
    Q_INVOKABLE QString summary(const QString &requirement) const;
    Q_INVOKABLE QString explanation(const QString &requirement) const;
    // The System page's helper tools: Reset unregisters the helper (its error ignored) and
    // registers it again; Remove unregisters it. Each ends with helperToolFinished: "Done." and a
    // check of the helper, or the error's text.
    Q_INVOKABLE void resetHelper();
    Q_INVOKABLE void removeHelper();

signals:
    void phaseChanged();
    void selectedChanged();
    void checked();
    void activeSetupChanged();
    void statusesChanged();
    void checkAllFinished();
    void helperToolFinished(const QString &outcome);

private:
    void phaseDidChange(Phase old);
    void setEntry(Requirement requirement, RequirementStatus status);
    void setActiveSetup(std::optional<Requirement> requirement);
    bool waitsForUser(Requirement requirement) const;
    QCoro::Task<> runSetUp(Requirement requirement);
    QCoro::Task<> runHelperTool(bool registerAgain);
    QCoro::Task<> watch(std::shared_ptr<std::stop_source> loop);

    HelperManager &helper_;
    FileSystemExtensionStatus &fileSystem_;
    std::shared_ptr<OnboardingChecks> checks_;
    UserDefaults &defaults_;
    Settings settings_;
    Phase phase_ = Phase::welcome;
    bool navigatesForward_ = true;
    Requirement selected_ = Requirement::fileSystemExtension;
    std::map<Requirement, RequirementStatus> statuses_;
    bool hasChecked_ = false;
    std::optional<Requirement> activeSetup_;
    const std::vector<Requirement> requirements_;
    std::stop_source setupStop_;                  // ends a set-up when the model goes
    std::shared_ptr<std::stop_source> watchTask_; // the running watch loop's
    bool walkingThrough_ = false;
    bool helperWasRestarting_ = false;
};

} // namespace Tarsel
