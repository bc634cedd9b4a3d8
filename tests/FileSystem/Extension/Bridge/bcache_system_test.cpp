// A device that fails every write from some point on, at every point of a workload: after
// ntfsfix, ntfs-3g's driver mounts what is left and every file synced before the failure reads
// back whole.
#include "BridgeVolume.h" // after the standard headers: ntfs-3g's define min and max

using namespace tarsel::test;

namespace {

constexpr int kFiles = 37;

std::string contents(int file) {
    std::string data(static_cast<size_t>(100 + file * 613), '\0');
    for (size_t i = 0; i < data.size(); i++)
        data[i] = static_cast<char>('a' + (i * 7 + static_cast<size_t>(file)) % 26);
    return data;
}

std::string pathOf(int file) {
    return file % 4 == 3 ? "d" + std::to_string(file % 3) + "/f" + std::to_string(file)
                         : "f" + std::to_string(file);
}

// Creates the files (every fourth in one of three folders) through open handles, with a rename
// and a removal among them; syncs after every `syncEvery`th file (0: never) and at the end.
// Returns how many files were complete at the last sync that succeeded.
int workload(ntfsb_volume *volume, int syncEvery) {
    uint64_t dirs[3] = {};
    for (int d = 0; d < 3; d++) {
        std::string name = "d" + std::to_string(d);
        if (ntfsb_create(volume, NTFSB_ROOT_MFT, name.c_str(), NTFSB_TYPE_DIRECTORY, nullptr,
                         &dirs[d]))
            return 0;
    }
    int durable = 0;
    for (int file = 0; file < kFiles; file++) {
        uint64_t dir = file % 4 == 3 ? dirs[file % 3] : NTFSB_ROOT_MFT;
        std::string name = "f" + std::to_string(file);
        std::string first = file % 5 == 0 ? "tmp" + std::to_string(file) : name;
        uint64_t mft = 0;
        if (ntfsb_create(volume, dir, first.c_str(), NTFSB_TYPE_REGULAR, nullptr, &mft))
            return durable;
        ntfsb_file *handle = ntfsb_file_open(volume, mft, nullptr);
        if (!handle)
            return durable;
        std::string data = contents(file);
        // In two pieces: the second may move the data out of the record.
        size_t half = data.size() / 2;
        bool written = ntfsb_file_write(handle, 0, data.data(), half) == (ssize_t)half &&
                       ntfsb_file_write(handle, (int64_t)half, data.data() + half,
                                        data.size() - half) == (ssize_t)(data.size() - half);
        ntfsb_file_close(handle);
        if (!written)
            return durable;
        if (first != name &&
            ntfsb_rename(volume, dir, first.c_str(), mft, dir, name.c_str(), 0) != 0)
            return durable;
        uint64_t gone = 0;
        if (ntfsb_create(volume, dir, "scratch", NTFSB_TYPE_REGULAR, nullptr, &gone) ||
            ntfsb_unlink(volume, dir, "scratch", gone))
            return durable;
        bool due = file == kFiles - 1 || (syncEvery && file % syncEvery == syncEvery - 1);
        if (due && ntfsb_sync(volume) == 0)
            durable = file + 1;
    }
    return durable;
}

// Mounts the image, runs the workload with writes failing from the `failFrom`th on (0: never)
// and unmounts; returns the files made durable and, in *writes, the writes asked of the device.
int runWithFailure(const std::filesystem::path &image, int syncEvery, uint64_t failFrom,
                   uint64_t *writes) {
    ImageFileDevice device(image);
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
    int durable = workload(volume, syncEvery);
    int unmounted = ntfsb_umount(volume);
    if (failFrom == 0) {
        EXPECT_EQ(unmounted, 0);
    }
    if (writes)
        *writes = count;
    return durable;
}

class WriteFailureSweep : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!isRoot())
            GTEST_SKIP() << "needs root for ntfs-3g's FUSE mounts";
        ntfsb_global_init();
    }
    TempDir dir;
};

// Also a failure part-way through a sync keeps the files whose blocks were written first: a later
// failure never leaves fewer whole files than an earlier one, and one at the last write keeps
// files that the sync had not finished.
TEST_P(WriteFailureSweep, WhatWasSyncedSurvivesAndTheVolumeMounts) {
    const int syncEvery = GetParam();
    std::filesystem::path image = freshImage(dir, 16);
    std::string fresh = *readFile(image);
    uint64_t total = 0;
    ASSERT_EQ(runWithFailure(image, syncEvery, 0, &total), kFiles);
    ASSERT_GT(total, 2u);
    for (int file = 0; file < kFiles; file++)
        ASSERT_EQ(ntfscat(image, "/" + pathOf(file)), contents(file)) << pathOf(file);

    int keptBefore = 0;
    for (uint64_t failFrom = 1; failFrom <= total; failFrom++) {
        SCOPED_TRACE("writes failing from the " + std::to_string(failFrom) + "th of " +
                     std::to_string(total));
        writeImage(image, fresh);
        int durable = runWithFailure(image, syncEvery, failFrom, nullptr);
        CommandResult fix = runCommand({"ntfsfix", image.string()});
        NtfsFuse fuse(image, dir / "mnt", "ro");
        ASSERT_TRUE(fuse.mounted()) << fix.output;
        int kept = 0;
        for (int file = 0; file < kFiles; file++) {
            bool whole = readFile(fuse / pathOf(file)) == contents(file);
            EXPECT_TRUE(whole || file >= durable) << pathOf(file) << " was synced";
            kept += whole;
        }
        EXPECT_GE(kept, keptBefore);
        keptBefore = kept;
    }
    EXPECT_GT(keptBefore, 0) << "a failure at the last write keeps what was written before it";
}

INSTANTIATE_TEST_SUITE_P(Syncs, WriteFailureSweep, ::testing::Values(6, 0), [](const auto &info) {
    return info.param ? "EverySixthFile" : std::string("OnlyAtTheEnd");
});

} // namespace
