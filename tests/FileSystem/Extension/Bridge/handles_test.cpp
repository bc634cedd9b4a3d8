// Open handles across changes that add or remove attributes of their record: the handle's data
// stream may move out of the record or become non-resident behind it. Read back after a remount
// and with ntfs-3g's own tools.
#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

struct RecordChange {
    const char *name;
    const char *what;
    int (*change)(ntfsb_volume *volume, uint64_t mft);
};

int setSmallAttribute(ntfsb_volume *volume, uint64_t mft) {
    std::string value(55, 'x');
    return ntfsb_xattr_set(volume, mft, "a", value.data(), value.size(), 0);
}

int setLargeAttribute(ntfsb_volume *volume, uint64_t mft) {
    std::string value(700, 'y');
    return ntfsb_xattr_set(volume, mft, "large", value.data(), value.size(), 0);
}

int growAttribute(ntfsb_volume *volume, uint64_t mft) {
    int result = ntfsb_xattr_set(volume, mft, "grows", "g", 1, 0);
    std::string value(600, 'g');
    return result ? result
                  : ntfsb_xattr_set(volume, mft, "grows", value.data(), value.size(),
                                    NTFSB_XATTR_REPLACE);
}

int addLink(ntfsb_volume *volume, uint64_t mft) {
    return ntfsb_link(volume, mft, NTFSB_ROOT_MFT, "g");
}

int renameCase(ntfsb_volume *volume, uint64_t mft) {
    return ntfsb_rename(volume, NTFSB_ROOT_MFT, "f", mft, NTFSB_ROOT_MFT, "F", 0);
}

const RecordChange changes[] = {
    {"SmallAttributeSet", "a small attribute set", setSmallAttribute},
    {"LargeAttributeSet", "a large attribute set", setLargeAttribute},
    {"AttributeGrown", "an attribute grown", growAttribute},
    {"LinkAdded", "a link added", addLink},
    {"CaseOnlyRename", "a case-only rename", renameCase},
};

class BridgeHandles : public ::testing::TestWithParam<RecordChange> {
protected:
    TempDir dir;
    std::filesystem::path image = freshImage(dir);
};

// Writes before and after the change through one handle of a file that was empty when it was
// opened: both stay, in the bridge, after a remount and for ntfscat.
TEST_P(BridgeHandles, DataWrittenAroundARecordChangeStays) {
    const RecordChange &c = GetParam();
    std::string expected;
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "f");
        ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
        ASSERT_NE(file, nullptr);
        std::string first(140, 'A');
        ASSERT_EQ(ntfsb_file_write(file, 499, first.data(), first.size()), 140);
        ASSERT_EQ(c.change(volume, mft), 0) << c.what;
        expected = std::string(499, '\0') + first;
        // What the handle reads after the change is what was written before it.
        std::string back(expected.size(), 'z');
        EXPECT_EQ(ntfsb_file_read(file, 0, back.data(), back.size()), (ssize_t)back.size());
        EXPECT_EQ(back, expected) << c.what;
        ASSERT_EQ(ntfsb_file_write(file, 1058, "B", 1), 1);
        ASSERT_EQ(ntfsb_file_write(file, 10, "0123456789", 10), 10);
        EXPECT_EQ(ntfsb_file_close(file), 0);
        expected.replace(10, 10, "0123456789");
        expected.resize(1058, '\0');
        expected += "B";
        EXPECT_EQ(readAll(volume, mft), expected) << c.what;
    }
    {
        BridgeVolume again(image);
        uint64_t mft = 0;
        ASSERT_EQ(ntfsb_lookup(again, NTFSB_ROOT_MFT, "f", &mft, nullptr), 0) << c.what;
        EXPECT_EQ(readAll(again, mft), expected) << c.what;
    }
    EXPECT_EQ(ntfscat(image, c.change == renameCase ? "/F" : "/f"), expected) << c.what;
    if (c.change == addLink) {
        EXPECT_EQ(ntfscat(image, "/g"), expected);
    }
    CommandResult listing = runCommand({"ntfsls", "-f", "-l", "-p", "/", image.string()});
    EXPECT_EQ(listing.exitCode, 0) << listing.output;
    EXPECT_EQ(listing.output.find("Corrupt"), std::string::npos) << listing.output;
}

INSTANTIATE_TEST_SUITE_P(Changes, BridgeHandles, ::testing::ValuesIn(changes),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
