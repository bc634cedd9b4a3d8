// Activities over a real D-Bus daemon of the test's own: a stand-in portal's Inhibit and its
// request's Close, else a stand-in logind's descriptor, else nothing.
#include "Platform/ProcessInfo/DesktopActivities.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// A portal request: Close ends the inhibition.
class FakeRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    bool closed = false;

public slots:
    void Close() { closed = true; }
};

// The Inhibit part of the desktop portal.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    // Not owned. It must be set before the first Inhibit call arrives, because that call exports
    // the request through it.
    QDBusConnection *bus = nullptr;
    // Owns the request objects, which must stay alive while they are exported on the bus.
    std::vector<std::unique_ptr<FakeRequest>> requests;
    std::vector<uint> flags;
    QStringList reasons;

public slots:
    QDBusObjectPath Inhibit(const QString &, uint flag, const QVariantMap &options) {
        flags.push_back(flag);
        reasons << options.value("reason").toString();
        // The size is read before the new request is added, so the first path ends in 0 and the
        // second in 1.
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/test/%1").arg(requests.size());
        requests.push_back(std::make_unique<FakeRequest>());
        // The object is exported before its path is returned, so a Close sent on receipt of the
        // reply finds it. ExportAllSlots is what makes Close callable over D-Bus.
        bus->registerObject(path, requests.back().get(), QDBusConnection::ExportAllSlots);
        return QDBusObjectPath(path);
    }
};

// logind's Inhibit: the caller holds one end of a pipe; the test sees it close.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    QStringList calls;
    // One read end for each pipe made, in call order. They stay open until the destructor, so a
    // test can poll them at any time before that.
    std::vector<int> readEnds;
    ~FakeLogind() override {
        for (int fd : readEnds)
            ::close(fd);
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode) {
        // The four arguments become one string, such as idle|Tarsel|Copying files|block, so a
        // single comparison checks them all.
        calls << QStringList{what, who, why, mode}.join('|');
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        readEnds.push_back(ends[0]);
        // The local write end has to be closed once it is duplicated. Left open, it would count as
        // a writer in this process, and writersGone could not become true after the app lets go.
        QDBusUnixFileDescriptor sent(ends[1]); // duplicates it
        ::close(ends[1]);
        return sent;
    }
};

// Whether every writer of the pipe whose read end is `fd` has closed it.
bool writersGone(int fd) {
    // A timeout of 0 makes this a look at the present state, without waiting. Nothing is ever
    // written to the pipe, so the event to expect is POLLHUP, which the kernel reports once the
    // last write descriptor is closed.
    pollfd polled{fd, POLLIN, 0};
    return ::poll(&polled, 1, 0) == 1 && (polled.revents & POLLHUP);
}

} // namespace

// Runs one private bus daemon for all tests, and each test plays both service and app on
// separately named connections to it. The fake services live in the test's own thread, so their
// slots run when its event loop spins, which the QTRY macros take care of while they wait.
class DesktopActivitiesTest : public QObject {
    Q_OBJECT

    QProcess daemon;
    QString address;

private slots:
    void initTestCase() {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        QVERIFY(daemon.waitForStarted());
        // readyRead may announce only part of a line, so this waits until the whole address line
        // is there. Each wait is limited to 30 seconds.
        while (!daemon.canReadLine())
            QVERIFY(daemon.waitForReadyRead(30000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
    }

    void cleanupTestCase() {
        daemon.terminate();
        daemon.waitForFinished();
    }

    void thePortalHoldsOffSuspendUntilTheActivityEnds() {
        QDBusConnection portalBus = QDBusConnection::connectToBus(address, "portal");
        FakePortal portal;
        portal.bus = &portalBus;
        QVERIFY(portalBus.registerObject("/org/freedesktop/portal/desktop", &portal,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));
        QDBusConnection app = QDBusConnection::connectToBus(address, "app");
        // The same connection is passed for both arguments, so every call goes to the private
        // daemon and none to the machine's own buses.
        auto activities = Platform::ProcessInfo::makeDesktopActivities(app, app);

        const auto token = activities->beginActivity("Copying files");
        QTRY_COMPARE(portal.requests.size(), size_t(1));
        QCOMPARE(portal.flags, std::vector<uint>{4}); // suspend
        QCOMPARE(portal.reasons, QStringList{"Copying files"});
        activities->endActivity(token);
        // Close arrives as a message of its own, so the flag is polled and not read once.
        QTRY_VERIFY(portal.requests[0]->closed);

        // Ended before the portal answered: released once the answer comes.
        const auto early = activities->beginActivity("Copying files");
        // No wait separates begin and end here, unlike above, where the request was seen before
        // the activity ended.
        activities->endActivity(early);
        QTRY_COMPARE(portal.requests.size(), size_t(2));
        QTRY_VERIFY(portal.requests[1]->closed);
        activities->endActivity(early); // ended twice: nothing

        // Giving up the name matters to the next test, which needs a bus without a portal. QtTest
        // runs the slots in the order of their declaration.
        portalBus.unregisterService("org.freedesktop.portal.Desktop");
        QDBusConnection::disconnectFromBus("portal");
        QDBusConnection::disconnectFromBus("app");
    }

    void withoutAPortalLogindsInhibitorIsHeld() {
        QDBusConnection logindBus = QDBusConnection::connectToBus(address, "logind");
        FakeLogind logind;
        QVERIFY(logindBus.registerObject("/org/freedesktop/login1", &logind,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(logindBus.registerService("org.freedesktop.login1"));
        QDBusConnection app = QDBusConnection::connectToBus(address, "app2");
        auto activities = Platform::ProcessInfo::makeDesktopActivities(app, app);

        const auto token = activities->beginActivity("Copying files");
        QTRY_COMPARE(logind.calls, QStringList{"idle|Tarsel|Copying files|block"});
        // The reply's descriptor reaches the app: then the pipe has a writer there.
        QTRY_VERIFY(!writersGone(logind.readEnds[0]));
        activities->endActivity(token);
        QTRY_VERIFY(writersGone(logind.readEnds[0]));

        // With the portal's name already gone, this leaves neither service on the bus for the last
        // activity.
        logindBus.unregisterService("org.freedesktop.login1");
        QDBusConnection::disconnectFromBus("logind");

        // Neither: a token that holds nothing, ended without a word.
        const auto none = activities->beginActivity("Copying files");
        QVERIFY(none != token);
        activities->endActivity(none);
        QDBusConnection::disconnectFromBus("app2");
    }
};

// The guiless main creates a QCoreApplication, which gives the event loop the bus calls need but
// requires no display.
QTEST_GUILESS_MAIN(DesktopActivitiesTest)
#include "DesktopActivities_qtest.moc"
