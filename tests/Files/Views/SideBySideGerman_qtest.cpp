// Side by side in German: the close button's help text is the German table's, its key written as
// the desktop writes it in German ("Strg+\"), and the copy-across help is German too. The table
// read from its source (.ts) is the oracle for what the compiled table must give.
#include "App/Design/Design.h"
#include "Files/Views/FileViews.h"

#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Compares German help texts shown by live QML with those in the translation source. Both
// translators are installed once, before the test builds a scene from a secondary SplitPane and a
// CopyAcross. germanOf() supplies each expected text straight from the .ts file, so a compiled
// table that is stale or lacks an entry fails the comparison.
Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_Files_ViewsPlugin)

using namespace Tarsel;

namespace {

// Returns the translation of the first message whose source text matches exactly, whatever its
// context. An unreadable file or an unknown source gives an empty string, so callers also check
// that the text isn't empty.
QString germanOf(const QString &source) {
    QFile file(QStringLiteral(TARSEL_SOURCE_DIR "/App/i18n/tarsel_de.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDomDocument document;
    document.setContent(&file);
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.size(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        if (message.firstChildElement(QStringLiteral("source")).text() == source)
            return message.firstChildElement(QStringLiteral("translation")).text();
    }
    return {};
}

} // namespace

class SideBySideGermanTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Our table comes from the resources built into the program, Qt's from the installed Qt. A
        // missing one stops here rather than showing up later as English text.
        QVERIFY(ours.load(QStringLiteral(":/i18n/tarsel_de")));
        QVERIFY(qt.load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        // Must happen before the scene is created: qsTr() bindings look their text up when they
        // are evaluated. The translators are members because installTranslator() doesn't take
        // ownership.
        QCoreApplication::installTranslator(&ours);
        QCoreApplication::installTranslator(&qt);
    }

    void helpTextsShowInGerman() {
        QQmlEngine engine;
        Design::addImportPath(engine);
        installFileViews(engine);
        QQmlComponent component(&engine);
        // The root's copyHelp passes on the attached ToolTip's text, so C++ can read it as a plain
        // property.
        component.setData("import QtQuick\nimport Tarsel.Files.Views\n"
                          "import QtQuick.Controls\n"
                          "Item { width: 800; height: 300\n"
                          "  readonly property string copyHelp: copy.ToolTip.text\n"
                          "  SplitPane { isSecondary: true; width: 400; height: 300 }\n"
                          "  CopyAcross { id: copy } }",
                          QUrl());
        std::unique_ptr<QObject> scene(component.create());
        QVERIFY2(scene, qPrintable(component.errorString()));
        auto *close = scene->findChild<QObject *>(QStringLiteral("paneClose"));
        QVERIFY(close);
        const QString german = germanOf(QStringLiteral("Close side by side (%1)"));
        // Guards the oracle: an empty result from germanOf() fails here, before arg() puts the key
        // in place of %1.
        QVERIFY(german.startsWith(u"Nebeneinander"_qs));
        QCOMPARE(close->property("help").toString(), german.arg(u"Strg+\\"_qs));

        const QString help = scene->property("copyHelp").toString();
        QCOMPARE(help, germanOf(QStringLiteral("Copy what's picked on one side into the folder open on "
                                               "the other. Dragging across copies too; hold Shift "
                                               "while dragging to move instead.")));
        // Two empty strings would pass the comparison above.
        QVERIFY(!help.isEmpty());
    }

private:
    QTranslator ours;
    QTranslator qt;
};

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    Design::install(app);
    SideBySideGermanTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "SideBySideGerman_qtest.moc"
