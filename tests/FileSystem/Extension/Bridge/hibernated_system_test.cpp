// A volume on which Windows is hibernated: its root holds a hiberfil.sys that begins with "hibr",
// written here through ntfs-3g's own FUSE driver over a loop device.
#include <gtest/gtest.h>

#include "MemoryDevice.h"
#include "TestSupport.h"

#include <fstream>

using tarsel::test::ImageFileDevice;
using tarsel::test::isRoot;
using tarsel::test::LoopDevice;
using tarsel::test::makeNtfsImage;
using tarsel::test::runCommand;
using tarsel::test::TempDir;

namespace {

class HibernatedVolume : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so no test meets an image that
        // was never made.
        if (!isRoot())
            GTEST_SKIP() << "needs root for a loop device and a FUSE mount";
        ntfsb_global_init();
        image = dir / "hibernated.img";
        ASSERT_TRUE(makeNtfsImage(image, 32ull << 20, "Windows"));
        // A failed assertion inside writeHiberfile returns from that function alone, but
        // googletest does not start a test body once SetUp has recorded a fatal failure, so no
        // check has to follow here.
        writeHiberfile();
    }

    // Unmounts on the way out, also when an assertion ends the fixture early.
    struct FuseMount {
        std::filesystem::path point;
        bool mounted = false;
        ~FuseMount() {
            if (mounted)
                runCommand({"umount", point.string()});
        }
    };

    void writeHiberfile() {
        LoopDevice loop(image);
        ASSERT_FALSE(loop.device().empty());
        // Declared after loop and therefore destroyed before it: on an early return the unmount
        // runs while the loop device is still attached.
        FuseMount fuse{dir / "mnt"};
        std::filesystem::create_directory(fuse.point);
        auto mounted = runCommand({"ntfs-3g", loop.device(), fuse.point.string()});
        ASSERT_EQ(mounted.exitCode, 0) << mounted.output;
        // Set once ntfs-3g has succeeded, so the destructor does not try to unmount a folder that
        // was never mounted.
        fuse.mounted = true;
        {
            // The stream has a block of its own so that the file is closed before umount, which
            // would fail on a busy mount.
            std::ofstream out(fuse.point / "hiberfil.sys", std::ios::binary);
            std::string header(8192, '\0');
            // Replaces the first 4 of the 8,192 zero bytes, so the length stays the same.
            header.replace(0, 4, "hibr");
            out << header;
            ASSERT_TRUE(out.flush());
        }
        // A fuseblk mount: umount waits until ntfs-3g has written everything out.
        auto unmounted = runCommand({"umount", fuse.point.string()});
        ASSERT_EQ(unmounted.exitCode, 0) << unmounted.output;
        // Cleared last: if the unmount above fails, the destructor still tries once more, and
        // after a success it does nothing.
        fuse.mounted = false;
    }

    TempDir dir;
    std::filesystem::path image;
};

TEST_F(HibernatedVolume, ProbesAsNtfsWithTheHibernatedFlag) {
    ImageFileDevice device(image);
    ntfsb_device_callbacks cb = device.callbacks();
    ntfsb_probe_info info{};
    ASSERT_EQ(ntfsb_probe(&cb, &info), 0);
    EXPECT_STREQ(info.label, "Windows");
    EXPECT_EQ(info.hibernated, 1);
    EXPECT_EQ(device.counters.writes, 0u);
}

TEST_F(HibernatedVolume, ReadWriteMountComesBackReadOnly) {
    std::string before = *tarsel::test::readFile(image);
    {
        ImageFileDevice device(image);
        ntfsb_device_callbacks cb = device.callbacks();
        // Starts at a value that is not 0, so the check after the mount shows that ntfsb_mount
        // itself stored the 0.
        int error = -1;
        ntfsb_volume *volume = ntfsb_mount("loop", &cb, false, &error);
        ASSERT_NE(volume, nullptr) << strerror(error);
        EXPECT_EQ(error, 0);
        EXPECT_TRUE(ntfsb_is_readonly(volume));
        EXPECT_EQ(ntfsb_set_label(volume, "Changed"), -EROFS);
        EXPECT_FALSE(ntfsb_needs_sync(volume));
        EXPECT_EQ(ntfsb_sync(volume), 0);
        EXPECT_EQ(ntfsb_umount(volume), 0);
    }
    EXPECT_EQ(*tarsel::test::readFile(image), before) << "nothing written to a hibernated volume";
}

} // namespace
