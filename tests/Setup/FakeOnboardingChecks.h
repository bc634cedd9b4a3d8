// The drive services' checks and set-ups as the onboarding tests set them: a status per
// requirement that each check answers, the requirements that wait for a restart, and set-ups that
// report progress, are counted, and end when the test lets them.
#pragma once

#include "Setup/OnboardingViewModel.h"

#include "Platform/Concurrency/ContinuationGate.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace tarsel::test {

class FakeOnboardingChecks : public Tarsel::OnboardingChecks {
public:
    using Requirement = Tarsel::Requirement;
    using RequirementStatus = Tarsel::RequirementStatus;
    using Failure = std::optional<Tarsel::SetupFailure>;

    QCoro::Task<RequirementStatus> check(Requirement requirement) override {
        ++checks[requirement];
        auto found = answers.find(requirement);
        co_return found == answers.end() ? RequirementStatus::missing() : found->second;
    }
    QCoro::Task<Failure> install(Requirement requirement,
                                 Tarsel::DependencyInstaller::Progress progress,
                                 std::stop_token) override {
        ++installs[requirement];
        if (installProgress)
            progress(*installProgress);
        auto gate = Platform::Concurrency::ContinuationGate<Failure>::make();
        pendingInstall = gate;
        auto ending = gate->wait();
        Failure failure = co_await ending;
        co_return failure;
    }
    bool waitsForRestart(Requirement requirement) const override {
        return restarts.contains(requirement);
    }

    // Ends the set-up that runs, with `failure` (nothing: it succeeded).
    void endInstall(Failure failure = std::nullopt) {
        if (auto gate = std::move(pendingInstall))
            gate->complete(std::move(failure));
    }

    std::map<Requirement, RequirementStatus> answers;
    std::set<Requirement> restarts;
    std::optional<RequirementStatus> installProgress;
    std::map<Requirement, int> checks;
    std::map<Requirement, int> installs;
    std::shared_ptr<Platform::Concurrency::ContinuationGate<Failure>> pendingInstall;
};

} // namespace tarsel::test
