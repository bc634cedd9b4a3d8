// Runs the drive views' Qt Quick tests: each tst_*.qml builds views in a small scene, over a drive
// list whose services are doubles (TestDrives), and reads their properties and pixels of their
// grabbed image.
#include "App/Design/Design.h"
#include "TestDrives.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_DrivesPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { Tarsel::Design::install(*qGuiApp); }
    void qmlEngineAvailable(QQmlEngine *engine) {
        Tarsel::Design::addImportPath(*engine);
        static Tarsel::test::TestDrives drives;
        qmlRegisterSingletonInstance("Tarsel.Drives.Testing", 1, 0, "TestDrives", &drives);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(drives, Setup)

#include "QuickTestMain.moc"
