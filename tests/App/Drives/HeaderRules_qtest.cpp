// The title band's control for each state of the window: the first rule that holds wins.
#include "App/Drives/HeaderRules.h"

#include <QTest>

using Tarsel::HeaderRules;

// The control and the item are plain strings. An item's prefix tells its kind ("drive:", "device:"
// or "place:"), and an empty item stands for no selection.
class HeaderRulesTest : public QObject {
    Q_OBJECT

private slots:
    void control_data() {
        QTest::addColumn<bool>("showsMain");
        QTest::addColumn<bool>("viewerOpen");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("control");
        const QString drive = QStringLiteral("drive:sdb1");
        const QString phone = QStringLiteral("device:cam-1");
        const QString place = QStringLiteral("place:desktop");
        // Viewer and settings are both on here, so the row shows that an unfinished setup outranks
        // them.
        QTest::newRow("setup, even with the viewer open")
            << false << true << true << drive << "files" << "needHelp";
        QTest::newRow("viewer over a phone") << true << true << false << phone << "files" << "viewer";
        QTest::newRow("viewer over an overview") << true << true << false << drive << "overview"
                                                 << "viewer";
        QTest::newRow("settings") << true << false << true << drive << "files" << "none";
        // The tab says "overview", yet the phone's own control wins: the tab matters only for a
        // drive, as the place row further down confirms.
        QTest::newRow("phone") << true << false << false << phone << "overview" << "phoneSwitch";
        // Without an item the tab is ignored too: "files" still gives the write setting and not
        // the file toolbar.
        QTest::newRow("no drive at all") << true << false << false << QString() << "files"
                                         << "writeOnConnect";
        QTest::newRow("drive overview") << true << false << false << drive << "overview"
                                        << "writeOnConnect";
        QTest::newRow("drive files") << true << false << false << drive << "files" << "fileToolbar";
        QTest::newRow("place, whatever the tab") << true << false << false << place << "overview"
                                                 << "fileToolbar";
    }
    void control() {
        QFETCH(bool, showsMain);
        QFETCH(bool, viewerOpen);
        QFETCH(bool, settings);
        QFETCH(QString, item);
        QFETCH(QString, tab);
        QFETCH(QString, control);
        QCOMPARE(HeaderRules::control(showsMain, viewerOpen, settings, item, tab), control);
    }

    void helpGoesToTheSupportPage() {
        const QUrl url = HeaderRules::helpURL();
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        // Checks the path and query only, leaving the host open; a failure prints the whole
        // address.
        QVERIFY2(url.toString().endsWith(QStringLiteral("/support/?ref=app")), qPrintable(url.toString()));
        // The visible text must end with the link's own host, so changing the site in one of them
        // and not the other fails here.
        QVERIFY(HeaderRules::helpText().endsWith(url.host()));
    }
};

QTEST_MAIN(HeaderRulesTest)
#include "HeaderRules_qtest.moc"
