/*
 * Checks how a launch is recognised as the first after an update, how an update is compared with
 * the machine's boot time, and how a restart is asked of the desktop. initTestCase starts a
 * private session bus before anything connects to D-Bus, and the restart test puts a FakeRestarter
 * on it from another thread. Each settings test takes a new domain from fresh(), so stored keys
 * don't pass from one to another.
 */
#include "App/UpdateTracking.h"

#include "TestSettings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>
#include <QThread>

using namespace Tarsel;

// A desktop's session manager or logout prompt on the private bus: it counts the restart requests
// it got.
class FakeRestarter : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")

public:
    // Atomic because the slots run on the desktop thread while the test reads the count from the
    // main one.
    QAtomicInt calls = 0;

public slots:
    void Reboot() { calls.fetchAndAddOrdered(1); }
    void promptReboot() { calls.fetchAndAddOrdered(1); }
};

class UpdateTrackingTest : public QObject {
    Q_OBJECT
    TestSettings settings;
    QProcess bus;
    int domains = 0;

    UserDefaults fresh() { return UserDefaults(QStringLiteral("tracking%1").arg(++domains)); }

private slots:
    void initTestCase() {
        // --nofork keeps the daemon our child, so terminate() reaches it; --print-address=1 writes
        // its address to standard output, where it is read below.
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY(bus.waitForStarted());
        QTRY_VERIFY(bus.canReadLine());
        // Must come before the first sessionBus() call: Qt opens that connection once and keeps
        // it. trimmed() drops the newline, which is no part of the address.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }
    void cleanupTestCase() {
        bus.terminate();
        bus.waitForFinished();
    }

    void recordsAnUpdateOnlyWhenTheBuildChanged_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("setUpBefore");
        QTest::addColumn<bool>("updated");
        QTest::newRow("first launch") << QString() << false << false;
        QTest::newRow("same build") << "42" << false << false;
        QTest::newRow("41 then 42") << "41" << false << true;
        // No build is stored here, yet a finished setup shows that the app ran before, so this
        // counts as an update.
        QTest::newRow("set up before build tracking") << QString() << true << true;
    }
    void recordsAnUpdateOnlyWhenTheBuildChanged() {
        QFETCH(QString, stored);
        QFETCH(bool, setUpBefore);
        QFETCH(bool, updated);
        UserDefaults defaults = fresh();
        // A null string leaves the key absent, which a first launch needs; an empty value would be
        // something stored.
        if (!stored.isNull())
            defaults.setValue("app.lastLaunchedBuild", stored);
        if (setUpBefore)
            defaults.setValue("onboarding.phase", "finished");
        LaunchTracking tracking(defaults, "42");
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        tracking.recordLaunchedBuild();
        QCOMPARE(tracking.launchedAfterUpdate(), updated);
        QCOMPARE(defaults.string("app.lastLaunchedBuild"), "42");
        QCOMPARE(defaults.contains("app.lastUpdatedAt"), updated);
        if (updated) {
            QVERIFY(*defaults.date("app.lastUpdatedAt") >= before);
            // Read back as text by a new process's settings.
            QVERIFY(UserDefaults(defaults.domain()).date("app.lastUpdatedAt").has_value());
            QVERIFY(tracking.updatedSinceBoot());
        }
        // The flag belongs to this process: the next launch of the same build is no update.
        LaunchTracking next(defaults, "42");
        // After "41 then 42" the first call has stored 42, so this one compares 42 with 42 and
        // finds no change.
        next.recordLaunchedBuild();
        QVERIFY(!next.launchedAfterUpdate());
    }

    void updatedSinceBootComparesWithTheBoot() {
        UserDefaults defaults = fresh();
        LaunchTracking tracking(defaults, "1");
        QVERIFY(!tracking.updatedSinceBoot()); // nothing recorded
        defaults.setDate("app.lastUpdatedAt", bootTime().addSecs(-60));
        QVERIFY(!tracking.updatedSinceBoot());
        defaults.setDate("app.lastUpdatedAt", bootTime().addSecs(60));
        QVERIFY(tracking.updatedSinceBoot());
        defaults.setValue("app.lastUpdatedAt", "not a date");
        QVERIFY(!tracking.updatedSinceBoot());
    }

    void bootTimeComesFromBtime() {
        QCOMPARE(bootTime("cpu  1 2 3\nbtime 1767225600\nprocesses 9\n"),
                 QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC));
        // Without a btime line the result sorts before the epoch, so it can't pass for a real boot
        // time.
        QVERIFY(bootTime("cpu 1\n") < QDateTime::fromSecsSinceEpoch(0));
        QVERIFY(bootTime() > QDateTime::fromSecsSinceEpoch(0));
        QVERIFY(bootTime() <= QDateTime::currentDateTimeUtc());
    }

    void restartAsksTheDesktop_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("path");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("GNOME") << "org.gnome.SessionManager"
                               << "/org/gnome/SessionManager";
        QTest::newRow("KDE") << "org.kde.LogoutPrompt"
                             << "/LogoutPrompt";
    }
    void restartAsksTheDesktop() {
        QFETCH(QString, service);
        QFETCH(QString, path);
        // The desktop answers from its own thread while restartMac() waits for the reply.
        QThread desktop;
        desktop.start();
        // Declared after the thread, so it is destroyed first; by then quit() and wait() below
        // have ended the thread it lives on.
        FakeRestarter restarter;
        restarter.moveToThread(&desktop);
        QDBusConnection connection =
            QDBusConnection::connectToBus(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "desktop" + service);
        if (!service.isEmpty()) {
            // The object goes up before the name is claimed, so whoever finds the service on the
            // bus finds its object too.
            QVERIFY(connection.registerObject(path,
                                              service == "org.kde.LogoutPrompt"
                                                  ? "org.kde.LogoutPrompt"
                                                  : "org.gnome.SessionManager",
                                              &restarter, QDBusConnection::ExportAllSlots));
            QVERIFY(connection.registerService(service));
        }
        QCOMPARE(restartMac(), !service.isEmpty());
        QCOMPARE(restarter.calls.loadAcquire(), service.isEmpty() ? 0 : 1);
        // The name has to leave the bus, or the KDE row would still find GNOME's session manager
        // there.
        if (!service.isEmpty())
            connection.unregisterService(service);
        connection.unregisterObject(path);
        QDBusConnection::disconnectFromBus("desktop" + service);
        desktop.quit();
        desktop.wait();
    }
};

QTEST_GUILESS_MAIN(UpdateTrackingTest)
#include "UpdateTracking_qtest.moc"
