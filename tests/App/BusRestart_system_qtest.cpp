// The real `tarsel` over a system bus of the test's own: when that bus goes away the app keeps
// running (GLib's shared bus connection would end it), and once a bus answers at the address
// again the app is back on it.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The temporary folder lasts as long as the test object and holds the bus socket along with the
// app's runtime and config folders, so both buses and both launches of the app meet in the same
// place.
class BusRestartTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Hands back the daemon only after it has printed a full line, its address, so a caller can
    // connect at once. Null means that it failed to start or that one wait for output went 30
    // seconds without any.
    std::unique_ptr<QProcess> startBus(const QString &address) {
        QFile::remove(dir.path() + "/system_bus_socket");
        auto bus = std::make_unique<QProcess>();
        // With --nofork the daemon stays the very process QProcess started, so terminate() and
        // waitForFinished() later act on the bus itself and not on a parent that has already left.
        bus->start("dbus-daemon",
                   {"--session", "--nofork", "--address=" + address, "--print-address=1"});
        if (!bus->waitForStarted())
            return nullptr;
        while (!bus->canReadLine())
            if (!bus->waitForReadyRead(30000))
                return nullptr;
        return bus;
    }

    // Whether a connection on the bus at `address` belongs to the process `pid`.
    bool onBus(const QString &address, qint64 pid) {
        QDBusConnection connection = QDBusConnection::connectToBus(address, "look");
        bool found = false;
        if (connection.isConnected()) {
            // The names include each connection's unique one, which starts with a colon, so the
            // app is found even if it owns no well-known name. The probe's own connection is
            // listed too, but under the test's pid.
            const QStringList names = connection.interface()->registeredServiceNames();
            for (const QString &name : names)
                if (name.startsWith(':') &&
                    connection.interface()->servicePid(name).value() == uint(pid))
                    found = true;
        }
        // Qt keeps connections by name: left open, "look" would be handed out again by the next
        // connectToBus, and after the restart that would be the connection to the dead bus.
        QDBusConnection::disconnectFromBus("look");
        return found;
    }

private slots:
    void theAppOutlivesARestartOfTheSystemBusAndComesBackOnIt() {
        const QString address = "unix:path=" + dir.path() + "/system_bus_socket";
        auto bus = startBus(address);
        QVERIFY(bus);
        QDir(dir.path()).mkpath("runtime");
        QFile::setPermissions(dir.path() + "/runtime", QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner);
        QProcess tarsel;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // The app gets the address once, at launch, so the second bus has to listen at the same
        // path as the first.
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", address);
        environment.insert("XDG_RUNTIME_DIR", dir.path() + "/runtime");
        environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        tarsel.setProcessEnvironment(environment);
        tarsel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tarsel.start(TARSEL_BIN_DIR "/tarsel", {});
        QVERIFY(tarsel.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(onBus(address, tarsel.processId()), 60000);

        bus->terminate();
        QVERIFY(bus->waitForFinished(30000));
        // A second launch reaches the first, which still runs.
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(TARSEL_BIN_DIR "/tarsel", {});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(tarsel.state(), QProcess::Running);

        bus = startBus(address);
        QVERIFY(bus);
        QTRY_VERIFY_WITH_TIMEOUT(onBus(address, tarsel.processId()), 60000);
        QCOMPARE(tarsel.state(), QProcess::Running);

        tarsel.terminate();
        QVERIFY(tarsel.waitForFinished(60000));
        QCOMPARE(tarsel.exitCode(), 0);
        bus->terminate();
        bus->waitForFinished(30000);
    }
};

QTEST_GUILESS_MAIN(BusRestartTest)
#include "BusRestart_system_qtest.moc"
