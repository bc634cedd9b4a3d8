// The drive list over the real services: test drives (loop devices listed as USB sticks) with
// NTFS partitions, udisks2, Tarsel's file system and the system's own read-only driver. Needs root
// and the system services (scripts/services start) with Tarsel installed (scripts/install).
#include "Drives/DriveListSystemServices.h"
#include "Drives/DriveListViewModel.h"
#include "Drives/Core/MountTable.h"

#include "tests/Drives/OwnDrivesOnly.h"
#include "tests/Drives/SystemDriveServices.h"
#include "tests/Support/AwaitTask.h"
#include "tests/Support/HolderProcess.h"
#include "tests/Support/TestApps.h"
#include "tests/Support/TestDrive.h"
#include "tests/Support/TestSupport.h"

#include <QDebug>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <memory>
#include <optional>
#include <set>

using namespace Tarsel;
using Access = Drive::Access;
using tarsel::test::awaitTask;

namespace {

constexpr int patience = 180'000; // ms: mounts through udisks2 take seconds on a busy machine

// The real services, with the user defaults kept in memory, showing the model only the drives
// the test made.
class SystemServices : public tarsel::test::OwnDrivesOnly<DriveListSystemServices> {
public:
    using OwnDrivesOnly::OwnDrivesOnly;

    std::optional<bool> autoEnable;
    std::optional<ReopenList> reopen;
    std::optional<QDateTime> reopenAt;
    bool updated = false;

    std::optional<bool> autoEnableWriteAccess() const override { return autoEnable; }
    void setAutoEnableWriteAccess(bool value) override { autoEnable = value; }
    std::optional<QDateTime> reopenDrivesSavedAt() const override { return reopenAt; }
    std::optional<ReopenList> reopenDrives() const override { return reopen; }
    void saveReopenDrives(const ReopenList &drives, const QDateTime &at) override {
        reopen = drives;
        reopenAt = at;
    }
    void removeReopenDrives() override {
        reopen.reset();
        reopenAt.reset();
    }
    bool updatedAtLaunch() const override { return updated; }
};

// A test drive with one NTFS partition labelled `label`, a name no other test mounts at the same
// time (udisks2 mounts by label).
bool makeDriveImage(const std::string &image, const std::string &label) {
    return tarsel::test::makePartitionedImage(image, "dos", {{"7", 24, "ntfs", label}});
}

} // namespace

class DriveListSystemTest : public QObject {
    Q_OBJECT

    std::unique_ptr<tarsel::test::TestApps> apps;
    tarsel::test::SystemDriveServices system;
    std::unique_ptr<SystemServices> services;
    std::unique_ptr<DriveListViewModel> model;

    const Drive *find(const std::string &bsdName) const {
        for (const Drive &drive : model->drives())
            if (drive.bsdName == bsdName)
                return &drive;
        return nullptr;
    }
    // Waits until the drive shows `access` with no drive busy; a failure the model shows while
    // no drive is busy ends the wait at once.
    bool accessIs(const std::string &bsdName, Access access) {
        bool reached = false;
        (void)QTest::qWaitFor(
            [&] {
                const Drive *drive = find(bsdName);
                const bool idle = model->busyDrives().empty();
                reached = drive && drive->access == access && idle;
                return reached || (idle && model->presentedError());
            },
            patience);
        if (!reached)
            qWarning().noquote() << QString::fromStdString(describe(bsdName));
        return reached;
    }
    // What the model shows of a drive, for a failed wait's message.
    std::string describe(const std::string &bsdName) const {
        const Drive *drive = find(bsdName);
        std::string text = bsdName + (drive ? " access " + std::to_string(int(drive->access))
                                            : std::string(" not listed"));
        text += ", " + std::to_string(model->busyDrives().size()) + " busy";
        if (const auto &error = model->presentedError())
            text += ", error: " + error->message;
        if (drive && model->reopenAfterUpdate().contains(driveKey(*drive)))
            text += ", to be reopened";
        return text;
    }
    void makeModel(bool updated = false) {
        model.reset();
        services->updated = updated;
        model = std::make_unique<DriveListViewModel>(*services);
    }

private slots:
    void initTestCase() {
        if (geteuid() != 0)
            QSKIP("needs root");
        apps = std::make_unique<tarsel::test::TestApps>(TARSEL_TEST_HOLDER);
        if (const auto why = system.start())
            QSKIP(*why);
        services =
            std::make_unique<SystemServices>(*system.monitor, *system.mounts, *system.fileSystem);
    }
    void cleanup() {
        model.reset();
        services->forgetOwnDrives();
    }

    void aConnectedDriveGetsWriteAccessOnceAndSwitchesBackAndForth() {
        services->autoEnable.reset();
        makeModel();
        QTemporaryDir folder;
        QVERIFY(makeDriveImage(folder.filePath("auto.img").toStdString(), "DL AUTO"));
        tarsel::test::TestDrive drive(folder.filePath("auto.img").toStdString());
        const std::string ntfs = drive.partition(1);
        services->adopt(ntfs, "DL AUTO");
        QVERIFY(QTest::qWaitFor([&] { return find(ntfs) != nullptr; }, patience));
        // The system opens it read-only with its own driver; the list switches it by itself.
        const auto mounted = tarsel::test::runCommand(
            {"udisksctl", "mount", "-b", "/dev/" + ntfs, "-t", "ntfs", "-o", "ro"});
        QVERIFY2(mounted.exitCode == 0, mounted.output.c_str());
        QVERIFY(accessIs(ntfs, Access::readWrite));
        QVERIFY(model->autoAttempted().contains(driveKey(*find(ntfs))));

        // Read-only by hand: busy and pending, showing read-only, until the rescan shows it.
        model->setWriteAccess(false, *find(ntfs), false);
        QVERIFY(model->isBusy(*find(ntfs)));
        QCOMPARE(model->displayedAccess(*find(ntfs)), Access::readOnlyTarsel);
        QVERIFY(accessIs(ntfs, Access::readOnlyTarsel));
        QVERIFY(!model->isSwitching(*find(ntfs)));
        QVERIFY(!model->presentedError());
        // Not switched again automatically: the user chose.
        model->resetAutomatic();
        QVERIFY(accessIs(ntfs, Access::readOnlyTarsel));

        model->setWriteAccess(true, *find(ntfs), false);
        QCOMPARE(model->displayedAccess(*find(ntfs)), Access::readWrite);
        QVERIFY(accessIs(ntfs, Access::readWrite));
        QVERIFY(!model->presentedError());
    }

    // An app with a file open, only a mapping, or only its working folder on the drive: the
    // switch names it; Force switches anyway, once the app lets go of the volume it unmounted.
    void aBusyDriveNamesTheAppHoldingIt_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("enabling"); // the switch asked for: to read and write
        QTest::newRow("open file") << "open" << false;
        QTest::newRow("mapping only") << "map" << false;
        QTest::newRow("working folder only") << "cwd" << false;
        QTest::newRow("open file, read-only to read and write") << "open" << true;
    }
    void aBusyDriveNamesTheAppHoldingIt() {
        QFETCH(QString, mode);
        QFETCH(bool, enabling);
        const Access from = enabling ? Access::readOnlyTarsel : Access::readWrite;
        const Access to = enabling ? Access::readWrite : Access::readOnlyTarsel;
        services->autoEnable = false;
        makeModel();
        QTemporaryDir folder;
        const std::string label =
            "DL BUSY " + mode.toUpper().toStdString() + (enabling ? " RO" : "");
        QVERIFY(makeDriveImage(folder.filePath("busy.img").toStdString(), label));
        tarsel::test::TestDrive drive(folder.filePath("busy.img").toStdString());
        const std::string ntfs = drive.partition(1);
        services->adopt(ntfs, label);
        QVERIFY(QTest::qWaitFor([&] { return find(ntfs) != nullptr; }, patience));
        model->setWriteAccess(true, *find(ntfs), false);
        QVERIFY(accessIs(ntfs, Access::readWrite));
        const std::string mountPoint = *find(ntfs)->mountPoint;
        std::filesystem::create_directories(mountPoint + "/folder");
        std::ofstream(mountPoint + "/folder/held.bin") << std::string(8192, 'x');
        if (enabling) {
            model->setWriteAccess(false, *find(ntfs), false);
            QVERIFY(accessIs(ntfs, Access::readOnlyTarsel));
        }

        const std::string path = mountPoint + (mode == "cwd" ? "/folder" : "/folder/held.bin");
        std::optional<tarsel::test::HolderProcess> holder;
        holder.emplace(TARSEL_TEST_HOLDER, mode.toStdString(), path);
        QVERIFY(holder->pid() > 0);
        model->setWriteAccess(enabling, *find(ntfs), false);
        QVERIFY(QTest::qWaitFor([&] { return model->presentedError().has_value(); }, patience));
        QVERIFY(accessIs(ntfs, from));
        const DriveOperationError error = *model->presentedError();
        QCOMPARE(error.message, "“" + label + "” is in use by Halter.");
        QVERIFY(error.canForce);
        QVERIFY(error.operation == DriveOperationError::Operation::switchAccess(enabling));
        model->setPresentedError(std::nullopt);

        // The alert's Force unmounts the volume although the app holds it. That only detaches
        // it: it lives on for the app, keeping the device, until the app lets go; the switch
        // mounts the drive again then.
        model->setWriteAccess(enabling, *model->currentDrive(error.drive), true);
        QVERIFY(QTest::qWaitFor(
            [&] { return !mountEntryForDevice("/dev/" + ntfs, mountTable()).has_value(); },
            patience));
        QVERIFY(model->isSwitching(*find(ntfs)));
        holder.reset();
        QVERIFY(accessIs(ntfs, to));
        QVERIFY(!model->presentedError());
        QVERIFY(mountEntryForDevice("/dev/" + ntfs, mountTable()));
    }

    // Before an update every drive mounted through Tarsel is put away, and a model that starts
    // as after the update opens each again with the access it had. Each step waits for the list
    // to show what the step did: udisks2 tells of a mount or unmount a moment after it answered.
    void drivesPutAwayForAnUpdateOpenAgainWithTheirAccess() {
        services->autoEnable = false;
        services->removeReopenDrives();
        makeModel();
        QTemporaryDir folder;
        struct Wanted {
            std::string label;
            Access access;
        };
        const std::vector<Wanted> wanted = {{"DL UPDATE ONE", Access::readWrite},
                                            {"DL UPDATE TWO", Access::readWrite},
                                            {"DL UPDATE RO", Access::readOnlyTarsel}};
        std::vector<std::unique_ptr<tarsel::test::TestDrive>> drives;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const std::string image = folder.filePath(QString("update%1.img").arg(i)).toStdString();
            QVERIFY(makeDriveImage(image, wanted[i].label));
            drives.push_back(std::make_unique<tarsel::test::TestDrive>(image));
            names.push_back(drives.back()->partition(1));
            services->adopt(names.back(), wanted[i].label);
        }
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            QVERIFY(QTest::qWaitFor([&] { return find(names[i]) != nullptr; }, patience));
            model->setWriteAccess(true, *find(names[i]), false);
            QVERIFY(accessIs(names[i], Access::readWrite));
            if (wanted[i].access != Access::readWrite) {
                model->setWriteAccess(false, *find(names[i]), false);
                QVERIFY(accessIs(names[i], wanted[i].access));
            }
        }
        std::map<std::string, bool> keys; // drive key to read and write
        for (std::size_t i = 0; i < wanted.size(); ++i)
            keys[driveKey(*find(names[i]))] = wanted[i].access == Access::readWrite;

        QVERIFY(!awaitTask(model->prepareForUpdate()));
        QCOMPARE(keys.size(), wanted.size()); // three keys: each test volume has its own serial
        QVERIFY(services->reopen == keys);
        for (const std::string &name : names)
            QVERIFY(accessIs(name, Access::notMounted));

        makeModel(true);
        for (std::size_t i = 0; i < wanted.size(); ++i)
            QVERIFY(accessIs(names[i], wanted[i].access));
        QVERIFY(!model->presentedError());
        QVERIFY(!services->reopen); // read once
        // Seen back, each leaves the list (the next pass runs on the restore retry).
        QVERIFY(QTest::qWaitFor([&] { return model->reopenAfterUpdate().empty(); }, patience));
        for (std::size_t i = 0; i < wanted.size(); ++i)
            QVERIFY(accessIs(names[i], wanted[i].access));
    }

    // While one of the app's copy jobs uses a drive, neither a switch nor an eject touches it:
    // the copying error, nothing busy, the same mount.
    void aDriveACopyUsesIsLeftAlone() {
        services->autoEnable = false;
        makeModel();
        QTemporaryDir folder;
        QVERIFY(makeDriveImage(folder.filePath("copy.img").toStdString(), "DL COPY"));
        tarsel::test::TestDrive drive(folder.filePath("copy.img").toStdString());
        const std::string ntfs = drive.partition(1);
        services->adopt(ntfs, "DL COPY");
        QVERIFY(QTest::qWaitFor([&] { return find(ntfs) != nullptr; }, patience));
        model->setWriteAccess(true, *find(ntfs), false);
        QVERIFY(accessIs(ntfs, Access::readWrite));
        const auto before = mountEntryForDevice("/dev/" + ntfs);
        QVERIFY(before);

        model->isDriveInUse = [&](const Drive &listed) { return listed.bsdName == ntfs; };
        model->setWriteAccess(false, *find(ntfs), false);
        QVERIFY(model->presentedError());
        QVERIFY(model->presentedError()->message.find("still copying") != std::string::npos);
        QVERIFY(!model->presentedError()->canForce);
        QVERIFY(model->busyDrives().empty() && model->pendingWrite().empty());
        model->setPresentedError(std::nullopt);

        auto ejecting = model->eject(*find(ntfs), false);
        QVERIFY(QTest::qWaitFor([&] { return ejecting.isReady(); }, patience));
        QVERIFY(model->presentedError());
        QVERIFY(model->presentedError()->message.find("still copying") != std::string::npos);
        QVERIFY(model->ejectingDrives().empty() && model->busyDrives().empty());

        // A rescan shows it as it was: listed, read and write, the same mount.
        QCoro::waitFor(system.monitor->refresh());
        QVERIFY(accessIs(ntfs, Access::readWrite));
        const auto after = mountEntryForDevice("/dev/" + ntfs);
        QVERIFY(after);
        QCOMPARE(after->mountID, before->mountID);
        QVERIFY(!after->isReadOnly);
    }

    void ejectingOnePartitionEjectsTheDisk() {
        services->autoEnable = false;
        makeModel();
        QTemporaryDir folder;
        const std::string image = folder.filePath("two.img").toStdString();
        QVERIFY(tarsel::test::makePartitionedImage(
            image, "dos", {{"7", 24, "ntfs", "DL FIRST"}, {"7", 24, "ntfs", "DL SECOND"}}));
        tarsel::test::TestDrive drive(image);
        const std::string first = drive.partition(1), second = drive.partition(2);
        services->adopt(first, "DL FIRST");
        services->adopt(second, "DL SECOND");
        QVERIFY(QTest::qWaitFor([&] { return find(first) && find(second); }, patience));
        model->setWriteAccess(true, *find(first), false);
        QVERIFY(accessIs(first, Access::readWrite));

        auto ejecting = model->eject(*find(second), false);
        QCOMPARE(model->ejectingDrives(), (std::set<std::string>{first, second}));
        QCOMPARE(model->busyDrives(), (std::set<std::string>{first, second}));
        QVERIFY(QTest::qWaitFor([&] { return ejecting.isReady(); }, patience));
        QVERIFY(!model->presentedError());
        QVERIFY(model->ejectingDrives().empty() && model->busyDrives().empty());
        QVERIFY(!find(first) && !find(second));
    }
};

QTEST_GUILESS_MAIN(DriveListSystemTest)
#include "DriveList_system_qtest.moc"
