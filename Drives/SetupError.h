// What a setup step that gives up reports, and everything else that can end one: the user did not
// finish a step in time, the requirement could not be brought into working order, the caller
// cancelled, or the helper's registration failed (its own description, unchanged).
#pragma once

#include "Platform/Concurrency/Concurrency.h"

#include <string>
#include <variant>

namespace Tarsel {

struct SetupError {
    enum class Kind { timedOut, failed };

    Kind kind = Kind::failed;
    std::string text; // localized where it was made, or a text of the helper manager

    static SetupError timedOut(std::string text) { return {Kind::timedOut, std::move(text)}; }
    static SetupError failed(std::string text) { return {Kind::failed, std::move(text)}; }

    // The text itself; there is no failure reason, recovery suggestion or help anchor.
    const std::string &errorDescription() const { return text; }

    bool operator==(const SetupError &) const = default;
};

// The helper manager's registration failed; its description is passed on as it stands.
struct HelperRegistrationError {
    std::string description;
    bool operator==(const HelperRegistrationError &) const = default;
};

using SetupFailure =
    std::variant<SetupError, Platform::Concurrency::Cancelled, HelperRegistrationError>;

} // namespace Tarsel
