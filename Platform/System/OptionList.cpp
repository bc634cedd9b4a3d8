/*
 * Splits option text without copying: optionParts cuts and trims, and the two lookups scan its
 * result from the front. The returned views point into the caller's text, which must outlive them.
 */
#include "Platform/System/OptionList.h"

namespace Platform {

namespace {

std::string_view trimmed(std::string_view part) {
    const auto first = part.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = part.find_last_not_of(" \t");
    return part.substr(first, last - first + 1);
}

} // namespace

std::vector<std::string_view> optionParts(std::string_view list) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto comma = list.find(',');
        // With no comma left, npos makes substr take the whole remainder.
        std::string_view part = trimmed(list.substr(0, comma));
        if (!part.empty())
            parts.push_back(part);
        if (comma == std::string_view::npos)
            return parts;
        list.remove_prefix(comma + 1);
    }
}

bool hasOption(std::string_view list, std::string_view option) {
    for (std::string_view part : optionParts(list))
        if (part == option)
            return true;
    return false;
}

// For "user_id=0" and the name "user_id", index 7 holds '=' and the result is "0"; the size test
// keeps that index in range. "user_id=" gives an empty value, not nullopt.
std::optional<std::string_view> optionValue(std::string_view list, std::string_view name) {
    for (std::string_view part : optionParts(list))
        if (part.size() > name.size() && part.starts_with(name) && part[name.size()] == '=')
            return part.substr(name.size() + 1);
    return std::nullopt;
}

} // namespace Platform
