// The transfer support on real files in tmpfs: measuring, identity and containment, moves that
// never replace, putting a copy in place, removal, and settling a copy or move.
#include "TreeFixture.h"

#include "Files/Transfers/TransferSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <stop_token>

using namespace tarsel::test;
using namespace Tarsel;
using namespace Tarsel::TransferSupport;

namespace {

// Setting the length without writing data leaves a hole, so files of 4 GiB take almost no memory
// in tmpfs. A failed ASSERT returns from this helper only, not from the calling test.
void sparse(const fs::path &path, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// Without a final path the copy is already under its last name, so destination and final are the
// same. Replacing entries pass both: the temporary name and the one to take over.
CopyEngine::Entry entry(const fs::path &source, const fs::path &destination, bool replacing = false,
                        fs::path final = {}) {
    return CopyEngine::Entry{source, destination, final.empty() ? destination : final, replacing,
                             0};
}

// 2^32 - 1 bytes, the largest file FAT32 can hold. The 64-bit type lets the tests add to it
// without wrapping.
constexpr int64_t fat32Limit = 4294967295;

} // namespace

TEST(MeasureItems, CountsRegularFilesAndTheLimit) {
    ShmDir dir;
    fs::create_directories(dir / "Folder/inner");
    // The limit itself still fits; one byte more, as in big.bin, is too big.
    sparse(dir / "Folder/fits.bin", fat32Limit);
    sparse(dir / "Folder/inner/big.bin", fat32Limit + 1);
    writeFile(dir / "Folder/inner/small.txt", "12345");
    writeFile(dir / "Folder/._small.txt", "metadata");
    ASSERT_EQ(::symlink("/dev/shm", (dir / "Folder/link").c_str()), 0);
    sparse(dir / "Alone.bin", fat32Limit + 1);
    writeFile(dir / "note.txt", "abc");

    const std::vector<fs::path> items = {dir / "Folder", dir / "Alone.bin", dir / "note.txt",
                                         dir / "missing"};
    const Preflight limited = measureItems(items, fat32Limit);
    // fits.bin gives 4294967295 and small.txt 5. The 8 bytes of ._small.txt, the link and the
    // oversized big.bin add nothing.
    EXPECT_EQ(limited.sizes.at((dir / "Folder").string()), fat32Limit + 5);
    EXPECT_EQ(limited.sizes.at((dir / "Alone.bin").string()), 0);
    EXPECT_EQ(limited.sizes.at((dir / "note.txt").string()), 3);
    // A missing item still gets an entry, with size 0; at() would throw if it had none.
    EXPECT_EQ(limited.sizes.at((dir / "missing").string()), 0);
    // The folder's limit + 5 and the 3 bytes of note.txt; both oversized files are left out and
    // summed in tooBigBytes instead.
    EXPECT_EQ(limited.totalBytes, fat32Limit + 8);
    std::vector<fs::path> tooBig = limited.tooBig;
    // Sorted so that the check does not depend on the order in which the folders are read.
    std::sort(tooBig.begin(), tooBig.end());
    EXPECT_EQ(tooBig, (std::vector<fs::path>{dir / "Alone.bin", dir / "Folder/inner/big.bin"}));
    EXPECT_EQ(limited.tooBigBytes, 2 * (fat32Limit + 1));
    EXPECT_EQ(limited.unreadableFolders, 0);
    EXPECT_FALSE(limited.stopped);

    const Preflight unlimited = measureItems(items, std::nullopt);
    // Without a limit the big files count too: limit + 2 * (limit + 1) is 3 * limit + 2, and the
    // small files add 5 + 3.
    EXPECT_EQ(unlimited.totalBytes, 3 * fat32Limit + 2 + 8);
    EXPECT_TRUE(unlimited.tooBig.empty());
}

TEST(MeasureItems, StopsAndCountsWhatItCouldNotRead) {
    ShmDir dir;
    fs::create_directories(dir / "A/closed");
    writeFile(dir / "A/closed/x", "x");
    writeFile(dir / "A/y", "yy");
    std::stop_source stopped;
    // Stop is requested before measuring starts, so the result must be empty, and the stopped flag
    // tells it from a truly empty folder.
    stopped.request_stop();
    const Preflight early = measureItems({dir / "A"}, std::nullopt, stopped.get_token());
    EXPECT_TRUE(early.stopped);
    EXPECT_EQ(early.totalBytes, 0);

    // Permission bits do not keep root out, so the rest would find nothing unreadable. The stop
    // check above has already run by then.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a closed folder";
    ASSERT_EQ(::chmod((dir / "A/closed").c_str(), 0), 0);
    // The folder is closed only during this call; its mode is put back before the checks so that
    // the cleanup can enter it.
    const Preflight partial = measureItems({dir / "A"}, std::nullopt);
    ::chmod((dir / "A/closed").c_str(), 0755);
    // Only the 2 bytes of y count. The closed folder is reported once and does not end the
    // measuring.
    EXPECT_EQ(partial.totalBytes, 2);
    EXPECT_EQ(partial.unreadableFolders, 1);
}

TEST(Identity, ContainsItemByPathAndIdentity) {
    ShmDir dir;
    fs::create_directories(dir / "Box/sub/deep");
    writeFile(dir / "file.txt", "f");
    ASSERT_EQ(::symlink((dir / "Box").c_str(), (dir / "toBox").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "file.txt").c_str(), (dir / "toFile").c_str()), 0);
    struct Case {
        fs::path container, candidate;
        bool contains;
    };
    // Boxes does not exist and only shares its first letters with Box, so comparing the paths as
    // plain text would wrongly match it. The parent is not contained in its child, and two missing
    // items do not count as the same one.
    const std::vector<Case> cases = {
        {dir / "Box", dir / "Box", true},
        {dir / "Box", dir / "Box/", true},
        {dir / "Box", dir / "Box/sub/deep", true},
        {dir / "Box", dir / "Box/../Box/sub", true},
        {dir / "Box", dir.path(), false},
        {dir / "Box", dir / "Boxes", false},
        {dir / "Box", dir / "toBox/sub/deep", true}, // through a link
        {dir / "Box", dir / "toBox", true},
        {dir / "file.txt", dir / "toFile", false}, // a link to a file is not the file
        {dir / "missing", dir / "missing2", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(containsItem(c.container, c.candidate), c.contains)
            << c.container << " " << c.candidate;
    EXPECT_EQ(fileResourceIdentifier(dir / "toBox"), fileResourceIdentifier(dir / "toBox"));
    // The identifier is that of the link itself, not of its target, even though containment above
    // follows a link to a folder.
    EXPECT_NE(fileResourceIdentifier(dir / "toBox"), fileResourceIdentifier(dir / "Box"));
    EXPECT_FALSE(fileResourceIdentifier(dir / "missing"));
    EXPECT_FALSE(supportsCloning(dir.path())); // tmpfs
    EXPECT_TRUE(isVolumePresent("/"));
    EXPECT_TRUE(isVolumePresent("/dev/shm"));
    // A folder that exists is not enough: it has to be a mount point, as / and /dev/shm are. This
    // one is an ordinary folder within a mount.
    EXPECT_FALSE(isVolumePresent(dir.path()));
}

TEST(Moves, NeverReplaceAndRestoreWhatTheyCouldNotReplace) {
    ShmDir dir;
    writeFile(dir / "a", "new");
    writeFile(dir / "b", "old");
    // The refusal must leave both files as they were, which the next two checks confirm.
    EXPECT_EQ(moveItem(dir / "a", dir / "b"), EEXIST);
    EXPECT_EQ(readAll(dir / "a"), "new");
    EXPECT_EQ(readAll(dir / "b"), "old");
    EXPECT_EQ(moveItem(dir / "a", dir / "c"), 0);

    // An empty result means success; a failure comes back as message text.
    EXPECT_EQ(moveReplacing(dir / "c", dir / "b"), std::nullopt);
    EXPECT_EQ(readAll(dir / "b"), "new");
    EXPECT_FALSE(fs::exists(dir / "c"));
    // The source is gone: the second move fails and the old item is put back.
    EXPECT_EQ(moveReplacing(dir / "gone", dir / "b"), CopyEngine::message(ENOENT));
    EXPECT_EQ(readAll(dir / "b"), "new");
    // Only b is left, so neither the finished replacement nor the failed one left the old item
    // behind under another name.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    fs::create_directory(dir / "Photos");
    writeFile(dir / "stale", "x");
    // The new name is built from the second path, not from the item's own: stale ends up beside
    // Photos as “Photos (old)”.
    moveAside(dir / "stale", dir / "Photos");
    EXPECT_EQ(readAll(dir / "Photos (old)"), "x");
}

TEST(Removal, RemovesTreesWithoutFollowingLinks) {
    ShmDir dir;
    fs::create_directories(dir / "Outside/keep");
    writeFile(dir / "Outside/keep/file", "kept");
    fs::create_directories(dir / "Doomed/a/b");
    writeFile(dir / "Doomed/a/b/f", "gone");
    // This link leads out of the tree: the removal must delete the link and leave the folder
    // behind it alone.
    ASSERT_EQ(::symlink((dir / "Outside").c_str(), (dir / "Doomed/a/link").c_str()), 0);
    EXPECT_EQ(removeItem(dir / "Doomed"), 0);
    EXPECT_FALSE(fs::exists(dir / "Doomed"));
    EXPECT_EQ(readAll(dir / "Outside/keep/file"), "kept");
    ASSERT_EQ(::symlink((dir / "Outside").c_str(), (dir / "top-link").c_str()), 0);
    // The same holds when the item to remove is itself a link to a folder.
    EXPECT_EQ(removeItem(dir / "top-link"), 0);
    EXPECT_TRUE(fs::exists(dir / "Outside/keep/file"));
    EXPECT_EQ(removeItem(dir / "missing"), ENOENT);
}

TEST(Settle, ReplacesByExchangeAndKeepsOriginalsThatDidNotArriveWhole) {
    ShmDir dir;
    fs::create_directories(dir / "src");
    fs::create_directories(dir / "dst");
    // 0: a copy replacing an existing item; 1: a moved file; 2: a moved file whose copy differs;
    // 3: a moved folder something was saved into after its copy; 4: a moved folder with a part
    // left out.
    writeFile(dir / "src/report.txt", "new report");
    writeFile(dir / "dst/report.txt", "old report");
    writeFile(dir / "dst/.tarsel-00000001", "new report");
    writeFile(dir / "src/one.txt", "1");
    writeFile(dir / "dst/one.txt", "1");
    writeFile(dir / "src/two.txt", "22");
    // One byte against two: the copy differs, so the original must stay.
    writeFile(dir / "dst/two.txt", "2");
    fs::create_directories(dir / "src/Folder/sub");
    fs::create_directories(dir / "dst/Folder/sub");
    for (const char *name : {"Folder/a", "Folder/sub/b"}) {
        writeFile(dir / "src" / name, name);
        writeFile(dir / "dst" / name, name);
    }
    // The copy has no counterpart for this file, so removing the source folder as a whole would
    // lose it.
    writeFile(dir / "src/Folder/sub/later", "saved after the copy");
    fs::create_directories(dir / "src/Skips");
    fs::create_directories(dir / "dst/Skips");

    const std::vector<CopyEngine::Entry> entries = {
        entry(dir / "src/report.txt", dir / "dst/.tarsel-00000001", true, dir / "dst/report.txt"),
        entry(dir / "src/one.txt", dir / "dst/one.txt"),
        entry(dir / "src/two.txt", dir / "dst/two.txt"),
        entry(dir / "src/Folder", dir / "dst/Folder"),
        entry(dir / "src/Skips", dir / "dst/Skips"),
    };
    // Keyed by the entry's index, here 4 for Skips. The pipe is never created; being listed as
    // left out is enough to keep the original.
    const std::map<int, std::vector<std::string>> skipped = {
        {4, {(dir / "src/Skips/pipe").string()}}};
    int flushes = 0;
    SettleHooks hooks;
    // The comma expression counts the call and then returns 0, for success.
    hooks.syncVolume = [&](const fs::path &) { return ++flushes, 0; };
    // The destination is a plain folder in tmpfs, not a mount point, so the test itself answers
    // that the volume is there.
    hooks.volumePresent = [](const fs::path &) { return true; };
    const Settled settled = settle(entries, {0, 1, 2, 3, 4}, skipped, true, dir / "dst", hooks);
    // One flush serves all five entries.
    EXPECT_EQ(flushes, 1);
    // Arriving and losing the original are separate: two.txt, Folder and Skips are listed under
    // their final names although their originals stay, wholly or in part.
    EXPECT_EQ(settled.arrived,
              (std::vector<fs::path>{dir / "dst/report.txt", dir / "dst/one.txt",
                                     dir / "dst/two.txt", dir / "dst/Folder", dir / "dst/Skips"}));
    EXPECT_EQ(settled.keptWithSkips, 1);
    // two.txt, whose copy differs, and Folder, which keeps the later file. Skips is counted in
    // keptWithSkips instead.
    EXPECT_EQ(settled.notRemoved, 2);
    EXPECT_TRUE(settled.notReplaced.empty());
    EXPECT_EQ(readAll(dir / "dst/report.txt"), "new report");
    EXPECT_FALSE(fs::exists(dir / "dst/.tarsel-00000001")); // the old report went
    EXPECT_FALSE(fs::exists(dir / "src/report.txt"));
    EXPECT_FALSE(fs::exists(dir / "src/one.txt"));
    EXPECT_EQ(readAll(dir / "src/two.txt"), "22");
    // Only what the copy holds went; the later file keeps its folders.
    EXPECT_FALSE(fs::exists(dir / "src/Folder/a"));
    EXPECT_FALSE(fs::exists(dir / "src/Folder/sub/b"));
    EXPECT_EQ(readAll(dir / "src/Folder/sub/later"), "saved after the copy");
    EXPECT_TRUE(fs::exists(dir / "src/Skips"));
}

TEST(Settle, AFailedFlushOrAVanishedVolumeRemovesNoOriginal) {
    struct Case {
        const char *name;
        int flush;
        bool present;
    };
    // Each case breaks one condition and leaves the other good, so either alone must be enough to
    // keep the originals.
    for (const Case &c : {Case{"flush fails", EIO, true}, Case{"volume gone", 0, false}}) {
        ShmDir dir;
        fs::create_directories(dir / "src");
        fs::create_directories(dir / "dst");
        writeFile(dir / "src/a", "a");
        writeFile(dir / "dst/a", "a");
        writeFile(dir / "src/b", "b");
        writeFile(dir / "dst/b", "b");
        SettleHooks hooks;
        hooks.syncVolume = [&](const fs::path &) { return c.flush; };
        hooks.volumePresent = [&](const fs::path &) { return c.present; };
        const Settled settled =
            settle({entry(dir / "src/a", dir / "dst/a"), entry(dir / "src/b", dir / "dst/b")},
                   {0, 1}, {}, true, dir / "dst", hooks);
        // The copies are in place and still count as arrived; only the removal of the two
        // originals is held back.
        EXPECT_EQ(settled.arrived.size(), 2u) << c.name;
        EXPECT_EQ(settled.notRemoved, 2) << c.name;
        EXPECT_TRUE(fs::exists(dir / "src/a")) << c.name;
        EXPECT_TRUE(fs::exists(dir / "src/b")) << c.name;
    }
}

// Unlike the mount point in the system tests, here the folder of the final name is missing, so
// there is no place beside it for the new copy either.
TEST(Settle, AReplacementThatCannotBeMadeKeepsTheOriginal) {
    ShmDir dir;
    fs::create_directories(dir / "dst");
    writeFile(dir / "dst/.tarsel-0000000a", "new");
    // The original's folder has gone: nothing can take its place, the new copy is removed.
    const Settled settled =
        settle({entry(dir / "src", dir / "dst/.tarsel-0000000a", true, dir / "gone/Report.pdf")},
               {0}, {}, false, dir / "dst");
    EXPECT_TRUE(settled.arrived.empty());
    ASSERT_EQ(settled.notReplaced.size(), 1u);
    // The message ends after the error and names no kept copy, since none is left.
    EXPECT_EQ(settled.notReplaced[0], "“Report.pdf”: " + CopyEngine::message(ENOENT));
    EXPECT_FALSE(fs::exists(dir / "dst/.tarsel-0000000a"));
}
