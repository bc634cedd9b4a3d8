/*
 * Writes three desktop entries into a private folder, then points the XDG variables of the whole
 * test process at it. Children that inherit the environment see the same entries.
 */
#include "TestApps.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tarsel::test {

TestApps::TestApps(const std::string &holderProgram, const std::string &language) {
    const auto applications = dir_.path() / "data" / "applications";
    std::filesystem::create_directories(applications);
    // Stays empty, so that XDG_DATA_HOME does not lead to the entries of the user running the
    // tests.
    std::filesystem::create_directories(dir_.path() / "home");
    // Puts the lines common to the entries first; `body` brings the rest, each line with its
    // newline.
    auto write = [&](const std::string &id, const std::string &body) {
        std::ofstream(applications / id) << "[Desktop Entry]\nType=Application\n" << body;
    };
    write("tarsel-test-holder.desktop",
          "Name=Holder\nName[de]=Halter\nExec=" + holderProgram + " open %f\n");
    write("tarsel-launched.desktop", "Name=Launched\nExec=/bin/true\n");
    write("tarsel-hidden.desktop", "Name=Hidden Helper\nExec=/bin/false\nNoDisplay=true\n");
    ::setenv("XDG_DATA_DIRS", (dir_.path() / "data").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_.path() / "home").c_str(), 1);
    ::setenv("LANGUAGE", language.c_str(), 1);
}

// Only builds the path; it does not check that the entry exists.
std::string TestApps::entryPath(const std::string &id) const {
    return (dir_.path() / "data" / "applications" / id).string();
}

std::string TestApps::launchedBy(const std::string &id) const {
    return "GIO_LAUNCHED_DESKTOP_FILE=" + entryPath(id);
}

} // namespace tarsel::test
