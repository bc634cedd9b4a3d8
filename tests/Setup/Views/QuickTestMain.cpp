// Runs the setup views' Qt Quick tests offscreen, with a settings folder of their own and the
// relaunch counted instead of run.
#include "App/Design/Design.h"
#include "Setup/Views/LanguageListModel.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_DrivesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_PhonesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_SetupPlugin)

// What the tests read of the relaunches asked for.
class Relaunches : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count MEMBER count NOTIFY countChanged)

public:
    int count = 0;
    Q_INVOKABLE void reset() {
        count = 0;
        emit countChanged();
    }
signals:
    void countChanged();
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        qputenv("XDG_CONFIG_HOME", settings_.path().toUtf8());
        Tarsel::Design::install(*qGuiApp);
        Tarsel::LanguageListModel::setRelaunchForTesting([this] {
            ++relaunches_.count;
            emit relaunches_.countChanged();
        });
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        Tarsel::Design::addImportPath(*engine);
        qmlRegisterSingletonInstance("Tarsel.Setup.Testing", 1, 0, "Relaunches", &relaunches_);
    }

private:
    QTemporaryDir settings_;
    Relaunches relaunches_;
};

QUICK_TEST_MAIN_WITH_SETUP(setup, Setup)

#include "QuickTestMain.moc"
