/*
 * Tells whether a disk is NTFS; the first known field settles it alone, so the type "msdos" gives
 * false even when the content is Windows_NTFS.
 */
#include "Drives/Core/DiskInfo.h"

#include <algorithm>
#include <cctype>

namespace Tarsel {
namespace {

std::string lowercased(std::string text) {
    // The unsigned char matters: std::tolower is undefined for most negative values, which a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

bool DiskInfo::isNTFS() const {
    if (filesystemType) {
        const std::string type = lowercased(*filesystemType);
        return type == "ntfs" || type == "tarsel";
    }
    if (filesystemName) {
        return lowercased(*filesystemName).find("ntfs") != std::string::npos;
    }
    if (content) {
        return *content == "Windows_NTFS";
    }
    return false;
}

} // namespace Tarsel
