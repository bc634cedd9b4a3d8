/*
 * Vets each incoming connection and wires the accepted ones to a service of their own. The tests
 * run from the helper's own state to the client's: a requirement must exist, the helper must be
 * current, and then the peer must pass verification. Only after that are handlers installed,
 * activity counted and the connection resumed.
 */
#include "Helper/HelperListenerDelegate.h"

#include "Helper/HelperLog.h"

#include <atomic>

namespace Tarsel::Helper {

std::optional<Platform::Security::CodeRequirement>
makeClientRequirement(const std::optional<std::string> &team) {
    if (!team) {
        logError("Helper has no team identifier (ad-hoc signed?). Refusing all connections.");
        return std::nullopt;
    }
    return Platform::Security::CodeRequirement{clientIdentifier, *team};
}

HelperListenerDelegate::HelperListenerDelegate(
    std::optional<Platform::Security::CodeRequirement> clientRequirement,
    LaunchIdentity launchIdentity, std::shared_ptr<IdleExitController> idle,
    std::shared_ptr<const HelperSystem> system)
    : clientRequirement_(std::move(clientRequirement)), launchIdentity_(std::move(launchIdentity)),
      idle_(std::move(idle)), system_(std::move(system)) {}

bool HelperListenerDelegate::shouldAcceptNewConnection(Platform::XPC::PeerConnection &connection) {
    if (!clientRequirement_) {
        return false;
    }
    if (launchIdentity_.isOutOfDate()) {
        logInfo("Tarsel was updated; this helper is out of date and quits so the new one can "
                "start.");
        // Comes before the client is verified, so any connection attempt is enough to make an
        // outdated helper retire.
        idle_->retire();
        return false;
    }
    // Both demands are set before verify(), which decides on the connection.
    connection.setCodeSigningRequirement(*clientRequirement_);
    connection.requireTrustedProcess();
    // A client that fails is refused without a word, and it was no activity.
    if (!connection.verify()) {
        return false;
    }
    // Stays empty when the start time can't be read. The connection is still accepted, but
    // authorizationRefusal turns down everything except a handshake for a client without a name.
    std::optional<ClientProcess> client;
    if (const auto started = connection.processStartTime()) {
        client = ClientProcess{connection.processIdentifier(), *started,
                               connection.effectiveUserIdentifier()};
    }
    auto service = std::make_shared<const HelperService>(connection.effectiveUserIdentifier(),
                                                         connection.effectiveGroupIdentifier(),
                                                         system_, idle_, client);
    connection.setMessageHandler(
        [service](std::string message, Platform::XPC::PeerConnection::Reply reply) {
            // The handler's copy of the shared pointer keeps the service alive as long as the
            // handler exists.
            service->perform(message, std::move(reply));
        });
    // Whichever handler runs first ends the connection's activity, once.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    auto endOnce = [ended, idle = idle_] {
        // exchange returns the former value, so only the first caller sees false. A second
        // endActivity would take away activity that belongs to another connection.
        if (!ended->exchange(true)) {
            idle->endActivity();
        }
    };
    connection.setInvalidationHandler(endOnce);
    connection.setInterruptionHandler(endOnce);
    // Counted before resume(), since a handler could otherwise end the activity before it had
    // begun.
    idle_->beginActivity();
    connection.resume();
    logInfo("Accepted connection from pid " + std::to_string(connection.processIdentifier()) +
            ", uid " + std::to_string(connection.effectiveUserIdentifier()));
    return true;
}

} // namespace Tarsel::Helper
