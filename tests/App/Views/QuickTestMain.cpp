// Runs the app shell's Qt Quick tests: each tst_*.qml puts the shell's views in a small scene with
// test models and reads their texts, sizes, states and a few pixels of their grabbed image.
#include "App/Design/Design.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_AppPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { Tarsel::Design::install(*qGuiApp); }
    void qmlEngineAvailable(QQmlEngine *engine) { Tarsel::Design::addImportPath(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(shell, Setup)

#include "QuickTestMain.moc"
