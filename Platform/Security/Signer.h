// Making signatures: used by the build's signing tool and by tests, never by the shipped programs
// (they hold no private key).
#pragma once

#include <optional>
#include <string>

namespace Platform::Security {

// Writes `<program>.sig` for the file at `program`, naming `identifier` and `team` and signed with
// the Ed25519 private key in the PEM file `keyPath`. Returns why it failed, or nothing. The key's
// bytes never appear in the text returned.
std::optional<std::string> signProgram(const std::string &program, const std::string &identifier,
                                       const std::optional<std::string> &team,
                                       const std::string &keyPath);

} // namespace Platform::Security
