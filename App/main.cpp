// The program `tarsel`: one app per user; it records the install kind, makes the one
// AppEnvironment, shows the main window and the tray, and routes every quit through the delegate.
#include "App/AppDelegate.h"
#include "App/AppEnvironment.h"
#include "App/ByteCount.h"
#include "App/Design/Design.h"
#include "App/InstallCounter.h"
#include "App/SingleInstance.h"
#include "App/UpdateTracking.h"
#include "App/WindowPlacement.h"
#include "Drives/AppConfig.h"
#include "Drives/LocalizedCompare.h"
#include "Files/Transfers/Localized.h"
#include "Files/Views/FileViews.h"
#include "Platform/Bundle/Bundle.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Workspace/Open.h"
#include "Setup/AppLanguage.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_Files_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_DrivesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_PhonesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_SetupPlugin)

using namespace Tarsel;

namespace {
int signalPipe[2] = {-1, -1};
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
}
} // namespace

// What the window's commands ask of the app.
class AppCommands : public QObject {
    Q_OBJECT

public:
    AppCommands(AppEnvironment &environment, AppDelegate &delegate)
        : environment_(environment), delegate_(delegate) {}

    Q_INVOKABLE void refreshDrives() { environment_.diskMonitor().refresh(); }
    Q_INVOKABLE void openWebPage(const QString &path) {
        Platform::Workspace::open(AppConfig::main().webURL(path));
    }
    Q_INVOKABLE void openSupport() { Platform::Workspace::open(AppConfig::main().supportURL()); }
    Q_INVOKABLE void restartComputer() { restartMac(); }
    std::function<void()> showWindow;

public slots:
    void terminate() { delegate_.terminate(); }
    void showMainWindow() {
        if (showWindow)
            showWindow();
    }

public:
    Q_INVOKABLE void lastWindowClosed() {
        if (delegate_.shouldTerminateAfterLastWindowClosed())
            delegate_.terminate();
    }

private:
    AppEnvironment &environment_;
    AppDelegate &delegate_;
};

int main(int argc, char **argv) {
    // Nobody else running as this user may attach to the app (ptrace, /proc/PID/mem): the helper
    // serves only a process that its user can't have changed since it started.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    // The helper also refuses a process that runs code from memory without a file behind it,
    // which is where QML's JIT compiler puts its code: QML runs interpreted.
    setenv("QV4_FORCE_INTERPRETER", "1", 1);
    // And it refuses a process that maps a file its user could change. Mesa keeps the index of
    // its shader cache in the user's cache folder, mapped for as long as the app draws with
    // OpenGL: without its cache it compiles the window's few shaders at each start.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tarsel"));
    app.setDesktopFileName(QStringLiteral("com.tarsel.app"));
    app.setQuitOnLastWindowClosed(false);

    // SIGTERM and SIGINT quit through the delegate, on the main thread; a signal that comes
    // before the delegate exists waits in the pipe.
    const bool signalsCaught = socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0;
    if (signalsCaught) {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    }

    SingleInstance instance;
    switch (instance.claim()) {
    case SingleInstance::Role::second:
        return 0;
    case SingleInstance::Role::failed:
        qWarning("tarsel: can't claim the app's socket in the runtime folder");
        break;
    case SingleInstance::Role::first:
        break;
    }

    const std::string identifier =
        Platform::Bundle::main().infoString("CFBundleIdentifier").value_or("com.tarsel.app");
    classifyInstall(UserDefaults::standard(), QString::fromStdString(identifier));

    // The interface language is fixed here for the whole run, before any text is looked up.
    AppLanguage::installStartUpLanguage();
    // The order of names too, made here on the main thread: drive scans and folder listings on
    // worker threads use it, also while the app exits, when Qt's locale is gone.
    LocalizedCompare::shared();
    Design::install(app);
    // The copy engine's texts, looked up in the app's "Tarsel" context.
    setTranslator([](const char *english) { return Tarsel::localizedString(english); });
    AppEnvironment environment;
    AppDelegate delegate;
    AppLanguage::setQuitHandler([&delegate] { delegate.terminate(); });
    AppCommands commands(environment, delegate);

    if (signalsCaught) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [&delegate] {
            char byte;
            [[maybe_unused]] ssize_t got = read(signalPipe[0], &byte, 1);
            delegate.terminate();
        });
    }

    QQmlApplicationEngine engine;
    Design::addImportPath(engine);
    FileViews::byteCountText = [](qint64 bytes) { return byteCountText(bytes); };
    installFileViews(engine);
    engine.setInitialProperties({{QStringLiteral("environment"), QVariant::fromValue(&environment)},
                                 {QStringLiteral("delegate"), QVariant::fromValue(&commands)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tarsel/App/MainWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    delegate.setWindows({window});
    QObject::connect(&instance, &SingleInstance::reopenRequested, &delegate, &AppDelegate::reopen);

    // The tray: the panel at the pointer on activation; the context menu's four rows for hosts
    // that show only menus. With no host, closing the main window quits.
    delegate.setTrayHosted(QSystemTrayIcon::isSystemTrayAvailable());
    QSystemTrayIcon tray(QIcon::fromTheme(
        QStringLiteral("drive-removable-media"),
        QIcon(QStringLiteral(":/qt/qml/Tarsel/Design/images/com.tarsel.app.png"))));
    tray.setToolTip(QStringLiteral("Tarsel"));
    QQuickView panel(&engine, nullptr);
    panel.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    panel.setInitialProperties(
        {{QStringLiteral("drives"), QVariant::fromValue(&environment.drives())},
         {QStringLiteral("onboarding"), QVariant::fromValue(&environment.onboarding())},
         {QStringLiteral("navigation"), QVariant::fromValue(&environment.navigation())}});
    panel.setResizeMode(QQuickView::SizeViewToRootObject);
    panel.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarsel/App/MenuBarView.qml")));
    auto showWindow = [&] {
        panel.hide();
        window->show();
        window->raise();
        window->requestActivate();
    };
    commands.showWindow = showWindow;
    if (QObject *root = panel.rootObject()) {
        QObject::connect(root, SIGNAL(openWindow()), &commands, SLOT(showMainWindow()));
        QObject::connect(root, SIGNAL(quit()), &commands, SLOT(terminate()));
    }
    QObject::connect(&panel, &QQuickWindow::activeChanged, &panel, [&panel] {
        if (!panel.isActive())
            panel.hide();
    });
    QMenu menu;
    menu.addAction(Tarsel::localized("Open Tarsel"), showWindow);
    menu.addAction(Tarsel::localized("Settings…"), [&] {
        environment.navigation().openSettings();
        showWindow();
    });
    QAction *ejectAll =
        menu.addAction(Tarsel::localized("Eject All"), [&] { environment.drives().ejectAll(); });
    menu.addAction(Tarsel::localized("Quit Tarsel"), [&] { delegate.terminate(); });
    QObject::connect(&menu, &QMenu::aboutToShow, &menu,
                     [&] { ejectAll->setEnabled(!environment.drives().drives().empty()); });
    tray.setContextMenu(&menu);
    QObject::connect(
        &tray, &QSystemTrayIcon::activated, &panel, [&](QSystemTrayIcon::ActivationReason reason) {
            if (reason != QSystemTrayIcon::Trigger)
                return;
            if (panel.isVisible())
                return panel.hide();
            // Beside the tray icon (or the pointer, where the host doesn't say
            // where the icon is), inside the screen's available geometry.
            const QRect icon = tray.geometry();
            const QRect anchor = icon.isValid() ? icon : QRect(QCursor::pos(), QSize(1, 1));
            QScreen *screen = QGuiApplication::screenAt(anchor.center());
            if (!screen)
                screen = QGuiApplication::primaryScreen();
            panel.setPosition(trayPanelPosition(screen ? screen->availableGeometry() : QRect(),
                                                panel.size(), anchor));
            panel.show();
            panel.requestActivate();
        });
    tray.show();
    window->show();
    return app.exec();
}

#include "main.moc"
