#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {
const std::string launchctl = std::string(TARSEL_BIN_DIR) + "/launchctl";
}

TEST(Launchctl, AsUserRunsTheProgramAsThatUserInItsGroupsAndOnlyRootMayAsk) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    auto asNobody = tarsel::test::runCommand({launchctl, "asuser", "65534", "/usr/bin/id"});
    EXPECT_EQ(asNobody.exitCode, 0);
    EXPECT_EQ(asNobody.output, "uid=65534(nobody) gid=65534(nogroup) groups=65534(nogroup)\n");

    auto nested = tarsel::test::runCommand(
        {launchctl, "asuser", "65534", launchctl, "asuser", "0", "/usr/bin/id"});
    EXPECT_EQ(nested.exitCode, 1);
    EXPECT_NE(nested.output.find("only root"), std::string::npos) << nested.output;

    for (const auto &argv :
         std::vector<std::vector<std::string>>{{launchctl, "asuser", "12abc", "/usr/bin/id"},
                                               {launchctl, "asuser", "65534", "id"},
                                               {launchctl, "bootstrap", "65534", "/usr/bin/id"}}) {
        EXPECT_EQ(tarsel::test::runCommand(argv).exitCode, 2) << argv[2];
    }
}
