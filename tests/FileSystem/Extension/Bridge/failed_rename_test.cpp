// Renames on a device whose writes fail from some point on, at every point, at 512 and 4,096 bytes
// a device block: ntfsfix finds the volume consistent or the bridge's repair makes it so, and
// ntfscat reads each renamed file's data whole under one of its names.
#include "BridgeVolume.h"

using namespace tarsel::test;

namespace {

// Puts a digit into the filler every 97 bytes: '0' at 0, '7' at 97, '4' at 194. Neither 512 nor
// 4096 is a multiple of 97, so a block that is misplaced or repeated changes the result.
std::string data(char c, size_t size) {
    std::string bytes(size, c);
    for (size_t i = 0; i < size; i += 97)
        bytes[i] = static_cast<char>('0' + i % 10);
    return bytes;
}

const std::string moved = data('m', 30000), replacing = data('r', 5000), replaced = data('o', 800);

// A device block size together with the mkntfs options that make an image for it: 512-byte
// clusters in one case, 4096-byte sectors in the other.
struct Layout {
    uint32_t blockSize;
    std::vector<std::string> mkntfs;
};

class FailedRename : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override { ntfsb_global_init(); }

    // The renames with writes failing from the `failFrom`th on (0: never); the writes they asked.
    uint64_t renames(uint64_t failFrom) {
        ImageFileDevice device(image, true, GetParam().blockSize);
        ntfsb_device_callbacks callbacks = device.callbacks();
        int error = 0;
        ntfsb_volume *volume = ntfsb_mount("rename", &callbacks, false, &error);
        EXPECT_NE(volume, nullptr) << strerror(error);
        if (!volume)
            return 0;
        uint64_t count = 0;
        // Installed after the mount, so the mount's own writes are neither counted nor failed. The
        // test for zero comes last so that a run without faults still counts its writes. With
        // failFrom 3, writes 1 and 2 pass and every later one fails, those of the unmount
        // included.
        device.faults.failIf = [&](bool isWrite, uint64_t, size_t) {
            return isWrite && ++count >= failFrom && failFrom != 0;
        };
        uint64_t folder = 0, a = 0, b = 0, c = 0;
        ntfsb_lookup(volume, NTFSB_ROOT_MFT, "folder", &folder, nullptr);
        ntfsb_lookup(volume, NTFSB_ROOT_MFT, "a", &a, nullptr);
        ntfsb_lookup(volume, NTFSB_ROOT_MFT, "b", &b, nullptr);
        ntfsb_lookup(volume, NTFSB_ROOT_MFT, "c", &c, nullptr);
        // The first rename moves a file to another folder under a new name; the second replaces an
        // existing file, whose record number is the last argument.
        int first = ntfsb_rename(volume, NTFSB_ROOT_MFT, "a", a, folder, "a moved", 0);
        int second = ntfsb_rename(volume, NTFSB_ROOT_MFT, "b", b, NTFSB_ROOT_MFT, "c", c);
        int synced = ntfsb_sync(volume);
        int unmounted = ntfsb_umount(volume);
        // With injected failures any of these calls may return an error, so the results are
        // checked in the run without faults only.
        if (failFrom == 0) {
            EXPECT_EQ(first + second + synced + unmounted, 0);
        }
        return count;
    }

    bool checkOrRepair(std::string *log) {
        // With -n ntfsfix only reports and writes nothing, so the volume is judged as the failure
        // left it.
        CommandResult check = runCommand({"ntfsfix", "-n", image.string()});
        *log = check.output;
        if (check.exitCode == 0)
            return true;
        // A new device without faults, so the repair's own writes go through.
        ImageFileDevice device(image, true, GetParam().blockSize);
        ntfsb_device_callbacks callbacks = device.callbacks();
        int repaired = ntfsb_fix(
            &callbacks, true, false,
            [](void *context, bool, const char *line) {
                *static_cast<std::string *>(context) += std::string(line) + "\n";
            },
            log, nullptr);
        CommandResult again = runCommand({"ntfsfix", "-n", image.string()});
        *log += again.output;
        // The repair's word is not enough: a second ntfsfix run has to find the volume consistent
        // too.
        return repaired == 0 && again.exitCode == 0;
    }

    // Whether `expected` reads back under one of `paths`.
    bool reachable(const std::vector<std::string> &paths, const std::string &expected) {
        // Compares the whole contents, so a file that is present but cut short or damaged does not
        // count.
        return std::any_of(paths.begin(), paths.end(),
                           [&](const std::string &path) { return ntfscat(image, path) == expected; });
    }

    TempDir dir;
    std::filesystem::path image = dir / "ntfs.img";
};

TEST_P(FailedRename, EveryFailurePointLeavesTheDataUnderOneOfItsNames) {
    ASSERT_TRUE(makeNtfsImage(image, 16 << 20, "", GetParam().mkntfs));
    {
        BridgeVolume volume(image);
        uint64_t folder = 0;
        ASSERT_EQ(ntfsb_create(volume, NTFSB_ROOT_MFT, "folder", NTFSB_TYPE_DIRECTORY, nullptr,
                               &folder),
                  0);
        for (int i = 0; i < 30; i++) // enough names that the folders' indexes change in blocks
            makeFile(volume, i % 2 ? folder : NTFSB_ROOT_MFT, "other" + std::to_string(i), "x");
        makeFile(volume, NTFSB_ROOT_MFT, "a", moved);
        makeFile(volume, NTFSB_ROOT_MFT, "b", replacing);
        makeFile(volume, NTFSB_ROOT_MFT, "c", replaced);
    }
    // Taken after the volume's scope has ended, so that the snapshot holds the finished starting
    // state.
    const std::string before = *readFile(image);
    // The run without faults gives the number of writes, and thereby the range of failure points
    // for the loop; the two checks after it confirm that the renames work at all.
    const uint64_t total = renames(0);
    ASSERT_GT(total, 1u);
    ASSERT_EQ(ntfscat(image, "/folder/a moved"), moved);
    ASSERT_EQ(ntfscat(image, "/c"), replacing);
    for (uint64_t failFrom = 1; failFrom <= total; failFrom++) {
        SCOPED_TRACE("writes failing from the " + std::to_string(failFrom) + "th of " +
                     std::to_string(total));
        // Each round starts from the same bytes; otherwise the damage or the repair of the round
        // before would carry over.
        writeImage(image, before);
        renames(failFrom);
        std::string log;
        ASSERT_TRUE(checkOrRepair(&log)) << log;
        EXPECT_TRUE(reachable({"/a", "/folder/a moved"}, moved));
        // The old contents of c are not looked for, since the second rename is meant to replace
        // them; /c may hold either file at this point.
        EXPECT_TRUE(reachable({"/b", "/c"}, replacing));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, FailedRename,
    ::testing::Values(Layout{512, {"-c", "512"}}, Layout{4096, {"-s", "4096"}}),
    [](const auto &info) {
        return info.param.blockSize == 512 ? std::string("Of512Bytes") : "Of4096Bytes";
    });

} // namespace
