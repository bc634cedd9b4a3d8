/*
 * Passes on the team from the platform's check of the running program, reading the identity only
 * when that check succeeded.
 */
#include "Drives/Core/CodeIdentity.h"

#include "Platform/Security/CodeSigning.h"

namespace Tarsel {

std::optional<std::string> codeSigningTeamIdentifier() {
    const auto verification = Platform::Security::ownIdentity();
    return verification ? verification.identity->team : std::nullopt;
}

} // namespace Tarsel
