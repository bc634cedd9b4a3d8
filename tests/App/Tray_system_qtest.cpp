// The real tarsel on a private X server (Xvfb, the xcb platform) and a private session bus: with a
// StatusNotifierWatcher on the bus its tray registers an item whose menu lists the four rows and
// whose activation shows the panel; with none (no tray), closing the main window quits the app.
#include "PrivateDesktop.h"

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Tarsel::test;

// Both tests share one X server, one bus and one home folder, and each starts its own tarsel. The
// app is watched only from outside: its windows through xcb, its tray item through D-Bus.
class TraySystemTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QProcess> xServer, bus;
    QString display, busAddress;
    // Stays null when initTestCase skips or fails early, which cleanupTestCase checks.
    xcb_connection_t *x = nullptr;
    QTemporaryDir home;

    std::unique_ptr<QProcess> startTarsel() {
        QDir(home.path()).mkpath("runtime");
        // The XDG rules want the runtime folder open to its owner only.
        QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
        auto tarsel = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // Draws without a GPU, which Xvfb does not offer.
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("DISPLAY", display);
        environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        environment.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
        environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
        // Keeps the desktop the test was started from out of the app's choice of platform theme.
        environment.remove("XDG_CURRENT_DESKTOP");
        tarsel->setProcessEnvironment(environment);
        tarsel->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tarsel->start(TARSEL_BIN_DIR "/tarsel", {});
        return tarsel;
    }

    std::optional<TopWindow> viewable(std::function<bool(const TopWindow &)> matches) {
        for (const auto &window : topWindows(x))
            if (window.viewable && matches(window))
                return window;
        return std::nullopt;
    }

    // Returns what gdbus printed, errors included, so a failed check can show the reason. It
    // blocks without running the event loop, so it suits calls to tarsel, not to a Watcher living
    // in this thread.
    QString gdbus(const QString &service, const QString &path, const QString &method,
                  const QStringList &arguments) {
        QProcess call;
        call.start("gdbus", QStringList{"call", "--address", busAddress, "--dest", service,
                                        "--object-path", path, "--method", method} +
                                arguments);
        call.waitForFinished(-1);
        return QString::fromUtf8(call.readAllStandardOutput() + call.readAllStandardError());
    }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
            QStandardPaths::findExecutable("dbus-daemon").isEmpty() ||
            QStandardPaths::findExecutable("gdbus").isEmpty())
            QSKIP("needs Xvfb, dbus-daemon and gdbus");
        // With -displayfd Xvfb picks a free display and prints its number on descriptor 1, so
        // parallel runs do not clash. The line "99" becomes ":99" below.
        xServer = startAndReadLine(
            "Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
            display);
        QVERIFY(xServer);
        display = ":" + display;
        // Without forking, the bus stays this process's child, and cleanup can end it.
        bus = startAndReadLine("dbus-daemon", {"--session", "--nofork", "--print-address=1"},
                               busAddress);
        QVERIFY(bus);
        x = xcb_connect(display.toUtf8().constData(), nullptr);
        // xcb_connect returns a connection object even on failure, so only this check tells.
        QVERIFY(!xcb_connection_has_error(x));
    }
    void cleanupTestCase() {
        // The connection is closed while its server still runs.
        if (x)
            xcb_disconnect(x);
        for (auto *process : {bus.get(), xServer.get()}) {
            if (process) {
                process->terminate();
                process->waitForFinished(-1);
            }
        }
    }

    // Must stay ahead of the tray test: Qt Test runs slots in the order declared, and the named
    // connection opened there keeps the watcher's service on the shared bus after that test ends.
    void withoutATrayClosingTheWindowQuits() {
        auto tarsel = startTarsel();
        QTRY_VERIFY_WITH_TIMEOUT(
            viewable([](const TopWindow &window) { return window.name == "Tarsel"; }), 60'000);
        askToClose(x, viewable([](const TopWindow &w) { return w.name == "Tarsel"; })->id);
        QVERIFY(tarsel->waitForFinished(-1));
        // Tells a crash from a normal exit, which the exit code alone does not.
        QCOMPARE(tarsel->exitStatus(), QProcess::NormalExit);
        QCOMPARE(tarsel->exitCode(), 0);
    }

    void theTrayRegistersItsItemMenuAndPanel() {
        QDBusConnection connection = QDBusConnection::connectToBus(busAddress, "watcher");
        QVERIFY(connection.isConnected());
        Watcher watcher;
        // The object goes up before the service name, and both before tarsel starts, so the
        // watcher is ready when the app looks for one.
        QVERIFY(connection.registerObject("/StatusNotifierWatcher", &watcher,
                                          QDBusConnection::ExportAllContents));
        QVERIFY(connection.registerService("org.kde.StatusNotifierWatcher"));

        auto tarsel = startTarsel();
        // The waiting runs the event loop, which delivers the app's registration to the watcher.
        QTRY_VERIFY_WITH_TIMEOUT(!watcher.registered.isEmpty(), 60'000);
        QString service = watcher.registered.first();
        QString path = "/StatusNotifierItem";
        if (service.contains('/')) { // a service and a path
            // The path is cut out first because the next line shortens `service`: ":1.5/Item"
            // gives "/Item", then ":1.5".
            path = service.mid(service.indexOf('/'));
            service = service.left(service.indexOf('/'));
        }

        const QString menuPath = gdbus(service, path, "org.freedesktop.DBus.Properties.Get",
                                       {"org.kde.StatusNotifierItem", "Menu"});
        const auto found = QRegularExpression("objectpath '([^']+)'").match(menuPath);
        QVERIFY2(found.hasMatch(), qPrintable(menuPath));
        // Asks for the whole tree: from the root, 0, at unlimited depth, -1, with an empty list of
        // property names. The type before -1 keeps gdbus from reading it as an option.
        const QString layout = gdbus(service, found.captured(1), "com.canonical.dbusmenu.GetLayout",
                                     {"0", "int32 -1", "@as []"});
        qsizetype at = 0;
        for (const QString label : {"Open Tarsel", "Settings", "Eject All", "Quit Tarsel"}) {
            // Each search starts where the last label was found, so the rows must come in this
            // order. Only the opening quote is matched, so a label may go on after these words.
            at = layout.indexOf("'" + label, at);
            QVERIFY2(at >= 0, qPrintable(label + " in " + layout));
        }

        // The panel is known by its width of 340. Seeing none before the activation shows that the
        // activation brought it up.
        QVERIFY(!viewable([](const TopWindow &window) { return window.width == 340; }));
        gdbus(service, path, "org.kde.StatusNotifierItem.Activate", {"100", "100"});
        QTRY_VERIFY_WITH_TIMEOUT(
            viewable([](const TopWindow &window) { return window.width == 340; }), 60'000);

        tarsel->terminate(); // quits through the delegate
        QVERIFY(tarsel->waitForFinished(-1));
        QCOMPARE(tarsel->exitCode(), 0);
    }
};

// The test itself needs no display, since it speaks to the private server through xcb.
QTEST_GUILESS_MAIN(TraySystemTest)
#include "Tray_system_qtest.moc"
