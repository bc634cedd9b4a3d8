// The disk arbitration client and the mount controller against udisks2, on test drives (loop
// devices listed as USB sticks), with Tarsel's file system installed. Needs root, the system
// services (scripts/services start) and scripts/install.
#include "Drives/DriveListing.h"
#include "Drives/MountController.h"
#include "Drives/Core/MountTable.h"
#include "Platform/DiskArbitration/UDisksSession.h"

#include "tests/Support/AwaitTask.h"
#include "tests/Support/MountHelpers.h"
#include "tests/Support/TestDrive.h"
#include "tests/Support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Tarsel;
using tarsel::test::awaitTask;
using Client = DiskArbitrationClient;

namespace {

// Makes a new session at each call and is handed on as a factory to the client and to
// DriveListing. A null result means udisks2 did not answer, which initTestCase turns into a skip.
Platform::DiskArbitration::SessionPtr session() {
    return Platform::DiskArbitration::makeUDisksSession();
}

// Reads the mount table afresh at each call, so a check after an operation sees the current state.
// `loop0p1` is looked up as `/dev/loop0p1`, and an empty result means the device is not mounted.
std::optional<MountEntry> mountOf(const std::string &bsdName) {
    return mountEntryForDevice("/dev/" + bsdName, mountTable());
}

// A test drive with the shared MBR image, once udisks2 has probed its NTFS partition.
struct Attached {
    // Declared before `drive`, so it is destroyed after it: the image file outlives the TestDrive
    // made from it.
    QTemporaryDir folder;
    std::optional<tarsel::test::TestDrive> drive;
    std::string ntfs;

    bool attach() {
        const std::string image = folder.path().toStdString() + "/mbr.img";
        if (!tarsel::test::makeMBRImage(image))
            return false;
        drive.emplace(image);
        if (drive->disk().empty())
            return false;
        ntfs = drive->partition(1);
        auto arbitration = session();
        return tarsel::test::waitUntil(
            [&] {
                // No disk or no description yet counts as not ready, so the wait goes on until the
                // partition is described as ntfs or the limit ends it.
                auto disk = arbitration->diskFromBSDName(ntfs);
                auto description = disk ? arbitration->copyDescription(*disk) : std::nullopt;
                return description && description->volumeKind == "ntfs";
            },
            std::chrono::minutes(10));
    }
};

// Runs a whole listing and picks out one device. A failed listing and a missing drive give the
// same empty result, which lets a caller simply try again.
std::optional<Drive> listed(const std::string &bsdName) {
    DriveListing listing(
        DriveListing::systemSources(session, Diskutil(TARSEL_BIN_DIR "/diskutil", std::nullopt)));
    auto drives = listing.listDrives();
    if (!drives)
        return std::nullopt;
    for (const auto &drive : *drives) {
        if (drive.bsdName == bsdName)
            return drive;
    }
    return std::nullopt;
}

std::string describe(const MountController::Error &error) {
    return MountController::message(error);
}
std::string describe(const Client::Failure &failure) {
    return failure.message;
}

} // namespace

// Passes when the outcome is success; else fails with its message.
#define QVERIFY_DONE(expression)                                                                   \
    do {                                                                                           \
        const auto outcome = (expression);                                                         \
        QVERIFY2(!outcome, outcome ? describe(*outcome).c_str() : "");                             \
    } while (false)

class MountControllerSystemTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (geteuid() != 0)
            QSKIP("needs root");
        if (!session())
            QSKIP("udisks2 does not answer: run scripts/services start");
        if (::access("/sbin/mount.tarsel", X_OK) != 0)
            QSKIP("Tarsel's file system is not installed: run scripts/install build");
        // The client calls below take no session, so the factory has to be in place before the
        // first of them.
        Client::setSessionFactory(session);
    }

    void theClientMountsUnmountsAndEjects() {
        Attached attached;
        QVERIFY(attached.attach());
        const std::string ntfs = attached.ntfs;

        QVERIFY_DONE(awaitTask(Client::mount(ntfs, "mount")));
        auto entry = mountOf(ntfs);
        QVERIFY(entry);
        QCOMPARE(entry->fsType, std::string("tarsel"));
        QVERIFY(!entry->isReadOnly);

        // A process working inside the volume keeps it busy.
        QProcess holder;
        holder.setWorkingDirectory(QString::fromStdString(entry->mountPoint));
        holder.start("sleep", {"100000"});
        QVERIFY(holder.waitForStarted());
        // The client returns a failure or nothing, so a set value is the expected result here. It
        // must be recognised as busy, and the volume must still be mounted afterwards.
        auto busy = awaitTask(Client::unmount(ntfs, "unmount"));
        QVERIFY(busy);
        QVERIFY2(Client::isBusy(*busy), busy->message.c_str());
        QVERIFY(mountOf(ntfs));
        holder.kill();
        // Waits until the process is really gone; while it lives, its working directory would keep
        // the next unmount busy.
        QVERIFY(holder.waitForFinished());

        QVERIFY_DONE(awaitTask(Client::unmount(ntfs, "unmount")));
        QVERIFY(!mountOf(ntfs));
        QVERIFY_DONE(awaitTask(Client::mountReadOnly(ntfs, "mount")));
        QVERIFY(mountOf(ntfs) && mountOf(ntfs)->isReadOnly);

        // A device that does not exist must fail with a message and not pass for a busy one.
        auto unknown = awaitTask(Client::mount("loop999p9", "mount"));
        QVERIFY(unknown);
        QVERIFY(!Client::isBusy(*unknown));
        QVERIFY(!unknown->message.empty());

        const std::string disk = attached.drive->disk();
        // Ejects the whole disk while its partition is still mounted read-only, so the eject has
        // to get it unmounted too.
        QVERIFY_DONE(awaitTask(Client::eject(disk, "eject")));
        QVERIFY(!mountOf(ntfs));
        // The kernel shows the `loop` folder in sysfs only while a loop device has a backing file,
        // so its going shows the detach, which may come after eject has returned.
        QVERIFY(tarsel::test::waitUntil(
            [&] { return !std::filesystem::exists("/sys/class/block/" + disk + "/loop"); },
            std::chrono::minutes(10)));
    }

    // Write access on and off, through udisks2 alone (no helper).
    void theControllerSwitchesADriveBothWays() {
        Attached attached;
        QVERIFY(attached.attach());
        const std::string ntfs = attached.ntfs;
        MountController controller(nullptr);
        using Access = Drive::Access;

        // The listing reads the drive a moment after udisks2 described its partition.
        std::optional<Drive> drive;
        QVERIFY(tarsel::test::waitUntil([&] { return (drive = listed(ntfs)).has_value(); },
                                        std::chrono::minutes(10)));
        QCOMPARE(drive->access, Access::notMounted);
        QVERIFY_DONE(awaitTask(controller.mount(*drive, true)));
        // `drive` is a copy taken at listing time, so it is listed again after each switch: that
        // checks the new access and gives the next call a drive in its current state.
        drive = listed(ntfs);
        QVERIFY(drive);
        QCOMPARE(drive->access, Access::readWrite);

        QVERIFY_DONE(awaitTask(controller.makeReadOnly(*drive, false)));
        drive = listed(ntfs);
        QVERIFY(drive);
        QCOMPARE(drive->access, Access::readOnlyTarsel);

        QVERIFY_DONE(awaitTask(controller.enableReadWrite(*drive, false)));
        drive = listed(ntfs);
        QVERIFY(drive);
        QCOMPARE(drive->access, Access::readWrite);

        QVERIFY_DONE(awaitTask(controller.eject(*drive, false)));
        QVERIFY(!mountOf(ntfs));
    }
};

QTEST_GUILESS_MAIN(MountControllerSystemTest)
#include "MountController_system_qtest.moc"
