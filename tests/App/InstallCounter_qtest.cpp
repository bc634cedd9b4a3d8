/*
 * Tests the one-time install count with real HTTP requests to a LoopbackServer in the same
 * process. Classifying a domain stores install.kind, the count sends that as the body's existing
 * flag, and the answer decides whether install.counted is stored, which keeps later launches
 * quiet. Client and server share one thread, so a request moves on only while count() keeps the
 * event loop turning. Test cases that store settings take a domain of their own, because a mark
 * left by one would silence the next.
 */
#include "App/InstallCounter.h"

#include "LoopbackServer.h"
#include "TestSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <qcoro/qcorotask.h>

using namespace Tarsel;

namespace {
// The same four values come back in the body that postsTheCountWithItsHeadersAndBody expects, so a
// change here must be made there too.
const InstallCountFacts facts{"1.4.2", "87", "12.11", "Europe/Berlin"};

// Runs the count to its end.
void count(UserDefaults &defaults, std::optional<QUrl> base, std::optional<QString> key,
           std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    bool done = false;
    // The coroutine runs up to its first suspension when called and goes on from the event loop,
    // so done turns true only after the count has returned.
    auto run1 = [&]() -> QCoro::Task<> {
        auto counting = countInstallIfNeeded(defaults, base, key, facts, timeout);
        co_await counting;
        done = true;
    };
    // The closure outlives the coroutine that refers to its captures.
    auto task1 = run1();
    // Waiting must process events, since the server answering the request lives on this same
    // thread. The 60 seconds lie well above the 15 second default timeout, so the count gives up
    // by itself first.
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
}
} // namespace

class InstallCounterTest : public QObject {
    Q_OBJECT
    TestSettings settings;
    int domains = 0;

    // The counter goes up before use, so the names run test1, test2 and so on, and no two calls on
    // one test object give the same domain.
    UserDefaults freshDefaults() { return UserDefaults(QStringLiteral("test%1").arg(++domains)); }

private slots:
    void classifiesOnceByTheKeysAlreadyStored_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("kind");
        QTest::newRow("nothing stored") << QStringList() << "new";
        QTest::newRow("a window frame") << QStringList{"NSWindow Frame main"} << "existing";
        QTest::newRow("a files setting") << QStringList{"files.showHidden"} << "existing";
        QTest::newRow("the updater's") << QStringList{"updater.lastCheck"} << "existing";
        // The app's own start writes this key, so it says nothing about earlier use and the
        // install still counts as new.
        QTest::newRow("only this launch's") << QStringList{"app.lastLaunchedBuild"} << "new";
    }
    void classifiesOnceByTheKeysAlreadyStored() {
        QFETCH(QStringList, keys);
        QFETCH(QString, kind);
        UserDefaults defaults = freshDefaults();
        for (const QString &key : keys)
            defaults.setValue(key, 1);
        classifyInstall(defaults, defaults.domain());
        QCOMPARE(defaults.string("install.kind"), kind);
        // A second call never changes it.
        defaults.setValue("drives.autoEnableWriteAccess", true);
        // This matters most for the rows that expect "new": a settings key now lies in the domain,
        // yet the stored kind has to stay as it was.
        classifyInstall(defaults, defaults.domain());
        QCOMPARE(defaults.string("install.kind"), kind);
    }

    void postsTheCountWithItsHeadersAndBody() {
        LoopbackServer server;
        // The base has a path of its own here, which has to stay in front of the endpoint: /base
        // plus /functions/v1/count-install.
        server.answer("/base/functions/v1/count-install", {201});
        UserDefaults defaults = freshDefaults();
        defaults.setValue("install.kind", "existing");
        count(defaults, QUrl(server.base() + "/base"), QString("secret-key"));
        QCOMPARE(server.requests.size(), 1);
        const auto &request = server.requests[0];
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.headers.value("content-type"), "application/json");
        QCOMPARE(request.headers.value("authorization"), "Bearer secret-key");
        QCOMPARE(request.headers.value("apikey"), "secret-key");
        QVERIFY(!request.headers.contains("cookie"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // Comparing whole objects makes an extra or missing field fail as well; the order of the
        // fields does not matter.
        QCOMPARE(body, QJsonObject({{"appVersion", "1.4.2"},
                                    {"build", "87"},
                                    {"macOS", "12.11"},
                                    {"existing", true},
                                    {"timeZone", "Europe/Berlin"},
                                    {"test", false}}));
        QVERIFY(defaults.boolValue("install.counted"));
        // Marked: the next launch sends nothing, also when the mark reads back as text.
        UserDefaults again(defaults.domain());
        // A second UserDefaults over the same domain plays the next launch. The request count
        // stays at 1, so the stored mark alone held the second one back.
        count(again, QUrl(server.base() + "/base"), QString("secret-key"));
        QCOMPARE(server.requests.size(), 1);
    }

    // A mark ends the counting for good. 400 and 403 are final answers and mark just as 201 does,
    // while 500 and 404 leave the count open for a later launch.
    void marksByTheAnswer_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("marked");
        QTest::newRow("201") << 201 << true;
        QTest::newRow("400") << 400 << true;
        QTest::newRow("403") << 403 << true;
        QTest::newRow("500") << 500 << false;
        QTest::newRow("404") << 404 << false;
    }
    void marksByTheAnswer() {
        QFETCH(int, status);
        QFETCH(bool, marked);
        LoopbackServer server;
        server.answer("/functions/v1/count-install", {status});
        UserDefaults defaults = freshDefaults();
        count(defaults, QUrl(server.base()), QString("k"));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(defaults.boolValue("install.counted"), marked);
    }

    // The key travels in headers: a redirect is not followed (it could lead anywhere, plain http
    // included) and leaves the count for the next launch.
    void followsNoRedirect() {
        LoopbackServer server, elsewhere;
        elsewhere.answer("/functions/v1/count-install", {201});
        // A 307 asks the client to repeat the POST at the new place. Had it been followed,
        // elsewhere would hold one request and its 201 would have set the mark.
        server.answer("/functions/v1/count-install", {307,
                                                      {},
                                                      "Location: " + elsewhere.base().toUtf8() +
                                                          "/functions/v1/count-install\r\n"});
        UserDefaults defaults = freshDefaults();
        count(defaults, QUrl(server.base()), QString("k"));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(elsewhere.requests.size(), 0);
        QVERIFY(!defaults.contains("install.counted"));
    }

    void noAnswerLeavesItUnmarked() {
        LoopbackServer hanging;
        hanging.answer("/functions/v1/count-install", {200, {}, {}, true});
        UserDefaults defaults = freshDefaults();
        count(defaults, QUrl(hanging.base()), QString("k"), std::chrono::milliseconds(300));
        // The request did arrive, so the missing mark comes from the missing answer and not from a
        // failed send.
        QCOMPARE(hanging.requests.size(), 1);
        QVERIFY(!defaults.contains("install.counted"));

        // An answer that never ends is no answer either, however fast or slowly it comes.
        for (auto endless : {LoopbackServer::Response::Endless::flood,
                             LoopbackServer::Response::Endless::trickle}) {
            LoopbackServer endlessServer;
            LoopbackServer::Response response{200};
            response.endless = endless;
            endlessServer.answer("/functions/v1/count-install", response);
            // The same defaults serve every round, which works because each round leaves them
            // unmarked.
            count(defaults, QUrl(endlessServer.base()), QString("k"),
                  std::chrono::milliseconds(500));
            QVERIFY(!defaults.contains("install.counted"));
        }

        // Listening for a moment yields a port number that was free; once closed, a connection to
        // it is refused at once.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const quint16 port = closed.serverPort();
        closed.close();
        count(defaults, QUrl(QString("http://127.0.0.1:%1").arg(port)), QString("k"));
        QVERIFY(!defaults.contains("install.counted"));
    }

    void sendsNothingWithoutASafeConfiguredBackEnd() {
        LoopbackServer server;
        server.answer("/functions/v1/count-install", {201});
        UserDefaults defaults = freshDefaults();
        count(defaults, std::nullopt, QString("k"));
        count(defaults, QUrl(server.base()), std::nullopt);
        QCOMPARE(server.requests.size(), 0);
        QVERIFY(!defaults.contains("install.counted"));

        // Plain http is accepted for a loopback address but not for a host name, ftp not even for
        // loopback, and a URL carrying a user and password is refused. A slash at the end of the
        // base is not doubled: /v/ gives /v/functions/v1/count-install.
        QCOMPARE(installCountEndpoint(QUrl("http://backend.example")), std::nullopt);
        QCOMPARE(installCountEndpoint(QUrl("ftp://127.0.0.1")), std::nullopt);
        QCOMPARE(installCountEndpoint(QUrl("https://user:pw@backend.example")), std::nullopt);
        QCOMPARE(installCountEndpoint(QUrl("https://backend.example/v/")),
                 QUrl("https://backend.example/v/functions/v1/count-install"));
        QCOMPARE(installCountEndpoint(QUrl("http://[::1]:8080")),
                 QUrl("http://[::1]:8080/functions/v1/count-install"));
    }
};

QTEST_GUILESS_MAIN(InstallCounterTest)
#include "InstallCounter_qtest.moc"
