/*
 * Turns a requirement into its raw value and its localized texts, and a raw value back into a
 * requirement. The lookup runs rawValue() over allCases, so the names are written down once. The
 * texts branch on the same two-way test: fileSystemExtension, or else helper.
 */
#include "Drives/Requirement.h"

#include "Platform/Bundle/Localized.h"

namespace Tarsel {

// A third value would be named "helper" too until it gets a branch of its own here.
std::string Requirement::rawValue() const {
    return value_ == fileSystemExtension ? "fileSystemExtension" : "helper";
}

std::optional<Requirement> Requirement::fromRawValue(std::string_view raw) {
    for (Requirement requirement : allCases)
        if (requirement.rawValue() == raw)
            return requirement;
    return std::nullopt;
}

std::string Requirement::summary() const {
    if (value_ == fileSystemExtension)
        return Tarsel::localizedString("Lets your computer read and write NTFS drives");
    return Tarsel::localizedString("Switches drives to Tarsel automatically");
}

std::string Requirement::explanation() const {
    if (value_ == fileSystemExtension) {
        return Tarsel::localizedString("Tarsel includes its own NTFS file system, built on FUSE. Nothing "
                               "else gets installed. An administrator turns it on once.");
    }
    return Tarsel::localizedString(
        "On older systems, the system's own read-only driver sometimes opens NTFS drives first. "
        "Tarsel's helper hands them over to Tarsel automatically, so you never type a password. "
        "The system asks you to allow it once.");
}

} // namespace Tarsel
