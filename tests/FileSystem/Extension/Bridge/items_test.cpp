// Items and directories: lookup, attributes, types and paged listings, checked against ntfs-3g's
// own tools reading the image afterwards.
#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

struct Listed {
    std::string name;
    uint64_t mft;
    int type;
};

// Takes at most `limit` entries per call, as a host with a small buffer does.
struct Pager {
    size_t limit = 100;
    // Counts the entries of the current call, whereas entries and cookies below grow over all
    // calls of a listing.
    size_t taken = 0;
    std::vector<Listed> entries;
    std::vector<int64_t> cookies;

    // The check comes before anything is stored, so an entry refused with 1 leaves no trace here
    // and has to be delivered again by the next call. With limit 10, the eleventh entry of a call
    // is the one refused.
    static int fill(void *context, const char *name, size_t length, uint64_t mft, int type,
                    int64_t cookie, int64_t next) {
        auto *self = static_cast<Pager *>(context);
        if (self->taken == self->limit)
            return 1;
        self->taken++;
        self->entries.push_back({std::string(name, length), mft, type});
        // Kept at the same index as its entry, so a test can tell from which snapshot an entry
        // came.
        self->cookies.push_back(cookie);
        (void)next;
        return 0;
    }

    // One call from `cookie`; returns the bridge's result.
    int page(ntfsb_volume *volume, uint64_t dir, int64_t &cookie) {
        // Resetting the count gives each call its full limit again. The bridge moves the cookie on
        // through the pointer, so calling this in a loop continues the same listing.
        taken = 0;
        return ntfsb_readdir(volume, dir, &cookie, fill, this);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Listed &e : entries)
            out.push_back(e.name);
        return out;
    }
};

std::vector<std::string> listAll(ntfsb_volume *volume, uint64_t dir) {
    Pager pager;
    // With no limit the callback never refuses an entry, so a single call has to reach the end,
    // which the cookie check confirms.
    pager.limit = SIZE_MAX;
    int64_t cookie = 0;
    EXPECT_EQ(pager.page(volume, dir, cookie), 0);
    EXPECT_EQ(cookie, NTFSB_COOKIE_END);
    return pager.names();
}

// Returns the new folder's record number, which the other calls take as the parent. A failed
// creation is reported here but does not stop the calling test.
uint64_t makeDir(ntfsb_volume *volume, uint64_t parent, const std::string &name) {
    uint64_t mft = 0;
    EXPECT_EQ(ntfsb_create(volume, parent, name.c_str(), NTFSB_TYPE_DIRECTORY, nullptr, &mft), 0);
    return mft;
}

class BridgeItems : public ::testing::Test {
protected:
    TempDir dir;
    // Uses dir, so it must stay declared after it. googletest builds a new fixture for each test,
    // and with it a new image.
    std::filesystem::path image = freshImage(dir);
};

TEST_F(BridgeItems, LookupIgnoresCaseAndCreationRefusesACaseVariant) {
    {
        BridgeVolume volume(image);
        uint64_t file = makeFile(volume, NTFSB_ROOT_MFT, "ReadMe.txt", "hello");
        uint64_t found = 0;
        int type = 0;
        // One spelling as stored, one in capitals and one in small letters: all have to give the
        // same record, since the name's case is ignored in the search but kept in storage.
        for (const char *spelling : {"ReadMe.txt", "README.TXT", "readme.txt"}) {
            ASSERT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, spelling, &found, &type), 0) << spelling;
            EXPECT_EQ(found, file);
            EXPECT_EQ(type, NTFSB_TYPE_REGULAR);
        }
        uint64_t other = 0;
        // The refusal depends on the name and not on the type: a folder is turned away by an
        // existing file just as another file is.
        EXPECT_EQ(
            ntfsb_create(volume, NTFSB_ROOT_MFT, "README.txt", NTFSB_TYPE_REGULAR, nullptr, &other),
            -EEXIST);
        EXPECT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "readme.TXT", NTFSB_TYPE_DIRECTORY, nullptr,
                               &other),
                  -EEXIST);
        EXPECT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, "missing", &found, nullptr), -ENOENT);
        // A name that failed to be found is cached as missing: creating it must clear that.
        uint64_t late = makeFile(volume, NTFSB_ROOT_MFT, "missing");
        ASSERT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, "MISSING", &found, nullptr), 0);
        EXPECT_EQ(found, late);
    }
    // Read after the block above has closed the volume, so the tool sees what reached the image.
    // The spelling first used must be there once, and the refused variant not at all.
    std::vector<std::string> names = ntfsls(image);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ReadMe.txt"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "README.txt"), 0);
    EXPECT_EQ(ntfscat(image, "/ReadMe.txt"), "hello");
}

TEST_F(BridgeItems, DotAndDotDotAndParents) {
    BridgeVolume volume(image);
    uint64_t sub = makeDir(volume, NTFSB_ROOT_MFT, "sub");
    uint64_t file = makeFile(volume, sub, "inner");
    uint64_t found = 0;
    int type = 0;
    ASSERT_EQ(ntfsb_lookup(volume, sub, ".", &found, &type), 0);
    EXPECT_EQ(found, sub);
    EXPECT_EQ(type, NTFSB_TYPE_DIRECTORY);
    ASSERT_EQ(ntfsb_lookup(volume, sub, "..", &found, &type), 0);
    EXPECT_EQ(found, (uint64_t)NTFSB_ROOT_MFT);
    // The root is its own parent, so ".." does not lead out of the volume; ntfsb_parent gives the
    // same answer below.
    ASSERT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, "..", &found, nullptr), 0);
    EXPECT_EQ(found, (uint64_t)NTFSB_ROOT_MFT);
    uint64_t parent = 0;
    ASSERT_EQ(ntfsb_parent(volume, file, &parent), 0);
    EXPECT_EQ(parent, sub);
    ASSERT_EQ(ntfsb_parent(volume, NTFSB_ROOT_MFT, &parent), 0);
    EXPECT_EQ(parent, (uint64_t)NTFSB_ROOT_MFT);
    EXPECT_EQ(ntfsb_lookup(volume, file, "x", &found, nullptr), -ENOTDIR);
}

TEST_F(BridgeItems, AttributesOfFilesAndDirectories) {
    BridgeVolume volume(image);
    // The two files stand for the two ways NTFS keeps data: 3 bytes fit inside the file's record
    // and stay resident, while 100,000 bytes need clusters of their own.
    uint64_t small = makeFile(volume, NTFSB_ROOT_MFT, "small", "abc");
    uint64_t big = makeFile(volume, NTFSB_ROOT_MFT, "big", std::string(100000, 'x'));
    uint64_t sub = makeDir(volume, NTFSB_ROOT_MFT, "sub");

    ntfsb_attr attr{};
    ASSERT_EQ(ntfsb_getattr(volume, small, &attr), 0);
    EXPECT_EQ(attr.mft, small);
    EXPECT_EQ(attr.type, NTFSB_TYPE_REGULAR);
    EXPECT_EQ(attr.size, 3u);
    EXPECT_EQ(attr.nlink, 1u);
    EXPECT_TRUE(attr.resident);
    EXPECT_TRUE(attr.archive);
    EXPECT_EQ(attr.initialized_size, 3u);

    ASSERT_EQ(ntfsb_getattr(volume, big, &attr), 0);
    EXPECT_EQ(attr.size, 100000u);
    EXPECT_FALSE(attr.resident);
    EXPECT_GE(attr.alloc_size, 100000u);
    EXPECT_EQ(attr.initialized_size, 100000u);

    ASSERT_EQ(ntfsb_getattr(volume, sub, &attr), 0);
    EXPECT_EQ(attr.type, NTFSB_TYPE_DIRECTORY);
    // A folder counts its one name. The 2 that Unix file systems usually report for an empty
    // folder, with its "." entry, is not imitated.
    EXPECT_EQ(attr.nlink, 1u);
    EXPECT_FALSE(attr.resident);

    // A time half a second before 1970 is reported as 0.
    struct timespec before1970 = {-1, 500000000};
    ASSERT_EQ(ntfsb_set_times(volume, small, &before1970, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(ntfsb_getattr(volume, small, &attr), 0);
    EXPECT_EQ(attr.atime.tv_sec, 0);
    EXPECT_EQ(attr.atime.tv_nsec, 0);

    // Times beyond what NTFS holds are clamped, and damaged ones read as the earliest time.
    struct timespec far = {INT64_MAX / 2, 0};
    // INT64_MAX / 2 is about 4.6e18 seconds, and turning that into units of 100 nanoseconds would
    // overflow 64 bits, so the limit has to be applied before the multiplication.
    ASSERT_EQ(ntfsb_set_times(volume, small, &far, &far, &far, &far), 0);
    ASSERT_EQ(ntfsb_getattr(volume, small, &attr), 0);
    // The largest signed 64-bit count of 100-nanosecond units is about 922,337,203,685 seconds
    // after 1601, or 910,692,730,085 after 1970. A clamped time lies just under that, and a
    // wrapped one would fail here.
    EXPECT_GT(attr.mtime.tv_sec, 900000000000LL);
    {
        // Goes to the library directly, because times set through the bridge are clamped and this
        // value could not be stored that way.
        ntfs_inode *ni = ntfs_inode_open(volume.get()->vol, big);
        ni->last_access_time = cpu_to_sle64(INT64_MIN);
        ntfs_inode_mark_dirty(ni);
        // Closing writes the dirty inode back, so the bridge call that follows reads the damaged
        // time.
        ASSERT_EQ(ntfs_inode_close(ni), 0);
    }
    ASSERT_EQ(ntfsb_getattr(volume, big, &attr), 0);
    // Taking the distance between 1601 and 1970 away from INT64_MIN would overflow and could come
    // out as a date far ahead; the result has to stay before 1970.
    EXPECT_LT(attr.atime.tv_sec, 0);

    // Only the sign is checked, so any error will do for a record number that is not there.
    EXPECT_EQ(ntfsb_getattr(volume, 999999, &attr) < 0, true);
    EXPECT_EQ(ntfsb_getattr(volume, small, nullptr), -EINVAL);
}

TEST_F(BridgeItems, SpecialFileTypes) {
    BridgeVolume volume(image);
    uint64_t fifo = 0, socket = 0, link = 0, device = 0;
    ASSERT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "fifo", NTFSB_TYPE_FIFO, nullptr, &fifo), 0);
    ASSERT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "sock", NTFSB_TYPE_SOCKET, nullptr, &socket), 0);
    ASSERT_EQ(
        ntfsb_create(volume, NTFSB_ROOT_MFT, "link", NTFSB_TYPE_SYMLINK, "target/file", &link), 0);
    EXPECT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "chr", NTFSB_TYPE_CHAR_DEVICE, nullptr, &device),
              -EINVAL);
    EXPECT_EQ(
        ntfsb_create(volume, NTFSB_ROOT_MFT, "blk", NTFSB_TYPE_BLOCK_DEVICE, nullptr, &device),
        -EINVAL);
    EXPECT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "nolink", NTFSB_TYPE_SYMLINK, nullptr, &device),
              -EINVAL);

    // An Interix block device as another system writes it: a 24-byte system file.
    std::string blockData("IntxBLK\0", 8);
    // The explicit length above keeps the NUL that ends the 8-byte mark; two 8-byte device numbers
    // follow it.
    blockData += std::string(16, '\1');
    // Creating "blk" now works because the refused creation above left no such name behind.
    device = makeFile(volume, NTFSB_ROOT_MFT, "blk", blockData);
    // Interix special files are told by the system flag together with their content. Without the
    // flag these 24 bytes would be an ordinary file.
    addFileAttributes(volume, device, FILE_ATTR_SYSTEM);

    const std::pair<uint64_t, int> expected[] = {{fifo, NTFSB_TYPE_FIFO},
                                                 {socket, NTFSB_TYPE_SOCKET},
                                                 {link, NTFSB_TYPE_SYMLINK},
                                                 {device, NTFSB_TYPE_BLOCK_DEVICE}};
    for (auto [mft, type] : expected) {
        ntfsb_attr attr{};
        ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
        EXPECT_EQ(attr.type, type) << mft;
    }
    ntfsb_attr attr{};
    ASSERT_EQ(ntfsb_getattr(volume, link, &attr), 0);
    EXPECT_EQ(attr.size, strlen("target/file"));
    char target[64];
    EXPECT_EQ(ntfsb_readlink(volume, link, target, sizeof(target)), (int)strlen("target/file"));
    EXPECT_STREQ(target, "target/file");
    char small[4];
    // The result is the full length of 11 even when the buffer is too small, so a caller can
    // notice the cut. Four bytes hold "tar" and the terminator.
    EXPECT_EQ(ntfsb_readlink(volume, link, small, sizeof(small)), (int)strlen("target/file"));
    EXPECT_STREQ(small, "tar");
    EXPECT_EQ(ntfsb_readlink(volume, fifo, target, sizeof(target)), -EINVAL);
    // A buffer of size 0 has no room even for the terminator, so it is refused and not treated as
    // a cut result.
    EXPECT_EQ(ntfsb_readlink(volume, link, target, 0), -EINVAL);

    // Listing reports the same types.
    std::map<std::string, int> listed;
    // The type given to the listing callback is found by a different call than ntfsb_getattr, so
    // both are compared with the same constants.
    Pager pager;
    pager.limit = SIZE_MAX;
    int64_t cookie = 0;
    ASSERT_EQ(pager.page(volume, NTFSB_ROOT_MFT, cookie), 0);
    for (const Listed &e : pager.entries)
        listed[e.name] = e.type;
    EXPECT_EQ(listed["fifo"], NTFSB_TYPE_FIFO);
    EXPECT_EQ(listed["link"], NTFSB_TYPE_SYMLINK);
    EXPECT_EQ(listed["."], NTFSB_TYPE_DIRECTORY);
}

TEST_F(BridgeItems, LinkTargetsUpToTheLongestThatReadsBack) {
    BridgeVolume volume(image);
    // 1,024 UTF-16 units is the longest target an Interix link holds; a longer one is refused and
    // leaves nothing behind.
    const std::string longest(1024, 'a'), tooLong(1025, 'a');
    uint64_t link = 0, refused = 0;
    ASSERT_EQ(
        ntfsb_create(volume, NTFSB_ROOT_MFT, "longest", NTFSB_TYPE_SYMLINK, longest.c_str(), &link),
        0);
    std::vector<char> target(2048);
    // Each "a" is one UTF-16 unit and one byte of UTF-8, so the 1,024 units come back as 1,024
    // bytes, and the buffer of 2,048 also has room for the terminator.
    EXPECT_EQ(ntfsb_readlink(volume, link, target.data(), target.size()), 1024);
    EXPECT_EQ(std::string(target.data()), longest);
    EXPECT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "toolong", NTFSB_TYPE_SYMLINK, tooLong.c_str(),
                           &refused),
              -ENAMETOOLONG);
    uint64_t found = 0;
    EXPECT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, "toolong", &found, nullptr), -ENOENT);
}

TEST_F(BridgeItems, InterixLinksTooLongAndForeignReparsePoints) {
    BridgeVolume volume(image);
    // An Interix link of 3,000 bytes.
    std::string linkData("IntxLNK\1", 8);
    // Behind the 8-byte mark, 2,992 bytes make 1,496 UTF-16 units, more than the 1,024 that a link
    // target may have. Creation through the bridge refuses such a target, so the file is written
    // as plain data.
    linkData += std::string(2992, 'a');
    uint64_t longLink = makeFile(volume, NTFSB_ROOT_MFT, "long", linkData);
    uint64_t foreign = makeFile(volume, NTFSB_ROOT_MFT, "foreign");
    addFileAttributes(volume, longLink, FILE_ATTR_SYSTEM);
    {
        // A reparse point with a tag ntfs-3g cannot turn into a link.
        ntfs_inode *ni = ntfs_inode_open(volume.get()->vol, foreign);
        const unsigned char reparse[] = {0x99, 0x00, 0x00, 0x80, 4, 0, 0, 0, 1, 2, 3, 4};
        ASSERT_EQ(ntfs_set_ntfs_reparse_data(ni, (const char *)reparse, sizeof(reparse), 0), 0);
        // The inode is closed before the bridge looks at the same file, so the new reparse data
        // and its flag are written to the record first.
        ASSERT_EQ(ntfs_inode_close(ni), 0);
    }
    char target[64];
    EXPECT_EQ(ntfsb_readlink(volume, longLink, target, sizeof(target)), -ENAMETOOLONG);
    ntfsb_attr attr{};
    ASSERT_EQ(ntfsb_getattr(volume, foreign, &attr), 0);
    EXPECT_EQ(attr.type, NTFSB_TYPE_SYMLINK);
    // "unsupported reparse point" has 25 characters. The size from ntfsb_getattr has to agree with
    // what ntfsb_readlink returns, because a host may size its buffer by it.
    EXPECT_EQ(attr.size, 25u);
    EXPECT_EQ(ntfsb_readlink(volume, foreign, target, sizeof(target)), 25);
    EXPECT_STREQ(target, "unsupported reparse point");
    int error = 0;
    // The reason arrives as a positive errno through the pointer, unlike the negative results of
    // most calls here, since the return value is the handle.
    EXPECT_EQ(ntfsb_file_open(volume, foreign, &error), nullptr);
    EXPECT_EQ(error, EOPNOTSUPP);
}

TEST_F(BridgeItems, NewNamesAreChecked) {
    BridgeVolume volume(image);
    uint64_t mft = 0;
    // A name may have 255 units: 255 pass and 256 do not. An empty name gives the same error as
    // one that is too long. In the control character case the literal is split so that the "c" of
    // "control" is not read as another hex digit of the escape.
    const std::pair<std::string, int> cases[] = {
        {std::string(255, 'n'), 0},
        {std::string(256, 'n'), -ENAMETOOLONG},
        {"", -ENAMETOOLONG},
        {"a:b", -EINVAL},
        {"a*b", -EINVAL},
        {"a\\b", -EINVAL},
        {"trailing.", -EINVAL},
        {"trailing ", -EINVAL},
        {"with\x01"
         "control",
         -EINVAL},
        {"plain name.txt", 0},
    };
    // EXPECT lets the remaining names run after a mismatch, and the name is printed with the
    // failure.
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(
            ntfsb_create(volume, NTFSB_ROOT_MFT, name.c_str(), NTFSB_TYPE_REGULAR, nullptr, &mft),
            expected)
            << name;
    uint64_t file = makeFile(volume, NTFSB_ROOT_MFT, "f");
    EXPECT_EQ(ntfsb_create(volume, file, "x", NTFSB_TYPE_REGULAR, nullptr, &mft), -ENOTDIR);
    // $Extend is a folder, but one that belongs to the file system itself, so the refusal is about
    // permission and not about the type of the parent.
    EXPECT_EQ(ntfsb_create(volume, NTFSB_EXTEND_MFT, "x", NTFSB_TYPE_REGULAR, nullptr, &mft),
              -EPERM);
}

TEST_F(BridgeItems, ListingPagesThroughThousandsOfEntries) {
    std::set<std::string> made;
    {
        BridgeVolume volume(image);
        uint64_t big = makeDir(volume, NTFSB_ROOT_MFT, "big");
        for (int i = 0; i < 3000; i++) {
            std::string name = "entry-" + std::to_string(i);
            makeFile(volume, big, name);
            made.insert(name);
        }
        Pager pager;
        int64_t cookie = 0;
        int calls = 0;
        while (cookie != NTFSB_COOKIE_END) {
            ASSERT_EQ(pager.page(volume, big, cookie), 0);
            // Ends the test if the cookie stops moving on; otherwise a listing that never reaches
            // its end would loop forever.
            ASSERT_LT(++calls, 100);
        }
        // 30 calls deliver 100 entries each and the last one delivers 2. That call also reports
        // the end, so no empty call follows it.
        EXPECT_EQ(calls, 31); // 3,002 entries with "." and ".."
        std::vector<std::string> names = pager.names();
        // A multiset keeps repeated names. The set comparison below would hide a name delivered
        // twice, and the comparison of sizes after it brings that to light.
        std::multiset<std::string> seen(names.begin(), names.end());
        EXPECT_EQ(seen.count("."), 1u);
        EXPECT_EQ(seen.count(".."), 1u);
        seen.erase(".");
        seen.erase("..");
        EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), made);
        EXPECT_EQ(seen.size(), made.size());
        // The end stays the end.
        EXPECT_EQ(pager.page(volume, big, cookie), 0);
        EXPECT_EQ(pager.taken, 0u);
        EXPECT_EQ(cookie, NTFSB_COOKIE_END);
    }
    // ntfsls walks the folder with its own code, so it confirms that the 3,000 names are in the
    // image and not just in the bridge's listing.
    std::vector<std::string> oracle = ntfsls(image, "/big");
    std::erase(oracle, ".");
    std::erase(oracle, "..");
    EXPECT_EQ(std::set<std::string>(oracle.begin(), oracle.end()), made);
}

TEST_F(BridgeItems, ListingResumesFromItsSnapshotAndAfterItWasDropped) {
    BridgeVolume volume(image);
    uint64_t dirMft = makeDir(volume, NTFSB_ROOT_MFT, "d");
    std::vector<uint64_t> files;
    for (int i = 0; i < 50; i++)
        files.push_back(makeFile(volume, dirMft, "f" + std::to_string(i)));
    std::vector<std::string> full = listAll(volume, dirMft);
    ASSERT_EQ(full.size(), 52u);

    // A removal after the first page does not disturb the listing under way.
    Pager pager;
    pager.limit = 10;
    int64_t cookie = 0;
    ASSERT_EQ(pager.page(volume, dirMft, cookie), 0);
    // f30 has not been delivered yet at this point. It still has to appear in the pages that
    // follow, since they come from the snapshot taken by the first call.
    ASSERT_EQ(ntfsb_unlink(volume, dirMft, "f30", files[30]), 0);
    while (cookie != NTFSB_COOKIE_END)
        ASSERT_EQ(pager.page(volume, dirMft, cookie), 0);
    EXPECT_EQ(pager.names(), full);

    // A cookie whose snapshot was taken by 16 newer listings resumes after the last name it gave,
    // in the directory as it is now: no name twice, every name that stayed, new names after it.
    std::vector<uint64_t> others;
    for (int i = 0; i < NTFSB_DIR_SNAPSHOTS; i++)
        others.push_back(makeDir(volume, NTFSB_ROOT_MFT, "other" + std::to_string(i)));
    Pager first;
    // Five entries are ".", "..", "f0", "f1" and "f10" in the order of the index, so the listing
    // stops behind "f10".
    first.limit = 5;
    cookie = 0;
    ASSERT_EQ(first.page(volume, dirMft, cookie), 0);
    // Each of the 16 folders gets a listing that is left unfinished after one entry. They must be
    // different folders, because listings of one unchanged folder share a snapshot and would take
    // a single slot.
    for (uint64_t other : others) {
        Pager pager;
        pager.limit = 1;
        int64_t c = 0;
        ASSERT_EQ(pager.page(volume, other, c), 0);
    }
    // f1 was already delivered and f20 was not, so the removals fall on both sides of the point
    // where the listing resumes.
    ASSERT_EQ(ntfsb_unlink(volume, dirMft, "f1", files[1]), 0);
    ASSERT_EQ(ntfsb_unlink(volume, dirMft, "f20", files[20]), 0);
    makeFile(volume, dirMft, "f05"); // before the resumption point: not shown
    // Sorts directly behind "f10", so it has to be the first name after the resumption, while
    // "f05" sorts between "f0" and "f1" and is passed over.
    makeFile(volume, dirMft, "f100");
    Pager rest;
    rest.limit = SIZE_MAX;
    ASSERT_EQ(rest.page(volume, dirMft, cookie), 0);
    std::vector<std::string> now = listAll(volume, dirMft);
    // The expected rest is whatever follows "f10" in a new full listing. This needs the last
    // delivered name to be still there, which is why f10 is not among the removed files.
    std::vector<std::string> expected(std::find(now.begin(), now.end(), first.names().back()) + 1,
                                      now.end());
    EXPECT_EQ(rest.names(), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), "f100"), 1);

    // So does a listing whose snapshot was idle for more than 300 seconds.
    Pager idle;
    idle.limit = 5;
    cookie = 0;
    ASSERT_EQ(idle.page(volume, dirMft, cookie), 0);
    // The upper 32 bits of a cookie name the snapshot it belongs to; the other tests take them out
    // in the same way.
    uint32_t id = (uint32_t)((uint64_t)cookie >> 32);
    // Moves the snapshot's last use 301 seconds into the past, one more than the idle limit, so
    // the test need not wait.
    for (ntfsb_dir_snapshot &s : volume.get()->snapshots) {
        if (s.id == id)
            s.last_used -= 301;
    }
    ASSERT_EQ(ntfsb_unlink(volume, dirMft, "f0", files[0]), 0);
    Pager after;
    after.limit = SIZE_MAX;
    ASSERT_EQ(after.page(volume, dirMft, cookie), 0);
    // A different id in the new cookies proves that the folder was walked again and the aged
    // snapshot was not used.
    EXPECT_NE((uint32_t)((uint64_t)after.cookies.front() >> 32), id);
    now = listAll(volume, dirMft);
    expected.assign(std::find(now.begin(), now.end(), idle.names().back()) + 1, now.end());
    EXPECT_EQ(after.names(), expected);
}

// A folder listed again while unchanged is served from the walk of its last listing, also once
// that listing ended and the folder was closed; a changed name, or another name form, walks anew.
TEST_F(BridgeItems, AnUnchangedFolderIsWalkedOnceForAllItsListings) {
    BridgeVolume volume(image);
    uint64_t dirMft = makeDir(volume, NTFSB_ROOT_MFT, "d");
    for (int i = 0; i < 20; i++)
        makeFile(volume, dirMft, "f" + std::to_string(i));
    // Lists the whole folder and hands back the snapshot id from the first cookie. Equal ids mean
    // the same walk was used. The check for an empty list guards front(), which needs an element.
    auto list = [&](uint32_t &id) {
        Pager pager;
        pager.limit = SIZE_MAX;
        int64_t cookie = 0;
        EXPECT_EQ(pager.page(volume, dirMft, cookie), 0);
        EXPECT_EQ(cookie, NTFSB_COOKIE_END);
        id = pager.cookies.empty() ? 0 : (uint32_t)((uint64_t)pager.cookies.front() >> 32);
        return pager.names();
    };
    uint32_t first = 0, again = 0, changed = 0, decomposed = 0;
    const std::vector<std::string> names = list(first);
    ASSERT_EQ(names.size(), 22u);
    // Tells the bridge that the listing is over. The equal id afterwards shows that the walk is
    // kept beyond that.
    ntfsb_readdir_done(volume, dirMft);
    EXPECT_EQ(list(again), names);
    EXPECT_EQ(again, first);

    makeFile(volume, dirMft, "new");
    std::vector<std::string> now = list(changed);
    EXPECT_NE(changed, first);
    EXPECT_EQ(std::count(now.begin(), now.end(), "new"), 1);
    makeFile(volume, dirMft, "caf\xC3\xA9");
    ntfsb_set_name_form(NTFSB_NAME_FORM_DECOMPOSED);
    // Holds the id of the first decomposed listing from here on, replacing the earlier one, so
    // that the next listing can be compared with it.
    list(first);
    now = list(decomposed);
    // The name form is set without naming a volume and would carry over into later tests, so it is
    // put back before the checks.
    ntfsb_set_name_form(NTFSB_NAME_FORM_STORED);
    EXPECT_EQ(decomposed, first); // shared in the decomposed form too
    EXPECT_EQ(std::count(now.begin(), now.end(), "cafe\xCC\x81"), 1);
    now = list(changed);
    // The walk made for the decomposed form must not serve the stored form, or the names would
    // come out in the wrong spelling.
    EXPECT_NE(changed, decomposed);
    EXPECT_EQ(std::count(now.begin(), now.end(), "caf\xC3\xA9"), 1);
}

// Any number of listings of a folder while names come and go: each delivers every name that
// stayed exactly once and no name twice, and going back to an earlier cookie (seekdir) delivers
// from there again the same way.
TEST_F(BridgeItems, ManyListingsWhileNamesChangeNeverRepeatOrMissANameThatStayed) {
    BridgeVolume volume(image);
    uint64_t dirMft = makeDir(volume, NTFSB_ROOT_MFT, "d");
    std::map<std::string, uint64_t> present;
    for (int i = 0; i < 5000; i++) {
        std::string name = "n" + std::to_string(i);
        present[name] = makeFile(volume, dirMft, name);
    }
    // Both numbers are above the 16 snapshot slots, by one and by four, so readers lose their
    // snapshots to each other and have to resume by name.
    for (int readers : {17, 20}) {
        struct Reader {
            Pager pager;
            int64_t cookie = 0;
            // Names present when the readers began, and names unlinked since then. A name in the
            // first set and not in the second must be seen exactly once; for other names being
            // seen or missed are both right.
            std::set<std::string> atStart, removed;
            int64_t rewindCookie = -1;
            size_t rewindAt = 0;
        };
        std::vector<Reader> all(static_cast<size_t>(readers));
        for (Reader &r : all) {
            // A pass over 5,002 entries takes about 52 calls at this size, so many changes fall
            // between the first page and the last.
            r.pager.limit = 97;
            for (const auto &[name, mft] : present)
                r.atStart.insert(name);
        }
        int added = 0;
        // A name comes and another goes.
        auto change = [&] {
            // The number of readers is part of the name, so the second pass of the outer loop
            // cannot make a name that the first one left behind.
            std::string name = "m" + std::to_string(readers) + "-" + std::to_string(added++);
            present[name] = makeFile(volume, dirMft, name);
            // Picks a different place each time without chance, so a failure can be repeated. The
            // counter is already raised and the new name already in the map: the first time 7919 %
            // 5001 gives position 2,918.
            auto gone = std::next(present.begin(), (added * 7919) % present.size());
            ASSERT_EQ(ntfsb_unlink(volume, dirMft, gone->first.c_str(), gone->second), 0);
            for (Reader &other : all)
                other.removed.insert(gone->first);
            // Comes last, because erasing ends the life of the iterator whose name and record
            // number are used above. One name in and one out keeps the folder at 5,000 files.
            present.erase(gone);
        };
        bool running = true;
        // Ends with the first round in which no reader had anything left, since a reader that is
        // not at its end sets the flag again.
        for (int round = 0; running; round++) {
            running = false;
            for (Reader &r : all) {
                if (r.cookie == NTFSB_COOKIE_END)
                    continue;
                running = true;
                // Remembered before the fourth page is read, when three pages of 97 have given 291
                // entries. The cookie and the index then mark the same point, and the entries from
                // rewindAt on are what that cookie has to deliver again.
                if (round == 3 && r.rewindCookie < 0) {
                    r.rewindCookie = r.cookie;
                    r.rewindAt = r.pager.entries.size();
                }
                ASSERT_EQ(r.pager.page(volume, dirMft, r.cookie), 0);
                // Each reader begins on its own snapshot, more than the slots hold.
                if (round == 0)
                    change();
            }
            change();
        }
        // Names still change after the listings ended, before they go back.
        for (int i = 0; i < 50; i++)
            change();
        for (Reader &r : all) {
            std::vector<std::string> names = r.pager.names();
            std::map<std::string, int> seen;
            for (const std::string &name : names)
                seen[name]++;
            for (const auto &[name, count] : seen)
                ASSERT_EQ(count, 1) << readers << " readers: " << name << " twice";
            // A name added after the start is left out of this check, since it may have landed
            // before or behind the point a reader had reached.
            for (const std::string &name : r.atStart) {
                if (!r.removed.count(name)) {
                    ASSERT_EQ(seen.count(name), 1u) << readers << " readers: missed " << name;
                }
            }
            // Back to an earlier cookie: from there on, what stayed comes again, once.
            ASSERT_GE(r.rewindCookie, 0);
            Pager again;
            again.limit = SIZE_MAX;
            ASSERT_EQ(again.page(volume, dirMft, r.rewindCookie), 0);
            std::vector<std::string> tail(names.begin() + (long)r.rewindAt, names.end());
            std::set<std::string> againNames;
            for (const std::string &name : again.names())
                ASSERT_TRUE(againNames.insert(name).second) << "twice after going back: " << name;
            for (const std::string &name : tail) {
                // Names from the earlier pass that were unlinked since may be missing now, so the
                // check is limited to those still in the folder.
                if (present.count(name)) {
                    EXPECT_EQ(againNames.count(name), 1u) << "missed after going back: " << name;
                }
            }
        }
    }
}

// A new listing takes a free slot, else the one used least recently, whichever slot that is.
// Listings that begin while a directory is unchanged share one snapshot.
TEST_F(BridgeItems, ANewListingTakesTheSlotUsedLeastRecently) {
    BridgeVolume volume(image);
    std::vector<uint64_t> dirs;
    // The loop runs to NTFSB_DIR_SNAPSHOTS inclusive, which makes 17 folders: 16 to fill the slots
    // and one to force a replacement.
    for (int i = 0; i <= NTFSB_DIR_SNAPSHOTS; i++) {
        dirs.push_back(makeDir(volume, NTFSB_ROOT_MFT, "d" + std::to_string(i)));
        makeFile(volume, dirs.back(), "f");
    }
    auto idOf = [](int64_t cookie) { return (uint32_t)((uint64_t)cookie >> 32); };
    // Looks into the slots directly, because asking through another listing would itself count as
    // a use and change the order under test.
    auto held = [&](uint32_t id) {
        for (const ntfsb_dir_snapshot &s : volume.get()->snapshots) {
            if (s.id == id)
                return true;
        }
        return false;
    };
    // Takes a single entry, so the listing stays unfinished and its cookie keeps pointing into the
    // snapshot.
    auto begin = [&](uint64_t dir) {
        Pager pager;
        pager.limit = 1;
        int64_t cookie = 0;
        EXPECT_EQ(pager.page(volume, dir, cookie), 0);
        return cookie;
    };
    // Sixteen listings under way fill every slot.
    std::vector<int64_t> cookies;
    for (int i = 0; i < NTFSB_DIR_SNAPSHOTS; i++)
        cookies.push_back(begin(dirs[(size_t)i]));
    // A second listing of an unchanged directory shares the first one's snapshot.
    EXPECT_EQ(idOf(begin(dirs[5])), idOf(cookies[5]));
    // The first one goes on and becomes the most recently used.
    Pager again;
    again.limit = 1;
    ASSERT_EQ(again.page(volume, dirs[0], cookies[0]), 0);
    ASSERT_EQ(again.entries.size(), 1u);
    // The first call delivered ".", so getting ".." shows that this call went on from the cookie
    // and did not start over.
    EXPECT_EQ(again.entries[0].name, "..");
    // A seventeenth listing gives up the second one's slot.
    int64_t newest = begin(dirs[NTFSB_DIR_SNAPSHOTS]);
    // Slot use by now runs from dirs[1], the oldest, through the others to dirs[5], which was
    // listed a second time, and dirs[0], which was continued. So the newcomer has to displace
    // dirs[1], although dirs[0] was the first to be listed.
    EXPECT_TRUE(held(idOf(cookies[0])));
    EXPECT_FALSE(held(idOf(cookies[1])));
    for (int i = 2; i < NTFSB_DIR_SNAPSHOTS; i++)
        EXPECT_TRUE(held(idOf(cookies[(size_t)i]))) << i;
    EXPECT_TRUE(held(idOf(newest)));
    // After a change of a name a listing walks the directory again.
    makeFile(volume, dirs[5], "new");
    EXPECT_NE(idOf(begin(dirs[5])), idOf(cookies[5]));
}

TEST_F(BridgeItems, ListingErrors) {
    BridgeVolume volume(image);
    uint64_t file = makeFile(volume, NTFSB_ROOT_MFT, "plain");
    Pager pager;
    int64_t cookie = 0;
    EXPECT_EQ(pager.page(volume, file, cookie), -ENOTDIR);
    EXPECT_EQ(ntfsb_readdir(volume, NTFSB_ROOT_MFT, nullptr, Pager::fill, &pager), -EINVAL);
    EXPECT_EQ(ntfsb_readdir(volume, NTFSB_ROOT_MFT, &cookie, nullptr, &pager), -EINVAL);
    // An id of 0 marks a free slot. None of the three refused calls may leave a slot taken.
    for (const ntfsb_dir_snapshot &s : volume.get()->snapshots)
        EXPECT_EQ(s.id, 0u);
}

TEST_F(BridgeItems, ShortNamesAreNotListed) {
    BridgeVolume volume(image);
    uint64_t file = makeFile(volume, NTFSB_ROOT_MFT, "A long file name.text");
    {
        ntfs_inode *ni = ntfs_inode_open(volume.get()->vol, file);
        ntfs_inode *dirNi = ntfs_inode_open(volume.get()->vol, NTFSB_ROOT_MFT);
        const char shortName[] = "ALONGF~1.TEX";
        // ntfs_set_ntfs_dos_name closes both inodes itself, so no ntfs_inode_close follows; a
        // second close would touch freed memory.
        ASSERT_EQ(ntfs_set_ntfs_dos_name(ni, dirNi, shortName, strlen(shortName), 0), 0);
    }
    std::vector<std::string> names = listAll(volume, NTFSB_ROOT_MFT);
    EXPECT_EQ(std::count(names.begin(), names.end(), "A long file name.text"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ALONGF~1.TEX"), 0);
    uint64_t found = 0;
    // The short name is left out of the listing but still leads to the file, and its case is
    // ignored like that of a long name.
    ASSERT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, "alongf~1.tex", &found, nullptr), 0);
    EXPECT_EQ(found, file);
}

// A symbolic link as Windows writes it: a reparse point holding a relative target.
TEST_F(BridgeItems, WindowsSymbolicLinksReadInTheHostsForm) {
    BridgeVolume volume(image);
    uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "winlink");
    // ntfs-3g resolves a relative target against what exists.
    makeFile(volume, makeDir(volume, NTFSB_ROOT_MFT, "sub"), "caf\xC3\xA9");
    {
        const std::u16string target = u"sub\\caf\u00e9";
        std::vector<uint8_t> data;
        // Writes the low byte first, as the on-disk format asks, so the buffer does not depend on
        // the byte order of the machine.
        auto put16 = [&](uint16_t v) {
            data.push_back(v & 0xFF);
            data.push_back(v >> 8);
        };
        auto put32 = [&](uint32_t v) {
            put16(v & 0xFFFF);
            put16(v >> 16);
        };
        // The target has 8 units and so 16 bytes. The data length below becomes 12 + 2 * 16 = 44:
        // 12 bytes of offsets, lengths and flags, then the two copies of the name.
        uint16_t bytes = (uint16_t)(target.size() * 2);
        put32(0xA000000C); // symbolic link
        put16((uint16_t)(12 + 2 * bytes));
        put16(0);
        put16(0);     // substitute name at 0
        put16(bytes); // and its length
        put16(bytes); // print name after it
        put16(bytes);
        put32(1); // relative
        // The same text serves as the substitute name and as the print name. The second copy
        // starts at byte 16, the offset given for the print name above.
        for (int copy = 0; copy < 2; copy++)
            for (char16_t c : target)
                put16(c);
        ntfs_inode *ni = ntfs_inode_open(volume.get()->vol, mft);
        ASSERT_EQ(ntfs_set_ntfs_reparse_data(ni, (const char *)data.data(), data.size(), 0), 0);
        ASSERT_EQ(ntfs_inode_close(ni), 0);
    }
    const std::string composed = "sub/caf\xC3\xA9";
    const std::string decomposed = "sub/cafe\xCC\x81";
    ntfsb_attr attr{};
    ASSERT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
    EXPECT_EQ(attr.type, NTFSB_TYPE_SYMLINK);
    // The backslash has become a slash and the last letter takes 2 bytes, which makes 9. In the
    // decomposed form it takes 3 bytes, so the same link is then 10 bytes long.
    EXPECT_EQ(attr.size, composed.size());
    char buffer[64];
    EXPECT_EQ(ntfsb_readlink(volume, mft, buffer, sizeof(buffer)), (int)composed.size());
    EXPECT_EQ(std::string(buffer), composed);
    ntfsb_set_name_form(NTFSB_NAME_FORM_DECOMPOSED);
    EXPECT_EQ(ntfsb_readlink(volume, mft, buffer, sizeof(buffer)), (int)decomposed.size());
    ntfsb_set_name_form(NTFSB_NAME_FORM_STORED);
    EXPECT_EQ(std::string(buffer), decomposed);
}

// Composed and decomposed spellings of a name lead to the one stored, composed name.
TEST_F(BridgeItems, ComposedAndDecomposedNamesMeet) {
    const std::string composed = "caf\xC3\xA9";    // "café" with U+00E9
    const std::string decomposed = "cafe\xCC\x81"; // "cafe" and U+0301
    {
        BridgeVolume volume(image);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, decomposed, "coffee");
        uint64_t found = 0;
        // The third spelling differs in case as well, so the composing of the name and the
        // ignoring of case have to work together.
        for (const std::string &spelling : {composed, decomposed, std::string("CAF\xC3\x89")}) {
            ASSERT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, spelling.c_str(), &found, nullptr), 0);
            EXPECT_EQ(found, mft);
        }
        EXPECT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, composed.c_str(), NTFSB_TYPE_REGULAR,
                               nullptr, &found),
                  -EEXIST);

        std::vector<std::string> names = listAll(volume, NTFSB_ROOT_MFT);
        EXPECT_EQ(std::count(names.begin(), names.end(), composed), 1);
        // Changes what the listing delivers and not what is stored: ntfscat finds the file under
        // the composed name at the end.
        ntfsb_set_name_form(NTFSB_NAME_FORM_DECOMPOSED);
        names = listAll(volume, NTFSB_ROOT_MFT);
        ntfsb_set_name_form(NTFSB_NAME_FORM_STORED);
        EXPECT_EQ(std::count(names.begin(), names.end(), decomposed), 1);
    }
    EXPECT_EQ(ntfscat(image, "/" + composed), "coffee");
}

// Kept outside the fixture because the log sink is a plain function that gets no context pointer.
std::vector<std::string> logLines;
void recordLog(bool isError, const char *line) {
    if (isError)
        logLines.push_back(line);
}

// The host takes names of at most 255 bytes: longer ones are left out of listings, each logged.
TEST_F(BridgeItems, NamesTooLongForTheHostAreSkippedAndLogged) {
    std::string e = "\xC3\xA9"; // 2 bytes composed, 3 decomposed
    std::string longest, tooLong, longWhenDecomposed;
    for (int i = 0; i < 127; i++)
        longest += e;          // 254 bytes
    // 129 units are well within the 255 that NTFS allows, so the file can be created; it is the
    // host's limit of 255 bytes that the name exceeds.
    tooLong = longest + e + e; // 258 bytes in 129 units
    for (int i = 0; i < 100; i++)
        longWhenDecomposed += e; // 200 bytes composed, 300 decomposed
    BridgeVolume volume(image);
    makeFile(volume, NTFSB_ROOT_MFT, longest);
    uint64_t skipped = makeFile(volume, NTFSB_ROOT_MFT, tooLong);
    makeFile(volume, NTFSB_ROOT_MFT, longWhenDecomposed);

    // The list outlives a single test, so it is emptied first. The sink is set after the files are
    // made, so messages from their creation are not counted.
    logLines.clear();
    ntfsb_set_log_sink(recordLog);
    std::vector<std::string> stored = listAll(volume, NTFSB_ROOT_MFT);
    ntfsb_set_name_form(NTFSB_NAME_FORM_DECOMPOSED);
    std::vector<std::string> decomposed = listAll(volume, NTFSB_ROOT_MFT);
    ntfsb_set_name_form(NTFSB_NAME_FORM_STORED);
    ntfsb_set_log_sink(nullptr);

    EXPECT_EQ(stored.size(), 2u + 2u); // ".", "..", longest, longWhenDecomposed
    EXPECT_EQ(std::count(stored.begin(), stored.end(), tooLong), 0);
    // Decomposed, the names take 381, 387 and 300 bytes, so "." and ".." are all that remains.
    EXPECT_EQ(decomposed.size(), 2u); // all three are longer than 255 bytes decomposed
    // One line from the stored form, where tooLong alone is skipped, and three from the decomposed
    // form. This has to be an ASSERT, because the checks below read the first line.
    ASSERT_EQ(logLines.size(), 1u + 3u) << ::testing::PrintToString(logLines);
    EXPECT_NE(logLines[0].find("ntfsb_filldir: "), std::string::npos);
    EXPECT_NE(logLines[0].find("inode " + std::to_string(skipped)), std::string::npos);
    // Still reachable by name.
    uint64_t found = 0;
    EXPECT_EQ(ntfsb_lookup(volume, NTFSB_ROOT_MFT, tooLong.c_str(), &found, nullptr), 0);
    EXPECT_EQ(found, skipped);
}

} // namespace
