/*
 * Checks the Linux naming rules against the real sysfs, using a loop disk that has a partition.
 */
#include "Platform/System/DeviceNames.h"

#include "PartitionedLoop.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(LinuxDeviceNames, ALoopPartitionAndItsDisk) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root for loop devices";
    }
    tarsel::test::TempDir dir;
    tarsel::test::PartitionedLoop loop(dir / "disk.img", 32 << 20);
    // Without a partition node the lookups below would have nothing to test.
    ASSERT_FALSE(loop.partition().empty());
    auto names = Platform::linuxDeviceNames();
    std::optional<std::string> disk = names->nameFromPath(loop.disk());
    std::optional<std::string> partition = names->nameFromPath(loop.partition());
    // Both values are dereferenced below, so the test must stop here if either is missing.
    ASSERT_TRUE(disk && partition);
    EXPECT_EQ(names->kindOf(*disk), Platform::DeviceKind::wholeDisk);
    EXPECT_EQ(names->kindOf(*partition), Platform::DeviceKind::partition);
    EXPECT_EQ(names->wholeDisk(*partition), *disk);
    EXPECT_EQ(names->rawNodePath(*partition), loop.partition());
}

} // namespace
