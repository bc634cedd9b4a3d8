// The real tarsel drawing with OpenGL (Mesa on a private X server, the way a desktop's graphics
// driver draws it) passes the helper's check of the process at the other end of its connection:
// nothing it maps lies where its user could change it. Its cache folder here is another user's,
// as a desktop user's own cache folder is theirs: a file the app maps from there fails the check
// the way the user's own would.
#include "PrivateDesktop.h"
#include "Platform/XPC/PeerProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

using namespace Tarsel::test;

namespace {

// Whether the window shows anything but the X server's black: the app has drawn a frame.
bool drawn(xcb_connection_t *x, const TopWindow &window) {
    auto *image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id, 0, 0, 64, 64, ~0u), nullptr);
    if (!image)
        return false;
    const uint8_t *bytes = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    bool any = false;
    for (int i = 0; i < length && !any; ++i)
        any = bytes[i] != 0;
    free(image);
    return any;
}

} // namespace

class PeerTrustSystemTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QProcess> xServer, bus;
    QString display, busAddress;
    xcb_connection_t *x = nullptr;

private slots:
    void initTestCase() {
        if (getuid() != 0)
            QSKIP("needs root (a cache folder of another user)");
        // The build's programs pass the check only from a checkout that only root can change.
        int error = 0;
        if (auto self = Platform::XPC::PeerProcess::open(getpid(), error)) {
            if (auto problem = self->untrustedBecause())
                QSKIP(qPrintable("the build lies where the helper trusts nothing: " +
                                 QString::fromStdString(*problem)));
        }
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
            QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            QSKIP("needs Xvfb and dbus-daemon");
        xServer = startAndReadLine(
            "Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
            display);
        QVERIFY(xServer);
        display = ":" + display;
        bus = startAndReadLine("dbus-daemon", {"--session", "--nofork", "--print-address=1"},
                               busAddress);
        QVERIFY(bus);
        x = xcb_connect(display.toUtf8().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(x));
    }
    void cleanupTestCase() {
        if (x)
            xcb_disconnect(x);
        for (auto *process : {bus.get(), xServer.get()}) {
            if (process) {
                process->terminate();
                process->waitForFinished(-1);
            }
        }
    }

    void theAppDrawingWithOpenGLMapsNothingItsUserCanChange() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        for (const char *folder : {"runtime", "config", "cache"})
            QVERIFY(QDir(home.path()).mkpath(folder));
        QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
        const QString cache = home.path() + "/cache";
        QCOMPARE(::chown(QFile::encodeName(cache).constData(), 65534, 65534), 0);

        QProcess tarsel;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("QT_QUICK_BACKEND");
        environment.remove("MESA_SHADER_CACHE_DISABLE");
        environment.remove("MESA_SHADER_CACHE_DIR");
        environment.insert("DISPLAY", display);
        environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        environment.insert("HOME", home.path());
        environment.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
        environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
        environment.insert("XDG_CACHE_HOME", cache);
        environment.remove("XDG_CURRENT_DESKTOP");
        tarsel.setProcessEnvironment(environment);
        tarsel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tarsel.start(TARSEL_BIN_DIR "/tarsel", {});
        QVERIFY(tarsel.waitForStarted());

        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const auto window = viewableNamed(x, "Tarsel");
                return window && drawn(x, *window);
            }(),
            60'000);

        int error = 0;
        auto peer = Platform::XPC::PeerProcess::open(static_cast<pid_t>(tarsel.processId()), error);
        QVERIFY2(peer, qPrintable(QString::number(error)));
        const auto problem = peer->untrustedBecause();
        QVERIFY2(!problem, problem ? problem->c_str() : "");

        tarsel.terminate(); // quits through the delegate
        QVERIFY(tarsel.waitForFinished(-1));
        QCOMPARE(tarsel.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(PeerTrustSystemTest)
#include "PeerTrust_system_qtest.moc"
