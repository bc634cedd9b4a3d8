// The device module on loop devices: exclusive opens, write protection and sizes as the kernel
// reports them.
#include "Platform/System/DeviceFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace {

using Platform::DeviceFile;
using tarsel::test::runCommand;

// Gives each test an image file of 4 << 20 = 4,194,304 bytes to attach as a loop device. Without
// root the skip in SetUp also keeps the test's body from running.
class DeviceFileOnLoop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tarsel::test::isRoot())
            GTEST_SKIP() << "needs root for loop devices";
        std::ofstream(image_).close();
        std::filesystem::resize_file(image_, 4 << 20);
    }

    // Has to stay above image_, whose initializer uses it, since members are initialized in the
    // order of their declaration.
    tarsel::test::TempDir dir_;
    std::filesystem::path image_ = dir_ / "disk.img";
};

TEST_F(DeviceFileOnLoop, AnExclusiveOpenKeepsOthersAwayUntilItGivesUpItsClaim) {
    tarsel::test::LoopDevice loop(image_);
    ASSERT_FALSE(loop.device().empty());
    // Only writable is asked for, yet the result is exclusive: that is the default, and leaving it
    // out of the options does not turn it off.
    auto first = DeviceFile::open(loop.device(), {.writable = true});
    ASSERT_TRUE(first.file) << first.error;
    EXPECT_TRUE(first.file->isBlockDevice());
    EXPECT_TRUE(first.file->isExclusive());
    DeviceFile::Sizes sizes = first.file->sizes();
    EXPECT_EQ(sizes.error, 0);
    EXPECT_EQ(sizes.sectorSize, 512u);
    EXPECT_EQ(sizes.bytes, 4u << 20);
    EXPECT_EQ(first.file->name(), std::filesystem::path(loop.device()).filename());

    EXPECT_EQ(DeviceFile::open(loop.device(), {}).error, EBUSY); // even a reader
    // An open that makes no claim of its own is let in beside the exclusive one.
    EXPECT_TRUE(DeviceFile::open(loop.device(), {.exclusive = false}).file);

    ASSERT_EQ(first.file->releaseExclusiveClaim(), 0);
    EXPECT_FALSE(first.file->isExclusive());
    // Four bytes at byte offset 512, the start of the second sector. The second open reads them
    // back from the same place.
    EXPECT_EQ(first.file->write("data", 4, 512), 4); // the same descriptor still writes
    // Exclusive again, and granted although the first file is still open: the claim counted, not
    // the descriptor.
    auto second = DeviceFile::open(loop.device(), {});
    ASSERT_TRUE(second.file) << second.error;
    char buffer[4] = {};
    EXPECT_EQ(second.file->read(buffer, 4, 512), 4);
    EXPECT_EQ(std::string(buffer, 4), "data");
}

TEST_F(DeviceFileOnLoop, AWriteProtectedDeviceIsRefusedOrOpenedReadOnly) {
    struct Case {
        const char *how;
        bool loopReadOnly; // attached with losetup -r
    } cases[] = {{"blockdev --setro", false}, {"losetup -r", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        tarsel::test::LoopDevice loop(image_, c.loopReadOnly);
        ASSERT_FALSE(loop.device().empty());
        // The flag stays with the loop device after it is detached: the next user must not
        // find it set.
        struct Writable {
            std::string device;
            // Declared after the loop device and so destroyed before it, which means the flag is
            // cleared while the device is still attached. An empty name, as in the losetup case,
            // leaves nothing to undo.
            ~Writable() {
                if (!device.empty())
                    runCommand({"blockdev", "--setrw", device});
            }
        } restore{c.loopReadOnly ? "" : loop.device()};
        if (!c.loopReadOnly) {
            auto result = runCommand({"blockdev", "--setro", loop.device()});
            ASSERT_EQ(result.exitCode, 0) << result.output;
        }
        EXPECT_EQ(DeviceFile::open(loop.device(), {.writable = true}).error, EROFS);
        auto fallback =
            DeviceFile::open(loop.device(), {.writable = true, .readOnlyFallback = true});
        ASSERT_TRUE(fallback.file) << fallback.error;
        EXPECT_FALSE(fallback.file->isWritable());
        EXPECT_EQ(fallback.file->write("x", 1, 0), -1);
        // A refused write reports its reason through errno, unlike open, which returns it in the
        // result, so nothing may come between the two checks.
        EXPECT_EQ(errno, EROFS);
        EXPECT_EQ(fallback.file->flush(), 0);
        // The fallback is closed first because the next open is exclusive too and would otherwise
        // fail with EBUSY.
        fallback.file.reset();
        auto reader = DeviceFile::open(loop.device(), {});
        ASSERT_TRUE(reader.file) << reader.error;
        EXPECT_EQ(reader.file->sizes().bytes, 4u << 20);
    }
}

} // namespace
