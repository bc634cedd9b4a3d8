// scratch: look for the EIO pattern
#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

// Borrows the inode of a file that is already open and opens one of its own only when there is
// none. Only the inode opened here is closed, because closing the borrowed one would pull it from
// under the open file handle.
bool attrListNonResident(ntfsb_volume *volume, uint64_t mft) {
    ntfsb_file *f = ntfsb_file_find(volume, mft);
    ntfs_inode *ni = f ? f->ni : ntfs_inode_open(volume->vol, mft);
    ntfs_attr_search_ctx *ctx = ntfs_attr_get_search_ctx(ni, NULL);
    bool nr = false;
    // A lookup result of 0 means the attribute was found, so a file without an attribute list
    // reports false, the same as one whose list is resident.
    if (!ntfs_attr_lookup(AT_ATTRIBUTE_LIST, AT_UNNAMED, 0, CASE_SENSITIVE, 0, NULL, 0, ctx))
        nr = ctx->attr->non_resident;
    ntfs_attr_put_search_ctx(ctx);
    if (!f)
        ntfs_inode_close(ni);
    return nr;
}

// The variant number seeds rand(), so a number in a failure message names a repeatable sequence of
// sizes and offsets. The search ends after three failing variants.
TEST(EioProbe, Search) {
    int failures = 0;
    for (int variant = 0; variant < 200 && failures < 3; variant++) {
        TempDir dir;
        std::filesystem::path image = freshImage(dir, 32);
        BridgeVolume volume(image);
        srand(variant);
        bool fragmented = variant % 2;
        if (fragmented)
            fillAndPunch(volume);
        uint64_t mft = makeFile(volume, NTFSB_ROOT_MFT, "f0");
        int nameLength = 20 + rand() % 200;
        for (int i = 1; i < 5; i++) {
            std::string n = "f" + std::to_string(i) + std::string(nameLength, 'n');
            ASSERT_EQ(ntfsb_link(volume, mft, NTFSB_ROOT_MFT, n.c_str()), 0);
        }
        int xattrs = rand() % 40;
        for (int i = 0; i < xattrs; i++) {
            std::string name = "x" + std::to_string(i) + std::string(rand() % 100, 'k');
            std::string v(rand() % 300, 'v');
            ASSERT_EQ(ntfsb_xattr_set(volume, mft, name.c_str(), v.data(), v.size(), 0), 0);
        }
        ntfsb_file *file = ntfsb_file_open(volume, mft, nullptr);
        ASSERT_NE(file, nullptr);
        int64_t size = 0;
        for (int w = 0; w < 1 + rand() % 30; w++) {
            std::string data(1 + rand() % 70000, 'd');
            // Either appends or starts somewhere in 0..size, so these writes leave no hole. With
            // size 1000, a write of 900 bytes at 300 moves the tracked size to 1200.
            int64_t at = rand() % 2 ? size : rand() % (size + 1);
            ssize_t r = ntfsb_file_write(file, at, data.data(), data.size());
            ASSERT_EQ(r, (ssize_t)data.size()) << "variant " << variant;
            size = std::max<int64_t>(size, at + data.size());
        }
        bool nr = attrListNonResident(volume, mft);
        // the replacement
        std::string small(rand() % 50, 's'), large(100 + rand() % 5000, 'L');
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "grown", small.data(), small.size(), 0), 0);
        ntfsb_attr a{};
        ntfsb_getattr(volume, mft, &a);
        ASSERT_EQ(ntfsb_xattr_set(volume, mft, "grown", large.data(), large.size(), 0), 0);
        for (int w = 0; w < 3; w++) {
            ntfsb_getattr(volume, mft, &a);
            // Starts at or beyond the allocated size. The attributes are read again on each pass
            // because the previous write may have moved that boundary.
            int64_t at = a.alloc_size + rand() % 100000;
            std::string data(1 + rand() % 50000, 'e');
            ssize_t r = ntfsb_file_write(file, at, data.data(), data.size());
            // Recorded without ending the test, so the file is still closed and later variants
            // still run.
            if (r != (ssize_t)data.size()) {
                failures++;
                ADD_FAILURE() << "variant " << variant << " write at " << at << " size " << a.size
                              << " alloc " << a.alloc_size << " init " << a.initialized_size
                              << " -> " << r << " nonresident list " << nr << " frag "
                              << fragmented;
                break;
            }
        }
        ntfsb_file_close(file);
    }
}

} // namespace
