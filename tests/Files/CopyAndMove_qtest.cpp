// Copy and move through the transfer centre on Qt's event loop, over real files in tmpfs: the
// destination checks and the plan (a table over the disk), the clash question and its answers
// read from the centre's prompt, the move within one volume, the FAT32 and free-space preflight
// with destination facts the test gives, the run and its report, progress blocks, and verified
// copies started together.
#include "Files/CopyAndMove.h"
#include "Files/FilePreferences.h"
#include "Files/TransferCenter.h"
#include "Transfers/FaultIO.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

using namespace Tarsel;
using StateKind = TransferJob::StateKind;

namespace {

QString shm() {
    return QStringLiteral("/dev/shm");
}

// WriteOnly empties an existing file, so this both creates and overwrites. A failed QVERIFY leaves
// just the helper, though the test is still marked as failed.
void write(const QString &path, const QByteArray &data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The marker tells a file that can't be opened from an empty one, so a comparison can't pass by
// accident when the file is absent.
QByteArray read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Growing a file by resize writes no data, so a 4 GiB file takes up next to nothing in tmpfs.
void sparse(const QString &path, qint64 size) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

QUrl url(const QString &path) {
    return QUrl::fromLocalFile(path);
}

// Hidden entries are listed too, so a leftover temporary file whose name starts with a dot would
// show up in a comparison.
QStringList names(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// A question as the presenter showed it.
struct Shown {
    QString title, message;
    QStringList buttons;
};

// Waits for the centre's next prompt and answers it with `value`.
std::optional<Shown> answer(TransferCenter &centre, int value) {
    // qWaitFor runs the event loop, which lets the transfer reach its question. When the time runs
    // out the result is empty, so callers wrap it in QVERIFY.
    if (!QTest::qWaitFor([&] { return centre.prompt().has_value(); }))
        return std::nullopt;
    // A copy, because resolve() settles the prompt in the centre while its texts are still needed
    // here.
    const TransferPrompt prompt = *centre.prompt();
    Shown shown{prompt.title, prompt.message, {}};
    for (const auto &choice : prompt.choices)
        shown.buttons << choice.title;
    centre.resolve(prompt.id, value);
    return shown;
}

// Runs the operation to its end.
bool run(TransferCenter &centre, const QList<QUrl> &items, const QString &folder, bool move,
         std::function<void()> whileRunning = {}) {
    // The coroutine reaches this flag and the other locals by reference, so they have to stay in
    // place until it has finished.
    bool done = false;
    auto operation = [&]() -> QCoro::Task<> {
        auto transferring = centre.transfer(items, url(folder), move);
        co_await transferring;
        done = true;
    };
    // A QCoro task starts at once and runs until it first has to wait; dropping the returned task
    // doesn't stop it. When this call returns, the transfer is under way or already over.
    operation();
    if (whileRunning)
        whileRunning();
    // False means that the transfer didn't finish within 60 seconds, for instance because it waits
    // for an answer that the test never gave.
    return QTest::qWaitFor([&] { return done; }, 60000);
}

// A copy whose end is counted; its arguments live in its own frame.
QCoro::Task<> transferAndCount(TransferCenter &centre, QList<QUrl> items, QUrl folder, int &done) {
    // The list and the address were passed by value and move on from the coroutine's frame, so the
    // caller's temporaries may be gone by now. `centre` and `done` are references and must outlive
    // the copy.
    auto transferring = centre.transfer(std::move(items), std::move(folder), false);
    co_await transferring;
    ++done;
}

// Destination facts the disk gives, changed by `change`.
CopyAndMove::Facts factsWith(std::function<void(VolumeFacts &)> change, QString destination) {
    CopyAndMove::Facts facts = CopyAndMove::Facts::disk();
    auto disk = facts.volumeFacts;
    // The real reader is captured by value, as this function returns long before the facts are
    // asked for.
    facts.volumeFacts = [disk, change, destination](const QUrl &at) {
        auto found = disk(at);
        // Other paths, the source among them, keep the facts the disk gives. The match is by exact
        // text, so the destination has to be spelled as it is in the transfer.
        if (found && at.toLocalFile() == destination)
            change(*found);
        return found;
    };
    return facts;
}

} // namespace

// Qt Test calls each private slot as a test of its own, initTestCase() once before them and init()
// before each one. What tests share is therefore the preferences, while files start afresh.
class CopyAndMoveTest : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    // Replaced in init(), which deletes the previous test's folder with everything in it.
    std::unique_ptr<QTemporaryDir> dir;
    QString root;

    QString at(const QString &relative) const { return root + u'/' + relative; }

private slots:
    // Has to come before the first use of FilePreferences, so that the settings changed here land
    // in a temporary folder and not in the user's own configuration.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); }

    void init() {
        dir = std::make_unique<QTemporaryDir>(shm() + "/tarsel-copymove-XXXXXX");
        QVERIFY(dir->isValid());
        root = dir->path();
        // Two tests turn checking on, and a failed QVERIFY returns before they turn it off again.
        // Resetting it here keeps such a failure from spreading to later tests.
        FilePreferences::shared().setCheckCopies(false);
    }

    // Qt calls this first and then runs checksAndPlan() once per row. A row with a title expects a
    // refusal, and its last two columns aren't looked at.
    void checksAndPlan_data() {
        QTest::addColumn<QStringList>("items"); // relative to the test folder
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("title");       // of the told notice; empty: a plan
        QTest::addColumn<QStringList>("planned"); // each entry's destination name
        QTest::addColumn<int>("clashes");
        // The paths are compared after cleaning: "A/../A/Report.pdf" is the same file as
        // "A/Report.pdf", so three chosen items give one entry.
        QTest::newRow("repeats and two spellings")
            << QStringList{"A/Report.pdf", "A/../A/Report.pdf", "A/Report.pdf"} << "B" << false
            << "" << QStringList{"Report.pdf"} << 0;
        QTest::newRow("into itself") << QStringList{"A"} << "A/sub" << false
                                     << "Can't copy a folder into itself" << QStringList{} << 0;
        // Here the chosen folder is the destination. That is refused for a move as well, unlike
        // the row below where the item merely lies in the destination.
        QTest::newRow("the destination itself")
            << QStringList{"A"} << "A" << true << "Can't copy a folder into itself" << QStringList{}
            << 0;
        // linkToA points to A, so this destination is really A/sub. Comparing the path texts alone
        // would miss it and copy the folder into itself.
        QTest::newRow("through a link") << QStringList{"A"} << "linkToA/sub" << false
                                        << "Can't copy a folder into itself" << QStringList{} << 0;
        QTest::newRow("gone destination") << QStringList{"A/Report.pdf"} << "nowhere" << false
                                          << "Can't open the destination" << QStringList{} << 0;
        // "Report copy.pdf" is taken, so the number 2 follows. The suffix goes before the last
        // dot, which turns archive.tar.gz into "archive.tar copy.gz".
        QTest::newRow("copies into their own folder")
            << QStringList{"A/Report.pdf", "A/archive.tar.gz"} << "A" << false << ""
            << QStringList{"Report copy 2.pdf", "archive.tar copy.gz"} << 0;
        // Nothing has to be done, so the plan is empty, with neither an error nor a clash.
        QTest::newRow("a move of items already there")
            << QStringList{"A/Report.pdf"} << "A" << true << "" << QStringList{} << 0;
        // A/sub holds no Notes.txt. The clash is between the two chosen items: the first gets the
        // name and the second counts as one clash.
        QTest::newRow("same name from two folders")
            << QStringList{"A/Notes.txt", "C/Notes.txt"} << "A/sub" << false << ""
            << QStringList{"Notes.txt", "Notes.txt"} << 1;
        // Names clash when they differ just in case or in how an accent is composed. NOTES.TXT
        // meets Notes.txt and the decomposed name meets the composed one, which makes two clashes;
        // the planned names keep their own spelling.
        QTest::newRow("case only and composed against decomposed")
            << QStringList{"A/Notes.txt", "C/NOTES.TXT", "C/Caf\u00e9", "D/Cafe\u0301"} << "A/sub"
            << false << "" << QStringList{"Notes.txt", "NOTES.TXT", "Caf\u00e9", "Cafe\u0301"} << 2;
    }
    void checksAndPlan() {
        QFETCH(QStringList, items);
        QFETCH(QString, destination);
        QFETCH(bool, move);
        QFETCH(QString, title);
        QFETCH(QStringList, planned);
        QFETCH(int, clashes);
        // Every row gets the same files, whatever it chooses, so a row can rely on the whole tree.
        write(at("A/Report.pdf"), "r");
        write(at("A/Report copy.pdf"), "taken");
        write(at("A/archive.tar.gz"), "a");
        // Also creates A/sub, the destination of several rows; its one file has a name that no row
        // brings in.
        write(at("A/sub/x"), "x");
        write(at("A/Notes.txt"), "a");
        write(at("C/Notes.txt"), "c");
        write(at("C/NOTES.TXT"), "C");
        write(at("C/Caf\u00e9"), "composed");
        write(at("B/notes.txt"), "existing");
        write(at("D/Cafe\u0301"), "decomposed");
        QVERIFY(QFile::link(at("A"), at("linkToA")));
        QList<QUrl> urls;
        for (const QString &item : items)
            urls << url(at(item));
        // Planning only reads the disk: this test never starts a transfer, and no event loop is
        // needed.
        const CopyAndMove::Plan plan =
            CopyAndMove::plan(urls, url(at(destination)), move, CopyAndMove::Facts::disk());
        if (!title.isEmpty()) {
            QCOMPARE(plan.ending, CopyAndMove::Plan::Ending::tell);
            QCOMPARE(plan.title, title);
            return;
        }
        QStringList destinations;
        // Entries follow the order of the chosen items, so the rows list their names in that
        // order.
        for (const auto &entry : plan.entries)
            destinations << entry.destination.fileName();
        QCOMPARE(destinations, planned);
        QCOMPARE(int(plan.clashes.size()), clashes);
    }

    void clashQuestions() {
        write(at("B/Notes.txt"), "existing");
        for (const char *name : {"a", "b", "c", "d", "e"}) {
            write(at(QString("A/") + name), "new");
            write(at(QString("B/") + name), "old");
        }
        auto facts = CopyAndMove::Facts::disk();
        // Five clashes: three names and the rest counted.
        QList<QUrl> five;
        for (const char *name : {"a", "b", "c", "d", "e"})
            five << url(at(QString("A/") + name));
        // The question is built from a plan alone, so its wording can be tested without a centre
        // or a prompt.
        const auto many =
            CopyAndMove::clashQuestion(CopyAndMove::plan(five, url(at("B")), false, facts), false);
        QCOMPARE(many.title, QString("5 items with the same names already exist in “B”."));
        QCOMPARE(many.message,
                 QString("“a”, “b”, “c” and 2 more. Replace them, keep both, or skip them?"));
        QVERIFY(many.replaceAllowed);
        // Replacing a folder that holds a chosen item would delete it.
        write(at("B/Inner/x"), "x");
        // B/Inner is a folder that holds the other chosen item, x. Replacing it with the file
        // D/Inner would delete x before or while it is moved.
        write(at("D/Inner"), "file");
        const auto unsafe =
            CopyAndMove::clashQuestion(CopyAndMove::plan({url(at("D/Inner")), url(at("B/Inner/x"))},
                                                         url(at("B")), true, facts),
                                       true);
        // One such clash is enough to withdraw Replace from the question.
        QVERIFY(!unsafe.replaceAllowed);
        QCOMPARE(unsafe.message,
                 QString("Replacing “Inner” would delete what you're moving. Keep both, or skip "
                         "it?"));
        // One same-name clash, answered Keep Both: two planned names, Notes 2 and Notes 3.
        write(at("A/Notes.txt"), "a");
        write(at("C/Notes.txt"), "c");
        auto plan = CopyAndMove::plan({url(at("A/Notes.txt")), url(at("C/Notes.txt"))},
                                      url(at("B")), false, facts);
        // Both items want the name that B/Notes.txt already has, so each counts as a clash and not
        // just the second.
        QCOMPARE(plan.clashes.size(), size_t(2));
        // The answer changes the plan in place. The second item has to avoid the name just given
        // to the first as well as those on disk, hence Notes 3 after Notes 2.
        QVERIFY(CopyAndMove::applyAnswer(plan, CopyAndMove::keepBoth, facts));
        QCOMPARE(plan.entries[0].destination.fileName(), QString("Notes 2.txt"));
        QCOMPARE(plan.entries[1].destination.fileName(), QString("Notes 3.txt"));
        auto single = CopyAndMove::plan({url(at("A/Notes.txt")), url(at("C/Notes.txt"))},
                                        url(at("E")), false, facts);
        QCOMPARE(single.ending, CopyAndMove::Plan::Ending::tell); // E does not exist
        // Creates E with a file that clashes with nothing, so that the same choice can now be
        // planned.
        write(at("E/.keep"), "");
        single = CopyAndMove::plan({url(at("A/Notes.txt")), url(at("C/Notes.txt"))}, url(at("E")),
                                   false, facts);
        // E has no Notes.txt, so the clash is purely among the chosen items. The question then
        // speaks of the choice and not of the destination.
        const auto sameName = CopyAndMove::clashQuestion(single, false);
        QCOMPARE(sameName.title, QString("You chose more than one item named “Notes.txt”."));
        QCOMPARE(sameName.message,
                 QString("Items you chose share a name, so one can't replace another. Keep both, "
                         "or skip it?"));
    }

    void answersThroughTheCentre() {
        TransferCenter centre;
        write(at("A/one.txt"), "new one");
        write(at("A/two.txt"), "new two");
        write(at("B/one.txt"), "old one");
        // Replace: swapped in.
        auto running = [&] {
            // two.txt has no counterpart in B, so the question names one.txt alone, though both
            // files are copied.
            return run(centre, {url(at("A/one.txt")), url(at("A/two.txt"))}, at("B"), false, [&] {
                const auto shown = answer(centre, CopyAndMove::replace);
                QVERIFY(shown);
                QCOMPARE(shown->title, QString("An item named “one.txt” already exists in “B”."));
                QCOMPARE(shown->message, QString("Replace it, keep both, or skip it?"));
                QCOMPARE(shown->buttons, (QStringList{"Keep Both", "Replace", "Skip", "Stop"}));
            });
        };
        QVERIFY(running());
        QCOMPARE(read(at("B/one.txt")), QByteArray("new one"));
        QCOMPARE(read(at("B/two.txt")), QByteArray("new two"));
        // The list includes hidden files, so it also shows that replacing left no temporary or
        // set-aside copy behind.
        QCOMPARE(names(at("B")), (QStringList{"one.txt", "two.txt"}));
        QCOMPARE(centre.jobs().front()->stateKind(), StateKind::finished);
        QCOMPARE(centre.jobs().front()->resultURLs().size(), 2);
        // Skip leaves the clash out; Stop changes nothing.
        write(at("A/three.txt"), "three");
        // The clashing one.txt is left out while three.txt is still copied: a skip applies to the
        // clash, not to the whole transfer.
        QVERIFY(run(centre, {url(at("A/one.txt")), url(at("A/three.txt"))}, at("B"), false,
                    [&] { QVERIFY(answer(centre, CopyAndMove::skip)); }));
        QCOMPARE(read(at("B/three.txt")), QByteArray("three"));
        // Earlier jobs stay in the list, so the test compares the count before and after instead
        // of expecting an empty one.
        const size_t jobs = centre.jobs().size();
        QVERIFY(run(centre, {url(at("A/one.txt"))}, at("B"), false,
                    [&] { QVERIFY(answer(centre, CopyAndMove::stop)); }));
        QCOMPARE(centre.jobs().size(), jobs); // no job was made
    }

    void moveWithinOneVolume() {
        TransferCenter centre;
        write(at("A/1"), "1");
        write(at("A/2"), "2");
        write(at("A/3"), "3");
        write(at("B/2"), "old 2");
        // The clash question is up while another program takes a free name: it stays untouched.
        QVERIFY(run(centre, {url(at("A/1")), url(at("A/2")), url(at("A/3"))}, at("B"), true, [&] {
            // Once the question is up, the plan has been made and B/3 was free in it. The file
            // written next is therefore found only when the move itself runs.
            QTRY_VERIFY(centre.prompt().has_value());
            write(at("B/3"), "someone else's");
            QVERIFY(answer(centre, CopyAndMove::keepBoth));
        }));
        QVERIFY(centre.jobs().empty()); // no job for a move within one volume
        // run() is already over, but the notice is still up as a prompt and is answered like a
        // question.
        const auto told = answer(centre, 0);
        QVERIFY(told);
        QCOMPARE(told->title, QString("Some items couldn't be moved"));
        QCOMPARE(told->message, QString("“3”: An item with that name already exists."));
        QCOMPARE(read(at("B/1")), QByteArray("1"));
        // Keep Both applies to the old clash: the moved file becomes "2 2" and the old B/2 keeps
        // its name.
        QCOMPARE(read(at("B/2 2")), QByteArray("2"));
        QCOMPARE(read(at("B/3")), QByteArray("someone else's"));
        // An item that can't be moved stays at its source, while the others have already gone.
        QCOMPARE(read(at("A/3")), QByteArray("3"));
    }

    void fat32AndFreeSpacePreflight() {
        TransferCenter centre;
        write(at("B/.keep"), "");
        // 4294967295 is 2^32 - 1, the largest size that FAT32's 32-bit field can hold; the next
        // file is one byte over.
        sparse(at("A/fits.bin"), 4294967295LL);
        sparse(at("A/big.bin"), 4294967296LL);
        // Only the reported file system type changes. The files still go to tmpfs, which would
        // take the larger one, so a refusal can come from the preflight alone.
        centre.transferFacts =
            factsWith([](VolumeFacts &f) { f.fileSystemType = "msdos"; }, at("B"));
        // The largest FAT32 file passes without a word.
        QVERIFY(run(centre, {url(at("A/fits.bin"))}, at("B"), false));
        QVERIFY(!centre.prompt());
        QCOMPARE(centre.jobs().front()->stateKind(), StateKind::finished);
        // One byte more asks; Copy the Rest with only that file leaves nothing: cancelled.
        QVERIFY(run(centre, {url(at("A/big.bin"))}, at("B"), false, [&] {
            // The value 1 picks Copy the Rest, the first of the two buttons.
            const auto shown = answer(centre, 1);
            QVERIFY(shown);
            QCOMPARE(shown->title,
                     QString("“big.bin” is too big for %1").arg(QFileInfo(shm()).fileName()));
            QCOMPARE(shown->buttons, (QStringList{"Copy the Rest", "Stop"}));
        }));
        QCOMPARE(centre.jobs().front()->stateKind(), StateKind::cancelled);
        QVERIFY(!QFile::exists(at("B/big.bin")));
        // Copy the Rest with a small file beside it: the note says what was skipped.
        write(at("A/small.txt"), "small");
        QVERIFY(run(centre, {url(at("A/big.bin")), url(at("A/small.txt"))}, at("B"), false,
                    [&] { QVERIFY(answer(centre, 1)); }));
        // The newest job is at the front of the list, so front() is the one this run made.
        QCOMPARE(centre.jobs().front()->note(),
                 std::optional<QString>("1 file over 4 GB was skipped"));
        // The skipped file is no longer counted, which leaves small.txt.
        QCOMPARE(centre.jobs().front()->itemCount(), 1);

        // Free space exactly the total passes; a byte less fails and nothing is written.
        write(at("C/ten.bin"), "0123456789");
        // The file is 10 bytes long: 10 available bytes are just enough, and 9 are one too few.
        for (const qint64 available : {10, 9}) {
            // Another volume's facts: a copy within one volume is never refused for space.
            centre.transferFacts = factsWith(
                [available](VolumeFacts &f) {
                    f.availableBytes = available;
                    // Makes the destination look like another volume than the source, which still
                    // has its real identifier. Without this the space check wouldn't apply.
                    f.identifier = 1;
                },
                at("D"));
            QDir().mkpath(at("D"));
            QVERIFY(run(centre, {url(at("C/ten.bin"))}, at("D"), false));
            if (available == 10) {
                QCOMPARE(read(at("D/ten.bin")), QByteArray("0123456789"));
                // Removed so that the second round meets no clash, and so that its file being
                // absent proves something.
                QFile::remove(at("D/ten.bin"));
            } else {
                QCOMPARE(centre.jobs().front()->statusLine(),
                         QString("Not enough space on D on %1").arg(QFileInfo(shm()).fileName()));
                const auto told = answer(centre, 0);
                QVERIFY(told);
                // Just the start is compared, because the rest of the sentence depends on how
                // sizes are formatted.
                QVERIFY(told->message.startsWith("This needs 10"));
                QVERIFY(!QFile::exists(at("D/ten.bin")));
            }
        }
    }

    void aStopWhileMeasuringCancels() {
        TransferCenter centre;
        write(at("A/x"), "x");
        QDir().mkpath(at("B"));
        QVERIFY(run(centre, {url(at("A/x"))}, at("B"), false, [&] {
            // The job is already listed when the transfer first waits, before its copy is made, so
            // even an early stop has a row to act on.
            QCOMPARE(centre.jobs().size(), size_t(1));
            centre.jobs().front()->control()->cancel(); // as the row's Stop does
        }));
        QVERIFY(!QFile::exists(at("B/x")));
    }

    void aMoveToAnotherVolumeReportsItsNotes() {
        TransferCenter centre;
        QTemporaryDir other; // under /tmp: not the test folder's tmpfs mount
        write(at("A/Folder/a"), "a");
        // The one file not copied is what keeps the whole Folder at the source. The item beside it
        // has no such gap, and its original goes.
        write(at("A/Folder/._a"), "apple metadata"); // left out by the engine
        write(at("A/file"), "f");
        QVERIFY(run(centre, {url(at("A/Folder")), url(at("A/file"))}, other.path(), true));
        const auto &job = centre.jobs().front();
        QCOMPARE(job->stateKind(), StateKind::finished);
        QCOMPARE(job->note(),
                 std::optional<QString>("1 original was kept, as some files in it weren't copied"));
        QVERIFY(QFile::exists(at("A/Folder/a"))); // kept
        QVERIFY(!QFile::exists(at("A/file")));    // moved
        QCOMPARE(read(other.path() + "/file"), QByteArray("f"));
        // The expected volume name is read from the disk, since it depends on where the temporary
        // folder lies.
        QCOMPARE(job->title(),
                 QString("Moved 2 items to %1 on %2")
                     .arg(QFileInfo(other.path()).fileName(),
                          CopyAndMove::volumeName(*VolumeFacts::read(url(other.path())))));
    }

    // A too-big file inside a moved folder stays behind with its folder; both remarks are noted.
    void aTooBigFileInsideAMovedFolderKeepsTheOriginal() {
        TransferCenter centre;
        QTemporaryDir other;
        // At 2^32 bytes this is one over the FAT32 limit. It sits inside the chosen folder, so the
        // check has to look into folders and not just at the chosen items.
        sparse(at("A/Folder/big.bin"), 4294967296LL);
        write(at("A/Folder/small.txt"), "small");
        centre.transferFacts =
            factsWith([](VolumeFacts &f) { f.fileSystemType = "msdos"; }, other.path());
        QVERIFY(run(centre, {url(at("A/Folder"))}, other.path(), true,
                    [&] { QVERIFY(answer(centre, 1)); }));
        const auto &job = centre.jobs().front();
        QCOMPARE(job->stateKind(), StateKind::finished);
        QCOMPARE(job->note(),
                 std::optional<QString>("1 file over 4 GB was skipped · 1 original was "
                                        "kept, as some files in it weren't copied"));
        QCOMPARE(read(other.path() + "/Folder/small.txt"), QByteArray("small"));
        QVERIFY(!QFile::exists(other.path() + "/Folder/big.bin"));
        QVERIFY(QFile::exists(at("A/Folder/big.bin")));
        // small.txt arrived and yet stays here too: an original is removed or kept as a whole, by
        // chosen item.
        QVERIFY(QFile::exists(at("A/Folder/small.txt")));
    }

    // A move stopped while its fourth item is copied: three arrived and their originals went,
    // the other two are untouched, and the job ends cancelled.
    void aMoveStoppedAfterThreeOfFive() {
        TransferCenter centre;
        QTemporaryDir other;
        QList<QUrl> items;
        for (int i = 1; i <= 5; ++i) {
            // 1000 times the file's own digit: f1 is full of "1", f5 of "5".
            write(at(QString("A/f%1").arg(i)), QByteArray(1000, char('0' + i)));
            items << url(at(QString("A/f%1").arg(i)));
        }
        tarsel::test::FaultIO io;
        std::shared_ptr<TransferControl> control;
        // The cancel comes as f4 is opened, so three items are complete and the fourth has begun.
        // Until the job exists `control` is empty, and the hook does nothing.
        io.onOpen = [&](const std::string &name) {
            if (name == "f4" && control)
                control->cancel(); // as the row's Stop does, while the engine runs
        };
        {
            // The engine's file calls go through `io` while this object lives, so the whole run
            // has to fit inside the scope.
            Tarsel::ScopedFileIO scoped(io);
            QVERIFY(run(centre, items, other.path(), true,
                        [&] { control = centre.jobs().front()->control(); }));
        }
        QCOMPARE(centre.jobs().front()->stateKind(), StateKind::cancelled);
        for (int i = 1; i <= 5; ++i) {
            const QString name = QString("f%1").arg(i);
            // f1 to f3 are at the destination and gone from the source; f4 and f5 are the reverse.
            // A partly copied f4 must not be left behind either.
            QCOMPARE(QFile::exists(other.path() + '/' + name), i <= 3);
            QCOMPARE(QFile::exists(at("A/" + name)), i > 3);
        }
        QCOMPARE(centre.jobs().front()->resultURLs().size(), 3);
    }

    // A source that changes between its copy and its check fails the check; Try Again moves it
    // and what came after it as a new job, and the failed row stays.
    void aFailedCheckAndTryAgain() {
        TransferCenter centre;
        // Set before the transfer starts, since without the check the changed source would go
        // unnoticed.
        FilePreferences::shared().setCheckCopies(true);
        QTemporaryDir other;
        for (const char *name : {"a", "b", "c"})
            write(at(QString("A/") + name), QByteArray(4096, name[0]));
        // Plain reads, so the copy reads "b" once and its check reads it next: the second read
        // sees other bytes.
        tarsel::test::FaultIO io;
        io.noRangeCopy = true;
        std::atomic<int> reads = 0;
        const std::string changing = at("A/b").toStdString();
        io.onRead = [&](const std::string &path) {
            // Same length, other bytes: a comparison of sizes would pass, so the contents have to
            // be compared. The count equals 2 just once, so the second try reads a source that no
            // longer changes.
            if (path == changing && ++reads == 2)
                write(QString::fromStdString(path), QByteArray(4096, 'B'));
        };
        std::optional<Shown> asked;
        {
            Tarsel::ScopedFileIO scoped(io);
            QVERIFY(run(centre, {url(at("A/a")), url(at("A/b")), url(at("A/c"))}, other.path(),
                        true, [&] {
                            // The value 1 picks Try Again, the first of the two buttons.
                            asked = answer(centre, 1);
                            QVERIFY(asked);
                        }));
        }
        QCOMPARE(asked->title, QString("A copy didn't match its original"));
        QVERIFY(asked->message.contains("1 item before it was copied and checked."));
        QVERIFY(asked->message.endsWith("Nothing that didn't match was moved: its original is "
                                        "still where it was."));
        QCOMPARE(asked->buttons, (QStringList{"Try Again", "OK"}));
        // The second try is a job of its own that may still run after the first transfer has
        // ended, so the test waits for the job to appear and then for it to finish.
        QTRY_COMPARE(centre.jobs().size(), size_t(2));
        QTRY_VERIFY(!centre.hasActiveJobs());
        // The list has the newest job first, so the failed one has moved to the back.
        QCOMPARE(centre.jobs().back()->stateKind(), StateKind::failed);
        QCOMPARE(centre.jobs().front()->stateKind(), StateKind::finished);
        // "a" was checked and moved the first time, so b and c are left.
        QCOMPARE(centre.jobs().front()->itemCount(), 2);
        for (const char *name : {"a", "b", "c"}) {
            QVERIFY(QFile::exists(other.path() + '/' + name));
            QVERIFY(!QFile::exists(at(QString("A/") + name)));
        }
        // The second try took the source as it is now, with the changed bytes.
        QCOMPARE(read(other.path() + "/b"), QByteArray(4096, 'B'));
        FilePreferences::shared().setCheckCopies(false);
    }

    // Many small entries give the main thread at most about ten progress updates a second, the
    // last one before the final state.
    void progressReachesTheMainThreadAtMostTenTimesASecond() {
        TransferCenter centre;
        QList<QUrl> items;
        for (int i = 0; i < 5000; ++i) {
            const QString path = at(QString("A/f%1").arg(i));
            write(path, "x");
            items << url(path);
        }
        QDir().mkpath(at("B"));
        int updates = 0;
        QElapsedTimer clock;
        bool finalSeen = false;
        bool updateAfterFinal = false;
        QMetaObject::Connection counting;
        QVERIFY(run(centre, items, at("B"), false, [&] {
            clock.start();
            const auto job = centre.jobs().front();
            // The signal is counted on the test's own thread, where a flood of updates would hold
            // up the event loop.
            counting = connect(job.get(), &TransferJob::filesDoneChanged, this, [&, job] {
                ++updates;
                // Once true this stays true, so a single late update is enough to fail the test.
                updateAfterFinal = updateAfterFinal || finalSeen;
            });
            connect(job.get(), &TransferJob::stateChanged, this,
                    [&, job] { finalSeen = !job->isActive(); });
        }));
        const double seconds = clock.elapsed() / 1000.0;
        QVERIFY(!updateAfterFinal);
        QCOMPARE(centre.jobs().front()->filesDone(), 5000);
        // Ten updates a second plus 3 to spare for the first, the last and rounding. A run of half
        // a second may send 0.5 * 10 + 3 = 8, far below one for each of the 5000 files.
        QVERIFY2(updates <= seconds * 10 + 3,
                 qPrintable(QString("%1 updates in %2 s").arg(updates).arg(seconds)));
    }

    // As many verified copies of large files as the global queues have threads, and one more, all
    // finish: no engine holds a worker the checks need.
    void verifiedCopiesStartedTogetherAllFinish() {
        TransferCenter centre;
        FilePreferences::shared().setCheckCopies(true);
        // hardware_concurrency() may return 0 when the number isn't known, which the minimum of 4
        // covers. Eight threads give nine copies, so one always has to wait for a thread.
        const int copies = int(std::max(4u, std::thread::hardware_concurrency())) + 1;
        write(at("A/big.bin"), QByteArray(16 << 20, 'q'));
        int done = 0;
        for (int i = 0; i < copies; ++i) {
            const QString folder = at(QString("C/%1").arg(i));
            // Each copy has a folder of its own, so that no clash question comes up and waits for
            // an answer.
            QDir().mkpath(folder);
            // Returns as soon as the copy first has to wait, so the loop starts all of them before
            // any result is awaited.
            transferAndCount(centre, {url(at("A/big.bin"))}, url(folder), done);
        }
        // Copies that block each other would never finish, and that shows up here as a timeout
        // after 120 seconds.
        QVERIFY(QTest::qWaitFor([&] { return done == copies; }, 120000));
        for (const auto &job : centre.jobs()) {
            QCOMPARE(job->stateKind(), StateKind::finished);
            // Makes sure that the jobs did verify their copies; without the checks the test would
            // pass and show nothing about threads.
            QVERIFY(job->checks);
        }
        FilePreferences::shared().setCheckCopies(false);
    }
};

// Builds a main() with a QCoreApplication, which gives the tests an event loop without needing a
// display.
QTEST_GUILESS_MAIN(CopyAndMoveTest)
#include "CopyAndMove_qtest.moc"
