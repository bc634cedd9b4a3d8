/*
 * Checks the C callback record that TarselBlockDevice makes from a resource: its geometry, its
 * errno values and its calls for reading, writing and syncing. Each test gets a fresh image behind
 * an ImageResource, turns one of its switches, calls through the record with its context, and then
 * looks at the result, errno and the resource's counters.
 */
#include "TarselBlockDevice.h"

#include "ImageResource.h"
#include "LogCapture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <vector>

namespace FS = Platform::FSKit;
using tarsel::test::ImageResource;

namespace {

class BlockDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 64 KiB in blocks of 512 bytes make the 128 blocks expected below.
        std::ofstream(dir / "disk.img", std::ios::binary) << std::string(64 * 1024, 'x');
        resource = ImageResource::open(dir / "disk.img", "disk9s1");
        ASSERT_NE(resource, nullptr);
    }

    tarsel::test::TempDir dir;
    std::shared_ptr<ImageResource> resource;
};

TEST_F(BlockDeviceTest, RecordDescribesTheResource) {
    TarselBlockDevice adapter(resource);
    const ntfsb_device_callbacks callbacks = adapter.callbacks();
    EXPECT_EQ(callbacks.context, &adapter);
    EXPECT_EQ(callbacks.block_size, 512u);
    EXPECT_EQ(callbacks.block_count, 128u);
    EXPECT_TRUE(callbacks.writable);

    // 2^32 + 4096 has 4096 in its low 32 bits, which is what the record must show.
    resource->setGeometry((1ull << 32) + 4096, 1);
    EXPECT_EQ(TarselBlockDevice(resource).callbacks().block_size, 4096u); // kept to 32 bits
}

TEST_F(BlockDeviceTest, ReadErrorsBecomeErrnoValues) {
    struct Case {
        FS::FSError error;
        int expected;
    };
    // A POSIX code passes through. The same number from another domain is no errno value, so it
    // becomes EIO, and so does code 0, since a failure with errno 0 would name no error.
    const std::vector<Case> cases = {
        {FS::FSError::posix(ENXIO), ENXIO},
        {FS::FSError{"com.example.other", ENXIO, ""}, EIO},
        {FS::FSError::posix(0), EIO},
    };
    TarselBlockDevice adapter(resource);
    const ntfsb_device_callbacks callbacks = adapter.callbacks();
    for (const auto &c : cases) {
        resource->failReads(c.error);
        char buffer[512];
        // Cleared so that a value left by an earlier call cannot pass for this one's.
        errno = 0;
        EXPECT_EQ(callbacks.pread(callbacks.context, buffer, sizeof buffer, 0), -1);
        EXPECT_EQ(errno, c.expected) << c.error.domain << " " << c.error.code;
        resource->failWrites(c.error);
        errno = 0;
        EXPECT_EQ(callbacks.pwrite(callbacks.context, buffer, sizeof buffer, 0), -1);
        EXPECT_EQ(errno, c.expected);
    }
}

TEST_F(BlockDeviceTest, ShortReadsArePassedOnUnchanged) {
    TarselBlockDevice adapter(resource);
    const ntfsb_device_callbacks callbacks = adapter.callbacks();
    resource->limitReads(512);
    std::vector<char> buffer(4096);
    EXPECT_EQ(callbacks.pread(callbacks.context, buffer.data(), buffer.size(), 0), 512);
    // One call means that the adapter does not loop to fill the buffer; the caller sees the 512
    // bytes and has to ask for the rest.
    EXPECT_EQ(resource->reads(), 1);
}

TEST_F(BlockDeviceTest, WriteToAResourceThatIsNoLongerWritableIsRefused) {
    TarselBlockDevice adapter(resource);
    const ntfsb_device_callbacks callbacks = adapter.callbacks();
    // Changed after the record was made, so the refusal must come from asking the resource at the
    // time of the write.
    resource->setWritable(false);
    const char data[512] = {};
    errno = 0;
    EXPECT_EQ(callbacks.pwrite(callbacks.context, data, sizeof data, 0), -1);
    EXPECT_EQ(errno, EROFS);
    // writeFrom() counts even failing calls, so 0 shows that the write was refused before it got
    // there.
    EXPECT_EQ(resource->writes(), 0);
    EXPECT_TRUE(callbacks.writable) << "the record keeps the flag of its creation";
}

TEST_F(BlockDeviceTest, FailedFlushIsReportedAndLogged) {
    tarsel::test::LogCapture log;
    TarselBlockDevice adapter(resource);
    const ntfsb_device_callbacks callbacks = adapter.callbacks();
    // A sync that works comes first; the single line counted at the end then belongs to the failed
    // one.
    EXPECT_EQ(callbacks.sync(callbacks.context), 0);

    resource->failFlushes(FS::FSError::posix(EIO, "device gone"));
    errno = 0;
    EXPECT_EQ(callbacks.sync(callbacks.context), -1);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(log.count("metadataFlush failed"), 1u);
}

} // namespace
