// The ntfs-3g device over callbacks: its operations as ntfs-3g calls them.
#include <gtest/gtest.h>

#include "MemoryDevice.h"

extern "C" {
#include "bridge_internal.h"
}

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>

#include <memory>

using tarsel::test::MemoryDevice;

namespace {

// Owns one ntfs_device for the length of a test. The constructor does not check for null, and
// ops() dereferences dev, so tests that expect creation to fail call ntfsb_device_create directly.
struct Device {
    explicit Device(const ntfsb_device_callbacks &cb) : dev(ntfsb_device_create("test", &cb)) {}
    ~Device() {
        if (!dev)
            return;
        // The private data has to be picked up before ntfs_device_free, because dev cannot be read
        // after that call; it is then freed separately.
        auto *priv = static_cast<ntfsb_device_private *>(dev->d_private);
        // Some tests close the device themselves or never open it, and closing a device that is
        // not open is an EBADF error, so the open bit decides.
        if (NDevOpen(dev))
            dev->d_ops->close(dev);
        ntfs_device_free(dev);
        ntfsb_device_private_free(priv);
    }
    // A copy would hold the same dev, and both destructors would free it.
    Device(const Device &) = delete;
    Device &operator=(const Device &) = delete;
    ntfs_device_operations *ops() const { return dev->d_ops; }
    struct ntfs_device *dev;
};

TEST(DeviceCreate, RefusesUnusableCallbacks) {
    MemoryDevice memory(1 << 20);
    errno = 0;
    EXPECT_EQ(ntfsb_device_create("x", nullptr), nullptr);
    EXPECT_EQ(errno, EINVAL);
    // Neither 0 nor 3000 is a power of two. The callbacks are fetched anew in each round, so the
    // block size is the one thing wrong with them.
    for (uint32_t blockSize : {0u, 3000u}) {
        ntfsb_device_callbacks cb = memory.callbacks();
        cb.block_size = blockSize;
        errno = 0;
        EXPECT_EQ(ntfsb_device_create("x", &cb), nullptr) << blockSize;
        EXPECT_EQ(errno, EINVAL);
    }
    // Fresh callbacks again, with a usable block size, so that EINVAL can come from the missing
    // pread alone.
    ntfsb_device_callbacks cb = memory.callbacks();
    cb.pread = nullptr;
    errno = 0;
    EXPECT_EQ(ntfsb_device_create("x", &cb), nullptr);
    EXPECT_EQ(errno, EINVAL);
    // Freeing null has to be harmless; the test passes this line simply by getting past it.
    ntfsb_device_private_free(nullptr);
}

TEST(DeviceCreate, NamesTheDeviceAndKeepsTheCache) {
    MemoryDevice memory(1 << 20);
    ntfsb_device_callbacks cb = memory.callbacks();
    // With no name given the device is still created, under the fallback name "fskit".
    struct ntfs_device *dev = ntfsb_device_create(nullptr, &cb);
    ASSERT_NE(dev, nullptr);
    EXPECT_STREQ(dev->d_name, "fskit");
    EXPECT_NE(ntfsb_device_cache(dev), nullptr);
    auto *priv = static_cast<ntfsb_device_private *>(dev->d_private);
    ASSERT_EQ(ntfs_device_free(dev), 0);
    ntfsb_device_private_free(priv);
}

TEST(DeviceOpen, ModesAndStateBits) {
    MemoryDevice memory(1 << 20);
    ntfsb_device_callbacks readOnly = memory.callbacks(false);
    Device ro(readOnly);
    errno = 0;
    // A refused open must leave the device closed, otherwise the O_RDONLY open that follows would
    // answer EBUSY.
    EXPECT_EQ(ro.ops()->open(ro.dev, O_RDWR), -1);
    EXPECT_EQ(errno, EROFS);
    ASSERT_EQ(ro.ops()->open(ro.dev, O_RDONLY), 0);
    EXPECT_TRUE(NDevOpen(ro.dev));
    EXPECT_TRUE(NDevReadOnly(ro.dev));
    EXPECT_TRUE(NDevBlock(ro.dev));
    errno = 0;
    EXPECT_EQ(ro.ops()->open(ro.dev, O_RDONLY), -1);
    EXPECT_EQ(errno, EBUSY);
    char byte = 1;
    errno = 0;
    EXPECT_EQ(ro.ops()->pwrite(ro.dev, &byte, 1, 0), -1);
    EXPECT_EQ(errno, EROFS);
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_pwrite(ntfsb_device_cache(ro.dev), &byte, 1, 0), -1)
        << "the cache of a read-only device refuses writes too";
    EXPECT_EQ(errno, EROFS);
    EXPECT_EQ(ro.ops()->close(ro.dev), 0);
    errno = 0;
    // The first close cleared the open bit, so this one finds nothing to close. The destructor of
    // Device relies on the same bit and skips its own close here.
    EXPECT_EQ(ro.ops()->close(ro.dev), -1);
    EXPECT_EQ(errno, EBADF);

    ntfsb_device_callbacks writable = memory.callbacks();
    Device rw(writable);
    ASSERT_EQ(rw.ops()->open(rw.dev, O_RDWR), 0);
    EXPECT_FALSE(NDevReadOnly(rw.dev));
    EXPECT_EQ(rw.ops()->pwrite(rw.dev, &byte, 1, 0), 1);
}

TEST(DeviceSeek, PositionsAndSequentialTransfers) {
    MemoryDevice memory(1 << 20);
    memory.fillPattern();
    ntfsb_device_callbacks cb = memory.callbacks();
    Device d(cb);
    ASSERT_EQ(d.ops()->open(d.dev, O_RDWR), 0);
    EXPECT_EQ(d.ops()->seek(d.dev, 1000, SEEK_SET), 1000);
    // Relative to the current position: 1000 + 24 = 1024.
    EXPECT_EQ(d.ops()->seek(d.dev, 24, SEEK_CUR), 1024);
    EXPECT_EQ(d.ops()->seek(d.dev, -512, SEEK_END), (1 << 20) - 512);
    // A whence other than the three used above, a target before the start, and 2 MiB back from the
    // end of a 1 MiB device, which would be position -1 MiB.
    for (auto [offset, whence] :
         {std::pair<s64, int>{0, 3}, {-1, SEEK_SET}, {-(1 << 21), SEEK_END}}) {
        errno = 0;
        EXPECT_EQ(d.ops()->seek(d.dev, offset, whence), -1);
        EXPECT_EQ(errno, EINVAL);
    }
    EXPECT_EQ(d.ops()->seek(d.dev, 0, SEEK_CUR), (1 << 20) - 512) << "a failed seek moves nothing";

    ASSERT_EQ(d.ops()->seek(d.dev, 10, SEEK_SET), 10);
    char buffer[100];
    EXPECT_EQ(d.ops()->read(d.dev, buffer, 100), 100);
    EXPECT_EQ(std::memcmp(buffer, memory.bytes.data() + 10, 100), 0);
    // read and write share the position that seek sets: 10 + 100 = 110 after the read, 110 + 100 =
    // 210 after the write.
    EXPECT_EQ(d.ops()->seek(d.dev, 0, SEEK_CUR), 110);
    std::memset(buffer, 0x5A, sizeof buffer);
    EXPECT_EQ(d.ops()->write(d.dev, buffer, 100), 100);
    EXPECT_EQ(d.ops()->seek(d.dev, 0, SEEK_CUR), 210);
    // Written bytes may still sit in the cache, so the device memory is looked at after a sync.
    ASSERT_EQ(d.ops()->sync(d.dev), 0);
    // The write covers bytes 110 to 209: its first and last byte must have changed, and byte 210
    // must still hold its pattern value, which therefore has to differ from 0x5A.
    EXPECT_EQ(memory.bytes[110], 0x5A);
    EXPECT_EQ(memory.bytes[209], 0x5A);
    EXPECT_NE(memory.bytes[210], 0x5A);
}

// Unaligned reads and writes through the bounce buffer, for sectors of 512 bytes, 4 KiB, 8 KiB (a
// cache that passes everything through) and 512 KiB (more than the bounce buffer's 256 KiB).
class DeviceTransfers : public ::testing::TestWithParam<uint32_t> {};

struct Span {
    s64 offset;
    s64 count;
};

// All spans lie inside the 1 MiB device, and the last two end exactly at its end. {511, 2}
// straddles a 512-byte boundary; {4095, 4098} takes the last byte of one 4 KiB block, a whole
// block and the first byte of the next. {3, 300000} and {1000, 262657} are longer than the bounce
// buffer. Several overlap, so in the write test their order matters.
const Span kSpans[] = {
    {0, 512},           {1, 1},
    {511, 2},           {100, 5000},
    {4095, 4098},       {7, 70000},
    {3, 300000},        {1000, 262144 + 513},
    {(1 << 20) - 3, 3}, {(1 << 20) - 9000, 9000},
};

TEST_P(DeviceTransfers, UnalignedReadsReturnTheDevicesBytes) {
    MemoryDevice memory(1 << 20, GetParam());
    memory.fillPattern();
    ntfsb_device_callbacks cb = memory.callbacks();
    Device d(cb);
    ASSERT_EQ(d.ops()->open(d.dev, O_RDONLY), 0);
    for (Span s : kSpans) {
        SCOPED_TRACE(testing::Message() << s.offset << "+" << s.count);
        std::vector<uint8_t> buffer(static_cast<size_t>(s.count));
        ASSERT_EQ(d.ops()->pread(d.dev, buffer.data(), s.count, s.offset), s.count);
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), memory.bytes.begin() + s.offset));
    }
    std::vector<uint8_t> buffer(4096);
    // A read that crosses the end is shortened instead of refused: 100 of the 4096 bytes are left.
    // One that starts at the end returns 0, as at the end of a file.
    EXPECT_EQ(d.ops()->pread(d.dev, buffer.data(), 4096, (1 << 20) - 100), 100) << "cut at the end";
    EXPECT_EQ(d.ops()->pread(d.dev, buffer.data(), 10, 1 << 20), 0);
    errno = 0;
    EXPECT_EQ(d.ops()->pread(d.dev, buffer.data(), -1, 0), -1);
    EXPECT_EQ(errno, EINVAL);
}

TEST_P(DeviceTransfers, UnalignedWritesKeepTheNeighbouringBytes) {
    MemoryDevice memory(1 << 20, GetParam());
    memory.fillPattern();
    // A model of the device: each span is applied here too, and the two are compared as a whole at
    // the end, so a changed byte outside the spans shows up as well.
    std::vector<uint8_t> expected = memory.bytes;
    ntfsb_device_callbacks cb = memory.callbacks();
    Device d(cb);
    ASSERT_EQ(d.ops()->open(d.dev, O_RDWR), 0);
    uint8_t value = 0x80;
    for (Span s : kSpans) {
        SCOPED_TRACE(testing::Message() << s.offset << "+" << s.count);
        std::vector<uint8_t> data(static_cast<size_t>(s.count), value);
        ASSERT_EQ(d.ops()->pwrite(d.dev, data.data(), s.count, s.offset), s.count);
        std::fill(expected.begin() + s.offset, expected.begin() + s.offset + s.count, value);
        // Each span gets its own value, 0x80 up to 0x89, so an overlapping write that is lost or
        // applied in the wrong order leaves a different byte.
        value++;
    }
    EXPECT_TRUE(NDevDirty(d.dev));
    // The dirty bit stays set from the first write until a sync succeeds, and the device's bytes
    // are compared only after that.
    ASSERT_EQ(d.ops()->sync(d.dev), 0);
    EXPECT_FALSE(NDevDirty(d.dev));
    EXPECT_EQ(memory.bytes, expected);
    char byte = 0;
    errno = 0;
    // Unlike a read, a write that crosses the end is refused as a whole and not shortened.
    EXPECT_EQ(d.ops()->pwrite(d.dev, &byte, 2, (1 << 20) - 1), -1) << "past the end";
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(d.ops()->pwrite(d.dev, &byte, 0, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(SectorSizes, DeviceTransfers,
                         ::testing::Values(512u, 4096u, 8192u, 524288u));

// Ten bytes at offset 5 cover part of a block, so its other bytes must be read first. When they
// cannot be, the write has to fail with the device's own errno instead of writing a block with
// made-up neighbours.
TEST(DeviceTransferFaults, UnalignedWriteFailsWhenItsBlockCannotBeRead) {
    MemoryDevice memory(1 << 20);
    ntfsb_device_callbacks cb = memory.callbacks();
    Device d(cb);
    ASSERT_EQ(d.ops()->open(d.dev, O_RDWR), 0);
    memory.faults.failReads = 2; // the slot fill and the direct read after it
    memory.faults.readErrno = ENXIO;
    char data[10] = {};
    errno = 0;
    EXPECT_EQ(d.ops()->pwrite(d.dev, data, 10, 5), -1);
    EXPECT_EQ(errno, ENXIO);
}

TEST(DeviceSync, WritesTheCacheBackAndReportsFailures) {
    MemoryDevice memory(1 << 20);
    ntfsb_device_callbacks cb = memory.callbacks();
    Device d(cb);
    ASSERT_EQ(d.ops()->open(d.dev, O_RDWR), 0);
    std::vector<uint8_t> data(4096, 0x42);
    ASSERT_EQ(d.ops()->pwrite(d.dev, data.data(), 4096, 8192), 4096);
    // A whole block at 8192 is held in the cache; nothing has reached the device yet.
    EXPECT_EQ(memory.counters.writes, 0u);

    memory.faults.failSyncs = 1;
    errno = 0;
    EXPECT_EQ(d.ops()->sync(d.dev), -1);
    EXPECT_EQ(errno, EIO);
    EXPECT_TRUE(NDevDirty(d.dev)) << "still to be synced";
    EXPECT_EQ(memory.bytes[8192], 0x42) << "the cache was written before the device sync";

    memory.faults.failWrites = 1;
    ASSERT_EQ(d.ops()->pwrite(d.dev, data.data(), 4096, 0), 4096);
    // The one injected fault hits the write-back. The block must stay pending after the failure,
    // so that the next sync can write it and clear the dirty bit.
    EXPECT_EQ(d.ops()->sync(d.dev), -1);
    EXPECT_EQ(d.ops()->sync(d.dev), 0);
    EXPECT_FALSE(NDevDirty(d.dev));
    EXPECT_EQ(memory.counters.syncs, 2u);

    // Closing writes pending blocks even without a sync.
    ASSERT_EQ(d.ops()->pwrite(d.dev, data.data(), 10, 20000), 10);
    ASSERT_EQ(d.ops()->close(d.dev), 0);
    EXPECT_EQ(memory.bytes[20000], 0x42);
    // Besides writing the pending ten bytes, the close syncs the device, which takes the count
    // from 2 to 3.
    EXPECT_EQ(memory.counters.syncs, 3u);
}

TEST(DeviceSync, ReadOnlyDeviceTouchesNothing) {
    MemoryDevice memory(1 << 20);
    // These callbacks allow writing; it is the O_RDONLY open that makes sync and close succeed
    // without a call to the device.
    ntfsb_device_callbacks cb = memory.callbacks();
    Device d(cb);
    ASSERT_EQ(d.ops()->open(d.dev, O_RDONLY), 0);
    EXPECT_EQ(d.ops()->sync(d.dev), 0);
    EXPECT_EQ(d.ops()->close(d.dev), 0);
    EXPECT_EQ(memory.counters.syncs, 0u);
    EXPECT_EQ(memory.counters.writes, 0u);
}

TEST(DeviceStat, ReportsABlockDevice) {
    MemoryDevice memory(3 << 20, 4096);
    ntfsb_device_callbacks cb = memory.callbacks();
    Device d(cb);
    struct stat st;
    // Filled with ones so that a field stat leaves unset cannot match by chance: st_uid would not
    // be 0. The device is never opened here, and stat has to answer all the same.
    std::memset(&st, 0xFF, sizeof st);
    ASSERT_EQ(d.ops()->stat(d.dev, &st), 0);
    EXPECT_EQ(st.st_mode, static_cast<mode_t>(S_IFBLK | 0600));
    EXPECT_EQ(st.st_size, 3 << 20);
    // Counted in units of 512 bytes whatever the block size: 3 MiB gives 6144, not 768.
    EXPECT_EQ(st.st_blocks, (3 << 20) / 512);
    EXPECT_EQ(st.st_blksize, 4096);
    EXPECT_EQ(st.st_uid, 0u);
}

TEST(DeviceIoctl, AnswersSizeAndSectorRequests) {
    MemoryDevice memory(3 << 20, 4096);
    ntfsb_device_callbacks cb = memory.callbacks();
    Device d(cb);
    // Each request stores a result of its own width, so the variable must match it: 32 bits for
    // the block sizes, 64 bits for the block count and BLKGETSIZE64, int for BLKSSZGET, unsigned
    // long for BLKGETSIZE.
    uint32_t u32 = 0;
    ASSERT_EQ(d.ops()->ioctl(d.dev, 0x40046418UL, &u32), 0); // DKIOCGETBLOCKSIZE
    EXPECT_EQ(u32, 4096u);
    u32 = 0;
    ASSERT_EQ(d.ops()->ioctl(d.dev, 0x4004644DUL, &u32), 0); // DKIOCGETPHYSICALBLOCKSIZE
    EXPECT_EQ(u32, 4096u);
    uint64_t u64 = 0;
    ASSERT_EQ(d.ops()->ioctl(d.dev, 0x40086419UL, &u64), 0); // DKIOCGETBLOCKCOUNT
    // 3145728 bytes / 4096 = 768 blocks.
    EXPECT_EQ(u64, 768u);
    int sector = 0;
    ASSERT_EQ(d.ops()->ioctl(d.dev, BLKSSZGET, &sector), 0);
    EXPECT_EQ(sector, 4096);
    u64 = 0;
    ASSERT_EQ(d.ops()->ioctl(d.dev, BLKGETSIZE64, &u64), 0);
    EXPECT_EQ(u64, 3u << 20);
    unsigned long sectors = 0;
    ASSERT_EQ(d.ops()->ioctl(d.dev, BLKGETSIZE, &sectors), 0);
    // BLKGETSIZE counts 512-byte units even on a device with 4096-byte sectors, here 6144.
    EXPECT_EQ(sectors, (3ul << 20) / 512);
    // Requests the device does not handle must fail with ENOTTY, the usual answer for an unknown
    // ioctl.
    for (unsigned long request :
         {static_cast<unsigned long>(BLKBSZSET), 0x301ul /* HDIO_GETGEO */, 0ul}) {
        errno = 0;
        EXPECT_EQ(d.ops()->ioctl(d.dev, request, &u64), -1);
        EXPECT_EQ(errno, ENOTTY);
    }
    // ntfs-3g's own helpers see the same answers.
    EXPECT_EQ(ntfs_device_size_get(d.dev, 4096), 768);
    EXPECT_EQ(ntfs_device_sector_size_get(d.dev), 4096);
}

} // namespace
