/*
 * Checks how a mountinfo table becomes a list of `MountEntry` values and how a mount is then found
 * in it by path or by device. Expected entries come from `entry`, wrapped in `fuse` where a FUSE
 * server is behind the mount, and are compared whole and in table order. Lookups run on the table
 * parsed from the shared fixture, while the cases about odd lines and FUSE types write small
 * tables of their own into a temporary folder. The source probe is state outside the table, so
 * `ScopedProbe` installs it for one test and removes it again.
 */
#include "Drives/Core/MountTable.h"

#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace Tarsel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// Built from a directory given at compile time, so the tests find the fixture whatever folder they
// are started in.
const std::string fixture = std::string(TARSEL_TEST_SOURCE_DIR) + "/fixtures/mountinfo";

// The ID comes first here, as in a mountinfo line, but last in the struct. A `root` of "/" means
// the whole volume is mounted; a bind mount of a folder has that folder instead.
MountEntry entry(uint64_t id, std::string mountPoint, std::string device, std::string type,
                 bool readOnly, std::string root = "/") {
    // Filled by position, so reordering the members of `MountEntry` would mix up the strings here
    // without a compile error. The FUSE members are not listed and keep their defaults.
    return {
        std::move(mountPoint), std::move(device), std::move(type), readOnly, std::move(root), id};
}

// The same entry, served by a FUSE server that `owner` mounted (its user_id).
MountEntry fuse(MountEntry entry, uid_t owner = 0) {
    // `entry` is a copy, so a plain entry passed in is not changed for the caller.
    entry.isFUSE = true;
    entry.userID = owner;
    return entry;
}

// The order matters as well as the contents: ID 50 is listed after 40 on the same mount point, and
// lookups by path depend on that.
TEST(MountTable, ReadsEveryMountWithTheSystemsTypeNamesAndReadOnlyFlags) {
    EXPECT_THAT(
        mountTable(fixture),
        ElementsAre(
            entry(22, "/", "/dev/sda2", "ext4", false),
            fuse(entry(40, "/media/My Drive", "/dev/sdb1", "tarsel", false)),
            fuse(entry(41, "/media/Backup", "/dev/sdb2", "tarsel", true), 1000), // ro mount
            entry(42, "/media/Windows", "/dev/sdc1", "ntfs", true),        // read-only superblock
            entry(43, "/media/OLD", "/dev/sdc2", "ntfs", false),
            entry(44, "/media/STICK", "/dev/sdd1", "msdos", false),
            entry(45, "/media/Mac", "/dev/sdd2", "hfs", false),
            entry(46, "/media/Cam \\ 1", "/dev/sdd3", "exfat", false), // escaped space, backslash
            fuse(entry(47, "/srv/photos", "/dev/sdb1", "tarsel", true, "/Photos")), // ro bind
            fuse(entry(48, "/media/ntfs-3g", "/dev/sde1", "fuseblk", false)),
            fuse(entry(49, "/run/user/1000/gvfs", "gvfsd-fuse", "fuse.gvfsd-fuse", false), 1000),
            fuse(entry(50, "/media/My Drive", "/srv/disk.img", "tarsel", false)))); // on 40
}

// The source probe stands in for udisks2: it names what is on a device.
class ScopedProbe {
public:
    explicit ScopedProbe(std::map<std::string, std::string> types) : types_(std::move(types)) {
        // The installed function holds `this`, so the object must stay where it is for as long as
        // the probe is set.
        setSourceFileSystemProbe([this](const std::string &device) -> std::optional<std::string> {
            // Recorded before the lookup, so devices the map doesn't know are in the list too.
            asked.push_back(device);
            auto found = types_.find(device);
            return found == types_.end() ? std::nullopt : std::optional(found->second);
        });
    }
    // Without this reset the next `mountTable` call could reach a probe whose object is gone.
    ~ScopedProbe() { setSourceFileSystemProbe(nullptr); }
    std::vector<std::string> asked;

private:
    std::map<std::string, std::string> types_;
};

// The seven lines differ in one respect each: a device the probe calls NTFS under `fuseblk` and
// `fuse`, one it calls exFAT, one it doesn't know, a FUSE type with its own name, a source that is
// no device path, and a mount that is not FUSE.
TEST(MountTable, APlainFUSEMountOfANTFSDeviceIsNTFS) {
    tarsel::test::TempDir dir;
    const auto file = dir / "mountinfo";
    std::ofstream(file) << "40 22 8:65 / /media/a rw - fuseblk /dev/sde1 rw\n"
                        << "41 22 8:66 / /media/b rw - fuse /dev/sde2 rw\n"
                        << "42 22 8:67 / /media/c rw - fuseblk /dev/sde3 rw\n"
                        << "43 22 8:68 / /media/d rw - fuseblk /dev/sde4 rw\n"
                        << "44 22 0:50 / /media/e rw - fuse.sshfs /dev/sde1 rw\n"
                        << "45 22 0:51 / /media/f rw - fuse ntfs-image rw\n"
                        << "46 22 8:65 / /media/g rw - exfat /dev/sde1 rw\n";
    // Without a probe the type names stay as the table gives them.
    const std::vector<std::string> unprobed = {"fuseblk",    "fuse", "fuseblk", "fuseblk",
                                               "fuse.sshfs", "fuse", "exfat"};
    const auto types = [](const std::vector<MountEntry> &table) {
        std::vector<std::string> names;
        for (const auto &entry : table) {
            names.push_back(entry.fsType);
        }
        return names;
    };
    EXPECT_EQ(types(mountTable(file.string())), unprobed);

    ScopedProbe probe({{"/dev/sde1", "ntfs"}, {"/dev/sde2", "ntfs"}, {"/dev/sde3", "exfat"}});
    EXPECT_THAT(types(mountTable(file.string())),
                ElementsAre("ntfs", "ntfs", "fuseblk", "fuseblk", "fuse.sshfs", "fuse", "exfat"));
    // Only plain FUSE mounts of devices are asked about: a type that names its format is kept.
    EXPECT_THAT(probe.asked, ElementsAre("/dev/sde1", "/dev/sde2", "/dev/sde3", "/dev/sde4"));

    // Parsing the same file again gives the old names back, so no probe answer is remembered
    // between calls. The destructor of `probe` later repeats this reset.
    setSourceFileSystemProbe(nullptr);
    EXPECT_EQ(types(mountTable(file.string())), unprobed);
}

// A missing file gives an empty list and not an error, and a line that can't be parsed does not
// end the reading: ID 23 comes after it and is still found.
TEST(MountTable, UnreadableTableIsEmptyAndBadLinesAreSkipped) {
    tarsel::test::TempDir dir;
    EXPECT_THAT(mountTable((dir / "missing").string()), IsEmpty());
    const auto file = dir / "mountinfo";
    std::ofstream(file) << "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                        << "this is not a mount\n"
                        << "23 22 8:17 / /media/X rw - exfat /dev/sdb1 rw\n";
    EXPECT_THAT(mountTable(file.string()),
                ElementsAre(entry(22, "/", "/dev/sda2", "ext4", false),
                            entry(23, "/media/X", "/dev/sdb1", "exfat", false)));
}

TEST(MountTable, FindsOnlyAMountPointItselfByPath) {
    const auto table = mountTable(fixture);
    struct Case {
        std::string path;
        std::optional<uint64_t> found; // the mount's ID
    };
    // IDs 40 and 50 share a mount point and the later one wins. Trailing and doubled slashes, "."
    // and ".." don't matter, but letter case does, and a folder below or above a mount point finds
    // nothing.
    const std::vector<Case> cases = {
        {"/media/My Drive", 50}, // the image stacked on the drive is what the path shows
        {"/media/My Drive/", 50},          {"/media/My Drive/../My Drive", 50},
        {"/media/./Backup//", 41},         {"/", 22},
        {"/media/my drive", std::nullopt}, {"/media/My Drive/Folder", std::nullopt},
        {"/media", std::nullopt},
    };
    for (const auto &c : cases) {
        auto found = mountEntryForPath(c.path, table);
        // Comparing optionals tells "no mount" apart from "the wrong mount" in one check.
        EXPECT_EQ(found ? std::optional(found->mountID) : std::nullopt, c.found) << c.path;
    }
}

// /dev/sdb1 is mounted twice, once whole and once as /Photos. The entry with root "/" is preferred
// whatever the order, and the bind mount is used when nothing else is left.
TEST(MountTable, FindsADeviceByItsExactNodePathPreferringTheWholeVolume) {
    const auto table = mountTable(fixture);
    EXPECT_EQ(mountEntryForDevice("/dev/sdc1", table)->mountPoint, "/media/Windows");
    EXPECT_EQ(mountEntryForDevice("sdc1", table), std::nullopt);
    EXPECT_EQ(mountEntryForDevice("/dev/rsdc1", table), std::nullopt);

    // A bind mount of a folder listed before the volume's own mount.
    const std::vector<MountEntry> bindFirst = {
        entry(47, "/srv/photos", "/dev/sdb1", "tarsel", true, "/Photos"),
        entry(40, "/media/My Drive", "/dev/sdb1", "tarsel", false)};
    EXPECT_EQ(mountEntryForDevice("/dev/sdb1", bindFirst)->mountPoint, "/media/My Drive");
    // With only the bind mount left the device still counts as mounted.
    EXPECT_EQ(mountEntryForDevice("/dev/sdb1", {bindFirst[0]})->mountPoint, "/srv/photos");
}

// Reads the live table, so it needs a system with /proc mounted. The values depend on the machine,
// hence only the two mounts that can be counted on are looked for.
TEST(MountTable, ReadsThisProcesssTable) {
    const auto table = mountTable();
    EXPECT_THAT(table, Contains(Field(&MountEntry::mountPoint, "/")));
    EXPECT_THAT(table, Contains(Field(&MountEntry::fsType, "proc")));
    ASSERT_TRUE(mountEntryForPath("/proc/."));
}

} // namespace
} // namespace Tarsel
