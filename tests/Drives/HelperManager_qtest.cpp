// The helper manager against a service-manager double and a test helper on a real Unix socket.
#include "Drives/HelperManager.h"

#include "FakeDaemonService.h"
#include "TestHelper.h"
#include "tests/Support/AwaitTask.h"

#include <QSignalSpy>
#include <QTest>

using namespace Tarsel;
using namespace std::chrono_literals;
using tarsel::test::awaitTask;
using tarsel::test::FakeDaemonService;
using tarsel::test::handshakeVersions;
using tarsel::test::TestHelper;

namespace {

const QString outOfDate2 =
    QStringLiteral("The helper is out of date (protocol 2). It will update after it restarts.");

// A manager of an enabled helper, with short waits.
struct Fixture {
    explicit Fixture(const QString &directory, TestHelper::Script script,
                     HelperManagerTiming timing = {10ms, 100ms, 60})
        : helper(directory, std::move(script)),
          client(std::make_shared<HelperClient>(tarsel::test::testClientSettings(directory))),
          service(std::make_shared<FakeDaemonService>()), manager(client, service, timing) {
        // Runs before lastErrorChanged is connected, so errors holds only what the test itself
        // causes.
        manager.refreshStatus();
        QObject::connect(&manager, &HelperManager::lastErrorChanged,
                         [this] { errors << manager.lastError(); });
    }

    // Members are built in this order and destroyed in reverse: the client and the service exist
    // before the manager that takes them, and the helper outlives all the others.
    TestHelper helper;
    std::shared_ptr<HelperClient> client;
    std::shared_ptr<FakeDaemonService> service;
    HelperManager manager;
    QStringList errors; // every lastError published, in order
};

} // namespace

// Each case builds its own Fixture in the shared directory and drops it at the end of its scope,
// so no two helpers serve there at once.
class HelperManagerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void aCurrentHelperIsHealthy() {
        Fixture f(dir_.path(), handshakeVersions({4}));
        QCOMPARE(f.manager.state(), HelperManager::State::enabled);
        QVERIFY(awaitTask(f.manager.verifyHelper()));
        QCOMPARE(f.manager.handshakeValues().value("helperVersion").toString(), QString("1.2"));
        QCOMPARE(f.manager.lastError(), QString());
        QVERIFY(!f.manager.isRestarting());
    }

    void anOldHelperIsTriedAgainThenRestartedOnce() {
        Fixture f(dir_.path(), handshakeVersions({2}), {10ms, 300ms, 60});
        QSignalSpy restarting(&f.manager, &HelperManager::isRestartingChanged);
        QVERIFY(!awaitTask(f.manager.verifyHelper()));
        // A single verification sent both: after a first old answer it asks once more before it
        // begins a restart.
        QCOMPARE(f.helper.requests().size(), size_t(2));
        QVERIFY(f.manager.isRestarting());
        QVERIFY(f.manager.restartStartedAt().isValid());
        QCOMPARE(f.manager.handshakeValues().value("protocolVersion").toLongLong(), 2);
        QCOMPARE(f.errors, QStringList({outOfDate2, QString()})); // cleared when the restart began

        // A verification during the restart starts no other restart; its handshake waits for the
        // rest of the pause.
        auto during = f.manager.verifyHelper();
        // Counted before the pause is read: if some of the pause is left afterwards, it was also
        // running at the count, and no third handshake may have gone out. If the pause has run out
        // by then, the handshake may already have been sent, so the count is not checked.
        const size_t sent = f.helper.requests().size();
        if (f.client->pauseRemaining() > 0)
            QCOMPARE(sent, size_t(2));
        QVERIFY(!awaitTask(std::move(during)));

        QTRY_VERIFY_WITH_TIMEOUT(!f.manager.isRestarting(), 600000);
        QCOMPARE(restarting.count(), 2);
        QVERIFY(f.manager.needsMacRestart());
        QCOMPARE(f.manager.lastError(), outOfDate2);
        // Two from the first verification and two more by the end of the restart.
        QCOMPARE(f.helper.requests().size(), size_t(4));

        // Once per run: a later failure only reports.
        QVERIFY(!awaitTask(f.manager.verifyHelper()));
        // After the one restart, a failed verification costs a single handshake: 4 becomes 5.
        QCOMPARE(f.helper.requests().size(), size_t(5));
        QVERIFY(!f.manager.isRestarting());
    }

    void aRestartThatBringsTheCurrentHelperNeedsNoComputerRestart() {
        // The verification uses up both 2s, one for each of its tries, so 4 is the answer after
        // the restart.
        Fixture f(dir_.path(), handshakeVersions({2, 2, 4}));
        QVERIFY(!awaitTask(f.manager.verifyHelper()));
        QVERIFY(f.manager.isRestarting());
        QTRY_VERIFY_WITH_TIMEOUT(!f.manager.isRestarting(), 600000);
        QVERIFY(!f.manager.needsMacRestart());
        QCOMPARE(f.manager.lastError(), QString());
        QCOMPARE(f.manager.handshakeValues().value("protocolVersion").toLongLong(), 4);
    }

    void aSilentHelperOrOneNotEnabledIsNotRestarted() {
        {
            // The third timing value drops from 60 to 0.05 so that the unanswered handshake times
            // out quickly.
            Fixture f(dir_.path(), {}, {10ms, 100ms, 0.05}); // never answers
            QVERIFY(!awaitTask(f.manager.verifyHelper()));
            QCOMPARE(f.helper.requests().size(), size_t(1));
            QCOMPARE(f.manager.lastError(), QString("The Tarsel helper didn't respond in time."));
            QVERIFY(!f.manager.isRestarting());
        }
        {
            Fixture f(dir_.path(), handshakeVersions({2}));
            // refreshStatus carries the double's new status into the manager. Protocol 2 is still
            // a failure then, but it leads to no second try and no restart, hence one request.
            f.service->status_ = HelperDaemonService::Status::notRegistered;
            f.manager.refreshStatus();
            QVERIFY(!awaitTask(f.manager.verifyHelper()));
            QCOMPARE(f.helper.requests().size(), size_t(1));
            QVERIFY(!f.manager.isRestarting());
        }
        {
            // A helper that refuses connections looks like an old one retiring.
            Fixture f(dir_.path(), handshakeVersions({4}));
            f.helper.stop();
            QVERIFY(!awaitTask(f.manager.verifyHelper()));
            QVERIFY(f.manager.isRestarting());
            QTRY_VERIFY_WITH_TIMEOUT(!f.manager.isRestarting(), 600000);
            // The restart ended with the helper still unreachable, which asks for a computer
            // restart just as a lasting old protocol does.
            QVERIFY(f.manager.needsMacRestart());
        }
    }

    void concurrentVerificationsShareOne() {
        Fixture f(dir_.path(), {}); // holds the reply until both wait
        auto first = f.manager.verifyHelper();
        auto second = f.manager.verifyHelper();
        // There must be a held request before one can be released, so wait for the handshake to
        // arrive. Its one reply then completes both tasks.
        f.helper.waitForRequests(1);
        f.helper.releaseHeld(TestHelper::handshake(4));
        QVERIFY(awaitTask(std::move(first)));
        QVERIFY(awaitTask(std::move(second)));
        QCOMPARE(f.helper.requests().size(), size_t(1));
    }

    void registeringAndUnregistering() {
        Fixture f(dir_.path(), handshakeVersions({4}));
        // A failure after which the daemon waits for approval is no failure.
        f.service->registerFailure = "Operation not permitted";
        // The status after the attempt decides how the failure counts: with requiresApproval
        // registerHelper returns nothing, while with notRegistered the same "Operation not
        // permitted" is returned and published.
        f.service->statusAfterRegistering = HelperDaemonService::Status::requiresApproval;
        QCOMPARE(f.manager.registerHelper(), std::optional<QString>());
        QCOMPARE(f.manager.state(), HelperManager::State::requiresApproval);
        QVERIFY(f.errors.isEmpty());
        f.service->statusAfterRegistering = HelperDaemonService::Status::notRegistered;
        QCOMPARE(f.manager.registerHelper(), std::optional<QString>("Operation not permitted"));
        QCOMPARE(f.manager.lastError(), QString("Operation not permitted"));

        f.manager.setState(HelperManager::State::enabled);
        QVERIFY(awaitTask(f.manager.performHandshake()));
        QCOMPARE(f.helper.connections(), 1);
        f.service->unregisterFailure = "Busy";
        QCOMPARE(awaitTask(f.manager.unregisterHelper()), std::optional<QString>("Busy"));
        // A failed unregistration keeps the handshake values; the successful one below clears
        // them.
        QVERIFY(!f.manager.handshakeValues().isEmpty());
        f.service->unregisterFailure.reset();
        QCOMPARE(awaitTask(f.manager.unregisterHelper()), std::optional<QString>());
        QVERIFY(f.manager.handshakeValues().isEmpty());
        QCOMPARE(f.manager.state(), HelperManager::State::notRegistered);
        QVERIFY(awaitTask(f.manager.performHandshake()));
        // The first handshake's connection was not reused after the unregistering, so this
        // handshake opened a second one.
        QCOMPARE(f.helper.connections(), 2);
    }
};

// Runs under QCoreApplication, so the tests have an event loop but need no display. The moc file
// is included because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(HelperManagerTest)
#include "HelperManager_qtest.moc"
