// The block-device resource over a real loop device, where large reads and writes go around the
// device's cache.
#include "Platform/FSKitHost/BlockDevice.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

using namespace Platform::FSKitHost;
using namespace tarsel::test;

namespace {

std::unique_ptr<char, decltype(&std::free)> pageAligned(size_t size) {
    return {static_cast<char *>(std::aligned_alloc(4096, size)), &std::free};
}

constexpr off_t deviceSize = 4 << 20;

// A loop device over an image of 4 MiB of 'o', opened for writing.
struct LoopDisk {
    LoopDisk() {
        std::ofstream(dir / "disk.img", std::ios::binary)
            << std::string(static_cast<size_t>(deviceSize), 'o');
        loop = std::make_unique<LoopDevice>(dir / "disk.img");
        if (!loop->device().empty())
            opened = BlockDevice::open(loop->device(), true);
    }
    TempDir dir;
    std::unique_ptr<LoopDevice> loop;
    BlockDevice::Opened opened;
};

} // namespace

TEST(BlockDeviceOnLoop, LargeReadsSeeWritesStillInTheDevicesCache) {
    if (!isRoot())
        GTEST_SKIP() << "needs root for loop devices";
    LoopDisk disk;
    ASSERT_TRUE(disk.opened.device) << disk.opened.error;
    BlockDevice &device = *disk.opened.device;
    constexpr off_t start = 1 << 20;

    // Written through the device's cache (in pieces too small to go around it) and not synced:
    // a direct read must still see it.
    constexpr size_t length = 1 << 20;
    constexpr size_t piece = 16 << 10;
    auto written = pageAligned(length);
    for (size_t i = 0; i < length; ++i)
        written.get()[i] = static_cast<char>(i * 13 % 251);
    for (size_t done = 0; done < length; done += piece)
        ASSERT_EQ(
            device.writeFrom(written.get() + done, start + static_cast<off_t>(done), piece).count,
            piece);

    struct Case {
        size_t offsetInBuffer; // 0: page-aligned memory
        off_t at;
        size_t length;
        size_t expected;
    } cases[] = {
        {0, 1 << 20, length, length},                      // large and aligned: around the cache
        {8, 1 << 20, length, length},                      // unaligned memory
        {0, (1 << 20) + 512, 256 << 10, 256 << 10},        // unaligned offset
        {0, deviceSize - (64 << 10), 128 << 10, 64 << 10}, // cut at the end of the device
    };
    auto buffer = pageAligned(length + 4096);
    for (const auto &c : cases) {
        char *into = buffer.get() + c.offsetInBuffer;
        auto read = device.readInto(into, c.at, c.length);
        ASSERT_FALSE(read.error) << c.at;
        ASSERT_EQ(read.count, c.expected) << c.at;
        for (size_t i = 0; i < read.count; ++i) {
            const off_t position = c.at + static_cast<off_t>(i);
            const bool inWrite = position >= start && position < start + static_cast<off_t>(length);
            const char want = inWrite ? written.get()[position - start] : 'o';
            ASSERT_EQ(into[i], want) << "at " << position;
        }
    }
}

// Large writes of whole pages go around the device's cache, from any memory: reads through the
// cache (of pages it held from before) and around it see them, and so does the image once
// flushed.
TEST(BlockDeviceOnLoop, LargeWritesAreSeenByEveryRead) {
    if (!isRoot())
        GTEST_SKIP() << "needs root for loop devices";
    LoopDisk disk;
    ASSERT_TRUE(disk.opened.device) << disk.opened.error;
    BlockDevice &device = *disk.opened.device;

    constexpr size_t length = 1 << 20;
    auto source = pageAligned(length + 4096);
    struct Case {
        size_t offsetInBuffer; // 0: page-aligned memory
        off_t at;
        char seed;
    } cases[] = {{0, 0, 3}, {8, 1 << 20, 5}, {0, 3 << 20, 7}};
    auto small = pageAligned(4096);
    for (const auto &c : cases) {
        // The device's cache holds the old contents of the range.
        ASSERT_EQ(device.readInto(small.get(), c.at + 4096, 4096).count, 4096u);
        ASSERT_EQ(small.get()[0], 'o');
        char *from = source.get() + c.offsetInBuffer;
        for (size_t i = 0; i < length; ++i)
            from[i] = static_cast<char>(i * c.seed % 251);
        ASSERT_EQ(device.writeFrom(from, c.at, length).count, length) << c.at;
        ASSERT_EQ(device.readInto(small.get(), c.at + 4096, 4096).count, 4096u);
        EXPECT_EQ(std::string(small.get(), 4096), std::string(from + 4096, 4096)) << c.at;
    }
    ASSERT_FALSE(device.metadataFlush());
    std::ifstream image(disk.dir / "disk.img", std::ios::binary);
    std::string contents((std::istreambuf_iterator<char>(image)), std::istreambuf_iterator<char>());
    ASSERT_EQ(contents.size(), static_cast<size_t>(deviceSize));
    for (const auto &c : cases)
        for (size_t i = 0; i < length; ++i)
            ASSERT_EQ(contents[static_cast<size_t>(c.at) + i], static_cast<char>(i * c.seed % 251))
                << "at " << c.at + static_cast<off_t>(i);
    EXPECT_EQ(contents.substr(2 << 20, 4096), std::string(4096, 'o'));
}
