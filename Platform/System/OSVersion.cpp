#include "Platform/System/OSVersion.h"

#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>

namespace Platform {
namespace {

// The checks compare against the Mac's numbering. The Linux host (the FUSE file-system host, the
// mount helper and the kernel's mount table) provides everything that the newest file-system
// extension interface does, up to the host's own read-only mount option, so Linux reports the
// version that has all of it: 26.4.
constexpr OSVersion hostVersion{26, 4, 0};

std::mutex overrideMutex;
std::optional<OSVersion> overrideVersion;

} // namespace

OSVersion osVersion() {
    std::lock_guard lock(overrideMutex);
    return overrideVersion.value_or(hostVersion);
}

void setOSVersionForTesting(std::optional<OSVersion> version) {
    std::lock_guard lock(overrideMutex);
    overrideVersion = version;
}

std::string systemVersionText(std::string_view debianVersion) {
    std::string text;
    int components = 0;
    size_t i = 0;
    while (components < 2) {
        size_t start = i;
        while (i < debianVersion.size() && std::isdigit(static_cast<unsigned char>(debianVersion[i])))
            ++i;
        if (i == start)
            break;
        if (components > 0)
            text += '.';
        text.append(debianVersion.substr(start, i - start));
        ++components;
        if (i >= debianVersion.size() || debianVersion[i] != '.')
            break;
        ++i;
    }
    return text;
}

std::string systemVersionText() {
    std::ifstream file("/etc/debian_version");
    std::stringstream content;
    content << file.rdbuf();
    return systemVersionText(content.str());
}

} // namespace Platform
