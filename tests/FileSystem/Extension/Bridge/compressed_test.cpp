// Compressed streams written through the bridge: ntfs-3g leaves the last compression block of a
// stream uncompressed until the stream is closed with ntfs_attr_pclose. ntfsinfo shows what
// reached the disk; ntfscat reads it back.
#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

// The "Compressed size" ntfsinfo gives for the unnamed or the named data stream of `path`.
int64_t compressedSize(const std::filesystem::path &image, const std::string &path,
                       const std::string &stream = "") {
    std::string info = runCommand({"ntfsinfo", "-f", "-v", "-F", path, image.string()}).output;
    size_t at = 0;
    while ((at = info.find("Dumping attribute $DATA", at)) != std::string::npos) {
        size_t next = info.find("Dumping attribute", at + 1);
        std::string section = info.substr(at, next - at);
        at = next;
        bool named = section.find("Attribute name:") != std::string::npos &&
                     section.find("'" + stream + "'") != std::string::npos;
        if (stream.empty() ? section.find("Attribute name:") != std::string::npos : !named)
            continue;
        size_t size = section.find("Compressed size:");
        if (size == std::string::npos)
            return -1;
        return std::stoll(section.substr(section.find_first_of("0123456789", size)));
    }
    return -1;
}

TEST(CompressedStreams, TheLastBlockIsCompressedOnCloseAndAfterAnXattr) {
    TempDir dir;
    std::filesystem::path image = freshImage(dir);
    std::string text;
    for (int i = 0; text.size() < 100000; i++)
        text += "line " + std::to_string(i % 50) + "\n";
    {
        BridgeVolume volume(image);
        uint64_t folder = 0;
        ASSERT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "packed", NTFSB_TYPE_DIRECTORY, nullptr,
                               &folder),
                  0);
        addFileAttributes(volume, folder, FILE_ATTR_COMPRESSED);
        uint64_t viaHandle = makeFile(volume, folder, "handle");
        ntfsb_file *file = ntfsb_file_open(volume, viaHandle, nullptr);
        ASSERT_NE(file, nullptr);
        for (size_t done = 0; done < text.size(); done += 4096) {
            size_t piece = std::min<size_t>(4096, text.size() - done);
            ASSERT_EQ(ntfsb_file_write(file, (int64_t)done, text.data() + done, piece),
                      (ssize_t)piece);
        }
        EXPECT_EQ(ntfsb_file_close(file), 0);
        uint64_t plain = makeFile(volume, folder, "plain", text);
        ntfsb_attr attr{};
        ASSERT_EQ(ntfsb_getattr(volume, plain, &attr), 0);
        EXPECT_TRUE(attr.compressed);
        ASSERT_EQ(ntfsb_xattr_set(volume, plain, "notes", text.data(), text.size(), 0), 0);
    }
    // 100,000 bytes are two compression blocks of 64 KiB: each compresses to a few clusters,
    // where an uncompressed last block alone would take nine.
    for (const char *name : {"/packed/handle", "/packed/plain"}) {
        int64_t size = compressedSize(image, name);
        EXPECT_GT(size, 0) << name;
        EXPECT_LE(size, 6 * 4096) << name;
        EXPECT_EQ(ntfscat(image, name), std::optional<std::string>(text)) << name;
    }
    int64_t notes = compressedSize(image, "/packed/plain", "notes");
    EXPECT_GT(notes, 0);
    EXPECT_LE(notes, 6 * 4096);
    EXPECT_EQ(ntfscat(image, "/packed/plain", "notes"), std::optional<std::string>(text));
    CommandResult check = runCommand({"ntfsfix", "-n", image.string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

} // namespace
