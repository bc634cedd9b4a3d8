// A folder whose index has grown into blocks loses none of its names when the device fails
// part-way through changes that split a full block under the index root (the median goes up into
// the root) or remove entries of the root (a leaf's entry goes up in its place): at every failure
// point, once the bridge's check (and repair, when it finds something) has run, ntfs-3g finds every
// name that the changes leave alone, and the folder lists no name twice.
#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

constexpr int kBase = 60;

std::string baseName(int i) {
    char text[64];
    snprintf(text, sizeof text, "base-%03d-%s", i, std::string(30, 'b').c_str());
    return text;
}

std::string addedName(int i) {
    char text[64];
    snprintf(text, sizeof text, "base-%03d-m%02d-%s", kBase / 2, i, std::string(26, 'a').c_str());
    return text;
}

// The names of the folder's index root: the entries that other entries moved into it.
std::vector<std::string> rootNames(ntfsb_volume *volume, uint64_t dir) {
    std::vector<std::string> names;
    ntfs_inode *ni = ntfs_inode_open(volume->vol, dir);
    if (!ni)
        return names;
    s64 size = 0;
    u8 *value = (u8 *)ntfs_attr_readall(ni, AT_INDEX_ROOT, NTFS_INDEX_I30, 4, &size);
    if (value) {
        const INDEX_ROOT *root = (const INDEX_ROOT *)value;
        const u8 *at = (const u8 *)&root->index + le32_to_cpu(root->index.entries_offset);
        const u8 *end = (const u8 *)&root->index + le32_to_cpu(root->index.index_length);
        while (at < end) {
            const INDEX_ENTRY *ie = (const INDEX_ENTRY *)at;
            if (ie->ie_flags & INDEX_ENTRY_END)
                break;
            int length = ie->key.file_name.file_name_length;
            std::vector<ntfschar> units((size_t)length);
            memcpy(units.data(), at + offsetof(INDEX_ENTRY, key) + offsetof(FILE_NAME_ATTR, file_name),
                   (size_t)length * sizeof(ntfschar));
            char *name = nullptr;
            if (ntfs_ucstombs(units.data(), length, &name, 0) > 0)
                names.push_back(name);
            free(name);
            at += le16_to_cpu(ie->length);
        }
        free(value);
    }
    ntfs_inode_close(ni);
    return names;
}

struct Listing {
    std::vector<std::string> names;
};

int collect(void *context, const char *name, size_t length, uint64_t, int, int64_t, int64_t) {
    static_cast<Listing *>(context)->names.emplace_back(name, length);
    return 0;
}

class IndexOrder : public ::testing::TestWithParam<uint32_t> {
protected:
    // A folder of kBase names, synced; returns the folder's record.
    uint64_t build() {
        BridgeVolume volume(image);
        uint64_t dir = 0;
        EXPECT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "folder", NTFSB_TYPE_DIRECTORY, nullptr,
                               &dir),
                  0);
        for (int i = 0; i < kBase; i++)
            makeFile(volume, dir, baseName(i));
        return dir;
    }

    // Removes the root's names, then adds names that all go into one block until it splits.
    static void workload(ntfsb_volume *volume, uint64_t dir, const std::vector<std::string> &root) {
        for (const std::string &name : root) {
            uint64_t mft = 0;
            if (ntfsb_lookup(volume, dir, name.c_str(), &mft, nullptr) ||
                ntfsb_unlink(volume, dir, name.c_str(), mft))
                return;
        }
        for (int i = 0; i < 40; i++) {
            if (ntfsb_create(volume, dir, addedName(i).c_str(), NTFSB_TYPE_REGULAR, nullptr,
                             nullptr))
                return;
        }
        ntfsb_sync(volume);
    }

    uint64_t run(uint64_t dir, const std::vector<std::string> &root, uint64_t failFrom) {
        ImageFileDevice device(image, true, GetParam());
        uint64_t writes = 0;
        device.faults.failIf = [&](bool isWrite, uint64_t, size_t) {
            return isWrite && ++writes >= failFrom && failFrom != 0;
        };
        ntfsb_device_callbacks callbacks = device.callbacks();
        int error = 0;
        ntfsb_volume *volume = ntfsb_mount("test", &callbacks, false, &error);
        EXPECT_NE(volume, nullptr) << strerror(error);
        if (volume) {
            workload(volume, dir, root);
            ntfsb_umount(volume);
        }
        return writes;
    }

    bool checkOrRepair(std::string *log) {
        ImageFileDevice device(image, true, GetParam());
        ntfsb_device_callbacks callbacks = device.callbacks();
        auto line = [](void *context, bool, const char *text) {
            *static_cast<std::string *>(context) += std::string(text) + "\n";
        };
        bool problems = false;
        if (ntfsb_fix(&callbacks, false, false, line, log, &problems) == 0 && !problems)
            return true;
        return ntfsb_fix(&callbacks, true, false, line, log, nullptr) == 0;
    }

    TempDir tmp;
    std::filesystem::path image;
};

TEST_P(IndexOrder, NoFailurePointLosesANameTheChangesLeaveAlone) {
    image = freshImage(tmp, 8, GetParam() == 4096 ? std::vector<std::string>{"-s", "4096"}
                                                  : std::vector<std::string>{"-c", "512"});
    uint64_t dir = build();
    std::vector<std::string> root;
    {
        BridgeVolume volume(image, true);
        root = rootNames(volume, dir);
    }
    ASSERT_FALSE(root.empty()) << "the names never grew out of the index root";
    std::set<std::string> kept;
    for (int i = 0; i < kBase; i++)
        kept.insert(baseName(i));
    for (const std::string &name : root)
        kept.erase(name);
    std::string fresh = *readFile(image);
    uint64_t total = run(dir, root, 0);
    ASSERT_GT(total, 10u);

    for (uint64_t failFrom = 1; failFrom <= total; failFrom++) {
        SCOPED_TRACE("writes failing from the " + std::to_string(failFrom) + "th of " +
                     std::to_string(total));
        writeImage(image, fresh);
        run(dir, root, failFrom);
        std::string log;
        ASSERT_TRUE(checkOrRepair(&log)) << log;
        // A new name's block goes back after its record. With 512-byte clusters two index blocks
        // can share a cache block, which goes back whole: there the check and repair catch it.
        if (GetParam() == 4096) {
            EXPECT_EQ(log.find("is not in use"), std::string::npos)
                << "a new name reached the device before its record\n"
                << log;
        }
        BridgeVolume volume(image, true);
        ASSERT_NE(volume.get(), nullptr) << log;
        for (const std::string &name : kept) {
            uint64_t mft = 0;
            EXPECT_EQ(ntfsb_lookup(volume, dir, name.c_str(), &mft, nullptr), 0) << name << log;
        }
        Listing listing;
        int64_t cookie = 0;
        ASSERT_EQ(ntfsb_readdir(volume, dir, &cookie, collect, &listing), 0);
        std::set<std::string> listed(listing.names.begin(), listing.names.end());
        EXPECT_EQ(listed.size(), listing.names.size()) << "a name is listed twice";
        for (const std::string &name : listed) {
            uint64_t mft = 0;
            ntfsb_attr attr{};
            if (name == "." || name == "..")
                continue;
            EXPECT_TRUE(ntfsb_lookup(volume, dir, name.c_str(), &mft, nullptr) == 0 &&
                        ntfsb_getattr(volume, mft, &attr) == 0)
                << name << " is listed but cannot be opened\n"
                << log;
        }
        if (HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, IndexOrder, ::testing::Values(512u, 4096u),
                         [](const auto &info) {
                             return info.param == 512 ? std::string("Of512Bytes") : "Of4096Bytes";
                         });

} // namespace
