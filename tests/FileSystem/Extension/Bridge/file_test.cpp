// File data and namespace changes: handles, reads and writes, sizes, links, renames, times and
// flags, checked against ntfs-3g's own tools reading the image afterwards.
#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

// Makes a directory and gives back its record number. A failed create is recorded without ending
// the test, as an ASSERT macro can't be used in a function that returns a value; the caller then
// gets what the create left in mft, which starts at 0.
uint64_t makeDir(ntfsb_volume *volume, uint64_t parent, const std::string &name) {
    uint64_t mft = 0;
    EXPECT_EQ(ntfsb_create(volume, parent, name.c_str(), NTFSB_TYPE_DIRECTORY, nullptr, &mft), 0);
    return mft;
}

// Folds every lookup error into 0, so callers test for a missing name by comparing with 0. That
// can't be mistaken for a file made here, since record 0 is the $MFT itself.
uint64_t lookup(ntfsb_volume *volume, uint64_t dir, const std::string &name) {
    uint64_t mft = 0;
    return ntfsb_lookup(volume, dir, name.c_str(), &mft, nullptr) == 0 ? mft : 0;
}

// The number ntfsinfo gives after "Number of Hard Links:".
int hardLinks(const std::filesystem::path &image, const std::string &path) {
    std::string info = ntfsinfo(image, path);
    size_t at = info.find("Number of Hard Links:");
    // 21 is the length of the label searched for, so atoi starts right after the colon and skips
    // the blanks before the number. Output without the label gives -1, which no expected count
    // matches.
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 21);
}

// Compares exact spelling, case included. The tests for case-only renames depend on that: "readme"
// must count as gone once "README" is stored, though a lookup on the volume would find either.
bool has(const std::vector<std::string> &names, const std::string &name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Gives each test a new image in its own temporary directory, as googletest builds a new fixture
// object for every test. dir must stay declared before image: members are initialised in
// declaration order, and image is made inside dir.
class BridgeFiles : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path image = freshImage(dir);
};

// Opens one record twice and follows the shared handle through write, flush and both closes, then
// through an unmount with opens left over. The inner block ends the mount before ntfscat reads the
// image.
TEST_F(BridgeFiles, HandlesAreSharedAndCounted) {
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "data.bin");
        // Starts at a value the open should not leave behind, so the check for 0 below shows that
        // a successful open sets it too.
        int error = -1;
        ntfsb_file *first = ntfsb_file_open(volume, mft, &error);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(error, 0);
        ntfsb_file *second = ntfsb_file_open(volume, mft, nullptr);
        // A second open of the same record gives the same pointer, not a second object, so first
        // and second are interchangeable below and each open needs its own close.
        EXPECT_EQ(second, first);

        std::string data(300000, '\0');
        // i * 7 alone would repeat every 256 bytes and make all 4096-byte blocks alike. Adding i /
        // 4096 shifts each block by one: byte 0 is 0 and byte 4096 is 1. The pattern repeats only
        // after 1 MiB, so a misplaced block within these 300000 bytes shows up.
        for (size_t i = 0; i < data.size(); i++)
            data[i] = (char)(i * 7 + i / 4096);
        EXPECT_EQ(ntfsb_file_write(first, 0, data.data(), data.size()), (ssize_t)data.size());
        EXPECT_TRUE(ntfsb_files_any_dirty(volume));
        // Reads without a handle see the handle's data.
        std::string back(1000, '\0');
        EXPECT_EQ(ntfsb_read(volume, mft, 150000, back.data(), back.size()), 1000);
        EXPECT_EQ(back, data.substr(150000, 1000));
        // Reads stop at the end of the data.
        EXPECT_EQ(ntfsb_file_read(first, 299990, back.data(), back.size()), 10);
        // A read that starts past the end is not an error but gives 0 bytes, while a negative
        // offset is refused with -EINVAL.
        EXPECT_EQ(ntfsb_file_read(first, 400000, back.data(), back.size()), 0);
        EXPECT_EQ(ntfsb_file_read(first, -1, back.data(), back.size()), -EINVAL);

        EXPECT_EQ(ntfsb_file_close(first), 0);
        EXPECT_EQ(volume.get()->files, second); // still open once
        // The flush clears the dirty state while the handle stays open, so the last close that
        // follows is not what made the data clean.
        EXPECT_EQ(ntfsb_file_flush(second), 0);
        EXPECT_FALSE(ntfsb_files_any_dirty(volume));
        EXPECT_EQ(ntfsb_file_close(second), 0);
        // The last close takes the handle off the volume's list. It was the only one, so the list
        // is empty again.
        EXPECT_EQ(volume.get()->files, nullptr);

        uint64_t sub = makeDir(volume, NTFSB_ROOT_MFT, "sub");
        // The open returns a pointer, so it reports its reason through the last argument as a
        // positive errno value. The calls that return a number give the same reasons negated, as
        // the read of this directory does below.
        EXPECT_EQ(ntfsb_file_open(volume, sub, &error), nullptr);
        EXPECT_EQ(error, EISDIR);
        EXPECT_EQ(ntfsb_file_open(nullptr, mft, &error), nullptr);
        EXPECT_EQ(error, EINVAL);
        char byte;
        EXPECT_EQ(ntfsb_read(volume, sub, 0, &byte, 1), -EISDIR);
        EXPECT_EQ(ntfsb_file_close(nullptr), -EINVAL);

        // Unmounting closes what is still open.
        ASSERT_NE(ntfsb_file_open(volume, mft, nullptr), nullptr);
        // The second open leaves two uses outstanding, so the unmount at the end of this block has
        // to release a handle whose count is above one.
        ASSERT_NE(ntfsb_file_open(volume, mft, nullptr), nullptr);
    }
    std::string expected(300000, '\0');
    for (size_t i = 0; i < expected.size(); i++)
        expected[i] = (char)(i * 7 + i / 4096);
    EXPECT_EQ(ntfscat(image, "/data.bin"), expected);
}

// Gives one record three names and takes them away over two mounts, first leaving some names and
// then none. The data has to follow the record, not the name it was opened by.
TEST_F(BridgeFiles, HardLinksAreCountedAndRemoved) {
    {
        BridgeVolume volume(image);
        uint64_t other = makeDir(volume, NTFSB_ROOT_MFT, "other");
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "first", "shared data");
        ASSERT_EQ(ntfsb_link(volume, mft, other, "second"), 0);
        ASSERT_EQ(ntfsb_link(volume, mft, NTFSB_ROOT_MFT, "third"), 0);
        // Names in a directory are matched without regard to case, so "SECOND" collides with
        // "second". The refusals that follow cover a character not allowed in names, a directory
        // as the link's target, and record 3, which is the system file $Volume.
        EXPECT_EQ(ntfsb_link(volume, mft, other, "SECOND"), -EEXIST);
        EXPECT_EQ(ntfsb_link(volume, mft, other, "bad:name"), -EINVAL);
        EXPECT_EQ(ntfsb_link(volume, other, NTFSB_ROOT_MFT, "dirlink"), -EPERM);
        EXPECT_EQ(ntfsb_link(volume, 3, NTFSB_ROOT_MFT, "volume"), -EPERM);
        ntfsb_attr attr{};
        ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
        // The names are "first", "other/second" and "third"; the four refused links must not have
        // added to the count.
        EXPECT_EQ(attr.nlink, 3u);
        EXPECT_EQ(lookup(volume, other, "Second"), mft);

        ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
        ASSERT_NE(file, nullptr);
        // Removes one of three names while the handle is open. The record keeps two names, so the
        // handle goes on reading and writing as before.
        ASSERT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "third", mft), 0);
        char buffer[32] = {};
        // Asks for 32 bytes and gets the file's 11. The buffer was zeroed, so what was read is
        // already terminated for the string comparison.
        EXPECT_EQ(ntfsb_file_read(file, 0, buffer, sizeof(buffer)), 11);
        EXPECT_STREQ(buffer, "shared data");
        EXPECT_EQ(ntfsb_file_write(file, 0, "SHARED", 6), 6);
        EXPECT_EQ(ntfsb_file_close(file), 0);
        EXPECT_EQ(lookup(volume, NTFSB_ROOT_MFT, "third"), 0u);
    }
    EXPECT_EQ(hardLinks(image, "/first"), 2);
    // The 6 bytes written through the handle turn "shared data" into "SHARED data". Reading by the
    // other name shows that both lead to the same data.
    EXPECT_EQ(ntfscat(image, "/other/second"), "SHARED data");
    EXPECT_FALSE(has(ntfsls(image), "third"));

    BridgeVolume volume(image);
    uint64_t mft = lookup(volume, NTFSB_ROOT_MFT, "first");
    uint64_t other = lookup(volume, NTFSB_ROOT_MFT, "other");
    ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "first", mft), 0);
    // This takes the last name away. From here the record is reachable only by its number and the
    // open handle.
    ASSERT_EQ(ntfsb_unlink(volume, other, "second", mft), 0);
    // The open file outlives its last name, to its last close.
    char buffer[4];
    EXPECT_EQ(ntfsb_file_read(file, 0, buffer, sizeof(buffer)), 4);
    EXPECT_EQ(ntfsb_file_write(file, 0, buffer, sizeof(buffer)), 4);
    EXPECT_TRUE(ntfsb_inode_exists(volume, mft));
    EXPECT_EQ(ntfsb_file_close(file), 0);
    // The last close frees the record, as no name and no handle is left. The check before the
    // close found it still there, so it is the close that frees it and not the unlink.
    EXPECT_FALSE(ntfsb_inode_exists(volume, mft));
    EXPECT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "$MFT", 0), -EPERM);
    // Works only because "second" was removed above; a directory with entries would give
    // -ENOTEMPTY.
    EXPECT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "other", other), 0);
    // Unmounted by hand because volume is still in scope here, and ntfsls must read the image
    // after the bridge has let go of it.
    ASSERT_EQ(volume.unmount(), 0);
    std::vector<std::string> left = ntfsls(image);
    // ntfsls lists the directory itself as ".", so that entry goes before the check that nothing
    // else is left.
    std::erase(left, ".");
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
}

TEST_F(BridgeFiles, RemovingADirectoryNeedsItEmpty) {
    BridgeVolume volume(image);
    uint64_t sub = makeDir(volume, NTFSB_ROOT_MFT, "sub");
    uint64_t inner = makeFile(volume, sub, "inner");
    EXPECT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "sub", sub), -ENOTEMPTY);
    EXPECT_EQ(ntfsb_unlink(volume, sub, "inner", inner), 0);
    EXPECT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "sub", sub), 0);
    // Repeats the removal with a record number that is now stale. The name is gone, and that is
    // what is reported.
    EXPECT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "sub", sub), -ENOENT);
}

// Grows one file and cuts another through the bridge, then checks sizes, contents and the missing
// SPARSE flag with ntfs-3g's tools after the unmount.
TEST_F(BridgeFiles, TruncateAllocatesAndCuts) {
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "grow", "start");
        // Grows the file from 5 bytes to 1 MiB. The allocated size must cover the new length,
        // which a file grown by a hole would not show.
        ASSERT_EQ(ntfsb_truncate(volume, mft, 1 << 20), 0);
        ntfsb_attr attr{};
        ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
        EXPECT_EQ(attr.size, 1u << 20);
        EXPECT_GE(attr.alloc_size, 1u << 20);
        EXPECT_FALSE(attr.sparse);
        uint64_t cut = makeFile(volume, NTFSB_ROOT_MFT, "cut", std::string(50000, 'c'));
        ASSERT_EQ(ntfsb_truncate(volume, cut, 10), 0);
        EXPECT_EQ(ntfsb_truncate(volume, cut, -1), -EINVAL);
        // Record 0 and the root give -EPERM as system records, although the root is a directory
        // too. An ordinary directory gives -EISDIR, as checked below.
        EXPECT_EQ(ntfsb_truncate(volume, 0, 0), -EPERM);
        EXPECT_EQ(ntfsb_truncate(volume, NTFSB_ROOT_MFT, 0), -EPERM);
        uint64_t sub = makeDir(volume, NTFSB_ROOT_MFT, "sub");
        EXPECT_EQ(ntfsb_truncate(volume, sub, 0), -EISDIR);
    }
    // The old 5 bytes stay, and the 1048571 bytes after them, up to 1 MiB, read as zeros.
    EXPECT_EQ(ntfscat(image, "/grow"), "start" + std::string((1 << 20) - 5, '\0'));
    EXPECT_EQ(ntfscat(image, "/cut"), std::string(10, 'c'));
    // The growth was allocated, not left as a hole.
    EXPECT_EQ(ntfsinfo(image, "/grow").find("SPARSE"), std::string::npos);
}

// The system files are the volume's own structures: their data is not written and their names
// do not change, even in case only.
TEST_F(BridgeFiles, TheSystemFilesStayAsTheyAre) {
    // Keeps the contents from before the mount to compare with those after it. A boot sector holds
    // the eight characters "NTFS" and four spaces from byte 3, which shows that ntfscat really
    // returned it.
    std::optional<std::string> boot = ntfscat(image, "/$Boot");
    ASSERT_TRUE(boot && boot->substr(3, 8) == "NTFS    ");
    {
        BridgeVolume volume(image);
        ASSERT_EQ(lookup(volume, NTFSB_ROOT_MFT, "$Boot"), 7u);
        const std::string garbage(512, 'g');
        EXPECT_EQ(ntfsb_write(volume, 7, 0, garbage.data(), garbage.size()), -EPERM);
        // Record 7 is $Boot and 6 is $Bitmap. Opening and reading them is allowed; the write is
        // what a handle refuses.
        for (uint64_t mft : {7, 6}) {
            ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
            ASSERT_NE(file, nullptr) << mft;
            EXPECT_EQ(ntfsb_file_write(file, 0, garbage.data(), garbage.size()), -EPERM) << mft;
            char byte = 0;
            EXPECT_EQ(ntfsb_file_read(file, 0, &byte, 1), 1) << mft;
            EXPECT_EQ(ntfsb_file_close(file), 0);
        }
        // Here the record being renamed is also given as the one replaced, while the next call
        // gives 0 for none. Both ways of asking for a case-only change have to be refused.
        EXPECT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "$Boot", 7, NTFSB_ROOT_MFT, "$BOOT", 7),
                  -EPERM);
        EXPECT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "$Extend", NTFSB_EXTEND_MFT, NTFSB_ROOT_MFT,
                               "$EXTEND", 0),
                  -EPERM);
    }
    EXPECT_EQ(ntfscat(image, "/$Boot"), boot);
    // With -s ntfsls lists the system files as well. The newline in the searched text makes the
    // whole end of the name match, and "$BOOT" would not be found.
    CommandResult listed = runCommand({"ntfsls", "-f", "-s", "-p", "/", image.string()});
    EXPECT_NE(listed.output.find("$Boot\n"), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find("$Extend\n"), std::string::npos) << listed.output;
    // With -n ntfsfix only checks and writes nothing to the image.
    CommandResult check = runCommand({"ntfsfix", "-n", image.string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// Overwrites a file on a device that starts failing during the write. The count returned has to be
// exactly the part that changed, as a caller will carry on from there.
TEST_F(BridgeFiles, AWriteThatStopsPartWayReportsWhatItWrote) {
    std::filesystem::path small = dir / "small.img";
    ASSERT_TRUE(makeNtfsImage(small, 16 << 20));
    BridgeVolume volume(small);
    ASSERT_GT(fillAndPunch(volume), 50u);
    // 4 << 16 is 262144 bytes, four pieces of 64 KiB, so there is more to write after the first
    // piece succeeds.
    std::string old(4 << 16, 'o');
    uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "pieces", old);
    // The device takes the first 64 KiB piece of the next write and fails the rest.
    int bigWrites = 0;
    // Only writes of 64 KiB or more are counted: the first makes bigWrites 1 and passes, the
    // second makes it 2 and fails, as do those after it. Smaller writes stop at the size test, so
    // they neither fail nor use up the one that is allowed.
    volume.device().faults.failIf = [&](bool isWrite, uint64_t, size_t count) {
        return isWrite && count >= 65536 && ++bigWrites > 1;
    };
    std::string fresh(old.size(), 'n');
    ssize_t written = ntfsb_write(volume, mft, 0, fresh.data(), fresh.size());
    // Reset before the volume goes away: the lambda refers to bigWrites, which is declared after
    // volume and so is gone by the time volume's destructor runs.
    volume.device().faults.failIf = nullptr;
    ASSERT_GT(written, 0);
    ASSERT_LT(written, (ssize_t)fresh.size());
    // New bytes up to the reported count and old ones after it. With 65536 reported, the first
    // 65536 must be 'n' and the other 196608 still 'o'.
    EXPECT_EQ(readAll(volume, mft), fresh.substr(0, written) + old.substr(written));
    ntfsb_attr attr{};
    ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
    // The write lies wholly inside the old data, so stopping part way must neither cut the file
    // nor grow it.
    EXPECT_EQ(attr.size, old.size());
}

// Nothing written at all is an error.
TEST_F(BridgeFiles, AWriteWithoutSpaceFails) {
    std::filesystem::path small = dir / "small.img";
    ASSERT_TRUE(makeNtfsImage(small, 16 << 20));
    BridgeVolume volume(small);
    uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "big");
    // 32 MiB can't fit on the 16 MiB volume, whatever else is stored there.
    std::string data(32 << 20, 'w');
    EXPECT_EQ(ntfsb_write(volume, mft, 0, data.data(), data.size()), -ENOSPC);
}

// On a full volume, a write that overwrites a file's data and goes on where it needs room (past
// the end, or into a hole) writes the part that needs none and says so: a short count, never a
// failure that changed data. Through a handle and without one.
TEST_F(BridgeFiles, AWriteOnAFullVolumeIsShortNotAFailureThatChangedData) {
    struct Case {
        const char *what;
        // In the first case data and size are equal, so there is no hole and the room needed lies
        // past the end. In the second, the bytes from 65536 up to the last one at 2097151 are
        // never written.
        size_t data, size; // bytes written from 0 and, past a hole after them, the last byte
    } const cases[] = {{"past the end", 266240, 266240}, {"into a hole", 65536, 2 << 20}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::path small = dir / "small.img";
        ASSERT_TRUE(makeNtfsImage(small, 16 << 20));
        BridgeVolume volume(small);
        std::string old(c.size, '\0');
        old.replace(0, c.data, c.data, 'o');
        old.back() = 'o';
        uint64_t handled = makeFile(volume, NTFSB_ROOT_MFT, "handled");
        uint64_t plain = makeFile(volume, NTFSB_ROOT_MFT, "plain");
        for (uint64_t mft : {handled, plain}) {
            // The last byte goes first, which gives the file its full size at once, and the data
            // from 0 follows. Where c.data is smaller than c.size, the gap between them stays
            // unwritten.
            ASSERT_EQ(ntfsb_write(volume, mft, (int64_t)c.size - 1, "o", 1), 1);
            ASSERT_EQ(ntfsb_write(volume, mft, 0, old.data(), c.data), (ssize_t)c.data);
        }
        uint64_t filler = makeFile(volume, NTFSB_ROOT_MFT, "filler");
        int64_t filled = 0;
        // Fills with 64 KiB pieces until they fail, then goes on from the same offset with 4 KiB
        // pieces to use up room too small for a large one. Short counts are added too; only an
        // error or 0 ends a pass, and it must be -ENOSPC.
        for (size_t chunk : {65536, 4096}) {
            const std::string bytes(chunk, 'f');
            ssize_t put = 0;
            while ((put = ntfsb_write(volume, filler, filled, bytes.data(), chunk)) > 0)
                filled += put;
            ASSERT_EQ(put, -ENOSPC);
        }
        ntfsb_file *file = ntfsb_file_open(volume, handled, nullptr);
        ASSERT_NE(file, nullptr);
        const std::string fresh(1000000, 'n');
        // Not a multiple of 4096, so the write starts inside a block. Its 1000000 bytes end at
        // 1033854, which is past the end in the first case and inside the hole in the second.
        const int64_t at = 33854;
        for (uint64_t mft : {handled, plain}) {
            const ssize_t written = mft == handled
                                        ? ntfsb_file_write(file, at, fresh.data(), fresh.size())
                                        : ntfsb_write(volume, mft, at, fresh.data(), fresh.size());
            // What needs no new room runs from at to the end of the existing data: 266240 - 33854
            // = 232386 bytes in the first case and 65536 - 33854 = 31682 in the second.
            EXPECT_EQ(written, (ssize_t)c.data - at) << strerror((int)-written);
            // An error counts as no bytes changed, so the comparison below also catches a write
            // that failed but touched the file.
            const size_t changed = written > 0 ? (size_t)written : 0;
            std::string want = old;
            want.replace(at, changed, fresh.substr(0, changed));
            // Compared inside EXPECT_TRUE so that a mismatch doesn't print two strings of up to 2
            // MiB.
            EXPECT_TRUE(readAll(volume, mft) == want) << "the file changed past what was reported";
        }
        EXPECT_EQ(ntfsb_file_close(file), 0);
        // The image has to be unmounted before ntfsfix checks it, and volume lives on to the end
        // of this pass of the loop.
        EXPECT_EQ(volume.unmount(), 0);
        CommandResult check = runCommand({"ntfsfix", "-n", small.string()});
        EXPECT_EQ(check.exitCode, 0) << check.output;
    }
}

// A write or a size past the largest stream is EFBIG, as on Linux's own file systems, not EIO; the
// file stays as it was.
TEST_F(BridgeFiles, AWritePastTheLargestFileIsTooBig) {
    BridgeVolume volume(image);
    uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "f", "kept");
    ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
    ASSERT_NE(file, nullptr);
    // One byte written here ends at 2^63 - 1, which still fits in int64_t. The refusal therefore
    // comes from the limit on the size, not from an end offset that overflowed.
    const int64_t end = INT64_MAX - 1; // 2^63 - 2
    EXPECT_EQ(ntfsb_file_write(file, end, "x", 1), -EFBIG);
    EXPECT_EQ(ntfsb_write(volume, mft, end, "x", 1), -EFBIG);
    EXPECT_EQ(ntfsb_truncate(volume, mft, end), -EFBIG);
    EXPECT_EQ(ntfsb_file_close(file), 0);
    EXPECT_EQ(readAll(volume, mft), "kept");
}

// Runs a chain of renames in which each step uses the tree left by the one before, so their order
// matters. The last argument of a rename is the record that the new name replaces, or 0 for none.
TEST_F(BridgeFiles, RenameMovesReplacesAndChangesNothingOnItself) {
    {
        BridgeVolume volume(image);
        uint64_t a = makeDir(volume, NTFSB_ROOT_MFT, "a");
        uint64_t b = makeDir(volume, NTFSB_ROOT_MFT, "b");
        uint64_t moved = makeFile(volume, a, "moved", "moved data");
        ASSERT_EQ(ntfsb_rename(volume, a, "moved", moved, b, "arrived", 0), 0);
        uint64_t src = makeFile(volume, b, "src", "new contents");
        uint64_t old = makeFile(volume, b, "dst", "old contents");
        ASSERT_EQ(ntfsb_rename(volume, b, "src", src, b, "dst", old), 0);
        // The replaced file had no other name and no open handle, so its record is freed at once.
        EXPECT_FALSE(ntfsb_inode_exists(volume, old));
        EXPECT_EQ(lookup(volume, b, "dst"), src);
        // Onto itself: nothing changes.
        ASSERT_EQ(ntfsb_rename(volume, b, "dst", src, b, "dst", src), 0);
        // A directory moves with its contents; not into itself.
        ASSERT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "b", b, a, "b", 0), 0);
        // By now b lies inside a, so this would put a below itself and cut both off from the root.
        EXPECT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "a", a, b, "a", 0), -EINVAL);
        uint64_t parent = 0;
        ASSERT_EQ(ntfsb_parent(volume, b, &parent), 0);
        EXPECT_EQ(parent, a);
        // A directory replaces only an empty directory, and not a file.
        uint64_t full = makeDir(volume, NTFSB_ROOT_MFT, "full");
        makeFile(volume, full, "x");
        uint64_t empty = makeDir(volume, NTFSB_ROOT_MFT, "empty");
        uint64_t file = makeFile(volume, NTFSB_ROOT_MFT, "file");
        EXPECT_EQ(
            ntfsb_rename(volume, NTFSB_ROOT_MFT, "empty", empty, NTFSB_ROOT_MFT, "full", full),
            -ENOTEMPTY);
        EXPECT_EQ(
            ntfsb_rename(volume, NTFSB_ROOT_MFT, "empty", empty, NTFSB_ROOT_MFT, "file", file),
            -ENOTDIR);
        EXPECT_EQ(
            ntfsb_rename(volume, NTFSB_ROOT_MFT, "file", file, NTFSB_ROOT_MFT, "empty", empty),
            -EISDIR);
        // Only the directory being replaced has to be empty; b still holds "arrived" and "dst".
        // Afterwards "/empty" is b's record, which is why both files are read under that path
        // below.
        ASSERT_EQ(ntfsb_rename(volume, a, "b", b, NTFSB_ROOT_MFT, "empty", empty), 0);
    }
    EXPECT_EQ(ntfscat(image, "/empty/arrived"), "moved data");
    EXPECT_EQ(ntfscat(image, "/empty/dst"), "new contents");
    std::vector<std::string> empty = ntfsls(image, "/empty");
    EXPECT_FALSE(has(empty, "src"));
    std::vector<std::string> root = ntfsls(image);
    EXPECT_TRUE(has(root, "full"));
    EXPECT_TRUE(has(root, "file"));
    EXPECT_FALSE(has(root, "b"));
    EXPECT_TRUE(ntfsls(image, "/a").size() == 1); // only "."
    // A directory has one name, so a count of 2 would mean that a move or the replacement had left
    // an old one behind.
    EXPECT_EQ(hardLinks(image, "/empty"), 1);
}

TEST_F(BridgeFiles, ACaseOnlyRenameReplacesTheStoredName) {
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "readme", "text");
        // The host found "README" to be the same record.
        ASSERT_EQ(
            ntfsb_rename(volume, NTFSB_ROOT_MFT, "readme", mft, NTFSB_ROOT_MFT, "README", mft), 0);
        // Spelt differently from the stored name by the host, and without a replaced record.
        uint64_t other = makeFile(volume, NTFSB_ROOT_MFT, "notes.TXT", "n");
        ASSERT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "NOTES.txt", other, NTFSB_ROOT_MFT,
                               "Notes.txt", 0),
                  0);
        ntfsb_attr attr{};
        ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
        // The new spelling has to take the old one's place. Adding it as another name would give
        // 2.
        EXPECT_EQ(attr.nlink, 1u);
    }
    std::vector<std::string> root = ntfsls(image);
    EXPECT_TRUE(has(root, "README"));
    EXPECT_FALSE(has(root, "readme"));
    EXPECT_TRUE(has(root, "Notes.txt"));
    EXPECT_FALSE(has(root, "notes.TXT"));
    EXPECT_EQ(ntfscat(image, "/README"), "text");
    EXPECT_EQ(hardLinks(image, "/README"), 1);
}

// A name that is also its own short name (one entry in both namespaces) changes case too.
TEST_F(BridgeFiles, ACaseOnlyRenameOntoTheShortName) {
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "readme.txt", "words");
        {
            // The library call below closes both inodes, so there is no close here. The block also
            // ends this direct use of the record before a bridge handle is opened on it. 10 is the
            // length of "README.TXT".
            ntfs_inode *ni = ntfs_inode_open(volume.get()->vol, mft);
            ntfs_inode *dirNi = ntfs_inode_open(volume.get()->vol, NTFSB_ROOT_MFT);
            ASSERT_EQ(ntfs_set_ntfs_dos_name(ni, dirNi, "README.TXT", 10, 0), 0);
        }
        // Held open across the rename, to show that the handle still reads the 5 bytes of the file
        // after its name entry was replaced.
        ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "readme.txt", mft, NTFSB_ROOT_MFT,
                               "README.TXT", mft),
                  0);
        EXPECT_EQ(lookup(volume, NTFSB_ROOT_MFT, "readme.txt"), mft);
        char buffer[8] = {};
        EXPECT_EQ(ntfsb_file_read(file, 0, buffer, sizeof(buffer)), 5);
        EXPECT_EQ(ntfsb_file_close(file), 0);
    }
    std::vector<std::string> root = ntfsls(image);
    EXPECT_TRUE(has(root, "README.TXT"));
    EXPECT_FALSE(has(root, "readme.txt"));
    EXPECT_EQ(hardLinks(image, "/README.TXT"), 1);
    EXPECT_EQ(ntfscat(image, "/README.TXT"), "words");
}

// A rename that fails at any step leaves both names as they were.
TEST_F(BridgeFiles, AFailedRenameKeepsTheReplacedFile) {
    {
        BridgeVolume volume(image);
        ntfsb_volume *v = volume;
        uint64_t src = makeFile(volume, NTFSB_ROOT_MFT, "src", "source");
        // The link fails after the replaced name was taken away: another record holds the name
        // in another case (as a case-sensitive system may leave it).
        uint64_t clash = makeDir(volume, NTFSB_ROOT_MFT, "clash");
        uint64_t replaced = makeFile(volume, clash, "Target", "replaced");
        {
            // Made through the library because the bridge matches names without case and would
            // refuse "TARGET" next to "Target".
            ntfs_inode *dirNi = ntfs_inode_open(v->vol, clash);
            ntfschar *name = nullptr;
            // With a null pointer passed in, the library allocates the converted name, so it has
            // to be freed after the create.
            int length = ntfs_mbstoucs("TARGET", &name);
            ntfs_inode *ni = ntfs_create(dirNi, 0, name, length, S_IFREG);
            ASSERT_NE(ni, nullptr);
            free(name);
            // The file is closed first, as that close still uses the open directory inode; the
            // directory comes after it.
            ASSERT_EQ(ntfs_inode_close_in_dir(ni, dirNi), 0);
            ASSERT_EQ(ntfs_inode_close(dirNi), 0);
        }
        EXPECT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "src", src, clash, "Target", replaced),
                  -EEXIST);
        // The last step fails: the source name is not the record's.
        uint64_t other = makeFile(volume, NTFSB_ROOT_MFT, "other", "other data");
        EXPECT_EQ(
            ntfsb_rename(volume, NTFSB_ROOT_MFT, "not-src", src, NTFSB_ROOT_MFT, "other", other),
            -ENOENT);
        // The new name is refused: a trailing dot, as a name written on Linux may have.
        uint64_t dotted = 0;
        {
            ntfs_inode *dirNi = ntfs_inode_open(v->vol, NTFSB_ROOT_MFT);
            ntfschar *name = nullptr;
            int length = ntfs_mbstoucs("notes.", &name);
            ntfs_inode *ni = ntfs_create(dirNi, 0, name, length, S_IFREG);
            ASSERT_NE(ni, nullptr);
            dotted = ni->mft_no;
            // The create above works below the level of path names, so the library's lookup cache
            // is told which record "notes." now belongs to.
            ntfs_inode_update_mbsname(dirNi, "notes.", dotted);
            free(name);
            ASSERT_EQ(ntfs_inode_close_in_dir(ni, dirNi), 0);
            ASSERT_EQ(ntfs_inode_close(dirNi), 0);
        }
        EXPECT_EQ(ntfsb_write(volume, dotted, 0, "dotted", 6), 6);
        EXPECT_EQ(
            ntfsb_rename(volume, NTFSB_ROOT_MFT, "src", src, NTFSB_ROOT_MFT, "notes.", dotted),
            -EINVAL);
        // All three names must still lead to their own records after the failures. "Target" is
        // left to the listing below, which tells it from "TARGET" by spelling.
        EXPECT_EQ(lookup(volume, NTFSB_ROOT_MFT, "other"), other);
        EXPECT_EQ(lookup(volume, NTFSB_ROOT_MFT, "src"), src);
        EXPECT_EQ(lookup(volume, NTFSB_ROOT_MFT, "notes."), dotted);
    }
    std::vector<std::string> root = ntfsls(image);
    std::erase(root, ".");
    std::sort(root.begin(), root.end());
    EXPECT_EQ(root, (std::vector<std::string>{"clash", "notes.", "other", "src"}));
    std::vector<std::string> clashing = ntfsls(image, "/clash");
    std::erase(clashing, ".");
    std::sort(clashing.begin(), clashing.end());
    EXPECT_EQ(clashing, (std::vector<std::string>{"TARGET", "Target"}));
    EXPECT_EQ(ntfscat(image, "/clash/Target"), "replaced");
    EXPECT_EQ(ntfscat(image, "/other"), "other data");
    EXPECT_EQ(ntfscat(image, "/src"), "source");
    EXPECT_EQ(ntfscat(image, "/notes."), "dotted");
    // A count above 1 would show a link made during a failed rename and not taken back.
    for (const char *path : {"/clash/Target", "/other", "/src"})
        EXPECT_EQ(hardLinks(image, path), 1) << path;
}

// Another system may store a name decomposed: it is listed that way, and that name reaches it.
TEST_F(BridgeFiles, NamesStoredDecomposedAreReachedAsListed) {
    // The letter e followed by the combining acute accent U+0301, which is CC 81 in UTF-8. The
    // composed letter would be the single character C3 A9, a different name byte for byte.
    const std::string decomposed = "cafe\xCC\x81";
    // There are two such names so that one can be renamed and the other unlinked, each by its
    // decomposed spelling.
    const std::string other = "other cafe\xCC\x81";
    {
        BridgeVolume volume(image);
        ntfsb_volume *v = volume;
        uint64_t sub = makeDir(volume, NTFSB_ROOT_MFT, "sub");
        std::map<std::string, uint64_t> stored;
        for (const std::string &text : {decomposed, other}) {
            ntfs_inode *dirNi = ntfs_inode_open(v->vol, NTFSB_ROOT_MFT);
            ntfschar *name = nullptr;
            int length = ntfs_mbstoucs(text.c_str(), &name);
            ntfs_inode *ni = ntfs_create(dirNi, 0, name, length, S_IFREG);
            ASSERT_NE(ni, nullptr);
            free(name);
            stored[text] = ni->mft_no;
            ASSERT_EQ(ntfs_inode_close_in_dir(ni, dirNi), 0);
            ASSERT_EQ(ntfs_inode_close(dirNi), 0);
        }
        std::vector<std::string> listed;
        // The lambda captures nothing: the list to fill comes in through the context pointer. Each
        // name is copied by the length given with it, so no terminator is relied on.
        auto fill = [](void *context, const char *name, size_t length, uint64_t, int, int64_t,
                       int64_t) {
            static_cast<std::vector<std::string> *>(context)->emplace_back(name, length);
            return 0;
        };
        int64_t cookie = 0;
        ASSERT_EQ(ntfsb_readdir(volume, NTFSB_ROOT_MFT, &cookie, fill, &listed), 0);
        EXPECT_TRUE(has(listed, decomposed) && has(listed, other));
        EXPECT_EQ(lookup(volume, NTFSB_ROOT_MFT, decomposed), stored[decomposed]);
        EXPECT_EQ(lookup(volume, NTFSB_ROOT_MFT, other), stored[other]);
        EXPECT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, decomposed.c_str(), stored[decomposed], sub,
                               "moved", 0),
                  0);
        EXPECT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, other.c_str(), stored[other]), 0);
        EXPECT_EQ(lookup(volume, sub, "moved"), stored[decomposed]);
    }
    std::vector<std::string> root = ntfsls(image);
    EXPECT_FALSE(has(root, decomposed));
    EXPECT_FALSE(has(root, other));
    EXPECT_TRUE(has(ntfsls(image, "/sub"), "moved"));
}

TEST_F(BridgeFiles, TimesAndFlags) {
    // NTFS counts time in units of 100 ns. The nanoseconds here are a multiple of 100, so they
    // come back exactly.
    struct timespec mtime = {1500000000, 123456700};
    struct timespec birth = {1400000000, 0};
    struct timespec before = {};
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "timed", "t");
        clock_gettime(CLOCK_REALTIME, &before);
        // A change time long ago, so that "now" is told apart from the creation.
        struct timespec longAgo = {1000000000, 0};
        ntfsb_attr attr{};
        ASSERT_EQ(ntfsb_set_times(volume, mft, nullptr, nullptr, &longAgo, nullptr), 0);
        ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
        EXPECT_EQ(attr.ctime.tv_sec, longAgo.tv_sec);
        // The change time is left null here, and setting the other times must move it to now. It
        // was put far in the past first because a value from the file's creation could fall in the
        // same second.
        ASSERT_EQ(ntfsb_set_times(volume, mft, nullptr, &mtime, nullptr, &birth), 0);
        ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
        EXPECT_EQ(attr.mtime.tv_sec, mtime.tv_sec);
        EXPECT_EQ(attr.mtime.tv_nsec, mtime.tv_nsec);
        EXPECT_EQ(attr.birthtime.tv_sec, birth.tv_sec);
        EXPECT_GE(attr.ctime.tv_sec, before.tv_sec); // the change time became now
        EXPECT_EQ(ntfsb_set_times(volume, mft, nullptr, nullptr, nullptr, nullptr), 0);

        // Puts the change time back once more, so that the flags call has to move it by itself.
        ASSERT_EQ(ntfsb_set_times(volume, mft, nullptr, nullptr, &longAgo, nullptr), 0);
        ASSERT_EQ(ntfsb_set_flags(volume, mft, 1, 1), 0);
        ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
        EXPECT_TRUE(attr.readonly);
        EXPECT_TRUE(attr.hidden);
        EXPECT_GE(attr.ctime.tv_sec, before.tv_sec); // so did it here
        // Of the two values, the first is for read-only and the second for hidden: 1 sets, 0
        // clears and -1 leaves the flag alone. Hidden therefore stays set below.
        ASSERT_EQ(ntfsb_set_flags(volume, mft, 0, -1), 0);
        ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
        EXPECT_FALSE(attr.readonly);
        EXPECT_TRUE(attr.hidden);
    }
    std::string info = ntfsinfo(image, "/timed");
    // 1500000000 seconds after the epoch, written as a UTC date. The creation time below is
    // 1400000000.
    EXPECT_NE(info.find("File Altered Time:\t Fri Jul 14 02:40:00 2017 UTC"), std::string::npos)
        << info;
    EXPECT_NE(info.find("File Creation Time:\t Tue May 13 16:53:20 2014 UTC"), std::string::npos);
    EXPECT_NE(info.find("HIDDEN ARCHIVE"), std::string::npos);
    EXPECT_EQ(info.find("READONLY"), std::string::npos);
}

// Makes a file on a writable mount, then tries each kind of change on a read-only one. Reading,
// with or without a change tried first, must still work.
TEST_F(BridgeFiles, ChangesAreRefusedOnAReadOnlyVolume) {
    {
        BridgeVolume volume(image);
        makeFile(volume, NTFSB_ROOT_MFT, "file", "x");
    }
    BridgeVolume volume(image, true);
    uint64_t mft = lookup(volume, NTFSB_ROOT_MFT, "file");
    ASSERT_NE(mft, 0u);
    uint64_t created = 0;
    struct timespec now = {1, 0};
    EXPECT_EQ(ntfsb_write(volume, mft, 0, "y", 1), -EROFS);
    EXPECT_EQ(ntfsb_truncate(volume, mft, 0), -EROFS);
    EXPECT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "n", NTFSB_TYPE_REGULAR, nullptr, &created),
              -EROFS);
    EXPECT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "file", mft), -EROFS);
    EXPECT_EQ(ntfsb_link(volume, mft, NTFSB_ROOT_MFT, "l"), -EROFS);
    EXPECT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "file", mft, NTFSB_ROOT_MFT, "r", 0), -EROFS);
    EXPECT_EQ(ntfsb_set_times(volume, mft, &now, nullptr, nullptr, nullptr), -EROFS);
    EXPECT_EQ(ntfsb_set_flags(volume, mft, 1, -1), -EROFS);
    // Opening is not refused, as a handle also serves reads; the write through it is.
    ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ntfsb_file_write(file, 0, "y", 1), -EROFS);
    char byte = 0;
    EXPECT_EQ(ntfsb_file_read(file, 0, &byte, 1), 1);
    EXPECT_EQ(byte, 'x');
    EXPECT_EQ(ntfsb_file_close(file), 0);
}

TEST_F(BridgeFiles, OpenHandlesFollowRenamesAndKeepReplacedRecordsToTheirClose) {
    {
        BridgeVolume volume(image);
        uint64_t moving = makeFile(volume, NTFSB_ROOT_MFT, "moving", "m");
        uint64_t replaced = makeFile(volume, NTFSB_ROOT_MFT, "replaced", "r");
        ntfsb_file *movingFile = ntfsb_file_open(volume, moving, nullptr);
        ntfsb_file *replacedFile = ntfsb_file_open(volume, replaced, nullptr);
        ASSERT_TRUE(movingFile && replacedFile);
        // Adds to the "m" already there, giving "moved". The "!" written at offset 5 after the
        // rename makes it "moved!", which is read by the new name at the end.
        EXPECT_EQ(ntfsb_file_write(movingFile, 1, "oved", 4), 4);
        EXPECT_TRUE(ntfsb_needs_sync(volume));
        ASSERT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "moving", moving, NTFSB_ROOT_MFT, "replaced",
                               replaced),
                  0);
        // The handle belongs to the record, not to the name "moving", so it goes on writing after
        // that name is gone.
        EXPECT_EQ(ntfsb_file_write(movingFile, 5, "!", 1), 1);
        char byte = 0;
        EXPECT_EQ(ntfsb_file_read(replacedFile, 0, &byte, 1), 1);
        EXPECT_EQ(byte, 'r');
        EXPECT_TRUE(ntfsb_inode_exists(volume, replaced));
        EXPECT_TRUE(ntfsb_inode_exists(volume, moving));
        EXPECT_EQ(ntfsb_file_close(replacedFile), 0);
        // The replaced record was kept only for its handle. This close was the last one, so the
        // record goes.
        EXPECT_FALSE(ntfsb_inode_exists(volume, replaced));
        EXPECT_EQ(ntfsb_sync(volume), 0);
        // The sync covers the data written through movingFile, which is still open; no close is
        // needed for it to be clean.
        EXPECT_FALSE(ntfsb_needs_sync(volume));
        EXPECT_EQ(ntfsb_file_close(movingFile), 0);
    }
    EXPECT_EQ(ntfscat(image, "/replaced"), "moved!");
    std::vector<std::string> root = ntfsls(image);
    EXPECT_FALSE(has(root, "moving"));
    // Keeping a replaced record for its handle must leave no entry starting with ".tarsel" in the
    // root.
    EXPECT_FALSE(std::any_of(root.begin(), root.end(),
                             [](const std::string &n) { return n.starts_with(".tarsel"); }));
}

} // namespace
