// A file removed while it is open: it works through its handle to the last close, its record and
// clusters are freed then (or at the unmount), and a volume left before that holds an orphan
// record that a check reports and a repair frees. ntfs-3g's ntfsfix checks every image after.
#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

struct Removal {
    const char *name;
    bool renameOver; // replaced by a rename, else unlinked
    bool atUnmount;  // the handle goes at the unmount, else at its last close
};

const Removal removals[] = {
    {"UnlinkThenClose", false, false},
    {"UnlinkThenUnmount", false, true},
    {"RenameOverThenClose", true, false},
    {"RenameOverThenUnmount", true, true},
};

int64_t freeClusters(ntfsb_volume *volume) {
    ntfsb_statfs_info info{};
    EXPECT_EQ(ntfsb_statfs(volume, &info), 0);
    return info.free_clusters;
}

void expectNtfsfixClean(const std::filesystem::path &image) {
    CommandResult r = runCommand({"ntfsfix", "-n", image.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The lines and outcome of one ntfsb_fix run on an image file.
struct FixRun {
    int result = -1;
    bool problems = false;
    std::vector<std::string> lines;

    static void collect(void *context, bool, const char *line) {
        static_cast<FixRun *>(context)->lines.emplace_back(line);
    }
    bool says(const std::string &text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string &l) { return l.find(text) != std::string::npos; });
    }
};

FixRun fix(const std::filesystem::path &image, bool repair) {
    ImageFileDevice device(image, true);
    ntfsb_device_callbacks callbacks = device.callbacks(true);
    FixRun run;
    run.result = ntfsb_fix(&callbacks, repair, false, FixRun::collect, &run, &run.problems);
    return run;
}

class UnlinkedWhileOpen : public ::testing::TestWithParam<Removal> {
protected:
    TempDir dir;
    std::filesystem::path image = freshImage(dir);
};

TEST_P(UnlinkedWhileOpen, WorksToTheEndThenFreesItsRecordAndSpace) {
    const Removal &r = GetParam();
    const std::string first(300000, 'a'), second(200000, 'b');
    int64_t freeBefore = 0;
    uint64_t mft = 0;
    {
        BridgeVolume volume(image);
        mft = makeFile(volume, NTFSB_ROOT_MFT, "victim");
        uint64_t other = makeFile(volume, NTFSB_ROOT_MFT, "other", "new contents");
        ASSERT_EQ(ntfsb_sync(volume), 0);
        freeBefore = freeClusters(volume);

        ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(ntfsb_file_write(file, 0, first.data(), first.size()), (ssize_t)first.size());
        if (r.renameOver)
            ASSERT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "other", other, NTFSB_ROOT_MFT,
                                   "victim", mft),
                      0);
        else
            ASSERT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "victim", mft), 0);
        EXPECT_TRUE(ntfsb_file_unlinked(file));
        uint64_t found = 0;
        EXPECT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, "victim", &found, nullptr),
                  r.renameOver ? 0 : -ENOENT);
        if (r.renameOver) {
            EXPECT_EQ(found, other);
        }
        // Written out nameless, as a crash would find it.
        ASSERT_EQ(ntfsb_sync(volume), 0);

        ASSERT_EQ(ntfsb_file_write(file, (int64_t)first.size(), second.data(), second.size()),
                  (ssize_t)second.size());
        std::string back(first.size() + second.size(), 'z');
        EXPECT_EQ(ntfsb_file_read(file, 0, back.data(), back.size()), (ssize_t)back.size());
        EXPECT_TRUE(back == first + second);
        ntfsb_attr attr{};
        ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
        EXPECT_EQ(attr.size, back.size());
        EXPECT_EQ(attr.nlink, 0u);
        EXPECT_EQ(ntfsb_truncate(volume, mft, 1000), 0);
        EXPECT_EQ(ntfsb_xattr_set(volume, mft, "tag", "t", 1, 0), 0);
        EXPECT_EQ(ntfsb_link(volume, mft, NTFSB_ROOT_MFT, "again"), -ENOENT);
        EXPECT_TRUE(ntfsb_inode_exists(volume, mft));

        if (!r.atUnmount) {
            EXPECT_EQ(ntfsb_file_close(file), 0);
            EXPECT_FALSE(ntfsb_inode_exists(volume, mft));
            EXPECT_EQ(freeClusters(volume), freeBefore);
        }
    }
    expectNtfsfixClean(image);
    FixRun check = fix(image, false);
    EXPECT_EQ(check.result, 0);
    EXPECT_FALSE(check.problems);
    BridgeVolume volume(image);
    EXPECT_FALSE(ntfsb_inode_exists(volume, mft));
    EXPECT_EQ(freeClusters(volume), freeBefore);
    if (r.renameOver) {
        EXPECT_EQ(ntfscat(image, "victim"), std::optional<std::string>("new contents"));
    }
}

INSTANTIATE_TEST_SUITE_P(Removals, UnlinkedWhileOpen, ::testing::ValuesIn(removals),
                         [](const auto &info) { return std::string(info.param.name); });

// One of two names removed while open leaves the file as it was: named, linked, kept at close.
TEST(UnlinkedWhileOpenLinks, AnotherNameKeepsTheFile) {
    TempDir dir;
    std::filesystem::path image = freshImage(dir);
    BridgeVolume volume(image);
    uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "one", "data");
    ASSERT_EQ(ntfsb_link(volume, mft, NTFSB_ROOT_MFT, "two"), 0);
    ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "one", mft), 0);
    EXPECT_FALSE(ntfsb_file_unlinked(file));
    ntfsb_attr attr{};
    ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
    EXPECT_EQ(attr.nlink, 1u);
    EXPECT_EQ(ntfsb_file_close(file), 0);
    EXPECT_TRUE(ntfsb_inode_exists(volume, mft));
    ASSERT_EQ(volume.unmount(), 0);
    expectNtfsfixClean(image);
    EXPECT_EQ(ntfscat(image, "two"), std::optional<std::string>("data"));
}

// A volume left while a removed file was open (the server died): the record is in use with no
// name. A check reports it and changes nothing, a repair frees it and its clusters.
TEST(UnlinkedWhileOpenOrphan, ACheckReportsItAndARepairFreesIt) {
    TempDir dir;
    std::filesystem::path image = freshImage(dir);
    std::filesystem::path crashed = dir / "crashed.img";
    int64_t freeBefore = 0;
    uint64_t mft = 0;
    {
        BridgeVolume volume(image);
        mft = makeFile(volume, NTFSB_ROOT_MFT, "scratch");
        ASSERT_EQ(ntfsb_sync(volume), 0);
        freeBefore = freeClusters(volume);
        ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
        ASSERT_NE(file, nullptr);
        std::string data(400000, 's');
        ASSERT_EQ(ntfsb_file_write(file, 0, data.data(), data.size()), (ssize_t)data.size());
        ASSERT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, "scratch", mft), 0);
        ASSERT_EQ(ntfsb_sync(volume), 0);
        std::filesystem::copy_file(image, crashed);
    }
    expectNtfsfixClean(crashed);
    const std::string named = "Record " + std::to_string(mft) + " is in use but has no name";

    FixRun check = fix(crashed, false);
    EXPECT_EQ(check.result, 0);
    EXPECT_TRUE(check.problems);
    EXPECT_TRUE(check.says(named));
    EXPECT_TRUE(fix(crashed, false).problems) << "a check frees nothing";

    FixRun repair = fix(crashed, true);
    EXPECT_EQ(repair.result, 0);
    EXPECT_TRUE(repair.says("Freeing record " + std::to_string(mft)));
    FixRun again = fix(crashed, false);
    EXPECT_EQ(again.result, 0);
    EXPECT_FALSE(again.problems);
    EXPECT_FALSE(again.says(named));
    expectNtfsfixClean(crashed);
    BridgeVolume volume(crashed);
    EXPECT_FALSE(ntfsb_inode_exists(volume, mft));
    EXPECT_EQ(freeClusters(volume), freeBefore);
}

} // namespace
