/*
 * Parses mount table text in the mountinfo format, finds the mount on top at a path and the mounts
 * of a source, and splits the option lists that such lines carry. The inputs are short tables
 * written out here, so no mount is made and no root is needed. Lookups by path take records that
 * are already parsed, while lookups by source read a file, which the test supplies. A missing
 * table file counts as an empty table.
 */
#include "Platform/System/MountTable.h"
#include "Platform/System/OptionList.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/sysmacros.h>

#include <fstream>

namespace {

using Platform::MountRecord;

// Of these eight lines five are mounts: 22, 40, 41, 42 and 44. The plain sentence, the line
// without a separator and the one whose ID is no number must be skipped without ending the parse.
const char *table =
    "22 1 8:2 / / rw,relatime shared:1 master:3 - ext4 /dev/sda2 rw,errors=remount-ro\n"
    // No optional fields, escapes in the path and the source, read-only file system.
    "40 22 8:17 /Photos /media/My\\040Drive\\011\\134 ro,nosuid - fuseblk.tarsel /dev/my\\040disk "
    "rw,user_id=0\n"
    "this is not a mount\n"
    "41 22 0:52 / /tmp/x rw - tmpfs  rw\n"   // no source
    "42 22 0:53 / /tmp/y rw - tmpfs tmpfs\n" // an old kernel: no super options
    "43 22 0:54 / /tmp/z rw shared:9\n"      // no separator
    "x 22 0:55 / /tmp/w rw - tmpfs tmpfs rw\n"
    "44 22 0:56 / /tmp/v rw - tmpfs tmpfs ro,size=10k\n";

TEST(PlatformMountTable, ReadsEveryFieldOfEachMountAndSkipsOtherLines) {
    auto mounts = Platform::parseMountTable(table);
    ASSERT_EQ(mounts.size(), 5u);
    const MountRecord &root = mounts[0];
    EXPECT_EQ(root.id, 22u);
    EXPECT_EQ(root.parentId, 1u);
    // The field 8:2 is kept as a device number, so it can be compared with one from stat.
    EXPECT_EQ(root.device, makedev(8, 2));
    EXPECT_EQ(root.root, "/");
    EXPECT_EQ(root.mountPoint, "/");
    EXPECT_EQ(root.mountOptions, "rw,relatime");
    EXPECT_EQ(root.fsType, "ext4");
    EXPECT_EQ(root.source, "/dev/sda2");
    EXPECT_EQ(root.superOptions, "rw,errors=remount-ro");
    EXPECT_FALSE(root.readOnly);

    const MountRecord &drive = mounts[1];
    // Octal escapes: \040 is a space, \011 a tab and \134 a backslash. The doubled backslashes in
    // the table are only C++ quoting.
    EXPECT_EQ(drive.mountPoint, "/media/My Drive\t\\");
    EXPECT_EQ(drive.source, "/dev/my disk");
    EXPECT_EQ(drive.root, "/Photos");
    EXPECT_EQ(drive.fsType, "fuseblk.tarsel");
    // Its super options say rw, while mount 44 has rw on the mount and ro on the file system.
    // Either one makes the record read-only.
    EXPECT_TRUE(drive.readOnly); // the mount is read-only
    // Taken from user_id=0 in the super options. Zero is a real owner, root, and so must differ
    // from no value.
    EXPECT_EQ(drive.userID, std::optional<uid_t>(0)); // a FUSE mount's owner
    EXPECT_EQ(root.userID, std::nullopt);

    // A line without a source still gives a record, as does the next one without super options.
    EXPECT_EQ(mounts[2].source, "");
    EXPECT_EQ(mounts[3].superOptions, "");
    EXPECT_EQ(mounts[4].id, 44u);
    EXPECT_TRUE(mounts[4].readOnly); // the file system is read-only

    tarsel::test::TempDir dir;
    EXPECT_TRUE(Platform::readMountTable((dir / "missing").string()).empty());
}

TEST(PlatformMountTable, TheVisibleMountIsTheOneOnTopWhateverTheOrder) {
    // 50 sits on 40, and 60 on 50; the listing need not be in that order.
    auto mounts = Platform::parseMountTable("60 50 0:60 / /media/Disk rw - fuse.tarsel /c rw\n"
                                            "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                                            "40 22 0:40 / /media/Disk rw - fuse.tarsel /a rw\n"
                                            "41 40 0:41 / /media/Disk/inner rw - tmpfs tmpfs rw\n"
                                            "50 40 0:50 / /media/Disk rw - fuse.tarsel /b rw\n");
    // All three mounts share the path. 50 has 40 as its parent and 60 has 50, so 60 is the one
    // that nothing covers, although it is listed first.
    EXPECT_EQ(Platform::visibleMountAt(mounts, "/media/Disk")->id, 60u);
    // Mount 41 hangs on 40, which is covered, and is still the answer for its own path.
    EXPECT_EQ(Platform::visibleMountAt(mounts, "/media/Disk/inner")->id, 41u);
    EXPECT_EQ(Platform::visibleMountAt(mounts, "/")->id, 22u);
    // Case counts, and a path with no mount of its own gives nothing: the mount above it is not
    // used instead.
    EXPECT_FALSE(Platform::visibleMountAt(mounts, "/media/disk"));
    EXPECT_FALSE(Platform::visibleMountAt(mounts, "/media"));
}

TEST(PlatformMountTable, MountsOfASourceAreFoundByItsExactPath) {
    tarsel::test::TempDir dir;
    const auto file = dir / "mountinfo";
    std::ofstream(file) << "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                        << "50 22 0:50 / /media/A rw - fuse.tarsel /srv/My\\040Disk.img rw\n"
                        << "51 22 0:51 / /media/B rw - fuse.tarsel /srv/My\\040Disk.img2 rw\n"
                        << "52 22 0:52 /x /media/C ro - fuse.tarsel /srv/My\\040Disk.img rw\n";
    // Given with a plain space, so the escaped source must be decoded before it is compared. The
    // name ending in img2 must not match as a longer form of the same path.
    auto mounts = Platform::mountsOfSource("/srv/My Disk.img", file.string());
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0].mountPoint, "/media/A");
    // A mount of the subfolder /x still belongs to the source.
    EXPECT_EQ(mounts[1].root, "/x");
    EXPECT_TRUE(Platform::mountsOfSource("/srv/My Disk", file.string()).empty());
    EXPECT_TRUE(Platform::mountsOfSource("/srv/x", (dir / "missing").string()).empty());
}

TEST(OptionList, PartsAreTrimmedAndMatchedExactly) {
    using Platform::optionParts;
    // Spaces and tabs around a part go, and parts with nothing left are dropped. The result holds
    // views into the given text, which here is a literal and so outlives them.
    EXPECT_EQ(optionParts(" rw, uid=1000 ,\tro\t,,umask=022,"),
              (std::vector<std::string_view>{"rw", "uid=1000", "ro", "umask=022"}));
    EXPECT_TRUE(optionParts("").empty());
    EXPECT_TRUE(optionParts(" , ,").empty());

    EXPECT_TRUE(Platform::hasOption("rw,nosuid, ro", "ro"));
    // Another case, a longer word and the same name with a value are all different options.
    EXPECT_FALSE(Platform::hasOption("rw,RO,rdonly,ro=1", "ro"));

    // A list, the name to look up and its expected value. In fsname=a=b only the first equals sign
    // divides name from value, and uidx must not be taken for uid.
    struct Case {
        const char *list;
        const char *name;
        std::optional<std::string_view> value;
    } cases[] = {
        {"rw,uid=1000,uid=0", "uid", "1000"}, // the first one
        {"uidx=5,uid=7", "uid", "7"},         {"uid=", "uid", ""},
        {"uid,gid=3", "uid", std::nullopt}, // no value
        {"rw", "uid", std::nullopt},          {"fsname=a=b", "fsname", "a=b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Platform::optionValue(c.list, c.name), c.value) << c.list;
}

} // namespace
