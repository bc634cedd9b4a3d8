/*
 * Picks the text shown for a status by visiting its variant: alternatives that carry a text give
 * that text, the others a fixed localized one.
 */
#include "Drives/RequirementStatus.h"

#include "Platform/Bundle/Localized.h"

namespace Tarsel {

std::string RequirementStatus::label() const {
    // One overload for each alternative of Value; std::visit doesn't compile if one is left out.
    struct Label {
        std::string operator()(const Working &s) const { return s.message; }
        std::string operator()(const ActionRequired &s) const { return s.text; }
        std::string operator()(const Satisfied &s) const {
            // Only an absent detail falls back to "Ready"; an empty one is returned as it is.
            return s.detail ? *s.detail
                            : Tarsel::localizedString("Ready", "Status: this requirement is met");
        }
        std::string operator()(const Failed &s) const { return s.reason; }
        std::string operator()(const Unknown &) const { return Tarsel::localizedString("Not checked"); }
        std::string operator()(const Checking &) const { return Tarsel::localizedString("Checking…"); }
        std::string operator()(const Missing &) const { return Tarsel::localizedString("Not set up"); }
    };
    return std::visit(Label{}, value);
}

} // namespace Tarsel
