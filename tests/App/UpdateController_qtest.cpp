/*
 * Checks how UpdateController passes an updater's state and callbacks on to the app, and how
 * FeedUpdater judges a signed feed. The controller tests hand over a FakeUpdater, or none, and
 * call the delegate as an updater would, in part from a second thread; the QTRY_ macros then run
 * the event loop until queued work shows. The feed tests serve JSON from a LoopbackServer and wait
 * for one of FeedUpdater's signals. Their settings files share one folder, so each test or data
 * row names its own.
 */
#include "App/UpdateController.h"

#include "FakeUpdater.h"
#include "LoopbackServer.h"
#include "Platform/Concurrency/ContinuationGate.h"
#include "Platform/SoftwareUpdate/FeedSignature.h"
#include "Platform/SoftwareUpdate/FeedUpdater.h"
#include "TestSettings.h"

#include <QSignalSpy>
#include <QTest>

#include <openssl/evp.h>

#include <thread>

using namespace Tarsel;
using namespace Platform::SoftwareUpdate;

namespace {
// A fresh Ed25519 key pair: the public key in base64, and a signer of data.
struct SigningKey {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
    // OpenSSL wants init on the context first, then keygen, which allocates the key because `made`
    // starts as null. The finished key doesn't depend on the context, so that can be freed before
    // `key` takes ownership.
    SigningKey() {
        EVP_PKEY *made = nullptr;
        EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(context);
        EVP_PKEY_keygen(context, &made);
        EVP_PKEY_CTX_free(context);
        key.reset(made);
    }
    QString publicKey() const {
        unsigned char raw[32];
        size_t length = sizeof raw;
        EVP_PKEY_get_raw_public_key(key.get(), raw, &length);
        return QByteArray(reinterpret_cast<char *>(raw), 32).toBase64();
    }
    QByteArray sign(const QByteArray &data) const {
        unsigned char signature[64];
        size_t length = sizeof signature;
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        // The digest stays null because Ed25519 does its own hashing; it signs the whole message
        // in one EVP_DigestSign call, with no update steps. The signature is 64 bytes, 88
        // characters in base64.
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key.get());
        EVP_DigestSign(context, signature, &length,
                       reinterpret_cast<const unsigned char *>(data.constData()), data.size());
        EVP_MD_CTX_free(context);
        return QByteArray(reinterpret_cast<char *>(signature), 64).toBase64();
    }
};
} // namespace

class UpdateControllerTest : public QObject {
    Q_OBJECT
    TestSettings settings;

private slots:
    void withoutAnUpdaterNothingIsAvailable() {
        UpdateController updates(nullptr);
        QVERIFY(!updates.isAvailable());
        // A controller without an updater doesn't become the current one, though it is alive here.
        QCOMPARE(UpdateController::current(), nullptr);
        QVERIFY(!updates.automaticallyChecks());
        QVERIFY(!updates.lastCheck().isValid());
        QVERIFY(!updates.canCheckForUpdates());
        updates.setAutomaticallyChecks(true);
        QVERIFY(updates.automaticallyChecks());
        updates.checkForUpdates(); // nothing to ask
        // Its delegate has no owner: a relaunch is not postponed.
        bool relaunched = false;
        QVERIFY(!updates.delegate()->shouldPostponeRelaunch([&] { relaunched = true; }));
        QVERIFY(!relaunched);
    }

    void mirrorsTheUpdater() {
        auto fake = std::make_unique<FakeUpdater>();
        // Taken before the move below: the controller owns the fake from then on, and this
        // reference lets the test go on changing and reading it.
        FakeUpdater &updater = *fake;
        updater.last = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
        UpdateController updates(std::move(fake));
        QCOMPARE(UpdateController::current(), &updates);
        QVERIFY(updates.automaticallyChecks());
        QTRY_VERIFY(updates.canCheckForUpdates()); // the initial value, at the next turn
        QCOMPARE(updates.lastCheck(), updater.last);
        updates.setAutomaticallyChecks(false);
        QVERIFY(!updater.automatic);
        updates.checkForUpdates();
        QCOMPARE(updater.checks, 1);
        // Changing the field tells nobody; the signal makes the controller look again, perhaps at
        // a later turn of the event loop, hence QTRY_VERIFY.
        updater.canCheck = false;
        emit updater.canCheckForUpdatesChanged();
        QTRY_VERIFY(!updates.canCheckForUpdates());
    }

    // The updater calls from its own threads; the work happens on the main thread.
    void callbacksFromAnotherThread() {
        UpdateController updates(std::make_unique<FakeUpdater>());
        auto delegate = updates.delegate();
        bool installedAtOnce = false;
        bool answer = true;
        // join() blocks the main thread without running its event loop, so the delegate has to
        // answer without waiting for that thread, or both would hang. Work it queues there can run
        // once QTRY_VERIFY processes events.
        std::thread([&] {
            answer = delegate->willInstallUpdateOnQuit([&] { installedAtOnce = true; });
        }).join();
        QVERIFY(!answer);
        QTRY_VERIFY(updates.installsOnQuit());
        QVERIFY(!installedAtOnce);

        // A postponed relaunch waits for the drive preparation.
        auto preparation = Platform::Concurrency::ContinuationGate<bool>::make();
        bool prepared = false;
        updates.setPrepareForInstall([&]() -> QCoro::Task<> {
            auto waiting = preparation->wait();
            co_await waiting;
            prepared = true;
        });
        // Atomic because the handler may run on another thread than the one polling it.
        // relaunchedAfterPreparation is plain, so it has to be written before this flag is set:
        // whoever sees true here also sees that value.
        std::atomic<bool> relaunched = false;
        bool relaunchedAfterPreparation = false;
        std::thread([&] {
            answer = delegate->shouldPostponeRelaunch([&] {
                relaunchedAfterPreparation = prepared;
                relaunched = true;
            });
        }).join();
        QVERIFY(answer);
        // A pass of the event loop gives a relaunch that didn't wait the chance to show itself
        // before the gate opens.
        QTest::qWait(0);
        QVERIFY(!relaunched);
        preparation->complete(true);
        QTRY_VERIFY(relaunched);
        QVERIFY(relaunchedAfterPreparation);
    }

    void postponedRelaunchWithoutAPreparationGoesOnAtOnce() {
        UpdateController updates(std::make_unique<FakeUpdater>());
        bool relaunched = false;
        // The answer is true even with no preparation set: the delegate takes the relaunch over
        // and calls the handler itself.
        QVERIFY(updates.delegate()->shouldPostponeRelaunch([&] { relaunched = true; }));
        QTRY_VERIFY(relaunched);
        QVERIFY(updates.installsOnQuit());
    }

    void theFeedIsReadOnlyWhenItsSignatureMatches_data() {
        QTest::addColumn<bool>("signedByTheKey");
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<QString>("outcome");
        // The test starts its updater as build 87, so build 88 gives "update 1.5" and build 87
        // gives "up to date".
        const QByteArray newer = "{\"version\":\"1.5\",\"build\":\"88\",\"releasePage\":\"https://"
                                 "tarsel.example/r/1.5\"}";
        QTest::newRow("newer build") << true << newer << "update 1.5";
        QTest::newRow("same build") << true
                                    << QByteArray("{\"version\":\"1.4.2\",\"build\":\"87\","
                                                  "\"releasePage\":\"https://t.example/\"}")
                                    << "up to date";
        // Same bytes as the first row; just the signing key differs, so the failure comes from the
        // signature.
        QTest::newRow("signed by another key") << false << newer << "failed";
        QTest::newRow("plain http release page")
            << true
            << QByteArray(
                   "{\"version\":\"1.5\",\"build\":\"88\",\"releasePage\":\"http://t.example/\"}")
            << "failed";
    }
    void theFeedIsReadOnlyWhenItsSignatureMatches() {
        QFETCH(bool, signedByTheKey);
        QFETCH(QByteArray, feed);
        QFETCH(QString, outcome);
        SigningKey key, other;
        LoopbackServer server;
        server.answer("/feed.json", {200, feed});
        server.answer("/feed.json.sig", {200, (signedByTheKey ? key : other).sign(feed)});
        // A settings file per row keeps one row's last check from showing up in the next, which
        // the final comparison relies on.
        FeedUpdater updater(QUrl(server.base() + "/feed.json"), key.publicKey(),
                            settings.path() + "/" + QTest::currentDataTag() + ".ini", "87",
                            {std::chrono::seconds(30), true});
        QString got;
        connect(&updater, &FeedUpdater::updateAvailable, this,
                [&](const QString &version, const QUrl &) { got = "update " + version; });
        connect(&updater, &FeedUpdater::upToDate, this, [&] { got = "up to date"; });
        connect(&updater, &FeedUpdater::checkFailed, this, [&] { got = "failed"; });
        QVERIFY(updater.canCheckForUpdates());
        updater.checkForUpdates();
        // The check is under way and its replies need the event loop, so a second one is refused
        // until an outcome arrives.
        QVERIFY(!updater.canCheckForUpdates());
        // Twice the updater's own 30 seconds, so a stalled transfer ends as "failed" rather than
        // as a time-out of the test.
        QTRY_VERIFY_WITH_TIMEOUT(!got.isEmpty(), 60000);
        QCOMPARE(got, outcome);
        QVERIFY(updater.canCheckForUpdates());
        // A failed check records no date, so with a fresh settings file it stays invalid; both
        // other outcomes record one.
        QCOMPARE(updater.lastUpdateCheckDate().isValid(), outcome != "failed");
    }

    // A feed that never ends fails the check once it is past 1 MiB; one that keeps trickling
    // fails it once the whole transfer has taken longer than the time-out, though it never
    // falls silent.
    void aFeedThatNeverEndsFailsTheCheck_data() {
        // The enum travels as an int, which a data column takes without registering a type; the
        // test casts it back.
        QTest::addColumn<int>("endless");
        QTest::newRow("flood") << int(LoopbackServer::Response::Endless::flood);
        QTest::newRow("trickle") << int(LoopbackServer::Response::Endless::trickle);
    }
    void aFeedThatNeverEndsFailsTheCheck() {
        QFETCH(int, endless);
        SigningKey key;
        LoopbackServer server;
        LoopbackServer::Response response{200};
        response.endless = LoopbackServer::Response::Endless(endless);
        server.answer("/feed.json", response);
        FeedUpdater updater(QUrl(server.base() + "/feed.json"), key.publicKey(),
                            settings.path() + "/" + QTest::currentDataTag() + ".ini", "87",
                            {std::chrono::milliseconds(500), true});
        QSignalSpy failed(&updater, &FeedUpdater::checkFailed);
        updater.checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 60000);
        QCOMPARE(server.requests.size(), 1); // the signature was never asked for
        QVERIFY(updater.canCheckForUpdates());
    }

    void aPlainHttpFeedIsNeverFetched() {
        SigningKey key;
        FeedUpdater updater(QUrl("http://updates.example/feed.json"), key.publicKey(),
                            settings.path() + "/http.ini", "1", {std::chrono::seconds(30), true});
        QVERIFY(!updater.canCheckForUpdates());
        QSignalSpy failed(&updater, &FeedUpdater::checkFailed);
        updater.checkForUpdates();
        QCOMPARE(failed.count(), 0);
        // Bad base64 and a key of the wrong length must simply give false. The last line is the
        // counter-check: the same data and key verify when both arguments are whole.
        QVERIFY(!verifyFeedSignature("data", "not base64!", key.publicKey()));
        QVERIFY(!verifyFeedSignature("data", key.sign("data"), "short"));
        QVERIFY(verifyFeedSignature("data", key.sign("data"), key.publicKey()));
    }
};

QTEST_GUILESS_MAIN(UpdateControllerTest)
#include "UpdateController_qtest.moc"
