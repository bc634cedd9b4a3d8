// The browser model over real folders and over a lister the test holds back: navigation and
// history, stale listings, remapping by path, the fallback of a remembered folder, new-on-top,
// the whole-drive search on a generated tree, the selection's operations handed to a recording
// transfer centre, Quick Look and the folders-changed notification.
#include "Files/FileBrowserModel.h"
#include "Files/FileNames.h"
#include "Files/FilePreferences.h"
#include "Files/MediaViewer.h"
#include "Files/PasteboardWatch.h"
#include "RecordingTransferCenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include "Platform/UserDefaults/UserDefaults.h"

#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <mutex>

using namespace Tarsel;
using tarsel::test::RecordingTransferCenter;

namespace {

void touch(const QString &path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QUrl fileURL(const QString &path) {
    return QUrl::fromLocalFile(path);
}

QStringList names(const QList<FileItem> &items) {
    QStringList list;
    for (const FileItem &item : items)
        list << item.name;
    return list;
}

// A folder tree: root/{a/{a1,a2.txt}, b/, c.txt, d.txt}.
struct Tree {
    QTemporaryDir dir;
    QString root;
    Tree() : root(dir.path()) {
        QDir(root).mkpath(u"a/a1"_qs);
        QDir(root).mkpath(u"b"_qs);
        touch(root + u"/a/a2.txt"_qs);
        touch(root + u"/c.txt"_qs);
        touch(root + u"/d.txt"_qs);
    }
    QString path(const QString &relative) const { return root + u'/' + relative; }
    QUrl url(const QString &relative = {}) const {
        return relative.isEmpty() ? fileURL(root) : fileURL(path(relative));
    }
    FileBrowserModel::Root rootRecord(const QString &id = u"place:test"_qs) const {
        return {id, u"Test"_qs, url(), u"doc"_qs, std::nullopt};
    }
};

// Waits until the model shows the listing of `folder`.
bool waitForListing(FileBrowserModel &model, const QUrl &folder) {
    return QTest::qWaitFor([&] { return !model.isLoading() && model.folder() == folder; }, 20000);
}

// A lister that holds each listing of a held folder until the test lets it go.
struct HeldLister {
    std::mutex lock;
    std::condition_variable changed;
    QSet<QString> held;
    int finished = 0;

    ~HeldLister() { // a failed test lets everything go before the lister does
        std::lock_guard guard(lock);
        held.clear();
        changed.notify_all();
    }

    FileBrowserModel::Services services() {
        FileBrowserModel::Services services;
        services.list = [this](const QUrl &folder, bool showHidden) {
            std::unique_lock guard(lock);
            changed.wait(guard, [&] { return !held.contains(folder.toLocalFile()); });
            guard.unlock();
            auto listing = FileItem::listFolder(folder, showHidden);
            guard.lock();
            ++finished;
            return listing;
        };
        return services;
    }
    void hold(const QString &path) {
        std::lock_guard guard(lock);
        held.insert(path);
    }
    void release(const QString &path) {
        std::lock_guard guard(lock);
        held.remove(path);
        changed.notify_all();
    }
    int finishedCount() {
        std::lock_guard guard(lock);
        return finished;
    }
};

} // namespace

class FileBrowserModelTest : public QObject {
    Q_OBJECT
    QTemporaryDir config;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The app's settings file, in a folder of the test's own.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void init() {
        UserDefaults &defaults = UserDefaults::standard();
        for (const QString &key : defaults.keys())
            defaults.remove(key);
        FilePreferences::shared().reload();
    }

    // The browser's keys live in the app's settings file: another process reads them there.
    void preferencesReachTheSettingsFile() {
        FilePreferences::shared().setViewMode(FilePreferences::ViewMode::icons);
        UserDefaults::standard().sync();
        QProcess grep;
        grep.start(u"/usr/bin/grep"_qs,
                   {u"-x"_qs, u"files.viewMode=icons"_qs,
                    UserDefaults::folder() + u"/com.tarsel.app.ini"_qs});
        QVERIFY(grep.waitForFinished());
        QCOMPARE(grep.exitCode(), 0);
        FilePreferences::shared().setViewMode(FilePreferences::ViewMode::list);
    }

    void navigationAndHistory() {
        Tree tree;
        FileBrowserModel model;
        model.open(tree.rootRecord());
        QVERIFY(waitForListing(model, tree.url()));
        QCOMPARE(names(model.displayed()),
                 (QStringList{u"a"_qs, u"b"_qs, u"c.txt"_qs, u"d.txt"_qs}));
        QVERIFY(!model.canGoUp());

        model.go(tree.url(u"a"_qs));
        QVERIFY(waitForListing(model, tree.url(u"a"_qs)));
        QCOMPARE(UserDefaults::standard().string(u"files.lastFolder.place:test"_qs), u"a"_qs);
        QCOMPARE(model.crumbs().size(), 2);
        QCOMPARE(model.crumbs().last().title, u"a"_qs);
        QCOMPARE(model.locationText(tree.url(u"a/a1/x"_qs)), u"a \u203A a1"_qs);
        QCOMPARE(model.locationText(tree.url(u"c.txt"_qs)), u"Test"_qs);

        // The same folder spelled differently changes only the selection.
        model.go(fileURL(tree.path(u"a/./"_qs)), {tree.url(u"a/a2.txt"_qs)});
        QCOMPARE(model.back().size(), 1);
        QCOMPARE(model.selection(), QSet<QUrl>{tree.url(u"a/a2.txt"_qs)});

        model.goBack();
        QVERIFY(waitForListing(model, tree.url()));
        QCOMPARE(model.selection(), QSet<QUrl>{tree.url(u"a"_qs)});
        model.goForward();
        QVERIFY(waitForListing(model, tree.url(u"a"_qs)));
        QVERIFY(model.selection().isEmpty());
        model.goUp();
        QVERIFY(waitForListing(model, tree.url()));
        QCOMPARE(model.selection(), QSet<QUrl>{tree.url(u"a"_qs)});

        // Opening the root already shown changes nothing; another root empties the history.
        model.setQuery(u"c"_qs);
        model.open(tree.rootRecord());
        QCOMPARE(model.query(), u"c"_qs);
        QCOMPARE(model.back().size(), 2);
        model.open(tree.rootRecord(u"place:other"_qs));
        QVERIFY(model.back().isEmpty() && model.forward().isEmpty());
        QCOMPARE(model.query(), QString());
        // Crumbs of a folder outside the root hold the root alone.
        QVERIFY(waitForListing(model, tree.url()));
        model.go(fileURL(QDir::tempPath()));
        QVERIFY(waitForListing(model, fileURL(QDir::tempPath())));
        QCOMPARE(model.crumbs().size(), 1);
    }

    void rememberedFolderFallsBackToTheRoot() {
        Tree tree;
        UserDefaults::standard().setValue(u"files.lastFolder.place:test"_qs, u"gone/deeper"_qs);
        FileBrowserModel model;
        model.open(tree.rootRecord());
        QVERIFY(waitForListing(model, tree.url()));
        QCOMPARE(model.loadError(), QString());
        QCOMPARE(model.folderCount(), 4);
        QCOMPARE(UserDefaults::standard().string(u"files.lastFolder.place:test"_qs).value_or(QString()), QString());
    }

    void lateListingIsDropped() {
        Tree tree;
        HeldLister lister;
        FileBrowserModel model(lister.services());
        lister.hold(tree.path(u"a"_qs));
        model.open(tree.rootRecord(), tree.url(u"a"_qs));
        model.go(tree.url(u"b"_qs));
        QVERIFY(waitForListing(model, tree.url(u"b"_qs)));
        lister.release(tree.path(u"a"_qs));
        QTRY_COMPARE(lister.finishedCount(), 2);
        QTest::qWait(100); // a result taken wrongly would show within the next turns
        QCOMPARE(model.folder(), tree.url(u"b"_qs));
        QVERIFY(model.displayed().isEmpty());
        QVERIFY(!model.isLoading());
    }

    void listingFailures() {
        Tree tree;
        QList<FileError> reported;
        FileBrowserModel::Services services;
        services.reportListingFailure = [&](const QUrl &, const FileError &error) {
            reported.append(error);
        };
        FileBrowserModel model(services);
        model.open(tree.rootRecord(), tree.url(u"a"_qs));
        QVERIFY(waitForListing(model, tree.url(u"a"_qs)));
        QVERIFY(QDir(tree.path(u"a"_qs)).removeRecursively());
        model.reload();
        QVERIFY(waitForListing(model, tree.url(u"a"_qs)));
        QCOMPARE(model.loadError(), u"This folder isn't there any more."_qs);
        QVERIFY(model.displayed().isEmpty());
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.front().code, ENOENT);
        QVERIFY(loadErrorText(FileError::fromErrno(EACCES)).startsWith(u"Tarsel isn't allowed"_qs));
    }

    void selectionSurvivesReloadByPath() {
        Tree tree;
        FileBrowserModel model;
        model.open(tree.rootRecord());
        QVERIFY(waitForListing(model, tree.url()));
        model.setSelection(
            {fileURL(tree.path(u"a/"_qs)), tree.url(u"c.txt"_qs), tree.url(u"d.txt"_qs)});
        QVERIFY(QFile::remove(tree.path(u"d.txt"_qs)));
        model.reload();
        QTRY_COMPARE(model.folderCount(), 3);
        QCOMPARE(model.selection(), (QSet<QUrl>{tree.url(u"a"_qs), tree.url(u"c.txt"_qs)}));
    }

    // The selected items follow the shown list in its order through a re-sort, a filter and a
    // reload that drops one; their size is the files' sum (a folder counts 0).
    void selectedItemsFollowTheShownList() {
        Tree tree;
        QFile sized(tree.path(u"c.txt"_qs));
        QVERIFY(sized.open(QIODevice::WriteOnly) && sized.write("12345") == 5);
        sized.close();
        FileBrowserModel model;
        model.open(tree.rootRecord());
        QVERIFY(waitForListing(model, tree.url()));
        model.setSort({FileSortKey::name, true});
        model.setSelection({tree.url(u"d.txt"_qs), tree.url(u"a"_qs), tree.url(u"c.txt"_qs),
                            tree.url(u"gone.txt"_qs)});
        QCOMPARE(names(model.selectedItems()), (QStringList{u"a"_qs, u"c.txt"_qs, u"d.txt"_qs}));
        QCOMPARE(model.selectedSize(), 5);
        model.setSort({FileSortKey::name, false});
        QCOMPARE(names(model.displayed()).join(u' '), u"b a d.txt c.txt"_qs); // folders first
        QCOMPARE(names(model.selectedItems()), (QStringList{u"a"_qs, u"d.txt"_qs, u"c.txt"_qs}));
        model.setQuery(u"txt"_qs);
        QCOMPARE(names(model.selectedItems()), (QStringList{u"d.txt"_qs, u"c.txt"_qs}));
        model.setQuery(QString());
        QVERIFY(QFile::remove(tree.path(u"c.txt"_qs)));
        model.reload();
        QTRY_COMPARE(model.folderCount(), 3);
        QCOMPARE(names(model.selectedItems()), (QStringList{u"a"_qs, u"d.txt"_qs}));
        QCOMPARE(model.selectedSize(), 0);
        QCOMPARE(model.selectedURLs(), (QList<QUrl>{tree.url(u"a"_qs), tree.url(u"d.txt"_qs)}));
    }

    void filterAndNewOnTop() {
        Tree tree;
        touch(tree.path(u"Résumé.pdf"_qs));
        touch(tree.path(u"  spaced"_qs));
        RecordingTransferCenter centre;
        centre.newFolderAnswer = [&](const QUrl &folder) -> Expected<QUrl, RenameError> {
            const QUrl made = uniqueURL(u"untitled folder"_qs, folder, false);
            QDir().mkdir(made.toLocalFile());
            return made;
        };
        FileBrowserModel model;
        model.open(tree.rootRecord());
        QVERIFY(waitForListing(model, tree.url()));
        model.setQuery(u"resume"_qs);
        QCOMPARE(names(model.displayed()), QStringList{u"Résumé.pdf"_qs});
        model.setQuery(u"  s"_qs);
        QCOMPARE(names(model.displayed()), QStringList{u"  spaced"_qs});

        model.newFolder();
        const QUrl made = tree.url(u"untitled folder"_qs);
        QCOMPARE(model.query(), QString());
        QCOMPARE(model.displayed().front().url(), made);
        QCOMPARE(model.selection(), QSet<QUrl>{made});
        QCOMPARE(model.renamingURL(), made);
        model.reload(); // the listing now holds it too: still once, still first
        QTRY_COMPARE(model.folderCount(), 7);
        QCOMPARE(model.displayed().front().url(), made);
        model.setSort({FileSortKey::name, true});
        QCOMPARE(model.displayed().front().url(), made);
        model.setQuery(u"u"_qs);
        model.setQuery(QString());
        QCOMPARE(model.displayed().front().url(), made);
        model.setSort({FileSortKey::name, false});
        QVERIFY(model.newOnTop().isEmpty());

        // A failed rename tells the old name and changes nothing.
        centre.renameAnswer = [](const QUrl &, const QString &) -> Expected<QUrl, RenameError> {
            return unexpected(RenameError{u"An item with that name already exists."_qs});
        };
        QCOMPARE(model.rename(made, u"b"_qs), u"An item with that name already exists."_qs);
        QCOMPARE(
            centre.calls.last().text,
            u"Couldn't rename \u201Cuntitled folder\u201D|An item with that name already exists."_qs);
        QCOMPARE(model.renamingURL(), QUrl());
    }

    void operationsReachTheTransferCentre() {
        Tree tree;
        RecordingTransferCenter centre;
        FileBrowserModel model;
        model.open(tree.rootRecord());
        QVERIFY(waitForListing(model, tree.url()));
        const QUrl c = tree.url(u"c.txt"_qs), d = tree.url(u"d.txt"_qs);

        QGuiApplication::clipboard()->setText(u"just text"_qs);
        model.paste(false);
        PasteboardWatch::writeFileURLs({c});
        QTRY_VERIFY(model.canPaste());
        model.setWritable(false);
        QVERIFY(!model.canPaste());
        model.paste(false);
        QVERIFY(centre.calls.isEmpty());
        model.setWritable(true);
        model.paste(true);

        model.drop({c, tree.url(u"a/a2.txt"_qs)}, std::nullopt, true); // c is already there
        model.drop({c}, std::nullopt, true);                           // nothing left
        model.drop({c}, std::nullopt, false);                          // a copy in place

        model.setSelection({c, d});
        model.deleteSelectionNow();
        QCOMPARE(model.selection().size(), 2);
        model.duplicateSelection();
        model.compressSelection();
        model.beginRename();
        QCOMPARE(model.renamingURL(), QUrl());
        model.moveSelectionToTrash();
        QVERIFY(model.selection().isEmpty());
        QTRY_COMPARE(centre.calls.size(), 7);
        QCOMPARE(centre.operations(),
                 (QStringList{u"transfer"_qs, u"transfer"_qs, u"transfer"_qs, u"deleteNow"_qs,
                              u"duplicate"_qs, u"compress"_qs, u"moveToTrash"_qs}));
        QCOMPARE(centre.calls[0].move, true);
        QCOMPARE(centre.calls[1].urls, QList<QUrl>{tree.url(u"a/a2.txt"_qs)});
        QCOMPARE(centre.calls[2].urls, QList<QUrl>{c});
        QCOMPARE(centre.calls[2].move, false);
        QCOMPARE(centre.calls[3].urls, (QList<QUrl>{c, d})); // in display order

        model.setSelection({});
        model.copyPaths();
        QCOMPARE(QGuiApplication::clipboard()->text(), tree.root);
        model.showInfo();
        QVERIFY(model.infoItem());
        QVERIFY(model.infoItem()->isFolder);
    }

    void quickLook() {
        Tree tree;
        FileBrowserModel model;
        model.open(tree.rootRecord());
        QVERIFY(waitForListing(model, tree.url()));
        MediaViewer &viewer = MediaViewer::shared();
        model.toggleQuickLook();
        QVERIFY(!viewer.isOpen());

        // A folder selected alone is shown alone, not the folder's first file.
        model.setSelection({tree.url(u"a"_qs)});
        model.toggleQuickLook();
        QVERIFY(viewer.isOpen());
        QCOMPARE(viewer.items().size(), 1);
        QCOMPARE(viewer.items().front().name, u"a"_qs);
        model.toggleQuickLook();
        QVERIFY(!viewer.isOpen());
        QVERIFY(viewer.items().isEmpty());

        // One file selected: the viewer steps through the folder's files and the selection follows.
        model.setSelection({tree.url(u"d.txt"_qs)});
        model.toggleQuickLook();
        QCOMPARE(viewer.items().size(), 2);
        QCOMPARE(viewer.index(), 1);
        viewer.step(0);
        QCOMPARE(model.selection(), QSet<QUrl>{tree.url(u"c.txt"_qs)});
        model.toggleQuickLook();
    }

    void foldersChangedReloadsTheShownFolder() {
        Tree tree;
        FileBrowserModel model;
        model.open(tree.rootRecord());
        QVERIFY(waitForListing(model, tree.url()));
        touch(tree.path(u"e.txt"_qs));
        postFoldersChanged({fileURL(tree.path(u"a"_qs))});
        postFoldersChanged({fileURL(tree.root + u"/"_qs)});
        QTRY_COMPARE(model.folderCount(), 5);
    }

    // A model that goes away while its walk runs: the walk stops at its next entry. (Not the last
    // test: a later one's event loop takes the walk's last hand-back to the main thread.)
    void walkStopsWithItsModel() {
        QTemporaryDir dir;
        for (int i = 0; i < 300; ++i)
            touch(dir.filePath(u"entry-"_qs + QString::number(i)));
        std::mutex lock;
        std::condition_variable changed;
        bool started = false, released = false;
        std::optional<qint64> visited;
        FileBrowserModel::Services services;
        services.walkStarted = [&] {
            std::unique_lock guard(lock);
            started = true;
            changed.notify_all();
            changed.wait(guard, [&] { return released; });
        };
        services.walkEnded = [&](qint64 count) {
            std::lock_guard guard(lock);
            visited = count;
            changed.notify_all();
        };
        auto *model = new FileBrowserModel(services);
        model->open(FileBrowserModel::Root{u"place:walk"_qs, u"Walk"_qs, fileURL(dir.path()),
                                           u"doc"_qs, std::nullopt});
        QVERIFY(waitForListing(*model, fileURL(dir.path())));
        model->setSearchWholeDrive(true);
        model->setQuery(u"entry"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                std::lock_guard g(lock);
                return started;
            }(),
            20000);
        delete model;
        {
            std::unique_lock guard(lock);
            released = true;
            changed.notify_all();
            changed.wait(guard, [&] { return visited.has_value(); });
        }
        QCOMPARE(*visited, 0);
    }

    // A listing still running when the model's thread has ended (the app quitting mid-listing)
    // leaves nothing behind once it finishes: everything it held (here the lister) is let go.
    void listingOutlivingItsModelsThreadLeavesNothing() {
        Tree tree;
        HeldLister lister;
        lister.hold(tree.root);
        auto held = std::make_shared<int>(0);
        QThread thread;
        thread.start();
        QObject onThread;
        onThread.moveToThread(&thread);
        {
            FileBrowserModel::Services services = lister.services();
            services.list = [list = services.list, held](const QUrl &folder, bool showHidden) {
                return list(folder, showHidden);
            };
            QMetaObject::invokeMethod(
                &onThread,
                [&] {
                    auto *model = new FileBrowserModel(services);
                    model->open(tree.rootRecord());
                    delete model;
                },
                Qt::BlockingQueuedConnection);
        }
        onThread.moveToThread(thread.thread());
        thread.quit();
        QVERIFY(thread.wait(20000));
        lister.release(tree.root);
        QTRY_COMPARE_WITH_TIMEOUT(lister.finishedCount(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(held.use_count(), 1L, 20000);
    }

    void wholeDriveSearch() {
        QTemporaryDir dir;
        for (int folder = 0; folder < 5; ++folder) {
            const QString path = dir.filePath(u"f"_qs + QString::number(folder));
            QDir().mkdir(path);
            for (int i = 0; i < 500; ++i)
                touch(path + u"/match-"_qs + QString::number(i));
        }
        touch(dir.filePath(u"._match-x"_qs));
        touch(dir.filePath(u".match-hidden"_qs));
        touch(dir.filePath(u"Mätch-accent"_qs));
        FileBrowserModel model;
        model.open(FileBrowserModel::Root{u"place:search"_qs, u"Search"_qs, fileURL(dir.path()),
                                          u"doc"_qs, std::nullopt});
        QVERIFY(waitForListing(model, fileURL(dir.path())));
        model.setSearchWholeDrive(true);
        model.setQuery(u"   "_qs); // blanks only: no walk
        QVERIFY(!model.isSearching());
        model.setQuery(u"MATCH"_qs);
        QVERIFY(model.isSearching());
        QVERIFY(model.searchResults() && model.searchResults()->isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!model.isSearching(), 30000);
        QCOMPARE(model.displayed().size(), 2000);

        model.setQuery(u"atch-"_qs); // few matches outside the folders
        model.setQuery(u"match-h"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isSearching(), 30000);
        QVERIFY(model.displayed().isEmpty());
        FilePreferences::shared().setShowHidden(true);
        model.reload();
        QTRY_VERIFY_WITH_TIMEOUT(!model.isSearching(), 30000);
        QCOMPARE(names(model.displayed()), QStringList{u".match-hidden"_qs});
        model.setQuery(u"match-x"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isSearching(), 30000);
        QVERIFY(model.displayed().isEmpty()); // "._" names never
        model.setQuery(u"match-a"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isSearching(), 30000);
        QCOMPARE(names(model.displayed()), QStringList{u"Mätch-accent"_qs});
        model.setSearchWholeDrive(false); // back to the folder, filtered
        QVERIFY(!model.searchResults());
        QCOMPARE(names(model.displayed()), QStringList{u"Mätch-accent"_qs});
        FilePreferences::shared().setShowHidden(false);
    }
};

QTEST_MAIN(FileBrowserModelTest)
#include "FileBrowserModel_qtest.moc"
