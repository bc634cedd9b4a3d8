// Runs the drive views' Qt Quick tests: each tst_*.qml builds views in a small scene, over a drive
// list whose services are doubles (TestDrives), and reads their properties and pixels of their
// grabbed image.
#include "App/Design/Design.h"
#include "Files/Views/FileViews.h"
#include "TestDrives.h"
#include "ViewsTesting.h"

#include <QGuiApplication>
#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_Files_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_DrivesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_PhonesPlugin)

namespace Tarsel {
extern int translationsLinked;
}

// Shows the views in one of the app's languages: TestLanguage.use("tr") installs that language's
// table and has the engine translate every text again; use("") goes back to English.
class TestLanguage : public QObject {
    Q_OBJECT

public:
    explicit TestLanguage(QQmlEngine &engine) : engine_(engine) {}

    Q_INVOKABLE bool use(const QString &code) {
        QCoreApplication::removeTranslator(&table_);
        const bool loaded = code.isEmpty() || table_.load(QStringLiteral(":/i18n/tarsel_") + code);
        if (!code.isEmpty() && loaded)
            QCoreApplication::installTranslator(&table_);
        engine_.retranslate();
        return loaded;
    }

private:
    QQmlEngine &engine_;
    QTranslator table_;
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        Tarsel::Design::install(*qGuiApp);
        // The places lie in a home of the test's own, whose Desktop exists (a drop target).
        static QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_DESKTOP_DIR");
        QDir(home.path()).mkpath(QStringLiteral("Desktop"));
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        Tarsel::Design::addImportPath(*engine);
        Tarsel::installFileViews(*engine);
        static Tarsel::test::TestDrives drives;
        static Tarsel::test::ViewsTesting views;
        qmlRegisterSingletonInstance("Tarsel.Files.Views.Testing", 1, 0, "ViewsTesting", &views);
        qmlRegisterSingletonInstance("Tarsel.Drives.Testing", 1, 0, "TestDrives", &drives);
        Tarsel::translationsLinked = 1;
        static TestLanguage language(*engine);
        qmlRegisterSingletonInstance("Tarsel.Drives.Testing", 1, 0, "TestLanguage", &language);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(drives, Setup)

#include "QuickTestMain.moc"
