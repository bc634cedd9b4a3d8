// Runs the drive views' Qt Quick tests: each tst_*.qml builds views in a small scene and reads
// their properties and pixels of their grabbed image.
#include "App/Design/Design.h"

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
    void qmlEngineAvailable(QQmlEngine *engine) { Tarsel::Design::addImportPath(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(drives, Setup)

#include "QuickTestMain.moc"
