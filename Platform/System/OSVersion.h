// The version of the operating system, in the numbering the system's feature checks use.
#pragma once

#include <compare>
#include <optional>

namespace Platform {

struct OSVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    auto operator<=>(const OSVersion &) const = default;
};

// The running system's version; the one set for testing when there is one.
OSVersion osVersion();

// Makes osVersion() answer `version` (nullopt returns to the real one). For tests.
void setOSVersionForTesting(std::optional<OSVersion> version);

} // namespace Platform
