// The app at rest: tarsel on a private X server with a tray host and a private system bus (no
// drives come and go), its CPU time over a stretch of idle with the main window shown, against the
// same app with the window closed to the tray, and its resident memory. GNOME Disks' resident
// memory stands beside it when it is installed.
//
//   app-idle TARSEL [SECONDS]      (default 30 seconds per figure)
#include "PrivateDesktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace Tarsel::test;

namespace {

// Seconds of CPU the process spent, in user and system time, over all its threads.
double cpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / sysconf(_SC_CLK_TCK);
}

double residentMegabytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Runs the event loop (the watcher answers on it) for `seconds`.
void idle(double seconds) {
    QDeadlineTimer until(qint64(seconds * 1000));
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

bool waitFor(const std::function<bool()> &condition, double seconds) {
    QDeadlineTimer until(qint64(seconds * 1000));
    while (!condition()) {
        if (until.hasExpired())
            return false;
        idle(0.05);
    }
    return true;
}

double cpuOver(qint64 pid, double seconds) {
    const double before = cpuSeconds(pid);
    idle(seconds);
    return cpuSeconds(pid) - before;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: app-idle TARSEL [SECONDS]\n");
        return 2;
    }
    const QString tarselPath = QString::fromLocal8Bit(argv[1]);
    const double seconds = argc > 2 ? atof(argv[2]) : 30;

    QString display, busAddress;
    auto xServer = startAndReadLine(
        "Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"}, display);
    auto bus =
        startAndReadLine("dbus-daemon", {"--session", "--nofork", "--print-address=1"}, busAddress);
    // A system bus of its own, without udisks2: other programs' drives coming and going on this
    // machine are work, not idle.
    QString systemBusAddress;
    auto systemBus = startAndReadLine("dbus-daemon", {"--session", "--nofork", "--print-address=1"},
                                      systemBusAddress);
    if (!xServer || !bus || !systemBus) {
        fprintf(stderr, "app-idle: needs Xvfb and dbus-daemon\n");
        return 1;
    }
    display = ":" + display;
    xcb_connection_t *x = xcb_connect(display.toUtf8().constData(), nullptr);
    QDBusConnection connection = QDBusConnection::connectToBus(busAddress, "watcher");
    Watcher watcher;
    connection.registerObject("/StatusNotifierWatcher", &watcher,
                              QDBusConnection::ExportAllContents);
    connection.registerService("org.kde.StatusNotifierWatcher");

    QTemporaryDir home;
    QDir(home.path()).mkpath("runtime");
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Set up already: the main window, not the setup screens.
    QDir(home.path()).mkpath("config/tarsel");
    QFile defaults(home.path() + "/config/tarsel/com.tarsel.app.ini");
    if (defaults.open(QIODevice::WriteOnly))
        defaults.write("[General]\nonboarding.phase=finished\n");
    defaults.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    environment.insert("DBUS_SYSTEM_BUS_ADDRESS", systemBusAddress);
    environment.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    environment.remove("XDG_CURRENT_DESKTOP");

    QProcess tarsel;
    tarsel.setProcessEnvironment(environment);
    tarsel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tarsel.start(tarselPath, {});
    int status = 0;
    if (!waitFor([&] { return viewableNamed(x, "Tarsel").has_value(); }, 60)) {
        fprintf(stderr, "app-idle: the window never showed\n");
        status = 1;
    } else {
        const qint64 pid = tarsel.processId();
        // Long enough for the entrances and the ambient motion to come to rest.
        idle(15);
        const double shown = cpuOver(pid, seconds);
        const double memory = residentMegabytes(pid);
        askToClose(x, viewableNamed(x, "Tarsel")->id);
        if (!waitFor([&] { return !viewableNamed(x, "Tarsel"); }, 30))
            fprintf(stderr, "app-idle: the window stayed on screen\n");
        idle(5);
        const double hidden = cpuOver(pid, seconds);
        printf("idle CPU, window shown: %.3f s in %.0f s (%.2f%% of a core)\n", shown, seconds,
               100 * shown / seconds);
        printf("idle CPU, window hidden: %.3f s in %.0f s (%.2f%% of a core)\n", hidden, seconds,
               100 * hidden / seconds);
        // The kernel counts CPU time in ticks of 10 ms: below a few ticks a ratio says nothing.
        if (shown < 0.05 && hidden < 0.05)
            printf("shown / hidden: both under 0.05 s, the clock's resolution (goal: at most 1.2, "
                   "and under 1%% of a core shown)\n");
        else
            printf("shown / hidden: %.2f (goal: at most 1.2, and under 1%% of a core shown)\n",
                   shown / std::max(hidden, 0.01));

        double peer = -1;
        const QString disks = QStandardPaths::findExecutable("gnome-disks");
        if (!disks.isEmpty()) {
            QProcess gnomeDisks;
            gnomeDisks.setProcessEnvironment(environment);
            gnomeDisks.start(disks, {});
            if (gnomeDisks.waitForStarted()) {
                idle(10);
                peer = residentMegabytes(gnomeDisks.processId());
                gnomeDisks.terminate();
                gnomeDisks.waitForFinished(5000);
            }
        }
        if (peer > 0)
            printf("resident memory: %.0f MB, GNOME Disks %.0f MB, ratio %.2f\n", memory, peer,
                   memory / peer);
        else
            printf("resident memory: %.0f MB (GNOME Disks is not installed)\n", memory);
    }
    tarsel.terminate();
    tarsel.waitForFinished(10000);
    xcb_disconnect(x);
    for (QProcess *process : {systemBus.get(), bus.get(), xServer.get()}) {
        process->terminate();
        process->waitForFinished(5000);
    }
    return status;
}
