// A real tarsel-helper with the signed tarsel-ntfs beside it, on an NTFS partition of a loop
// device (MBR, its partition added with partx) that is opted in as a test drive: remount from
// ntfs-3g to Tarsel read-and-write and back to read-only, unmount, check and format through the
// real tool, with ntfs-3g's own tools reading what it wrote.
#include "HelperProcess.h"

#include "Drives/MountTable.h"

#include <gmock/gmock.h>

namespace Tarsel::Helper::test {
namespace {

using ::testing::HasSubstr;

const std::string diskutil = "/usr/libexec/tarsel/diskutil";

// A loop device over an MBR image with one NTFS partition, listed as a test drive.
class NTFSDrive {
public:
    NTFSDrive() {
        image_ = dir / "drive.img";
        run({"truncate", "-s", "64M", image_.string()});
        const fs::path table = dir / "table";
        writeFile(table, "label: dos\nstart=2048, type=7\n");
        run({"sh", "-c", "sfdisk -q '" + image_.string() + "' < '" + table.string() + "'"});
        disk_ = tarsel::test::runCommand({"losetup", "-f", "--show", image_.string()}).output;
        disk_.erase(disk_.find_last_not_of('\n') + 1);
        run({"partx", "-a", disk_});
        partition_ = disk_ + "p1";
        label_ = "Helper Test " + std::to_string(::getpid());
        run({"mkntfs", "-Q", "-F", "-L", label_, partition_});
        fs::create_directories("/etc/tarsel/test-drives.d");
        optIn_ = "/etc/tarsel/test-drives.d/helper-test-" + std::to_string(::getpid());
        writeFile(optIn_, image_.string() + "\n");
        run({"udevadm", "settle"});
    }
    ~NTFSDrive() {
        for (const auto &entry : mountTable()) {
            if (entry.device == partition_) {
                tarsel::test::runCommand({"umount", entry.mountPoint});
            }
        }
        fs::remove(optIn_);
        tarsel::test::runCommand({"partx", "-d", disk_});
        tarsel::test::runCommand({"losetup", "-d", disk_});
    }

    std::string name() const { return fs::path(partition_).filename().string(); }
    const std::string &partition() const { return partition_; }
    const std::string &label() const { return label_; }
    std::optional<MountEntry> mount() const { return mountEntryForDevice(partition_); }

    tarsel::test::TempDir dir;

private:
    static void run(const std::vector<std::string> &argv) {
        const auto result = tarsel::test::runCommand(argv);
        ASSERT_EQ(result.exitCode, 0) << argv[0] << ": " << result.output;
    }
    fs::path image_;
    std::string disk_;
    std::string partition_;
    std::string label_;
    fs::path optIn_;
};

TEST(Remount, AnNTFSPartitionMovesFromNtfs3gToTarselAndBackAndIsCheckedAndFormatted) {
    if (!tarsel::test::isRoot() || !fs::exists(diskutil)) {
        GTEST_SKIP() << "needs root and the installed diskutil (scripts/install)";
    }
    NTFSDrive drive;
    ASSERT_FALSE(drive.partition().empty());
    if (tarsel::test::runCommand({diskutil, "info", "-plist", drive.name()}).exitCode != 0) {
        GTEST_SKIP() << "diskutil can't see the drive (udisks2 isn't running: scripts/services)";
    }
    HelperProcess helper;
    copyProgram(std::string(TARSEL_BIN_DIR) + "/tarsel-ntfs", helper.dir / "tarsel-ntfs");
    auto connection = helper.connect();
    const auto remount = [&](bool readOnly) {
        return call(*connection, R"({"remount":{"_0":{"bsdName":")" + drive.name() +
                                     R"(","readOnly":)" + (readOnly ? "true" : "false") +
                                     R"(,"force":false}}})");
    };
    const auto request = [&](const std::string &kind, const std::string &fields) {
        return call(*connection, "{\"" + kind + R"(":{"_0":{"bsdName":")" + drive.name() + "\"," +
                                     fields + "}}}");
    };

    const fs::path ntfs3g = drive.dir / "ntfs-3g";
    fs::create_directory(ntfs3g);
    ASSERT_EQ(tarsel::test::runCommand({"ntfs-3g", "-o", "ro", drive.partition(), ntfs3g.string()})
                  .exitCode,
              0);
    const std::string mountPoint = "/media/root/" + drive.label();
    EXPECT_EQ(remount(false), R"({"value":{"mountPoint":")" + mountPoint + R"(","volumeName":")" +
                                  drive.label() + "\"}}");
    auto entry = drive.mount();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mountPoint, mountPoint);
    EXPECT_EQ(entry->fsType, "tarsel");
    EXPECT_FALSE(entry->isReadOnly);
    writeFile(fs::path(mountPoint) / "written.txt", "through the helper\n");

    EXPECT_THAT(remount(true), HasSubstr(mountPoint));
    entry = drive.mount();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isReadOnly);
    EXPECT_EQ(tarsel::test::readFile(fs::path(mountPoint) / "written.txt"), "through the helper\n");
    EXPECT_THAT(request("checkNTFS", R"("repair":false)"), HasSubstr("deviceBusy"));

    EXPECT_EQ(request("unmount", R"("force":false)"), R"({"value":{"unmounted":true}})");
    EXPECT_FALSE(drive.mount());
    EXPECT_FALSE(fs::exists(mountPoint));
    EXPECT_EQ(request("unmount", R"("force":false)"), R"({"value":{"unmounted":true}})");

    EXPECT_THAT(request("checkNTFS", R"("repair":false)"), HasSubstr(R"("exitCode":0)"));
    EXPECT_THAT(request("formatNTFS", R"("label":"  --Formatted","partitionOffset":2048)"),
                HasSubstr(R"("exitCode":0)"));
    const auto label = tarsel::test::runCommand({"ntfslabel", drive.partition()});
    EXPECT_EQ(label.output, "Formatted\n");
}

} // namespace
} // namespace Tarsel::Helper::test
