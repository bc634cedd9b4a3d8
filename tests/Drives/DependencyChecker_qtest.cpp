// The setup's checks over the real extension status and helper manager.
#include "Drives/DependencyChecker.h"

#include "SetupTesting.h"
#include "tests/Support/AwaitTask.h"

#include <QTest>

using namespace Tarsel;
using namespace tarsel::test;
using Status = HelperDaemonService::Status;
using Modules = Platform::FSKit::InstalledModules;

// QFETCH and addColumn keep test data in QVariants, so a type used as a column has to be known to
// Qt's meta-type system. Without this line and the next, the data tables below would not compile.
Q_DECLARE_METATYPE(Modules)
Q_DECLARE_METATYPE(RequirementStatus)

namespace QTest {
// QCOMPARE calls this to print both sides when two statuses differ. The index of the variant comes
// first, because two statuses of different kinds can carry the same label and would otherwise look
// equal in the message. QTest frees the returned text with delete[], which is why it is made by
// qstrdup.
template <> char *toString(const RequirementStatus &status) {
    return qstrdup(("[" + std::to_string(status.value.index()) + "] " + status.label()).c_str());
}
} // namespace QTest

// Each test builds its own scripted file system, helper and checker, so only the temporary
// directory is shared between them. It is removed when the test object is destroyed.
class DependencyCheckerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void fileSystem_data() {
        QTest::addColumn<Modules>("modules");
        QTest::addColumn<bool>("updatedSinceBoot");
        QTest::addColumn<QString>("appFolder");
        QTest::addColumn<RequirementStatus>("expected");

        const QString installed = appInstallFolder;
        const auto notInstalled = RequirementStatus::failed(
            "The system hasn't registered Tarsel yet. Move Tarsel to /usr/lib/tarsel and open it "
            "again.");
        const auto restart = RequirementStatus::failed(
            "Restart your computer to finish updating Tarsel. The system starts using the new "
            "Tarsel File System after a restart.");
        QTest::newRow("enabled") << tarselModule(true) << false << installed
                                 << RequirementStatus::satisfied("Turned on");
        QTest::newRow("disabled") << tarselModule(false) << false << installed
                                  << RequirementStatus::actionRequired(
                                         "Turn on Tarsel File System in Settings");
        // An error from reading the registry comes before all other reasons: updatedSinceBoot is
        // true here too, yet the error text is expected and not the request to restart.
        QTest::newRow("unreadable registry")
            << Modules{{}, "Permission denied"} << true << installed
            << RequirementStatus::failed("Permission denied");
        QTest::newRow("not listed, installed")
            << Modules{} << false << installed
            << RequirementStatus::failed("Tarsel File System isn't installed yet. Choose Try Again "
                                         "and enter an administrator's password.");
        // The application folder has to be the install folder itself. A folder below it gets the
        // same answer as an unrelated one such as /home/me, so a comparison by prefix would fail
        // this row.
        QTest::newRow("not listed, in a sub-folder of the install folder")
            << Modules{} << false << installed + "/old" << notInstalled;
        QTest::newRow("not listed, elsewhere") << Modules{} << false << "/home/me" << notInstalled;
        // For a module that is not listed, an update since boot outweighs the folder. This row and
        // the next differ in their folder alone and expect the same restart message.
        QTest::newRow("not listed, installed, updated since boot")
            << Modules{} << true << installed << restart;
        QTest::newRow("not listed, elsewhere, updated since boot")
            << Modules{} << true << "/home/me" << restart;
        // Another module of the same type is not Tarsel's.
        QTest::newRow("someone else's module")
            << Modules{{{"org.example.ntfs", "tarsel", true}}} << false << installed
            << RequirementStatus::failed("Tarsel File System isn't installed yet. Choose Try Again "
                                         "and enter an administrator's password.");
    }

    void fileSystem() {
        QFETCH(Modules, modules);
        QFETCH(bool, updatedSinceBoot);
        QFETCH(QString, appFolder);
        QFETCH(RequirementStatus, expected);
        // The script ignores the number of the read and gives the row's modules each time. The
        // modules are captured by copy, so the script does not depend on the fetched variable.
        ScriptedFileSystem fileSystem([modules](int) { return modules; });
        HelperFixture helper(dir_.path(), handshakeVersions({4}));
        FixedUpdateTracking updates;
        updates.sinceBoot = updatedSinceBoot;
        DependencyChecker checker(helper.manager, fileSystem.status, updates,
                                  appFolder.toStdString());
        QCOMPARE(awaitTask(checker.checkFileSystem()), expected);
        QCOMPARE(fileSystem.reads(), 1); // it looked again, not at an old answer
    }

    void helperStates_data() {
        QTest::addColumn<Status>("status");
        QTest::addColumn<RequirementStatus>("expected");
        QTest::newRow("waits for approval")
            << Status::requiresApproval
            << RequirementStatus::actionRequired("Allow Tarsel to run in the background");
        QTest::newRow("not registered") << Status::notRegistered << RequirementStatus::missing();
        QTest::newRow("no record") << Status::notFound << RequirementStatus::missing();
        QTest::newRow("unknown") << Status::unknown << RequirementStatus::missing();
    }

    // A helper that is not enabled is not asked at all.
    void helperStates() {
        QFETCH(Status, status);
        QFETCH(RequirementStatus, expected);
        ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
        HelperFixture helper(dir_.path(), handshakeVersions({4}));
        // The status is changed behind the manager's back, with no refresh. The check therefore
        // has to read it from the service to reach the expected answer.
        helper.service->status_ = status;
        FixedUpdateTracking updates;
        DependencyChecker checker(helper.manager, fileSystem.status, updates, appInstallFolder);
        QCOMPARE(awaitTask(checker.checkHelper()), expected);
        QCOMPARE(helper.helper.requests().size(), size_t(0));
    }

    void anAnsweringHelperShowsItsVersion() {
        ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
        HelperFixture helper(dir_.path(), handshakeVersions({4}));
        // The manager is first made to remember notRegistered, and then the service changes to
        // enabled without telling it. A check that relied on the remembered state would answer
        // missing, as the "not registered" row above does, instead of showing the version.
        helper.service->status_ = Status::notRegistered;
        helper.manager.refreshStatus();
        helper.service->status_ = Status::enabled; // the check reads the status again
        FixedUpdateTracking updates;
        DependencyChecker checker(helper.manager, fileSystem.status, updates, appInstallFolder);
        QCOMPARE(awaitTask(checker.checkHelper()), RequirementStatus::satisfied("Allowed · v1.2"));
    }

    // An old helper is restarted: the check says so, and once the restart brought no new helper
    // it asks for a restart of the computer; a silent helper gives the manager's error.
    void aHelperThatDoesNotAnswer() {
        ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
        FixedUpdateTracking updates;
        const auto restarting =
            RequirementStatus::working("Restarting the helper (up to 2 minutes)…");
        {
            // This helper answers the handshake with 2, where the other tests use 4, and that is
            // what makes the check restart it. The block ends this fixture's life before the next
            // one is created in the same directory.
            HelperFixture helper(dir_.path(), handshakeVersions({2}));
            DependencyChecker checker(helper.manager, fileSystem.status, updates, appInstallFolder);
            QCOMPARE(awaitTask(checker.checkHelper()), restarting);
            QVERIFY(helper.manager.isRestarting());
            // The count is taken after the first check, so the comparison below does not depend on
            // how many requests that check needed. It must merely not grow while the restart is
            // under way.
            const size_t asked = helper.helper.requests().size();
            QCOMPARE(awaitTask(checker.checkHelper()), restarting); // without asking again
            QCOMPARE(helper.helper.requests().size(), asked);
            // The wait runs the event loop, which the restart needs to make progress, and returns
            // as soon as the restart is over. The ten minutes are an upper bound for slow
            // machines, not a pause.
            QTRY_VERIFY_WITH_TIMEOUT(!helper.manager.isRestarting(), 600000);
            QCOMPARE(awaitTask(checker.checkHelper()),
                     RequirementStatus::failed("Restart your computer to finish the update. The "
                                               "previous version's helper is still running."));
        }
        {
            // The list of handshake versions is empty, so this helper stays silent. The short
            // times in the third argument let the manager give up quickly.
            HelperFixture helper(
                dir_.path(), {},
                {std::chrono::milliseconds(10), std::chrono::milliseconds(100), 0.05});
            DependencyChecker checker(helper.manager, fileSystem.status, updates, appInstallFolder);
            QCOMPARE(awaitTask(checker.checkHelper()),
                     RequirementStatus::failed("The Tarsel helper didn't respond in time."));
        }
    }
};

// The tests need an event loop for their tasks but no display, so a QCoreApplication is enough.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(DependencyCheckerTest)
#include "DependencyChecker_qtest.moc"
