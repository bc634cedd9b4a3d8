// Runs the browser views' Qt Quick tests: each tst_*.qml shows a list table or an icon grid over
// a browser of a real temporary folder, offscreen, and reads properties and pixels of the
// grabbed image; drags come as the window system sends them (ViewsTesting). A QML warning fails
// the test it came in (each test's cleanup takes them).
#include "App/Design/Design.h"
#include "DisplayDriver.h"
#include "Files/Views/FileViews.h"
#include "TransferTesting.h"
#include "ViewsTesting.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_Files_ViewsPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        // The app's settings in a folder of the test's own.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        Tarsel::Design::install(*qGuiApp);
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        Tarsel::Design::addImportPath(*engine);
        Tarsel::installFileViews(*engine);
        static Tarsel::test::ViewsTesting testing;
        qmlRegisterSingletonInstance("Tarsel.Files.Views.Testing", 1, 0, "ViewsTesting", &testing);
        static Tarsel::test::DisplayDriver display;
        qmlRegisterSingletonInstance("Tarsel.Files.Views.Testing", 1, 0, "DisplayDriver", &display);
        static Tarsel::test::TransferTesting transfers;
        qmlRegisterSingletonInstance("Tarsel.Files.Views.Testing", 1, 0, "TransferTesting",
                                     &transfers);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(views, Setup)

#include "QuickTestMain.moc"
