// The bridge against ntfs-3g's own FUSE driver: sparse and compressed files that the driver made
// are read and grown by the bridge, and what the bridge made (links, special files, streams, times)
// is what the driver shows.
#include "BridgeVolume.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace tarsel::test;

namespace {

// Opens without O_TRUNC, so a second call on the same path keeps what is there. Writing "head" at
// 0 and then "tail" at 8 MiB leaves the range between them unwritten, which makes the file's hole.
void writeAt(const std::filesystem::path &path, off_t offset, const std::string &data) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0) << path;
    EXPECT_EQ(::pwrite(fd, data.data(), data.size(), offset), (ssize_t)data.size());
    ::close(fd);
}

// Walks down from the root: the record found for one part is the folder in which the next part is
// looked up. A failed lookup is reported but does not end the walk.
uint64_t lookupPath(ntfsb_volume *volume, const std::vector<std::string> &parts) {
    uint64_t mft = NTFSB_ROOT_MFT;
    for (const std::string &part : parts)
        EXPECT_EQ(ntfsb_lookup(volume, mft, part.c_str(), &mft, nullptr), 0) << part;
    return mft;
}

class BridgeWithNtfs3g : public ::testing::Test {
protected:
    void SetUp() override {
        if (!isRoot())
            GTEST_SKIP() << "needs root for FUSE mounts";
    }
    TempDir dir;
    // Must stay below dir, because members are initialised in the order of their declaration and
    // the image is made inside that folder.
    std::filesystem::path image = freshImage(dir);
};

TEST_F(BridgeWithNtfs3g, SparseAndCompressedFilesReadBackAndGrow) {
    std::string compressible;
    for (int i = 0; i < 30000; i++)
        compressible += "line " + std::to_string(i % 100) + "\n";
    {
        // The driver's mount lives in this block so that it is gone before the bridge opens the
        // same image.
        NtfsFuse fuse(image, dir / "mnt");
        writeAt(fuse / "sparse", 0, "head");
        writeAt(fuse / "sparse", 8 << 20, "tail");
        std::filesystem::create_directory(fuse / "packed");
        uint32_t compressed = 0x800;
        // The attribute goes on the folder before the file exists, since a new file takes over the
        // compression of the folder it is created in.
        ASSERT_EQ(::setxattr((fuse / "packed").c_str(), "system.ntfs_attrib", &compressed,
                             sizeof(compressed), 0),
                  0);
        writeAt(fuse / "packed" / "text", 0, compressible);
    }
    // 4 + 8,388,604 + 4 bytes: the tail begins exactly at 8 MiB, as it was written.
    std::string sparseData = "head" + std::string((8 << 20) - 4, '\0') + "tail";
    {
        BridgeVolume volume(image);
        ntfsb_statfs_info st{};
        ASSERT_EQ(ntfsb_statfs(volume, &st), 0);
        uint64_t sparse = lookupPath(volume, {"sparse"});
        uint64_t text = lookupPath(volume, {"packed", "text"});

        ntfsb_attr attr{};
        ASSERT_EQ(ntfsb_getattr(volume, sparse, &attr), 0);
        EXPECT_TRUE(attr.sparse);
        EXPECT_EQ(attr.size, sparseData.size());
        EXPECT_FALSE(ntfsb_koio_eligible(&attr, st.cluster_size));
        EXPECT_EQ(readAll(volume, sparse), sparseData);
        // A read mapping reports the hole as zero-fill.
        int zeroExtents = 0;
        // The comparison adds 1 for a zero-fill extent and 0 for another kind; returning 0 lets
        // the mapping go on.
        auto countZero = [](void *context, const ntfsb_extent *e) {
            *static_cast<int *>(context) += e->kind == NTFSB_EXTENT_ZERO;
            return 0;
        };
        ASSERT_EQ(ntfsb_blockmap(volume, sparse, 0, attr.size, false, countZero, &zeroExtents), 0);
        EXPECT_GE(zeroExtents, 1);

        ASSERT_EQ(ntfsb_getattr(volume, text, &attr), 0);
        EXPECT_TRUE(attr.compressed);
        EXPECT_LT(attr.alloc_size, attr.size);
        EXPECT_FALSE(ntfsb_koio_eligible(&attr, st.cluster_size));
        EXPECT_EQ(readAll(volume, text), compressible);
        // The clusters of a compressed file do not hold its bytes as they are read, so a mapping
        // of them is refused instead of returned.
        EXPECT_EQ(ntfsb_blockmap(volume, text, 0, 4096, false, countZero, &zeroExtents), -EINVAL);

        // Growing a sparse file leaves a hole; growing a compressed one reads as zeros.
        ASSERT_EQ(ntfsb_truncate(volume, sparse, 64 << 20), 0);
        ASSERT_EQ(ntfsb_getattr(volume, sparse, &attr), 0);
        EXPECT_EQ(attr.size, 64u << 20);
        // 64 MiB of size with less than 1 MiB allocated shows that the added range took no
        // clusters.
        EXPECT_LT(attr.alloc_size, 1u << 20);
        ASSERT_EQ(ntfsb_truncate(volume, text, compressible.size() + 100000), 0);
        ASSERT_EQ(ntfsb_getattr(volume, text, &attr), 0);
        EXPECT_EQ(attr.size, compressible.size() + 100000);
        EXPECT_TRUE(attr.compressed);
        // Writing into the middle of a compressed file.
        ASSERT_EQ(ntfsb_write(volume, text, 70000, "CHANGED", 7), 7);
    }
    // The expected content is built separately: 237,000 bytes of text, 100,000 zeros, and then the
    // same 7 bytes replaced. ntfscat reads the image after the bridge's volume has gone out of
    // scope.
    std::string grownText = compressible + std::string(100000, '\0');
    grownText.replace(70000, 7, "CHANGED");
    EXPECT_EQ(ntfscat(image, "/packed/text"), grownText);
    std::optional<std::string> grownSparse = ntfscat(image, "/sparse");
    ASSERT_TRUE(grownSparse);
    EXPECT_EQ(grownSparse->size(), 64u << 20);
    EXPECT_EQ(grownSparse->substr(0, sparseData.size()), sparseData);
    EXPECT_NE(ntfsinfo(image, "/sparse").find("SPARSE_FILE"), std::string::npos);
}

TEST_F(BridgeWithNtfs3g, TheDriverSeesWhatTheBridgeMade) {
    // NTFS counts time in units of 100 nanoseconds; 250,000,000 is a multiple of that, so the
    // nanoseconds can be compared for equality later.
    struct timespec mtime = {1600000000, 250000000};
    {
        BridgeVolume volume(image);
        uint64_t docs = 0, other = 0, file = 0, link = 0, fifo = 0, socket = 0;
        ASSERT_EQ(
            ntfsb_create(volume, NTFSB_ROOT_MFT, "docs", NTFSB_TYPE_DIRECTORY, nullptr, &docs), 0);
        ASSERT_EQ(
            ntfsb_create(volume, NTFSB_ROOT_MFT, "other", NTFSB_TYPE_DIRECTORY, nullptr, &other),
            0);
        file = makeFile(volume, docs, "file.txt", "contents");
        // A second name for the same record, in another folder. It gives the link count of 2 and
        // the equal inode numbers checked through the driver.
        ASSERT_EQ(ntfsb_link(volume, file, other, "again.txt"), 0);
        ASSERT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "link", NTFSB_TYPE_SYMLINK, "docs/file.txt",
                               &link),
                  0);
        ASSERT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "fifo", NTFSB_TYPE_FIFO, nullptr, &fifo), 0);
        ASSERT_EQ(
            ntfsb_create(volume, NTFSB_ROOT_MFT, "socket", NTFSB_TYPE_SOCKET, nullptr, &socket), 0);
        ASSERT_EQ(ntfsb_xattr_set(volume, file, "tag", "blue", 4, 0), 0);
        ASSERT_EQ(ntfsb_set_times(volume, file, nullptr, &mtime, nullptr, nullptr), 0);
        // Moves the whole folder and renames it in one call, so again.txt is expected at
        // docs/moved/again.txt and "other" must be gone from the root.
        ASSERT_EQ(ntfsb_rename(volume, NTFSB_ROOT_MFT, "other", other, docs, "moved", 0), 0);
    }
    NtfsFuse fuse(image, dir / "mnt");
    struct stat st {};
    ASSERT_EQ(::lstat((fuse / "link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // readlink adds no terminator, so the zeroed buffer supplies it for the string comparison. The
    // 13 is the length of "docs/file.txt".
    char target[64] = {};
    EXPECT_EQ(::readlink((fuse / "link").c_str(), target, sizeof(target)), 13);
    EXPECT_STREQ(target, "docs/file.txt");
    EXPECT_EQ(readFile(fuse / "link"), "contents"); // followed by the driver
    ASSERT_EQ(::lstat((fuse / "fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat((fuse / "socket").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));

    struct stat first {
    }, second{};
    ASSERT_EQ(::stat((fuse / "docs/file.txt").c_str(), &first), 0);
    ASSERT_EQ(::stat((fuse / "docs/moved/again.txt").c_str(), &second), 0);
    EXPECT_EQ(first.st_ino, second.st_ino);
    EXPECT_EQ(first.st_nlink, 2u);
    EXPECT_EQ(first.st_mtim.tv_sec, mtime.tv_sec);
    EXPECT_EQ(first.st_mtim.tv_nsec, mtime.tv_nsec);
    EXPECT_FALSE(std::filesystem::exists(fuse / "other"));

    // Zeroed for the same reason: getxattr returns the 4 bytes of "blue" without a terminator. The
    // bridge was given the name "tag", which the driver shows in the user namespace.
    char value[16] = {};
    EXPECT_EQ(::getxattr((fuse / "docs/file.txt").c_str(), "user.tag", value, sizeof(value)), 4);
    EXPECT_STREQ(value, "blue");
}

} // namespace
