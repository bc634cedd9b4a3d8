// The onboarding model over doubles of the drive services' checks and set-ups: the stored phase,
// the page direction, the derived flags, leaving and reopening the requirements step, activation,
// the requirements by system version, set-ups (one at a time, taken in the same turn), and the
// watch loop (one at a time, also when stopped and needed again while it sleeps).
#include "Setup/OnboardingViewModel.h"

#include "App/Drives/DrivesPaneModel.h"
#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"
#include "FakeDaemonService.h"
#include "FakeOnboardingChecks.h"
#include "AwaitTask.h"
#include "SetupTesting.h"
#include "Platform/System/OSVersion.h"

#include <QGuiApplication>
#include <QTest>

using namespace Tarsel;
using Phase = OnboardingViewModel::Phase;
using Status = RequirementStatus;
constexpr Requirement fileSystem = Requirement::fileSystemExtension;
// Applies before system version 26, so under the version that init sets, nothing checks it.
constexpr Requirement helper = Requirement::helper;

namespace {

// A model over the doubles, in a defaults domain of its own.
struct Model {
    // This and the two status objects are declared ahead of the model that is given them, so they
    // are destroyed after it.
    UserDefaults defaults{"onboarding"};
    std::unique_ptr<HelperManager> helperManager;
    std::unique_ptr<FileSystemExtensionStatus> fileSystemStatus;
    // Shared with the model, so a test can change the answers and read the counts while the model
    // runs.
    std::shared_ptr<tarsel::test::FakeOnboardingChecks> checks =
        std::make_shared<tarsel::test::FakeOnboardingChecks>();
    std::unique_ptr<OnboardingViewModel> model;

    // Without a stored phase the key is absent, not empty. The watch interval of two seconds is
    // long beside a test's other steps; tests that depend on the loop's timing pass their own.
    explicit Model(std::optional<QString> storedPhase = std::nullopt,
                   std::chrono::nanoseconds watchInterval = std::chrono::seconds(2)) {
        // Models of earlier tests used the same domain and store their phase there, so both keys
        // go before the new model is made and reads them.
        defaults.remove("onboarding.phase");
        defaults.remove("onboarding.reopenedFrom");
        if (storedPhase)
            defaults.setValue("onboarding.phase", *storedPhase);
        HelperClient::Settings settings;
        // Hands out a null connection, so no real helper is talked to.
        settings.makeConnection = [](const HelperClient::Settings &) {
            return std::shared_ptr<HelperClient::Connection>();
        };
        helperManager = std::make_unique<HelperManager>(
            std::make_shared<HelperClient>(settings),
            std::make_shared<tarsel::test::FakeDaemonService>());
        FileSystemExtensionStatus::Settings fs;
        // An empty list of modules and a mount program that does nothing keep the system's real
        // state out; the statuses under test come from `checks`.
        fs.installedModules = [] { return Platform::FSKit::InstalledModules(); };
        fs.mountExecutable = "/bin/true";
        fileSystemStatus = std::make_unique<FileSystemExtensionStatus>(fs);
        OnboardingViewModel::Settings modelSettings;
        modelSettings.watchInterval = watchInterval;
        model = std::make_unique<OnboardingViewModel>(*helperManager, *fileSystemStatus, checks,
                                                      defaults, modelSettings);
    }
    ~Model() {
        // Ends a set-up that a test left running, which would otherwise stay suspended at its
        // gate; with none running this does nothing. The model goes next, and the events are
        // processed last, while the doubles that the ending tasks may touch still exist.
        checks->endInstall();
        model.reset();
        QCoreApplication::processEvents(); // tasks that were waiting end
    }

    // Checks every requirement with the given answers and waits until it has.
    bool checkAll(std::map<Requirement, Status> answers) {
        // Replaces the whole map, so a requirement that is left out answers as missing.
        checks->answers = std::move(answers);
        bool done = false;
        // Connected before the check starts, so the signal is caught even if it comes within the
        // call.
        auto connection = QObject::connect(model.get(), &OnboardingViewModel::checkAllFinished,
                                           [&] { done = true; });
        model->checkAll();
        const bool finished = QTest::qWaitFor([&] { return done; });
        // The lambda refers to the local `done`. Later checks, from activation or the watch loop,
        // would otherwise write to it after this function has returned.
        QObject::disconnect(connection);
        return finished;
    }
    // An absent key reads as "(none)", which tells it apart from a key that holds an empty string.
    QString stored(const char *key) const { return defaults.string(key).value_or("(none)"); }
};

} // namespace

// The tests make a model of their own, set the double's answers, trigger a check or a set-up, and
// turn the event loop until the result shows. Comparisons made without waiting are deliberate
// checks that something happens within the call.
class OnboardingViewModelTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row. With 26.4 the file system is the one requirement, so its answer
    // alone decides whether all are satisfied; a test for another version sets it before it makes
    // its model.
    void init() { Platform::setOSVersionForTesting(Platform::OSVersion{26, 4, 0}); }
    // Runs after a failed test as well, so a version set by one test doesn't reach the next.
    void cleanup() { Platform::setOSVersionForTesting(std::nullopt); }

    void theStoredPhaseIsWhereTheSetupStarts_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("phase");
        // An invalid QVariant stands for a key that isn't there; the test turns it into an empty
        // optional.
        QTest::newRow("absent") << QVariant() << "welcome";
        QTest::newRow("names no phase") << QVariant("bogus") << "welcome";
        QTest::newRow("another letter case") << QVariant("PlugIn") << "welcome";
        QTest::newRow("plug-in step") << QVariant("plugIn") << "plugIn";
        QTest::newRow("finished") << QVariant("finished") << "finished";
    }
    void theStoredPhaseIsWhereTheSetupStarts() {
        QFETCH(QVariant, stored);
        QFETCH(QString, phase);
        Model m(stored.isValid() ? std::optional(stored.toString()) : std::nullopt);
        QCOMPARE(m.model->phaseName(), phase);
        QVERIFY(!m.model->hasChecked());
        // Before the first check nothing counts as satisfied, also when the stored phase is
        // finished.
        QVERIFY(!m.model->allSatisfied());
    }

    void everyPhaseChangeIsStoredWithItsDirection_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("forward");
        QTest::newRow("welcome to requirements") << "welcome" << "requirements" << true;
        // The rows place plugIn after both requirements and finished, so going there from finished
        // is a step forward.
        QTest::newRow("finished to plug-in") << "finished" << "plugIn" << true;
        QTest::newRow("plug-in to requirements") << "plugIn" << "requirements" << false;
        QTest::newRow("finished to welcome") << "finished" << "welcome" << false;
        // Setting the phase it already has makes the direction forward. The test goes to plugIn,
        // back to requirements, which is backward, and then to requirements again, which has to
        // turn the flag to true.
        QTest::newRow("the same again") << "requirements" << "requirements" << true;
    }
    void everyPhaseChangeIsStoredWithItsDirection() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, forward);
        Model m(from);
        m.model->setPhase(to == "plugIn" ? "welcome" : "plugIn"); // the opposite direction first
        m.model->setPhase(from);
        m.model->setPhase(to);
        QCOMPARE(m.model->navigatesForward(), forward);
        QCOMPARE(m.stored("onboarding.phase"), to);
        // A name that is no phase is ignored: the phase set before it stays.
        m.model->setPhase(QStringLiteral("bogus"));
        QCOMPARE(m.model->phaseName(), to);
    }

    void theFlagsFollowTheStatuses_data() {
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("waitsForRestart");
        QTest::addColumn<bool>("allSatisfied");
        QTest::addColumn<bool>("finishingUpdate");
        QTest::addColumn<bool>("needsRestart");
        QTest::newRow("satisfied") << Status::satisfied("Turned on") << false << true << false
                                   << false;
        // The detail text has no say in the flags: with or without it the requirement is
        // satisfied.
        QTest::newRow("satisfied, no detail") << Status::satisfied() << false << true << false
                                              << false;
        QTest::newRow("getting ready by itself") << Status::working("Restarting…") << false
                                                 << false << true << false;
        // None of the flags is set here: the requirement is neither in place nor getting ready,
        // and no restart would help it.
        QTest::newRow("waits for the user") << Status::actionRequired("Turn it on") << false
                                            << false << false << false;
        // The flag comes from waitsForRestart, not from the failed status or its text.
        QTest::newRow("waits for a restart") << Status::failed("Restart") << true << false
                                             << false << true;
    }
    void theFlagsFollowTheStatuses() {
        QFETCH(Status, status);
        QFETCH(bool, waitsForRestart);
        QFETCH(bool, allSatisfied);
        QFETCH(bool, finishingUpdate);
        QFETCH(bool, needsRestart);
        Model m;
        // Set ahead of the check, so the flags can be compared as soon as it has finished.
        if (waitsForRestart)
            m.checks->restarts.insert(fileSystem);
        QVERIFY(m.checkAll({{fileSystem, status}}));
        QVERIFY(m.model->hasChecked());
        QCOMPARE(m.model->allSatisfied(), allSatisfied);
        QCOMPARE(m.model->isFinishingUpdate(), finishingUpdate);
        QCOMPARE(m.model->needsRestart(), needsRestart);
    }

    // From system version 26 on only the file system applies; before it the helper too.
    void theRequirementsFollowTheSystemVersion_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<QStringList>("requirements");
        QTest::newRow("26.4") << 26 << QStringList{"fileSystemExtension"};
        QTest::newRow("15.4") << 15 << QStringList{"fileSystemExtension", "helper"};
    }
    void theRequirementsFollowTheSystemVersion() {
        QFETCH(int, major);
        QFETCH(QStringList, requirements);
        Platform::setOSVersionForTesting(Platform::OSVersion{major, 4, 0});
        // Made after the version is set, so the model meets the row's version and not the one from
        // init.
        Model m;
        QCOMPARE(m.model->requirementNames(), requirements);
        QVERIFY(m.checkAll({{fileSystem, Status::satisfied()}, {helper, Status::missing()}}));
        // On 15.4 this is 2 - 1 = 1 check of the helper, which is missing, so not all are
        // satisfied. On 26.4 it is 1 - 1 = 0: the helper is not asked, and its missing status
        // doesn't count.
        QCOMPARE(m.checks->checks[helper], requirements.size() - 1);
        QCOMPARE(m.model->allSatisfied(), requirements.size() == 1);
        // On 15.4 the last name is the helper, the one still missing; on 26.4 it is the file
        // system, the single one there is.
        QCOMPARE(m.model->selectedName(), requirements.last());
    }

    // The walk started from the welcome step stays at the requirements step; a relaunch there, or
    // a return from elsewhere, leaves it by itself: to the remembered phase, else to finished.
    void allSatisfiedLeavesTheRequirementsStepUnlessWalkingThrough_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QVariant>("reopenedFrom");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("keyAfter");
        QTest::newRow("walk") << "walk" << QVariant() << "requirements" << "(none)";
        QTest::newRow("relaunched there") << "relaunch" << QVariant() << "finished" << "(none)";
        QTest::newRow("reopened from plug-in") << "relaunch" << QVariant("plugIn") << "plugIn"
                                               << "(none)";
        // A remembered name that is no phase leads to finished, and the key is left as it was.
        QTest::newRow("reopened from a bogus phase") << "relaunch" << QVariant("bogus")
                                                     << "finished" << "bogus";
        // Starting again drops the remembered phase: the key goes, and the step is left for
        // finished instead of plugIn.
        QTest::newRow("sent back") << "again" << QVariant("plugIn") << "finished" << "(none)";
    }
    void allSatisfiedLeavesTheRequirementsStepUnlessWalkingThrough() {
        QFETCH(QString, how);
        QFETCH(QVariant, reopenedFrom);
        QFETCH(QString, phase);
        QFETCH(QString, keyAfter);
        // The relaunch rows begin at the requirements step because it is stored; the others begin
        // at welcome and get there through the call below.
        Model m(how == "relaunch" ? std::optional<QString>("requirements") : std::nullopt);
        // Written after the model is made, so the row that returns to plugIn passes only if the
        // key is read later than construction.
        if (reopenedFrom.isValid())
            m.defaults.setValue("onboarding.reopenedFrom", reopenedFrom);
        m.checks->answers = {{fileSystem, Status::satisfied()}};
        if (how == "walk")
            m.model->walkThrough();
        else if (how == "again")
            m.model->startRequirementsAgain();
        else
            m.model->checkAll();
        // The check may end in a later turn of the event loop. The phase is compared without
        // another wait, so the step has to be left in the same turn in which everything becomes
        // satisfied.
        QTRY_VERIFY(m.model->allSatisfied());
        QCOMPARE(m.model->phaseName(), phase);
        QCOMPARE(m.stored("onboarding.reopenedFrom"), keyAfter);
    }

    // At start-up in a later step, a lost requirement reopens the requirements step (and the phase
    // is remembered), unless it only waits for a restart or is getting ready.
    void aLostRequirementReopensTheRequirementsStep_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("waitsForRestart");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("reopenedFrom");
        QTest::newRow("lost") << "finished" << Status::actionRequired("Turn it on") << false
                              << "requirements" << "finished";
        QTest::newRow("lost on the plug-in step") << "plugIn" << Status::missing() << false
                                                  << "requirements" << "plugIn";
        QTest::newRow("waits for a restart") << "finished" << Status::failed("Restart") << true
                                             << "finished" << "(none)";
        QTest::newRow("getting ready") << "finished" << Status::working("Restarting…") << false
                                       << "finished" << "(none)";
        QTest::newRow("in place") << "finished" << Status::satisfied() << false << "finished"
                                  << "(none)";
        // The welcome step comes before the requirements, so there is nothing to reopen and no
        // phase to remember.
        QTest::newRow("still welcome") << "welcome" << Status::missing() << false << "welcome"
                                       << "(none)";
    }
    void aLostRequirementReopensTheRequirementsStep() {
        QFETCH(QString, stored);
        QFETCH(Status, status);
        QFETCH(bool, waitsForRestart);
        QFETCH(QString, phase);
        QFETCH(QString, reopenedFrom);
        Model m(stored);
        if (waitsForRestart)
            m.checks->restarts.insert(fileSystem);
        QVERIFY(m.checkAll({{fileSystem, status}}));
        // Goes by the statuses of the check before it, so the order matters. In the first row the
        // phase goes from finished to requirements and the key becomes "finished".
        m.model->reopenRequirementsIfNeeded();
        QCOMPARE(m.model->phaseName(), phase);
        QCOMPARE(m.stored("onboarding.reopenedFrom"), reopenedFrom);
        QVERIFY(!m.model->isWatching()); // the next check starts it
        if (phase != "requirements")
            return;
        // Once everything is in place again, the remembered phase returns and the key goes.
        QVERIFY(m.checkAll({{fileSystem, Status::satisfied()}}));
        QCOMPARE(m.model->phaseName(), stored);
        QCOMPARE(m.stored("onboarding.reopenedFrom"), QString("(none)"));
    }

    void activationChecksEverythingExceptOnTheWelcomeStep_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("checks");
        QTest::newRow("welcome") << "welcome" << 0;
        QTest::newRow("requirements") << "requirements" << 1;
        QTest::newRow("finished") << "finished" << 1;
    }
    void activationChecksEverythingExceptOnTheWelcomeStep() {
        QFETCH(QString, phase);
        QFETCH(int, checks);
        Model m(phase);
        // Not satisfied, so the requirements row stays in its step. The watch interval of two
        // seconds keeps the loop from adding a second check before the count is compared.
        m.checks->answers = {{fileSystem, Status::actionRequired("Turn it on")}};
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        if (checks > 0)
            QTRY_VERIFY(m.model->hasChecked());
        // Gives a surplus check the chance to run; on the welcome row it is the one moment in
        // which an unwanted check could show.
        QCoreApplication::processEvents();
        QCOMPARE(m.checks->checks[fileSystem], checks);
    }

    // Two presses in one turn of the event loop (Return and a click) start one set-up; a check of
    // the requirement that ends meanwhile does not overwrite its progress; its end is checked.
    void oneSetUpAtATimeAndItsProgressStands() {
        Model m(QString("requirements"));
        m.checks->installProgress = Status::actionRequired("Enter the password");
        // The two calls use both overloads, by value and by name, with no event processed between
        // them, so the second has to find the first already active.
        m.model->setUp(fileSystem);
        m.model->setUp(QStringLiteral("fileSystemExtension"));
        // Compared with no wait: the set-up starts and reports its progress within the call to
        // setUp.
        QCOMPARE(m.checks->installs[fileSystem], 1);
        QCOMPARE(m.model->activeSetupName(), QString("fileSystemExtension"));
        QCOMPARE(m.model->status(fileSystem), Status::actionRequired("Enter the password"));
        QVERIFY(!m.model->isWatching()); // the set-up's own wait is no reason to watch

        // The check now answers satisfied while the set-up still runs, so a status that changed
        // would show that the check had overwritten the progress.
        m.checks->answers = {{fileSystem, Status::satisfied("Turned on")}};
        auto checking = m.model->check(fileSystem);
        // A direct check does reach the double, unlike checkAll below, which leaves the count at
        // 1.
        QTRY_COMPARE(m.checks->checks[fileSystem], 1);
        QCoreApplication::processEvents();
        QCOMPARE(m.model->status(fileSystem), Status::actionRequired("Enter the password"));
        QVERIFY(m.checkAll({{fileSystem, Status::satisfied("Turned on")}}));
        QCOMPARE(m.checks->checks[fileSystem], 1); // checkAll skips it

        // Ends with success, after which the model checks the requirement. The answer is still
        // satisfied, so the step is left, and with no remembered phase it goes to finished.
        m.checks->endInstall();
        QTRY_COMPARE(m.model->status(fileSystem), Status::satisfied("Turned on"));
        QCOMPARE(m.model->activeSetupName(), QString());
        QCOMPARE(m.model->phaseName(), QString("finished"));
    }

    void aFailedSetUpShowsItsReasonAndAnotherMayStart() {
        Model m(QString("requirements"));
        m.model->setUp(fileSystem);
        // No progress is set on the double, so this is the status that the model gives by itself
        // when a set-up starts.
        QCOMPARE(m.model->status(fileSystem), Status::working("Starting…"));
        m.checks->endInstall(SetupError::failed("sudo: 1 incorrect password attempt"));
        // The double has no answers, so a check after the failure would show missing; the reason
        // stands because none replaces it.
        QTRY_COMPARE(m.model->status(fileSystem),
                     Status::failed("sudo: 1 incorrect password attempt"));
        QCOMPARE(m.model->statusKind("fileSystemExtension"), QString("failed"));
        QCOMPARE(m.model->statusText("fileSystemExtension"),
                 QString("sudo: 1 incorrect password attempt"));
        QCOMPARE(m.model->activeSetupName(), QString());
        // Starts at once because the failed set-up is no longer the active one, which brings the
        // count to 2.
        m.model->setUp(fileSystem);
        QCOMPARE(m.checks->installs[fileSystem], 2);
    }

    // The watch loop re-checks what waits for the user and ends once nothing does. Stopped and
    // needed again while it sleeps, the old loop's last pass leaves the new loop's handle alone:
    // one loop runs, and the next update starts no other.
    void watchingStoppedAndNeededAgainInASleepRunsOneLoop() {
        // With ten minutes between passes no loop wakes by its interval during the test, so a
        // further check can't come from an ordinary pass.
        Model m(QString("requirements"), std::chrono::minutes(10));
        QVERIFY(m.checkAll({{fileSystem, Status::actionRequired("Turn it on")}}));
        QVERIFY(m.model->isWatching());
        const int checked = m.checks->checks[fileSystem];

        m.model->setPhase(Phase::plugIn);
        // Away from the requirements step there is no reason to watch. The handle is gone within
        // this call, though the old loop has yet to run its last pass.
        m.model->updateWatching(); // stops the sleeping loop
        QVERIFY(!m.model->isWatching());
        m.model->setPhase(Phase::requirements);
        // No event is processed since the stop, so the old loop is still suspended when the new
        // one starts; with a wait in between, the test would miss the overlap.
        m.model->updateWatching(); // a new one, before the old one wakes
        QVERIFY(m.model->isWatching());

        // The old loop's last pass finds nothing waiting any more.
        m.checks->answers = {{fileSystem, Status::satisfied()}};
        // One more check and no second: the old loop's last pass, while the new loop sleeps.
        QTRY_COMPARE(m.checks->checks[fileSystem], checked + 1);
        QTRY_COMPARE(m.model->status(fileSystem), Status::satisfied());
        QCoreApplication::processEvents();
        // Nothing waits any more, but the new loop is still asleep and keeps its handle until it
        // wakes. A false here would mean that the old loop, on ending, had cleared a handle that
        // wasn't its own.
        QVERIFY2(m.model->isWatching(), "the old loop dropped the new loop's handle");
    }

    // The end of a helper restart checks the helper again, where the helper applies (before 26).
    void theEndOfAHelperRestartChecksTheHelper_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("checks");
        QTest::newRow("15.4") << 15 << 1;
        QTest::newRow("26.4") << 26 << 0;
    }
    void theEndOfAHelperRestartChecksTheHelper() {
        QFETCH(int, major);
        QFETCH(int, checks);
        Platform::setOSVersionForTesting(Platform::OSVersion{major, 4, 0});
        // Declared ahead of the fixture, so the folder is removed after the fixture that uses it
        // is gone.
        QTemporaryDir dir;
        // An old helper first: the manager restarts it, and the current one answers after.
        tarsel::test::HelperFixture fixture(dir.path(), tarsel::test::handshakeVersions({2, 2, 4}));
        fixture.manager.refreshStatus();
        tarsel::test::ScriptedFileSystem fileSystemStatus(
            [](int) { return tarsel::test::tarselModule(true); });
        auto fake = std::make_shared<tarsel::test::FakeOnboardingChecks>();
        // A domain of its own, since this test doesn't use the Model helper that clears the shared
        // one.
        UserDefaults defaults("onboarding-restart");
        OnboardingViewModel model(fixture.manager, fileSystemStatus.status, fake, defaults);
        QVERIFY(!tarsel::test::awaitTask(fixture.manager.verifyHelper()));
        QVERIFY(fixture.manager.isRestarting());
        QCOMPARE(fake->checks[helper], 0); // the start of a restart checks nothing
        // The limit is ten minutes, but the wait ends as soon as the restart does.
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.manager.isRestarting(), 600000);
        // With 0 expected there is nothing to wait for. The events processed after it let a late
        // check show in either row, so the final count catches a second check on 15.4 and an
        // unwanted one on 26.4.
        if (checks > 0)
            QTRY_COMPARE(fake->checks[helper], checks);
        QCoreApplication::processEvents();
        QCOMPARE(fake->checks[helper], checks);
    }

    // The drive pane's lock reason, read from the model by name: none before the first check.
    void thePanesLockReasonFollowsTheModel_data() {
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("waitsForRestart");
        QTest::addColumn<QString>("lock");
        // Ready gives the same empty name as not yet checked, so an empty name alone doesn't mean
        // that everything is in place.
        QTest::newRow("ready") << Status::satisfied("Turned on") << false << "";
        QTest::newRow("waits for the user") << Status::actionRequired("Turn it on") << false
                                            << "setupIncomplete";
        QTest::newRow("getting ready") << Status::working("Restarting…") << false
                                       << "finishingUpdate";
        QTest::newRow("waits for a restart") << Status::failed("Restart") << true
                                             << "restartNeeded";
    }
    void thePanesLockReasonFollowsTheModel() {
        QFETCH(Status, status);
        QFETCH(bool, waitsForRestart);
        QFETCH(QString, lock);
        Model m(QString("finished"));
        // Declared after the model, so it is destroyed first and doesn't outlive the model it
        // points to.
        DrivesPaneModel pane;
        pane.setOnboarding(m.model.get());
        QCOMPARE(pane.lockReasonName(), QString());
        if (waitsForRestart)
            m.checks->restarts.insert(fileSystem);
        QVERIFY(m.checkAll({{fileSystem, status}}));
        // Read without a wait: the pane has to give the new reason as soon as the check has
        // finished.
        QCOMPARE(pane.lockReasonName(), lock);
    }

    void theWatchLoopEndsOnceNothingWaits() {
        // One millisecond between passes, so the loop soon meets the changed answer by itself.
        Model m(QString("requirements"), std::chrono::milliseconds(1));
        QVERIFY(m.checkAll({{fileSystem, Status::actionRequired("Turn it on")}}));
        QVERIFY(m.model->isWatching());
        // No check is asked for after this line; the loop's own pass has to find the requirement
        // satisfied, end, and leave the step for finished.
        m.checks->answers = {{fileSystem, Status::satisfied()}};
        QTRY_VERIFY(!m.model->isWatching());
        QCOMPARE(m.model->phaseName(), QString("finished"));
    }
};

// Makes the application object before the tests run; the activation test emits through it, and the
// waits need its event processing.
QTEST_MAIN(OnboardingViewModelTest)
#include "OnboardingViewModel_qtest.moc"
