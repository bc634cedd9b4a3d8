// Who may ask the helper for what: each kind of request that changes a drive, and the reading of a
// drive's health log (which needs root), is an action of the helper's polkit policy
// (com.tarsel.app.helper.policy), checked for the process that sent it.
// Root is always allowed; a handshake needs no permission.
#pragma once

#include "Drives/Core/HelperProtocol.h"
#include "Platform/Security/Authorization.h"

#include <optional>
#include <string>
#include <sys/types.h>

namespace Tarsel::Helper {

inline constexpr const char *mountAction = "com.tarsel.app.helper.mount";
inline constexpr const char *unmountAction = "com.tarsel.app.helper.unmount";
inline constexpr const char *ejectAction = "com.tarsel.app.helper.eject";
inline constexpr const char *checkAction = "com.tarsel.app.helper.check";
inline constexpr const char *repairAction = "com.tarsel.app.helper.repair";
inline constexpr const char *formatAction = "com.tarsel.app.helper.format";
inline constexpr const char *healthAction = "com.tarsel.app.helper.health";

// The action a request needs; nothing for a handshake.
std::optional<std::string> authorizationAction(const HelperRequest &request);

// The client process as the authority names it: pid, start time and user.
using ClientProcess = Platform::Security::AuthorizationSubject;

// Whether `client` may send `request`: nothing when it may, the error to reply otherwise.
std::optional<HelperError> authorizationRefusal(const Platform::Security::Authority *authority,
                                                const std::optional<ClientProcess> &client,
                                                const HelperRequest &request);

} // namespace Tarsel::Helper
