// The context menus' entry tables, the shortcut parser, Open With from desktop entries in a test
// XDG folder (and what a launched entry receives), the menu commands, and both renderings of the
// entries in Qt Quick, drawn offscreen.
#include "Files/FileBrowserModel.h"
#include "Files/FileCommands.h"
#include "Files/FileMenu.h"
#include "Files/FilePreferences.h"
#include "Platform/Workspace/AppInfo.h"
#include "RecordingTransferCenter.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "Platform/UserDefaults/UserDefaults.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cstdlib>

// The QML module is linked in as a static plugin. This import refers to the plugin by name, so the
// linker keeps it and "import Tarsel.Files" in rendered() resolves.
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)

using namespace Tarsel;
using Entry = FileMenu::Entry;

namespace {

// Set by main() to its own temporary folder before the tests run and valid until they end. The
// helpers use it without a null check.
QTemporaryDir *xdg = nullptr;
constexpr const char *testType = "application/x-tarsel-test";

// Separators become "-", so one list comparison checks titles, order and grouping together.
QStringList titles(const QList<Entry> &entries) {
    QStringList list;
    for (const Entry &entry : entries)
        list << (entry.type == Entry::Type::separator ? u"-"_qs : entry.title);
    return list;
}

// Returns a reference into the list it was given, so that list must outlive the result. A
// temporary list is fine for a call such as named(group, title).run(), which ends within the same
// expression. With duplicate titles the first match wins, and a missing title aborts the whole run
// through qFatal, which is why no return follows it.
const Entry &named(const QList<Entry> &entries, const QString &title) {
    for (const Entry &entry : entries)
        if (entry.title == title)
            return entry;
    qFatal("no entry %s", qPrintable(title));
}

// The item is built from the given values alone and nothing is created on disk, so a menu can be
// tested for files, folders and types that don't exist.
FileItem file(const QString &path, bool folder = false, const QString &type = {}) {
    FileItem::ResourceValues values;
    values.isDirectory = folder;
    values.contentType = type;
    return FileItem(QUrl::fromLocalFile(path), values);
}

// Creates missing parent folders first. A failed QVERIFY marks the test as failed but returns from
// this helper only, not from its caller.
void write(const QString &path, const QByteArray &text, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();
    if (executable)
        out.setPermissions(out.permissions() | QFile::ExeOwner);
}

// Fourteen applications for the test type, "app07" the default, and a recorder that writes the
// arguments it was started with.
void makeDesktopEntries() {
    // These paths have to agree with main(): "data" is its XDG_DATA_HOME and "config" its
    // XDG_CONFIG_HOME.
    const QString apps = xdg->filePath(u"data/applications"_qs);
    QByteArray cache = QByteArray("[MIME Cache]\n") + testType + '=';
    for (int i = 1; i <= 14; ++i)
        cache += u"app%1.desktop;"_qs.arg(i, 2, 10, QChar(u'0')).toUtf8();
    // What update-desktop-database writes on a desktop: the index GIO looks types up in.
    write(apps + u"/mimeinfo.cache"_qs, cache + "\ntext/x-tarsel-recorder=recorder.desktop;\n");
    for (int i = 1; i <= 14; ++i) {
        const QString id = u"app%1"_qs.arg(i, 2, 10, QChar(u'0'));
        write(apps + u'/' + id + u".desktop"_qs,
              "[Desktop Entry]\nType=Application\nName=App " + id.toUtf8() +
                  "\nExec=/bin/true %f\nMimeType=" + testType + ";\n");
    }
    // The default is deliberately not the first in the list, so openWith() can tell a default
    // moved to the front from plain list order.
    write(xdg->filePath(u"config/mimeapps.list"_qs),
          QByteArray("[Default Applications]\n") + testType + "=app07.desktop\n");
    const QString recorder = xdg->filePath(u"recorder"_qs);
    // The script writes the argument count, then one argument per line. It fills "recorder.part"
    // and renames it to "recorder.out" at the end, so a test that polls for the second name finds
    // a complete file.
    write(recorder,
          "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > "
          "\"$0.part\"\n"
          "mv \"$0.part\" \"$0.out\"\n",
          true);
    // Registered under a type of its own, so the recorder doesn't count among the applications for
    // testType. Exec holds the full path because the script lies outside PATH.
    write(apps + u"/recorder.desktop"_qs,
          "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + recorder.toUtf8() +
              " %f\nMimeType=text/x-tarsel-recorder;\n");
}

// Stands in for the window that FileCommands steers. Chosen places are appended rather than
// overwritten, so a place selected twice would show up in the comparison.
struct Navigation : FileCommands::Navigation {
    bool sideBySide = true;
    QList<FileCommands::Place> selected;
    bool showsSideBySide() const override { return sideBySide; }
    void setShowsSideBySide(bool shows) override { sideBySide = shows; }
    void selectPlace(FileCommands::Place place) override { selected.append(place); }
};

} // namespace

// The tests share the preferences and the desktop entries made in initTestCase(), so a test that
// changes shared state which a later one reads has to put it back.
class FileMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Test mode points QStandardPaths at Qt's test folders instead of the user's own, so it is
        // switched on before the preferences are read again.
        QStandardPaths::setTestModeEnabled(true);
        FilePreferences::shared().reload();
        makeDesktopEntries();
    }

    void backgroundMenu() {
        tarsel::test::RecordingTransferCenter centre;
        FileBrowserModel model;
        // In a folder that can't be written, the entries that would change it stay in the menu but
        // are disabled. Their positions therefore don't depend on the folder.
        model.setWritable(false);
        auto entries = FileMenu::menuEntries(model, {});
        QCOMPARE(titles(entries), (QStringList{u"New Folder"_qs, u"Paste"_qs, u"Move Items Here"_qs,
                                               u"-"_qs, u"Get Info"_qs, u"Show in File Manager"_qs,
                                               u"Copy Path"_qs, u"-"_qs, u"Show Hidden Files"_qs}));
        QVERIFY(!entries[0].enabled && !entries[1].enabled && !entries[2].enabled);
        QCOMPARE(entries[0].shortcut, u"⇧⌘N"_qs);
        // The change must reach both the shared preferences object and the stored default. The
        // entries already built keep their old titles, so the new title is looked up in a freshly
        // built menu.
        named(entries, u"Show Hidden Files"_qs).run();
        QVERIFY(FilePreferences::shared().showHidden());
        QCOMPARE(UserDefaults::standard().boolValue(QString::fromLatin1(FilePreferences::showHiddenKey)), true);
        QCOMPARE(titles(FileMenu::menuEntries(model, {})).last(), u"Hide Hidden Files"_qs);
        // The preferences are shared by the whole run, so the hidden-files setting goes back to
        // off for the tests that follow.
        FilePreferences::shared().setShowHidden(false);
    }

    void itemMenu() {
        tarsel::test::RecordingTransferCenter centre;
        QTemporaryDir dir;
        const QUrl rootURL = QUrl::fromLocalFile(dir.path());
        FileBrowserModel model;
        model.open(
            FileBrowserModel::Root{u"place:x"_qs, u"X"_qs, rootURL, u"doc"_qs, std::nullopt});
        // "Here" is the folder the model already shows, written with a trailing slash. It must be
        // recognised all the same and left out of "Copy to", which leaves two of the three
        // destinations. "Stick" can't be written, so it is listed with its detail but disabled.
        FileMenu::destinationProvider = [&] {
            return QList<FileDestination>{
                {u"here"_qs, u"Here"_qs, QUrl::fromLocalFile(dir.path() + u"/"_qs), u"doc"_qs, true,
                 u"n"_qs},
                {u"ro"_qs, u"Stick"_qs, QUrl::fromLocalFile(u"/media/Stick"_qs), u"usb"_qs, false,
                 u"Read only"_qs},
                {u"d"_qs, u"Data"_qs, QUrl::fromLocalFile(u"/media/Data"_qs), u"usb"_qs, true,
                 u"NTFS"_qs}};
        };
        const FileItem report = file(dir.filePath(u"report.pdf"_qs), false, u"application/pdf"_qs);
        auto one = FileMenu::menuEntries(model, {report});
        QVERIFY(titles(one).contains(u"Copy \u201Creport.pdf\u201D"_qs));
        QVERIFY(titles(one).contains(u"Compress \u201Creport.pdf\u201D"_qs));
        // Refers into the list "one", which therefore has to stay alive and unchanged while copyTo
        // is in use.
        const Entry &copyTo = named(one, u"Copy to"_qs);
        QCOMPARE(titles(copyTo.entries), (QStringList{u"Stick · Read only"_qs, u"Data · NTFS"_qs}));
        QVERIFY(!copyTo.entries[0].enabled && copyTo.entries[1].enabled);
        QCOMPARE(named(one, u"Move to Trash"_qs).destructive, true);

        const QList<FileItem> three = {report, file(dir.filePath(u"b"_qs)),
                                       file(dir.filePath(u"f"_qs), true)};
        // With a source folder that can't be written, "Move to" loses its destinations because
        // moving would remove the items from it. Copying leaves the source as it is, so "Copy to"
        // still has two.
        model.setWritable(false);
        auto several = FileMenu::menuEntries(model, three);
        QVERIFY(titles(several).contains(u"Copy 3 Items"_qs));
        QVERIFY(titles(several).contains(u"Compress 3 Items"_qs));
        QVERIFY(!titles(several).contains(u"Open With"_qs));
        QVERIFY(named(several, u"Move to"_qs).entries.isEmpty());
        // "Rename…" isn't plain ASCII, hence fromUtf8. The title is passed as the failure message,
        // since the line number alone wouldn't say which of the four was enabled.
        for (const char *title : {"Duplicate", "Rename…", "Compress 3 Items", "Move to Trash"})
            QVERIFY2(!named(several, QString::fromUtf8(title)).enabled, title);
        QCOMPARE(named(several, u"Copy to"_qs).entries.size(), 2);

        // Choosing an entry makes the clicked items the selection first.
        model.setSelection({QUrl::fromLocalFile(u"/elsewhere"_qs)});
        named(named(several, u"Copy to"_qs).entries, u"Data · NTFS"_qs).run();
        QCOMPARE(model.selection().size(), 3);
        // The transfer may be asked for only once the event loop runs, so the test waits for the
        // call instead of reading it at once.
        QTRY_COMPARE(centre.calls.size(), 1);
        QCOMPARE(centre.calls[0].destination, QUrl::fromLocalFile(u"/media/Data"_qs));
        QCOMPARE(centre.calls[0].move, false);
        // The provider outlives this test, while the one set above holds a reference to the local
        // dir. It is replaced before dir goes out of scope.
        FileMenu::destinationProvider = [] { return QList<FileDestination>(); };
    }

    void openWith() {
        FileBrowserModel model;
        QTemporaryDir dir;
        auto entries = FileMenu::menuEntries(
            model, {file(dir.filePath(u"t.test"_qs), false, QString::fromLatin1(testType))});
        const Entry &openWith = named(entries, u"Open With"_qs);
        // Fourteen applications claim the type, but the submenu stops at ten. The default, app07,
        // is taken from seventh place to the front, and app01 follows it.
        QCOMPARE(openWith.entries.size(), 10);
        QCOMPARE(openWith.entries.front().title, u"App app07 (default)"_qs);
        QCOMPARE(openWith.entries[1].title, u"App app01"_qs);
        // A folder, or a type nothing opens, gets none.
        QVERIFY(!titles(FileMenu::menuEntries(model, {file(dir.path(), true)}))
                     .contains(u"Open With"_qs));
        QVERIFY(!titles(FileMenu::menuEntries(model, {file(dir.filePath(u"x"_qs), false,
                                                           u"application/x-nothing"_qs)}))
                     .contains(u"Open With"_qs));
    }

    // Names that a shell would split, expand or run, or that a program could take for an option if
    // the folder were dropped from the path.
    void launchedEntryGetsTheFileAsOneArgument_data() {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"with blanks.txt", "quote's \"x\".txt", "$(touch pwned)", "-x", "a;b|c"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void launchedEntryGetsTheFileAsOneArgument() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        write(path, "x");
        const QString out = xdg->filePath(u"recorder.out"_qs);
        // The rows share one recorder, so output left by the row before would end the wait below
        // at once with the wrong path.
        QFile::remove(out);
        // launch() gives back something that tests true on failure, hence the negation. encodeName
        // turns the path into the bytes the file system uses.
        QVERIFY(!Platform::Workspace::launch("recorder.desktop",
                                             QFile::encodeName(path).toStdString()));
        // launch() doesn't wait for the program it starts, so its output file is what shows that
        // it ran to the end.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 20000);
        QFile recorded(out);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        // One argument gives the lines "1" and the path. Had "with blanks.txt" been split at its
        // blank, the first line would be "2" and the path would be spread over two more.
        const QStringList lines =
            QString::fromUtf8(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, (QStringList{u"1"_qs, path}));
        // If "$(touch pwned)" had been run by a shell, the new file would lie in the working
        // directory or beside the opened file, so both places are checked.
        QVERIFY(!QFile::exists(dir.filePath(u"pwned"_qs)) && !QFile::exists(u"pwned"_qs));
    }

    void keySequences_data() {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("sequence");
        QTest::newRow("⇧⌘N") << u"⇧⌘N"_qs << u"Ctrl+Shift+N"_qs;
        QTest::newRow("⌥⌘C") << u"⌥⌘C"_qs << u"Ctrl+Alt+C"_qs;
        QTest::newRow("⇧⌘.") << u"⇧⌘."_qs << u"Ctrl+Shift+."_qs;
        QTest::newRow("⌘⌫") << u"⌘⌫"_qs << u"Ctrl+Backspace"_qs;
        QTest::newRow("⌘[") << u"⌘["_qs << u"Ctrl+["_qs;
        QTest::newRow("⌘\\") << u"⌘\\"_qs << u"Ctrl+\\"_qs;
        // A key without a modifier sign gives no sequence. The empty string in these rows stands
        // for that missing result.
        QTest::newRow("Space") << u"Space"_qs << QString();
        QTest::newRow("↩") << u"↩"_qs << QString();
    }
    void keySequences() {
        QFETCH(QString, shortcut);
        QFETCH(QString, sequence);
        auto parsed = FileMenu::keySequence(shortcut);
        // Portable text is the same on every platform and in every language, unlike native text.
        QCOMPARE(parsed ? parsed->toString(QKeySequence::PortableText) : QString(), sequence);
    }

    void commands() {
        Navigation navigation;
        FileCommands commands(navigation);
        // Without a browser there is nothing to act on, so the actions of these three groups must
        // be disabled. The exceptions are the places, which go through the navigation object
        // instead.
        for (const auto &group : {commands.fileGroup(), commands.editGroup(), commands.goGroup()})
            for (const Entry &entry : group)
                if (entry.type == Entry::Type::action &&
                    !FileCommands::placeTitle(FileCommands::Place::desktop).isEmpty() &&
                    entry.title != u"Desktop" && entry.title != u"Documents" &&
                    entry.title != u"Downloads")
                    QVERIFY2(!entry.enabled, qPrintable(entry.title));
        for (const Entry &entry : commands.viewGroup())
            QVERIFY(entry.type == Entry::Type::separator || entry.enabled);
        // Groups are built from the current state at each call. The navigation starts side by
        // side, so the title at index 2 offers to hide it.
        QCOMPARE(commands.viewGroup()[2].title, u"Hide Side by Side"_qs);
        // Choosing a single view has two effects: it ends side by side and stores the view mode in
        // the shared preferences.
        named(commands.viewGroup(), u"as Icons"_qs).run();
        QVERIFY(!navigation.sideBySide);
        QCOMPARE(FilePreferences::shared().viewMode(), FilePreferences::ViewMode::icons);
        named(commands.goGroup(), u"Documents"_qs).run();
        QCOMPARE(navigation.selected, QList<FileCommands::Place>{FileCommands::Place::documents});

        FileBrowserModel model;
        model.setWritable(false);
        // Two items in a folder that can't be written: opening and inspecting them stays possible,
        // renaming and duplicating doesn't.
        model.setSelection({QUrl::fromLocalFile(u"/a"_qs), QUrl::fromLocalFile(u"/b"_qs)});
        commands.setBrowser(&model);
        auto fileGroup = commands.fileGroup();
        QVERIFY(named(fileGroup, u"Open"_qs).enabled && named(fileGroup, u"Get Info"_qs).enabled);
        QVERIFY(!named(fileGroup, u"Rename…"_qs).enabled &&
                !named(fileGroup, u"Duplicate"_qs).enabled);
        QVERIFY(named(commands.editGroup(), u"Move Items Here"_qs).enabled == false);
        // "enabled" is fixed when an entry is built, so the edit group is fetched again after the
        // change instead of reusing an earlier one.
        model.setWritable(true);
        QVERIFY(named(commands.editGroup(), u"Move Items Here"_qs).enabled);
    }

    // Both renderings, drawn: FileMenuContent from its entries, and a plain Menu filled.
    void rendered() {
        FileBrowserModel model;
        const QList<Entry> entries = FileMenu::menuEntries(model, {});
        QQmlEngine engine;
        // The module's QML files are compiled into the program's resources under this path.
        engine.addImportPath(u"qrc:/qt/qml"_qs);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Tarsel.Files\n"
                          "Window { width: 400; height: 500; visible: true\n"
                          "  property alias content: content\n  property alias plain: plain\n"
                          "  FileMenuContent { id: content }\n  Menu { id: plain; x: 200 } }",
                          QUrl());
        // Declared after the engine and so destroyed before it, since QML objects must not outlive
        // the engine that made them.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QObject *content = root->property("content").value<QObject *>();
        QObject *plain = root->property("plain").value<QObject *>();
        content->setProperty("entries", FileMenu::wrap(entries));
        FileMenu::fill(plain, entries);
        // Separators count as menu items too, so both menus must hold exactly as many items as
        // there are entries.
        QCOMPARE(content->property("count").toInt(), entries.size());
        QCOMPARE(plain->property("count").toInt(), entries.size());
        QQuickItem *newFolder = nullptr;
        // Qt Quick Controls has no public C++ class for Menu, so itemAt is called by name. If the
        // call fails, newFolder stays null and the next check stops the test.
        QMetaObject::invokeMethod(plain, "itemAt", Q_RETURN_ARG(QQuickItem *, newFolder),
                                  Q_ARG(int, 0));
        QVERIFY(newFolder);
        QCOMPARE(newFolder->property("text").toString(), u"New Folder"_qs);
        // The entry's "⇧⌘N" has to appear the way this platform writes Ctrl+Shift+N, so the
        // expected text is made by Qt and not spelled out.
        QCOMPARE(newFolder->property("shortcutText").toString(),
                 QKeySequence(u"Shift+Ctrl+N"_qs).toString(QKeySequence::NativeText));
        QMetaObject::invokeMethod(content, "open");
        QMetaObject::invokeMethod(plain, "open");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // "opened" turns true only when the popup has finished its enter transition. Grabbing the
        // window earlier could catch a menu not yet drawn.
        QTRY_VERIFY(content->property("opened").toBool() && plain->property("opened").toBool());
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        QSet<QRgb> colours;
        // Every fourth pixel both ways is enough: at a scale of 1, a 400 by 500 window gives 100
        // by 125, or 12,500 samples. A blank window would give a single colour.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() > 3); // menus and their texts were drawn
    }
};

// Written out instead of using QTEST_MAIN because the environment has to be set before the
// application object exists. The folder is declared first, so it is removed last, after the tests
// and the application are gone.
int main(int argc, char **argv) {
    QTemporaryDir folders;
    xdg = &folders;
    // Before GIO reads the desktop entries: only the test's own.
    qputenv("XDG_DATA_HOME", folders.filePath(u"data"_qs).toUtf8());
    // "none" is never created, so the applications and defaults installed on the machine can't
    // enter the menus.
    qputenv("XDG_DATA_DIRS", folders.filePath(u"none"_qs).toUtf8());
    qputenv("XDG_CONFIG_HOME", folders.filePath(u"config"_qs).toUtf8());
    qputenv("XDG_CONFIG_DIRS", folders.filePath(u"none"_qs).toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "");
    QGuiApplication app(argc, argv);
    FileMenuTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "FileMenu_qtest.moc"
