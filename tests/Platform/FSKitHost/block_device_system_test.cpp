// The block-device resource over a real loop device, where large reads go around the device's
// cache.
#include "Platform/FSKitHost/BlockDevice.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

using namespace Platform::FSKitHost;
using namespace tarsel::test;

namespace {

std::unique_ptr<char, decltype(&std::free)> pageAligned(size_t size) {
    return {static_cast<char *>(std::aligned_alloc(4096, size)), &std::free};
}

} // namespace

TEST(BlockDeviceOnLoop, LargeReadsSeeWritesStillInTheDevicesCache) {
    if (!isRoot())
        GTEST_SKIP() << "needs root for loop devices";
    TempDir dir;
    constexpr off_t deviceSize = 4 << 20;
    constexpr off_t start = 1 << 20;
    {
        std::ofstream(dir / "disk.img", std::ios::binary)
            << std::string(static_cast<size_t>(deviceSize), 'o');
    }
    LoopDevice loop(dir / "disk.img");
    ASSERT_FALSE(loop.device().empty());
    auto opened = BlockDevice::open(loop.device(), true);
    ASSERT_TRUE(opened.device) << opened.error;
    BlockDevice &device = *opened.device;

    // Written through the device's cache and not synced: a direct read must still see it.
    constexpr size_t length = 1 << 20;
    auto written = pageAligned(length);
    for (size_t i = 0; i < length; ++i)
        written.get()[i] = static_cast<char>(i * 13 % 251);
    ASSERT_EQ(device.writeFrom(written.get(), start, length).count, length);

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
