// The transfer centre's small commands on real files: trash (GIO, a tmpfs as the drive without a
// Trash), delete, new folder, rename, duplicate and compress with the real zip, questions read
// from the centre's prompt.
#include "Files/FileIcons.h"
#include "Files/FileOperations.h"
#include "Files/TransferCenter.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Tarsel;
using StateKind = TransferJob::StateKind;

namespace {

// Creates missing parent folders, and the file is closed on return, so its bytes are there for
// whatever runs next. The default content suits tests that only care whether a file exists.
void write(const QString &path, const QByteArray &data = "x") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QUrl url(const QString &path) {
    return QUrl::fromLocalFile(path);
}

// Holds a prompt's texts by value, so they can be compared after the prompt has been answered.
struct Shown {
    QString title, message;
    QStringList buttons;
};

// Waits for the centre to ask something, answers with "value" and returns what was shown. Here 0
// stands for Cancel or for dismissing a message, and 1 for the action itself. If no prompt appears
// within Qt's default wait, the result is empty and nothing is answered, so callers check it
// first.
std::optional<Shown> answer(TransferCenter &centre, int value) {
    if (!QTest::qWaitFor([&] { return centre.prompt().has_value(); }))
        return std::nullopt;
    // A copy, not a reference, so the id and texts stay valid whatever resolve() does to the
    // centre's current prompt.
    const TransferPrompt prompt = *centre.prompt();
    Shown shown{prompt.title, prompt.message, {}};
    for (const auto &choice : prompt.choices)
        shown.buttons << choice.title;
    centre.resolve(prompt.id, value);
    return shown;
}

// Runs a task to its end while `meanwhile` answers its questions.
bool finish(QCoro::Task<> task, std::function<void()> meanwhile = {}) {
    bool done = false;
    // The task is passed as a parameter and not captured, so it lives in the coroutine's own frame
    // while it is awaited. The flag and the lambda itself stay alive in this function during the
    // wait.
    auto waiting = [&](QCoro::Task<> running) -> QCoro::Task<> {
        co_await running;
        done = true;
    };
    // A QCoro task starts running at once, up to its first suspension. By the time "meanwhile" is
    // called, the work is under way and can raise its question.
    auto watched = waiting(std::move(task));
    if (meanwhile)
        meanwhile();
    // Returns false if the task hasn't ended after 30 seconds, so callers wrap the call in
    // QVERIFY. Checks inside "meanwhile" leave only that lambda when they fail.
    return QTest::qWaitFor([&] { return done; }, 30000);
}

// Lists the names one per line, with folders ending in "/". They are sorted because the order
// inside an archive follows the order in which zip found the files.
QStringList zipEntries(const QString &archive) {
    QProcess unzip;
    unzip.start("unzip", {"-Z1", archive});
    unzip.waitForFinished();
    QStringList entries =
        QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    entries.sort();
    return entries;
}

// An empty reason means that the drive has no Trash. A text is the specific reason why this one
// item couldn't be moved.
TrashFailure failure(const QString &name, std::optional<QString> reason) {
    return {url("/data/" + name), std::move(reason)};
}

} // namespace

// Each test builds its own TransferCenter and works on real files below two temporary folders:
// "shm" lies on a tmpfs, "home" on the ordinary temporary volume. Operations that ask something
// run through finish(), with answer() playing the user. Jobs are started directly and then watched
// through the centre's list.
class FileOperationsTest : public QObject {
    Q_OBJECT
    QTemporaryDir data; // the home Trash lives here, on the same volume as /tmp
    std::unique_ptr<QTemporaryDir> shm, home;

private slots:
    void initTestCase() {
        // Set before the first trash operation, so trashed files land under this folder and not in
        // the user's own Trash.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", data.path().toUtf8());
    }
    // Qt Test calls this before each test function and each data row, so every row starts with two
    // empty folders. Assigning the new ones deletes the old ones with their contents.
    void init() {
        shm = std::make_unique<QTemporaryDir>("/dev/shm/tarsel-fileops-XXXXXX");
        home = std::make_unique<QTemporaryDir>();
    }

    void trashQuestions_data() {
        QTest::addColumn<std::vector<TrashFailure>>("failures");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // The closing question for several items, shared by the rows below. The single-item row
        // has its own wording, with "it" instead of "them".
        const QString them = "Delete them right away? You can't undo this.";
        // When no item has a reason of its own, the shared explanation is given once instead of
        // line by line.
        QTest::newRow("no Trash") << std::vector<TrashFailure>{failure("a", {}), failure("b", {}),
                                                               failure("c", {})}
                                  << "3 items can't be moved to the Trash"
                                  << "This drive has no Trash. " + them;
        QTest::newRow("one reason")
            << std::vector<TrashFailure>{failure("report.pdf",
                                                 "Tarsel isn't allowed to change this item.")}
            << "“report.pdf” can't be moved to the Trash"
            << "Tarsel isn't allowed to change this item. Delete it right away? You can't undo "
               "this.";
        // Even numbers get "Full." and odd ones "Busy.", so the reasons can't be merged into one
        // sentence. The message lists the first five, 0 to 4, and sums up the remaining 7 - 5 = 2
        // as "and 2 more".
        std::vector<TrashFailure> seven;
        for (int i = 0; i < 7; ++i)
            seven.push_back(failure(QString::number(i), i % 2 ? "Busy." : "Full."));
        QTest::newRow("seven, two reasons")
            << seven << "7 items can't be moved to the Trash"
            << "“0”: Full.\n“1”: Busy.\n“2”: Full.\n“3”: Busy.\n“4”: Full.\nand 2 more\n\n" + them;
        // As soon as the reasons differ, each item gets its own line, and the one without a reason
        // is given the sentence about the missing Trash.
        QTest::newRow("a mix") << std::vector<TrashFailure>{failure("a", {}), failure("b", "Full.")}
                               << "2 items can't be moved to the Trash"
                               << "“a”: This drive has no Trash.\n“b”: Full.\n\n" + them;
    }
    void trashQuestions() {
        QFETCH(std::vector<TrashFailure>, failures);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // The question is made from the failures alone, so its wording can be checked without a
        // centre or any files.
        const TrashQuestion question = trashQuestion(failures);
        QCOMPARE(question.title, title);
        QCOMPARE(question.message, message);
    }

    void trashingFromTheHomeVolumeAndADriveWithoutATrash() {
        TransferCenter centre;
        const QString kept = home->filePath("kept.txt");
        // A name of 250 characters is allowed, as the usual limit is 255 bytes. Its trash record
        // adds ".trashinfo", 10 more, and 260 is too long. The file can therefore exist but not be
        // trashed.
        const QString longName = home->filePath(QString(250, 'n'));
        write(kept);
        write(longName);
        const QList<QUrl> onShm{url(shm->filePath("a")), url(shm->filePath("b")),
                                url(shm->filePath("c"))};
        for (const QUrl &item : onShm)
            write(item.toLocalFile());
        // The home volume's file goes to the Trash; the long name's trash record can't be made
        // and GIO's own words say why; the tmpfs has no Trash.
        QVERIFY(finish(centre.moveToTrash({url(kept), url(longName)}), [&] {
            // Only the long name leads to a question, as kept.txt has gone to the Trash without
            // one. Answering 0 cancels, which must leave the long file in place.
            const auto shown = answer(centre, 0);
            QVERIFY(shown);
            QVERIFY2(shown->message.contains("File name too long"), qPrintable(shown->message));
            QVERIFY(!shown->message.contains("stopped responding"));
        }));
        QVERIFY(!QFile::exists(kept));
        QVERIFY(QFile::exists(data.filePath("Trash/files/kept.txt")));
        QVERIFY(QFile::exists(longName)); // Cancel: it stays
        QVERIFY(finish(centre.moveToTrash(onShm), [&] {
            // Answering 1 chooses Delete, so these files are removed for good instead of being
            // trashed.
            const auto shown = answer(centre, 1);
            QVERIFY(shown);
            QCOMPARE(shown->title, QString("3 items can't be moved to the Trash"));
            QCOMPARE(shown->message, QString("This drive has no Trash. Delete them right away? You "
                                             "can't undo this."));
            QCOMPARE(shown->buttons, (QStringList{"Delete", "Cancel"}));
        }));
        for (const QUrl &item : onShm)
            QVERIFY(!QFile::exists(item.toLocalFile()));
    }

    void deletingAsksFirstAndNeverFollowsLinks() {
        TransferCenter centre;
        write(home->filePath("Outside/precious"));
        write(home->filePath("Doomed/inner/file"));
        // The link inside the doomed folder leads to a folder outside it. Deletion must remove the
        // link itself and not walk through it to "precious".
        QVERIFY(QFile::link(home->filePath("Outside"), home->filePath("Doomed/inner/link")));
        write(home->filePath("report.pdf"));
        // A refused deletion also ends the task normally, so finish() succeeds and the file must
        // still be there.
        QVERIFY(finish(centre.deleteNow({url(home->filePath("report.pdf"))}), [&] {
            const auto shown = answer(centre, 0);
            QVERIFY(shown);
            QCOMPARE(shown->title, QString("Delete “report.pdf” right away?"));
            QCOMPARE(shown->message, QString("You can't undo this."));
        }));
        QVERIFY(QFile::exists(home->filePath("report.pdf")));
        // The last two were never created. They still count in the question's "4 items" and must
        // not keep the other two from being deleted.
        const QList<QUrl> four{url(home->filePath("report.pdf")), url(home->filePath("Doomed")),
                               url(home->filePath("gone1")), url(home->filePath("gone2"))};
        QVERIFY(finish(centre.deleteNow(four), [&] {
            const auto shown = answer(centre, 1);
            QVERIFY(shown);
            QCOMPARE(shown->title, QString("Delete these 4 items right away?"));
        }));
        QVERIFY(!QFile::exists(home->filePath("report.pdf")));
        QVERIFY(!QFileInfo::exists(home->filePath("Doomed")));
        QVERIFY(QFile::exists(home->filePath("Outside/precious")));
        // The report about the failures is still showing after the task has ended, so it is
        // answered here and not inside finish().
        const auto told = answer(centre, 0);
        QVERIFY(told);
        QCOMPARE(told->title, QString("Some items couldn't be deleted"));
        QCOMPARE(told->message,
                 QString("“gone1”: The item isn't there any more.\n“gone2”: The item "
                         "isn't there any more."));
    }

    void newFolderAndRename_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result"); // the new name, or "!" and the error
        // Blanks and line breaks around the name are trimmed first. What remains equals the old
        // name, which counts as success and not as a clash with itself.
        QTest::newRow("trimmed, unchanged") << "Report.txt"
                                            << "  Report.txt \n"
                                            << "Report.txt";
        // Nothing remains after trimming, so the item keeps its name and no error is given.
        QTest::newRow("empty") << "Report.txt"
                               << "   "
                               << "Report.txt";
        QTest::newRow("renamed") << "Report.txt"
                                 << " Final.txt"
                                 << "Final.txt";
        QTest::newRow("slash") << "Report.txt"
                               << "a/b"
                               << "!A name can't contain “/” or start with a dot.";
        // A leading dot would hide a visible item, so it is refused. The next row shows that an
        // item already hidden may take another dotted name.
        QTest::newRow("leading dot") << "profile"
                                     << ".profile"
                                     << "!A name can't contain “/” or start with a dot.";
        QTest::newRow("dot to dot") << ".profile"
                                    << ".profile.old"
                                    << ".profile.old";
        // The string is joined around QChar(0) because a C string literal would end at the NUL.
        QTest::newRow("NUL") << "Report.txt" << QString("a") + QChar(0) + "b"
                             << "!A name can't contain “/” or start with a dot.";
        QTest::newRow("dot dot") << "Report.txt"
                                 << ".."
                                 << "!A name can't contain “/” or start with a dot.";
        QTest::newRow("taken") << "Report.txt"
                               << "Other.txt"
                               << "!“Other.txt” is already taken. Please choose a different name.";
        // Only the case differs, onto another file: no-replace refuses, both keep their bytes.
        QTest::newRow("case onto another file") << "Report.txt"
                                                << "report.txt"
                                                << "!An item with that name already exists.";
    }
    void newFolderAndRename() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, result);
        TransferCenter centre;
        // The two spellings "Report.txt" and "report.txt" need a case-sensitive file system to
        // exist side by side, which the tmpfs is.
        const QString folder = shm->path();
        write(folder + "/Report.txt", "report");
        write(folder + "/report.txt", "lower");
        write(folder + "/Other.txt", "other");
        write(folder + "/profile");
        write(folder + "/.profile");
        const QUrl old = url(folder + '/' + item);
        FileIcons::shared().cache.insert(FileIcons::thumbnailKey(old, 96),
                                         new QImage(1, 1, QImage::Format_RGB32));
        const auto renamed = centre.rename(old, name);
        // A leading "!" marks an expected error, and mid(1) cuts it off to leave the message.
        // After an error the item must still be at its old place.
        if (result.startsWith('!')) {
            QVERIFY(!renamed);
            QCOMPARE(renamed.error().message, result.mid(1));
            QVERIFY(QFile::exists(old.toLocalFile()));
        } else {
            QVERIFY(renamed);
            QCOMPARE(renamed->fileName(), result);
            QVERIFY(QFile::exists(renamed->toLocalFile()));
            // A thumbnail kept under the old address could later be shown for a different file of
            // that name. Rows in which the name stays the same are left out.
            if (result != item)
                QVERIFY(!FileIcons::shared().cache.contains(FileIcons::thumbnailKey(old, 96)));
        }
        // "lower" is 5 bytes and "report" is 6, so a size of 5 shows that the other file wasn't
        // overwritten.
        QCOMPARE(QFile(folder + "/report.txt").size(), qint64(5));
        QFile::remove(folder + "/Report.txt");
        // The icon cache is shared by the whole process and outlasts the row's folders, so it is
        // emptied here.
        FileIcons::shared().cache.clear();
    }

    void newFoldersAreNumbered() {
        TransferCenter centre;
        // The plain name and number 2 are taken, so 3 is the first one free. The numbering starts
        // at 2, as the plain name counts as the first.
        QDir(shm->path()).mkdir("untitled folder");
        QDir(shm->path()).mkdir("untitled folder 2");
        const auto made = centre.newFolder(url(shm->path()));
        QVERIFY(made);
        QCOMPARE(made->fileName(), QString("untitled folder 3"));
        QVERIFY(QFileInfo(made->toLocalFile()).isDir());
        const auto refused = centre.newFolder(url(shm->filePath("missing")));
        QVERIFY(!refused);
        QCOMPARE(refused.error().message, QString("The item isn't there any more."));
    }

    void duplicateMakesOneJobPerFolder() {
        TransferCenter centre;
        write(shm->filePath("A/one.txt"));
        write(shm->filePath("A/two.txt"));
        write(shm->filePath("B/three.txt"));
        // The items come in the order A, B, A, so grouping must go by folder and not merely join
        // neighbours.
        centre.duplicate({url(shm->filePath("A/one.txt")), url(shm->filePath("B/three.txt")),
                          url(shm->filePath("A/two.txt"))});
        QTRY_COMPARE(centre.jobs().size(), size_t(2));
        QTRY_VERIFY(!centre.hasActiveJobs());
        QVERIFY(QFile::exists(shm->filePath("A/one copy.txt")));
        QVERIFY(QFile::exists(shm->filePath("A/two copy.txt")));
        QVERIFY(QFile::exists(shm->filePath("B/three copy.txt")));
        // New jobs go in at the front of the list, so the last one is the first made, which is
        // folder A's with its two files.
        QCOMPARE(centre.jobs().back()->itemCount(), 2);
    }

    void compressWithZip() {
        TransferCenter centre;
        const QString folder = shm->path();
        write(folder + "/Photos/a.jpg");
        write(folder + "/Photos/b.jpg");
        // zip would read a bare "-x" as an option, so this name shows that items reach it as
        // files.
        write(folder + "/-x", "dash");
        write(folder + "/notes.txt");
        // The newest job is first. The result is a shared pointer, so it stays usable after the
        // centre drops the job from its list.
        auto lastJob = [&] { return centre.jobs().front(); };
        auto settled = [&] { return QTest::qWaitFor([&] { return !centre.hasActiveJobs(); }); };

        centre.compress({url(folder + "/Photos")});
        QVERIFY(settled());
        QCOMPARE(lastJob()->stateKind(), StateKind::finished);
        QCOMPARE(lastJob()->resultURLs(), QList<QUrl>{url(folder + "/Photos.zip")});
        QCOMPARE(zipEntries(folder + "/Photos.zip"),
                 (QStringList{"Photos/", "Photos/a.jpg", "Photos/b.jpg"}));
        // The first archive is still there, so the second run must pick the next free name and not
        // update or replace it.
        centre.compress({url(folder + "/Photos")});
        QVERIFY(settled());
        QVERIFY(QFile::exists(folder + "/Photos 2.zip"));

        // Two at once: each its own archive with only its own items.
        centre.compress({url(folder + "/-x"), url(folder + "/notes.txt")});
        centre.compress({url(folder + "/notes.txt"), url(folder + "/Photos")});
        QVERIFY(settled());
        // Which of the two jobs gets the plain name isn't fixed, so the two listings are sorted
        // and compared as a pair.
        QStringList both{zipEntries(folder + "/Archive.zip").join(','),
                         zipEntries(folder + "/Archive 2.zip").join(',')};
        both.sort();
        QCOMPARE(both,
                 (QStringList{"-x,notes.txt", "Photos/,Photos/a.jpg,Photos/b.jpg,notes.txt"}));

        // A chosen item gone before the run: the job fails and leaves nothing.
        centre.compress({url(folder + "/gone"), url(folder + "/notes.txt")});
        QVERIFY(settled());
        QCOMPARE(lastJob()->stateKind(), StateKind::failed);
        QCOMPARE(lastJob()->statusLine(), QString("Couldn't compress the items"));
        QVERIFY(!QFile::exists(folder + "/Archive 3.zip"));

        // Stop removes the row; the archive still arrives.
        centre.compress({url(folder + "/Photos")});
        const auto stopped = lastJob();
        centre.stop(stopped.get());
        // The list still holds the earlier jobs, so it isn't empty. The stopped one must just no
        // longer be in front.
        QVERIFY(centre.jobs().front() != stopped);
        QTRY_COMPARE(stopped->stateKind(), StateKind::finished);
        QVERIFY(QFile::exists(folder + "/Photos 3.zip"));

        // Items of two folders: told, no job.
        const size_t jobs = centre.jobs().size();
        centre.compress({url(folder + "/notes.txt"), url(folder + "/Photos/a.jpg")});
        const auto told = answer(centre, 0);
        QVERIFY(told);
        QCOMPARE(told->title, QString("Can't compress items from different folders"));
        QCOMPARE(centre.jobs().size(), jobs);
        // No private folder is left behind.
        for (const QString &name :
             QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            QVERIFY2(!name.startsWith(".tarsel-"), qPrintable(name));
    }

    // zip takes what lies in the folders it walks: a compression around another that runs (or
    // inside one) must not take the other's private folder and half-made archive into its own.
    void aCompressionTakesNoOtherCompressionsWork_data() {
        QTest::addColumn<bool>("innerFirst");
        QTest::newRow("around one that runs") << true;
        QTest::newRow("inside one that runs") << false;
    }
    void aCompressionTakesNoOtherCompressionsWork() {
        QFETCH(bool, innerFirst);
        TransferCenter centre;
        const QString folder = shm->path();
        write(folder + "/Outer/Inner/a.txt");
        write(folder + "/Outer/b.txt");
        // The go files and the script lie outside the folder being compressed, so they can't turn
        // up in the archives.
        const QString goInner = home->filePath("go-inner"), goOuter = home->filePath("go-outer");
        QFile::remove(goInner);
        QFile::remove(goOuter);
        // Inner.zip is begun and then waits for its go; Outer.zip's archiver waits before it
        // starts. $6 is the archive.
        const QString script = home->filePath("waiting-zip");
        // Each branch holds its archiver until the matching go file exists, which lets the test
        // decide the order of events. The "partial" file makes the inner archive look half
        // written. It is removed before the real zip starts, because zip would try to update an
        // existing file and fail on its contents.
        write(script, QStringLiteral("#!/bin/sh\n"
                                     "case \"$6\" in\n"
                                     "*/Inner.zip) echo partial > \"$6\"\n"
                                     "  until [ -e '%1' ]; do sleep 0.01; done; rm -f \"$6\";;\n"
                                     "*/Outer.zip) until [ -e '%2' ]; do sleep 0.01; done;;\n"
                                     "esac\n"
                                     "exec zip \"$@\"\n")
                          .arg(goInner, goOuter)
                          .toUtf8());
        // Read permission is needed as well as execute, because the shell has to open the script
        // to run it.
        QFile(script).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        centre.archiverPath = script.toStdString();
        // True once the inner compression has its private folder inside Outer with an unfinished
        // Inner.zip in it, which is what the outer one must not pick up. The names start with a
        // dot, hence QDir::Hidden.
        auto halfMade = [&] {
            for (const QString &name : QDir(folder + "/Outer").entryList(QDir::Dirs | QDir::Hidden))
                if (name.startsWith(".tarsel-") &&
                    QFile::exists(folder + "/Outer/" + name + "/Inner.zip"))
                    return true;
            return false;
        };

        std::shared_ptr<TransferJob> inner, outer;
        auto compress = [&](const QString &item) {
            centre.compress({url(folder + item)});
            return centre.jobs().front();
        };
        if (innerFirst) {
            // The outer archiver gets its go in advance. If the outer job doesn't run now, it is
            // the centre that holds it back and not the script.
            write(goOuter);
            inner = compress("/Outer/Inner");
            QTRY_VERIFY_WITH_TIMEOUT(halfMade(), 60000);
            outer = compress("/Outer");
            // The compression around it waits (or, if it did not, has taken what it found).
            QTRY_VERIFY_WITH_TIMEOUT(outer->stateKind() != StateKind::running, 60000);
        } else {
            // The outer archiver is held by its script while the inner job is added. Once
            // released, the outer job must finish although the inner one still has no go. Had the
            // inner one already put its private folder inside Outer, zip would have found it
            // there.
            outer = compress("/Outer");
            inner = compress("/Outer/Inner");
            write(goOuter);
            QTRY_COMPARE_WITH_TIMEOUT(outer->stateKind(), StateKind::finished, 60000);
        }
        // Releases the inner archiver. In the first row this also lets the outer job, which was
        // waiting for it, go ahead.
        write(goInner);
        QTRY_VERIFY_WITH_TIMEOUT(!centre.hasActiveJobs(), 60000);
        QCOMPARE(inner->stateKind(), StateKind::finished);
        QCOMPARE(outer->stateKind(), StateKind::finished);
        QCOMPARE(zipEntries(folder + "/Outer/Inner.zip"), (QStringList{"Inner/", "Inner/a.txt"}));
        QStringList entries = zipEntries(folder + "/Outer.zip");
        entries.sort();
        QStringList expected{"Outer/", "Outer/Inner/", "Outer/Inner/a.txt", "Outer/b.txt"};
        // In this row the outer job runs after the inner one has finished, so it rightly takes the
        // completed Inner.zip. Index 1 keeps the list sorted, since "." comes before "/" and so
        // "Outer/Inner.zip" before "Outer/Inner/".
        if (innerFirst)
            expected.insert(1, "Outer/Inner.zip");
        QCOMPARE(entries, expected);
        QDir(folder + "/Outer").removeRecursively();
        QFile::remove(folder + "/Outer.zip");
    }

    void aFailingArchiverLeavesAnExistingArchiveAlone() {
        TransferCenter centre;
        const QString folder = shm->path();
        write(folder + "/a");
        write(folder + "/b");
        // Sits at the name the new archive would take first. Its contents are plain text, so any
        // change to the file would show.
        write(folder + "/Archive.zip", "not an archive");
        const QString script = home->filePath("failing-zip");
        // Fails at once without writing anything, which leaves the centre to clean up after it.
        write(script, "#!/bin/sh\nexit 3\n");
        QFile(script).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        centre.archiverPath = script.toStdString();
        centre.compress({url(folder + "/a"), url(folder + "/b")});
        QTRY_VERIFY(!centre.hasActiveJobs());
        QCOMPARE(centre.jobs().front()->stateKind(), StateKind::failed);
        QFile kept(folder + "/Archive.zip");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("not an archive"));
        // The three are a, b and the old Archive.zip. An "Archive 2.zip" or a private folder left
        // behind would make it four, and hidden entries are counted for that reason.
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            3);
    }
};

// These tests need an event loop but no window, so the application runs without a display. QImage
// works without one too.
QTEST_GUILESS_MAIN(FileOperationsTest)
#include "FileOperations_qtest.moc"
