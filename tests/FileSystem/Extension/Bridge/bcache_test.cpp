// The block cache against an in-memory device: what reaches the device, when, and what a reader
// sees, also when the device fails.
#include <gtest/gtest.h>

#include "MemoryDevice.h"

#include <memory>
#include <numeric>

using tarsel::test::MemoryDevice;

namespace {

constexpr int64_t kBlock = 4096;

struct CacheDeleter {
    void operator()(ntfsb_bcache *cache) const { ntfsb_bcache_free(cache); }
};
using Cache = std::unique_ptr<ntfsb_bcache, CacheDeleter>;

class BlockCache : public ::testing::Test {
protected:
    explicit BlockCache(uint64_t size = 32 * 1024 * 1024, uint32_t blockSize = 512)
        : device(size, blockSize) {
        device.fillPattern();
        original = device.bytes;
        callbacks = device.callbacks();
        cache.reset(ntfsb_bcache_create(&callbacks, static_cast<int64_t>(size)));
    }

    std::vector<uint8_t> read(int64_t offset, int64_t count) {
        std::vector<uint8_t> out(static_cast<size_t>(count));
        EXPECT_EQ(ntfsb_bcache_pread(cache.get(), out.data(), count, offset), count);
        return out;
    }
    std::vector<uint8_t> onDevice(int64_t offset, int64_t count) const {
        return {device.bytes.begin() + offset, device.bytes.begin() + offset + count};
    }
    static std::vector<uint8_t> filled(int64_t count, uint8_t value) {
        return std::vector<uint8_t>(static_cast<size_t>(count), value);
    }
    void write(int64_t offset, const std::vector<uint8_t> &data) {
        EXPECT_EQ(ntfsb_bcache_pwrite(cache.get(), data.data(), static_cast<int64_t>(data.size()),
                                      offset),
                  static_cast<int64_t>(data.size()));
    }

    MemoryDevice device;
    std::vector<uint8_t> original;
    ntfsb_device_callbacks callbacks{};
    Cache cache;
};

TEST(BlockCacheCreate, RefusesMissingCallbacksAndEmptyDevices) {
    MemoryDevice device(1 << 20);
    ntfsb_device_callbacks cb = device.callbacks();
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_create(nullptr, 1 << 20), nullptr);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_create(&cb, 0), nullptr);
    EXPECT_EQ(errno, EINVAL);
    ntfsb_bcache_free(nullptr);
    ntfsb_bcache_set_readonly(nullptr, true);
    EXPECT_FALSE(ntfsb_bcache_has_dirty(nullptr));
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_flush(nullptr), -1);
    EXPECT_EQ(errno, EINVAL);
}

TEST(BlockCacheCreate, DeviceBlocksThatDoNotDivideTheCacheBlockPassThrough) {
    MemoryDevice device(1 << 20, 8192);
    device.fillPattern();
    ntfsb_device_callbacks cb = device.callbacks();
    Cache cache(ntfsb_bcache_create(&cb, 1 << 20));
    ASSERT_NE(cache, nullptr);
    std::vector<uint8_t> buffer(8192);
    for (int i = 0; i < 3; i++)
        ASSERT_EQ(ntfsb_bcache_pread(cache.get(), buffer.data(), 8192, 8192), 8192);
    EXPECT_EQ(device.counters.reads, 3u);
    std::vector<uint8_t> data(8192, 0xAB);
    ASSERT_EQ(ntfsb_bcache_pwrite(cache.get(), data.data(), 8192, 0), 8192);
    EXPECT_EQ(device.counters.writes, 1u);
    EXPECT_FALSE(ntfsb_bcache_has_dirty(cache.get()));
    EXPECT_EQ(ntfsb_bcache_flush_range(cache.get(), 0, 8192), 0);
}

TEST_F(BlockCache, RefusesBadArguments) {
    std::vector<uint8_t> buffer(16);
    for (auto [count, offset] : {std::pair<int64_t, int64_t>{-1, 0}, {16, -1}}) {
        errno = 0;
        EXPECT_EQ(ntfsb_bcache_pread(cache.get(), buffer.data(), count, offset), -1);
        EXPECT_EQ(errno, EINVAL);
        errno = 0;
        EXPECT_EQ(ntfsb_bcache_pwrite(cache.get(), buffer.data(), count, offset), -1);
        EXPECT_EQ(errno, EINVAL);
    }
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_pread(cache.get(), nullptr, 16, 0), -1);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_flush_range(cache.get(), -1, 10), -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(ntfsb_bcache_flush_range(cache.get(), 0, -1), -1);
    EXPECT_EQ(ntfsb_bcache_pread(cache.get(), buffer.data(), 0, 0), 0);
    EXPECT_EQ(device.counters.reads, 0u);
}

TEST_F(BlockCache, SmallReadsAreServedFromCachedBlocks) {
    EXPECT_EQ(read(100, 200), onDevice(100, 200));
    EXPECT_EQ(read(3000, 1000), onDevice(3000, 1000));
    EXPECT_EQ(device.counters.reads, 1u);
    // A read across a block boundary fetches only the new block.
    EXPECT_EQ(read(kBlock - 10, 20), onDevice(kBlock - 10, 20));
    EXPECT_EQ(device.counters.reads, 2u);
    // 65,535 bytes still go through the cache: the 16 blocks are cached afterwards.
    EXPECT_EQ(read(0, 65535), onDevice(0, 65535));
    uint64_t afterLargeRead = device.counters.reads;
    EXPECT_EQ(read(60000, 5000), onDevice(60000, 5000));
    EXPECT_EQ(device.counters.reads, afterLargeRead);
}

TEST_F(BlockCache, WritesStayCachedUntilFlushed) {
    write(kBlock, filled(kBlock, 0x11));
    EXPECT_EQ(device.counters.reads, 0u) << "a whole-block write needs no read";
    EXPECT_EQ(device.counters.writes, 0u);
    EXPECT_TRUE(ntfsb_bcache_has_dirty(cache.get()));
    EXPECT_EQ(read(kBlock, kBlock), filled(kBlock, 0x11));
    EXPECT_EQ(onDevice(kBlock, kBlock),
              std::vector<uint8_t>(original.begin() + kBlock, original.begin() + 2 * kBlock));
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(onDevice(kBlock, kBlock), filled(kBlock, 0x11));
    EXPECT_EQ(device.counters.writes, 1u);
    EXPECT_FALSE(ntfsb_bcache_has_dirty(cache.get()));
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(device.counters.writes, 1u) << "a clean block is not written twice";
}

TEST_F(BlockCache, PartialWriteKeepsTheBlocksOtherBytes) {
    const int64_t at = 5 * kBlock + 1024;
    write(at, filled(512, 0x22));
    EXPECT_EQ(device.counters.reads, 1u) << "the block is read before a partial write";
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    std::vector<uint8_t> expected(original.begin() + 5 * kBlock, original.begin() + 6 * kBlock);
    std::fill(expected.begin() + 1024, expected.begin() + 1536, 0x22);
    EXPECT_EQ(onDevice(5 * kBlock, kBlock), expected);
}

TEST_F(BlockCache, LargeRequestsGoToTheDeviceAfterTheRangeIsWrittenBack) {
    write(2 * kBlock + 7, filled(100, 0x33));
    write(40 * kBlock, filled(kBlock, 0x44)); // outside the large read
    device.counters = {};
    std::vector<uint8_t> big = read(0, 65536);
    EXPECT_EQ(device.counters.writes, 1u) << "only the dirty block inside the range";
    EXPECT_EQ(device.counters.reads, 1u) << "one direct read";
    EXPECT_EQ(big, onDevice(0, 65536));
    EXPECT_EQ(big[2 * kBlock + 7], 0x33);
    // The range's blocks were dropped: reading one again goes to the device.
    device.counters = {};
    (void)read(2 * kBlock, 16);
    EXPECT_EQ(device.counters.reads, 1u);

    // A large write drops stale cached copies of its range.
    (void)read(3 * kBlock, 16);
    write(0, filled(65536, 0x55));
    EXPECT_EQ(read(3 * kBlock, 16), filled(16, 0x55));
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(onDevice(40 * kBlock, kBlock), filled(kBlock, 0x44));
}

TEST_F(BlockCache, ReadOnlyRefusesWrites) {
    ntfsb_bcache_set_readonly(cache.get(), true);
    std::vector<uint8_t> data(16, 1);
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_pwrite(cache.get(), data.data(), 16, 0), -1);
    EXPECT_EQ(errno, EROFS);
    ntfsb_bcache_set_readonly(cache.get(), false);
    EXPECT_EQ(ntfsb_bcache_pwrite(cache.get(), data.data(), 16, 0), 16);
}

TEST_F(BlockCache, FlushRangeDropsTheRangeButLeavesTheDirtyFlag) {
    write(10 * kBlock, filled(kBlock, 0x66));
    write(11 * kBlock, filled(10, 0x67));
    (void)read(12 * kBlock, 10);
    write(100 * kBlock, filled(kBlock, 0x68));
    ASSERT_EQ(ntfsb_bcache_flush_range(cache.get(), 10 * kBlock + 5, 2 * kBlock), 0);
    EXPECT_EQ(onDevice(10 * kBlock, kBlock), filled(kBlock, 0x66));
    EXPECT_EQ(onDevice(11 * kBlock, 10), filled(10, 0x67));
    EXPECT_NE(onDevice(100 * kBlock, kBlock), filled(kBlock, 0x68)) << "outside the range";
    EXPECT_TRUE(ntfsb_bcache_has_dirty(cache.get()));
    device.counters = {};
    for (int64_t b : {10, 11, 12})
        (void)read(b * kBlock, 1);
    EXPECT_EQ(device.counters.reads, 3u) << "no block of the range stays cached";
    EXPECT_EQ(ntfsb_bcache_flush_range(cache.get(), 0, 0), 0);

    // A range longer than the cache walks the slots instead of the block numbers.
    ASSERT_EQ(ntfsb_bcache_flush_range(cache.get(), 0, INT64_MAX), 0);
    EXPECT_EQ(onDevice(100 * kBlock, kBlock), filled(kBlock, 0x68));
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_FALSE(ntfsb_bcache_has_dirty(cache.get()));
}

// A range flush writes the range's dirty blocks back in the order they were written (with every
// block written before them), whatever the range's size.
TEST_F(BlockCache, RangeFlushWritesInTheOrderWritten) {
    for (auto [blocks, expected] :
         {std::pair<int64_t, std::vector<uint64_t>>{1023, {5, 3}}, {1024, {5, 3}}}) {
        SCOPED_TRACE(testing::Message() << blocks << " blocks");
        cache.reset(ntfsb_bcache_create(&callbacks, static_cast<int64_t>(device.bytes.size())));
        write(5 * kBlock, filled(kBlock, 0x62));
        write(3 * kBlock, filled(kBlock, 0x61));
        std::vector<uint64_t> order;
        device.faults.failIf = [&](bool isWrite, uint64_t offset, size_t) {
            if (isWrite)
                order.push_back(offset / kBlock);
            return false;
        };
        ASSERT_EQ(ntfsb_bcache_flush_range(cache.get(), 0, blocks * kBlock), 0);
        device.faults.failIf = nullptr;
        EXPECT_EQ(order, expected);
    }
}

TEST_F(BlockCache, LeastRecentlyUsedBlockIsReplacedAndWrittenBack) {
    write(0, filled(kBlock, 0x77)); // dirty
    for (int64_t b = 1; b < 1024; b++)
        (void)read(b * kBlock, 1);
    (void)read(0, 1); // block 0 is now the most recently used
    device.counters = {};
    (void)read(2000 * kBlock, 1); // replaces block 1, which is clean
    EXPECT_EQ(device.counters.writes, 0u);
    (void)read(0, 1);
    EXPECT_EQ(device.counters.reads, 1u) << "block 0 is still cached";
    for (int64_t b = 3000; b < 3000 + 1024; b++)
        (void)read(b * kBlock, 1);
    EXPECT_EQ(onDevice(0, kBlock), filled(kBlock, 0x77)) << "evicted dirty block written back";
}

// An evicted dirty block takes the dirty blocks that follow it on the device along, in one write;
// they stay cached and clean. A failed run write leaves every block of it dirty.
TEST_F(BlockCache, EvictionWritesTheFollowingDirtyBlocksInOneWrite) {
    for (int64_t b = 10; b < 18; b++)
        write(b * kBlock, filled(kBlock, static_cast<uint8_t>(b)));
    write(20 * kBlock, filled(kBlock, 0x20)); // not adjacent: a run of its own
    device.counters = {};
    for (int64_t b = 3000; b < 3000 + 1024; b++)
        (void)read(b * kBlock, 1);
    EXPECT_EQ(device.counters.writes, 2u);
    for (int64_t b = 10; b < 18; b++)
        EXPECT_EQ(onDevice(b * kBlock, kBlock), filled(kBlock, static_cast<uint8_t>(b)));
    EXPECT_EQ(onDevice(20 * kBlock, kBlock), filled(kBlock, 0x20));

    cache.reset(ntfsb_bcache_create(&callbacks, static_cast<int64_t>(device.bytes.size())));
    for (int64_t b = 40; b < 44; b++)
        write(b * kBlock, filled(kBlock, 0x44));
    for (int64_t b = 3000; b < 3000 + 1020; b++) // the cache is full: the next read evicts 40
        (void)read(b * kBlock, 1);
    device.faults.failWrites = 1;
    std::vector<uint8_t> byte(1);
    EXPECT_EQ(ntfsb_bcache_pread(cache.get(), byte.data(), 1, 5000 * kBlock), 1); // from the device
    for (int64_t b = 40; b < 44; b++)
        EXPECT_EQ(onDevice(b * kBlock, kBlock),
                  std::vector<uint8_t>(original.begin() + b * kBlock,
                                       original.begin() + (b + 1) * kBlock));
    EXPECT_TRUE(ntfsb_bcache_has_dirty(cache.get()));
    device.counters = {};
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(device.counters.writes, 1u) << "one run";
    EXPECT_EQ(device.counters.bytesWritten, 4u * kBlock) << "all four were still dirty";
    for (int64_t b = 40; b < 44; b++)
        EXPECT_EQ(onDevice(b * kBlock, kBlock), filled(kBlock, 0x44));
}

// Dirty blocks reach the device in the order ntfs-3g wrote them, each with the blocks that follow it
// in that order while they extend it on the device; a block that an earlier change left dirty goes
// back in its turn as it was when a later change writes it again after others, without the later
// change waiting for the device. Within one change a block written again moves to the end. A
// failure part-way leaves the earliest writes on the device.
TEST_F(BlockCache, DirtyBlocksGoBackInTheOrderTheyWereWritten) {
    auto change = [&](int64_t b, uint8_t value) {
        ntfsb_bcache_begin_change(cache.get());
        write(b * kBlock, filled(kBlock, value));
    };
    std::vector<std::vector<int64_t>> writes;
    device.faults.failIf = [&](bool isWrite, uint64_t offset, size_t count) {
        if (isWrite) {
            std::vector<int64_t> blocks;
            for (uint64_t b = offset / kBlock; b < (offset + count) / kBlock; b++)
                blocks.push_back(static_cast<int64_t>(b));
            writes.push_back(blocks);
        }
        return false;
    };
    for (int64_t b : {50, 20, 21, 90, 22, 23, 70, 70, 50, 51})
        change(b, static_cast<uint8_t>(b));
    // Nothing went back yet: 50 waits in its place as it was when it was written again; 70 took
    // its second write in place.
    EXPECT_TRUE(writes.empty());
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(writes, (std::vector<std::vector<int64_t>>{
                          {50}, {20, 21}, {90}, {22, 23}, {70}, {50, 51}}));

    // One change: nothing goes back early, and the block written again moves to the end.
    writes.clear();
    ntfsb_bcache_begin_change(cache.get());
    for (int64_t b : {90, 50, 70, 90})
        write(b * kBlock, filled(kBlock, 1));
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(writes, (std::vector<std::vector<int64_t>>{{50}, {70}, {90}}));

    writes.clear();
    for (int64_t b : {90, 50, 70})
        change(b, 1);
    change(70, 2);
    int failAfter = 2;
    auto record = device.faults.failIf;
    device.faults.failIf = [&](bool isWrite, uint64_t offset, size_t count) {
        return record(isWrite, offset, count) || (isWrite && failAfter-- <= 0);
    };
    EXPECT_EQ(ntfsb_bcache_flush(cache.get()), -1);
    EXPECT_EQ(writes, (std::vector<std::vector<int64_t>>{{90}, {50}, {70}}));
    EXPECT_EQ(onDevice(90 * kBlock, kBlock), filled(kBlock, 1));
    EXPECT_EQ(onDevice(50 * kBlock, kBlock), filled(kBlock, 1));
    EXPECT_EQ(onDevice(70 * kBlock, kBlock), filled(kBlock, 1)) << "the failed write";

    // Evicting a dirty block writes back every block dirtied before it first.
    device.faults.failIf = record;
    writes.clear();
    change(300, 3); // dirtied after 70, used before it
    (void)read(70 * kBlock, 1);
    for (int64_t b = 3000; b < 3000 + 1023; b++) // every other slot: 300 is the least recent
        (void)read(b * kBlock, 1);
    (void)read(5000 * kBlock, 1);
    EXPECT_EQ(writes, (std::vector<std::vector<int64_t>>{{70}, {300}}));
}

// A later change rewriting a block an earlier one left dirty succeeds while the device fails every
// write (ntfs-3g's calls then never fail half-way); the flush fails, and once the device works the
// earlier version still goes back before what was dirtied after it.
TEST_F(BlockCache, ALaterChangeDoesNotWaitForAFailingDevice) {
    auto change = [&](int64_t b, uint8_t value) {
        ntfsb_bcache_begin_change(cache.get());
        return ntfsb_bcache_pwrite(cache.get(), filled(kBlock, value).data(), kBlock, b * kBlock);
    };
    device.faults.failIf = [](bool isWrite, uint64_t, size_t) { return isWrite; };
    ASSERT_EQ(change(5, 1), kBlock);
    ASSERT_EQ(change(9, 2), kBlock);
    EXPECT_EQ(change(5, 3), kBlock);
    EXPECT_EQ(read(5 * kBlock, kBlock), filled(kBlock, 3));
    EXPECT_EQ(ntfsb_bcache_flush(cache.get()), -1);

    std::vector<int64_t> writes;
    device.faults.failIf = [&](bool isWrite, uint64_t offset, size_t) {
        if (isWrite)
            writes.push_back(static_cast<int64_t>(offset / kBlock));
        return isWrite && writes.size() >= 3;
    };
    EXPECT_EQ(ntfsb_bcache_flush(cache.get()), -1);
    EXPECT_EQ(writes, (std::vector<int64_t>{5, 9, 5}));
    EXPECT_EQ(onDevice(5 * kBlock, kBlock), filled(kBlock, 1)) << "the earlier version, in its turn";
    EXPECT_EQ(onDevice(9 * kBlock, kBlock), filled(kBlock, 2));
    device.faults.failIf = nullptr;
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(onDevice(5 * kBlock, kBlock), filled(kBlock, 3));
}

// A deferred block goes back after everything dirtied before the deferral, with its latest data;
// its earlier version, left by an earlier change, keeps its place.
TEST_F(BlockCache, ADeferredBlockGoesBackLast) {
    std::vector<int64_t> writes;
    device.faults.failIf = [&](bool isWrite, uint64_t offset, size_t) {
        if (isWrite)
            writes.push_back(static_cast<int64_t>(offset / kBlock));
        return false;
    };
    ntfsb_bcache_begin_change(cache.get());
    write(5 * kBlock, filled(kBlock, 1));
    write(9 * kBlock, filled(kBlock, 2));
    ntfsb_bcache_begin_change(cache.get());
    write(5 * kBlock, filled(kBlock, 3)); // the earlier version stays in place
    write(30 * kBlock, filled(kBlock, 4));
    write(40 * kBlock, filled(kBlock, 5));
    ntfsb_bcache_defer(cache.get(), 30 * kBlock, kBlock);
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(writes, (std::vector<int64_t>{5, 9, 5, 40, 30}));
    EXPECT_EQ(onDevice(5 * kBlock, kBlock), filled(kBlock, 3));
    EXPECT_EQ(onDevice(30 * kBlock, kBlock), filled(kBlock, 4));
}

// The device writes asked of `device`, each as the cache blocks it covers.
void recordWrites(MemoryDevice &device,
                  std::vector<std::vector<int64_t>> &writes, int failFrom = 0) {
    device.faults.failIf = [&writes, failFrom](bool isWrite, uint64_t offset, size_t count) {
        if (!isWrite)
            return false;
        std::vector<int64_t> blocks;
        for (uint64_t b = offset / kBlock; b < (offset + count) / kBlock; b++)
            blocks.push_back(static_cast<int64_t>(b));
        writes.push_back(blocks);
        return failFrom > 0 && static_cast<int>(writes.size()) >= failFrom;
    };
}

// A record that straddles two cache blocks reaches the device in one write, whichever of its
// blocks is reached first; a device that fails there keeps the old record whole.
TEST_F(BlockCache, ARecordAcrossTwoBlocksGoesBackWholeOrNotAtAll) {
    std::vector<std::vector<int64_t>> writes;
    for (int failFrom : {0, 1}) {
        SCOPED_TRACE(failFrom ? "the first write fails" : "no failure");
        cache.reset(ntfsb_bcache_create(&callbacks, static_cast<int64_t>(device.bytes.size())));
        device.bytes = original;
        writes.clear();
        device.faults.failIf = nullptr;
        write(21 * kBlock, filled(kBlock, 0x21));               // dirtied first
        write(20 * kBlock + 2048, filled(kBlock, 0x77));        // the record: 20 and 21
        write(30 * kBlock, filled(kBlock, 0x30));
        recordWrites(device, writes, failFrom);
        EXPECT_EQ(ntfsb_bcache_flush(cache.get()), failFrom ? -1 : 0);
        EXPECT_EQ(writes.front(), (std::vector<int64_t>{20, 21}));
        std::vector<uint8_t> record = onDevice(20 * kBlock + 2048, kBlock);
        EXPECT_EQ(record, failFrom ? std::vector<uint8_t>(original.begin() + 20 * kBlock + 2048,
                                                          original.begin() + 21 * kBlock + 2048)
                                   : filled(kBlock, 0x77));
    }

    // A write whose last block cannot be read first is cached nowhere: it goes to the device whole.
    cache.reset(ntfsb_bcache_create(&callbacks, static_cast<int64_t>(device.bytes.size())));
    device.faults.failIf = nullptr;
    device.faults.failReads = 1;
    device.counters = {};
    write(0, filled(kBlock + 100, 0x42));
    EXPECT_EQ(device.counters.writes, 1u);
    EXPECT_EQ(onDevice(0, kBlock + 100), filled(kBlock + 100, 0x42));
    EXPECT_FALSE(ntfsb_bcache_has_dirty(cache.get()));
}

// ntfs-3g writes a record to the MFT, then to its mirror, again and again: the mirror never
// reaches the device ahead of the MFT, and a failure anywhere leaves the mirror at most one step
// behind (the repair copies the MFT over it), never ahead.
TEST_F(BlockCache, TheMirrorNeverGoesBackAheadOfTheMFT) {
    const int64_t mft = 100, mirror = 500, index = 200;
    for (int failFrom = 1; failFrom <= 6; failFrom++) {
        SCOPED_TRACE("writes failing from the " + std::to_string(failFrom) + "th");
        cache.reset(ntfsb_bcache_create(&callbacks, static_cast<int64_t>(device.bytes.size())));
        device.bytes = original;
        std::vector<std::vector<int64_t>> writes;
        recordWrites(device, writes, failFrom);
        for (uint8_t version = 1; version <= 3; version++) {
            (void)ntfsb_bcache_pwrite(cache.get(), filled(1024, version).data(), 1024,
                                      mft * kBlock);
            (void)ntfsb_bcache_pwrite(cache.get(), filled(1024, version).data(), 1024,
                                      mirror * kBlock);
            (void)ntfsb_bcache_pwrite(cache.get(), filled(kBlock, version).data(), kBlock,
                                      index * kBlock);
        }
        (void)ntfsb_bcache_flush(cache.get());
        uint8_t onMft = device.bytes[mft * kBlock], onMirror = device.bytes[mirror * kBlock];
        if (onMirror >= 1 && onMirror <= 3) {
            EXPECT_TRUE(onMft >= 1 && onMft <= 3 && onMft >= onMirror)
                << "MFT " << int(onMft) << ", mirror " << int(onMirror);
        }
    }
}

class SmallDeviceCache : public BlockCache {
protected:
    SmallDeviceCache() : BlockCache(4 * kBlock + 512) {}
};

TEST_F(SmallDeviceCache, TheLastPartialBlockIsNeverCached) {
    const int64_t tail = 4 * kBlock;
    for (int i = 0; i < 2; i++)
        EXPECT_EQ(read(tail + 100, 200), onDevice(tail + 100, 200));
    EXPECT_EQ(device.counters.reads, 2u);
    write(tail, filled(512, 0x99));
    EXPECT_EQ(onDevice(tail, 512), filled(512, 0x99)) << "written straight through";
    // A request starting in a cached block and running into the tail bypasses too.
    EXPECT_EQ(read(tail - 100, 300), onDevice(tail - 100, 300));
    // Reading past the end returns what there is.
    std::vector<uint8_t> buffer(1000);
    EXPECT_EQ(ntfsb_bcache_pread(cache.get(), buffer.data(), 1000, tail + 100), 412);
}

// ---- Faults -----------------------------------------------------------------------------------

TEST_F(BlockCache, ShortReadsAndShortWritesAreRetried) {
    device.faults.shortReads = 3;
    EXPECT_EQ(read(123, 100), onDevice(123, 100));
    device.faults.shortReads = 3;
    EXPECT_EQ(read(0, 100000), onDevice(0, 100000));
    write(kBlock, filled(kBlock, 0x12));
    device.faults.shortWrites = 3;
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(onDevice(kBlock, kBlock), filled(kBlock, 0x12));
}

TEST_F(BlockCache, ReadFailuresCarryTheDevicesError) {
    struct Case {
        int deviceErrno;
        int expected;
        int64_t count;
    };
    for (Case c : {Case{ENXIO, ENXIO, 100}, Case{0, EIO, 100}, Case{ENXIO, ENXIO, 100000},
                   Case{0, EIO, 100000}}) {
        SCOPED_TRACE(testing::Message() << "errno " << c.deviceErrno << " count " << c.count);
        ASSERT_EQ(ntfsb_bcache_flush_range(cache.get(), 0, INT64_MAX), 0);
        // Fail the slot fill and the direct read that follows it.
        device.faults.failReads = 2;
        device.faults.readErrno = c.deviceErrno;
        std::vector<uint8_t> buffer(static_cast<size_t>(c.count));
        errno = 0;
        EXPECT_EQ(ntfsb_bcache_pread(cache.get(), buffer.data(), c.count, 0), -1);
        EXPECT_EQ(errno, c.expected);
        device.faults.failReads = 0;
    }
}

TEST_F(BlockCache, WriteFailuresCarryTheDevicesError) {
    std::vector<uint8_t> big(65536, 0x21);
    device.faults.zeroWrites = 1;
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_pwrite(cache.get(), big.data(), 65536, 0), -1);
    EXPECT_EQ(errno, ENOSPC) << "a write that writes nothing";
    device.faults.failWrites = 1;
    device.faults.writeErrno = 0;
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_pwrite(cache.get(), big.data(), 65536, 0), -1);
    EXPECT_EQ(errno, EIO);
}

TEST_F(BlockCache, FailedWriteBackStaysDirtyAndIsRetried) {
    write(3 * kBlock, filled(kBlock, 0x31));
    write(7 * kBlock, filled(kBlock, 0x32));
    device.faults.failWrites = 1;
    device.faults.writeErrno = ENOSPC;
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_flush(cache.get()), -1);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_TRUE(ntfsb_bcache_has_dirty(cache.get()));
    EXPECT_EQ(read(3 * kBlock, kBlock), filled(kBlock, 0x31)) << "the data is still cached";
    device.faults.zeroWrites = 1;
    errno = 0;
    EXPECT_EQ(ntfsb_bcache_flush(cache.get()), -1);
    EXPECT_EQ(errno, ENOSPC);
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(onDevice(3 * kBlock, kBlock), filled(kBlock, 0x31));
    EXPECT_EQ(onDevice(7 * kBlock, kBlock), filled(kBlock, 0x32));
    EXPECT_FALSE(ntfsb_bcache_has_dirty(cache.get()));

    // The same for a range flush: the failed block stays cached and dirty.
    write(3 * kBlock, filled(kBlock, 0x33));
    device.faults.failWrites = 1;
    EXPECT_EQ(ntfsb_bcache_flush_range(cache.get(), 3 * kBlock, kBlock), -1);
    device.counters = {};
    EXPECT_EQ(read(3 * kBlock, kBlock), filled(kBlock, 0x33));
    EXPECT_EQ(device.counters.reads, 0u);
    ASSERT_EQ(ntfsb_bcache_flush_range(cache.get(), 3 * kBlock, kBlock), 0);
    EXPECT_EQ(onDevice(3 * kBlock, kBlock), filled(kBlock, 0x33));
}

// When no slot can be had for the first block of a request, the request goes to the device; the
// range's other cached blocks must be written back and dropped first.
TEST_F(BlockCache, ReadFallingBackToTheDeviceSeesCachedDirtyData) {
    write(kBlock, filled(kBlock, 0x41)); // block 1 dirty; block 0 not cached
    device.faults.failReads = 1;         // filling block 0's slot fails once
    EXPECT_EQ(read(0, 2 * kBlock - 1000), [&] {
        std::vector<uint8_t> expected(original.begin(), original.begin() + kBlock);
        std::vector<uint8_t> newer = filled(kBlock - 1000, 0x41);
        expected.insert(expected.end(), newer.begin(), newer.end());
        return expected;
    }());
    EXPECT_EQ(onDevice(kBlock, kBlock), filled(kBlock, 0x41));
}

TEST_F(BlockCache, WriteFallingBackToTheDeviceLeavesNoStaleCopy) {
    const int64_t victim = 100;
    write(victim * kBlock, filled(kBlock, 0x51)); // dirty; becomes the least recently used
    write(kBlock, filled(kBlock, 0x52));          // block 1 dirty with older data
    for (int64_t b = 2000; b < 2000 + 1022; b++)
        (void)read(b * kBlock, 1);
    // Replacing the victim fails once, so block 0 gets no slot and the write goes to the device
    // after the blocks written before it.
    int victimFailures = 1;
    device.faults.failIf = [&](bool isWrite, uint64_t offset, size_t) {
        return isWrite && offset == static_cast<uint64_t>(victim * kBlock) && victimFailures-- > 0;
    };
    write(0, filled(2 * kBlock, 0x53));
    device.faults.failIf = nullptr;
    EXPECT_EQ(read(kBlock, kBlock), filled(kBlock, 0x53));
    ASSERT_EQ(ntfsb_bcache_flush(cache.get()), 0);
    EXPECT_EQ(onDevice(0, 2 * kBlock), filled(2 * kBlock, 0x53));
    EXPECT_EQ(onDevice(victim * kBlock, kBlock), filled(kBlock, 0x51));
}

TEST_F(BlockCache, FailureAfterSomeBlocksReturnsTheBytesMoved) {
    (void)read(0, 1); // block 0 cached
    device.faults.failReads = 1;
    std::vector<uint8_t> buffer(2 * kBlock);
    EXPECT_EQ(ntfsb_bcache_pread(cache.get(), buffer.data(), 2 * kBlock, 0), kBlock);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + kBlock), onDevice(0, kBlock));
}

} // namespace
