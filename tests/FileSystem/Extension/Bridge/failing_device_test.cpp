// Everyday changes on a device whose writes start failing part-way: every call answers (an error
// or success), and every ntfs-3g inode the bridge or the mount opened is freed by the unmount
// (LeakSanitizer checks that at exit in the sanitizer build), removals of last names included.
#include "BridgeVolume.h"

#include <fstream>
#include <iterator>

using namespace tarsel::test;

namespace {

// Creations, writes, xattrs, moves and links on `volume`; results are not looked at: any call
// may fail once writes do.
void workload(ntfsb_volume *volume) {
    std::vector<uint64_t> files;
    for (int i = 0; i < 24; i++) {
        uint64_t mft = 0;
        std::string name = "file" + std::to_string(i);
        if (ntfsb_create(volume, NTFSB_ROOT_MFT, name.c_str(), NTFSB_TYPE_REGULAR, nullptr,
                         &mft) == 0)
            files.push_back(mft);
        else
            files.push_back(0);
    }
    uint64_t folder = 0;
    ntfsb_create(volume, NTFSB_ROOT_MFT, "folder", NTFSB_TYPE_DIRECTORY, nullptr, &folder);
    std::string data(70000, 'd');
    for (size_t i = 0; i < files.size(); i++) {
        if (!files[i])
            continue;
        ntfsb_file *file = ntfsb_file_open(volume, files[i], nullptr);
        if (file) {
            ntfsb_file_write(file, (int64_t)i * 100, data.data(), 1000 + i * 2000);
            ntfsb_xattr_set(volume, files[i], "tag", data.data(), 300 + i * 100, 0);
            ntfsb_file_flush(file);
            ntfsb_file_close(file);
        }
        if (i % 4 == 1 && folder)
            ntfsb_rename(volume, NTFSB_ROOT_MFT, ("file" + std::to_string(i)).c_str(), files[i],
                         folder, ("moved" + std::to_string(i)).c_str(), 0);
        if (i % 4 == 3)
            ntfsb_link(volume, files[i], NTFSB_ROOT_MFT, ("link" + std::to_string(i)).c_str());
    }
    // Last names and one of two: the records freed, or kept by their other name.
    for (size_t i = 0; i < files.size(); i += 2) {
        if (files[i])
            ntfsb_unlink(volume, NTFSB_ROOT_MFT, ("file" + std::to_string(i)).c_str(), files[i]);
    }
    ntfsb_sync(volume);
}

TEST(FailingDevice, EveryCallAnswersAndTheUnmountFreesEverything) {
    TempDir dir;
    std::filesystem::path image = freshImage(dir, 32);
    std::string fresh;
    {
        std::ifstream in(image, std::ios::binary);
        fresh.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (int failFrom : {1, 3, 8, 20, 40, 80, 160, 320}) {
        writeImage(image, fresh);
        ImageFileDevice device(image, true);
        ntfsb_device_callbacks callbacks = device.callbacks(true);
        int error = 0;
        ntfsb_volume *volume = ntfsb_mount("test", &callbacks, false, &error);
        ASSERT_NE(volume, nullptr) << strerror(error);
        int writes = 0;
        device.faults.failIf = [&](bool isWrite, uint64_t, size_t) {
            return isWrite && ++writes >= failFrom;
        };
        workload(volume);
        ntfsb_umount(volume);
        EXPECT_GE(writes, failFrom) << "the device failed no write";
    }
}

} // namespace
