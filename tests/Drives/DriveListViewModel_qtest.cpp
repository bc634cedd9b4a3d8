// The drive list over a double of its services: the list and what it remembers, the write
// switch, eject, automatic write access, and putting drives away before an update and opening
// them again, with the ages read on the double's clock.
#include "Drives/DriveListViewModel.h"

#include "AwaitTask.h"
#include "FakeDriveListServices.h"

#include "Fetched.h"
#include <QSignalSpy>

#include <QTest>

#include <memory>

using namespace Tarsel;
using Tarsel::test::fetched;
using Access = Drive::Access;
using tarsel::test::awaitTask;
using Tarsel::test::FakeDriveListServices;

// Lets QTest store a DriveServiceError in a data column; the macro has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(Tarsel::DriveServiceError)

namespace {

constexpr int patience = 30'000; // ms: a busy machine may be slow, the state still comes

// Derives the names from the BSD name, so sdb1 gives DRIVE-sdb1 and UUID-sdb1, the strings the
// tests expect. A partition of another disk has to pass `disk`, or it counts as part of sdb when a
// whole disk is ejected or under maintenance. Only a mounted drive gets a mount point and free
// space.
Drive ntfs(const std::string &bsdName, Access access, const std::string &disk = "sdb") {
    Drive drive;
    drive.bsdName = bsdName;
    drive.deviceNode = "/dev/" + bsdName;
    drive.wholeDisk = disk;
    drive.name = "DRIVE-" + bsdName;
    drive.format = "NTFS";
    drive.totalSize = 1'000'000'000;
    drive.volumeUUID = "UUID-" + bsdName;
    drive.isEjectable = true;
    drive.access = access;
    if (access != Access::notMounted) {
        drive.mountPoint = "/media/test/" + drive.name;
        drive.freeSpace = 500'000'000;
    }
    return drive;
}

// The remaining fields keep their defaults. A test about one timer starts from this and shortens
// just that field, as the copy job test does with 0.005 seconds.
DriveListViewModel::Timing slowRetries() {
    DriveListViewModel::Timing timing;
    // Retries wait a long time: the tests run the passes themselves.
    timing.automaticRetry = timing.restoreRetry = timing.updateHold =
        DriveListViewModel::Seconds(3600);
    return timing;
}

} // namespace

class DriveListViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeDriveListServices> fake;
    // Refers to *fake, so it has to go first: members are destroyed in reverse order, and
    // cleanup() resets the model before init() replaces the fake.
    std::unique_ptr<DriveListViewModel> model;

    // The constructor already takes the stored reopen list, so a test fills the fake's stored
    // values before calling this.
    void make(DriveListViewModel::Timing timing = slowRetries()) {
        model = std::make_unique<DriveListViewModel>(*fake, timing);
    }
    // Lets every queued task start and waits until nothing runs any more.
    bool settle() {
        // A task that is only queued has neither raised inFlight nor marked a drive busy yet.
        // Without these turns the check below could find everything idle before the work began.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        return QTest::qWaitFor(
            [&] {
                QCoreApplication::processEvents();
                return fake->inFlight == 0 && model->busyDrives().empty();
            },
            patience);
    }
    // The monitor shows the world, and the model takes it.
    bool show() {
        // The new list may itself start work, such as automatic write access or reopening, so what
        // a test sees after show() is the state once that work has ended.
        fake->publish();
        return settle();
    }
    // A drive that is not listed ends the whole run through qFatal, so callers need no null check.
    // The reference points into the model's list; copy the drive if the list is about to change.
    const Drive &shown(const std::string &bsdName) {
        for (const Drive &drive : model->drives())
            if (drive.bsdName == bsdName)
                return drive;
        qFatal("no drive %s", bsdName.c_str());
    }

private slots:
    void init() {
        fake = std::make_unique<FakeDriveListServices>();
        model.reset();
    }
    void cleanup() {
        model.reset();
        // The model's timers end with it; their coroutines resume from the event loop.
        QCoreApplication::sendPostedEvents();
    }

    // A stored reopen list counts for less than 900 seconds. An age of -1 stores the list without
    // a date, which drops it as well.
    void construction_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("taken");
        QTest::newRow("899 seconds: taken") << 899 << true;
        QTest::newRow("900 seconds: dropped") << 900 << false;
        QTest::newRow("no date") << -1 << false;
    }
    void construction() {
        QFETCH(int, age);
        QFETCH(bool, taken);
        // The bool is the access to restore: true mounts the drive with write access, false
        // read-only.
        fake->storedReopen = FakeDriveListServices::ReopenList{{"UUID-sdb1", true}};
        if (age >= 0)
            fake->storedReopenAt = fake->clock.addSecs(-age);
        make();
        QCOMPARE(model->autoEnableWriteAccess(), true); // absent: on
        QCOMPARE(model->reopenAfterUpdate().size(), taken ? 1u : 0u);
        // Both values are cleared whether the list was taken or dropped, so a later launch cannot
        // use the same list again.
        QVERIFY(!fake->storedReopen && !fake->storedReopenAt);
    }

    void theSettingIsStoredAndTurningItOnTriesEveryDriveAgain() {
        fake->storedAutoEnable = false;
        fake->world = {ntfs("sdb1", Access::readOnlySystem)};
        make();
        QVERIFY(show());
        QCOMPARE(model->autoEnableWriteAccess(), false);
        // With the setting off, the drive was listed and left as it was, so the one call counted
        // further down comes from turning the setting on.
        QCOMPARE(fake->count("enableReadWrite sdb1"), 0);
        model->setAutoEnableWriteAccess(true);
        // Stored by the setter itself, before the event loop gets to the switch.
        QCOMPARE(fake->storedAutoEnable, true);
        QVERIFY(settle());
        QCOMPARE(fake->count("enableReadWrite sdb1"), 1);
        QCOMPARE(shown("sdb1").access, Access::readWrite);
    }

    void queries() {
        make();
        Drive twinA = ntfs("sdb1", Access::readWrite),
              twinB = ntfs("sdc1", Access::readWrite, "sdc");
        // Without UUIDs and with the same name, the two drives get equal keys, which leaves only
        // the BSD name to tell them apart.
        twinA.volumeUUID.reset();
        twinB.volumeUUID.reset();
        twinB.name = twinA.name;
        fake->world = {twinA, twinB, ntfs("sdd1", Access::native, "sdd")};
        QVERIFY(show());
        // Twins share a key and are told apart by BSD name; a single match by key is enough.
        QCOMPARE(driveKey(twinA), driveKey(twinB));
        QCOMPARE(model->currentDrive(twinB)->bsdName, "sdc1");
        Drive renamed = twinA;
        renamed.bsdName = "sde1";
        QVERIFY(!model->currentDrive(renamed)); // two share the key, none has the name
        Drive moved = ntfs("sdd9", Access::native, "sdd");
        moved.volumeUUID = "UUID-sdd1";
        QCOMPARE(model->currentDrive(moved)->bsdName, "sdd1");
        // ntfs() gives sdd1 the format NTFS too; its native access is what keeps it out of this
        // list.
        QCOMPARE(model->ntfsDrives().size(), 2u);

        // The cases give the order of precedence: a true third argument wins over the others, then
        // a false first argument gives finishingUpdate or setupIncomplete depending on the second,
        // and none of these means no lock.
        QCOMPARE(DriveListViewModel::lockReason(true, true, true), DriveLockReason::restartNeeded);
        QCOMPARE(DriveListViewModel::lockReason(false, true, false),
                 DriveLockReason::finishingUpdate);
        QCOMPARE(DriveListViewModel::lockReason(false, false, false),
                 DriveLockReason::setupIncomplete);
        QVERIFY(!DriveListViewModel::lockReason(true, true, false));
    }

    // Turning write access on shows readWrite from any start. Turning it off shows readOnlyTarsel,
    // except for a drive the system mounted read-only, which stays readOnlySystem. Access travels
    // as int because only DriveServiceError is registered as a column type here.
    void aPendingSwitchShowsWhereItGoes_data() {
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("enabling");
        QTest::addColumn<int>("displayed");
        QTest::newRow("not mounted, off")
            << int(Access::notMounted) << false << int(Access::readOnlyTarsel);
        QTest::newRow("read-write, off")
            << int(Access::readWrite) << false << int(Access::readOnlyTarsel);
        QTest::newRow("system, off")
            << int(Access::readOnlySystem) << false << int(Access::readOnlySystem);
        QTest::newRow("system, on")
            << int(Access::readOnlySystem) << true << int(Access::readWrite);
        QTest::newRow("not mounted, on")
            << int(Access::notMounted) << true << int(Access::readWrite);
    }
    void aPendingSwitchShowsWhereItGoes() {
        QFETCH(int, access);
        QFETCH(bool, enabling);
        make();
        const Drive drive = ntfs("sdb1", static_cast<Access>(access));
        // beginSwitch() only marks the drive and calls no service, so displayedAccess() answers
        // from the pending direction while drive.access is unchanged. The drive need not be
        // listed: no list has been published here.
        QVERIFY(model->beginSwitch(drive, enabling, true));
        QVERIFY(!model->beginSwitch(drive, !enabling, true)); // busy
        QCOMPARE(int(model->displayedAccess(drive)), fetched<int>("displayed"));
        QVERIFY(model->isSwitching(drive));
    }

    // A drive listed unchanged for a long time (the monitor publishes only changes) keeps what
    // the user chose when it is away for a short while.
    void aDriveBackWithinTwentySecondsKeepsTheUsersChoice() {
        fake->world = {ntfs("sdb1", Access::readWrite)};
        make();
        QVERIFY(show());
        model->setWriteAccess(false, shown("sdb1"), false);
        QVERIFY(settle());
        QCOMPARE(shown("sdb1").access, Access::readOnlyTarsel);
        // Guards the starting point of the twenty seconds. Counted from the last published list,
        // the absence would be 300 + 15 seconds and the choice would be lost; it has to count from
        // when the drive went missing.
        fake->advance(300); // listed, unchanged, for five minutes
        const Drive drive = fake->world[0];
        fake->world.clear();
        QVERIFY(show());
        fake->advance(15);
        fake->world = {drive};
        QVERIFY(show());
        QVERIFY(model->userChose().contains("UUID-sdb1"));
        // Automatic write access is on here, so a forgotten choice would show up as a call.
        QCOMPARE(fake->count("enableReadWrite sdb1"), 0);
        QCOMPARE(shown("sdb1").access, Access::readOnlyTarsel);

        // Away for 25 seconds with a list applied meanwhile: treated as new.
        fake->world.clear();
        QVERIFY(show());
        fake->advance(25);
        // A second drive makes the list differ, so the model applies one while sdb1 is still away.
        fake->world = {ntfs("sdc1", Access::notMounted, "sdc")};
        QVERIFY(show());
        fake->world.push_back(drive);
        QVERIFY(show());
        QVERIFY(!model->userChose().contains("UUID-sdb1"));
        // The copy put back is mounted readOnlyTarsel, and with the choice forgotten automatic
        // write access switches it like a newly found drive.
        QCOMPARE(fake->count("enableReadWrite sdb1"), 1);
    }

    void aSwitchIsBusyAndPendingUntilTheRescan() {
        fake->world = {ntfs("sdb1", Access::readOnlySystem)};
        fake->storedAutoEnable = false;
        make();
        QVERIFY(show());
        // The gate stops the fake inside its next call, after the call has been recorded, so the
        // test can look at the model halfway through a switch.
        fake->hold = Platform::Concurrency::ContinuationGate<bool>::make();
        model->setWriteAccess(true, shown("sdb1"), false);
        // Checked before any event is processed: the marks are set inside setWriteAccess(), so a
        // second click cannot start another switch.
        QVERIFY(model->isBusy(shown("sdb1")));
        QCOMPARE(model->displayedAccess(shown("sdb1")), Access::readWrite);
        QTRY_COMPARE_WITH_TIMEOUT(fake->count("enableReadWrite sdb1"), 1, patience);
        QVERIFY(model->isSwitching(shown("sdb1")));
        QCOMPARE(shown("sdb1").access, Access::readOnlySystem);
        // Lets the call end. The pending mark goes only with the rescan that follows, so the
        // switch does not flip back to the old access in between.
        fake->hold->complete(true);
        QVERIFY(settle());
        QVERIFY(!model->isSwitching(shown("sdb1")));
        QCOMPARE(shown("sdb1").access, Access::readWrite);
        QVERIFY(model->userChose().contains("UUID-sdb1"));
        QVERIFY(!model->presentedError());
    }

    // Three refusals share the check at the end that no service was called at all. The setting is
    // off so that automatic switches add no calls of their own.
    void switchesThatDoNotRun() {
        fake->world = {ntfs("sdb1", Access::readWrite)};
        fake->storedAutoEnable = false;
        make();
        QVERIFY(show());
        // A copy job: the copying error, nothing busy or pending.
        model->isDriveInUse = [](const Drive &) { return true; };
        model->setWriteAccess(false, shown("sdb1"), false);
        QVERIFY(model->presentedError());
        QCOMPARE(model->presentedError()->message, "Tarsel is still copying files to DRIVE-sdb1.");
        QVERIFY(!model->presentedError()->canForce);
        QVERIFY(!model->isBusy(shown("sdb1")) && !model->isSwitching(shown("sdb1")));
        // Cleared so that the next refusals cannot come from the copy job check.
        model->isDriveInUse = nullptr;
        // A disk under maintenance, and a native drive: ignored.
        model->setMaintenanceDisks({"sdb"});
        model->setWriteAccess(false, shown("sdb1"), false);
        // Lifted right after the call, before any event is processed. The refusal therefore has to
        // be decided within setWriteAccess(); a later check would find the disk free and run the
        // switch.
        model->setMaintenanceDisks({});
        Drive native = ntfs("sdd1", Access::native, "sdd");
        model->setWriteAccess(false, native, false);
        QVERIFY(settle());
        QCOMPARE(fake->calls.size(), 0u);
    }

    void theExtensionIsLookedAtOnceBeforeWriting() {
        fake->world = {ntfs("sdb1", Access::readOnlySystem)};
        // The extension stays off after the refresh too, so the single look cannot help and the
        // switch ends in the error.
        fake->enabled = fake->enabledAfterRefresh = false;
        make();
        QVERIFY(show());
        model->setWriteAccess(true, shown("sdb1"), false);
        QVERIFY(settle());
        // The automatic pass in show() asked for no refresh, as the one counted here belongs to
        // the user's switch.
        QCOMPARE(fake->extensionRefreshes, 1);
        QCOMPARE(model->presentedError()->message, "Tarsel File System is switched off.");
        QVERIFY(!model->presentedError()->canForce);
        QCOMPARE(fake->count("enableReadWrite sdb1"), 0);
        // Read-only needs no extension; a forced retry reaches the controller with force.
        fake->find("sdb1")->access = Access::readWrite;
        QVERIFY(show());
        model->setWriteAccess(false, shown("sdb1"), true);
        QVERIFY(settle());
        QCOMPARE(fake->extensionRefreshes, 1);
        QCOMPARE(fake->count("makeReadOnly sdb1 force"), 1);
    }

    // An empty recovery or detail stands for an absent one. Force is offered for apps holding the
    // drive and for a busy device, and refused for a failed mount, a copy job and other failures.
    // The helper rows take their advice from recoverySuggestion(), so they check that it is passed
    // on, not its wording.
    void errorsAreBuiltFromWhatFailed_data() {
        QTest::addColumn<DriveServiceError>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("recovery");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("canForce");
        QTest::newRow("apps")
            << DriveServiceError(DriveInUseByAppsError{
                   "DATA", {"Editor"}, DriveInUseByAppsError::Action::switchAccess})
            << "“DATA” is in use by Editor."
            << "Close the files on DATA in Editor (or quit it), then try again. "
               "Force switches it anyway; unsaved changes in those files can be lost."
            << "" << true;
        QTest::newRow("busy device")
            << DriveServiceError(HelperError{HelperError::Code::deviceBusy, "Busy.", "lsof said"})
            << "Busy."
            << QString::fromStdString(
                   recoverySuggestion(HelperError::Code::deviceBusy).value_or(""))
            << "lsof said" << true;
        QTest::newRow("mount failed")
            << DriveServiceError(HelperError{HelperError::Code::mountFailed, "No.", std::nullopt})
            << "No."
            << QString::fromStdString(
                   recoverySuggestion(HelperError::Code::mountFailed).value_or(""))
            << "" << false;
        QTest::newRow("copying") << DriveServiceError(DriveInUseError{"DATA"})
                                 << "Tarsel is still copying files to DATA."
                                 << "Wait for it to finish, then try again."
                                 << "" << false;
        QTest::newRow("other") << DriveServiceError(DriveServiceFailure{"It broke.", "Try later."})
                               << "It broke."
                               << "Try later."
                               << "" << false;
    }
    void errorsAreBuiltFromWhatFailed() {
        QFETCH(DriveServiceError, error);
        // The operation is always eject here, yet the first row expects "Force switches it
        // anyway": the text follows the action stored in the error, not the operation.
        const auto made = DriveOperationError::make(ntfs("sdb1", Access::readWrite),
                                                    DriveOperationError::Operation::eject(), error);
        QCOMPARE(QString::fromStdString(made.message), fetched<QString>("message"));
        QCOMPARE(QString::fromStdString(made.recovery.value_or("")), fetched<QString>("recovery"));
        QCOMPARE(QString::fromStdString(made.detail.value_or("")), fetched<QString>("detail"));
        QCOMPARE(made.canForce, fetched<bool>("canForce"));
        // Making the same error again gives a new id, so a repeated failure can be told from the
        // one before it.
        QVERIFY(made.id != DriveOperationError::make(made.drive, made.operation, error).id);
        QVERIFY(DriveOperationError::Operation::switchAccess(true) ==
                DriveOperationError::Operation::switchAccess(true));
        QVERIFY(!(DriveOperationError::Operation::switchAccess(true) ==
                  DriveOperationError::Operation::switchAccess(false)));
    }

    // A pass that finds the extension off does not use up the drive's automatic try: the first
    // list makes no call, and the next one, with the extension on, switches sdb1 once.
    void automaticWriteAccessRunsOncePerDrive() {
        fake->world = {ntfs("sdb1", Access::readOnlySystem),
                       ntfs("sdc1", Access::notMounted, "sdc")};
        fake->enabled = false;
        make();
        QVERIFY(show());
        QCOMPARE(fake->count("enableReadWrite sdb1"), 0); // extension off
        fake->enabled = true;
        QVERIFY(show());
        QCOMPARE(fake->count("enableReadWrite sdb1"), 1);
        QCOMPARE(fake->count("enableReadWrite sdc1"), 0); // not mounted: left alone
        QVERIFY(!model->presentedError());
        // Switched back by the user: not switched again while it stays.
        model->setWriteAccess(false, shown("sdb1"), false);
        QVERIFY(settle());
        model->resetAutomatic();
        QVERIFY(settle());
        // Still the one call from before, so the user's choice of read-only outlasts
        // resetAutomatic() as well.
        QCOMPARE(fake->count("enableReadWrite sdb1"), 1);
        QCOMPARE(shown("sdb1").access, Access::readOnlyTarsel);
    }

    void aDriveACopyJobHoldsIsRetriedUntilTheJobEnds() {
        auto timing = slowRetries();
        // Retries come every 5 ms here, so the model's own timer drives this test rather than
        // passes started by hand.
        timing.automaticRetry = DriveListViewModel::Seconds(0.005);
        fake->world = {ntfs("sdb1", Access::readOnlySystem)};
        make(timing);
        bool copying = true;
        int asked = 0;
        model->isDriveInUse = [&](const Drive &) {
            ++asked;
            return copying;
        };
        QVERIFY(show());
        QTRY_VERIFY_WITH_TIMEOUT(asked >= 3, patience); // asked again at every retry
        QCOMPARE(fake->count("enableReadWrite sdb1"), 0);
        // The same refusal is presented when the user asks for the switch; an automatic attempt
        // stays silent and tries again.
        QVERIFY(!model->presentedError());
        copying = false;
        QTRY_COMPARE_WITH_TIMEOUT(fake->count("enableReadWrite sdb1"), 1, patience);
        QVERIFY(settle());
        QCOMPARE(shown("sdb1").access, Access::readWrite);
    }

    void ejectTakesTheWholeDisk() {
        fake->world = {ntfs("sdb1", Access::readWrite), ntfs("sdb2", Access::readOnlyTarsel),
                       ntfs("sdc1", Access::readWrite, "sdc")};
        make();
        QVERIFY(show());
        fake->hold = Platform::Concurrency::ContinuationGate<bool>::make();
        auto ejecting = model->eject(shown("sdb2"), false);
        // Asking for sdb2 marks sdb1 too, as both have the wholeDisk sdb. The marks are there as
        // soon as eject() returns, while the gate still holds the service call.
        QCOMPARE(model->ejectingDrives(), (std::set<std::string>{"sdb1", "sdb2"}));
        QCOMPARE(model->busyDrives(), (std::set<std::string>{"sdb1", "sdb2"}));
        fake->hold->complete(true);
        QVERIFY(QTest::qWaitFor([&] { return ejecting.isReady(); }, patience));
        QVERIFY(model->ejectingDrives().empty() && model->busyDrives().empty());
        QCOMPARE(model->drives().size(), 1u);
        // One call ejects the disk with both its partitions, and only sdc1 is left in the list.
        QCOMPARE(fake->count("eject sdb2"), 1);
    }

    void ejectAllTakesTheListAsItWasOneDriveAfterTheOther() {
        fake->world = {ntfs("sdb1", Access::readWrite), ntfs("sdb2", Access::readOnlyTarsel),
                       ntfs("sdc1", Access::readWrite, "sdc")};
        make();
        QVERIFY(show());
        // Automatic write access is on and sdb2 starts read-only, so show() may already have
        // recorded a switch; the comparisons below need the eject calls alone.
        fake->calls.clear();
        fake->hold = Platform::Concurrency::ContinuationGate<bool>::make();
        model->ejectAll();
        // The first disk's eject runs; the next waits for it.
        QCOMPARE(fake->calls, (std::vector<std::string>{"eject sdb1"}));
        // A drive plugged in meanwhile is not part of this Eject All.
        fake->world.push_back(ntfs("sdd1", Access::readWrite, "sdd"));
        fake->publish();
        QCoreApplication::processEvents();
        fake->hold->complete(true);
        QVERIFY(QTest::qWaitFor(
            [&] {
                QCoreApplication::processEvents();
                // A call is counted when it starts, so the count alone would let the wait end
                // while the last eject is still running.
                return fake->count("eject sdc1") == 1 && fake->inFlight == 0 &&
                       model->ejectingDrives().empty();
            },
            patience));
        // sdb2 went with its disk; every eject asked without force.
        QCOMPARE(fake->calls, (std::vector<std::string>{"eject sdb1", "eject sdc1"}));
        QCOMPARE(model->drives().size(), 1u);
        QCOMPARE(model->drives().front().bsdName, "sdd1");
    }

    // The error map has to carry more than the key: with two drives sharing UUID-twin, only the
    // BSD name picks sdc1. Once a single drive has the key, that is enough even under the new name
    // sdf1, and with no match the result is null.
    void qmlFindsTheDriveOfAnError() {
        Drive twinA = ntfs("sdb1", Access::readWrite), twinB = ntfs("sdc1", Access::readWrite);
        twinA.volumeUUID = twinB.volumeUUID = "UUID-twin";
        fake->world = {twinA, twinB};
        fake->failures["makeReadOnly"] = {DriveInUseByAppsError{
            "DRIVE-sdc1", {"Editor"}, DriveInUseByAppsError::Action::switchAccess}};
        make();
        QVERIFY(show());
        model->setWriteAccess(false, "sdc1", false);
        QVERIFY(settle());
        const QVariantMap error = model->presentedErrorMap();
        QCOMPARE(error.value("key").toString(), "UUID-twin");
        QCOMPARE(model->currentDrive(error).toMap().value("bsdName").toString(), "sdc1");
        // Renamed after a replug: the only entry with the key.
        fake->world = {twinB};
        fake->world[0].bsdName = "sdf1";
        QVERIFY(show());
        QCOMPARE(model->currentDrive(error).toMap().value("bsdName").toString(), "sdf1");
        fake->world.clear();
        QVERIFY(show());
        QVERIFY(model->currentDrive(error).isNull());
    }

    void ejectsThatDoNotRun() {
        fake->world = {ntfs("sdb1", Access::readWrite), ntfs("sdb2", Access::readWrite)};
        fake->storedReopen = FakeDriveListServices::ReopenList{{"UUID-sdb1", true}};
        fake->storedReopenAt = fake->clock;
        make();
        model->holdForUpdate(); // keeps the entry listed: no restore pass runs
        QVERIFY(show());
        // One partition switching: the disk is not ejected.
        QVERIFY(model->beginSwitch(shown("sdb2"), false, true));
        // The task is finished when it returns and nothing is marked: one busy partition blocks
        // its whole disk.
        auto blocked = model->eject(shown("sdb1"), false);
        QVERIFY(blocked.isReady());
        QVERIFY(model->ejectingDrives().empty());
        // Ends the switch that beginSwitch() marked. Otherwise sdb2 would stay busy, and the next
        // eject would be dropped for that before the copy job is looked at.
        model->performSwitch(false, shown("sdb2"), false, true);
        QVERIFY(settle());
        // Refused for a copy job on the second volume: the first keeps its reopening.
        model->isDriveInUse = [](const Drive &drive) { return drive.bsdName == "sdb2"; };
        auto refused = model->eject(shown("sdb1"), false);
        QVERIFY(refused.isReady());
        QCOMPARE(model->presentedError()->message, "Tarsel is still copying files to DRIVE-sdb2.");
        // The job check has to cover the whole disk before any entry is dropped: sdb1 passes it,
        // sdb2 does not, and sdb1 has to stay listed because nothing was ejected.
        QVERIFY(model->reopenAfterUpdate().contains("UUID-sdb1"));
        QCOMPARE(fake->count("eject sdb1"), 0);
    }

    // The alert's Force runs as soon as the error shows: the failed operation's marks are gone
    // by then, so the forced retry is not dropped as a second operation on a busy drive.
    void aFailureShowsOnceItsRetryCanRun_data() {
        // `call` is the name under which the fake scripts failures and records calls; `operation`
        // picks the model's function to use, both for the first attempt and for the forced one.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("operation");
        QTest::newRow("eject") << "eject"
                               << "eject";
        QTest::newRow("switch to read-only") << "makeReadOnly"
                                             << "switch";
    }
    void aFailureShowsOnceItsRetryCanRun() {
        QFETCH(QString, call);
        QFETCH(QString, operation);
        fake->storedAutoEnable = false;
        fake->world = {ntfs("sdb1", Access::readWrite)};
        fake->failures[call.toStdString()] = {
            HelperError{HelperError::Code::deviceBusy, "DRIVE-sdb1 is busy.", "target is busy"}};
        make();
        QVERIFY(show());
        // Doubles as a guard: dismissing the error and retrying can change the presented error
        // again, and only the first one may start a retry.
        std::optional<bool> busyWhenShown;
        connect(model.get(), &DriveListViewModel::presentedErrorChanged, model.get(), [&] {
            if (!model->presentedError() || busyWhenShown)
                return;
            // Copied, because dismissError() below clears the error this drive belongs to.
            const Drive drive = model->presentedError()->drive;
            busyWhenShown = model->isBusy(drive);
            model->dismissError();
            if (operation == "eject")
                model->eject(QString::fromStdString(drive.bsdName), true);
            else
                model->setWriteAccess(false, QString::fromStdString(drive.bsdName), true);
        });
        if (operation == "eject")
            model->eject("sdb1", false);
        else
            model->setWriteAccess(false, "sdb1", false);
        QVERIFY(QTest::qWaitFor([&] { return busyWhenShown.has_value(); }, patience));
        QCOMPARE(*busyWhenShown, false);
        // The fake adds "force" to the name of a forced call, so this count leaves out the first,
        // failed attempt.
        const std::string forced = call.toStdString() + " sdb1 force";
        QVERIFY(QTest::qWaitFor([&] { return fake->count(forced) == 1; }, patience));
        QVERIFY(settle());
    }

    void aFailedEjectStillClearsItsMarks() {
        fake->world = {ntfs("sdb1", Access::readWrite), ntfs("sdd1", Access::native, "sdd")};
        // ntfs() gives every mounted drive a mount point; without one there is nothing to unmount.
        fake->world[1].mountPoint.reset();
        fake->failures["eject"] = {
            DriveInUseByAppsError{"DRIVE-sdb1", {"Editor"}, DriveInUseByAppsError::Action::eject}};
        make();
        QVERIFY(show());
        auto failing = model->eject(shown("sdb1"), false);
        QVERIFY(QTest::qWaitFor([&] { return failing.isReady(); }, patience));
        // The marks have to go on the failing path as well, or the drive would stay busy and
        // refuse each later operation.
        QVERIFY(model->busyDrives().empty() && model->ejectingDrives().empty());
        QVERIFY(model->presentedError()->canForce);
        QCOMPARE(model->presentedError()->operation, DriveOperationError::Operation::eject());
        // A native drive without a mount point: only the rescan.
        const int refreshes = fake->refreshes;
        auto native = model->eject(shown("sdd1"), false);
        QVERIFY(QTest::qWaitFor([&] { return native.isReady(); }, patience));
        QCOMPARE(fake->count("unmountAndEject sdd1"), 0);
        QCOMPARE(fake->refreshes, refreshes + 1);
    }

    void drivesArePutAwayAndOpenedAgainWithTheirAccess() {
        fake->world = {ntfs("sdb1", Access::readWrite), ntfs("sdc1", Access::readWrite, "sdc"),
                       ntfs("sdd1", Access::readOnlyTarsel, "sdd"),
                       ntfs("sde1", Access::readOnlySystem, "sde")};
        // Keeps the saved access apart from the setting: with the setting off, an unmounted drive
        // that is not on the list comes back read-only after an update, so mountReadWrite below
        // can only come from the saved true.
        fake->storedAutoEnable = false;
        make();
        QVERIFY(show());
        // An empty result means that every drive was put away; otherwise it holds the error that
        // stopped it.
        QVERIFY(!awaitTask(model->prepareForUpdate()));
        QVERIFY(model->holdingForUpdate());
        const FakeDriveListServices::ReopenList saved = {
            {"UUID-sdb1", true}, {"UUID-sdc1", true}, {"UUID-sdd1", false}};
        QCOMPARE(fake->storedReopen, saved);
        QCOMPARE(shown("sde1").access, Access::readOnlySystem); // not Tarsel's: left

        // The relaunch after the update, 899 seconds later.
        model.reset();
        // One second inside the 900 the list is valid for. The fake outlives the model and carries
        // the stored list over, which is what makes this a relaunch.
        fake->advance(899);
        fake->updated = true;
        make();
        QVERIFY(show());
        QCOMPARE(fake->count("mountReadWrite sdb1"), 1);
        QCOMPARE(fake->count("mountReadWrite sdc1"), 1);
        QCOMPARE(fake->count("mountReadOnly sdd1"), 1);
        QCOMPARE(shown("sdb1").access, Access::readWrite);
        QCOMPARE(shown("sdd1").access, Access::readOnlyTarsel);
        QVERIFY(model->lookedForUnmountedAfterUpdate());
        // Mounting a drive does not take it off the list by itself; a later pass does, once it
        // finds the drive mounted.
        model->autoEnableIfNeeded(); // the next pass sees them back
        QVERIFY(model->reopenAfterUpdate().empty());
    }

    void aCopyJobStopsThePutAway() {
        fake->world = {ntfs("sdb1", Access::readWrite), ntfs("sdc1", Access::readWrite, "sdc")};
        make();
        QVERIFY(show());
        model->isDriveInUse = [](const Drive &drive) { return drive.bsdName == "sdc1"; };
        const auto error = awaitTask(model->prepareForUpdate());
        QVERIFY(error);
        // The list of apps is empty because the job is Tarsel's own, and the action is update,
        // whose text offers no Force.
        QCOMPARE(std::get<DriveInUseByAppsError>(*error),
                 (DriveInUseByAppsError{"DRIVE-sdc1", {}, DriveInUseByAppsError::Action::update}));
        // Drives are saved one at a time: sdb1 is on the list to be reopened, while sdc1, where
        // the job stopped the work, is not.
        QCOMPARE(fake->storedReopen, (FakeDriveListServices::ReopenList{{"UUID-sdb1", true}}));
        QVERIFY(model->busyDrives().empty());
    }

    void theFirstLookAfterAnUpdateListsUnmountedDrives_data() {
        QTest::addColumn<bool>("updated");
        QTest::addColumn<bool>("setting");
        QTest::newRow("updated, setting on") << true << true;
        QTest::newRow("updated, setting off") << true << false;
        QTest::newRow("an ordinary launch") << false << true;
    }
    // After an update an unmounted drive is mounted even without a stored list, and the setting
    // only decides the access: read-write when on, read-only when off. An ordinary launch leaves
    // it unmounted.
    void theFirstLookAfterAnUpdateListsUnmountedDrives() {
        QFETCH(bool, updated);
        QFETCH(bool, setting);
        fake->updated = updated;
        fake->storedAutoEnable = setting;
        fake->world = {ntfs("sdb1", Access::notMounted)};
        make();
        QVERIFY(show());
        const std::string mounted = setting ? "mountReadWrite sdb1" : "mountReadOnly sdb1";
        QCOMPARE(fake->count(mounted), updated ? 1 : 0);
        // The total also catches a mount with the other access, which the count above would miss.
        QCOMPARE(fake->calls.size(), updated ? 1u : 0u);
    }

    // Attempts for a listed drive: 20 s apart for a mount, 60 s for a switch; given up 600 s
    // after the first, a drive that needs a mount getting one read-only try.
    void listedDrivesAreTriedAgainAndGivenUp_data() {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("attempt");
        QTest::addColumn<int>("wait");
        QTest::newRow("needs a mount") << int(Access::notMounted) << "mountReadWrite sdb1" << 20;
        QTest::newRow("needs a switch")
            << int(Access::readOnlySystem) << "enableReadWrite sdb1" << 60;
    }
    void listedDrivesAreTriedAgainAndGivenUp() {
        QFETCH(int, access);
        QFETCH(QString, attempt);
        QFETCH(int, wait);
        const std::string call = attempt.toStdString();
        // Failures are scripted by call name alone, so "mountReadWrite sdb1" is cut at the space
        // to "mountReadWrite".
        const std::string failing = call.substr(0, call.find(' '));
        fake->world = {ntfs("sdb1", static_cast<Access>(access))};
        fake->storedReopen = FakeDriveListServices::ReopenList{{"UUID-sdb1", true}};
        fake->storedReopenAt = fake->clock;
        // More failures than the test makes calls, so that the attempt under test never succeeds.
        for (int i = 0; i < 100; ++i)
            fake->failures[failing].push_back(DriveServiceFailure{"no"});
        make();
        QVERIFY(show());
        QCOMPARE(fake->count(call), 1);
        fake->advance(wait - 1);
        model->autoEnableIfNeeded();
        QVERIFY(settle());
        QCOMPARE(fake->count(call), 1);
        fake->advance(1);
        model->autoEnableIfNeeded();
        QVERIFY(settle());
        QCOMPARE(fake->count(call), 2);
        QVERIFY(!model->presentedError()); // never reported

        // The steps so far add up to wait, so this reaches 600 seconds after the first attempt:
        // with a wait of 20, 19 + 1 + 580. The next second is the first one past the limit.
        fake->advance(600 - wait);
        model->autoEnableIfNeeded(); // exactly 600 s: not yet given up
        QVERIFY(settle());
        QVERIFY(model->reopenAfterUpdate().contains("UUID-sdb1"));
        fake->advance(1);
        model->autoEnableIfNeeded();
        QVERIFY(settle());
        QVERIFY(!model->reopenAfterUpdate().contains("UUID-sdb1"));
        const bool needsMount = access == int(Access::notMounted);
        // No failure is scripted for mountReadOnly, so the last try succeeds and the drive ends
        // readOnlyTarsel. A drive that needed a switch is already mounted and keeps the system's
        // read-only mount.
        QCOMPARE(fake->count("mountReadOnly sdb1"), needsMount ? 1 : 0);
        QCOMPARE(shown("sdb1").access,
                 needsMount ? Access::readOnlyTarsel : Access::readOnlySystem);
    }

    // A drive reopened once and listed again much later (its mount died again) gets a full set
    // of attempts, the first with write access.
    void aDriveListedAgainLaterIsTriedAfresh() {
        Drive drive = ntfs("sdb1", Access::notMounted);
        fake->world = {drive};
        fake->storedReopen = FakeDriveListServices::ReopenList{{"UUID-sdb1", true}};
        fake->storedReopenAt = fake->clock;
        fake->storedAutoEnable = false;
        make();
        QVERIFY(show());
        QCOMPARE(fake->count("mountReadWrite sdb1"), 1);
        model->autoEnableIfNeeded(); // the next pass sees it back through Tarsel
        QVERIFY(model->reopenAfterUpdate().empty());
        // The start time has to go together with the entry. If it stayed, the drive would count as
        // 700 seconds into its attempts below, past the 600 allowed, and would be given up instead
        // of getting a full set.
        QVERIFY(model->restoreStarted().empty() && model->reconnecting().empty());

        fake->advance(700);
        fake->find("sdb1")->isDisconnected = true;
        QVERIFY(show());
        // The dead mount is removed by force before the drive is mounted again. The setting is
        // off, so the write access comes from how the drive was mounted before.
        QCOMPARE(fake->count("forceUnmount sdb1 force"), 1);
        QCOMPARE(fake->count("mountReadWrite sdb1"), 2);
        QCOMPARE(fake->count("mountReadOnly sdb1"), 0);
        QCOMPARE(shown("sdb1").access, Access::readWrite);
    }

    // Where no automounter runs: a drive connected while the app runs that nothing mounted within
    // a few seconds is mounted with write access; one there at launch, or with automatic write
    // access off, is left alone.
    void aNewDriveNothingMountedIsMountedWithWriteAccess() {
        fake->world = {ntfs("sdb1", Access::notMounted)};
        make();
        QVERIFY(show());
        fake->world.push_back(ntfs("sdc1", Access::notMounted, "sdc"));
        QVERIFY(show());
        // Two seconds after it was first listed the drive is still left for something else to
        // mount; at 2 + 1.5 = 3.5 seconds the model does it.
        fake->advance(2);
        model->autoEnableIfNeeded();
        QVERIFY(settle());
        QCOMPARE(fake->count("enableReadWrite sdc1"), 0);
        fake->advance(1.5);
        model->autoEnableIfNeeded();
        QVERIFY(settle());
        QCOMPARE(fake->count("enableReadWrite sdc1"), 1);
        QCOMPARE(shown("sdc1").access, Access::readWrite);
        QCOMPARE(fake->count("enableReadWrite sdb1"), 0);

        model->setAutoEnableWriteAccess(false);
        fake->world.push_back(ntfs("sdd1", Access::notMounted, "sdd"));
        QVERIFY(show());
        // Well past the 3.5 seconds that were enough for sdc1, so only the setting explains why
        // nothing happens.
        fake->advance(10);
        model->autoEnableIfNeeded();
        QVERIFY(settle());
        QCOMPARE(fake->count("enableReadWrite sdd1"), 0);
        QCOMPARE(shown("sdd1").access, Access::notMounted);
    }

    // A drive whose mount stopped answering, with no update, is reconnected, yet never reads as
    // reopening after an update; one unmounted for an update does.
    void onlyAnUpdateMakesADriveAwaitItsReopening() {
        Drive dead = ntfs("sdb1", Access::readWrite);
        dead.isDisconnected = true;
        fake->world = {dead, ntfs("sdc1", Access::notMounted, "sdc")};
        fake->storedReopen = FakeDriveListServices::ReopenList{{"UUID-sdc1", true}};
        fake->storedReopenAt = fake->clock;
        // Both calls keep failing, so neither drive is back by the time of the checks and both are
        // still listed.
        for (const char *call : {"forceUnmount", "mountReadWrite"})
            for (int i = 0; i < 10; ++i)
                fake->failures[call].push_back(DriveServiceFailure{"no"});
        make();
        QVERIFY(show());
        QCOMPARE(fake->count("forceUnmount sdb1 force"), 1);
        // The dead drive is on the same list as the one put away for the update, so being listed
        // does not tell them apart; awaitingReopen() has to.
        QVERIFY(model->reopenAfterUpdate().contains("UUID-sdb1"));
        QVERIFY(!model->awaitingReopen(shown("sdb1")));
        QVERIFY(model->awaitingReopen(shown("sdc1")));
    }

    void anUpdateThatDoesNotComeEndsTheHold() {
        auto timing = slowRetries();
        // Short enough for the hold to run out during the test, as it does when the update never
        // replaces the app.
        timing.updateHold = DriveListViewModel::Seconds(0.05);
        fake->world = {ntfs("sdb1", Access::readWrite)};
        fake->storedAutoEnable = false;
        make(timing);
        QVERIFY(show());
        QVERIFY(!awaitTask(model->prepareForUpdate()));
        QCOMPARE(shown("sdb1").access, Access::notMounted);
        QTRY_VERIFY_WITH_TIMEOUT(!model->holdingForUpdate(), patience);
        QVERIFY(settle());
        // The end of the hold starts the reopening without a relaunch, and the drive gets back the
        // write access it had.
        QCOMPARE(fake->count("mountReadWrite sdb1"), 1);
        QCOMPARE(shown("sdb1").access, Access::readWrite);
    }

    void theProbesReportAsksForARescan() {
        make();
        // No list has been published, so the connection to the probe's signal is already there
        // after construction.
        emit fake->mountSuspectFound();
        QTRY_COMPARE_WITH_TIMEOUT(fake->count("scheduleRefresh"), 1, patience);
    }
};

QTEST_GUILESS_MAIN(DriveListViewModelTest)
#include "DriveListViewModel_qtest.moc"
