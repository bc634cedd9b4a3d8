/*
 * Runs Diskutil against a fake program whose answers are property-list files, so that parsing,
 * fallbacks and errors can be tested without real disks. A test first writes or copies answers
 * into its temporary folder and then queries a Diskutil pointed at that folder; a query with no
 * answer file fails like a failed command. The fragment helpers nest to build those answers as
 * text. The tests go from single-disk information, through whole-disk names and the system's own
 * disks, to the candidate list that combines them.
 */
#include "Drives/Core/Diskutil.h"

#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Tarsel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string fixtures = std::string(TARSEL_TEST_SOURCE_DIR) + "/fixtures";

// Property-list fragments for fixtures written by the tests.
std::string str(const std::string &text) {
    // The text goes in unescaped, so it must not contain characters such as & or <.
    return "<string>" + text + "</string>";
}
std::string integer(long long value) {
    return "<integer>" + std::to_string(value) + "</integer>";
}
// Takes text and not a double, so that the property list holds exactly the digits the test chose.
std::string real(const std::string &value) {
    return "<real>" + value + "</real>";
}
std::string boolean(bool value) {
    return value ? "<true/>" : "<false/>";
}
std::string array(const std::vector<std::string> &elements) {
    std::string xml = "<array>";
    for (const auto &e : elements) {
        xml += e;
    }
    return xml + "</array>";
}
// Takes a list of pairs and not a map, so entries stay in the order written.
std::string dict(const std::vector<std::pair<std::string, std::string>> &entries) {
    std::string xml = "<dict>";
    for (const auto &[key, value] : entries) {
        xml += "<key>" + key + "</key>" + value;
    }
    return xml + "</dict>";
}
std::string plist(const std::string &root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + root +
           "</plist>\n";
}

// A diskutil that prints the property lists a test puts in its folder (see fake-diskutil).
class FakeDiskutil : public ::testing::Test {
protected:
    // Turns the command's arguments into a file name: "info -plist /" becomes
    // "info_-plist_@.plist", because a slash can't be part of a file name. Answering the same
    // arguments again overwrites the earlier answer.
    void answer(const std::string &arguments, const std::string &output) {
        std::string name = arguments;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '/', '@');
        std::ofstream(dir / (name + ".plist")) << output;
    }
    // The fixture must already carry the name that answer() would give it, since it is copied
    // unchanged. The copy throws if that answer already exists.
    void answerWithFixture(const std::string &file) {
        std::filesystem::copy_file(fixtures + "/" + file, dir / file);
    }
    // Builds a new object at each call, so two queries in one test share nothing but the files in
    // dir. A test can therefore add or remove an answer between them and see the effect.
    Diskutil diskutil() const {
        return Diskutil(std::string(TARSEL_TEST_SOURCE_DIR) + "/fake-diskutil",
                        Environment{{"FIXTURES", dir.path().string()}, {"PATH", "/usr/bin:/bin"}},
                        Platform::macDeviceNames());
    }

    tarsel::test::TempDir dir;
};

using DiskutilInfo = FakeDiskutil;

TEST_F(DiskutilInfo, ReadsEveryFieldOfAPartition) {
    answerWithFixture("info_-plist_disk4s1.plist");
    auto info = diskutil().info("disk4s1");
    ASSERT_TRUE(info.hasValue()) << info.error().description();
    // One comparison against a full value covers the optional texts, the flags and the sizes
    // together.
    DiskInfo expected{
        .bsdName = "disk4s1",
        .deviceNode = "/dev/disk4s1",
        .parentWholeDisk = "disk4",
        .volumeName = "Backup",
        .mountPoint = "/Volumes/Backup",
        .filesystemType = "ntfs",
        .filesystemName = "Windows NT File System (NTFS)",
        .content = "Windows_NTFS",
        .isInternal = false,
        .isRemovableMedia = false,
        .isWritableMedia = true,
        .isEjectable = true,
        .totalSize = 500107862016,
        .freeSpace = 123456789504,
        .volumeUUID = "0B5F7A2C-9D14-4C8E-8E3A-51A6C2D90F17",
        .busProtocol = "USB",
        .mediaName = "Backup", // MediaName is empty, so IORegistryEntryName counts
    };
    EXPECT_EQ(*info, expected);
}

TEST_F(DiskutilInfo, FallsBackOnMissingEmptyAndMistypedKeys) {
    // Preferred keys are empty or of the wrong type here, and where a second key exists it holds a
    // usable value. Each result below thus shows whether the fallback was reached or a default was
    // used.
    answer("info -plist disk9s1", plist(dict({{"DeviceIdentifier", str("disk9s1")},
                                              {"DeviceNode", str("")},
                                              {"ParentWholeDisk", integer(9)},
                                              {"VolumeName", str("")},
                                              {"FilesystemName", integer(1)},
                                              {"FilesystemUserVisibleName", str("ExFAT")},
                                              {"RemovableMedia", str("yes")},
                                              {"Removable", boolean(true)},
                                              {"Ejectable", integer(1)},
                                              {"WritableMedia", str("true")},
                                              {"TotalSize", str("100")},
                                              {"Size", real("1536.75")},
                                              {"FreeSpace", boolean(true)},
                                              {"APFSContainerFree", integer(42)},
                                              {"VolumeUUID", str("")},
                                              {"DiskUUID", str("D1")},
                                              {"MediaName", integer(3)}})));
    auto info = diskutil().info("disk9s1");
    ASSERT_TRUE(info.hasValue()) << info.error().description();
    EXPECT_EQ(info->deviceNode, "/dev/disk9s1");
    // The integer 9 is no name, so the disk's own identifier stands in. It is taken whole and not
    // shortened to disk9.
    EXPECT_EQ(info->parentWholeDisk, "disk9s1");
    EXPECT_EQ(info->volumeName, std::nullopt);
    EXPECT_EQ(info->mountPoint, std::nullopt);
    EXPECT_EQ(info->filesystemName, "ExFAT");
    EXPECT_TRUE(info->isInternal); // a disk that does not say is taken for internal
    // The text "yes" in RemovableMedia is not a boolean, so Removable decides.
    EXPECT_TRUE(info->isRemovableMedia);
    // Neither the integer 1 nor the text "true" passes for a boolean, and these two flags have no
    // second key here, so both end up false.
    EXPECT_FALSE(info->isEjectable);
    EXPECT_FALSE(info->isWritableMedia);
    // TotalSize is text and is passed over. Size is the real number 1536.75, whose fraction is cut
    // off rather than rounded up to 1537.
    EXPECT_EQ(info->totalSize, 1536);
    // A boolean is not accepted as a number either, so the 42 of APFSContainerFree is used.
    EXPECT_EQ(info->freeSpace, 42);
    // An empty UUID counts as missing, which lets DiskUUID take its place.
    EXPECT_EQ(info->volumeUUID, "D1");
    EXPECT_EQ(info->mediaName, std::nullopt);
}

TEST_F(DiskutilInfo, TakesAnEmptyDeviceIdentifierAndDefaultsTheRest) {
    answer("info -plist disk3", plist(dict({{"DeviceIdentifier", str("")}})));
    auto info = diskutil().info("disk3");
    ASSERT_TRUE(info.hasValue()) << info.error().description();
    // An identifier that is present but empty is accepted, unlike a missing one, and the name that
    // was asked for does not replace it. The device node is then the bare "/dev/" prefix. The
    // members left out here are compared with their defaults.
    EXPECT_EQ(*info, (DiskInfo{.bsdName = "", .deviceNode = "/dev/", .parentWholeDisk = ""}));
}

TEST_F(DiskutilInfo, ReportsEachKindOfFailure) {
    // The first three answers are valid property lists with the wrong contents: an array at the
    // root, no identifier, and an identifier that is a number. The last two can't be read as
    // property lists at all.
    answer("info -plist list", plist(array({dict({{"DeviceIdentifier", str("disk1")}})})));
    answer("info -plist noname", plist(dict({{"VolumeName", str("X")}})));
    answer("info -plist number", plist(dict({{"DeviceIdentifier", integer(4)}})));
    answer("info -plist garbage", "Disk information unavailable\n");
    answer("info -plist empty", "");
    struct Case {
        std::string name;
        DiskutilError error;
        std::string description;
    };
    // A missing and a mistyped identifier give the same error. No answer was written for disk9, so
    // that case goes through the fake program's own failure, whose message ends up in the error.
    const std::vector<Case> cases = {
        {"list", DiskutilError::unexpectedOutput("not a plist dictionary"),
         "Unexpected diskutil output (not a plist dictionary)."},
        {"noname", DiskutilError::unexpectedOutput("missing DeviceIdentifier"),
         "Unexpected diskutil output (missing DeviceIdentifier)."},
        {"number", DiskutilError::unexpectedOutput("missing DeviceIdentifier"),
         "Unexpected diskutil output (missing DeviceIdentifier)."},
        {"garbage", DiskutilError::unreadableOutput(),
         "The output of diskutil isn't a property list."},
        {"empty", DiskutilError::unreadableOutput(),
         "The output of diskutil isn't a property list."},
        {"disk9", DiskutilError::commandFailed("Could not find disk: info -plist disk9"),
         "diskutil failed: Could not find disk: info -plist disk9"},
    };
    for (const auto &c : cases) {
        auto info = diskutil().info(c.name);
        ASSERT_FALSE(info.hasValue()) << c.name;
        EXPECT_EQ(info.error(), c.error) << c.name;
        EXPECT_EQ(info.error().description(), c.description) << c.name;
    }

    // The temporary folder holds no file of this name, so the launch itself fails. The description
    // is then that of the launch error, without the "diskutil failed" prefix.
    auto missing = Diskutil(dir.path().string() + "/diskutil", std::nullopt).info("disk1");
    ASSERT_FALSE(missing.hasValue());
    EXPECT_EQ(missing.error(), DiskutilError::launch(ExecError::executableNotFound(
                                   dir.path().string() + "/diskutil")));
    EXPECT_EQ(missing.error().description(),
              "Command not found: " + dir.path().string() + "/diskutil");
}

TEST(DiskInfo, IsNTFSByTypeThenNameThenContent) {
    struct Case {
        std::optional<std::string> type, name, content;
        bool ntfs;
    };
    // The first value that is present decides alone: type, then name, then content. With the type
    // "exfat", an NTFS name and content change nothing, and with the name "ExFAT" the content is
    // not consulted. The type must match as a whole, though capitals don't matter, so "ntfs3"
    // fails; in a name it is enough that the word occurs.
    const std::vector<Case> cases = {
        {"NTFS", std::nullopt, std::nullopt, true},
        {"Tarsel", std::nullopt, std::nullopt, true},
        {"exfat", "NTFS", "Windows_NTFS", false},
        {"ntfs3", std::nullopt, std::nullopt, false},
        {std::nullopt, "Windows NT File System (ntfs)", std::nullopt, true},
        {std::nullopt, "ExFAT", "Windows_NTFS", false},
        {std::nullopt, std::nullopt, "Windows_NTFS", true},
        {std::nullopt, std::nullopt, "Microsoft Basic Data", false},
        {std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const auto &c : cases) {
        DiskInfo info{.filesystemType = c.type, .filesystemName = c.name, .content = c.content};
        EXPECT_EQ(info.isNTFS(), c.ntfs) << c.type.value_or("-") << "/" << c.name.value_or("-")
                                         << "/" << c.content.value_or("-");
    }
}

TEST(DiskutilWholeDisk, FollowsTheDeviceNameRules) {
    const Diskutil mac(std::string("diskutil"), std::nullopt, Platform::macDeviceNames());
    // Keeps "disk" and the digits right after it, and drops the rest: disk10s3 gives disk10, and
    // diskette, having no digits there, gives disk. A name that doesn't start with "disk" comes
    // back unchanged, which includes one with the /dev/ prefix.
    for (const auto &[name, whole] :
         std::vector<std::pair<std::string, std::string>>{{"disk4s2", "disk4"},
                                                          {"disk10s3", "disk10"},
                                                          {"disk12", "disk12"},
                                                          {"disk", "disk"},
                                                          {"diskette", "disk"},
                                                          {"/dev/disk4s1", "/dev/disk4s1"},
                                                          {"sdb1", "sdb1"}}) {
        EXPECT_EQ(mac.wholeDisk(name), whole) << name;
    }
}

using DiskutilSystemDisks = FakeDiskutil;

TEST_F(DiskutilSystemDisks, CollectsTheParentAndEveryPhysicalStore) {
    // The stores are partitions and are reduced to their disks, disk0s2 to disk0 and disk1s2 to
    // disk1, then joined with the parent disk3. The store with a number for a name and the bare
    // text disk7s1 are skipped without spoiling the others.
    answer("info -plist /",
           plist(dict({{"ParentWholeDisk", str("disk3")},
                       {"APFSPhysicalStores",
                        array({dict({{"APFSPhysicalStore", str("disk0s2")}}),
                               dict({{"APFSPhysicalStore", integer(1)}}), str("disk7s1"),
                               dict({{"APFSPhysicalStore", str("disk1s2")}})})}})));
    EXPECT_EQ(diskutil().systemWholeDisks(), (std::set<std::string>{"disk0", "disk1", "disk3"}));
}

TEST_F(DiskutilSystemDisks, GivesNothingWhenTheyCantBeTold) {
    EXPECT_EQ(diskutil().systemWholeDisks(), std::nullopt); // the command fails
    // The stores are text instead of an array and there is no parent. The result is no value
    // rather than an empty set, so a caller can tell "unknown" from a known set of disks.
    answer("info -plist /", plist(dict({{"APFSPhysicalStores", str("disk0s2")}})));
    EXPECT_EQ(diskutil().systemWholeDisks(), std::nullopt); // nothing found
}

using DiskutilCandidates = FakeDiskutil;

TEST_F(DiskutilCandidates, KeepsNTFSAndFATPartitionsOfExternalDisks) {
    // Only the external listing has an answer here; the missing internal one does not turn the
    // result into an error.
    answerWithFixture("list_-plist_external.plist");
    auto names = diskutil().candidatePartitions();
    ASSERT_TRUE(names.hasValue()) << names.error().description();
    // disk4s2 holds APFS; disk6s1 has no Content; the nameless and mistyped entries are skipped.
    EXPECT_THAT(*names, ElementsAre("disk4s1", "disk5", "disk6s1", "disk6s2"));
}

TEST_F(DiskutilCandidates, ListingWithoutDisksIsEmptyAndAFailedListingIsAnError) {
    // A listing without the AllDisksAndPartitions key is still a success with no partitions.
    answer("list -plist external", plist(dict({{"WholeDisks", array({})}})));
    auto empty = diskutil().candidatePartitions();
    ASSERT_TRUE(empty.hasValue());
    EXPECT_THAT(*empty, IsEmpty());

    // With its answer gone, the same query now fails, and a failed external listing is reported
    // instead of passing for an empty one.
    std::filesystem::remove(dir / "list_-plist_external.plist");
    auto failed = diskutil().candidatePartitions();
    ASSERT_FALSE(failed.hasValue());
    EXPECT_EQ(failed.error().kind, DiskutilError::Kind::commandFailed);
}

TEST_F(DiskutilCandidates, AddsInternalRemovableDisksThatDoNotHoldTheSystem) {
    // The external listing has to succeed, or the call would end in an error before internal disks
    // matter.
    answer("list -plist external", plist(dict({{"AllDisksAndPartitions", array({})}})));
    const auto partition = [](const std::string &name) {
        return dict({{"DeviceIdentifier", str(name)}, {"Content", str("Windows_NTFS")}});
    };
    // All three internal partitions have NTFS content, so only the facts about their disks can
    // tell them apart.
    answer("list -plist internal physical",
           plist(dict({{"AllDisksAndPartitions",
                        array({dict({{"DeviceIdentifier", str("disk0")},
                                     {"Partitions", array({partition("disk0s3")})}}),
                               dict({{"DeviceIdentifier", str("disk2")},
                                     {"Partitions", array({partition("disk2s1")})}}),
                               dict({{"DeviceIdentifier", str("disk5")},
                                     {"Partitions", array({partition("disk5s1")})}})})}})));
    const auto wholeDisk = [](const std::string &name, bool removable) {
        return plist(dict({{"DeviceIdentifier", str(name)},
                           {"Internal", boolean(true)},
                           {"RemovableMedia", boolean(removable)}}));
    };
    // disk0 stores the system's volume even though it says removable; disk2 is a card reader;
    // disk5 is a fixed internal disk.
    answer("info -plist disk0", wholeDisk("disk0", true));
    answer("info -plist disk2", wholeDisk("disk2", true));
    answer("info -plist disk5", wholeDisk("disk5", false));

    // While the system's disks can't be told, no internal disk is offered.
    auto withoutSystem = diskutil().candidatePartitions();
    // The call still succeeds. Even the card reader disk2 is held back, because nothing yet shows
    // that it isn't a system disk.
    ASSERT_TRUE(withoutSystem.hasValue());
    EXPECT_THAT(*withoutSystem, IsEmpty());

    answer("info -plist /",
           plist(dict(
               {{"ParentWholeDisk", str("disk3")},
                {"APFSPhysicalStores", array({dict({{"APFSPhysicalStore", str("disk0s2")}})})}})));
    auto names = diskutil().candidatePartitions();
    ASSERT_TRUE(names.hasValue());
    // The system's disks are now known as disk3 and disk0, the latter from the store disk0s2. That
    // rules out disk0s3, the missing removable flag rules out disk5s1, and disk2s1 remains.
    EXPECT_THAT(*names, ElementsAre("disk2s1"));
}

} // namespace
} // namespace Tarsel
