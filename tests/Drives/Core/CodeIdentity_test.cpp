/*
 * Checks that a program reads the team from its own signature, and that an unsigned copy or one
 * whose bytes have changed reports none. The test runs in two roles: normally it prepares and
 * starts the copies, while with TARSEL_PRINT_TEAM set it only prints the team for the parent run
 * to search.
 */
#include "Drives/Core/CodeIdentity.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

TEST(CodeIdentity, ReportsTheTeamOfTheProgramsOwnVerifiedSignature) {
    // The copies run this same test, so without this early return they would go on to the
    // expectations and to copying themselves.
    if (std::getenv("TARSEL_PRINT_TEAM")) {
        std::cout << "team=" << Tarsel::codeSigningTeamIdentifier().value_or("<none>") << "\n";
        return;
    }
    EXPECT_EQ(Tarsel::codeSigningTeamIdentifier(), TARSEL_TEST_TEAM_IDENTIFIER);

    // A copy of this very program without its signature, and one whose signature belongs to
    // other bytes, have no team.
    tarsel::test::TempDir dir;
    const fs::path unsigned_ = dir / "unsigned";
    const fs::path mismatched = dir / "mismatched";
    fs::copy_file("/proc/self/exe", unsigned_);
    fs::copy_file("/proc/self/exe", mismatched);
    // The signature is a separate file beside the program, so the link has to be resolved first to
    // find its real path.
    fs::copy_file(fs::read_symlink("/proc/self/exe").string() + ".sig",
                  mismatched.string() + ".sig");
    {
        std::ofstream append(mismatched, std::ios::app | std::ios::binary);
        // One extra byte is enough to make the copied signature belong to other contents.
        append << '\0';
    }
    ::setenv("TARSEL_PRINT_TEAM", "1", 1);
    for (const auto &program : {unsigned_, mismatched}) {
        const auto result = tarsel::test::runCommand(
            {program.string(),
             "--gtest_filter=CodeIdentity.ReportsTheTeamOfTheProgramsOwnVerifiedSignature"});
        EXPECT_NE(result.output.find("team=<none>"), std::string::npos) << result.output;
    }
    ::unsetenv("TARSEL_PRINT_TEAM");
}
