// Runs the app shell's Qt Quick tests: each tst_*.qml puts the shell's views in a small scene with
// the app's own models (the drive list over a double of its services, the navigation, the files
// workspace) or test doubles, and reads their texts, sizes, states and a few pixels of their
// grabbed image.
#include "App/Design/Design.h"
#include "Files/Views/FileViews.h"
#include "NtfsTestVolume.h"
#include "TestDrives.h"
#include "TestShell.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_Files_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_DrivesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_PhonesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_SetupPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { Tarsel::Design::install(*qGuiApp); }
    void qmlEngineAvailable(QQmlEngine *engine) {
        Tarsel::Design::addImportPath(*engine);
        Tarsel::installFileViews(*engine);
        static QTemporaryDir folder;
        static Tarsel::test::TestDrives drives;
        static Tarsel::test::TestShell shell(drives, folder.path());
        qmlRegisterSingletonInstance("Tarsel.Drives.Testing", 1, 0, "TestDrives", &drives);
        qmlRegisterSingletonInstance("Tarsel.App.Testing", 1, 0, "TestShell", &shell);
        qmlRegisterType<Tarsel::test::NtfsTestVolume>("Tarsel.App.Testing", 1, 0, "NtfsTestVolume");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(shell, Setup)

#include "QuickTestMain.moc"
