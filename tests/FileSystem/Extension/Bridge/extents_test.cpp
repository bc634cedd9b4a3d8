// Kernel-offloaded I/O: eligibility, extents compared with the bytes at those device offsets of the
// image, and the size fix-ups of completed and failed writes, read back with ntfscat.
#include "BridgeVolume.h"

#include <fcntl.h>
#include <unistd.h>

using namespace tarsel::test;

namespace {

// Gathers the extents that ntfsb_blockmap hands to its callback one at a time. The lambda captures
// nothing, so that it converts to a plain function pointer, and the vector travels through the
// context pointer. Refusals are tested by passing the negative errno as `expected`.
std::vector<ntfsb_extent> mapExtents(ntfsb_volume *volume, uint64_t mft, int64_t offset,
                                     int64_t length, bool forWrite, int expected = 0) {
    std::vector<ntfsb_extent> extents;
    auto collect = [](void *context, const ntfsb_extent *extent) {
        static_cast<std::vector<ntfsb_extent> *>(context)->push_back(*extent);
        return 0;
    };
    EXPECT_EQ(ntfsb_blockmap(volume, mft, offset, length, forWrite, collect, &extents), expected);
    return extents;
}

// Raw access to the image, as the host's direct I/O has it.
class RawImage {
public:
    // A failed open is not reported here; it shows as failing expectations in read and write,
    // since the descriptor is then -1.
    explicit RawImage(const std::filesystem::path &image) : fd_(::open(image.c_str(), O_RDWR)) {}
    ~RawImage() { ::close(fd_); }
    // Reads the image and not the bridge, so data that is still in the bridge's block cache is not
    // seen here.
    std::string read(int64_t offset, int64_t length) const {
        std::string data(length, '\0');
        EXPECT_EQ(::pread(fd_, data.data(), length, offset), length);
        return data;
    }
    void write(int64_t offset, const std::string &data) const {
        EXPECT_EQ(::pwrite(fd_, data.data(), data.size(), offset), (ssize_t)data.size());
    }

private:
    int fd_;
};

// Writes `data` at file offset `at` straight to the device through the extents of a mapping.
void writeThrough(const RawImage &raw, const std::vector<ntfsb_extent> &extents, int64_t at,
                  const std::string &data) {
    for (const ntfsb_extent &e : extents) {
        // A zero-fill extent has no place on the device to write to. The assertion leaves this
        // helper only; the calling test goes on.
        ASSERT_EQ(e.kind, NTFSB_EXTENT_DATA);
        // Extents can start before the data or end after it, so each is cut to the part they
        // share. With data of 8192 bytes at 4096 and an extent for file bytes 0 to 8192, from is
        // 4096 and to is 8192: the first 4096 bytes of data go to device_offset + 4096.
        int64_t from = std::max<int64_t>(e.file_offset, at);
        int64_t to = std::min<int64_t>(e.file_offset + e.length, at + (int64_t)data.size());
        if (from < to)
            raw.write(e.device_offset + (from - e.file_offset), data.substr(from - at, to - from));
    }
}

ntfsb_attr attributes(ntfsb_volume *volume, uint64_t mft) {
    ntfsb_attr attr{};
    EXPECT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
    return attr;
}

class BridgeExtents : public ::testing::Test {
protected:
    // Members are initialised in this order, and it matters: the image is made in dir, and raw
    // opens the finished image.
    TempDir dir;
    std::filesystem::path image = freshImage(dir);
    RawImage raw{image};
};

TEST(BridgeKoio, Eligibility) {
    ntfsb_attr plain{};
    plain.type = NTFSB_TYPE_REGULAR;
    plain.size = 10000;
    plain.initialized_size = 10000;
    // Changes one property of an otherwise eligible file, so each refusal below has a single
    // cause.
    auto with = [&](auto change) {
        ntfsb_attr attr = plain;
        change(attr);
        return ntfsb_koio_eligible(&attr, 4096);
    };
    EXPECT_TRUE(with([](ntfsb_attr &) {}));
    EXPECT_FALSE(ntfsb_koio_eligible(&plain, 0));
    EXPECT_FALSE(ntfsb_koio_eligible(nullptr, 4096));
    EXPECT_FALSE(with([](ntfsb_attr &a) { a.type = NTFSB_TYPE_DIRECTORY; }));
    EXPECT_FALSE(with([](ntfsb_attr &a) { a.sparse = true; }));
    EXPECT_FALSE(with([](ntfsb_attr &a) { a.compressed = true; }));
    EXPECT_FALSE(with([](ntfsb_attr &a) { a.encrypted = true; }));
    EXPECT_FALSE(with([](ntfsb_attr &a) { a.resident = true; }));
    // Being resident rules a file out only when it has data: an empty one has no bytes in its
    // record.
    EXPECT_TRUE(with([](ntfsb_attr &a) {
        a.resident = true;
        a.size = a.initialized_size = 0;
    }));
    // With 4096-byte blocks, 8192 falls on a block boundary and is where the last block of the
    // 10000 bytes begins. 5000 ends inside an earlier block and is refused.
    EXPECT_TRUE(with([](ntfsb_attr &a) { a.initialized_size = 8192; }));
    EXPECT_FALSE(with([](ntfsb_attr &a) { a.initialized_size = 5000; }));
}

TEST_F(BridgeExtents, AFragmentedFileMapsToItsBytesOnTheDevice) {
    // Fill a small volume with files, free every second one, and write into the holes.
    std::filesystem::path small = dir / "small.img";
    ASSERT_TRUE(makeNtfsImage(small, 16 << 20));
    // Hides the fixture's raw on purpose of scope: this test works on the small image, not on the
    // one the fixture made.
    RawImage raw(small);
    BridgeVolume volume(small);
    ASSERT_GT(fillAndPunch(volume), 50u);
    uint64_t a = makeFile(volume, NTFSB_ROOT_MFT, "a");
    std::string expected;
    for (int i = 0; i < 40; i++) {
        // Small pieces go through the block cache and stay there until the mapping flushes them.
        std::string piece(12288 + 1000 * (i % 3), (char)('A' + i % 26));
        // The length so far is also the offset, so every write appends. Pieces of 12288, 13288 and
        // 14288 bytes make later ones start in the middle of a cluster, and the changing letters
        // expose extents that are swapped.
        ASSERT_EQ(ntfsb_write(volume, a, expected.size(), piece.data(), piece.size()),
                  (ssize_t)piece.size());
        expected += piece;
    }
    std::vector<ntfsb_extent> extents = mapExtents(volume, a, 0, expected.size(), false);
    ASSERT_GT(extents.size(), 5u) << "not fragmented";
    // Each extent must begin where the one before it ended, so the list is in file order with no
    // gap and no overlap.
    int64_t next = 0;
    for (const ntfsb_extent &e : extents) {
        EXPECT_EQ(e.file_offset, next);
        next += e.length;
        ASSERT_EQ(e.kind, NTFSB_EXTENT_DATA);
        // The last extent may run on past the end of the file, and those bytes belong to no file
        // data, so only the part inside the file is compared.
        int64_t wanted = std::min<int64_t>(e.length, expected.size() - e.file_offset);
        ASSERT_EQ(raw.read(e.device_offset, wanted), expected.substr(e.file_offset, wanted))
            << "extent at " << e.file_offset;
    }
    EXPECT_GE(next, (int64_t)expected.size());

    // A part of the file: cluster-aligned extents that cover it.
    std::vector<ntfsb_extent> part = mapExtents(volume, a, 10000, 30000, false);
    ASSERT_FALSE(part.empty());
    // The start is rounded down from 10000 to 8192, and the extents must reach at least 10000 +
    // 30000 = 40000.
    EXPECT_EQ(part.front().file_offset, 8192);
    EXPECT_GE(part.back().file_offset + part.back().length, 40000);
}

TEST_F(BridgeExtents, ReadsPastTheInitializedSizeAreZeroFill) {
    BridgeVolume volume(image);
    uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "f", std::string(10000, 'i'));
    // Growing the file moves its size but not its initialized size; bytes 10000 to 40000 were
    // never written and have to read as zeros.
    ASSERT_EQ(ntfsb_truncate(volume, mft, 40000), 0);
    ntfsb_attr attr = attributes(volume, mft);
    ASSERT_EQ(attr.initialized_size, 10000u);
    ASSERT_TRUE(ntfsb_koio_eligible(&attr, 4096) == false);
    std::vector<ntfsb_extent> extents = mapExtents(volume, mft, 0, 40000, false);
    ASSERT_GE(extents.size(), 2u);
    const ntfsb_extent &zero = extents.back();
    EXPECT_EQ(zero.kind, NTFSB_EXTENT_ZERO);
    // The initialized 10000 bytes end inside a 4096-byte block, so data extents go on to 12288 and
    // zero-fill starts there. Its length, 27712, stops at the requested end without rounding, and
    // its device offset is 0 because nothing is read from the device.
    EXPECT_EQ(zero.file_offset, 12288);
    EXPECT_EQ(zero.length, 40000 - 12288);
    EXPECT_EQ(zero.device_offset, 0);
    for (size_t i = 0; i + 1 < extents.size(); i++)
        EXPECT_EQ(extents[i].kind, NTFSB_EXTENT_DATA);
    // The data part may itself be in several extents, so it is the last of them that has to meet
    // the zero-fill extent.
    EXPECT_EQ(extents[extents.size() - 2].file_offset + extents[extents.size() - 2].length, 12288);

    // A stop by the callback is not an error.
    int calls = 0;
    // A nonzero return ends the mapping: of the two or more extents reported above, only the first
    // arrives.
    auto stopAtOnce = [](void *context, const ntfsb_extent *) {
        ++*static_cast<int *>(context);
        return 1;
    };
    EXPECT_EQ(ntfsb_blockmap(volume, mft, 0, 40000, false, stopAtOnce, &calls), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(BridgeExtents, SmallFilesAndRefusals) {
    {
        // This scope ends before the same image is mounted again as read-only below; the files
        // made here are what that second part looks up.
        BridgeVolume volume(image);
        uint64_t empty = makeFile(volume, NTFSB_ROOT_MFT, "empty");
        uint64_t small = makeFile(volume, NTFSB_ROOT_MFT, "small", "resident");
        ntfsb_attr attr = attributes(volume, empty);
        EXPECT_TRUE(attr.resident);
        EXPECT_TRUE(ntfsb_koio_eligible(&attr, 4096));
        attr = attributes(volume, small);
        EXPECT_TRUE(attr.resident);
        EXPECT_FALSE(ntfsb_koio_eligible(&attr, 4096));
        // A read mapping of resident data moves it out of the record first.
        std::vector<ntfsb_extent> extents = mapExtents(volume, small, 0, 8, false);
        ASSERT_EQ(extents.size(), 1u);
        EXPECT_EQ(extents[0].kind, NTFSB_EXTENT_DATA);
        EXPECT_EQ(raw.read(extents[0].device_offset, 8), "resident");
        EXPECT_FALSE(attributes(volume, small).resident);

        uint64_t sub = 0;
        ASSERT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "sub", NTFSB_TYPE_DIRECTORY, nullptr, &sub),
                  0);
        // A directory is refused as such; record 0, which is the MFT itself, and a negative offset
        // are invalid arguments.
        mapExtents(volume, sub, 0, 10, false, -EISDIR);
        mapExtents(volume, 0, 0, 10, false, -EINVAL);
        mapExtents(volume, empty, -1, 10, false, -EINVAL);
        // A mapping of no bytes succeeds and reports no extents.
        EXPECT_TRUE(mapExtents(volume, empty, 0, 0, false).empty());
        EXPECT_EQ(ntfsb_complete_io(volume, sub, 0, 10, true, false, false), -EISDIR);
        EXPECT_EQ(ntfsb_complete_io(volume, empty, -1, 10, true, false, false), -EINVAL);
        // The completion of a read, since the first flag is false: there are no sizes to set, so
        // it succeeds without doing anything to the file.
        EXPECT_EQ(ntfsb_complete_io(volume, empty, 0, 10, false, false, false), 0);
        // Never mapped while the volume is writable, so its data is still in the record for the
        // read-only checks.
        makeFile(volume, NTFSB_ROOT_MFT, "kept", "in the record");
    }
    BridgeVolume volume(image, true);
    uint64_t empty = 0, kept = 0;
    ASSERT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, "empty", &empty, nullptr), 0);
    ASSERT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, "kept", &kept, nullptr), 0);
    // On a read-only volume nothing can be allocated for the empty file, so the whole range asked
    // for is reported as zero-fill, even though it lies past the file's size.
    std::vector<ntfsb_extent> extents = mapExtents(volume, empty, 0, 4096, false);
    ASSERT_EQ(extents.size(), 1u);
    EXPECT_EQ(extents[0].kind, NTFSB_EXTENT_ZERO);
    EXPECT_EQ(extents[0].length, 4096);
    mapExtents(volume, kept, 0, 10, false, -EINVAL); // data in the record of a read-only volume
    mapExtents(volume, empty, 0, 10, true, -EROFS);
    EXPECT_EQ(ntfsb_complete_io(volume, empty, 0, 10, true, false, false), -EROFS);
}

TEST_F(BridgeExtents, AWriteGrowsTheFileAndItsCompletionSetsTheSizes) {
    std::string head(5000, 'a');
    std::string body(8192, 'b');
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "grown", head);
        ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
        ASSERT_NE(file, nullptr);
        // Mapping for writing already grows the file to 8192 + 8192 = 16384, before any data is on
        // the device. The order is then fixed: the host writes through the extents, and the
        // completion raises the initialized size. Completed earlier, the file would show whatever
        // the clusters held.
        std::vector<ntfsb_extent> extents = mapExtents(volume, mft, 8192, 8192, true);
        ASSERT_FALSE(extents.empty());
        ntfsb_attr attr = attributes(volume, mft);
        EXPECT_EQ(attr.size, 16384u);
        writeThrough(raw, extents, 8192, body);
        // The flags say, in order, that this was a write, that it did not fail, and that saving
        // the sizes may wait.
        ASSERT_EQ(ntfsb_complete_io(volume, mft, 8192, 8192, true, false, true), 0);
        EXPECT_TRUE(ntfsb_files_any_dirty(volume)); // deferred: left to the next flush
        EXPECT_EQ(attributes(volume, mft).initialized_size, 16384u);
        // The bridge reads what the host wrote, not a stale cached copy.
        EXPECT_EQ(readAll(volume, mft), head + std::string(8192 - 5000, '\0') + body);
        EXPECT_EQ(ntfsb_file_close(file), 0);
    }
    // Read outside the scope of the volume, so this shows what was stored in the image and not
    // what the bridge remembers.
    EXPECT_EQ(ntfscat(image, "/grown"), head + std::string(8192 - 5000, '\0') + body);
}

// A failed write puts back only what lies beyond the sizes from before its mapping.
TEST_F(BridgeExtents, AFailedWriteKeepsTheDataThatWasThere) {
    std::string old(16384, 'A');
    {
        BridgeVolume volume(image);
        uint64_t inside = makeFile(volume, NTFSB_ROOT_MFT, "inside", old);
        uint64_t across = makeFile(volume, NTFSB_ROOT_MFT, "across", old);
        uint64_t past = makeFile(volume, NTFSB_ROOT_MFT, "past", old.substr(0, 4096));

        // Within the data: nothing to undo, the old bytes stay.
        mapExtents(volume, inside, 4096, 4096, true);
        // The second flag marks the write as failed. The range 4096 to 8192 lies wholly inside the
        // old 16384 bytes, so neither size may change.
        ASSERT_EQ(ntfsb_complete_io(volume, inside, 4096, 4096, true, true, false), 0);
        EXPECT_EQ(attributes(volume, inside).initialized_size, 16384u);

        // Across the end: the old data stays visible, the growth is taken back.
        mapExtents(volume, across, 12288, 8192, true);
        EXPECT_EQ(attributes(volume, across).size, 20480u);
        ASSERT_EQ(ntfsb_complete_io(volume, across, 12288, 8192, true, true, false), 0);
        ntfsb_attr attr = attributes(volume, across);
        // Not 12288, where the write began: bytes 12288 to 16383 were valid before it, so only the
        // growth from 16384 to 20480 is undone.
        EXPECT_EQ(attr.initialized_size, 16384u);
        EXPECT_EQ(attr.size, 16384u);

        // Past the end: back to the write's start.
        mapExtents(volume, past, 4096, 8192, true);
        EXPECT_EQ(attributes(volume, past).size, 12288u);
        ASSERT_EQ(ntfsb_complete_io(volume, past, 4096, 8192, true, true, false), 0);
        attr = attributes(volume, past);
        // This write began at the old end, 4096, so undoing the growth to 12288 and going back to
        // the write's start are the same thing.
        EXPECT_EQ(attr.initialized_size, 4096u);
        EXPECT_EQ(attr.size, 4096u);
    }
    EXPECT_EQ(ntfscat(image, "/inside"), old);
    EXPECT_EQ(ntfscat(image, "/across"), old);
    EXPECT_EQ(ntfscat(image, "/past"), old.substr(0, 4096));
}

// Two writes in flight: one fails, the other's data after it stays.
TEST_F(BridgeExtents, AFailedWriteBeforeAnotherOneZeroesOnlyItsOwnRange) {
    std::string old(4096, 'o');
    std::string second(4096, 's');
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "two", old);
        mapExtents(volume, mft, 4096, 4096, true);
        std::vector<ntfsb_extent> later = mapExtents(volume, mft, 8192, 4096, true);
        writeThrough(raw, later, 8192, second);
        // The later write completes first and makes everything up to 12288 count as initialized.
        // When the earlier one then fails, the sizes cannot go back without cutting off this data,
        // so the failed range has to become zeros instead.
        ASSERT_EQ(ntfsb_complete_io(volume, mft, 8192, 4096, true, false, false), 0);
        ASSERT_EQ(ntfsb_complete_io(volume, mft, 4096, 4096, true, true, false), 0);
        EXPECT_EQ(attributes(volume, mft).initialized_size, 12288u);
    }
    EXPECT_EQ(ntfscat(image, "/two"), old + std::string(4096, '\0') + second);
}

// Two writes in flight past the end: the first completes, the second fails.
TEST_F(BridgeExtents, AFailedWriteAfterACompletedOneKeepsTheCompletedData) {
    std::string old(4096, 'o');
    std::string first(4096, '1');
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "appended", old);
        std::vector<ntfsb_extent> extents = mapExtents(volume, mft, 4096, 4096, true);
        // The second mapping extends the file to 12288 while the first write is still under way,
        // so its failure has growth of its own to take back.
        mapExtents(volume, mft, 8192, 4096, true);
        writeThrough(raw, extents, 4096, first);
        ASSERT_EQ(ntfsb_complete_io(volume, mft, 4096, 4096, true, false, false), 0);
        ASSERT_EQ(ntfsb_complete_io(volume, mft, 8192, 4096, true, true, false), 0);
        ntfsb_attr attr = attributes(volume, mft);
        // Only the growth of the failed write is undone, from 12288 to 8192; going back to the
        // original 4096 would lose the completed write.
        EXPECT_EQ(attr.size, 8192u);
        EXPECT_EQ(attr.initialized_size, 8192u);
    }
    EXPECT_TRUE(ntfscat(image, "/appended") == old + first);
}

// The first of two writes fails after the second completed: its range reads as zeros.
TEST_F(BridgeExtents, AWriteCompletedPastAFailedOneLeavesZerosBetween) {
    std::string old(4096, 'o');
    std::string second(4096, '2');
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "gap", old);
        std::vector<ntfsb_extent> failing = mapExtents(volume, mft, 4096, 8192, true);
        // These extents are taken before the other write fails and used after it, so undoing that
        // failure must not release the clusters they point to.
        std::vector<ntfsb_extent> later = mapExtents(volume, mft, 12288, 4096, true);
        // The failing write left something behind on the device before it failed.
        writeThrough(raw, failing, 4096, std::string(8192, 'x'));
        ASSERT_EQ(ntfsb_complete_io(volume, mft, 4096, 8192, true, true, false), 0);
        writeThrough(raw, later, 12288, second);
        // This completion raises the initialized size past the failed range, 4096 to 12288, and so
        // brings it into view. The bytes 'x' on the device must not show through.
        ASSERT_EQ(ntfsb_complete_io(volume, mft, 12288, 4096, true, false, false), 0);
        EXPECT_EQ(attributes(volume, mft).size, 16384u);
    }
    EXPECT_TRUE(ntfscat(image, "/gap") == old + std::string(8192, '\0') + second);
}

} // namespace
