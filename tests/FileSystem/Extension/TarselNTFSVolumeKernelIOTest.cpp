/*
 * Checks that the extents the volume maps for reads and writes point at the right bytes of the
 * image, and that completing a write settles the file's size and content. The fixture keeps two
 * ways into the same image: the mounted volume and a plain descriptor that plays the host. A write
 * test follows the host's order: map the range with blockmapFile, move the bytes with pwrite at
 * the physical offsets, then report the outcome through completeIO. It reads back through the
 * volume only after that.
 */
#include "VolumeFixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace FS = Platform::FSKit;
namespace Attr = Platform::FSKit::FSItemAttribute;
using namespace tarsel::test;

namespace {

// The host's side of kernel-offloaded I/O: it moves the data itself, at the disk offsets the
// volume mapped, here straight in the image file.
class KernelIOTest : public VolumeTest {
protected:
    void SetUp() override {
        mount();
        ASSERT_FALSE(HasFatalFailure());
        // The :: is needed because VolumeTest has members named open and close, which would be
        // found first here.
        fd = ::open(image().c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
    }
    void TearDown() override {
        if (fd >= 0)
            ::close(fd);
    }

    std::pair<std::vector<PackedExtent>, FS::FSErrno>
    blockmap(const FS::FSItemPtr &item, off_t offset, size_t length, bool forWrite) {
        ExtentCollector packer;
        // Stays -1 if the reply is never called, so a missing reply cannot pass for success (0).
        FS::FSErrno error = -1;
        volume->blockmapFile(item, offset, length,
                             forWrite ? FS::FSBlockmapFlagsWrite : FS::FSBlockmapFlagsRead, 1,
                             packer, [&](FS::FSErrno e) { error = e; });
        // The loop variable hides the fixture's resource member, which is why the comparison goes
        // through resource_().
        for (const auto &resource : packer.resources)
            EXPECT_EQ(resource, resource_()) << "every extent names the volume's disk";
        return {packer.extents, error};
    }

    FS::FSErrno complete(const FS::FSItemPtr &item, off_t offset, size_t length,
                         FS::FSErrno status) {
        FS::FSErrno error = -1;
        volume->completeIO(item, offset, length, status, FS::FSCompleteIOFlagsWrite, 1,
                           [&](FS::FSErrno e) { error = e; });
        return error;
    }

    FS::FSBlockDeviceResourcePtr resource_() const { return resource; }

    // What the extents say the file holds, read from the disk.
    std::string readExtents(const std::vector<PackedExtent> &extents, off_t from, size_t length) {
        // Starts as zeros, so a range without a data extent reads as zeros, as a hole does. Bytes
        // of an extent outside the asked window are skipped: if the extents cover 20480 bytes and
        // 20000 are asked for, the last 480 are not read.
        std::string data(length, '\0');
        for (const PackedExtent &extent : extents) {
            if (extent.type != FS::FSExtentType::data)
                continue;
            for (size_t i = 0; i < extent.length; ++i) {
                const off_t logical = extent.logical + static_cast<off_t>(i);
                if (logical < from || logical >= from + static_cast<off_t>(length))
                    continue;
                EXPECT_EQ(::pread(fd, &data[logical - from], 1, extent.physical + i), 1);
            }
        }
        return data;
    }

    int fd = -1;
};

// The 26-letter cycle does not divide a 4096-byte block, so swapped blocks show up: block 0 starts
// with 'a', the block at 4096 with 'o' (4096 % 26 = 14), the one at 8192 with 'c'.
std::string pattern(size_t length) {
    std::string data(length, '\0');
    for (size_t i = 0; i < length; ++i)
        data[i] = static_cast<char>('a' + i % 26);
    return data;
}

TEST_F(KernelIOTest, EligibilityFollowsWhereTheDataLives) {
    auto [small, e1] = create("small.txt");
    auto [big, e2] = create("big.bin");
    auto [empty, e3] = create("empty");
    ASSERT_EQ(e1 + e2 + e3, 0);
    ASSERT_EQ(write(small, "tiny"), 0);
    ASSERT_EQ(write(big, pattern(20000)), 0);
    EXPECT_TRUE(attributes(small).first.inhibitKernelOffloadedIO()) << "data inside the record";
    EXPECT_FALSE(attributes(big).first.inhibitKernelOffloadedIO());
    EXPECT_FALSE(attributes(empty).first.inhibitKernelOffloadedIO());
    EXPECT_TRUE(attributes(root).first.inhibitKernelOffloadedIO());
}

TEST_F(KernelIOTest, AReadMapsTheFileToTheDiskWhereItsDataLies) {
    auto [file, error] = create("big.bin");
    ASSERT_EQ(error, 0);
    const std::string data = pattern(20000);
    ASSERT_EQ(write(file, data), 0);
    // The extents are read from the image file behind the volume's back, so the data must have
    // left the volume first.
    ASSERT_EQ(sync(), 0);
    auto [extents, e] = blockmap(file, 0, data.size(), false);
    ASSERT_EQ(e, 0);
    ASSERT_FALSE(extents.empty());
    EXPECT_EQ(extents.front().type, FS::FSExtentType::data);
    EXPECT_EQ(readExtents(extents, 0, data.size()), data);
}

TEST_F(KernelIOTest, AWriteGrowsTheFileAndItsCompletionSetsTheSize) {
    auto [file, error] = create("grow.bin");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(write(file, pattern(8192)), 0);
    const std::string more(4096, 'Z');
    auto [extents, e] = blockmap(file, 8192, more.size(), true);
    ASSERT_EQ(e, 0);
    ASSERT_FALSE(extents.empty());
    for (const PackedExtent &extent : extents) {
        ASSERT_EQ(extent.type, FS::FSExtentType::data);
        // The extent's logical offset is a file offset, so subtracting 8192 gives the position in
        // `more`. This relies on each extent lying inside the range that was asked for.
        ASSERT_EQ(
            ::pwrite(fd, more.data() + (extent.logical - 8192), extent.length, extent.physical),
            static_cast<ssize_t>(extent.length));
    }
    ASSERT_EQ(complete(file, 8192, more.size(), 0), 0);
    EXPECT_EQ(attributes(file).first.size(), 12288u);
    EXPECT_EQ(read(file, 4096, 8192).first, more);
    EXPECT_EQ(read(file, 8192).first, pattern(8192));
}

TEST_F(KernelIOTest, AFailedWriteLeavesNoDataBehind) {
    auto [file, error] = create("failed.bin");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(write(file, pattern(8192)), 0);
    auto [extents, e] = blockmap(file, 8192, 4096, true);
    ASSERT_EQ(e, 0);
    for (const PackedExtent &extent : extents)
        ASSERT_EQ(
            ::pwrite(fd, std::string(extent.length, 'Q').data(), extent.length, extent.physical),
            static_cast<ssize_t>(extent.length));
    // The 0 says that the completion itself was handled; the host's EIO goes in as the status and
    // does not come back as the reply.
    ASSERT_EQ(complete(file, 8192, 4096, EIO), 0);
    // Passes whether the tail is empty or zero-filled; what matters is that no 'Q' already on the
    // disk becomes visible.
    const std::string tail = read(file, 4096, 8192).first;
    EXPECT_EQ(tail.find('Q'), std::string::npos) << "the host's failed write must not show";
}

TEST_F(KernelIOTest, APackerThatIsFullStopsTheMapWithoutAnError) {
    auto [file, error] = create("full.bin");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(write(file, pattern(20000)), 0);
    struct Full : FS::FSExtentPacker {
        bool packExtent(const FS::FSBlockDeviceResourcePtr &, FS::FSExtentType, off_t, off_t,
                        size_t) override {
            // Counts the offers, to show that the volume stops after the first refusal instead of
            // trying further extents.
            ++offered;
            return false;
        }
        int offered = 0;
    } packer;
    FS::FSErrno result = -1;
    volume->blockmapFile(file, 0, 20000, FS::FSBlockmapFlagsRead, 1, packer,
                         [&](FS::FSErrno e) { result = e; });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(packer.offered, 1);

    auto [folder, e2] = create("dir", FS::FSItemType::directory);
    ASSERT_EQ(e2, 0);
    EXPECT_EQ(blockmap(folder, 0, 4096, false).second, EISDIR);
    // Comes last because the checks before it need a mounted volume; the item is still held and
    // handed in afterwards.
    ASSERT_EQ(deactivate(), 0);
    EXPECT_EQ(blockmap(file, 0, 4096, false).second, ENXIO);
    EXPECT_EQ(complete(file, 0, 4096, 0), ENXIO);
}

} // namespace
