/*
 * Checks the version that Linux reports in place of a macOS one, the override for tests, and how
 * the text of a release file is cut to major and minor.
 */
#include "Platform/System/OSVersion.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(OSVersion, LinuxReportsTheNewestFeatureLevelAndTestsCanOverrideIt) {
    EXPECT_EQ(osVersion(), (OSVersion{26, 4, 0}));
    EXPECT_GE(osVersion(), (OSVersion{26, 4, 0}));
    // The override outlasts this call, so the nullopt below must take it back before other tests
    // run.
    setOSVersionForTesting(OSVersion{15, 4, 1});
    EXPECT_EQ(osVersion(), (OSVersion{15, 4, 1}));
    EXPECT_LT(osVersion(), (OSVersion{26, 0, 0}));
    EXPECT_LT((OSVersion{26, 3, 9}), (OSVersion{26, 4, 0}));
    // Parts compare as numbers: 10 is above 4, though as text it would sort first.
    EXPECT_LT((OSVersion{26, 4, 0}), (OSVersion{26, 10, 0}));
    setOSVersionForTesting(std::nullopt);
    EXPECT_EQ(osVersion(), (OSVersion{26, 4, 0}));
}

TEST(OSVersion, SystemVersionTextIsTheMajorAndMinorRelease) {
    struct Case {
        const char *file;
        const char *text;
    };
    // Text without a leading number gives none, and a dot with nothing after it is dropped.
    for (const Case &c : {Case{"12.11\n", "12.11"}, Case{"12.4", "12.4"}, Case{"11\n", "11"},
                          Case{"12.11.1\n", "12.11"}, Case{"trixie/sid\n", ""}, Case{"", ""},
                          Case{"12.", "12"}})
        EXPECT_EQ(systemVersionText(c.file), c.text) << c.file;
    // This machine runs a numbered release.
    EXPECT_FALSE(systemVersionText().empty());
}

} // namespace
} // namespace Platform
