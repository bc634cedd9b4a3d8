/*
 * Drives a MountController through switching, mounting and ejecting without real disks.
 * ScriptedSession logs each unmount, mount and eject request, answers it as the test scripted, and
 * supplies the mount table that the controller reads. A test fills the table and the refusals,
 * awaits an operation, then checks its outcome, which is empty on success, and often the exact
 * list of requests. The helper client that init() sets up can't connect, so a connection error
 * shows that the controller turned to the helper; helperUnmounts uses a TestHelper that answers
 * instead.
 */
#include "Drives/MountController.h"

#include "Drives/HelperManager.h"
#include "Platform/System/OSVersion.h"

#include "TestHelper.h"
#include "tests/Support/AwaitTask.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>

using namespace Tarsel;
namespace DA = Platform::DiskArbitration;
using tarsel::test::awaitTask;
using Access = Drive::Access;
using Outcome = MountController::Outcome;

namespace {

// Answers each verb as the test scripted it, records the requests, and shows a new mount table
// once a mount was asked for.
class ScriptedSession final : public DA::Session {
public:
    // Guards the four fields below while requests are being answered. mountTable() and answer()
    // take it themselves, so neither may be called with it held.
    std::mutex mutex;
    // A refusal stays in force for every later request of its verb until the test changes or
    // removes it.
    std::map<std::string, DA::Dissenter> refusals; // by verb: "unmount", "mount", "eject"
    std::vector<std::string> requests;             // "verb name [force|whole|rdonly]"
    // Only an accepted mount replaces table, by tableAfterMount. An unmount leaves table as it
    // was, so a test that needs the volume gone has to clear the entry itself.
    std::vector<MountEntry> table, tableAfterMount;

    std::vector<MountEntry> mountTable() {
        std::lock_guard lock(mutex);
        return table;
    }

    void onDiskAppeared(DiskHandler) override {}
    void onDiskDisappeared(DiskHandler) override {}
    void onDescriptionChanged(DescriptionHandler) override {}
    void setDispatchQueue(Platform::Dispatch::QueuePtr) override {}
    // Any name yields a disk, so the tests never fail at the lookup; a drive that has gone is
    // played by a refused mount instead.
    std::optional<DA::Disk> diskFromBSDName(const std::string &name) override {
        return DA::Disk(name);
    }
    std::optional<DA::Description> copyDescription(const DA::Disk &) override { return {}; }
    std::optional<DA::Disk> copyWholeDisk(const DA::Disk &) override { return {}; }
    void mount(const DA::Disk &disk, const std::vector<std::string> &arguments,
               DA::Completion done) override {
        // Only the first mount argument is logged, which is enough to tell "mount disk4s1 rdonly"
        // from a plain "mount disk4s1".
        answer("mount", disk.bsdName() + (arguments.empty() ? "" : " " + arguments[0]), done);
    }
    void unmount(const DA::Disk &disk, DA::UnmountOptions options, DA::Completion done) override {
        // The suffixes come in a fixed order, force before whole, because the tests compare these
        // strings exactly.
        answer("unmount",
               disk.bsdName() + (options.force ? " force" : "") + (options.whole ? " whole" : ""),
               done);
    }
    void eject(const DA::Disk &disk, DA::Completion done) override {
        answer("eject", disk.bsdName(), done);
    }

private:
    // Logs the request, picks the answer under the lock, then completes from another queue. A
    // refused request is logged too, and a refused mount leaves the table alone.
    void answer(const std::string &verb, const std::string &what, const DA::Completion &done) {
        std::optional<DA::Dissenter> refusal;
        {
            std::lock_guard lock(mutex);
            requests.push_back(verb + " " + what);
            if (auto found = refusals.find(verb); found != refusals.end()) {
                refusal = found->second;
            } else if (verb == "mount") {
                // Switched before the completion is queued, so a controller that reads the table
                // after its mount has completed sees the new one.
                table = tableAfterMount;
            }
        }
        // The completion runs after the lock is released, since it may lead to code that reads the
        // table or sends another request. done and refusal are captured by value because this call
        // may have returned by then.
        Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::defaultQoS)
            ->async([done, refusal] { done(refusal); });
    }
};

// Stands in for the service manager where the daemon plays no part; the tests choose the helper's
// state with setState.
class NoDaemon final : public HelperDaemonService {
public:
    Status status() override { return Status::notRegistered; }
    std::optional<std::string> registerService() override { return {}; }
    std::optional<std::string> unregisterService() override { return {}; }
};

// The first volume of disk4, the same in all tests; only the access differs. That is what the last
// scan is supposed to have found, and it may disagree with the session's mount table, which
// several tests use.
Drive drive(Access access) {
    Drive d;
    d.bsdName = "disk4s1";
    d.deviceNode = "/dev/disk4s1";
    d.wholeDisk = "disk4";
    d.name = "DATA";
    d.format = "NTFS"; // as the listing gives every NTFS partition
    d.access = access;
    // An unmounted drive keeps the mount point it was constructed with. The path set here differs
    // on purpose of its last part from the one mountedAs() builds, so a test can tell which source
    // a path came from.
    if (access != Access::notMounted) {
        d.mountPoint = "/media/root/DATA";
    }
    return d;
}

// Builds a mount table entry. substr(5) cuts "/dev/", so "/dev/disk4s1" is mounted at
// "/media/root/disk4s1"; a device must therefore begin with that prefix.
MountEntry mountedAs(std::string type, bool readOnly = false, std::string device = "/dev/disk4s1") {
    return {.mountPoint = "/media/root/" + device.substr(5),
            .device = device,
            .fsType = std::move(type),
            .isReadOnly = readOnly};
}

// The three refusals lead to different results: busy becomes a DriveInUseByAppsError, while the
// other two are reported as failures with their text in the detail.
const DA::Dissenter busy{DA::statusForErrno(EBUSY), "Resource busy"};
const DA::Dissenter refused{DA::statusForErrno(EIO), "Input/output error"};
const DA::Dissenter gone{DA::notFoundStatus, "The drive disk4s1 is no longer connected."};

// Returns a copy made under the lock, so the caller can compare it without holding the mutex.
std::vector<std::string> scriptedRequests(ScriptedSession &scripted) {
    std::lock_guard lock(scripted.mutex);
    return scripted.requests;
}

// The checks of MountControllerTest::whatTheHelperMountedTheHelperUnmounts.
void helperUnmounts(ScriptedSession &scripted) {
    // dir and helperBusy are declared before the fake helper, which uses both, so they are
    // destroyed after it.
    QTemporaryDir dir;
    std::string helperBusy;
    // The script looks at helperBusy on each request, so setting it later changes the answers of
    // the running helper. That check comes first; then a remount gets a mount point, and anything
    // else counts as an unmount.
    tarsel::test::TestHelper fake(dir.path(), [&](int, const std::string &request) {
        if (!helperBusy.empty() && request.find(helperBusy) != std::string::npos)
            return std::optional<std::string>(
                R"({"error":{"code":"deviceBusy","message":"The drive is in use."}})");
        if (request.find("\"remount\"") != std::string::npos)
            return std::optional<std::string>(
                R"({"value":{"mountPoint":"/media/u/DATA","volumeName":"DATA"}})");
        return std::optional<std::string>(R"({"value":{"unmounted":true}})");
    });
    // Its client uses the same directory as the fake helper, which is how the two meet.
    HelperManager enabled(
        std::make_shared<HelperClient>(tarsel::test::testClientSettings(dir.path())),
        std::make_shared<NoDaemon>());
    enabled.setState(HelperManager::State::enabled);
    MountController byHelper(
        &enabled, MountController::Settings{[&scripted] { return scripted.mountTable(); },
                                            &Platform::macDeviceNames(), 150});
    const DA::Dissenter notAuthorized{DA::statusForErrno(EPERM),
                                      "Not authorized to perform operation"};
    // Only unmounting is refused. The final eject of the disk has no refusal scripted and goes
    // through the session.
    scripted.refusals["unmount"] = notAuthorized;
    // Two Tarsel volumes on one disk, so that ejecting the drive has to deal with the second one
    // as well.
    scripted.table = {mountedAs("tarsel", false, "/dev/disk4s1"),
                      mountedAs("tarsel", false, "/dev/disk4s2")};

    // Traced: "unmount disk4s1" is refused, so the helper gets one remount and the session sees no
    // mount. For the eject, "unmount disk4 whole" is refused, the helper unmounts disk4s1 and
    // disk4s2, and "eject disk4" follows.
    QCOMPARE(awaitTask(byHelper.makeReadOnly(drive(Access::readWrite), false)), Outcome());
    QCOMPARE(awaitTask(byHelper.eject(drive(Access::readWrite), false)), Outcome());
    QCOMPARE(scriptedRequests(scripted),
             (std::vector<std::string>{"unmount disk4s1", "unmount disk4 whole", "eject disk4"}));
    const auto sent = fake.requests();
    QCOMPARE(sent.size(), size_t(3));
    QVERIFY2(sent[0].find(R"("remount")") != std::string::npos &&
                 sent[0].find(R"("readOnly":true)") != std::string::npos,
             sent[0].c_str());
    // The drive's own volume goes out with the mount point from the Drive, /media/root/DATA, not
    // with the table's /media/root/disk4s1.
    QVERIFY2(sent[1].find(R"("unmount")") != std::string::npos &&
                 sent[1].find(R"("bsdName":"disk4s1")") != std::string::npos &&
                 sent[1].find(R"("mountPoint":"/media/root/DATA")") != std::string::npos,
             sent[1].c_str());
    QVERIFY2(sent[2].find(R"("bsdName":"disk4s2")") != std::string::npos, sent[2].c_str());

    // Forced, each volume goes to the helper forced; a volume still busy is in use.
    scripted.requests.clear();
    QCOMPARE(awaitTask(byHelper.eject(drive(Access::readWrite), true)), Outcome());
    // The fake's list is never cleared, so index 3, after the three requests above, is the first
    // one of the forced eject.
    QVERIFY(fake.requests()[3].find(R"("force":true)") != std::string::npos);
    // Only requests that name disk4s2 now fail, so disk4s1 is still unmounted by the helper before
    // the eject stops.
    helperBusy = "disk4s2";
    auto inUse = awaitTask(byHelper.eject(drive(Access::readWrite), false));
    QVERIFY(inUse);
    QCOMPARE(std::get<DriveInUseByAppsError>(*inUse).action, DriveInUseByAppsError::Action::eject);
    // The whole-disk unmount is the last request: with one volume still busy, no eject is sent.
    QCOMPARE(scriptedRequests(scripted).back(), std::string("unmount disk4 whole"));
}

} // namespace

class MountControllerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<ScriptedSession> session;
    std::unique_ptr<HelperManager> helper;
    std::unique_ptr<MountController> controller;

    // Copies the log under the lock, as scriptedRequests() does for a given session.
    std::vector<std::string> requests() {
        std::lock_guard lock(session->mutex);
        return session->requests;
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no refusal, table or
    // logged request carries over.
    void init() {
        session = std::make_shared<ScriptedSession>();
        auto s = session;
        // Clients made from here on get this session. The lambda holds its own shared_ptr, so the
        // session lives at least as long as the factory that returns it.
        DiskArbitrationClient::setSessionFactory([s] { return s; });
        HelperClient::Settings settings;
        // No connection is ever made, so whatever is sent to the helper ends in connectionFailed.
        // Tests that enable the helper use that error as proof that it was asked.
        settings.makeConnection = [](const HelperClient::Settings &) {
            return std::shared_ptr<HelperClient::Connection>();
        };
        helper = std::make_unique<HelperManager>(std::make_shared<HelperClient>(settings),
                                                 std::make_shared<NoDaemon>());
        // The helper is out of play unless a test sets it to enabled.
        helper->setState(HelperManager::State::notRegistered);
        controller = std::make_unique<MountController>(
            helper.get(), MountController::Settings{[s] { return s->mountTable(); },
                                                    &Platform::macDeviceNames(), 150});
        // Pins the version, since one of the failure messages depends on it and the result must
        // not vary with the machine.
        Platform::setOSVersionForTesting(Platform::OSVersion{15, 4, 0});
    }
    // Runs after a failed test as well, so a version set by one row can't leak into the next.
    void cleanup() { Platform::setOSVersionForTesting(std::nullopt); }

    // Each drive already has the access asked for or, if native, needs no switch, so the call
    // succeeds without a single request.
    void switchingOnNeedsNothingForAWritableOrNativeDrive() {
        QCOMPARE(awaitTask(controller->enableReadWrite(drive(Access::readWrite), false)),
                 Outcome());
        QCOMPARE(awaitTask(controller->enableReadWrite(drive(Access::native), false)), Outcome());
        QCOMPARE(awaitTask(controller->makeReadOnly(drive(Access::readOnlyTarsel), false)),
                 Outcome());
        QCOMPARE(awaitTask(controller->makeReadOnly(drive(Access::readOnlySystem), false)),
                 Outcome());
        QVERIFY(requests().empty());
    }

    void switchingOn() {
        // Remounted through Tarsel's file system.
        session->table = {mountedAs("ntfs", true)};
        session->tableAfterMount = {mountedAs("tarsel")};
        // Forcing affects the unmount only. The mount carries no argument, since "rdonly" is what
        // asks for a read-only one.
        QCOMPARE(awaitTask(controller->enableReadWrite(drive(Access::readOnlySystem), true)),
                 Outcome());
        QCOMPARE(requests(), (std::vector<std::string>{"unmount disk4s1 force", "mount disk4s1"}));

        // Not mounted: straight to the mount.
        session->requests.clear();
        // The mount above left a Tarsel entry in the table; it has to go for the volume to count
        // as unmounted. tableAfterMount still holds that entry.
        session->table = {};
        QCOMPARE(awaitTask(controller->enableReadWrite(drive(Access::notMounted), false)),
                 Outcome());
        QCOMPARE(requests(), std::vector<std::string>{"mount disk4s1"});

        // An unmount refused for another reason, but the volume is Tarsel's already.
        session->requests.clear();
        // The Drive says read-only, but the table shows a writable Tarsel mount, so the refused
        // unmount is taken as nothing left to do and no mount follows.
        session->table = {mountedAs("tarsel")};
        session->refusals["unmount"] = refused;
        QCOMPARE(awaitTask(controller->enableReadWrite(drive(Access::readOnlyTarsel), false)),
                 Outcome());
        QCOMPARE(requests(), std::vector<std::string>{"unmount disk4s1"});
    }

    // Each row gives the table before and after the mount, the scripted refusals, the system
    // version and the expected error texts.
    void switchingOnFails_data() {
        QTest::addColumn<QString>("before"); // the type mounted before, "" for none
        QTest::addColumn<QString>("after");  // after the mount
        QTest::addColumn<bool>("afterReadOnly");
        QTest::addColumn<bool>("unmountBusy");
        QTest::addColumn<int>("osMajor");
        QTest::addColumn<QString>("mountRefusal"); // "", "busy", "io" or "gone"
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("recovery"); // a piece of it; "" for none
        QTest::addColumn<QString>("detail");   // "" for none
        // The Drive still says NTFS while the table says exfat. The table wins, and the drive is
        // left alone: the test checks that nothing was requested.
        QTest::newRow("reformatted since the scan") << "exfat"
                                                    << "exfat" << false << false << 15 << ""
                                                    << "DATA isn't formatted as NTFS."
                                                    << ""
                                                    << "";
        // The unmount is refused, so the mount is never asked for and the "after" columns have no
        // effect.
        QTest::newRow("busy") << "ntfs"
                              << "ntfs" << true << true << 15 << ""
                              << "“DATA” is in use."
                              << "Force switches it anyway"
                              << "";
        // Both requests succeed, but the volume comes back under the old driver, still read-only.
        // The system version then picks the message: with 15 the helper is needed, with 26 the
        // file system couldn't start.
        QTest::newRow("the system driver again, before 26")
            << "ntfs"
            << "ntfs" << true << false << 15 << ""
            << "Tarsel needs its background helper to enable write access on this computer."
            << ""
            << "";
        QTest::newRow("ntfs-3g (fuseblk) again")
            << "fuseblk"
            << "fuseblk" << true << false << 15 << ""
            << "Tarsel needs its background helper to enable write access on this computer."
            << ""
            << "";
        QTest::newRow("the system driver again, from 26 on")
            << "ntfs"
            << "ntfs" << true << false << 26 << ""
            << "The system couldn't start the Tarsel File System."
            << ""
            << "";
        // Here Tarsel's file system did take the volume, only without write access, so the error
        // concerns the volume and not the helper.
        QTest::newRow("only read-only through Tarsel") << "ntfs"
                                                       << "tarsel" << true << false << 15 << ""
                                                       << "DATA could only be mounted read-only."
                                                       << "Fast Startup"
                                                       << "";
        // A refused mount is its own reason, not the missing helper or file system.
        QTest::newRow("not mounted, the mount refused")
            << ""
            << "" << false << false << 26 << "io"
            << "DATA couldn't be mounted."
            << "Fast Startup"
            << "Couldn't mount the drive (Input/output error).";
        // Version 15 would give the message about the missing helper if the refusal were ignored,
        // so this row shows that the refusal comes first.
        QTest::newRow("not mounted, gone before the mount")
            << ""
            << "" << false << false << 15 << "gone"
            << "DATA couldn't be mounted."
            << ""
            << "Couldn't mount the drive (The drive disk4s1 is no longer connected.).";
        QTest::newRow("the mount after the unmount refused")
            << "ntfs"
            << "" << false << false << 26 << "io"
            << "DATA couldn't be mounted."
            << ""
            << "Couldn't mount the drive (Input/output error).";
        // A busy mount gives the same error and advice as a busy unmount.
        QTest::newRow("not mounted, the mount refused as busy")
            << ""
            << "" << false << false << 26 << "busy"
            << "“DATA” is in use."
            << "Force switches it anyway"
            << "";
    }
    void switchingOnFails() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, afterReadOnly);
        QFETCH(bool, unmountBusy);
        QFETCH(int, osMajor);
        QFETCH(QString, mountRefusal);
        QFETCH(QString, message);
        QFETCH(QString, recovery);
        QFETCH(QString, detail);
        // Replaces the version that init() set; cleanup() removes it after each row.
        Platform::setOSVersionForTesting(Platform::OSVersion{osMajor, 4, 0});
        const bool wasMounted = !before.isEmpty();
        session->table = {};
        if (wasMounted) {
            // Mounted read-only, to agree with the readOnlySystem access passed below.
            session->table = {mountedAs(before.toStdString(), true)};
        }
        session->tableAfterMount = {};
        if (!after.isEmpty()) {
            session->tableAfterMount = {mountedAs(after.toStdString(), afterReadOnly)};
        }
        if (unmountBusy) {
            session->refusals["unmount"] = busy;
        }
        const std::map<QString, DA::Dissenter> refusals{
            {"busy", busy}, {"io", refused}, {"gone", gone}};
        if (!mountRefusal.isEmpty()) {
            // at() throws for a key that isn't in the map, so a misspelt refusal in a row can't
            // pass as none.
            session->refusals["mount"] = refusals.at(mountRefusal);
        }
        auto outcome = awaitTask(controller->enableReadWrite(
            drive(wasMounted ? Access::readOnlySystem : Access::notMounted), false));
        // A failed QVERIFY returns from the function, so the dereferences below are reached only
        // with an error present.
        QVERIFY(outcome);
        QCOMPARE(QString::fromStdString(MountController::message(*outcome)), message);
        const auto advice = MountController::recovery(*outcome);
        // An empty recovery column skips this check; otherwise there must be advice and it must
        // contain the given piece.
        QVERIFY(recovery.isEmpty() ||
                (advice && QString::fromStdString(*advice).contains(recovery)));
        const auto *helperError = std::get_if<HelperError>(&*outcome);
        // Only a HelperError has its detail read. An error of another kind counts as an empty
        // detail, which is why the busy rows expect "".
        QCOMPARE(helperError && helperError->detail ? QString::fromStdString(*helperError->detail)
                                                    : QString(),
                 detail);
        if (unmountBusy) {
            // The switch stops at the busy unmount, with no mount tried after it. No apps were
            // named, so the list stays empty.
            QCOMPARE(requests(), std::vector<std::string>{"unmount disk4s1"});
            QVERIFY(std::get<DriveInUseByAppsError>(*outcome).apps.empty());
        }
        if (before == "exfat") {
            QVERIFY(requests().empty());
        }
    }

    void anEnabledHelperRemountsAndItsFailurePassesUnchanged() {
        helper->setState(HelperManager::State::enabled);
        session->table = {mountedAs("ntfs", true)};
        // The mount works but gives a read-only Tarsel volume, so write access is still missing
        // and the controller turns to the enabled helper.
        session->tableAfterMount = {mountedAs("tarsel", true)};
        auto outcome = awaitTask(controller->enableReadWrite(drive(Access::readOnlySystem), false));
        QVERIFY(outcome);
        // HelperSendError is itself a variant, hence the second std::get. Either one throws if it
        // holds another type, which fails the test.
        const auto &sent = std::get<HelperSendError>(*outcome);
        QCOMPARE(std::get<HelperClientError>(sent).code, HelperClientError::Code::connectionFailed);

        // A refused mount leaves the switch to the helper.
        session->requests.clear();
        session->table = {};
        session->tableAfterMount = {};
        session->refusals["mount"] = refused;
        outcome = awaitTask(controller->enableReadWrite(drive(Access::notMounted), false));
        QVERIFY(outcome && std::holds_alternative<HelperSendError>(*outcome));
        // The mount is tried once, without an unmount before it, and then the helper is asked.
        QCOMPARE(requests(), std::vector<std::string>{"mount disk4s1"});

        session->requests.clear();
        // The mount refusal set above is still in force: the forced unmount works, the read-only
        // mount is refused, and the remount goes to the helper.
        session->table = {mountedAs("tarsel")};
        outcome = awaitTask(controller->makeReadOnly(drive(Access::readWrite), true));
        QVERIFY(outcome && std::holds_alternative<HelperSendError>(*outcome));
        QCOMPARE(requests(),
                 (std::vector<std::string>{"unmount disk4s1 force", "mount disk4s1 rdonly"}));
    }

    void aWritableTarselMountThisUserCannotWriteGoesToTheHelper() {
        // Mounted for another user: udisks2 won't unmount it for this one, and its write access
        // is not this user's.
        helper->setState(HelperManager::State::enabled);
        session->table = {mountedAs("tarsel")};
        // The same table and refusal as the last case of switchingOn, which succeeds there. Only
        // the writable answer turns it into a request to the helper.
        session->refusals["unmount"] = refused;
        std::vector<std::string> asked;
        MountController::Settings settings{[s = session] { return s->mountTable(); },
                                           &Platform::macDeviceNames(), 150};
        // Records each path it is asked about and answers that this user can't write there.
        settings.writable = [&](const std::string &path) {
            asked.push_back(path);
            return std::optional<bool>(false);
        };
        MountController others(helper.get(), settings);
        auto outcome = awaitTask(others.enableReadWrite(drive(Access::readOnlyTarsel), false));
        QVERIFY(outcome && std::holds_alternative<HelperSendError>(*outcome));
        // Asked once, about the mount point from the table and not the Drive's /media/root/DATA.
        QCOMPARE(asked, std::vector<std::string>{"/media/root/disk4s1"});
        // The refused unmount is followed by the helper, with no mount through the session.
        QCOMPARE(requests(), std::vector<std::string>{"unmount disk4s1"});
    }

    void switchingOff() {
        session->table = {mountedAs("tarsel")};
        QCOMPARE(awaitTask(controller->makeReadOnly(drive(Access::readWrite), false)), Outcome());
        // Making a drive read-only takes two steps, an unmount and a mount with "rdonly".
        QCOMPARE(requests(), (std::vector<std::string>{"unmount disk4s1", "mount disk4s1 rdonly"}));

        // Unmounted, but the read-only mount refused: the drive is left unmounted, and says why.
        session->refusals["mount"] = refused;
        auto mountRefused = awaitTask(controller->makeReadOnly(drive(Access::readWrite), false));
        const auto &notMounted = std::get<HelperError>(*mountRefused);
        QCOMPARE(notMounted.code, HelperError::Code::mountFailed);
        QCOMPARE(notMounted.message, std::string("DATA couldn't be mounted."));
        QCOMPARE(notMounted.detail,
                 std::optional<std::string>("Couldn't mount the drive (Input/output error)."));
        // Busy at the mount step is reported as the drive being in use, with switchAccess as the
        // action that was stopped.
        session->refusals["mount"] = busy;
        auto mountBusy = awaitTask(controller->makeReadOnly(drive(Access::readWrite), false));
        QCOMPARE(std::get<DriveInUseByAppsError>(*mountBusy).action,
                 DriveInUseByAppsError::Action::switchAccess);

        // The mount is still scripted as busy, yet the error is unmountFailed: the first step that
        // fails decides.
        session->refusals["unmount"] = refused;
        auto unmountRefused = awaitTask(controller->makeReadOnly(drive(Access::readWrite), false));
        const auto &error = std::get<HelperError>(*unmountRefused);
        QCOMPARE(error.code, HelperError::Code::unmountFailed);
        QCOMPARE(error.message, std::string("DATA couldn't be unmounted."));
        QCOMPARE(error.detail,
                 std::optional<std::string>("Couldn't unmount the drive (Input/output error)."));

        // The same busy unmount carries the action update here, so the error tells which operation
        // was stopped.
        session->refusals["unmount"] = busy;
        auto update = awaitTask(controller->unmountForUpdate(drive(Access::readWrite)));
        QCOMPARE(std::get<DriveInUseByAppsError>(*update).action,
                 DriveInUseByAppsError::Action::update);
    }

    // A forced unmount of a volume an app holds only detaches it, and its server keeps the
    // device until the app lets go: the mount that follows waits for that server to end (a real
    // child process stands in for it), and for a limited time only.
    void aForcedSwitchMountsOnceTheUnmountedVolumesServerHasEnded() {
        QProcess server;
        // Without arguments cat reads its standard input until that is closed, so the test decides
        // when this "server" ends.
        server.start("cat", {});
        QVERIFY(server.waitForStarted());
        std::atomic<int> lookups = 0;
        auto s = session;
        MountController::Settings settings{[s] { return s->mountTable(); },
                                           &Platform::macDeviceNames(), 150};
        settings.servers =
            [&, pid = static_cast<pid_t>(server.processId())](const std::string &device) {
                // Names the process at the first lookup of disk4s1 only. lookups++ stands after
                // the &&, so lookups of other devices are not counted.
                return device == "/dev/disk4s1" && lookups++ == 0 ? std::vector<pid_t>{pid}
                                                                  : std::vector<pid_t>{};
            };
        MountController waiting(helper.get(), settings);
        session->table = {mountedAs("tarsel")};
        session->tableAfterMount = {mountedAs("tarsel", true)};

        std::optional<Outcome> outcome;
        // A coroutine lambda keeps its captures in the lambda object, not in the coroutine's
        // frame, so run has to stay alive until the task is done. It is started by hand because
        // the test must act while makeReadOnly is waiting.
        auto run = [&]() -> QCoro::Task<> {
            outcome = co_await waiting.makeReadOnly(drive(Access::readWrite), true);
        };
        auto running = run();
        // Once the lookup has happened the unmount is over, and cat is still running, so the log
        // may hold no mount yet.
        QVERIFY(QTest::qWaitFor([&] { return lookups > 0; }, 60'000));
        QCOMPARE(requests(), (std::vector<std::string>{"unmount disk4s1 force"}));
        // Gives cat the end of its input; it exits, and the waiting mount can go ahead.
        server.closeWriteChannel();
        QVERIFY(QTest::qWaitFor([&] { return outcome.has_value(); }, 60'000));
        QCOMPARE(*outcome, Outcome());
        QCOMPARE(requests(),
                 (std::vector<std::string>{"unmount disk4s1 force", "mount disk4s1 rdonly"}));

        // Not forced: no wait, one mount.
        session->requests.clear();
        lookups = 0;
        QCOMPARE(awaitTask(waiting.makeReadOnly(drive(Access::readWrite), false)), Outcome());
        // The servers aren't even looked up when the unmount wasn't forced.
        QCOMPARE(lookups.load(), 0);

        // A server that keeps the device past the wait: the mount is tried, and refused.
        QProcess stuck;
        stuck.start("cat", {});
        QVERIFY(stuck.waitForStarted());
        // With no time to wait and a process that is reported at each lookup, the controller must
        // go on to the mount while the server still runs.
        settings.releaseWait = std::chrono::milliseconds(0);
        settings.servers = [pid = static_cast<pid_t>(stuck.processId())](const std::string &) {
            return std::vector<pid_t>{pid};
        };
        // A second controller is needed to run with the changed settings.
        MountController givingUp(helper.get(), settings);
        session->requests.clear();
        session->refusals["mount"] = busy;
        QVERIFY(awaitTask(givingUp.enableReadWrite(drive(Access::readOnlyTarsel), true)));
        QCOMPARE(requests(), (std::vector<std::string>{"unmount disk4s1 force", "mount disk4s1"}));
        // Lets the process end by itself before its QProcess is destroyed, which would otherwise
        // kill it.
        stuck.closeWriteChannel();
        stuck.waitForFinished();
    }

    void mountingADriveThatIsNotMounted() {
        // The second argument asks for write access: false adds "rdonly" to the mount, true leaves
        // it out.
        QCOMPARE(awaitTask(controller->mount(drive(Access::readOnlySystem), false)), Outcome());
        session->tableAfterMount = {mountedAs("tarsel")};
        QCOMPARE(awaitTask(controller->mount(drive(Access::readOnlySystem), true)), Outcome());
        QCOMPARE(requests(), (std::vector<std::string>{"mount disk4s1 rdonly", "mount disk4s1"}));
    }

    void ejectingForcesTheVolumesOfTheDiskOnly() {
        // disk40s1 also begins with "disk4" but is on another disk. A plain prefix test would
        // force that volume off too, so the result must hold disk4s1 and disk4s2 only.
        session->table = {mountedAs("tarsel", false, "/dev/disk4s1"),
                          mountedAs("exfat", false, "/dev/disk40s1"),
                          mountedAs("exfat", false, "/dev/disk4s2")};
        QCOMPARE(controller->volumesOfDisk("disk4"),
                 (std::vector<std::string>{"disk4s1", "disk4s2"}));
        // Forcing applies to the single volumes first; the whole-disk unmount and the eject that
        // follow are not forced.
        QCOMPARE(awaitTask(controller->eject(drive(Access::readWrite), true)), Outcome());
        QCOMPARE(requests(),
                 (std::vector<std::string>{"unmount disk4s1 force", "unmount disk4s2 force",
                                           "unmount disk4 whole", "eject disk4"}));
        session->requests.clear();
        QCOMPARE(awaitTask(controller->eject(drive(Access::readWrite), false)), Outcome());
        QCOMPARE(requests(), (std::vector<std::string>{"unmount disk4 whole", "eject disk4"}));

        session->requests.clear();
        // The first refused volume ends the forced eject: disk4s2 isn't tried, and neither is the
        // disk.
        session->refusals["unmount"] = refused;
        auto failed = awaitTask(controller->eject(drive(Access::readWrite), true));
        QCOMPARE(std::get<HelperError>(*failed).message, std::string("DATA couldn't be ejected."));
        QCOMPARE(requests(), std::vector<std::string>{"unmount disk4s1 force"});

        // Not forced, so the busy answer comes from the whole-disk unmount, and the error names
        // eject as the action.
        session->refusals["unmount"] = busy;
        auto inUse = awaitTask(controller->eject(drive(Access::readWrite), false));
        QCOMPARE(std::get<DriveInUseByAppsError>(*inUse).action,
                 DriveInUseByAppsError::Action::eject);
    }

    // udisks2 refuses this user a mount root made: what the helper mounted, the helper unmounts
    // (and remounts read-only), and the disk is ejected through udisks2 once unmounted.
    void whatTheHelperMountedTheHelperUnmounts() { helperUnmounts(*session); }
};

QTEST_GUILESS_MAIN(MountControllerTest)
#include "MountController_qtest.moc"
