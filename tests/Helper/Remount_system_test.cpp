// A real tarsel-helper with the signed tarsel-ntfs beside it, on an NTFS partition of a loop
// device (MBR, its partition added with partx) that is opted in as a test drive: remount from
// ntfs-3g to Tarsel read-and-write and back to read-only, unmount, check and format through the
// real tool, with ntfs-3g's own tools reading what it wrote.
#include "HelperProcess.h"

#include "Drives/Core/MountTable.h"

#include "MountHelpers.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <fstream>

namespace Tarsel::Helper::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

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

    // Writes a hiberfil.sys that begins with "hibr" into the root, as Windows leaves a volume it
    // hibernated on, through ntfs-3g's own driver.
    void hibernate() {
        const fs::path point = dir / "hibernate";
        fs::create_directory(point);
        run({"ntfs-3g", partition_, point.string()});
        std::string header(8192, '\0');
        header.replace(0, 4, "hibr");
        std::ofstream(point / "hiberfil.sys", std::ios::binary) << header;
        run({"umount", point.string()}); // fuseblk: ntfs-3g has written everything out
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

std::string remountRequest(const NTFSDrive &drive, bool readOnly) {
    return R"({"remount":{"_0":{"bsdName":")" + drive.name() + R"(","readOnly":)" +
           (readOnly ? "true" : "false") + R"(,"force":false}}})";
}

// Whether the test can run: root, the installed stand-in, and udisks2 seeing the drive.
bool canRun(const NTFSDrive &drive) {
    return tarsel::test::isRoot() && fs::exists(diskutil) && !drive.partition().empty() &&
           tarsel::test::runCommand({diskutil, "info", "-plist", drive.name()}).exitCode == 0;
}
const char *cantRun = "needs root, the installed diskutil (scripts/install) and udisks2 "
                      "(scripts/services)";

TEST(Remount, AnNTFSPartitionMovesFromNtfs3gToTarselAndBackAndIsCheckedAndFormatted) {
    NTFSDrive drive;
    if (!canRun(drive)) {
        GTEST_SKIP() << cantRun;
    }
    HelperProcess helper;
    copyProgram(std::string(TARSEL_BIN_DIR) + "/tarsel-ntfs", helper.dir / "tarsel-ntfs");
    auto connection = helper.connect();
    const auto remount = [&](bool readOnly) {
        return call(*connection, remountRequest(drive, readOnly));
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

TEST(Remount, AHibernatedVolumeAskedForWriteAccessStaysMountedReadOnlyAndIsAnsweredMountFailed) {
    NTFSDrive drive;
    if (!canRun(drive)) {
        GTEST_SKIP() << cantRun;
    }
    drive.hibernate();
    HelperProcess helper;
    auto connection = helper.connect();

    const std::string answer = call(*connection, remountRequest(drive, false));
    EXPECT_THAT(answer, HasSubstr(R"("code":"mountFailed")"));
    EXPECT_THAT(answer, HasSubstr("The volume was mounted read-only, not with write access."));
    auto entry = drive.mount();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mountPoint, "/media/root/" + drive.label());
    EXPECT_EQ(entry->fsType, "tarsel");
    EXPECT_TRUE(entry->isReadOnly);
    EXPECT_EQ(tarsel::test::readFile(entry->mountPoint + "/hiberfil.sys").value_or("").substr(0, 4),
              "hibr");

    // Read-only was what it could be: asked for that, the mount stands as it is.
    EXPECT_THAT(call(*connection, remountRequest(drive, true)), HasSubstr(entry->mountPoint));
    EXPECT_EQ(drive.mount()->mountID, entry->mountID);
}

TEST(Remount, AFailureAfterTheHelperUnmountedThePartitionLeavesNoFolderAndMountsItAgain) {
    if (!PolkitGrant::actionsInstalled()) {
        GTEST_SKIP() << "the helper's polkit actions are not installed (scripts/install)";
    }
    NTFSDrive drive;
    if (!canRun(drive)) {
        GTEST_SKIP() << cantRun;
    }
    const auto mounted = tarsel::test::runCommand({diskutil, "mount", drive.name()});
    ASSERT_EQ(mounted.exitCode, 0) << mounted.output;
    const auto before = drive.mount();
    ASSERT_TRUE(before);
    // The server of the mount: a new one serves the partition once it was mounted again.
    const auto servers = [&] {
        auto pids = tarsel::test::findProcesses("mount.tarsel", drive.partition());
        auto ntfs3g = tarsel::test::findProcesses("ntfs-3g", drive.partition());
        pids.insert(pids.end(), ntfs3g.begin(), ntfs3g.end());
        return pids;
    };
    const auto serversBefore = servers();
    ASSERT_FALSE(serversBefore.empty());

    // A client whose volumes folder is not the helper's to trust (its user owns it): the helper
    // has unmounted the partition by the time it finds no mount point to make. The folder is
    // the user's own for as long as the test runs, so runs elsewhere on the machine wait.
    const uid_t client = 65534; // nobody
    const fs::path folder = "/media/nobody";
    const int lock =
        ::open("/run/lock/tarsel-test-media-nobody.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    struct Restore {
        int lock;
        fs::path folder;
        bool made;
        ~Restore() {
            if (made) {
                fs::remove_all(folder);
            } else {
                (void)::chown(folder.c_str(), 0, 0);
            }
            ::close(lock);
        }
    } restore{lock, folder, fs::create_directory(folder)};
    ASSERT_EQ(::chown(folder.c_str(), client, client), 0);
    ASSERT_TRUE(fs::is_empty(folder));
    HelperProcess helper;
    // The user's client, allowed by the policy as an active session would be.
    const InstalledProgram installed(std::string(TARSEL_TEST_BIN_DIR) +
                                     "/tarsel-test-helper-client");
    ClientProcess user(installed.path(), helper.dir.path(), client,
                       {R"({"handshake":{}})", remountRequest(drive, !before->isReadOnly)});
    EXPECT_THAT(user.line(), HasSubstr("protocolVersion"));
    PolkitGrant grant(user.pid());
    user.go();
    const std::string answer = user.line();
    EXPECT_THAT(answer, HasSubstr(R"("code":"mountFailed")"));
    EXPECT_THAT(answer, HasSubstr("Couldn't create a mount point in /media."));

    EXPECT_TRUE(fs::is_empty(folder));
    auto after = drive.mount();
    ASSERT_TRUE(after) << "the partition was left unmounted";
    const auto serversAfter = servers();
    ASSERT_FALSE(serversAfter.empty());
    for (const pid_t server : serversAfter) {
        EXPECT_THAT(serversBefore, Not(Contains(server))) << "the partition was never unmounted";
    }
    EXPECT_EQ(after->mountPoint, before->mountPoint);
    EXPECT_EQ(after->fsType, before->fsType);
}

// /media/nobody belongs to the user for the failure test above and to root here: one at a time,
// on this machine.
class MediaNobody {
public:
    MediaNobody()
        : lock_(::open("/run/lock/tarsel-test-media-nobody.lock", O_CREAT | O_RDWR | O_CLOEXEC,
                       0600)) {
        EXPECT_GE(lock_, 0);
        EXPECT_EQ(::flock(lock_, LOCK_EX), 0);
        made_ = !fs::exists(folder);
    }
    ~MediaNobody() {
        if (made_) {
            std::error_code ignored;
            fs::remove(folder, ignored);
        }
        ::close(lock_);
    }
    const fs::path folder = "/media/nobody";

private:
    int lock_;
    bool made_;
};

// What `uid` sees: the exit code of `command` run as that user.
int runAs(uid_t uid, const std::vector<std::string> &command) {
    std::vector<std::string> argv{std::string(TARSEL_BIN_DIR) + "/launchctl", "asuser",
                                  std::to_string(uid)};
    argv.insert(argv.end(), command.begin(), command.end());
    return tarsel::test::runCommand(argv).exitCode;
}

TEST(Remount, AVolumeMountedForAUserIsThatUsersAlone) {
    if (!PolkitGrant::actionsInstalled()) {
        GTEST_SKIP() << "the helper's polkit actions are not installed (scripts/install)";
    }
    NTFSDrive drive;
    if (!canRun(drive)) {
        GTEST_SKIP() << cantRun;
    }
    MediaNobody media;
    const uid_t client = 65534; // nobody
    const uid_t other = 1;      // daemon
    HelperProcess helper;
    // The user's client, allowed by the policy as an active session would be.
    const InstalledProgram installed(std::string(TARSEL_TEST_BIN_DIR) +
                                     "/tarsel-test-helper-client");
    ClientProcess user(installed.path(), helper.dir.path(), client,
                       {R"({"handshake":{}})", remountRequest(drive, false)});
    EXPECT_THAT(user.line(), HasSubstr("protocolVersion"));
    std::string answer;
    {
        PolkitGrant grant(user.pid());
        user.go();
        answer = user.line();
    }
    const std::string mountPoint = (media.folder / drive.label()).string();
    ASSERT_THAT(answer, HasSubstr(mountPoint));
    struct Unmount {
        std::string path;
        ~Unmount() {
            tarsel::test::runCommand({"umount", path});
            ::rmdir(path.c_str());
        }
    } unmount{mountPoint};

    // /media/nobody: root's, 0750, with an ACL entry that lets the user in.
    struct stat folder {};
    ASSERT_EQ(::stat(media.folder.c_str(), &folder), 0);
    EXPECT_EQ(folder.st_uid, 0u);
    EXPECT_EQ(folder.st_mode & 07777, 0750u);
    std::string acl(256, '\0');
    const ssize_t size =
        ::getxattr(media.folder.c_str(), "system.posix_acl_access", acl.data(), acl.size());
    ASSERT_GT(size, 0);
    acl.resize(size);
    // A user entry (tag 2, r-x) for uid 65534, little-endian.
    EXPECT_THAT(acl, HasSubstr(std::string("\x02\x00\x05\x00\xfe\xff\x00\x00", 8)));

    // The volume: the user's files, closed to everyone else.
    struct stat root {};
    ASSERT_EQ(::stat(mountPoint.c_str(), &root), 0);
    EXPECT_EQ(root.st_uid, client);
    EXPECT_EQ(root.st_mode & 0777, 0700u);
    const auto line = tarsel::test::findMountLine(mountPoint);
    ASSERT_TRUE(line);
    EXPECT_TRUE(tarsel::test::hasOption(line->superOptions, "allow_other"));
    EXPECT_EQ(runAs(client, {"/usr/bin/touch", mountPoint + "/mine.txt"}), 0);
    EXPECT_EQ(runAs(client, {"/usr/bin/ls", mountPoint}), 0);
    EXPECT_NE(runAs(other, {"/usr/bin/ls", mountPoint}), 0);
    EXPECT_NE(runAs(other, {"/usr/bin/ls", media.folder.string()}), 0);
    struct stat file {};
    ASSERT_EQ(::stat((mountPoint + "/mine.txt").c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 077, 0u);
}

// Write access asked for by another user: a volume mounted for one user is mounted again for the
// user who asks, and is then theirs alone.
TEST(Remount, AVolumeMountedForAnotherUserIsMountedAgainForTheClient) {
    if (!PolkitGrant::actionsInstalled()) {
        GTEST_SKIP() << "the helper's polkit actions are not installed (scripts/install)";
    }
    NTFSDrive drive;
    if (!canRun(drive)) {
        GTEST_SKIP() << cantRun;
    }
    MediaNobody media;
    const uid_t first = 1;       // daemon
    const uid_t second = 65534;  // nobody
    const fs::path firstFolder = "/media/daemon";
    const bool madeFirstFolder = !fs::exists(firstFolder);
    HelperProcess helper;
    const InstalledProgram installed(std::string(TARSEL_TEST_BIN_DIR) +
                                     "/tarsel-test-helper-client");
    const auto remountFor = [&](uid_t uid) {
        ClientProcess user(installed.path(), helper.dir.path(), uid,
                           {R"({"handshake":{}})", remountRequest(drive, false)});
        EXPECT_THAT(user.line(), HasSubstr("protocolVersion"));
        PolkitGrant grant(user.pid());
        user.go();
        return user.line();
    };
    const std::string firstPoint = (firstFolder / drive.label()).string();
    const std::string secondPoint = (media.folder / drive.label()).string();
    struct Cleanup {
        std::vector<std::string> paths;
        fs::path folder;
        bool removeFolder;
        ~Cleanup() {
            for (const auto &path : paths) {
                tarsel::test::runCommand({"umount", path});
                ::rmdir(path.c_str());
            }
            if (removeFolder) {
                std::error_code ignored;
                fs::remove(folder, ignored);
            }
        }
    } cleanup{{secondPoint, firstPoint}, firstFolder, madeFirstFolder};

    ASSERT_THAT(remountFor(first), HasSubstr(firstPoint));
    struct stat firstRoot {};
    ASSERT_EQ(::stat(firstPoint.c_str(), &firstRoot), 0);
    EXPECT_EQ(firstRoot.st_uid, first);
    EXPECT_NE(runAs(second, {"/usr/bin/touch", firstPoint + "/theirs.txt"}), 0);

    // Same access, another owner: not the client's mount, so it is mounted again for them.
    ASSERT_THAT(remountFor(second), HasSubstr(secondPoint));
    EXPECT_FALSE(tarsel::test::findMountLine(firstPoint));
    EXPECT_FALSE(fs::exists(firstPoint));
    struct stat root {};
    ASSERT_EQ(::stat(secondPoint.c_str(), &root), 0);
    EXPECT_EQ(root.st_uid, second);
    EXPECT_EQ(runAs(second, {"/usr/bin/touch", secondPoint + "/mine.txt"}), 0);
    EXPECT_NE(runAs(first, {"/usr/bin/ls", secondPoint}), 0);

    // The client's own mount, asked for again, is left as it is.
    const auto before = Tarsel::mountEntryForPath(secondPoint);
    ASSERT_TRUE(before);
    EXPECT_THAT(remountFor(second), HasSubstr(secondPoint));
    const auto after = Tarsel::mountEntryForPath(secondPoint);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->mountID, before->mountID);
}

} // namespace
} // namespace Tarsel::Helper::test
