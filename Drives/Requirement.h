// The one-time approvals that stand between a new installation and writing to NTFS drives: Tarsel's
// file system turned on, and (before system version 26) the background helper allowed. Raw values
// are the case names and compare case-sensitively.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Tarsel {

class Requirement {
public:
    enum Value { fileSystemExtension, helper };

    constexpr Requirement(Value value) : value_(value) {}
    constexpr Value value() const { return value_; }

    static const std::array<Requirement, 2> allCases;

    std::string rawValue() const;
    std::string id() const { return rawValue(); }
    // Nothing for a raw value that names no requirement (also one that differs only in case).
    static std::optional<Requirement> fromRawValue(std::string_view raw);

    // A localized one-line description, and a paragraph that tells why it is needed.
    std::string summary() const;
    std::string explanation() const;

    constexpr bool operator==(const Requirement &) const = default;
    constexpr bool operator<(const Requirement &other) const { return value_ < other.value_; }

private:
    Value value_;
};

inline constexpr std::array<Requirement, 2> Requirement::allCases = {
    Requirement::fileSystemExtension, Requirement::helper};

} // namespace Tarsel
