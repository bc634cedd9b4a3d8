/*
 * Finds the helper's executable, remembers which file it was at start and tells later whether the
 * path still leads to that file. It also builds the version texts from the bundle's information.
 */
#include "Helper/LaunchIdentity.h"

#include "Drives/Core/Text.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Tarsel::Helper {

std::optional<std::string> ownExecutablePath() {
    char buffer[4096] = {};
    // readlink adds no terminating zero, so the returned length marks the end of the path.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return std::nullopt;
    }
    return decodeUTF8Lossy(std::string_view(buffer, static_cast<size_t>(length)));
}

std::optional<std::string> ntfsToolPath() {
    auto own = ownExecutablePath();
    if (!own) {
        return std::nullopt;
    }
    // Only the folder is used, so the " (deleted)" that Linux appends to the link's text once the
    // executable is unlinked does no harm here.
    return (std::filesystem::path(*own).parent_path() / "tarsel-ntfs").string();
}

LaunchIdentity recordLaunchIdentity(std::optional<std::string> path) {
    LaunchIdentity identity;
    if (!path) {
        return identity;
    }
    identity.executablePath = std::move(path);
    struct stat status {};
    if (::stat(identity.executablePath->c_str(), &status) == 0) {
        identity.file = LaunchIdentity::FileIdentity{status.st_dev, status.st_ino};
    }
    return identity;
}

bool LaunchIdentity::isOutOfDate() const {
    if (!executablePath || !file) {
        return false;
    }
    struct stat status {};
    // A path that can't be examined any more counts as out of date, unlike one that was never
    // recorded.
    if (::stat(executablePath->c_str(), &status) != 0) {
        return true;
    }
    return FileIdentity{status.st_dev, status.st_ino} != *file;
}

std::string helperVersionString(const Platform::Bundle &bundle) {
    return bundle.infoString("CFBundleShortVersionString").value_or("0") + " (" +
           helperBuildString(bundle) + ")";
}

std::string helperBuildString(const Platform::Bundle &bundle) {
    return bundle.infoString("CFBundleVersion").value_or("0");
}

} // namespace Tarsel::Helper
