// Decides which clients may connect: only a process that nobody but root can have changed (its
// program and every library it maps are root's, in folders only root can change; nobody traces
// it) running Tarsel's app signed by the trusted team, and only while this helper is up to date (a helper whose executable was replaced refuses
// every new client and retires). Each accepted connection is served by a HelperService and counts
// as activity until it ends.
#pragma once

#include "Helper/HelperService.h"
#include "Helper/HelperSystem.h"
#include "Helper/IdleExitController.h"
#include "Helper/LaunchIdentity.h"
#include "Platform/Security/CodeSigning.h"
#include "Platform/XPC/Listener.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarsel::Helper {

inline constexpr const char *clientIdentifier = "com.tarsel.app";

// What every client must be: "com.tarsel.app" of `team` (the helper's own, or the test team a
// helper started by the tests was given). Nothing without a team (an unsigned
// build), which is logged once: every client is then refused.
std::optional<Platform::Security::CodeRequirement>
makeClientRequirement(const std::optional<std::string> &team);

class HelperListenerDelegate : public Platform::XPC::ListenerDelegate {
public:
    HelperListenerDelegate(std::optional<Platform::Security::CodeRequirement> clientRequirement,
                           LaunchIdentity launchIdentity, std::shared_ptr<IdleExitController> idle,
                           std::shared_ptr<const HelperSystem> system);

    const std::optional<Platform::Security::CodeRequirement> &clientRequirement() const {
        return clientRequirement_;
    }

    bool shouldAcceptNewConnection(Platform::XPC::PeerConnection &connection) override;

private:
    std::optional<Platform::Security::CodeRequirement> clientRequirement_;
    LaunchIdentity launchIdentity_;
    std::shared_ptr<IdleExitController> idle_;
    std::shared_ptr<const HelperSystem> system_;
};

} // namespace Tarsel::Helper
