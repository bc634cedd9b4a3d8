// Where one setup requirement stands, and the label the setup shows for it.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace Tarsel {

// One variant holds the state, so a text exists only in the states that define one. Built with the
// functions below and read through label() or the value itself.
struct RequirementStatus {
    struct Working {
        std::string message;
        // std::variant compares with the == of its alternatives, so each one needs this, even the
        // empty ones.
        bool operator==(const Working &) const = default;
    };
    struct ActionRequired {
        std::string text;
        bool operator==(const ActionRequired &) const = default;
    };
    struct Satisfied {
        // Without a detail, label() shows a general text.
        std::optional<std::string> detail;
        bool operator==(const Satisfied &) const = default;
    };
    struct Failed {
        std::string reason;
        bool operator==(const Failed &) const = default;
    };
    struct Unknown {
        bool operator==(const Unknown &) const = default;
    };
    struct Checking {
        bool operator==(const Checking &) const = default;
    };
    struct Missing {
        bool operator==(const Missing &) const = default;
    };
    using Value =
        std::variant<Working, ActionRequired, Satisfied, Failed, Unknown, Checking, Missing>;

    // Named explicitly because a default-constructed variant holds its first alternative, here a
    // Working with an empty message.
    Value value = Unknown{};

    static RequirementStatus working(std::string message) { return {Working{std::move(message)}}; }
    static RequirementStatus actionRequired(std::string text) {
        return {ActionRequired{std::move(text)}};
    }
    static RequirementStatus satisfied(std::optional<std::string> detail = std::nullopt) {
        return {Satisfied{std::move(detail)}};
    }
    static RequirementStatus failed(std::string reason) { return {Failed{std::move(reason)}}; }
    static RequirementStatus unknown() { return {Unknown{}}; }
    static RequirementStatus checking() { return {Checking{}}; }
    static RequirementStatus missing() { return {Missing{}}; }

    // The text shown as the requirement's status.
    std::string label() const;

    // Equal means the same alternative with the same text: working("a") differs from working("b")
    // and from failed("a").
    bool operator==(const RequirementStatus &) const = default;
};

} // namespace Tarsel
