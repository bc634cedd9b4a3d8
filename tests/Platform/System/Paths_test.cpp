#include "Platform/System/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace Platform {
namespace {

TEST(SystemPaths, RealProgramsAreWhereDebianInstallsThemAndStandInsAreOurs) {
    const SystemPaths &paths = systemPaths();
    for (const std::string *real : {&paths.mount, &paths.umount, &paths.sh}) {
        EXPECT_EQ(::access(real->c_str(), X_OK), 0) << *real;
    }
    // The slash keeps a folder whose name merely begins the same from matching.
    const std::string standIns = std::string(standInDirectory) + "/";
    for (const std::string *standIn :
         {&paths.diskutil, &paths.launchctl, &paths.askpass}) {
        EXPECT_EQ(standIn->rfind(standIns, 0), 0u) << *standIn;
    }
    for (const std::string *path : {&paths.sudo, &paths.zip, &paths.open}) {
        EXPECT_EQ(path->front(), '/') << *path;
    }
}

} // namespace
} // namespace Platform
