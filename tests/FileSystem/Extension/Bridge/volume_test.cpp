// Probe, mount, label, statistics, sync and unmount on images made by ntfs-3g's mkntfs, read
// through callbacks over a file descriptor; ntfs-3g's own tools read back what the bridge wrote.
#include <gtest/gtest.h>

#include "MemoryDevice.h"
#include "TestSupport.h"

#include <fstream>
#include <memory>

// ntfs-3g's headers define macros (min, max) that must come after the standard library's.
extern "C" {
#include "bridge_internal.h"
}

using tarsel::test::ImageFileDevice;
using tarsel::test::makeNtfsImage;
using tarsel::test::MemoryDevice;
using tarsel::test::runCommand;
using tarsel::test::TempDir;

namespace {

// 32 MiB is 33,554,432 bytes, or 8,192 clusters of 4 KiB; the statistics test derives its expected
// cluster count from this value.
constexpr uint64_t kImageBytes = 32ull << 20;

// Drops the result of the unmount, so a test that cares about it calls
// ntfsb_umount(volume.release()) itself; release() also keeps this deleter from unmounting a
// second time. unique_ptr skips the deleter for a null pointer, so a failed mount does not reach
// ntfsb_umount here.
struct VolumeCloser {
    void operator()(ntfsb_volume *volume) const { ntfsb_umount(volume); }
};
using Volume = std::unique_ptr<ntfsb_volume, VolumeCloser>;

// Strips the end only: "New Name\r\n" becomes "New Name", while spaces at the front or inside
// stay. A label that really ended in a space would lose it too.
std::string trimmed(std::string text) {
    // The empty() test must come first, because back() on an empty string is undefined.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// googletest builds a new fixture object for each test, so no test sees another's image. A test
// that needs a different size or sector size assigns a new path to image, and the helpers below
// follow because they read that member.
class NtfsImage : public ::testing::Test {
protected:
    // The name form is set without a volume argument, so it outlives a single mount and has to be
    // put into a known state before each test. A failed ASSERT in here makes googletest skip the
    // test body.
    void SetUp() override {
        ntfsb_global_init();
        ntfsb_set_name_form(NTFSB_NAME_FORM_STORED);
        image = dir / "volume.img";
        ASSERT_TRUE(makeNtfsImage(image, kImageBytes, "Tarsel"));
    }
    // Runs even when the test stopped at a failed ASSERT, so a test that chose the decomposed form
    // cannot pass it on to the next one.
    void TearDown() override { ntfsb_set_name_form(NTFSB_NAME_FORM_STORED); }

    // The volume does its reads and writes through the device until it is unmounted, so callers
    // declare the device first: locals are destroyed in reverse order. The checks are EXPECTs
    // because ASSERT cannot be used in a function that returns a value; callers therefore test the
    // result for null themselves.
    Volume mount(ImageFileDevice &device, bool readOnly, bool writable = true) {
        ntfsb_device_callbacks cb = device.callbacks(writable);
        // Starts at a value that is neither success nor an errno, so the check for 0 below proves
        // that a successful mount writes it. On failure it holds a positive errno, unlike the
        // negative codes the other calls return.
        int error = -1;
        Volume volume(ntfsb_mount("test", &cb, readOnly, &error));
        EXPECT_NE(volume, nullptr) << "mount failed: " << strerror(error);
        EXPECT_EQ(error, 0);
        return volume;
    }

    // The tool reads the image file in its own process, so it sees only what has reached the file.
    // Called while a volume is still mounted, it shows whether a sync really wrote the label.
    std::string labelByNtfsLabel() {
        auto r = runCommand({"ntfslabel", image.string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return trimmed(r.output);
    }

    // With -n ntfsfix only reports and writes nothing, so the check cannot repair what it is
    // checking. The tests call it after the volume is unmounted, when the image is complete.
    void expectNtfsfixClean() {
        auto r = runCommand({"ntfsfix", "-n", image.string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("was processed successfully"), std::string::npos) << r.output;
    }

    TempDir dir;
    std::filesystem::path image;
};

TEST_F(NtfsImage, ProbeReadsTheVolumesFacts) {
    ImageFileDevice device(image);
    ntfsb_device_callbacks cb = device.callbacks();
    ntfsb_probe_info info;
    // A non-zero filler exposes a field the probe forgets to set: dirty and hibernated would not
    // compare equal to 0 below.
    std::memset(&info, 0x7F, sizeof info);
    device.faults.shortReads = 4; // callbacks may move fewer bytes than asked
    ASSERT_EQ(ntfsb_probe(&cb, &info), 0);
    // The counter has run down to zero, so all four short reads did happen and the probe read on
    // after each of them.
    EXPECT_EQ(device.faults.shortReads, 0);
    EXPECT_STREQ(info.label, "Tarsel");
    EXPECT_EQ(info.major_version, 3);
    EXPECT_EQ(info.minor_version, 1);
    EXPECT_EQ(info.dirty, 0);
    EXPECT_EQ(info.hibernated, 0);
    std::ifstream in(image, std::ios::binary);
    uint8_t boot[512];
    in.read(reinterpret_cast<char *>(boot), sizeof boot);
    uint64_t serial = 0;
    // The serial number is the eight little-endian bytes at offset 72 of the boot sector. Going
    // from byte 79 down to 72 puts the last byte on top whatever the host's byte order: bytes 01
    // 02 00 00 00 00 00 00 give 0x0201.
    for (int i = 7; i >= 0; i--)
        serial = serial << 8 | boot[72 + i];
    EXPECT_EQ(info.serial_number, serial);
    // Rules out that the comparison above passed merely because both sides were zero.
    EXPECT_NE(serial, 0u);
    EXPECT_EQ(device.counters.writes, 0u) << "a probe never writes";
    EXPECT_EQ(device.counters.syncs, 0u);
}

TEST_F(NtfsImage, ProbeSeesTheDirtyFlagThatNtfsfixSets) {
    // Without -n ntfsfix changes the image, and the flag it leaves behind is what the probe has to
    // find. The image is probed only after the tool has finished.
    auto r = runCommand({"ntfsfix", image.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ImageFileDevice device(image);
    ntfsb_device_callbacks cb = device.callbacks();
    ntfsb_probe_info info{};
    ASSERT_EQ(ntfsb_probe(&cb, &info), 0);
    EXPECT_EQ(info.dirty, 1);
}

// Two refusals are told apart: -EINVAL for a device that does not present itself as NTFS or has
// unsuitable blocks, -EIO for one that cannot be read or whose boot sector is broken behind a
// correct NTFS name.
TEST_F(NtfsImage, ProbeRefusesWhatIsNotNtfs) {
    // A real boot sector is the base for some cases, so that only the one property changed there
    // can be the reason for the refusal.
    std::ifstream in(image, std::ios::binary);
    std::vector<uint8_t> boot(512);
    in.read(reinterpret_cast<char *>(boot.data()), 512);

    struct Case {
        const char *what;
        std::function<void(MemoryDevice &)> prepare;
        uint32_t blockSize;
        int expected;
    };
    const Case cases[] = {
        {"zeros", [](MemoryDevice &) {}, 512, -EINVAL},
        {"256-byte blocks",
         [&](MemoryDevice &m) { std::copy(boot.begin(), boot.end(), m.bytes.begin()); }, 256,
         -EINVAL},
        {"OEM NTFS without the four spaces",
         [&](MemoryDevice &m) {
             // The sector stays valid except for the eight name bytes at offset 3. Comparing just
             // the first four characters would accept "NTFSFAT ", so this case requires the whole
             // field to be compared.
             std::copy(boot.begin(), boot.end(), m.bytes.begin());
             std::memcpy(m.bytes.data() + 3, "NTFSFAT ", 8);
         },
         512, -EINVAL},
        {"NTFS OEM over a broken boot sector",
         [](MemoryDevice &m) { std::memcpy(m.bytes.data() + 3, "NTFS    ", 8); }, 512, -EIO},
        {"unreadable", [](MemoryDevice &m) { m.faults.failReads = 1; }, 512, -EIO},
        {"shorter than a boot sector", [](MemoryDevice &m) { m.bytes.resize(300); }, 512, -EIO},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new device for each case, so that injected faults and counters do not carry over to
        // the next one.
        MemoryDevice memory(1 << 20, c.blockSize);
        c.prepare(memory);
        ntfsb_device_callbacks cb = memory.callbacks();
        ntfsb_probe_info info{};
        EXPECT_EQ(ntfsb_probe(&cb, &info), c.expected);
        // Blocks smaller than a 512-byte boot sector are refused from the block size alone, before
        // any read.
        if (c.blockSize < 512) {
            EXPECT_EQ(memory.counters.reads, 0u);
        }
    }
    MemoryDevice memory(1 << 20);
    ntfsb_device_callbacks cb = memory.callbacks();
    ntfsb_probe_info info{};
    EXPECT_EQ(ntfsb_probe(nullptr, &info), -EINVAL);
    EXPECT_EQ(ntfsb_probe(&cb, nullptr), -EINVAL);
}

TEST_F(NtfsImage, ReadWriteMountRenamesTheVolume) {
    {
        ImageFileDevice device(image);
        Volume volume = mount(device, false);
        ASSERT_NE(volume, nullptr);
        EXPECT_FALSE(ntfsb_is_readonly(volume.get()));
        EXPECT_STREQ(ntfsb_label(volume.get()), "Tarsel");
        // Writes out whatever the mount itself changed, so that what ntfsb_needs_sync reports
        // after this comes from the label.
        ASSERT_EQ(ntfsb_sync(volume.get()), 0);
        EXPECT_FALSE(ntfsb_needs_sync(volume.get()));

        ASSERT_EQ(ntfsb_set_label(volume.get(), "New Name"), 0);
        EXPECT_STREQ(ntfsb_label(volume.get()), "New Name");
        EXPECT_TRUE(ntfsb_needs_sync(volume.get()));
        // Taken after the first sync, so the comparison below counts only flushes caused by the
        // second one.
        uint64_t syncsBefore = device.counters.syncs;
        ASSERT_EQ(ntfsb_sync(volume.get()), 0);
        EXPECT_FALSE(ntfsb_needs_sync(volume.get()));
        EXPECT_GT(device.counters.syncs, syncsBefore) << "the device's own caches were flushed";
        EXPECT_EQ(labelByNtfsLabel(), "New Name") << "synced before unmounting";
        EXPECT_EQ(ntfsb_flush_all(volume.get()), 0);

        // Clearing the label only shrinks $Volume's attribute in memory: sync writes the record.
        ASSERT_EQ(ntfsb_set_label(volume.get(), ""), 0);
        EXPECT_TRUE(ntfsb_needs_sync(volume.get()));
        ASSERT_EQ(ntfsb_sync(volume.get()), 0);
        EXPECT_FALSE(ntfsb_needs_sync(volume.get()));
        EXPECT_EQ(labelByNtfsLabel(), "") << "cleared before unmounting";
        // No sync follows this change, so the unmount alone has to write it; ntfsinfo checks that
        // below.
        ASSERT_EQ(ntfsb_set_label(volume.get(), "New Name"), 0);
        ASSERT_EQ(ntfsb_umount(volume.release()), 0);
    }
    expectNtfsfixClean();
    auto info = runCommand({"ntfsinfo", "-m", image.string()});
    EXPECT_NE(info.output.find("Volume Name: New Name"), std::string::npos) << info.output;
}

TEST_F(NtfsImage, LabelsAreStoredComposedAndShownInTheHostsForm) {
    // Two spellings of one word: six bytes with the accent as a character of its own, five with it
    // composed. They look alike when printed but differ as bytes, so the comparisons below tell
    // the forms apart.
    const std::string decomposed = "Cafe\xCC\x81"; // e + combining acute accent
    const std::string composed = "Caf\xC3\xA9";    // é
    {
        ImageFileDevice device(image);
        Volume volume = mount(device, false);
        ASSERT_NE(volume, nullptr);
        ASSERT_EQ(ntfsb_set_label(volume.get(), decomposed.c_str()), 0);
        // One side is a std::string, so this compares the text and not the pointers.
        EXPECT_EQ(ntfsb_label(volume.get()), composed);
    }
    EXPECT_EQ(labelByNtfsLabel(), composed);

    // Changes only how names are handed out. The image still holds the composed label, so both the
    // mounted volume and the probe must convert it when they read it.
    ntfsb_set_name_form(NTFSB_NAME_FORM_DECOMPOSED);
    ImageFileDevice device(image);
    Volume volume = mount(device, true);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(ntfsb_label(volume.get()), decomposed);
    ntfsb_device_callbacks cb = device.callbacks();
    ntfsb_probe_info info{};
    ASSERT_EQ(ntfsb_probe(&cb, &info), 0);
    EXPECT_EQ(info.label, decomposed);
}

TEST_F(NtfsImage, ProbeCutsALongLabelBetweenCharacters) {
    // One letter and 127 syllables are 128 UTF-16 units, the longest label ntfsb_set_label takes.
    // Decomposed, they come to 1 + 127 * 9 = 1,144 bytes, more than the probe's label field holds.
    std::string syllables = "a"; // so that 1,023 bytes end inside a character
    for (int i = 0; i < 127; i++)
        syllables += "\xED\x95\x9C"; // 한: three jamo of three bytes each when decomposed
    {
        ImageFileDevice device(image);
        Volume volume = mount(device, false);
        ASSERT_NE(volume, nullptr);
        ASSERT_EQ(ntfsb_set_label(volume.get(), syllables.c_str()), 0);
    }
    ntfsb_set_name_form(NTFSB_NAME_FORM_DECOMPOSED);
    ImageFileDevice device(image);
    ntfsb_device_callbacks cb = device.callbacks();
    ntfsb_probe_info info{};
    ASSERT_EQ(ntfsb_probe(&cb, &info), 0);
    std::string label = info.label;
    // 1 + 340 * 3 = 1,021 bytes; one more jamo would need 1,024, over the 1,023 available. 340
    // jamo are 113 syllables and one jamo, so the cut may fall inside a syllable but not inside a
    // character's bytes.
    EXPECT_EQ(label.size(), 1u + 340 * 3);
    EXPECT_EQ(label.substr(1, 9), "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB");
    // The conversion serves as a check of the UTF-8, since a character cut in half would make it
    // fail. The result belongs to the caller; free also accepts the null of a failed conversion.
    char *valid = ntfsb_name_to_library(label.c_str());
    EXPECT_NE(valid, nullptr) << "whole characters only";
    free(valid);
}

TEST_F(NtfsImage, LabelErrorsLeaveTheLabelAlone) {
    {
        ImageFileDevice device(image);
        Volume volume = mount(device, false);
        ASSERT_NE(volume, nullptr);
        // One unit over the limit; the 128 units set further down are accepted, which pins the
        // boundary from both sides.
        EXPECT_EQ(ntfsb_set_label(volume.get(), std::string(129, 'x').c_str()), -ERANGE);
        // The byte FF occurs nowhere in valid UTF-8, so the label fails in conversion, before it
        // can replace the old one.
        EXPECT_EQ(ntfsb_set_label(volume.get(), "bad\xFF"), -EILSEQ);
        EXPECT_EQ(ntfsb_set_label(volume.get(), nullptr), -EINVAL);
        EXPECT_STREQ(ntfsb_label(volume.get()), "Tarsel");
        ASSERT_EQ(ntfsb_set_label(volume.get(), std::string(128, 'y').c_str()), 0);
        ASSERT_EQ(ntfsb_set_label(volume.get(), ""), 0);
        EXPECT_STREQ(ntfsb_label(volume.get()), "");
    }
    EXPECT_EQ(labelByNtfsLabel(), "");
    ImageFileDevice device(image);
    Volume volume = mount(device, true);
    ASSERT_NE(volume, nullptr);
    EXPECT_STREQ(ntfsb_label(volume.get()), "") << "a volume without a name";
    EXPECT_EQ(ntfsb_set_label(nullptr, "x"), -EINVAL);
    // Without a volume the label is an empty string and not null, so callers can use the result as
    // text.
    EXPECT_STREQ(ntfsb_label(nullptr), "");
}

TEST_F(NtfsImage, ReadOnlyMountsTouchNothing) {
    // The whole image is kept for a byte-by-byte comparison at the end, to go with the write
    // counters checked in each round.
    std::string before = *tarsel::test::readFile(image);
    struct Case {
        const char *what;
        bool readOnly;
        bool writable;
    };
    // In the second case a read-write mount is asked for on a device that cannot be written. It is
    // expected to succeed as a read-only mount, not to fail.
    for (Case c :
         {Case{"asked read-only", true, true}, Case{"device not writable", false, false}}) {
        SCOPED_TRACE(c.what);
        ImageFileDevice device(image, c.writable);
        Volume volume = mount(device, c.readOnly, c.writable);
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(ntfsb_is_readonly(volume.get()));
        EXPECT_FALSE(ntfsb_needs_sync(volume.get()));
        EXPECT_EQ(ntfsb_set_label(volume.get(), "Other"), -EROFS);
        // With nothing to write, sync succeeds and does not return -EROFS; the counters below show
        // that it did not reach the device either.
        EXPECT_EQ(ntfsb_sync(volume.get()), 0);
        // Unmounted before the counters are read, so that writes made by the unmount itself would
        // be counted too.
        ASSERT_EQ(ntfsb_umount(volume.release()), 0);
        EXPECT_EQ(device.counters.writes, 0u);
        EXPECT_EQ(device.counters.syncs, 0u);
    }
    EXPECT_EQ(*tarsel::test::readFile(image), before);
}

TEST_F(NtfsImage, StatisticsMatchTheVolume) {
    ImageFileDevice device(image);
    Volume volume = mount(device, true);
    ASSERT_NE(volume, nullptr);
    ntfsb_statfs_info info{};
    ASSERT_EQ(ntfsb_statfs(volume.get(), &info), 0);
    EXPECT_EQ(info.cluster_size, 4096u);
    EXPECT_EQ(info.sector_size, 512u);
    // The image has 65,536 sectors of 512 bytes. NTFS keeps the last one for the backup boot
    // sector outside the volume, and the remaining 65,535 fill only 8,191 whole clusters of eight
    // sectors: 8,192 - 1.
    EXPECT_EQ(info.total_clusters, static_cast<int64_t>(kImageBytes / 4096 - 1));
    // A new volume is nearly empty: more than 7,371 of the 8,191 clusters must be free, yet not
    // all, since the system files take some.
    EXPECT_GT(info.free_clusters, info.total_clusters * 9 / 10);
    EXPECT_LT(info.free_clusters, info.total_clusters);
    // 4 KiB clusters hold four 1 KiB records each.
    EXPECT_GE(info.free_files, info.free_clusters * 4);
    EXPECT_GT(info.total_files, info.free_files);
    EXPECT_EQ(ntfsb_statfs(volume.get(), nullptr), -EINVAL);
    EXPECT_EQ(ntfsb_statfs(nullptr, &info), -EINVAL);
}

// Records in use are what total minus free gives: exactly one more per file created, also while
// the MFT and its bitmap grow, and free is never more than total.
TEST_F(NtfsImage, FileRecordsInUseFollowCreates) {
    // Replaces the fixture's image with a larger one of 128 MiB.
    image = dir / "128.img";
    ASSERT_TRUE(makeNtfsImage(image, 128ull << 20, "Records"));
    ImageFileDevice device(image);
    Volume volume = mount(device, false);
    ASSERT_NE(volume, nullptr);
    ntfsb_statfs_info before{};
    ASSERT_EQ(ntfsb_statfs(volume.get(), &before), 0);
    // The system files of a new volume already use records, so the loop counts from this base and
    // not from zero.
    const int64_t inUse = before.total_files - before.free_files;
    EXPECT_GT(inUse, 0);
    for (int i = 1; i <= 300; i++) {
        std::string name = "f" + std::to_string(i);
        ASSERT_EQ(ntfsb_create(volume.get(), NTFSB_ROOT_MFT, name.c_str(), NTFSB_TYPE_REGULAR,
                               nullptr, nullptr),
                  0);
        ntfsb_statfs_info info{};
        // Asked after each create and without a sync, so the numbers must follow the state in
        // memory, and a miscount is reported at the very create that caused it.
        ASSERT_EQ(ntfsb_statfs(volume.get(), &info), 0);
        ASSERT_LE(info.free_files, info.total_files) << "after " << i << " creates";
        ASSERT_EQ(info.total_files - info.free_files, inUse + i) << "after " << i << " creates";
    }
}

TEST_F(NtfsImage, FourKibibyteSectors) {
    image = dir / "4kn.img";
    ASSERT_TRUE(makeNtfsImage(image, kImageBytes, "Sectors", {"-s", "4096"}));
    // The device's block size matches the 4,096-byte sectors the image was formatted with.
    ImageFileDevice device(image, true, 4096);
    ntfsb_device_callbacks cb = device.callbacks();
    ntfsb_probe_info probe{};
    ASSERT_EQ(ntfsb_probe(&cb, &probe), 0);
    EXPECT_STREQ(probe.label, "Sectors");
    Volume volume = mount(device, false);
    ASSERT_NE(volume, nullptr);
    ntfsb_statfs_info info{};
    ASSERT_EQ(ntfsb_statfs(volume.get(), &info), 0);
    EXPECT_EQ(info.sector_size, 4096u);
    ASSERT_EQ(ntfsb_set_label(volume.get(), "Renamed"), 0);
    ASSERT_EQ(ntfsb_umount(volume.release()), 0);
    EXPECT_EQ(labelByNtfsLabel(), "Renamed");
    expectNtfsfixClean();
}

TEST_F(NtfsImage, MountedVolumesLookUpNamesWithoutCase) {
    ImageFileDevice device(image);
    Volume volume = mount(device, false);
    ASSERT_NE(volume, nullptr);
    // Looks past the bridge's interface at the ntfs-3g volume inside, because these settings have
    // no accessor used here.
    ntfs_volume *vol = volume->vol;
    EXPECT_FALSE(NVolCaseSensitive(vol));
    ASSERT_NE(vol->locase, nullptr);
    // Must hold before the loop, which indexes the table at 0xC9 and at its last entry.
    ASSERT_GT(vol->upcase_len, 0x100u);
    // Samples both ends, both cases of a letter and a letter beyond ASCII: 'A' must map to 'A',
    // not to 'a'. Adding 0u gives all elements one type, which a braced list in a range-for needs.
    for (u32 i : {0u, 'A' + 0u, 'a' + 0u, 0xC9u, vol->upcase_len - 1})
        EXPECT_EQ(le16_to_cpu(vol->locase[i]), i) << "an identity lower-case table";
    EXPECT_FALSE(NVolShowSysFiles(vol));
    EXPECT_TRUE(NVolShowHidFiles(vol));
    EXPECT_FALSE(NVolHideDotFiles(vol));
    EXPECT_STREQ(volume->mount_point, "/");
    EXPECT_GE(vol->free_clusters, 0) << "the free space was counted";
}

// File data through ntfs-3g, the cache and the bounce buffer, in pieces of many sizes (small ones
// cached, large ones bypassing the cache), checked against ntfs-3g's own ntfscat and ntfscp.
std::vector<uint8_t> patternData(size_t bytes, uint32_t seed) {
    std::vector<uint8_t> data(bytes);
    // A linear congruential generator: the same seed gives the same bytes on each run, and
    // wrapping at 32 bits is well defined for unsigned numbers. The top byte is used because the
    // low bits of such a generator repeat after short periods.
    uint32_t x = seed;
    for (auto &b : data) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(x >> 24);
    }
    return data;
}

// Makes an empty regular file in the root directory and returns its inode still open, or null on
// failure. The caller must close it, and must do so before unmounting.
ntfs_inode *createFile(ntfs_volume *vol, const char *name) {
    ntfs_inode *root = ntfs_inode_open(vol, FILE_root);
    if (!root)
        return nullptr;
    ntfschar *unicode = nullptr;
    // Given a null pointer, ntfs_mbstoucs allocates the buffer and returns its length in UTF-16
    // units, negative on failure. The pointer then stays null, so the free below is right on both
    // paths.
    int units = ntfs_mbstoucs(name, &unicode);
    ntfs_inode *ni = units > 0 ? ntfs_create(root, 0, unicode, units, S_IFREG) : nullptr;
    free(unicode);
    ntfs_inode_close(root);
    return ni;
}

TEST_F(NtfsImage, FileDataRoundTripsWithNtfsTools) {
    // Neither size is a multiple of 4,096, so the last cluster of both files is only partly
    // filled.
    const std::vector<uint8_t> ours = patternData((3 << 20) + 12345, 7);
    const std::vector<uint8_t> theirs = patternData((2 << 20) + 777, 9);
    std::filesystem::path theirsFile = dir / "theirs.bin";
    {
        std::ofstream out(theirsFile, std::ios::binary);
        out.write(reinterpret_cast<const char *>(theirs.data()),
                  static_cast<std::streamsize>(theirs.size()));
    }
    // The tool writes the image directly, so this has to happen before the bridge mounts it.
    auto copied = runCommand({"ntfscp", "-f", image.string(), theirsFile.string(), "theirs.bin"});
    ASSERT_EQ(copied.exitCode, 0) << copied.output;
    {
        ImageFileDevice device(image);
        Volume volume = mount(device, false);
        ASSERT_NE(volume, nullptr);
        ntfs_inode *ni = createFile(volume->vol, "ours.bin");
        ASSERT_NE(ni, nullptr);
        ntfs_attr *na = ntfs_attr_open(ni, AT_DATA, AT_UNNAMED, 0);
        ASSERT_NE(na, nullptr);
        // The uneven sizes make most writes start and end inside a block: the second covers bytes
        // 100 to 4,195 and so crosses a 4 KiB boundary. One round is 448,438 bytes; after seven
        // rounds 19,007 remain, so the final piece of 70,000 is cut to 14,808.
        const size_t pieces[] = {100, 4096, 3, 70000, 511, 65536, 8191, 300000, 1};
        size_t offset = 0;
        for (size_t i = 0; offset < ours.size(); i++) {
            // The parentheses around std::min keep a function-like macro of that name from being
            // expanded.
            size_t n = (std::min)(pieces[i % std::size(pieces)], ours.size() - offset);
            ASSERT_EQ(ntfs_attr_pwrite(na, static_cast<s64>(offset), static_cast<s64>(n),
                                       ours.data() + offset),
                      static_cast<s64>(n));
            offset += n;
        }
        // The attribute refers to its inode, so it is closed first. Closing the inode writes its
        // record, which is why that result is asserted.
        ntfs_attr_close(na);
        ASSERT_EQ(ntfs_inode_close(ni), 0);

        ntfs_inode *other = ntfs_pathname_to_inode(volume->vol, nullptr, "theirs.bin");
        ASSERT_NE(other, nullptr);
        ntfs_attr *otherData = ntfs_attr_open(other, AT_DATA, AT_UNNAMED, 0);
        ASSERT_NE(otherData, nullptr);
        std::vector<uint8_t> read(theirs.size());
        // Steps of 50,000 bytes do not line up with clusters either; the last of the 42 reads is
        // 47,929 bytes.
        for (size_t at = 0; at < read.size(); at += 50000) {
            s64 n = (std::min<s64>)(50000, static_cast<s64>(read.size() - at));
            ASSERT_EQ(ntfs_attr_pread(otherData, static_cast<s64>(at), n, read.data() + at), n);
        }
        // EXPECT_TRUE on the comparison, because EXPECT_EQ would print the contents of megabytes
        // of data on a failure.
        EXPECT_TRUE(read == theirs) << "ntfscp's file read through the bridge";
        ntfs_attr_close(otherData);
        ntfs_inode_close(other);
        ASSERT_EQ(ntfsb_umount(volume.release()), 0);
    }
    auto cat = runCommand({"ntfscat", image.string(), "ours.bin"});
    ASSERT_EQ(cat.exitCode, 0);
    EXPECT_TRUE(cat.output == std::string(ours.begin(), ours.end()))
        << "ntfscat reads what the bridge wrote (" << cat.output.size() << " bytes)";
    expectNtfsfixClean();
}

TEST_F(NtfsImage, FailedUnmountStillFreesTheVolume) {
    ImageFileDevice device(image);
    Volume volume = mount(device, false);
    ASSERT_NE(volume, nullptr);
    // Gives the unmount something it still has to write, so that the write fault below takes
    // effect.
    ASSERT_EQ(ntfsb_set_label(volume.get(), "Lost"), 0);
    // Set far above the number of writes an unmount of this small volume needs, so retries fail as
    // well.
    device.faults.failWrites = 1000000;
    device.faults.writeErrno = ENXIO;
    // release() has given up ownership, so if the failing call did not free the volume nothing
    // else would. The pointer must not be used afterwards, whatever the result.
    EXPECT_LT(ntfsb_umount(volume.release()), 0);
    // The leak checker of the sanitizer build sees anything left behind.
}

TEST_F(NtfsImage, FailedMountsLeaveNothingBehind) {
    // One MiB of zeros, which the probe test refuses with -EINVAL as well; mount returns null and
    // hands out the same errno as a positive number.
    MemoryDevice memory(1 << 20);
    ntfsb_device_callbacks cb = memory.callbacks();
    int error = 0;
    EXPECT_EQ(ntfsb_mount("test", &cb, false, &error), nullptr);
    EXPECT_EQ(error, EINVAL);
    EXPECT_EQ(ntfsb_mount("test", nullptr, false, &error), nullptr);
    EXPECT_EQ(error, EINVAL);

    // A device that fails every read.
    ImageFileDevice device(image);
    // A predicate and not a count, so the fault does not wear off however often the mount tries
    // again.
    device.faults.failIf = [](bool, uint64_t, size_t) { return true; };
    cb = device.callbacks();
    EXPECT_EQ(ntfsb_mount("test", &cb, true, &error), nullptr);
    EXPECT_EQ(error, EIO);
    // The error pointer is optional: the same failure must also work without a place to store the
    // errno.
    EXPECT_EQ(ntfsb_mount("test", &cb, true, nullptr), nullptr);

    EXPECT_EQ(ntfsb_umount(nullptr), -EINVAL);
    // Without a volume the answers are the cautious ones: read-only, and nothing to sync.
    EXPECT_TRUE(ntfsb_is_readonly(nullptr));
    EXPECT_FALSE(ntfsb_needs_sync(nullptr));
    EXPECT_EQ(ntfsb_sync(nullptr), -EINVAL);
    EXPECT_EQ(ntfsb_flush_all(nullptr), -EINVAL);
}

// Without the cache (a device block larger than its 4 KiB blocks) records are written to the
// device as they are synced, and a failure there is what sync returns.
TEST_F(NtfsImage, SyncFailuresWithoutTheCacheAreReported) {
    ImageFileDevice device(image, true, 8192);
    Volume volume = mount(device, false);
    ASSERT_NE(volume, nullptr);
    uint64_t mft = 0;
    ASSERT_EQ(ntfsb_create(volume.get(), NTFSB_ROOT_MFT, "file", NTFSB_TYPE_REGULAR, nullptr, &mft),
              0);
    // Kept open across the syncs below, so that the change of its times stays with the open file
    // until sync writes it.
    ntfsb_file *file = ntfsb_file_open(volume.get(), mft, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ntfsb_file_write(file, 0, "data", 4), 4);
    // Gets the new file and its data onto the device first, leaving only the two later changes to
    // meet the fault.
    ASSERT_EQ(ntfsb_sync(volume.get()), 0);
    // Fails writes only; reads still work, so the error that sync returns comes from writing.
    device.faults.failIf = [](bool isWrite, uint64_t, size_t) { return isWrite; };
    // Changes that stay in memory until sync: the open file's times, $Volume's label.
    const timespec time{1'000'000'000, 0};
    ASSERT_EQ(ntfsb_set_times(volume.get(), mft, nullptr, &time, nullptr, nullptr), 0);
    ASSERT_EQ(ntfsb_set_label(volume.get(), ""), 0);
    EXPECT_TRUE(ntfsb_needs_sync(volume.get()));
    EXPECT_EQ(ntfsb_sync(volume.get()), -EIO);
    // A failed sync must not forget the changes: they stay marked as pending, and the next sync
    // writes them once the device works again.
    EXPECT_TRUE(ntfsb_needs_sync(volume.get()));
    device.faults.failIf = nullptr;
    EXPECT_EQ(ntfsb_sync(volume.get()), 0);
    EXPECT_FALSE(ntfsb_needs_sync(volume.get()));
    EXPECT_EQ(ntfsb_file_close(file), 0);
    ASSERT_EQ(ntfsb_umount(volume.release()), 0);
    EXPECT_EQ(labelByNtfsLabel(), "");
    auto cat = runCommand({"ntfscat", image.string(), "file"});
    EXPECT_EQ(cat.output, "data");
    expectNtfsfixClean();
}

TEST_F(NtfsImage, SyncFailureIsReported) {
    ImageFileDevice device(image);
    Volume volume = mount(device, false);
    ASSERT_NE(volume, nullptr);
    ASSERT_EQ(ntfsb_set_label(volume.get(), "Pending"), 0);
    // One failed write with a chosen errno: sync must pass on that errno, not a general -EIO.
    device.faults.failWrites = 1;
    device.faults.writeErrno = ENOSPC;
    EXPECT_EQ(ntfsb_sync(volume.get()), -ENOSPC);
    EXPECT_TRUE(ntfsb_needs_sync(volume.get()));
    // The write fault is used up, so this sync gets as far as flushing the device and fails there.
    // The third one finds no fault left and must succeed with the label still intact.
    device.faults.failSyncs = 1;
    EXPECT_EQ(ntfsb_sync(volume.get()), -EIO);
    ASSERT_EQ(ntfsb_sync(volume.get()), 0);
    ASSERT_EQ(ntfsb_umount(volume.release()), 0);
    EXPECT_EQ(labelByNtfsLabel(), "Pending");
    expectNtfsfixClean();
}

} // namespace
