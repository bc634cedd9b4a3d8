/*
 * Checks BlockDevice over ordinary files in a temporary directory, which needs no root: the
 * geometry it reports, unaligned reads and writes, and the errors for read-only use and bad paths.
 */
#include "Platform/FSKitHost/BlockDevice.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

using namespace Platform::FSKitHost;
using namespace tarsel::test;

TEST(BlockDevice, AnImageFileIsA512ByteSectorDevice) {
    TempDir dir;
    {
        // The inner scope closes the stream, so all 4196 bytes are in the file before the device
        // opens it.
        std::ofstream image(dir / "disk.img", std::ios::binary);
        image << std::string(4096 + 100, 'a');
    }
    auto opened = BlockDevice::open((dir / "disk.img").string(), true);
    ASSERT_TRUE(opened.device) << opened.error;
    auto &device = *opened.device;
    EXPECT_EQ(device.BSDName(), "disk.img");
    EXPECT_EQ(device.blockSize(), 512u);
    EXPECT_EQ(device.blockCount(), 8u); // the partial sector at the end does not count
    EXPECT_TRUE(device.isWritable());
    EXPECT_FALSE(device.isBlockDevice());

    // Neither offset nor length is a multiple of the sector size. The write covers bytes 10 to 12,
    // so a read from 9 starts with one old byte, then xyz, then old bytes again.
    EXPECT_EQ(device.writeFrom("xyz", 10, 3).count, 3u);
    char buffer[8] = {};
    auto read = device.readInto(buffer, 9, sizeof buffer);
    EXPECT_EQ(read.count, 8u);
    EXPECT_EQ(std::string(buffer, 5), "axyza");
    EXPECT_EQ(device.readInto(buffer, 4196, sizeof buffer).count, 0u); // past the end
    EXPECT_FALSE(device.metadataFlush());
}

TEST(BlockDevice, ReadOnlyOpensRefuseWritesAndBadPathsSayWhy) {
    TempDir dir;
    { std::ofstream(dir / "disk.img") << std::string(1024, 'b'); }
    auto opened = BlockDevice::open((dir / "disk.img").string(), false);
    ASSERT_TRUE(opened.device);
    EXPECT_FALSE(opened.device->isWritable());
    auto written = opened.device->writeFrom("x", 0, 1);
    ASSERT_TRUE(written.error);
    EXPECT_EQ(written.error->code, EROFS);
    EXPECT_TRUE(written.error->isPOSIX());

    // A failed open reports a plain errno; a directory exists but is neither an image file nor a
    // block device, hence ENOTBLK.
    EXPECT_EQ(BlockDevice::open((dir / "missing").string(), false).error, ENOENT);
    EXPECT_EQ(BlockDevice::open(dir.path().string(), false).error, ENOTBLK);
}
