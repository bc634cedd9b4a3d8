/*
 * Tests the main window's navigation: file commands driving it, the two tabs it keeps in the
 * settings, and its value types. Whether a choice lasts is checked by starting this same program
 * again with NAVIGATION_CHILD set; main() then prints the two stored tabs instead of running the
 * tests. Parent and child meet only in the settings folder, so what the child prints has really
 * been written out.
 */
#include "App/MainNavigation.h"
#include "App/ShellNavigation.h"
#include "Files/FileBrowserModel.h"
#include "Files/FileCommands.h"

#include "TestSettings.h"

#include <QProcess>
#include <QSet>
#include <QTest>

using namespace Tarsel;

namespace {

// The result points into the list passed in. With a temporary such as goGroup() it lasts to the
// end of the full expression, so run() has to be called on it right there. A missing title ends
// the program.
const FileMenu::Entry &named(const QList<FileMenu::Entry> &entries, const QString &title) {
    for (const FileMenu::Entry &entry : entries)
        if (entry.title == title)
            return entry;
    qFatal("no entry %s", qPrintable(title));
}

} // namespace

class MainNavigationTest : public QObject {
    Q_OBJECT
    TestSettings settings;

    // A new process reads the navigation from the same settings folder.
    static QString readInNewProcess() {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without this variable the child would run the whole test again and start children of its
        // own.
        environment.insert("NAVIGATION_CHILD", "1");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        child.waitForFinished(-1);
        return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    }

private slots:
    // The file commands over the shell's navigation: each Go place, by the shell's own title,
    // selects that place in the sidebar; View's side by side is the main window's.
    void fileCommandsReachTheShell() {
        // Commands reach the shell through ShellNavigation, so the checks below look at shell
        // itself and not at the adapter.
        MainNavigation shell(UserDefaults::standard());
        ShellNavigation navigation(shell);
        FileCommands commands(navigation);
        for (Place place : allPlaces) {
            named(commands.goGroup(), title(place)).run();
            QVERIFY(shell.sidebarItem());
            QCOMPARE(shell.sidebarItemKey(), SidebarItem::atPlace(place).key());
        }
        QVERIFY(!shell.showsSideBySide());
        named(commands.viewGroup(), u"Side by Side"_qs).run();
        QVERIFY(shell.showsSideBySide());
        // The entry's title follows the state, so it can't be found as "Side by Side" any more and
        // is taken by position.
        QCOMPARE(commands.viewGroup()[2].title, u"Hide Side by Side"_qs);
        named(commands.viewGroup(), u"as List"_qs).run();
        QVERIFY(!shell.showsSideBySide());
    }

    void storedChoicesSurviveARelaunch_data() {
        QTest::addColumn<QVariant>("storedTab");
        QTest::addColumn<QVariant>("storedDriveTab");
        QTest::addColumn<QString>("read");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << "general files";
        QTest::newRow("system, overview")
            << QVariant("system") << QVariant("overview") << "system overview";
        // Raw values are matched with their case: "Overview" is no tab, though "overview" is.
        QTest::newRow("names no tab")
            << QVariant("bogus") << QVariant("Overview") << "general files";
        QTest::newRow("not text") << QVariant(QStringList{"a", "b"}) << QVariant(3)
                                  << "general files";
    }
    void storedChoicesSurviveARelaunch() {
        QFETCH(QVariant, storedTab);
        QFETCH(QVariant, storedDriveTab);
        QFETCH(QString, read);
        UserDefaults &defaults = UserDefaults::standard();
        // All rows share the standard domain, so a value left by the row before has to go first.
        // An invalid QVariant then means that the key stays missing.
        defaults.remove("settings.selectedTab");
        defaults.remove("navigation.driveTab");
        if (storedTab.isValid())
            defaults.setValue("settings.selectedTab", storedTab);
        if (storedDriveTab.isValid())
            defaults.setValue("navigation.driveTab", storedDriveTab);
        QCOMPARE(readInNewProcess(), read);
    }

    void everyWriteIsStoredAndOnlyTheTwoChoices() {
        UserDefaults &defaults = UserDefaults::standard();
        defaults.setValue("settings.selectedTab", "bogus");
        MainNavigation navigation(defaults);
        // An unknown stored value reads as the general tab; the write below then replaces "bogus"
        // with "general".
        QCOMPARE(navigation.settingsTab(), SettingsTab::general);
        // The Settings command stores the current tab even though it did not change.
        navigation.openSettings();
        QVERIFY(navigation.showsSettings());
        QCOMPARE(defaults.string("settings.selectedTab"), "general");
        navigation.setSettingsTabRawValue("about");
        navigation.setDriveTab(DriveTab::overview);
        navigation.setSidebarItem(SidebarItem::drive("sdb1"));
        navigation.setShowsSideBySide(true);
        QCOMPARE(readInNewProcess(), "about overview");
    }

    void valueTypes() {
        // A drive and a device may carry the same name, sdb1, and must still be two different
        // sidebar items, in a hash as well.
        QVERIFY(!(SidebarItem::drive("sdb1") == SidebarItem::device("sdb1")));
        QCOMPARE(qHash(SidebarItem::drive("sdb1")) == qHash(SidebarItem::device("sdb1")), false);
        QCOMPARE(SidebarItem::fromKey("place:downloads"), SidebarItem::atPlace(Place::downloads));
        QCOMPARE(SidebarItem::fromKey("place:attic"), std::nullopt);
        Drive drive;
        drive.bsdName = "sdb1";
        drive.name = "One";
        Drive later = drive;
        later.name = "Renamed";
        // The id is made of the kind and the bsdName, so renaming the drive leaves it the same.
        QCOMPARE((DriveToolSheet{DriveToolSheet::Kind::health, drive}.id()), "health:sdb1");
        QCOMPARE((DriveToolSheet{DriveToolSheet::Kind::health, later}.id()), "health:sdb1");
        QCOMPARE(title(SettingsTab::system), "System");
        QCOMPARE(symbol(SettingsTab::about), "info.circle");
    }
};

int main(int argc, char **argv) {
    // Comes before the test object is made: the child only reads, prints one line and leaves.
    if (qEnvironmentVariableIsSet("NAVIGATION_CHILD")) {
        QCoreApplication app(argc, argv);
        MainNavigation navigation;
        printf("%s %s\n", qPrintable(navigation.settingsTabRawValue()),
               qPrintable(navigation.driveTabRawValue()));
        return 0;
    }
    QCoreApplication app(argc, argv);
    MainNavigationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "MainNavigation_qtest.moc"
