// Reduce motion as the settings portal reports it, over a real D-Bus daemon of the test's own with
// a stand-in portal on it.
#include "Platform/Accessibility/ReduceMotion.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// The part of org.freedesktop.portal.Settings that the app reads.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Read answers with this. Emitting SettingChanged doesn't alter it, so after the signal in
    // followsThePortal a new Read would still say false, and the expected change has to come from
    // the signal's own value.
    bool animations = true;
    // False makes Read answer with an error, like a desktop that doesn't know the setting.
    bool hasKey = true;

public slots:
    // Read answers a variant that holds the value's variant, as the portal does.
    QDBusVariant Read(const QString &nameSpace, const QString &key, const QDBusMessage &message) {
        if (!hasKey || nameSpace != QLatin1String("org.gnome.desktop.interface") ||
            key != QLatin1String("enable-animations")) {
            sendError(message);
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(animations)));
    }

signals:
    // Exported with the object, so a plain emit in a test goes out over the bus to the app's
    // connection.
    void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void sendError(const QDBusMessage &message) {
        // Tells QtDBus not to send the slot's return value. Without it the caller would be sent a
        // normal reply besides the error.
        message.setDelayedReply(true);
        bus->send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                           QStringLiteral("Requested setting not found")));
    }

public:
    // Not owned. servePortal sets it before the object is registered, as a Read may need it from
    // then on.
    QDBusConnection *bus = nullptr;
};

} // namespace

// The private daemon keeps the tests away from the user's own session bus, where a real portal
// could answer with the real setting.
class ReduceMotionTest : public QObject {
    Q_OBJECT

    QProcess daemon;
    QString address;

    // connectToBus hands back the existing connection if the name is already in use. Portal and
    // app therefore need different names to talk over the bus as two clients.
    QDBusConnection connect(const QString &name) {
        return QDBusConnection::connectToBus(address, name);
    }

    bool servePortal(QDBusConnection &bus, FakePortal &portal) {
        portal.bus = &bus;
        // The object is registered before the service name, so whoever finds the name also finds
        // the object behind it.
        return bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                  QDBusConnection::ExportAllSlots |
                                      QDBusConnection::ExportAllSignals) &&
               bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

private slots:
    void initTestCase() {
        // --nofork keeps the daemon as this process's child, so terminate reaches it. The address
        // is printed on standard output, where it is read below.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        QVERIFY(daemon.waitForStarted());
        // A single read may bring just part of the line, so this waits until a whole one is there.
        while (!daemon.canReadLine())
            QVERIFY(daemon.waitForReadyRead(30000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
    }

    void cleanupTestCase() {
        daemon.terminate();
        daemon.waitForFinished();
    }

    void followsThePortal() {
        QDBusConnection portalBus = connect(QStringLiteral("portal"));
        FakePortal portal;
        portal.animations = false;
        // The portal has to be up before ReduceMotion is made, or its first question would find
        // nobody.
        QVERIFY(servePortal(portalBus, portal));

        QDBusConnection appBus = connect(QStringLiteral("app"));
        Platform::ReduceMotion reduceMotion(appBus);
        QSignalSpy changes(&reduceMotion, &Platform::ReduceMotion::enabledChanged);
        // Animations off means reduced motion on: the two values are opposites.
        QTRY_VERIFY(reduceMotion.isEnabled());

        // Another key of the same namespace changes nothing.
        emit portal.SettingChanged(QStringLiteral("org.gnome.desktop.interface"),
                                   QStringLiteral("gtk-theme"), QDBusVariant(QStringLiteral("x")));
        emit portal.SettingChanged(QStringLiteral("org.gnome.desktop.interface"),
                                   QStringLiteral("enable-animations"), QDBusVariant(true));
        QTRY_VERIFY(!reduceMotion.isEnabled());
        // One change from the first answer, to true, and one from the signal, to false. The
        // gtk-theme signal must not add a third.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).toBool(), false);

        // The tests' override wins over the desktop, and gives way again.
        reduceMotion.setEnabledForTesting(true);
        QVERIFY(reduceMotion.isEnabled());
        reduceMotion.setEnabledForTesting(std::nullopt);
        QVERIFY(!reduceMotion.isEnabled());

        // The next test registers the same service name on another connection, so it has to be
        // free by then.
        portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
    }

    void offWithoutAPortalOrItsKey() {
        QDBusConnection portalBus = connect(QStringLiteral("keyless"));
        FakePortal portal;
        portal.hasKey = false;
        QVERIFY(servePortal(portalBus, portal));
        QDBusConnection appBus = connect(QStringLiteral("app2"));
        Platform::ReduceMotion reduceMotion(appBus);
        // The answer has come once a later call on the same connection has come back.
        QDBusMessage ping = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
        // FakePortal has no Ping of its own: QtDBus answers the Peer interface for it.
        QCOMPARE(appBus.call(ping).type(), QDBusMessage::ReplyMessage);
        // Hands over what has arrived but is still queued, so the check below doesn't pass merely
        // because the answer wasn't looked at yet.
        QCoreApplication::processEvents();
        QVERIFY(!reduceMotion.isEnabled());

        // No connection was opened under this name. Making the object must still work and leave
        // motion as it is.
        Platform::ReduceMotion disconnected(QDBusConnection(QStringLiteral("none")));
        QVERIFY(!disconnected.isEnabled());
        QDBusConnection::disconnectFromBus(QStringLiteral("keyless"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app2"));
    }
};

QTEST_GUILESS_MAIN(ReduceMotionTest)
#include "ReduceMotion_qtest.moc"
