#include "Drives/Core/Drive.h"

#include <algorithm>
#include <cctype>

namespace Tarsel {
namespace {

std::string convertedCase(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [convert](unsigned char c) { return static_cast<char>(convert(c)); });
    return result;
}

std::string fatName(std::optional<std::string_view> description) {
    if (!description || description->find("FAT32") != std::string_view::npos) {
        return "FAT32";
    }
    if (description->find("FAT16") != std::string_view::npos) {
        return "FAT16";
    }
    if (description->find("FAT12") != std::string_view::npos) {
        return "FAT12";
    }
    return "FAT32";
}

} // namespace

Drive Drive::with(Access newAccess, std::optional<std::string> newMountPoint) const {
    Drive copy = *this;
    copy.access = newAccess;
    copy.mountPoint = std::move(newMountPoint);
    copy.isDisconnected = false;
    return copy;
}

std::string Drive::formatDisplayName(std::string_view type,
                                     std::optional<std::string_view> description) {
    const std::string lower = convertedCase(type, ::tolower);
    if (lower == "exfat") {
        return "exFAT";
    }
    if (lower == "msdos") {
        return fatName(description);
    }
    if (lower == "apfs") {
        return "APFS";
    }
    if (lower == "hfs") {
        return "Mac OS Extended";
    }
    if (lower == "ntfs" || lower == "tarsel") {
        return "NTFS";
    }
    if (lower == "udf") {
        return "UDF";
    }
    if (lower == "cd9660") {
        return "CD";
    }
    return convertedCase(type, ::toupper);
}

} // namespace Tarsel
