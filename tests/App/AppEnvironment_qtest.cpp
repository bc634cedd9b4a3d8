#include "App/AppDelegate.h"
#include "App/AppEnvironment.h"

#include "FakeUpdater.h"
#include "Platform/Concurrency/ContinuationGate.h"
#include "TestSettings.h"

#include <QTest>

#include <atomic>
#include <deque>

using namespace Tarsel;

namespace {

// The mount operations the drive list runs, recorded and answered as the test scripts them.
struct FakeMounts {
    using Outcome = MountController::Outcome;
    QStringList calls;
    std::deque<Outcome> updateResults; // answers of unmountForUpdate, in turn

    void install(DriveListViewModel &drives) {
        drives.operations.enableReadWrite = [this](Drive drive,
                                                   bool force) -> QCoro::Task<Outcome> {
            calls << QString("enable %1%2")
                         .arg(QString::fromStdString(drive.bsdName), force ? " force" : "");
            co_return std::nullopt;
        };
        drives.operations.unmountForUpdate = [this](Drive drive) -> QCoro::Task<Outcome> {
            calls << "unmount " + QString::fromStdString(drive.bsdName);
            Outcome result;
            if (!updateResults.empty()) {
                result = updateResults.front();
                updateResults.pop_front();
            }
            co_return result;
        };
    }
};

class NoDaemon final : public HelperDaemonService {
public:
    Status status() override { return Status::notRegistered; }
    std::optional<std::string> registerService() override { return {}; }
    std::optional<std::string> unregisterService() override { return {}; }
};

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

MountController::Error inUse() {
    return DriveInUseByAppsError{"Backup", {}, DriveInUseByAppsError::Action::update};
}

} // namespace

class AppEnvironmentTest : public QObject {
    Q_OBJECT
    TestSettings settings;

    struct Graph {
        UserDefaults defaults{"environment"};
        TransferCenter transfers;
        // Shared with the scans, which may still run on their queue after the graph is gone.
        struct ScanNote {
            std::atomic<bool> buildRecorded = false, scanned = false, recordedBeforeScan = false;
        };
        std::shared_ptr<ScanNote> note = std::make_shared<ScanNote>();
        bool buildRecorded = false;
        int counts = 0;
        QStringList alerts;
        std::deque<bool> tryAgainAnswers;
        FakeMounts mounts;
        std::unique_ptr<AppEnvironment> environment;

        Graph() {
            AppEnvironment::Parts parts;
            parts.defaults = &defaults;
            parts.recordLaunchedBuild = [this] { buildRecorded = note->buildRecorded = true; };
            parts.makeHelper = [] {
                HelperClient::Settings settings;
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
            parts.makeOnboarding = [this](HelperManager &helper, FileSystemExtensionStatus &fs) {
                return std::make_unique<OnboardingViewModel>(helper, fs, defaults);
            };
            parts.makeUpdates = [] { return std::make_unique<UpdateController>(nullptr); };
            parts.transfers = &transfers;
            parts.countInstall = [this]() -> QCoro::Task<> {
                ++counts;
                co_return;
            };
            parts.askTryAgain = [this](QString message, QString) -> QCoro::Task<bool> {
                alerts << message;
                const bool again = tryAgainAnswers.empty() ? false : tryAgainAnswers.front();
                if (!tryAgainAnswers.empty())
                    tryAgainAnswers.pop_front();
                co_return again;
            };
            environment = std::make_unique<AppEnvironment>(std::move(parts));
            mounts.install(environment->drives());
        }
        void show(std::vector<Drive> drives) {
            environment->drives().showDrives(std::move(drives));
        }
        void setStatus(bool satisfied, bool finishing, bool restart) {
            environment->onboarding().setStatus(satisfied, finishing, restart);
        }
    };

    static QStringList choiceTitles(const QVariantMap &prompt) {
        QStringList titles;
        for (const QVariant &choice : prompt.value("choices").toList())
            titles << choice.toMap().value("title").toString();
        return titles;
    }

private slots:
    void startRunsOnceAfterTheBuildWasRecorded() {
        Graph graph;
        QVERIFY(graph.buildRecorded);
        bool first = false, second = false;
        auto run1 = [&]() -> QCoro::Task<> {
            auto starting = graph.environment->start();
            co_await starting;
            first = true;
        };
        // The closure outlives the coroutine that refers to its captures.
        auto task1 = run1();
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
        QCOMPARE(graph.environment->phones().browsingStarts(), 1);
        QVERIFY(graph.environment->onboarding().hasChecked());
    }

    void theEndOfEachHelperRestartRetriesAutomaticWriteAccess() {
        Graph graph;
        for (bool restarting : {false, true, false, false, true, false})
            graph.environment->helperRestartingChanged(restarting);
        QCOMPARE(graph.environment->drives().resetAutomaticCount(), 2);
    }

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
        graph.show({makeDrive("sdb1", "Backup", Drive::Access::readOnlySystem, "/media/Backup"),
                    makeDrive("sdc1", "CARD", Drive::Access::native, "/media/CARD")});
        graph.setStatus(lock.isEmpty(), lock == "finishing", lock == "restart");
        graph.transfers.readOnlyHandler(path);
        QTRY_VERIFY(!graph.transfers.promptMap().isEmpty());
        QCOMPARE(graph.transfers.promptMap().value("title").toString(), title);
        QCOMPARE(choiceTitles(graph.transfers.promptMap()), choices);
        const int confirm = choices.size() == 2 ? 1 : 0;
        graph.transfers.resolve(confirm);
        QTRY_VERIFY(graph.transfers.promptMap().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(graph.mounts.calls, choices.first() == "Turn on Read & Write"
                                         ? QStringList{"enable sdb1"}
                                         : QStringList{});
        QCOMPARE(graph.environment->onboarding().startRequirementsAgainCount(),
                 lock == "setup" ? 1 : 0);
    }

    void aDriveUnpluggedBeforeTheAnswerIsNotSwitched() {
        Graph graph;
        graph.show({makeDrive("sdb1", "Backup", Drive::Access::readOnlySystem, "/media/Backup")});
        graph.setStatus(true, false, false);
        graph.transfers.readOnlyHandler("/media/Backup");
        QTRY_VERIFY(!graph.transfers.promptMap().isEmpty());
        graph.show({});
        graph.transfers.resolve(1);
        QTRY_VERIFY(graph.transfers.promptMap().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(graph.mounts.calls, QStringList{});
    }

    void tryAgainAsksTheDriveListAgainUntilInstallAnyway() {
        Graph graph;
        graph.show({makeDrive("sdb1", "Backup", Drive::Access::readWrite, "/media/Backup")});
        graph.mounts.updateResults = {inUse(), inUse(), inUse()};
        graph.tryAgainAnswers = {true, true, false};
        bool done = false;
        auto run3 = [&]() -> QCoro::Task<> {
            auto preparing = graph.environment->updates().prepareForInstall()();
            co_await preparing;
            done = true;
        };
        // The closure outlives the coroutine that refers to its captures.
        auto task3 = run3();
        QTRY_VERIFY(done);
        QCOMPARE(graph.alerts.size(), 3);
        QCOMPARE(graph.alerts.first(), "“Backup” is in use.");
        QCOMPARE(graph.mounts.calls.size(), 3);

        // A preparation that succeeds on the second try shows one alert.
        graph.alerts.clear();
        graph.mounts.calls.clear();
        graph.mounts.updateResults = {inUse(), std::nullopt};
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
        QCOMPARE(graph.mounts.calls.size(), 2);
    }

    void quitWaitsForAPendingUpdate() {
        int quits = 0;
        AppDelegate delegate([&] { ++quits; });
        // No update ready: at once.
        QCOMPARE(delegate.terminate(), AppDelegate::TerminateReply::now);
        QCOMPARE(quits, 1);

        UpdateController updates(std::make_unique<FakeUpdater>());
        auto preparation = Platform::Concurrency::ContinuationGate<bool>::make();
        int preparations = 0;
        updates.setPrepareForInstall([&]() -> QCoro::Task<> {
            ++preparations;
            auto waiting = preparation->wait();
            co_await waiting;
        });
        updates.delegate()->didExtractUpdate();
        QTRY_VERIFY(updates.installsOnQuit());
        QCOMPARE(delegate.terminate(), AppDelegate::TerminateReply::later);
        // A second quit while the drives are put away is ignored.
        QCOMPARE(delegate.terminate(), AppDelegate::TerminateReply::later);
        QCoreApplication::processEvents();
        QCOMPARE(quits, 1);
        preparation->complete(true);
        QTRY_COMPARE(quits, 2);
        QCOMPARE(preparations, 1);
    }
};

QTEST_GUILESS_MAIN(AppEnvironmentTest)
#include "AppEnvironment_qtest.moc"
