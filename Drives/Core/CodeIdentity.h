// The running program's own code-signing team, as its verified signature names it.
#pragma once

#include <optional>
#include <string>

namespace Tarsel {

// The team identifier of the running program's signature, or nothing when the program is not
// signed, its signature does not verify, or it was signed without a team. Read anew on each call.
std::optional<std::string> codeSigningTeamIdentifier();

} // namespace Tarsel
