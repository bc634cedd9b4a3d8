// The helper client against a test helper on a real Unix socket.
#include "Drives/HelperClient.h"

#include "TestHelper.h"
#include "tests/Support/AwaitTask.h"

#include <QTest>
#include <QThread>

#include <latch>
#include <set>

using namespace Tarsel;
using tarsel::test::awaitTask;
using tarsel::test::TestHelper;

namespace {

const HelperRequest handshakeRequest{HelperRequest::Handshake{}};

// The outcome of a handshake as one text: the version, or the failure's kind and text.
std::string outcomeText(const Expected<HandshakeResult, HelperSendError> &outcome) {
    if (outcome)
        return "version " + std::to_string(outcome->protocolVersion);
    const HelperSendError &error = outcome.error();
    // The three error types are asked for in turn, and what remains is the cancellation.
    std::string kind = std::holds_alternative<HelperError>(error)           ? "helper error"
                       : std::holds_alternative<HelperClientError>(error)   ? "client error"
                       : std::holds_alternative<HelperDecodingError>(error) ? "decoding error"
                                                                            : "cancelled";
    return kind + ": " + describe(error).toStdString();
}

} // namespace

// The tests share one temporary folder. The helper and the client settings both get its path,
// which is how the two find each other, and each test makes its own helper and client.
class HelperClientTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void repliesAreReadAsTheProtocolSays_data() {
        QTest::addColumn<std::string>("reply");
        QTest::addColumn<std::string>("expected");
        QTest::newRow("a value") << TestHelper::handshake(3) << std::string("version 3");
        QTest::newRow("an error")
            << std::string(R"({"error":{"code":"deviceBusy","message":"The drive is busy."}})")
            << std::string("helper error: The drive is busy.");
        // The value is complete and would decode by itself, so the expected failure can only come
        // from the error beside it.
        QTest::newRow("an error wins over a value")
            << std::string(R"({"value":{"protocolVersion":3,"helperVersion":"1","helperBuild":"1",)"
                           R"("clientUID":0},"error":{"code":"timeout","message":"Too slow."}})")
            << std::string("helper error: Too slow.");
        QTest::newRow("neither") << std::string("{}")
                                 << std::string(
                                        "client error: The Tarsel helper sent an empty response.");
        QTest::newRow("not JSON") << std::string("<html>") << std::string("decoding error");
        QTest::newRow("an unknown error code")
            << std::string(R"({"error":{"code":"meltdown","message":"x"}})")
            << std::string("decoding error");
        // Only protocolVersion is wrong, a text instead of a number, so a lenient conversion of
        // "3" would show up as version 3.
        QTest::newRow("a field of the wrong type")
            << std::string(R"({"value":{"protocolVersion":"3","helperVersion":"1",)"
                           R"("helperBuild":"1","clientUID":0}})")
            << std::string("decoding error");
    }

    void repliesAreReadAsTheProtocolSays() {
        QFETCH(std::string, reply);
        QFETCH(std::string, expected);
        TestHelper helper(dir_.path(), [reply](int, const std::string &) { return reply; });
        HelperClient client(tarsel::test::testClientSettings(dir_.path()));
        const std::string outcome =
            outcomeText(awaitTask(client.send<HandshakeResult>(handshakeRequest, 60)));
        // rfind from position 0 matches only at the start. The rows that expect just "decoding
        // error" thus leave the decoder's details open.
        QVERIFY2(outcome.rfind(expected, 0) == 0, outcome.c_str());
        QCOMPARE(helper.requests(), std::vector<std::string>{R"({"handshake":{}})"});
    }

    void concurrentRequestsShareOneConnection() {
        TestHelper helper(dir_.path(),
                          [](int, const std::string &) { return TestHelper::handshake(3); });
        HelperClient client(tarsel::test::testClientSettings(dir_.path()));
        // The count must equal the number of threads started below: with fewer threads, they would
        // wait here for good. It lets all eight go at the same moment, so that they compete for
        // the first connection.
        std::latch together(8);
        std::set<HelperClient::Connection *> made;
        std::mutex madeLock;
        std::vector<QThread *> threads;
        for (int i = 0; i < 8; ++i) {
            threads.push_back(QThread::create([&] {
                together.arrive_and_wait();
                auto connection = client.currentConnection();
                // Locked only after the connection was fetched. Locking earlier would make the
                // threads ask one by one and hide a race in the client.
                std::lock_guard guard(madeLock);
                made.insert(connection.get());
            }));
            threads.back()->start();
        }
        // The threads use locals of this test by reference, and a QThread must have finished
        // before it is deleted, so each is waited for first.
        for (QThread *thread : threads) {
            thread->wait();
            delete thread;
        }
        QCOMPARE(made.size(), size_t(1));
        // Both requests are started before either is awaited, so they are under way together on
        // the connection that the threads got.
        auto first = client.send<HandshakeResult>(handshakeRequest, 60);
        auto second = client.send<HandshakeResult>(handshakeRequest, 60);
        QCOMPARE(outcomeText(awaitTask(std::move(first))), std::string("version 3"));
        QCOMPARE(outcomeText(awaitTask(std::move(second))), std::string("version 3"));
        QCOMPARE(helper.connections(), 1);
    }

    void aLateReplyIsDroppedAfterTheTimeOut() {
        TestHelper helper(dir_.path()); // holds every reply
        HelperClient client(tarsel::test::testClientSettings(dir_.path()));
        QCOMPARE(outcomeText(awaitTask(client.send<HandshakeResult>(handshakeRequest, 0.05))),
                 std::string("client error: The Tarsel helper didn't respond in time."));
        // The late reply says version 2 and the next one version 3, so a late reply handed to the
        // wrong request would be seen in the result.
        helper.releaseHeld(TestHelper::handshake(2)); // arrives late, and is dropped
        helper.setScript([](int, const std::string &) { return TestHelper::handshake(3); });
        QCOMPARE(outcomeText(awaitTask(client.send<HandshakeResult>(handshakeRequest, 60))),
                 std::string("version 3"));
        // Still one connection: a time-out gives up the request but not the connection.
        QCOMPARE(helper.connections(), 1);
    }

    void aHelperThatGoesAwayMidCallFailsTheCallAndTheNextOneReconnects() {
        TestHelper helper(dir_.path());
        HelperClient client(tarsel::test::testClientSettings(dir_.path()));
        // The limit is over an hour, so what ends this call is the helper's stop and not a
        // time-out.
        auto pending = client.send<HandshakeResult>(handshakeRequest, 3700);
        // The request must have reached the helper before it stops; otherwise the test might only
        // cover a connection that fails to open.
        helper.waitForRequests(1);
        helper.stop();
        const std::string outcome = outcomeText(awaitTask(std::move(pending)));
        // The connection's own words go to the log, not to the user.
        QCOMPARE(outcome, std::string("client error: Tarsel's helper stopped. Try again; if it "
                                      "keeps stopping, turn it on again in Setup."));
        // The script is set before the helper starts again, so the first request after the restart
        // is answered and not held.
        helper.setScript([](int, const std::string &) { return TestHelper::handshake(3); });
        helper.start();
        QCOMPARE(outcomeText(awaitTask(client.send<HandshakeResult>(handshakeRequest, 60))),
                 std::string("version 3"));
    }

    void withoutAProxyTheRequestFailsAtOnce() {
        auto settings = tarsel::test::testClientSettings(dir_.path());
        // With no connection to be had, the request must fail by itself: the limit of 1e9 seconds
        // is about 31 years, so a client that waited for it would hang the test.
        settings.makeConnection = [](const HelperClient::Settings &) { return nullptr; };
        HelperClient client(settings);
        QCOMPARE(outcomeText(awaitTask(client.send<HandshakeResult>(handshakeRequest, 1e9))),
                 std::string("client error: Tarsel's helper stopped. Try again; if it keeps "
                             "stopping, turn it on again in Setup."));
    }

    void aTeamPinsTheHelpersSignature() {
        // This test program is not the signed helper: with a team to pin, it is not accepted.
        TestHelper helper(dir_.path(),
                          [](int, const std::string &) { return TestHelper::handshake(3); });
        // The helper would answer with version 3, and the settings differ from the other tests
        // only in the team, so the failure comes from the signature check.
        auto settings = tarsel::test::testClientSettings(dir_.path());
        settings.teamIdentifier = [] { return std::optional<std::string>("TEAMID1234"); };
        HelperClient client(settings);
        const std::string outcome =
            outcomeText(awaitTask(client.send<HandshakeResult>(handshakeRequest, 60)));
        QVERIFY2(outcome.rfind("client error: Tarsel's helper stopped.", 0) == 0,
                 outcome.c_str());
    }

    void aPauseHoldsRequestsBackAndDropsTheConnection() {
        TestHelper helper(dir_.path(),
                          [](int, const std::string &) { return TestHelper::handshake(3); });
        HelperClient client(tarsel::test::testClientSettings(dir_.path()));
        QCOMPARE(outcomeText(awaitTask(client.send<HandshakeResult>(handshakeRequest, 60))),
                 std::string("version 3"));
        QCOMPARE(client.pauseRemaining(), 0.0);

        // A caller cancelled while it waits sends nothing.
        client.pauseConnection(3600);
        // The bound lies 100 seconds below the pause, which leaves room for the time that passes
        // before the check.
        QVERIFY(client.pauseRemaining() > 3500);
        std::stop_source stop;
        // The hour-long pause holds this request back, so the stop reaches it while it is still
        // waiting. The single request counted below is the handshake from before the pause.
        auto waiting = client.send<HandshakeResult>(handshakeRequest, 60, stop.get_token());
        stop.request_stop();
        QCOMPARE(outcomeText(awaitTask(std::move(waiting))), std::string("cancelled: Cancelled"));
        QCOMPARE(helper.requests().size(), size_t(1));

        // A short pause: the request waits it out and goes on a fresh connection.
        client.pauseConnection(0.2);
        // The clock starts slightly after the pause, so the measured wait can fall short of 200
        // ms; the check asks for 190. The new pause of 0.2 seconds also has to replace the hour
        // still running, or this request would wait that long.
        const auto start = std::chrono::steady_clock::now();
        QCOMPARE(outcomeText(awaitTask(client.send<HandshakeResult>(handshakeRequest, 60))),
                 std::string("version 3"));
        QVERIFY(std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(190));
        // One connection from before the pauses and one after them; the cancelled request opened
        // none.
        QCOMPARE(helper.connections(), 2);
        QCOMPARE(client.pauseRemaining(), 0.0);
    }
};

QTEST_GUILESS_MAIN(HelperClientTest)
#include "HelperClient_qtest.moc"
