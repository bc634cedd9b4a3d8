/*
 * Builds an AppEnvironment from doubles and checks how its parts act on one another: start-up,
 * drive list, read-only prompts, update preparation and onboarding. Graph fills
 * AppEnvironment::Parts with factories and callbacks, keeps the values they record and hands the
 * parts to the environment. A test typically lists drives with show(), sets the onboarding state
 * with setStatus(), triggers an action, then waits with settle() and reads the calls the fake
 * services noted. Much of the work is asynchronous, so results are polled through the event loop
 * before they are compared. The last test needs no Graph: it ties AppDelegate to an
 * UpdateController with a fake updater.
 */
#include "App/AppDelegate.h"
#include "App/AppEnvironment.h"

#include "App/AppDriveListServices.h"
#include "App/ByteCount.h"
#include "FakeDriveListServices.h"
#include "FakeOnboardingChecks.h"
#include "FakeUpdater.h"
#include "Platform/Concurrency/ContinuationGate.h"
#include "TestSettings.h"

#include <QTest>

#include <atomic>
#include <deque>

using namespace Tarsel;

namespace {

// A helper service that stays unregistered: registering and unregistering hand back an empty
// optional and do not change what status() says.
class NoDaemon final : public HelperDaemonService {
public:
    Status status() override { return Status::notRegistered; }
    std::optional<std::string> registerService() override { return {}; }
    std::optional<std::string> unregisterService() override { return {}; }
};

// The format follows from the access: native gives exFAT, any other access gives NTFS. A drive
// made with readOnlySystem is therefore an NTFS drive that could be switched, while a native one
// such as CARD is not offered the switch.
Drive makeDrive(std::string bsdName, std::string name, Drive::Access access,
                std::optional<std::string> mountPoint) {
    Drive drive;
    drive.bsdName = std::move(bsdName);
    drive.name = std::move(name);
    drive.access = access;
    drive.mountPoint = std::move(mountPoint);
    drive.totalSize = 1000;
    drive.format = access == Drive::Access::native ? "exFAT" : "NTFS";
    return drive;
}

// The refusal scripted for unmountForUpdate. Its drive name comes back in the alert text that
// askTryAgain receives, “Backup” is in use.
DriveServiceError inUse() {
    return DriveInUseByAppsError{"Backup", {}, DriveInUseByAppsError::Action::update};
}

// Makes each launch in these tests look like the first one after an update, with no restart of the
// computer in between.
class UpdatedLaunch final : public UpdateTracking {
public:
    bool launchedAfterUpdate() const override { return true; }
    bool updatedSinceBoot() const override { return true; }
};

using test::FakeDriveListServices;

} // namespace

// Each test builds its own Graph, but they all open their defaults under the name "environment".
// The settings member lives as long as the test object and so spans every Graph.
class AppEnvironmentTest : public QObject {
    Q_OBJECT
    TestSettings settings;

    // Member order matters: environment is declared last and so destroyed first, while the
    // defaults, transfers and launch tracking it was given by pointer still exist. Several
    // callbacks capture `this`, so a Graph has to stay at its address once built.
    struct Graph {
        UserDefaults defaults{"environment"};
        TransferCenter transfers;
        // Shared with the scans, which may still run on their queue after the graph is gone.
        struct ScanNote {
            std::atomic<bool> buildRecorded = false, scanned = false, recordedBeforeScan = false;
        };
        std::shared_ptr<ScanNote> note = std::make_shared<ScanNote>();
        // The plain twin of note->buildRecorded, read by the test itself; the atomic one is for
        // scans on another thread.
        bool buildRecorded = false;
        int counts = 0;
        QStringList alerts;
        // Answers for askTryAgain, taken from the front. Once the queue is empty the answer is
        // false, so a preparation that keeps failing ends instead of asking forever.
        std::deque<bool> tryAgainAnswers;
        // The drive list's services: a double, or (without) the app's own over `defaults`.
        FakeDriveListServices *services = nullptr;
        // The onboarding model's checks: each requirement as the test sets it.
        std::shared_ptr<tarsel::test::FakeOnboardingChecks> checks =
            std::make_shared<tarsel::test::FakeOnboardingChecks>();
        UpdatedLaunch updatedLaunch;
        std::unique_ptr<AppEnvironment> environment;

        enum class Services { fake, app };
        // The factories run while AppEnvironment is being constructed; the tests use `services`
        // right after this constructor returns.
        explicit Graph(Services drives = Services::fake) {
            AppEnvironment::Parts parts;
            parts.defaults = &defaults;
            parts.recordLaunchedBuild = [this] { buildRecorded = note->buildRecorded = true; };
            parts.makeHelper = [] {
                HelperClient::Settings settings;
                // A null connection leaves the client without a helper to talk to.
                settings.makeConnection = [](const HelperClient::Settings &) {
                    return std::shared_ptr<HelperClient::Connection>();
                };
                return std::make_unique<HelperManager>(std::make_shared<HelperClient>(settings),
                                                       std::make_shared<NoDaemon>());
            };
            parts.makeFileSystem = [] {
                FileSystemExtensionStatus::Settings settings;
                settings.installedModules = [] { return Platform::FSKit::InstalledModules(); };
                settings.mountExecutable = "/bin/true"; // says nothing: not found
                return std::make_unique<FileSystemExtensionStatus>(settings);
            };
            // A listing of no drives that notes whether the build was recorded when it first ran.
            parts.makeDiskMonitor = [this] {
                DriveListing::Sources sources;
                sources.mountTable = [] { return std::vector<MountEntry>{}; };
                // The closure holds its own copy of the shared pointer rather than `this`, because
                // a scan can outlast the Graph. Only the first scan stores its finding, so a later
                // scan cannot cover up a first one that ran too early.
                sources.candidatePartitions =
                    [note = note]() -> Expected<std::vector<std::string>, DiskutilError> {
                    if (!note->scanned.exchange(true))
                        note->recordedBeforeScan = note->buildRecorded.load();
                    return std::vector<std::string>{};
                };
                sources.mountedVolumes = [] {
                    return std::vector<Platform::Volumes::MountedVolume>{};
                };
                return std::make_unique<DiskMonitor>(DriveListing(std::move(sources)),
                                                     DiskMonitor::Events{}, nullptr);
            };
            parts.makeMounts = [](HelperManager &helper) {
                return std::make_unique<MountController>(&helper);
            };
            // With Services::app the factory stays unset, so the environment makes its own
            // services and `services` remains null. show() and settle() dereference that pointer
            // and need Services::fake.
            if (drives == Services::fake) {
                parts.makeDriveServices = [this](DiskMonitor &, MountController &,
                                                 FileSystemExtensionStatus &) {
                    auto fake = std::make_unique<FakeDriveListServices>();
                    fake->storedAutoEnable = false; // switches only when a test asks
                    // Kept as a plain pointer before ownership moves to the caller; it is valid
                    // only while the environment keeps the services.
                    services = fake.get();
                    return fake;
                };
            }
            parts.launchTracking = &updatedLaunch;
            parts.makeOnboarding = [this](HelperManager &helper, FileSystemExtensionStatus &fs) {
                return std::make_unique<OnboardingViewModel>(helper, fs, checks, defaults);
            };
            parts.makeUpdates = [] { return std::make_unique<UpdateController>(nullptr); };
            parts.transfers = &transfers;
            // Counts how often the environment reports an install; two calls of start() must still
            // give 1.
            parts.countInstall = [this]() -> QCoro::Task<> {
                ++counts;
                co_return;
            };
            // True means try again and false means install anyway. The message is taken by value,
            // so the coroutine has its own copy.
            parts.askTryAgain = [this](QString message, QString) -> QCoro::Task<bool> {
                alerts << message;
                const bool again = tryAgainAnswers.empty() ? false : tryAgainAnswers.front();
                if (!tryAgainAnswers.empty())
                    tryAgainAnswers.pop_front();
                co_return again;
            };
            environment = std::make_unique<AppEnvironment>(std::move(parts));
        }
        // The monitor lists `drives`, and the drive list shows them.
        bool show(std::vector<Drive> drives) {
            services->world = std::move(drives);
            services->publish();
            return settle();
        }
        // Waits until the drive list shows the monitor's list and nothing runs.
        bool settle() {
            // A service call in flight and a drive marked busy are checked separately, since work
            // can show in one and not in the other. The lists are compared by size alone: after
            // show({}) this waits for the count to fall to 0, but swapping one drive for another
            // would not be noticed here. The result is false if the wait times out.
            return QTest::qWaitFor([&] {
                const DriveListViewModel &list = environment->drives();
                return services->inFlight == 0 && list.busyDrives().empty() &&
                       list.drives().size() == services->published.size();
            });
        }
        // Every requirement satisfied, one restarting the helper (working), or one that waits for
        // a restart of the computer or for the user; then checked.
        void setStatus(bool satisfied, bool finishing, bool restart) {
            using Status = RequirementStatus;
            Status fileSystem = Status::satisfied("Turned on");
            // Finishing is looked at before satisfied, so a caller may pass satisfied as false
            // together with finishing and still get the working status.
            if (finishing)
                fileSystem = Status::working("Restarting the helper (up to 2 minutes)…");
            else if (!satisfied)
                fileSystem = Status::actionRequired("Turn it on");
            // Waiting for a restart and waiting for the user have the same status, actionRequired;
            // only the entry in `restarts` tells them apart.
            checks->answers[Requirement::fileSystemExtension] = fileSystem;
            if (restart)
                checks->restarts.insert(Requirement::fileSystemExtension);
            OnboardingViewModel &onboarding = environment->onboarding();
            // The count is taken before checkAll(), because an equal status alone could be left
            // over from an earlier check. The wait ends when a new check has run and its answer
            // has reached the model.
            const int before = checks->checks[Requirement::fileSystemExtension];
            onboarding.checkAll();
            // A timeout returns from setStatus() only; the calling test is marked as failed but
            // runs on.
            QTRY_VERIFY(checks->checks[Requirement::fileSystemExtension] > before &&
                        onboarding.status(Requirement::fileSystemExtension) == fileSystem);
        }
    };

    // Keeps the order in which the prompt lists its choices. A prompt without choices gives an
    // empty list.
    static QStringList choiceTitles(const QVariantMap &prompt) {
        QStringList titles;
        for (const QVariant &choice : prompt.value("choices").toList())
            titles << choice.toMap().value("title").toString();
        return titles;
    }

private slots:
    void startRunsOnceAfterTheBuildWasRecorded() {
        Graph graph;
        // start() has not been called yet, so the build must have been recorded during
        // construction.
        QVERIFY(graph.buildRecorded);
        bool first = false, second = false;
        auto run1 = [&]() -> QCoro::Task<> {
            auto starting = graph.environment->start();
            co_await starting;
            first = true;
        };
        // The closure outlives the coroutine that refers to its captures.
        auto task1 = run1();
        // This second start() is made without waiting for the first to finish. Both must complete,
        // while the install is counted once.
        auto run2 = [&]() -> QCoro::Task<> {
            auto starting = graph.environment->start();
            co_await starting;
            second = true;
        };
        // The closure outlives the coroutine that refers to its captures.
        auto task2 = run2();
        QTRY_VERIFY(first && second);
        QTRY_VERIFY(graph.note->scanned);
        QVERIFY(graph.note->recordedBeforeScan);
        QCOMPARE(graph.counts, 1);
        QVERIFY(graph.environment->phones().started());
        QVERIFY(graph.environment->onboarding().hasChecked());
    }

    // A retry belongs to the change from restarting to not restarting, not to each report of
    // false.
    void theEndOfEachHelperRestartRetriesAutomaticWriteAccess() {
        Graph graph;
        graph.services->storedAutoEnable = true;
        graph.environment->drives().setAutoEnableWriteAccess(true);
        // Write access can't be had yet: the drive stays read-only, and each retry asks again.
        graph.services->failures["enableReadWrite"] = {
            DriveServiceFailure{"no"}, DriveServiceFailure{"no"}, DriveServiceFailure{"no"}};
        QVERIFY(graph.show(
            {makeDrive("sdb1", "Backup", Drive::Access::readOnlySystem, "/media/Backup")}));
        QCOMPARE(graph.services->count("enableReadWrite sdb1"), 1);
        // Only the third and the sixth value end a restart. The first false follows no restart and
        // the fourth repeats the third, so neither asks again: 1 attempt at the start plus 2
        // retries makes 3.
        for (bool restarting : {false, true, false, false, true, false}) {
            graph.environment->helperRestartingChanged(restarting);
            // Lets a retry finish before the next change is reported, so that the attempts stay
            // countable.
            QVERIFY(graph.settle());
        }
        QCOMPARE(graph.services->count("enableReadWrite sdb1"), 3);
    }

    // Without a double, the drive list keeps its setting in the app's defaults and learns from
    // the launch tracking whether this launch follows an update.
    void theDriveListUsesTheAppsDefaultsAndLaunch() {
        {
            Graph graph(Graph::Services::app);
            DriveListViewModel &drives = graph.environment->drives();
            QVERIFY(!drives.lookedForUnmountedAfterUpdate());
            // Automatic write access is on until the setter below stores otherwise.
            QVERIFY(drives.autoEnableWriteAccess());
            drives.setAutoEnableWriteAccess(false);
            QCOMPARE(drives.byteCount(1), byteCountText(1));
            graph.environment->driveServices().saveReopenDrives(
                {{"UUID-1", true}, {"Backup|1000", false}}, QDateTime::currentDateTimeUtc());
        }
        // As in a new launch: the same file, read afresh.
        UserDefaults again("environment");
        // Ties the setting to its key in the file; under another key, a choice already stored
        // would no longer be found.
        QCOMPARE(again.string("drives.autoEnableWriteAccess"), "false");
        Graph relaunched(Graph::Services::app);
        QVERIFY(!relaunched.environment->drives().autoEnableWriteAccess());
        auto &services = relaunched.environment->driveServices();
        // The drive list took the saved list to reopen, and removed it.
        QCOMPARE(relaunched.environment->drives().reopenAfterUpdate(),
                 (DriveListServices::ReopenList{{"UUID-1", true}, {"Backup|1000", false}}));
        // Taking the list clears its time as well, so a later launch does not reopen the same
        // drives again.
        QVERIFY(!services.reopenDrives() && !services.reopenDrivesSavedAt());
        // Saved once more to look at the stored form. A fixed time can be compared exactly after
        // the round trip.
        services.saveReopenDrives({{"UUID-1", true}, {"Backup|1000", false}},
                                  QDateTime::fromSecsSinceEpoch(2'000'000'000, Qt::UTC));
        UserDefaults reader("environment");
        const QVariantMap stored = reader.value("update.reopenDrives").toMap();
        QCOMPARE(stored.value("UUID-1").toBool(), true);
        QCOMPARE(stored.value("Backup|1000").toBool(), false);
        QCOMPARE(services.reopenDrives(),
                 (DriveListServices::ReopenList{{"UUID-1", true}, {"Backup|1000", false}}));
        QCOMPARE(services.reopenDrivesSavedAt(),
                 QDateTime::fromSecsSinceEpoch(2'000'000'000, Qt::UTC));
        // A list that is not one of Booleans is no list.
        relaunched.defaults.setValue("update.reopenDrives", QVariantMap{{"UUID-1", "soon"}});
        // QVariant::toBool() would turn "soon" into true, so the type of the values has to be
        // checked before they are converted.
        QVERIFY(!services.reopenDrives());
        relaunched.defaults.setValue("update.reopenDrives", "UUID-1");
        // QVariant::toMap() gives an empty map for a string. That must not pass for a saved list
        // that happens to be empty.
        QVERIFY(!services.reopenDrives());
        relaunched.defaults.remove("update.reopenDrives");
    }

    // The last four rows share the path /media/Backup, so their titles and choices differ by the
    // setup state alone. /media/image belongs to neither of the drives the test lists.
    void readOnlyDestinations_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("lock"); // "", "finishing", "restart", "setup"
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("not a listed drive") << "/media/image"
                                            << ""
                                            << "This drive is read-only" << QStringList{"OK"};
        QTest::newRow("served by the system") << "/media/CARD"
                                              << ""
                                              << "CARD is read-only" << QStringList{"OK"};
        QTest::newRow("NTFS, ready")
            << "/media/Backup"
            << ""
            << "Backup is read-only" << QStringList{"Turn on Read & Write", "Cancel"};
        QTest::newRow("NTFS, finishing an update")
            << "/media/Backup"
            << "finishing"
            << "Backup is read-only for a moment" << QStringList{"OK"};
        QTest::newRow("NTFS, restart needed")
            << "/media/Backup"
            << "restart"
            << "Backup is read-only until you restart" << QStringList{"OK"};
        QTest::newRow("NTFS, setup unfinished")
            << "/media/Backup"
            << "setup"
            << "Backup is read-only" << QStringList{"Finish Setup", "Cancel"};
    }
    void readOnlyDestinations() {
        QFETCH(QString, path);
        QFETCH(QString, lock);
        QFETCH(QString, title);
        QFETCH(QStringList, choices);
        Graph graph;
        QVERIFY(
            graph.show({makeDrive("sdb1", "Backup", Drive::Access::readOnlySystem, "/media/Backup"),
                        makeDrive("sdc1", "CARD", Drive::Access::native, "/media/CARD")}));
        // An empty lock means everything is satisfied, and "finishing" means working. "restart"
        // and "setup" both become actionRequired, and only "restart" is also entered as waiting
        // for a restart.
        graph.setStatus(lock.isEmpty(), lock == "finishing", lock == "restart");
        // The handler starts the question; the prompt may appear on a later turn of the event
        // loop, so the test waits for it.
        graph.transfers.readOnlyHandler(path);
        QTRY_VERIFY(!graph.transfers.promptMap().isEmpty());
        QCOMPARE(graph.transfers.promptMap().value("title").toString(), title);
        QCOMPARE(choiceTitles(graph.transfers.promptMap()), choices);
        // The number given to resolve() is not the position in `choices`: "Turn on Read & Write"
        // is listed first, yet 1 confirms it and Cancel is not chosen. A prompt with only OK is
        // answered with 0.
        const int confirm = choices.size() == 2 ? 1 : 0;
        graph.transfers.resolve(graph.transfers.promptMap().value("id").toString(), confirm);
        QTRY_VERIFY(graph.transfers.promptMap().isEmpty());
        QCoreApplication::processEvents(); // the answer's task goes on
        const bool switches = choices.first() == "Turn on Read & Write";
        if (switches)
            QTRY_COMPARE(graph.services->count("enableReadWrite sdb1"), 1);
        QVERIFY(graph.settle());
        // Compares the whole list of calls, so a prompt that should only inform fails the test if
        // it touches any drive.
        QCOMPARE(graph.services->calls, switches ? std::vector<std::string>{"enableReadWrite sdb1"}
                                                 : std::vector<std::string>{});
        // Finish Setup sends the user back to the requirements step.
        QCOMPARE(graph.environment->onboarding().phase() ==
                     OnboardingViewModel::Phase::requirements,
                 lock == "setup");
    }

    // A job on the drive's mount point keeps it in use: the switch is refused as still copying.
    void aJobOnTheDriveKeepsItInUse() {
        Graph graph;
        const Drive backup = makeDrive("sdb1", "Backup", Drive::Access::readWrite, "/media/Backup");
        QVERIFY(graph.show({backup}));
        auto job = TransferJob::make(TransferJob::Kind::copy, 1, "Backup",
                                     QUrl::fromLocalFile("/media/Backup"));
        job->volumes = {QUrl::fromLocalFile("/media/Backup")};
        graph.transfers.addJob(job);
        // The refusal is there as soon as the call returns, so the error is read without waiting.
        graph.environment->drives().setWriteAccess(false, backup, false);
        QVERIFY(graph.environment->drives().presentedError());
        QCOMPARE(graph.environment->drives().presentedError()->message,
                 std::string("Tarsel is still copying files to Backup."));
        // The same request succeeds once the job has ended. The count of exactly 1 also shows that
        // the refused request never reached the services.
        graph.transfers.finish(*job, TransferJob::StateKind::finished);
        graph.environment->drives().setWriteAccess(false, backup, false);
        QTRY_COMPARE(graph.services->count("makeReadOnly sdb1"), 1);
        QVERIFY(graph.settle());
    }

    void aDriveUnpluggedBeforeTheAnswerIsNotSwitched() {
        Graph graph;
        QVERIFY(graph.show(
            {makeDrive("sdb1", "Backup", Drive::Access::readOnlySystem, "/media/Backup")}));
        // With everything satisfied the prompt offers the switch, so the answer 1 below really
        // asks for it.
        graph.setStatus(true, false, false);
        graph.transfers.readOnlyHandler("/media/Backup");
        QTRY_VERIFY(!graph.transfers.promptMap().isEmpty());
        // The drive goes away while its prompt is still open. The drive found when the question
        // was asked can't be relied on; it has to be looked up again after the answer.
        QVERIFY(graph.show({}));
        graph.transfers.resolve(graph.transfers.promptMap().value("id").toString(), 1);
        QTRY_VERIFY(graph.transfers.promptMap().isEmpty());
        QCoreApplication::processEvents(); // the answer's task goes on
        QVERIFY(graph.settle());
        QCOMPARE(graph.services->calls, std::vector<std::string>{});
    }

    void tryAgainAsksTheDriveListAgainUntilInstallAnyway() {
        Graph graph;
        QVERIFY(
            graph.show({makeDrive("sdb1", "Backup", Drive::Access::readWrite, "/media/Backup")}));
        // Each attempt uses up one refusal. The answers true, true, false make three attempts and
        // three alerts, and the last answer ends the preparation although the drive is still in
        // use.
        graph.services->failures["unmountForUpdate"] = {inUse(), inUse(), inUse()};
        graph.tryAgainAnswers = {true, true, false};
        bool done = false;
        auto run3 = [&]() -> QCoro::Task<> {
            // The first pair of parentheses fetches the callback held by the update controller and
            // the second runs it, so this also covers its connection to the environment.
            auto preparing = graph.environment->updates().prepareForInstall()();
            co_await preparing;
            done = true;
        };
        // The closure outlives the coroutine that refers to its captures.
        auto task3 = run3();
        QTRY_VERIFY(done);
        QCOMPARE(graph.alerts.size(), 3);
        QCOMPARE(graph.alerts.first(), "“Backup” is in use.");
        QCOMPARE(graph.services->count("unmountForUpdate sdb1"), 3);

        // A preparation that succeeds on the second try shows one alert.
        graph.alerts.clear();
        // Without this the three earlier attempts would be counted with the new ones.
        graph.services->calls.clear();
        // One refusal and one "try again": the second attempt finds no failure left and unmounts
        // the drive, which gives two calls and one alert.
        graph.services->failures["unmountForUpdate"] = {inUse()};
        graph.tryAgainAnswers = {true};
        done = false;
        auto run4 = [&]() -> QCoro::Task<> {
            auto preparing = graph.environment->prepareDrivesForInstall();
            co_await preparing;
            done = true;
        };
        // The closure outlives the coroutine that refers to its captures.
        auto task4 = run4();
        QTRY_VERIFY(done);
        QCOMPARE(graph.alerts.size(), 1);
        QCOMPARE(graph.services->count("unmountForUpdate sdb1"), 2);
        QCOMPARE(graph.services->find("sdb1")->access, Drive::Access::notMounted);
    }

    // A quit is either carried out at once or put off until the preparation ends; the counter
    // shows when the quit function was really called.
    void quitWaitsForAPendingUpdate() {
        int quits = 0;
        AppDelegate delegate([&] { ++quits; });
        // No update ready: at once.
        QCOMPARE(delegate.terminate(), AppDelegate::TerminateReply::now);
        QCOMPARE(quits, 1);

        UpdateController updates(std::make_unique<FakeUpdater>());
        // Holds the preparation open until complete() is called, so the test can look at the state
        // in between.
        auto preparation = Platform::Concurrency::ContinuationGate<bool>::make();
        int preparations = 0;
        updates.setPrepareForInstall([&]() -> QCoro::Task<> {
            ++preparations;
            auto waiting = preparation->wait();
            co_await waiting;
        });
        updates.delegate()->didExtractUpdate();
        QTRY_VERIFY(updates.installsOnQuit());
        // This request starts the preparation and the next finds it running. Were the second one
        // to start another, `preparations` would end at 2.
        QCOMPARE(delegate.terminate(), AppDelegate::TerminateReply::later);
        // A second quit while the drives are put away is ignored.
        QCOMPARE(delegate.terminate(), AppDelegate::TerminateReply::later);
        QCoreApplication::processEvents();
        // Still 1 from the first, immediate quit: with the gate closed, running the event loop
        // must not let the delayed one through.
        QCOMPARE(quits, 1);
        preparation->complete(true);
        QTRY_COMPARE(quits, 2);
        QCOMPARE(preparations, 1);
    }
};

// Creates the application object before the tests run; the waits and queued calls above need its
// event loop.
QTEST_MAIN(AppEnvironmentTest)
#include "AppEnvironment_qtest.moc"
