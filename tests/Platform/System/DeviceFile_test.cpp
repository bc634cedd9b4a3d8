/*
 * Opens a plain image file and a few unsuitable paths as disks and checks sizes, transfers, write
 * claims and error codes. One writer stays open while further opens probe its claim, so the order
 * of the steps in the first test matters.
 */
#include "Platform/System/DeviceFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

namespace {

using Platform::DeviceFile;

TEST(DeviceFile, AnImageFileIsA512ByteSectorDeviceWithOneWriter) {
    tarsel::test::TempDir dir;
    const std::string image = (dir / "disk.img").string();
    // 4196 bytes is 8 sectors of 512 and 100 bytes over, so the size must be exact, and a read at
    // 4190 has only 6 bytes left.
    std::ofstream(image, std::ios::binary) << std::string(4096 + 100, 'a');

    auto writer = DeviceFile::open(image, {.writable = true});
    ASSERT_TRUE(writer.file) << writer.error;
    DeviceFile::Sizes sizes = writer.file->sizes();
    EXPECT_EQ(sizes.error, 0);
    EXPECT_EQ(sizes.sectorSize, 512u);
    EXPECT_EQ(sizes.physicalSectorSize, 512u);
    EXPECT_EQ(sizes.bytes, 4196u);
    EXPECT_EQ(writer.file->name(), "disk.img");
    EXPECT_FALSE(writer.file->isBlockDevice());
    EXPECT_TRUE(writer.file->isWritable());

    EXPECT_EQ(writer.file->write("xyz", 3, 10), 3);
    char buffer[8] = {};
    EXPECT_EQ(writer.file->read(buffer, sizeof buffer, 4190), 6); // short at the end
    EXPECT_EQ(writer.file->read(buffer, sizeof buffer, 9), 8);
    // Offset 9 still holds an old byte, 10 to 12 hold the new ones.
    EXPECT_EQ(std::string(buffer, 5), "axyza");
    EXPECT_EQ(writer.file->flush(), 0);

    EXPECT_EQ(DeviceFile::open(image, {.writable = true}).error, EBUSY);
    // Giving up exclusivity lets a second writer in beside the first.
    EXPECT_TRUE(DeviceFile::open(image, {.writable = true, .exclusive = false}).file);
    auto reader = DeviceFile::open(image, {});
    ASSERT_TRUE(reader.file);
    EXPECT_EQ(reader.file->write("x", 1, 0), -1);
    EXPECT_EQ(errno, EROFS);
    // The reader is still open here, so it is the first writer's claim alone that blocked the
    // exclusive open.
    writer.file.reset();
    EXPECT_TRUE(DeviceFile::open(image, {.writable = true}).file);
}

TEST(DeviceFile, PathsThatAreNoDiskSayWhy) {
    tarsel::test::TempDir dir;
    EXPECT_EQ(DeviceFile::open((dir / "missing").string(), {}).error, ENOENT);
    EXPECT_EQ(DeviceFile::open(dir.path().string(), {}).error, ENOTBLK);
    EXPECT_EQ(DeviceFile::open("/dev/null", {}).error, ENOTBLK);
}

} // namespace
