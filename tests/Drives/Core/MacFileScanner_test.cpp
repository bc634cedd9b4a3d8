// The Mac-file scan and removal on real trees in a temporary folder: what counts by name, place
// and first bytes, what the walk enters, and what removal may and may not delete.
#include "Drives/Core/Tools/MacFileScanner.h"

#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace scanner = Tarsel::MacFileScanner;
using scanner::Kind;
using ::testing::UnorderedElementsAreArray;

void write(const fs::path &path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Text after the magic shows that only the first bytes are compared, not the whole content.
const std::string appleDouble = std::string(scanner::appleDoubleMagic) + "rest of the header";
const std::string dsStore = std::string(scanner::dsStoreMagic) + "and more";

// Scans with a stop flag that is not raised, so a result of std::nullopt here means a failure and
// not a stop.
std::optional<std::vector<scanner::Group>> scanOf(const fs::path &root) {
    Tarsel::StopFlag stop;
    Tarsel::Throttle throttle(std::chrono::seconds(0));
    return scanner::scan(root, stop, throttle, [](int) {});
}

// The pointer refers into the caller's vector and is valid only as long as that is. It is null
// when the kind has no group; the test below asserts the group count before it dereferences the
// result.
const scanner::Group *groupOf(const std::vector<scanner::Group> &groups, Kind kind) {
    for (const auto &group : groups) {
        if (group.kind == kind) {
            return &group;
        }
    }
    return nullptr;
}

// Takes the names by value, so the copy can be turned into full paths, the form in which the scan
// lists its items.
std::vector<std::string> pathsUnder(const fs::path &root, std::vector<std::string> names) {
    for (auto &name : names) {
        name = (root / name).string();
    }
    return names;
}

TEST(MacFileScanner, FindsMacFilesByNamePlaceAndFirstBytes) {
    tarsel::test::TempDir dir;
    const fs::path root = dir / "volume";
    const fs::path outside = dir / "outside";
    write(root / "photo.jpg", "jpeg");
    write(root / "._photo.jpg", appleDouble);
    write(root / "._wrong", "\x00\x05\x16\x08 not quite");
    // The length is passed because the literal starts with a zero byte. The file is too short to
    // hold the whole magic.
    write(root / "._short", std::string("\x00\x05", 2));
    write(root / "sub" / ".DS_Store", dsStore);
    // The right name with other first bytes: the name alone must not condemn a file.
    write(root / "sub" / "deeper" / ".DS_Store", "Bud1 but not at the start");
    write(root / ".fseventsd" / "0000001", std::string(5000, 'e'));
    write(root / ".apdisk", "disk");
    write(root / ".Trashes" / "501" / "._gone.txt", appleDouble);
    write(root / "sub" / ".Trashes" / "._kept.txt", appleDouble); // not the drive's Trash
    write(root / "sub" / ".Spotlight-V100" / "store", "index");   // not at the top
    write(root / ".hidden folder" / "._inside", appleDouble);     // dot folders are walked
    write(outside / "target.txt", "not on the volume");
    // A link at the top with a system name. It counts as an item itself, but neither the scan nor
    // the removal may follow it out of the volume.
    fs::create_directory_symlink(outside, root / ".Spotlight-V100");

    auto groups = scanOf(root);
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 4u);
    EXPECT_EQ((*groups)[0].kind, Kind::appleDouble); // kind order
    EXPECT_EQ((*groups)[3].kind, Kind::trash);
    // "._gone.txt" is not listed, because it lies in the top .Trashes, which is one item as a
    // whole. The .Trashes in "sub" is an ordinary folder, so the walk goes into it.
    EXPECT_THAT(groupOf(*groups, Kind::appleDouble)->items,
                UnorderedElementsAreArray(pathsUnder(
                    root, {"._photo.jpg", "sub/.Trashes/._kept.txt", ".hidden folder/._inside"})));
    EXPECT_THAT(groupOf(*groups, Kind::dsStore)->items,
                UnorderedElementsAreArray(pathsUnder(root, {"sub/.DS_Store"})));
    EXPECT_THAT(
        groupOf(*groups, Kind::system)->items,
        UnorderedElementsAreArray(pathsUnder(root, {".fseventsd", ".apdisk", ".Spotlight-V100"})));
    EXPECT_THAT(groupOf(*groups, Kind::trash)->items,
                UnorderedElementsAreArray(pathsUnder(root, {".Trashes"})));
    // A lower bound: the 5000 bytes inside .fseventsd must be counted, so a folder's size includes
    // its content.
    EXPECT_GE(groupOf(*groups, Kind::system)->bytes, 5000);

    // Removal: the trees of the system group and the Trash, the link but not what it names.
    Tarsel::StopFlag stop;
    Tarsel::Throttle throttle(std::chrono::seconds(0));
    int reports = 0;
    auto tally = scanner::remove(*groups, stop, throttle, [&](int, int) { ++reports; });
    // 3 AppleDouble files, 1 .DS_Store, 3 system items and 1 Trash make 8, with one progress
    // report for each.
    EXPECT_EQ(tally.removed, 8);
    EXPECT_EQ(tally.failed, 0);
    EXPECT_EQ(reports, 8);
    for (const auto *gone :
         {".fseventsd", ".Trashes", ".apdisk", "._photo.jpg", "sub/.DS_Store", ".Spotlight-V100"}) {
        // symlink_status looks at the link itself. Plain exists would follow it to the outside
        // folder, which is still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(root / gone))) << gone;
    }
    EXPECT_TRUE(fs::exists(outside / "target.txt"));
    EXPECT_TRUE(fs::exists(root / "photo.jpg"));
    EXPECT_TRUE(fs::exists(root / "._wrong"));
    EXPECT_TRUE(fs::exists(root / "sub" / "deeper" / ".DS_Store"));
    EXPECT_EQ(scanOf(root)->size(), 0u); // nothing left to clean
}

// A "._" item is deleted as the file the scan saw: a folder put in its place since stays, with
// all it holds.
TEST(MacFileScanner, NeverWalksIntoWhatTookAFilesPlace) {
    tarsel::test::TempDir dir;
    write(dir / "._note", appleDouble);
    write(dir / ".DS_Store", dsStore);
    auto groups = scanOf(dir.path());
    // The groups are kept while the files change underneath them, as happens when time passes
    // between scan and removal.
    ASSERT_TRUE(groups && groups->size() == 2u);
    fs::remove(dir / "._note");
    // Creates a folder named "._note", since write makes the parent folders.
    write(dir / "._note" / "precious.txt", "someone's file");
    fs::remove(dir / ".DS_Store");
    Tarsel::StopFlag stop;
    Tarsel::Throttle throttle(std::chrono::seconds(0));
    auto tally = scanner::remove(*groups, stop, throttle, [](int, int) {});
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(tally.removed, 1); // the .DS_Store, already gone
    // On Linux, unlink refuses a folder with this error and does not touch its content. A
    // recursive delete would have taken precious.txt with it.
    EXPECT_EQ(tally.firstError, "._note: Is a directory");
    EXPECT_TRUE(fs::exists(dir / "._note" / "precious.txt"));
}

TEST(MacFileScanner, AFIFOInAFilesPlaceIsNotWaitedOn) {
    tarsel::test::TempDir dir;
    // Opening a FIFO for reading normally blocks until a writer appears, and there is none here,
    // so a plain open would hang the test.
    ASSERT_EQ(::mkfifo((dir / "._fifo").c_str(), 0600), 0);
    EXPECT_FALSE(scanner::hasMagic(dir / "._fifo", scanner::appleDoubleMagic));
    // The target holds the right magic, as the last check confirms, so the link is refused for
    // being a link and not for its content.
    fs::create_symlink(dir / "target", dir / "._link");
    write(dir / "target", appleDouble);
    EXPECT_FALSE(scanner::hasMagic(dir / "._link", scanner::appleDoubleMagic));
    EXPECT_TRUE(scanner::hasMagic(dir / "target", scanner::appleDoubleMagic));
}

TEST(MacFileScanner, StopsAWalkAndARemoval) {
    tarsel::test::TempDir dir;
    for (int i = 0; i < 300; ++i) {
        write(dir / ("._" + std::to_string(i)), appleDouble);
    }
    Tarsel::StopFlag stop;
    // Raised before the scan starts. A stopped scan gives std::nullopt and not a partial list,
    // which could pass for a complete one.
    stop.stop();
    Tarsel::Throttle throttle(std::chrono::seconds(0));
    EXPECT_EQ(scanner::scan(dir.path(), stop, throttle, [](int) {}), std::nullopt);

    auto groups = scanOf(dir.path());
    ASSERT_TRUE(groups);
    Tarsel::StopFlag later;
    int handled = 0;
    // The stop is raised from inside the progress callback at the tenth item. The total counts
    // items, not groups, and is 300 from the first report on.
    auto tally = scanner::remove(*groups, later, throttle, [&](int done, int total) {
        handled = done;
        EXPECT_EQ(total, 300);
        if (done == 10) {
            later.stop();
        }
    });
    // The flag is checked between items: the tenth is finished, the eleventh is not begun, and the
    // tally still reports the work done.
    EXPECT_EQ(tally.removed, 10);
    EXPECT_EQ(handled, 10);
    // Counts the folder's entries: 300 - 10 = 290 files are left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 290);
}

} // namespace
