// The maintenance model on real test drives (root): erasing as NTFS (read back by ntfs-3g's own
// tools), the drive that changed under its name, and check and repair on each route: the app's
// own run of tarsel-ntfs, a real tarsel-helper on a socket of the test's, and sudo's stand-in.
//
// NTFS is mounted through Tarsel's file system (mount -t tarsel), never through udisks2, whose
// mounts of ntfs-3g can freeze it: the model's "mount" goes to a small diskutil in front of the
// stand-in that mounts that way.
#include "Drives/Tools/DiskMaintenanceTask.h"

#include "Drives/Core/Diskutil.h"
#include "Drives/DriveListViewModel.h"
#include "Drives/HelperManager.h"
#include "FakeDaemonService.h"
#include "FakeDriveListServices.h"
#include "MountHelpers.h"
#include "Platform/DiskArbitration/UDisksConnection.h"
#include "TestDrive.h"
#include "TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Tarsel;
using Task = DiskMaintenanceTask;
using Route = Task::Route;
namespace fs = std::filesystem;

// QTest keeps each row's Route in a QVariant, so addColumn and QFETCH need the type declared to
// the meta-type system. The macro has to stand outside any namespace, with the name written in
// full.
Q_DECLARE_METATYPE(Tarsel::DiskMaintenanceTask::Route)

namespace {

const std::string binDir = TARSEL_BIN_DIR;

// The stream is a temporary, closed at the end of its statement. That matters because Linux
// refuses to run a file still open for writing. An existing script is replaced, which the
// administrator route uses to change askpass halfway through a test.
void writeScript(const fs::path &path, const std::string &body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms(0755));
}

void copyProgram(const fs::path &from, const fs::path &to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    // Files that go with a program carry its full name plus a suffix, as in tarsel-helper.sig, so
    // they are copied under the new name too. Either may be absent.
    for (const char *suffix : {".sig", ".Info.plist"}) {
        if (fs::exists(from.string() + suffix)) {
            fs::copy_file(from.string() + suffix, to.string() + suffix,
                          fs::copy_options::overwrite_existing);
        }
    }
}

// A copy of the built tarsel-helper (and the tool beside it) serving a socket in a folder of its
// own, ended with the test.
class Helper {
public:
    Helper() {
        ::chmod(dir.path().c_str(), 0755);
        copyProgram(binDir + "/tarsel-helper", dir / "tarsel-helper");
        copyProgram(binDir + "/tarsel-ntfs", dir / "tarsel-ntfs");
        pid_ = ::fork();
        // The child works out its strings from its own copy of this object. execve() replaces the
        // whole environment, so the helper sees only the four variables listed here and none that
        // the tests set for themselves.
        if (pid_ == 0) {
            const std::string program = (dir / "tarsel-helper").string();
            const std::string socket = "TARSEL_HELPER_SOCKET=" + socketPath();
            char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
            char *envp[] = {const_cast<char *>(socket.c_str()),
                            const_cast<char *>("TARSEL_HELPER_IDLE_TIMEOUT=3600"),
                            const_cast<char *>("TARSEL_HELPER_CLIENT_TEAM=" TARSEL_TEST_TEAM_IDENTIFIER),
                            const_cast<char *>("PATH=/usr/bin:/bin:/usr/sbin:/sbin"), nullptr};
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::execve(program.c_str(), argv, envp);
            // _exit() leaves without running the exit handlers and buffered output copied from the
            // test process. It is reached only when execve() fails.
            _exit(127);
        }
    }
    // Waiting for the child also reaps it, and it happens before the members are destroyed, so the
    // folder outlives the process running from it.
    ~Helper() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::string socketPath() const { return (dir / helperServiceName).string(); }
    // Goes by the socket's file alone and opens no connection, so it can be polled.
    bool listening() const { return fs::exists(socketPath()); }

    tarsel::test::TempDir dir;

private:
    pid_t pid_ = -1;
};

// The drive as the drive list has it: what diskutil says of the partition.
Drive driveOf(const std::string &bsdName, std::optional<std::string> mountPoint = std::nullopt) {
    const Diskutil reader(binDir + "/diskutil", std::nullopt);
    auto info = reader.info(bsdName);
    // A partition that can't be read gives an empty Drive rather than a test failure here; the
    // checks after the task ran have to show it.
    if (!info) {
        return {};
    }
    Drive drive;
    drive.bsdName = info->bsdName;
    drive.deviceNode = info->deviceNode;
    drive.wholeDisk = info->parentWholeDisk;
    drive.name = info->volumeName.value_or("Untitled");
    drive.mediaName = info->mediaName;
    drive.totalSize = info->totalSize;
    drive.volumeUUID = info->volumeUUID;
    // The format and the access are the caller's claim, not something read from the disk. Passing
    // a mount point is what makes the drive count as mounted.
    drive.format = "NTFS";
    drive.access = mountPoint ? Drive::Access::readWrite : Drive::Access::notMounted;
    drive.mountPoint = std::move(mountPoint);
    return drive;
}

// The "hidden sectors" of an NTFS boot sector: where the volume starts on its disk.
uint32_t hiddenSectors(const std::string &node) {
    unsigned char bytes[4] = {};
    const int fd = ::open(node.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::pread(fd, bytes, 4, 0x1C) != 4) {
        // No test expects 0, so a failed read shows up as a failed comparison.
        return 0;
    }
    ::close(fd);
    // The field is little-endian: bytes 00 88 00 00 give 0x88 << 8 = 34816. The top byte is
    // widened to unsigned first, since shifting 0x80 or more by 24 would not fit in an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24;
}

uint64_t sectorsOf(const std::string &node) {
    const int fd = ::open(node.c_str(), O_RDONLY | O_CLOEXEC);
    // Seeking to the end gives the size of a block device, for which stat() reports 0.
    const off_t size = fd < 0 ? 0 : ::lseek(fd, 0, SEEK_END);
    if (fd >= 0) {
        ::close(fd);
    }
    return static_cast<uint64_t>(size) / 512;
}

// QVERIFY and QCOMPARE return from this function only. After a failure here the test is marked
// failed, but its caller goes on.
void zeroSector(const std::string &node, uint64_t sector) {
    const std::string zeros(512, '\0');
    const int fd = ::open(node.c_str(), O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::pwrite(fd, zeros.data(), zeros.size(), static_cast<off_t>(sector * 512)), 512);
    ::fsync(fd);
    ::close(fd);
}

bool isTarselMount(const fs::path &point) {
    auto line = tarsel::test::findMountLine(point);
    // A path with no mount, or mounted by another file system, counts as false. The type only has
    // to contain the word.
    return line && line->fsType.find("tarsel") != std::string::npos;
}

} // namespace

// QTest runs init() and cleanup() around every test and every data row, so each route gets a new
// folder, helper process and drive list. A skip or failure in initTestCase() keeps all the tests
// from running.
class DiskMaintenanceSystemTest : public QObject {
    Q_OBJECT

    std::unique_ptr<tarsel::test::TempDir> dir;
    std::unique_ptr<test::FakeDriveListServices> services;
    std::unique_ptr<DriveListViewModel> drives;
    std::shared_ptr<tarsel::test::FakeDaemonService> daemon;
    std::unique_ptr<Helper> helperProcess;
    std::unique_ptr<HelperManager> helper;

    fs::path mountRoot() const { return dir->path() / "mnt"; }
    // Must stay the same path as the one the diskutil script in init() builds from MOUNT_ROOT and
    // the partition's name, or the tests would look for the model's mounts in the wrong place.
    fs::path mountPointOf(const std::string &bsdName) const { return mountRoot() / bsdName; }

    // Without a route none is imposed on the task, as in the erase tests; the check test passes
    // its row's. The askpass entry is only a path, so the script behind it can be rewritten after
    // the task is built.
    Task::Environment environment(std::optional<Route> route) {
        return {.diskutil = (dir->path() / "diskutil").string(),
                .tool = binDir + "/tarsel-ntfs",
                .mayOpenForWriting = [](const std::string &) { return true; },
                .admin = {.sudo = std::string(TARSEL_DRIVES_TEST_DIR) + "/fake-sudo",
                          .askpass = (dir->path() / "askpass").string()},
                .route = route};
    }
    void finish(Task &task) {
        // Waits with the event loop running. Either end state will do, so callers must look at the
        // message or outcome themselves. A task used again must have left its old end state by the
        // time check() returns, or this would return at once.
        QTRY_VERIFY_WITH_TIMEOUT(task.phaseName() == "finished" || task.phaseName() == "failed",
                                 120000);
    }
    std::unique_ptr<tarsel::test::TestDrive> attach(const std::string &name,
                                                    const std::string &scheme,
                                                    std::vector<tarsel::test::TestPartition> parts,
                                                    int ntfsPartition) {
        if (!tarsel::test::makePartitionedImage(dir->path() / name, scheme, parts)) {
            return nullptr;
        }
        auto drive = std::make_unique<tarsel::test::TestDrive>(dir->path() / name);
        const std::string partition = drive->partition(ntfsPartition);
        const bool probed = tarsel::test::waitUntil(
            [&] {
                auto record =
                    Platform::DiskArbitration::UDisksConnection::shared()->block(partition);
                // Loop device names are reused, so udisks2 may still hold the record of an earlier
                // image under this name. Matching the backing file rules that out, and the type
                // shows that the new content has been probed.
                return record && record->loopBackingFile == drive->image().string() &&
                       record->idType == "ntfs";
            },
            std::chrono::seconds(60));
        // The move is needed: a conditional expression doesn't move a local by itself, and a
        // unique_ptr can't be copied. Callers check for null.
        return probed ? std::move(drive) : nullptr;
    }
    bool mountTarsel(const std::string &bsdName) {
        fs::create_directories(mountPointOf(bsdName));
        return tarsel::test::runCommand(
                   {"mount", "-t", "tarsel", "/dev/" + bsdName, mountPointOf(bsdName).string()})
                   .exitCode == 0;
    }
    void unmount(const std::string &bsdName) {
        if (isTarselMount(mountPointOf(bsdName))) {
            tarsel::test::unmountWhenFree(mountPointOf(bsdName).string());
        }
    }

private slots:
    void initTestCase() {
        if (!tarsel::test::isRoot()) {
            QSKIP("needs root: loop devices, mounts, udisks2");
        }
        QVERIFY2(Platform::DiskArbitration::UDisksConnection::shared(),
                 "udisks2 does not answer: run scripts/services start");
        // Programs started by the tests inherit this environment, so none of them finds a display
        // to open a window on.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }
    void init() {
        dir = std::make_unique<tarsel::test::TempDir>();
        // The stand-in, but "mount" mounts through Tarsel's file system.
        qputenv("MOUNT_ROOT", QByteArray::fromStdString(mountRoot().string()));
        writeScript(dir->path() / "diskutil",
                    "if [ \"$1\" = mount ]; then\n"
                    "  mkdir -p \"$MOUNT_ROOT/$2\" && exec mount -t tarsel \"/dev/$2\" "
                    "\"$MOUNT_ROOT/$2\"\nfi\nexec '" +
                        binDir + "/diskutil' \"$@\"\n");
        writeScript(dir->path() / "askpass", "echo secret\n");
        // Has to be the word that the askpass script prints.
        qputenv("FAKE_SUDO_PASSWORD", "secret");
        services = std::make_unique<test::FakeDriveListServices>();
        drives = std::make_unique<DriveListViewModel>(*services);
        daemon = std::make_shared<tarsel::test::FakeDaemonService>();
        helperProcess = std::make_unique<Helper>();
        HelperClient::Settings settings = HelperClient::defaultSettings();
        settings.directory = helperProcess->dir.path().string();
        // The helper is the one the build ships: signed by the release team, not the tests'.
        settings.teamIdentifier = [] { return std::optional<std::string>(TARSEL_TEAM_IDENTIFIER); };
        helper = std::make_unique<HelperManager>(std::make_shared<HelperClient>(settings), daemon);
        // The child creates its socket some time after the fork, so a test that began at once
        // could find no helper there.
        QTRY_VERIFY_WITH_TIMEOUT(helperProcess->listening(), 30000);
    }
    void cleanup() {
        // Runs after failed tests too. The client side goes first, then the process it talks to,
        // and last the folder that holds the scripts, images and mount points.
        helper.reset();
        helperProcess.reset();
        dir.reset();
    }

    void erasesAVolumeAndAWholeDiskAsNTFS() {
        // A volume: exFAT first, then NTFS over that same partition, told where it starts.
        auto mbr =
            attach("mbr.img", "dos", {{"83", 16, "ext4", "KEEP"}, {"7", 32, "ntfs", "Old"}}, 2);
        QVERIFY(mbr);
        Task volume(environment(std::nullopt));
        // The name has outer spaces and a colon so that it differs from what is written, checked
        // below as "Fresh Start".
        volume.erase(driveOf(mbr->partition(2)), DiskFormat::ntfs, "  Fresh: Start  ", false,
                     *drives, *helper);
        finish(volume);
        // An empty message means success. Compared first, it puts the task's own error text in the
        // log when the erase fails.
        QCOMPARE(volume.message(), QString());
        QCOMPARE(volume.writtenName(), QString("Fresh Start"));
        QVERIFY(isTarselMount(mountPointOf(mbr->partition(2)))); // mounted at the end
        // The tools below read the device directly, so the volume must not be mounted. With -n,
        // ntfsfix only checks and writes nothing.
        unmount(mbr->partition(2));
        const std::string node = "/dev/" + mbr->partition(2);
        QCOMPARE(tarsel::test::runCommand({"ntfsfix", "-n", node}).exitCode, 0);
        // The first partition starts at sector 2048 and takes 16 MiB, which is 16 * 2048 = 32768
        // sectors, so the second starts at 34816.
        QCOMPARE(hiddenSectors(node), uint32_t(2048 + 16 * 2048));
        QVERIFY(tarsel::test::runCommand({"ntfslabel", node}).output.find("Fresh Start") !=
                std::string::npos);
        // The neighbouring partition must survive the erase. With -p, blkid probes the device
        // itself instead of answering from its cache.
        QCOMPARE(tarsel::test::runCommand(
                     {"blkid", "-p", "-s", "TYPE", "-o", "value", "/dev/" + mbr->partition(1)})
                     .output,
                 std::string("ext4\n"));

        // A whole disk: the EFI partition goes, NTFS fills the one new partition.
        auto gpt = attach("gpt.img", "gpt",
                          {{tarsel::test::gptEFIType, 8, ""},
                           {tarsel::test::gptBasicDataType, 32, "ntfs", "Old"}},
                          2);
        QVERIFY(gpt);
        Task whole(environment(std::nullopt));
        // The drive passed is partition 2, yet the whole disk is erased, so the new volume is
        // looked for on partition 1.
        whole.erase(driveOf(gpt->partition(2)), DiskFormat::ntfs, "Whole", true, *drives, *helper);
        finish(whole);
        QCOMPARE(whole.message(), QString());
        QVERIFY(isTarselMount(mountPointOf(gpt->partition(1))));
        unmount(gpt->partition(1));
        const std::string first = "/dev/" + gpt->partition(1);
        QCOMPARE(tarsel::test::runCommand({"ntfsfix", "-n", first}).exitCode, 0);
        QCOMPARE(hiddenSectors(first), uint32_t(2048));
        QVERIFY(!fs::exists("/dev/" + gpt->partition(2)));
    }

    // Kernel names come back: the image pressed is gone and another took its name.
    void leavesADriveThatChangedUnderItsName() {
        auto pressed = attach("a.img", "dos", {{"7", 32, "ntfs", "Pressed"}}, 1);
        QVERIFY(pressed);
        const Drive drive = driveOf(pressed->partition(1));
        Task task(environment(std::nullopt));
        QSignalSpy read(&task, &Task::otherPartitionsChanged);
        task.readDrive(drive);
        // The signal shows that the drive has been read. Detaching sooner could let the task read
        // the second image as if it were the one pressed.
        QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, 30000);
        pressed->detach();
        auto other = attach("b.img", "dos", {{"7", 32, "ntfs", "Other"}}, 1);
        QVERIFY(other);
        // Hashing the whole image catches any write at all, whichever of the two messages the task
        // ends with.
        const std::string before =
            tarsel::test::runCommand({"sha256sum", other->image().string()}).output;
        task.erase(drive, DiskFormat::exfat, "Wiped", false, *drives, *helper);
        finish(task);
        const QString changed("Pressed was unplugged or changed. Nothing was erased.");
        if (other->partition(1) == drive.bsdName) {
            QCOMPARE(task.message(), changed);
        } else {
            // Another program's loop device took the number meanwhile: the name is of no drive
            // (its information can't be read) or of that one.
            QVERIFY2(QStringList({changed, "Tarsel only erases external drives."})
                         .contains(task.message()),
                     qPrintable(task.message()));
        }
        QCOMPARE(tarsel::test::runCommand({"sha256sum", other->image().string()}).output, before);
    }

    void checksAndRepairsOnEveryRoute_data() {
        QTest::addColumn<Route>("route");
        QTest::newRow("direct") << Route::direct;
        QTest::newRow("helper") << Route::privilegedHelper;
        QTest::newRow("administrator") << Route::administratorPrompt;
    }
    void checksAndRepairsOnEveryRoute() {
        QFETCH(Route, route);
        auto disk = attach("check.img", "dos", {{"7", 32, "ntfs", "Checked"}}, 1);
        QVERIFY(disk);
        const std::string part = disk->partition(1);
        const std::string node = "/dev/" + part;
        Task task(environment(route));
        auto run = [&](bool repair, std::optional<std::string> mountPoint = std::nullopt) {
            // The drive is read anew for each run, but the task is the same one throughout, so
            // results left over from an earlier run would show.
            task.check(driveOf(part, std::move(mountPoint)), repair, *drives, *helper);
            finish(task);
        };

        run(false);
        QCOMPARE(task.outcomeName(), QString("clean"));
        QVERIFY(!task.lines().empty());
        QCOMPARE(task.askedForPassword(), route == Route::administratorPrompt);

        // NTFS keeps this copy in the last sector of the partition: 32 MiB are 65536 sectors,
        // numbered from 0, so it is sector 65535.
        zeroSector(node, sectorsOf(node) - 1); // the backup boot sector
        // A check alone must leave the damage in place; otherwise the next run would have nothing
        // to repair.
        run(false);
        QCOMPARE(task.outcomeName(), QString("problemsFound"));
        run(true);
        QCOMPARE(task.outcomeName(), QString("repaired"));
        QCOMPARE(tarsel::test::runCommand({"ntfsfix", "-n", node}).exitCode, 0);

        // Mounted: unmounted for the check, mounted again after it.
        QVERIFY(mountTarsel(part));
        run(false, mountPointOf(part).string());
        QCOMPARE(task.outcomeName(), QString("clean"));
        QVERIFY(isTarselMount(mountPointOf(part)));

        // Busy: left mounted, nothing run.
        {
            // The open file keeps the volume busy. O_CLOEXEC stops programs started meanwhile from
            // inheriting it and holding the volume after the close below.
            const int fd = ::open((mountPointOf(part) / "open.txt").c_str(),
                                  O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            run(true, mountPointOf(part).string());
            ::close(fd);
            QCOMPARE(task.message(),
                     QString("Checked is in use. Close any files or apps using it, then try "
                             "again."));
            // The clean check just before left the same task with a mounted volume to work on, so
            // no lines here means that the tool was not started for this run.
            QVERIFY(task.lines().empty());
            QVERIFY(isTarselMount(mountPointOf(part)));
        }

        // Hibernated: a hiberfil.sys that begins with "hibr".
        {
            std::ofstream out(mountPointOf(part) / "hiberfil.sys", std::ios::binary);
            std::string header(8192, '\0');
            // Replaces four bytes with four, so the header stays 8192 bytes long. The file is
            // flushed and closed at the end of the block, before the unmount that an open file
            // would hold up.
            header.replace(0, 4, "hibr");
            out << header;
        }
        unmount(part);
        run(true);
        QCOMPARE(task.outcomeName(), QString("hibernated"));

        if (route == Route::administratorPrompt) {
            // From here askpass fails as a cancelled prompt does. The volume is still hibernated,
            // so getting the cancel message shows that the run stopped at the password.
            writeScript(dir->path() / "askpass", "echo 'tarsel-askpass: cancelled' >&2\nexit 1\n");
            run(false);
            QCOMPARE(task.message(), QString("Cancelled. Nothing on Checked was changed."));
        }
        // All the runs above share this drive list, so a disk still marked after a finished, busy,
        // hibernated or cancelled run would be found here.
        QVERIFY(drives->maintenanceDisks().empty());
    }
};

QTEST_GUILESS_MAIN(DiskMaintenanceSystemTest)
#include "DiskMaintenance_system_qtest.moc"
