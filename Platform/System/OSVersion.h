// The version of the operating system, in the numbering the system's feature checks use.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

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

// The running system's own release as people name it: the major and minor number of Debian's
// release (/etc/debian_version), such as "12.11"; "12" where only a major number is given, empty
// where the file is missing or names no numbered release (a testing system says "trixie/sid").
std::string systemVersionText();
// The same from the text of a debian_version file.
std::string systemVersionText(std::string_view debianVersion);

} // namespace Platform
