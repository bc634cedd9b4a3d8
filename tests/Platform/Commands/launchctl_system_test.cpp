/*
 * Runs the built launchctl as root and checks by exit code and output that "asuser" switches the
 * user completely, that a caller without root is refused with 1, and that malformed calls give 2.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {
const std::string launchctl = std::string(TARSEL_BIN_DIR) + "/launchctl";
}

TEST(Launchctl, AsUserRunsTheProgramAsThatUserInItsGroupsAndOnlyRootMayAsk) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    // The whole line from id is compared, so a supplementary group left over from root would fail
    // the test too.
    auto asNobody = tarsel::test::runCommand({launchctl, "asuser", "65534", "/usr/bin/id"});
    EXPECT_EQ(asNobody.exitCode, 0);
    EXPECT_EQ(asNobody.output, "uid=65534(nobody) gid=65534(nogroup) groups=65534(nogroup)\n");

    // The nested launchctl is a copy in a folder nobody may enter, wherever the build lies.
    tarsel::test::TempDir installed;
    ::chmod(installed.path().c_str(), 0755);
    const auto copy = installed / "launchctl";
    std::filesystem::copy_file(launchctl, copy);
    // The outer call becomes user 65534, and the inner one then asks for user 0.
    auto nested = tarsel::test::runCommand(
        {launchctl, "asuser", "65534", copy.string(), "asuser", "0", "/usr/bin/id"});
    EXPECT_EQ(nested.exitCode, 1);
    EXPECT_NE(nested.output.find("only root"), std::string::npos) << nested.output;

    // In turn: a user id with trailing letters, a program without an absolute path, and a
    // subcommand other than asuser.
    for (const auto &argv :
         std::vector<std::vector<std::string>>{{launchctl, "asuser", "12abc", "/usr/bin/id"},
                                               {launchctl, "asuser", "65534", "id"},
                                               {launchctl, "bootstrap", "65534", "/usr/bin/id"}}) {
        EXPECT_EQ(tarsel::test::runCommand(argv).exitCode, 2) << argv[2];
    }
}
