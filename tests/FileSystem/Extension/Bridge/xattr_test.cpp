// Extended attributes as named data streams, read back with ntfscat under their stored names.
#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

// Returns the names sorted, so that tests do not depend on the order in which the volume stores
// its streams.
std::vector<std::string> listNames(ntfsb_volume *volume, uint64_t mft) {
    std::vector<std::string> names;
    // A lambda without captures converts to the plain function pointer a C interface takes; the
    // vector therefore travels through the context pointer.
    auto collect = [](void *context, const char *name, size_t length) {
        // Built from the given length, so the name need not end in a zero byte.
        static_cast<std::vector<std::string> *>(context)->emplace_back(name, length);
        return 0;
    };
    EXPECT_EQ(ntfsb_xattr_list(volume, mft, collect, &names), 0);
    std::sort(names.begin(), names.end());
    return names;
}

// Asks twice: a null buffer of size 0 yields the value's length, then a buffer of exactly that
// length is filled. For "red" both calls return 3. A failure comes back as text such as "error
// -5", so a comparison with the expected value fails and shows the code.
std::string get(ntfsb_volume *volume, uint64_t mft, const std::string &name) {
    ssize_t size = ntfsb_xattr_get(volume, mft, name.c_str(), nullptr, 0);
    if (size < 0)
        return "error " + std::to_string(size);
    std::string value(size, '\0');
    EXPECT_EQ(ntfsb_xattr_get(volume, mft, name.c_str(), value.data(), value.size()), size);
    return value;
}

class BridgeXattr : public ::testing::Test {
protected:
    // Must stay above image: members are initialised in the order they are declared, and
    // freshImage needs the directory to exist.
    TempDir dir;
    std::filesystem::path image = freshImage(dir);
};

TEST_F(BridgeXattr, SetReplaceListAndRemove) {
    // Far too long for a file record, so this value has to be stored in clusters of its own,
    // unlike the short ones.
    std::string big(100000, 'v');
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "file", "data");
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "com.example.tag", "red", 3, 0), 0);
        // Null is a valid value when the length is 0, and the attribute then exists with no
        // content. Null with a length of 1 is refused with -EINVAL further down.
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "empty", nullptr, 0, NTFSB_XATTR_CREATE), 0);
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "big", big.data(), big.size(), 0), 0);
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "gone", "x", 1, 0), 0);
        EXPECT_EQ(get(volume, mft, "com.example.tag"), "red");
        EXPECT_EQ(get(volume, mft, "empty"), "");
        EXPECT_EQ(get(volume, mft, "big"), big);

        // Flags of 0 create or replace as needed. CREATE refuses a name that exists and REPLACE
        // one that does not, and neither refusal may change the value.
        EXPECT_EQ(ntfsb_xattr_set(volume, mft, "com.example.tag", "blue", 4, NTFSB_XATTR_CREATE),
                  -EEXIST);
        EXPECT_EQ(ntfsb_xattr_set(volume, mft, "missing", "x", 1, NTFSB_XATTR_REPLACE), -ENODATA);
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "com.example.tag", "green", 5, NTFSB_XATTR_REPLACE),
                  0);
        EXPECT_EQ(get(volume, mft, "com.example.tag"), "green");
        // Shorter than "green" before it: if the stream were not cut to two bytes, ntfscat would
        // show "okeen" at the end.
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "com.example.tag", "ok", 2, 0), 0);

        // One byte for a two-byte value: the call fails and does not return a shortened value.
        char small[1];
        EXPECT_EQ(ntfsb_xattr_get(volume, mft, "com.example.tag", small, sizeof(small)), -ERANGE);
        EXPECT_EQ(ntfsb_xattr_get(volume, mft, "missing", nullptr, 0), -ENODATA);
        EXPECT_EQ(ntfsb_xattr_remove(volume, mft, "gone"), 0);
        EXPECT_EQ(ntfsb_xattr_remove(volume, mft, "gone"), -ENODATA);
        EXPECT_EQ(listNames(volume, mft),
                  (std::vector<std::string>{"big", "com.example.tag", "empty"}));

        // NTFS allows 255 characters in a stream name. The empty name is refused too, since the
        // stream without a name is the file's own data.
        EXPECT_EQ(ntfsb_xattr_set(volume, mft, std::string(300, 'n').c_str(), "x", 1, 0),
                  -ENAMETOOLONG);
        EXPECT_EQ(ntfsb_xattr_set(volume, mft, "", "x", 1, 0), -ENAMETOOLONG);
        EXPECT_EQ(ntfsb_xattr_set(volume, mft, "n", nullptr, 1, 0), -EINVAL);
        EXPECT_EQ(ntfsb_xattr_set(volume, mft, nullptr, "x", 1, 0), -EINVAL);
        // The file's data is not an attribute.
        EXPECT_EQ(readAll(volume, mft), "data");
    }
    EXPECT_EQ(ntfscat(image, "/file", "com.example.tag"), "ok");
    EXPECT_EQ(ntfscat(image, "/file", "big"), big);
    EXPECT_EQ(ntfscat(image, "/file", "empty"), "");
    // nullopt stands for a stream that is not there, as opposed to the empty string for one that
    // exists without content.
    EXPECT_EQ(ntfscat(image, "/file", "gone"), std::nullopt);
    EXPECT_EQ(ntfscat(image, "/file"), "data");
}

// A value that does not fit on the volume leaves the old one in place, and a new attribute whose
// value does not fit is not made at all.
TEST_F(BridgeXattr, AReplacementThatDoesNotFitKeepsTheOldValue) {
    std::filesystem::path small = dir / "small.img";
    ASSERT_TRUE(makeNtfsImage(small, 16 << 20));
    {
        BridgeVolume volume(small);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "tagged");
        // Large enough to need clusters of its own, so a replacement that released them too early
        // would lose data.
        std::string old(20000, 'o');
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "value", old.data(), old.size(), 0), 0);
        // Fill the volume, in large pieces and then in small ones.
        int made = 0;
        // 16 MiB hold at most 256 pieces of 64 KiB, so the first round ends at a refusal and not
        // at the limit of 4,000. The small pieces then fill gaps too small for a large one.
        for (size_t piece : {size_t(65536), size_t(4096)}) {
            std::string filler(piece, 'f');
            for (int i = 0; i < 4000; i++) {
                uint64_t f = 0;
                // The number runs on through both rounds. Starting again at 0 would meet an
                // existing name, and the second round would stop at once.
                std::string name = "filler" + std::to_string(made++);
                // A non-zero result of the create ends the round before f is used; a short or
                // failed write ends it as well.
                if (ntfsb_create(volume, NTFSB_ROOT_MFT, name.c_str(), NTFSB_TYPE_REGULAR, nullptr,
                                 &f) ||
                    ntfsb_write(volume, f, 0, filler.data(), filler.size()) != (ssize_t)piece)
                    break;
            }
        }
        std::string big(4 << 20, 'n');
        EXPECT_EQ(ntfsb_xattr_set(volume, mft, "value", big.data(), big.size(), 0), -ENOSPC);
        EXPECT_TRUE(get(volume, mft, "value") == old);
        EXPECT_EQ(ntfsb_xattr_set(volume, mft, "new", big.data(), big.size(), 0), -ENOSPC);
        // The failed attempt must not leave an empty attribute behind either.
        EXPECT_EQ(ntfsb_xattr_get(volume, mft, "new", nullptr, 0), -ENODATA);
        // A short value can still replace the old one on the full volume, so the earlier failures
        // did no lasting harm.
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "value", "short", 5, NTFSB_XATTR_REPLACE), 0);
        EXPECT_EQ(get(volume, mft, "value"), "short");
    }
    EXPECT_EQ(ntfscat(small, "/tagged", "value"), "short");
    CommandResult check = runCommand({"ntfsfix", "-n", small.string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// Characters NTFS refuses in stream names are stored as private-use characters; a slash is
// stored as it is, as ntfs-3g does.
TEST_F(BridgeXattr, NamesAreMappedToStoreAnyCharacter) {
    // Each pair is the name a caller uses and the name found on disk. The colon becomes U+F022, in
    // UTF-8 the bytes EF 80 A2. That literal is split because a hex escape takes in all hex digits
    // that follow, and the b would be read as one. A dot or space is mapped only at the end of a
    // name.
    const std::pair<std::string, std::string> cases[] = {
        {"a:b", "a\xEF\x80\xA2"
                "b"},                  // U+F022
        {"ends.", "ends\xEF\x80\xA9"}, // U+F029
        {"in.side", "in.side"},        // a dot inside stays a dot
        {"ends ", "ends\xEF\x80\xA8"}, // U+F028
        {"q?\"*<>\\|", "q\xEF\x80\xA5\xEF\x80\xA0\xEF\x80\xA1\xEF\x80\xA3\xEF\x80\xA4"
                       "\xEF\x80\xA6\xEF\x80\xA7"},
        {"tab\tx", "tab\xEF\x80\x89x"}, // U+F009
        {"boo/hoo", "boo/hoo"},         // as ntfs-3g stores it
    };
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "mapped");
        std::vector<std::string> expected;
        for (const auto &[name, stored] : cases) {
            // The name is also the value, so if two names ended up in the same stream one of them
            // would read back wrong.
            ASSERT_EQ(ntfsb_xattr_set(volume, mft, name.c_str(), name.data(), name.size(), 0), 0)
                << name;
            EXPECT_EQ(get(volume, mft, name), name);
            expected.push_back(name);
        }
        std::sort(expected.begin(), expected.end());
        // Listing must undo the mapping: callers get their own names back, not the private-use
        // characters.
        EXPECT_EQ(listNames(volume, mft), expected);
    }
    for (const auto &[name, stored] : cases)
        EXPECT_EQ(ntfscat(image, "/mapped", stored), name) << name;
}

// Another system may have written a stream under a raw name the mapping would change.
TEST_F(BridgeXattr, StreamsUnderRawNamesAreFound) {
    BridgeVolume volume(image);
    uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "foreign");
    {
        // Adds the stream through ntfs-3g directly, so the "|" is stored unchanged and not as the
        // bridge would map it.
        ntfs_inode *ni = ntfs_inode_open(volume.get()->vol, mft);
        ntfschar *name = nullptr;
        int length = ntfs_mbstoucs("raw|name", &name);
        ASSERT_EQ(ntfs_attr_add(ni, AT_DATA, name, length, (const u8 *)"raw", 3), 0);
        free(name);
        // Closed before the bridge is asked, so the new stream is written and no second inode for
        // the file is left open.
        ASSERT_EQ(ntfs_inode_close(ni), 0);
    }
    EXPECT_EQ(get(volume, mft, "raw|name"), "raw");
    EXPECT_EQ(listNames(volume, mft), std::vector<std::string>{"raw|name"});
    // REPLACE demands an existing attribute, so looking only under the mapped name would give
    // -ENODATA.
    ASSERT_EQ(ntfsb_xattr_set(volume, mft, "raw|name", "new", 3, NTFSB_XATTR_REPLACE), 0);
    EXPECT_EQ(get(volume, mft, "raw|name"), "new");
    EXPECT_EQ(ntfsb_xattr_remove(volume, mft, "raw|name"), 0);
    // An empty list also shows that the replacement did not put a second stream under the mapped
    // name beside the raw one.
    EXPECT_TRUE(listNames(volume, mft).empty());
}

TEST_F(BridgeXattr, AttributesOfAnOpenFileAndOfDirectories) {
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "open");
        // While the file is open, the attribute calls and the writes below work on the same file,
        // and neither may undo what the other changed.
        ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "while-open", "yes", 3, 0), 0);
        // The new attribute counts as an unsaved change of the open file, before any of its data
        // is written.
        EXPECT_TRUE(ntfsb_files_any_dirty(volume));
        EXPECT_EQ(ntfsb_file_write(file, 0, "body", 4), 4);
        EXPECT_EQ(get(volume, mft, "while-open"), "yes");
        EXPECT_EQ(ntfsb_file_close(file), 0);
        // A directory has no unnamed data stream, but it can carry named ones, so attributes work
        // there in the same way.
        EXPECT_EQ(ntfsb_xattr_set(volume, NTFSB_ROOT_MFT, "on-root", "r", 1, 0), 0);
        EXPECT_EQ(get(volume, NTFSB_ROOT_MFT, "on-root"), "r");
    }
    EXPECT_EQ(ntfscat(image, "/open", "while-open"), "yes");
    EXPECT_EQ(ntfscat(image, "/open"), "body");
    BridgeVolume readOnly(image, true);
    EXPECT_EQ(ntfsb_xattr_set(readOnly, NTFSB_ROOT_MFT, "x", "x", 1, 0), -EROFS);
    // The attribute exists, so -EROFS can only come from the read-only mount and not from a
    // missing name.
    EXPECT_EQ(ntfsb_xattr_remove(readOnly, NTFSB_ROOT_MFT, "on-root"), -EROFS);
}

} // namespace
