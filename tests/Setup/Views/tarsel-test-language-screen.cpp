// Starts as `tarsel` does as far as the language goes (the start-up language from the launch
// arguments, the stored choice or the system's list), shows the language button with its list
// open offscreen, and writes the texts it shows, a line each, to the file named by
// TARSEL_TEST_SCREEN_OUT. With TARSEL_TEST_SCREEN_PICK set to a code, it then picks that language
// and presses the reopen button: the real relaunch starts this program again, which writes to the
// same file name with ".relaunched" added.
#include "App/Design/Design.h"
#include "Setup/AppLanguage.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_DrivesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_PhonesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_SetupPlugin)

namespace {

void collect(QQuickItem *item, QStringList &texts) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts << text;
    }
    for (QQuickItem *child : item->childItems())
        collect(child, texts);
}

QQuickItem *named(QQuickItem *item, const QString &name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = named(child, name))
            return found;
    return nullptr;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    Tarsel::AppLanguage::installStartUpLanguage();
    Tarsel::Design::install(app);
    Tarsel::AppLanguage::setQuitHandler([] { QCoreApplication::exit(0); });

    QQmlApplicationEngine engine;
    Tarsel::Design::addImportPath(engine);
    // TARSEL_TEST_SCREEN_VIEW picks what is shown besides the picker: a setup page ("welcome",
    // "requirements", "plugIn") or a settings tab ("general", "system", "about"), over doubles of
    // their models.
    const QString view = qEnvironmentVariable("TARSEL_TEST_SCREEN_VIEW");
    engine.setInitialProperties({{QStringLiteral("view"), view}});
    engine.loadData(R"(
        import QtQuick
        import Tarsel.Setup
        Window {
            id: window
            property string view
            width: 1000; height: 900; visible: true
            QtObject {
                id: onboardingDouble
                property string phase: ["welcome", "requirements", "plugIn"].indexOf(window.view) >= 0 ? window.view : "welcome"
                property bool navigatesForward: true
                property string selected: "fileSystemExtension"
                property var requirements: ["fileSystemExtension", "helper"]
                property bool allSatisfied: false
                property string activeSetup: ""
                signal checkAllFinished()
                function statusKind(r) { return r === "helper" ? "failed" : "actionRequired" }
                function statusText(r) { return "" }
                function statusLabel(r) { return "" }
                function waitsForRestart(r) { return false }
                function explanation(r) { return "" }
                function summary(r) { return "" }
                function checkAll() {}
            }
            QtObject { id: drivesDouble; property var drives: []; property bool autoEnableWriteAccess: true }
            QtObject { id: loginDouble; property bool isOn: true; property string status: "requiresApproval"; property string problem: ""; function refresh() {} }
            QtObject { id: updatesDouble; property bool isAvailable: true; property bool canCheckForUpdates: true; property var lastCheck: new Date(NaN); property bool automaticallyChecks: false; property string availableVersion: "" }
            Loader {
                anchors.fill: parent
                active: ["welcome", "requirements", "plugIn"].indexOf(window.view) >= 0
                sourceComponent: SetupView { onboarding: onboardingDouble; drives: drivesDouble }
            }
            Loader {
                anchors.fill: parent
                active: ["general", "system", "about"].indexOf(window.view) >= 0
                sourceComponent: SettingsPage {
                    tab: window.view
                    onboarding: onboardingDouble
                    drives: drivesDouble
                    loginItem: loginDouble
                    updates: updatesDouble
                }
            }
            LanguageButton { objectName: "button"; x: 60; y: 20; visible: window.view === "" }
        })");
    if (engine.rootObjects().isEmpty())
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QQuickItem *button = named(window->contentItem(), QStringLiteral("button"));
    if (!button)
        return 2;
    button->setProperty("isOpen", true);

    QTimer::singleShot(view.isEmpty() ? 200 : 1200, [&] {
        QStringList texts;
        collect(window->contentItem(), texts);
        // The popup's items live in the window's overlay.
        QFile out(qEnvironmentVariable("TARSEL_TEST_SCREEN_OUT"));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QCoreApplication::exit(2);
        out.write((texts.join('\n') + '\n').toUtf8());
        out.close();
        const QString pick = qEnvironmentVariable("TARSEL_TEST_SCREEN_PICK");
        if (pick.isEmpty())
            return QCoreApplication::exit(0);
        qunsetenv("TARSEL_TEST_SCREEN_PICK");
        qputenv("TARSEL_TEST_SCREEN_OUT", out.fileName().toUtf8() + ".relaunched");
        QQuickItem *row = named(window->contentItem(), QStringLiteral("language_") + pick);
        if (!row)
            return QCoreApplication::exit(3);
        QMetaObject::invokeMethod(row, "clicked");
        QTimer::singleShot(100, [window] {
            QQuickItem *reopen = named(window->contentItem(), QStringLiteral("reopenButton"));
            if (!reopen)
                return QCoreApplication::exit(4);
            QMetaObject::invokeMethod(reopen, "clicked");
        });
    });
    return app.exec();
}
