/*
 * Maps each request to a policy action and asks the authority whether the client may perform it.
 * An empty optional means two different things here: no action needed from authorizationAction,
 * and no objection from authorizationRefusal.
 */
#include "Helper/HelperAuthorization.h"

#include "Helper/HelperText.h"

#include <type_traits>
#include <variant>

namespace Tarsel::Helper {

std::optional<std::string> authorizationAction(const HelperRequest &request) {
    return std::visit(
        [](const auto &payload) -> std::optional<std::string> {
            using Payload = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, HelperRequest::Handshake>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<Payload, RemountRequest>) {
                return mountAction;
            } else if constexpr (std::is_same_v<Payload, UnmountRequest>) {
                return unmountAction;
            } else if constexpr (std::is_same_v<Payload, CheckRequest>) {
                // The one payload whose content decides the action: a check that also repairs
                // needs the repair permission.
                return payload.repair ? repairAction : checkAction;
            } else if constexpr (std::is_same_v<Payload, HealthRequest>) {
                return healthAction;
            } else {
                // Every payload type not named above ends here, so a new kind of request asks for
                // the format permission until it gets a branch of its own.
                return formatAction;
            }
        },
        request.payload);
}

std::optional<HelperError> authorizationRefusal(const Platform::Security::Authority *authority,
                                                const std::optional<ClientProcess> &client,
                                                const HelperRequest &request) {
    const auto action = authorizationAction(request);
    // Handshakes and root pass before the authority is looked at, so both work even when there is
    // none.
    if (!action || (client && client->uid == 0)) {
        return std::nullopt;
    }
    const HelperError refused{
        HelperError::Code::notAuthorized,
        TARSEL_TRANSLATE_NOOP("Tarsel", "You aren't allowed to do this with Tarsel on this computer.")};
    // Without a named client or an authority nothing can be asked, and the answer is a refusal.
    if (!client || !authority) {
        return HelperError{refused.code, refused.message,
                           "The client process can't be named to the system's policy."};
    }
    const auto result = authority->check(*client, *action);
    if (result.authorized) {
        return std::nullopt;
    }
    // A check that failed and a plain denial share code and message; only the detail tells them
    // apart.
    if (result.failure) {
        return HelperError{refused.code, refused.message, *result.failure};
    }
    return HelperError{refused.code, refused.message, "Not authorized for " + *action + "."};
}

} // namespace Tarsel::Helper
