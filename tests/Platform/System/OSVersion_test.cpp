#include "Platform/System/OSVersion.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(OSVersion, LinuxReportsTheNewestFeatureLevelAndTestsCanOverrideIt) {
    EXPECT_EQ(osVersion(), (OSVersion{26, 4, 0}));
    EXPECT_GE(osVersion(), (OSVersion{26, 4, 0}));
    setOSVersionForTesting(OSVersion{15, 4, 1});
    EXPECT_EQ(osVersion(), (OSVersion{15, 4, 1}));
    EXPECT_LT(osVersion(), (OSVersion{26, 0, 0}));
    EXPECT_LT((OSVersion{26, 3, 9}), (OSVersion{26, 4, 0}));
    EXPECT_LT((OSVersion{26, 4, 0}), (OSVersion{26, 10, 0}));
    setOSVersionForTesting(std::nullopt);
    EXPECT_EQ(osVersion(), (OSVersion{26, 4, 0}));
}

} // namespace
} // namespace Platform
