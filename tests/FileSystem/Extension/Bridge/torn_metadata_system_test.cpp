// Writes that fail from some point on, at every point of a workload with renames, rename-overs,
// removals and extended attributes, at 512 and 4,096 bytes a device block: ntfsfix finds the volume
// consistent, or the bridge's repair repairs it; ntfs-3g's driver then mounts it, lists it, and
// every file synced before the failure reads back whole.
#include "BridgeVolume.h" // after the standard headers: ntfs-3g's define min and max

using namespace tarsel::test;

namespace {

constexpr int kFiles = 50;
constexpr int kSyncedHalf = 25; // a sync after these files, and one at the end

std::string contents(int file, int version = 0) {
    std::string data(static_cast<size_t>(300 + file * 577 + version * 1000), '\0');
    for (size_t i = 0; i < data.size(); i++)
        data[i] = static_cast<char>('a' + (i * 7 + static_cast<size_t>(file + version)) % 26);
    return data;
}

// The final contents of each file: every seventh was replaced by a rename-over.
std::string finalContents(int file) {
    return contents(file, file % 7 == 6 ? 1 : 0);
}

std::string pathOf(int file) {
    return file % 4 == 3 ? "d" + std::to_string(file % 3) + "/f" + std::to_string(file)
                         : "f" + std::to_string(file);
}

bool writeThroughHandle(ntfsb_volume *volume, uint64_t mft, const std::string &data) {
    ntfsb_file *handle = ntfsb_file_open(volume, mft, nullptr);
    if (!handle)
        return false;
    size_t half = data.size() / 2; // the second piece may move the data out of the record
    bool written = ntfsb_file_write(handle, 0, data.data(), half) == (ssize_t)half &&
                   ntfsb_file_write(handle, (int64_t)half, data.data() + half,
                                    data.size() - half) == (ssize_t)(data.size() - half);
    return ntfsb_file_close(handle) == 0 && written;
}

// Returns how many files were complete at the last sync that succeeded.
int workload(ntfsb_volume *volume) {
    uint64_t dirs[3] = {};
    for (int d = 0; d < 3; d++) {
        std::string name = "d" + std::to_string(d);
        if (ntfsb_create(volume, NTFSB_ROOT_MFT, name.c_str(), NTFSB_TYPE_DIRECTORY, nullptr,
                         &dirs[d]))
            return 0;
    }
    std::vector<uint64_t> records;
    int durable = 0;
    for (int file = 0; file < kFiles; file++) {
        uint64_t dir = file % 4 == 3 ? dirs[file % 3] : NTFSB_ROOT_MFT;
        std::string name = "f" + std::to_string(file);
        std::string first = file % 5 == 0 ? "tmp" + std::to_string(file) : name;
        uint64_t mft = 0;
        if (ntfsb_create(volume, dir, first.c_str(), NTFSB_TYPE_REGULAR, nullptr, &mft) ||
            !writeThroughHandle(volume, mft, contents(file)))
            return durable;
        records.push_back(mft);
        if (file % 3 == 0) {
            std::string tag(static_cast<size_t>(40 + file * 13), 'x');
            if (ntfsb_xattr_set(volume, mft, "tag", tag.data(), tag.size(), 0))
                return durable;
        }
        if (first != name &&
            ntfsb_rename(volume, dir, first.c_str(), mft, dir, name.c_str(), 0) != 0)
            return durable;
        if (file % 7 == 6) { // replaced by a new version through a rename-over
            uint64_t next = 0;
            std::string temp = name + ".new";
            if (ntfsb_create(volume, dir, temp.c_str(), NTFSB_TYPE_REGULAR, nullptr, &next) ||
                !writeThroughHandle(volume, next, contents(file, 1)) ||
                ntfsb_rename(volume, dir, temp.c_str(), next, dir, name.c_str(), mft) != 0)
                return durable;
            records.back() = next;
        }
        uint64_t gone = 0;
        if (ntfsb_create(volume, dir, "scratch", NTFSB_TYPE_REGULAR, nullptr, &gone) ||
            ntfsb_unlink(volume, dir, "scratch", gone))
            return durable;
        if (file >= kSyncedHalf && file % 5 == 0) { // a synced file's attribute grows
            std::string tag(static_cast<size_t>(900 + file * 50), 'y');
            if (ntfsb_xattr_set(volume, records[(size_t)(file - kSyncedHalf)], "tag", tag.data(),
                                tag.size(), 0))
                return durable;
        }
        bool due = file == kSyncedHalf - 1 || file == kFiles - 1;
        if (due && ntfsb_sync(volume) == 0)
            durable = file + 1;
    }
    return durable;
}

struct Layout {
    uint32_t blockSize;
    std::vector<std::string> mkntfs;
};

class TornMetadataSweep : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        if (!isRoot())
            GTEST_SKIP() << "needs root for ntfs-3g's FUSE mounts";
        ntfsb_global_init();
    }

    // Runs the workload with writes failing from the `failFrom`th on (0: never) and unmounts;
    // returns the files made durable and, in *writes, the writes asked of the device.
    int run(const std::filesystem::path &image, uint64_t failFrom, uint64_t *writes) {
        ImageFileDevice device(image, true, GetParam().blockSize);
        uint64_t count = 0;
        device.faults.failIf = [&](bool isWrite, uint64_t, size_t) {
            return isWrite && ++count >= failFrom && failFrom != 0;
        };
        ntfsb_device_callbacks callbacks = device.callbacks();
        int error = 0;
        ntfsb_volume *volume = ntfsb_mount("sweep", &callbacks, false, &error);
        EXPECT_NE(volume, nullptr) << strerror(error);
        if (!volume)
            return 0;
        int durable = workload(volume);
        int unmounted = ntfsb_umount(volume);
        if (failFrom == 0) {
            EXPECT_EQ(unmounted, 0);
        }
        if (writes)
            *writes = count;
        return durable;
    }

    // ntfsfix -n, then the bridge's repair when it finds something; whether the volume is sound.
    bool checkOrRepair(const std::filesystem::path &image, std::string *log) {
        CommandResult check = runCommand({"ntfsfix", "-n", image.string()});
        *log = check.output;
        if (check.exitCode == 0)
            return true;
        ImageFileDevice device(image, true, GetParam().blockSize);
        ntfsb_device_callbacks callbacks = device.callbacks();
        int repaired = ntfsb_fix(
            &callbacks, true, false,
            [](void *context, bool, const char *line) {
                *static_cast<std::string *>(context) += std::string(line) + "\n";
            },
            log, nullptr);
        if (repaired != 0)
            return false;
        CommandResult again = runCommand({"ntfsfix", "-n", image.string()});
        *log += again.output;
        return again.exitCode == 0;
    }

    TempDir dir;
};

TEST_P(TornMetadataSweep, EveryFailurePointLeavesARepairableVolumeWithTheSyncedFiles) {
    std::filesystem::path image = dir / "ntfs.img";
    ASSERT_TRUE(makeNtfsImage(image, 16 << 20, "", GetParam().mkntfs));
    std::string fresh = *readFile(image);
    uint64_t total = 0;
    ASSERT_EQ(run(image, 0, &total), kFiles);
    ASSERT_GT(total, 2u);
    for (int file = 0; file < kFiles; file++)
        ASSERT_EQ(ntfscat(image, "/" + pathOf(file)), finalContents(file)) << pathOf(file);

    for (uint64_t failFrom = 1; failFrom <= total; failFrom++) {
        SCOPED_TRACE("writes failing from the " + std::to_string(failFrom) + "th of " +
                     std::to_string(total));
        writeImage(image, fresh);
        int durable = run(image, failFrom, nullptr);
        std::string log;
        ASSERT_TRUE(checkOrRepair(image, &log)) << log;
        NtfsFuse fuse(image, dir / "mnt", "ro");
        ASSERT_TRUE(fuse.mounted()) << log;
        for (int file = 0; file < durable; file++)
            EXPECT_TRUE(readFile(fuse / pathOf(file)) == finalContents(file))
                << pathOf(file) << " was synced but does not read back whole";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, TornMetadataSweep,
    ::testing::Values(Layout{512, {"-c", "512"}}, Layout{4096, {"-s", "4096"}}),
    [](const auto &info) {
        return info.param.blockSize == 512 ? std::string("Of512Bytes") : "Of4096Bytes";
    });

} // namespace
