// File items and the support services on real files in a temporary folder: the listing's rules,
// the sort order, count texts, free names, containment, the folders-changed notification, the
// folder watcher, the preferences and volume facts of a removed path.
#include "Files/FileItem.h"
#include "Files/FileNames.h"
#include "Files/FilePreferences.h"
#include "Files/FolderWatcher.h"
#include "Files/VolumeFacts.h"
#include "Platform/UserDefaults/UserDefaults.h"

#include <QDirIterator>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Tarsel;

namespace {

// Creates or truncates the file and fills it with size bytes, so a test can later check an exact
// length. It returns void because QVERIFY leaves the function with a bare return.
void touch(const QString &path, qint64 size = 0) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

// Sorted by character code, so the comparison doesn't depend on the order in which the file system
// hands out entries. Capitals come before small letters: "Folder" stands before "link".
QStringList names(const QList<FileItem> &items) {
    QStringList list;
    for (const FileItem &item : items)
        list << item.name;
    list.sort();
    return list;
}

// Builds an item in memory from given facts; nothing has to exist under /x/. A size or date left
// out stays unset, which the sorting tests use to tell "unknown" from zero.
FileItem item(const QString &name, bool folder, std::optional<qint64> size = {},
              std::optional<QDateTime> modified = {}) {
    FileItem::ResourceValues values;
    values.isDirectory = folder;
    values.fileSize = size;
    values.modified = modified;
    return FileItem(QUrl::fromLocalFile(u"/x/"_qs + name), values);
}

// Takes the list by value, so one input can be sorted several ways. The sort is stable: entries
// that goesBefore puts in neither order keep their input order.
QStringList sorted(QList<FileItem> items, FileSort sort) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const FileItem &a, const FileItem &b) { return goesBefore(a, b, sort); });
    QStringList list;
    for (const FileItem &entry : items)
        list << entry.name;
    return list;
}

} // namespace

// Each private slot is a test that Qt Test runs by name, and a slot ending in _data fills the
// table for the slot it is named after, which then runs once per row. The config folder is a
// member, so it lasts through all tests and is removed with the object.
class FileItemTest : public QObject {
    Q_OBJECT
    QTemporaryDir config;

private slots:
    // Qt Test calls this once before the first test. The redirections have to be in place before a
    // test touches the preferences, or the user's own settings could be read and overwritten.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Test mode covers paths asked for through QStandardPaths; the variable covers code that
        // reads the environment itself.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // A fixed locale keeps the expected texts valid on any machine, such as the comma in
        // "1,234 results" and the word "Today".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // .DS_Store and ._photo.jpg are created by the test but stand in neither row: showing hidden
    // files doesn't bring them back. The other names missing from the first row are only hidden.
    void listingRules_data() {
        QTest::addColumn<bool>("showHidden");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("hidden off")
            << false << QStringList{u"$recycle.bin"_qs, u"Folder"_qs, u"link"_qs, u"photo.jpg"_qs};
        QTest::addRow("hidden on") << true
                                   << QStringList{u"$RECYCLE.BIN"_qs,
                                                  u"$recycle.bin"_qs,
                                                  u".bashrc"_qs,
                                                  u"Folder"_qs,
                                                  u"System Volume Information"_qs,
                                                  u"link"_qs,
                                                  u"pagefile.sys"_qs,
                                                  u"photo.jpg"_qs};
    }
    // The folder $RECYCLE.BIN and the plain file $recycle.bin exist side by side, which needs a
    // file system that tells case apart. Only the folder in capitals is hidden, so a rule that
    // ignored both case and kind would fail the first row.
    void listingRules() {
        QFETCH(bool, showHidden);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        for (const char *name :
             {".DS_Store", "._photo.jpg", "photo.jpg", ".bashrc", "pagefile.sys", "$recycle.bin"})
            touch(dir.filePath(QString::fromUtf8(name)));
        for (const char *name : {"$RECYCLE.BIN", "System Volume Information", "Folder"})
            QVERIFY(QDir(dir.path()).mkdir(QString::fromUtf8(name)));
        // The target is an existing folder, so code that followed the link would report a folder
        // and fail the check below.
        QVERIFY(QFile::link(dir.filePath(u"Folder"_qs), dir.filePath(u"link"_qs)));
        auto listing = FileItem::listFolder(QUrl::fromLocalFile(dir.path()), showHidden);
        QVERIFY(listing);
        QCOMPARE(names(*listing), expected);
        for (const FileItem &entry : *listing) {
            if (entry.name == u"Folder") {
                QVERIFY(entry.isFolder);
                // A folder's size is unset rather than 0, while the empty photo.jpg has a size of
                // exactly 0. Callers can tell "not known" from "empty".
                QCOMPARE(entry.size, std::nullopt);
                QCOMPARE(entry.kind, u"Folder"_qs);
            } else if (entry.name == u"link") { // a link is a file, never followed
                QVERIFY(!entry.isFolder);
                QVERIFY(entry.size.has_value());
            } else if (entry.name == u"photo.jpg") {
                QCOMPARE(entry.contentType, u"image/jpeg"_qs);
                QVERIFY(entry.isMedia());
                QCOMPARE(entry.size, 0);
            }
        }
    }

    // A folder large enough to be read in parallel slices: every entry once, in the file
    // system's order, each with its own facts.
    void largeListing() {
        // Of the 5000 files, the 50 whose number divides by 100 get a "._" name and must be left
        // out even with hidden files shown, so 4950 entries are expected. The gaps are spread over
        // the whole folder, so slices can lose different numbers of entries and still have to join
        // up correctly.
        QTemporaryDir dir;
        for (int i = 0; i < 5000; ++i)
            touch(dir.filePath(i % 100 == 0 ? u"._%1.txt"_qs.arg(i) : u"f %1.txt"_qs.arg(i)),
                  i % 7);
        QStringList expected;
        // QDirIterator doesn't sort, so it gives the file system's own order to compare with.
        // Hidden and System are set so that its filter drops nothing the listing might show.
        QDirIterator entries(dir.path(), QDir::Files | QDir::Hidden | QDir::System);
        while (entries.hasNext()) {
            const QString name = entries.next().section(u'/', -1);
            if (!name.startsWith(u"._"))
                expected << name;
        }
        auto listing = FileItem::listFolder(QUrl::fromLocalFile(dir.path()), true);
        QVERIFY(listing);
        QStringList listed;
        for (const FileItem &entry : std::as_const(*listing)) {
            listed << entry.name;
            QCOMPARE(entry.url(), QUrl::fromLocalFile(dir.filePath(entry.name)));
            // The name tells which size the file was given: "f 8.txt" yields 8, and 8 % 7 is 1
            // byte. Facts attached to the wrong entry by a slice would show up here.
            QCOMPARE(entry.size, entry.name.section(u' ', 1).section(u'.', 0, 0).toInt() % 7);
        }
        QCOMPARE(listed, expected);
    }

    void unknownTypesAreDocuments() {
        QTemporaryDir dir;
        // The suffix belongs to no known type. The content "xxx" would pass for plain text, so the
        // empty content type below also shows that the bytes are not used to guess one.
        touch(dir.filePath(u"data.zzqq9"_qs), 3);
        auto read = FileItem::read(QUrl::fromLocalFile(dir.filePath(u"data.zzqq9"_qs)));
        QVERIFY(read);
        QCOMPARE(read->kind, u"Document"_qs);
        QCOMPARE(read->contentType, QString());
        QCOMPARE(read->size, 3);
        QVERIFY(!read->isMedia());
        // Reading a path that doesn't exist gives an empty result, not an item with blank facts.
        QVERIFY(!FileItem::read(QUrl::fromLocalFile(dir.filePath(u"gone"_qs))));
    }

    // A file's kind is its type's description begun with a capital, as "Folder" and "Document"
    // are: the type database has them in lower case ("plain text document").
    void kindsBeginWithACapital() {
        QTemporaryDir dir;
        for (const QString &name : {u"notes.txt"_qs, u"page.html"_qs, u"photo.png"_qs}) {
            touch(dir.filePath(name), 1);
            auto read = FileItem::read(QUrl::fromLocalFile(dir.filePath(name)));
            QVERIFY(read);
            // The expected text comes from the type database of the machine running the test,
            // since descriptions differ between its versions.
            const QString comment = QMimeDatabase().mimeTypeForFile(dir.filePath(name)).comment();
            // An empty description would make the expected kind empty too, and the comparison
            // would say nothing about capitals.
            QVERIFY2(!comment.isEmpty(), qPrintable(name));
            // Only the first letter is raised; the rest is kept as it is, so capitals within a
            // description survive.
            QCOMPARE(read->kind, comment.left(1).toUpper() + comment.mid(1));
        }
    }

    // "a\xff" is no UTF-8; "a\xef\xbf\xbd" is the UTF-8 of what it shows as. Both are listed,
    // and each item's URL leads to its own file, whatever reads it.
    void namesThatAreNotUTF8KeepTheirBytes() {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        // Decoded carelessly, both names would show as "a" and the replacement character, and so
        // become one name for two files.
        const QByteArray raw[] = {QByteArray("a\xff"), QByteArray("a\xef\xbf\xbd")};
        for (const QByteArray &name : raw) {
            // The file is made with a system call because a QString can't be relied on to carry
            // the byte 0xFF through to the name. O_EXCL makes the open fail if the file is already
            // there.
            const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            // Each file contains its own name, so what is read back later proves which of the two
            // was opened.
            QCOMPARE(::write(fd, name.constData(), size_t(name.size())), ssize_t(name.size()));
            ::close(fd);
        }
        const auto items = FileItem::listFolder(QUrl::fromLocalFile(dir.path()), false);
        QVERIFY(items);
        QCOMPARE(items->size(), 2);
        QSet<QString> urls;
        for (const FileItem &item : *items) {
            const QUrl url = item.url();
            urls.insert(url.toString(QUrl::FullyEncoded));
            // The bytes a system call gets, from the URL as the views and the copy hand it on.
            const QByteArray path = encodedFileName(localPathOf(QUrl(url.toString(QUrl::FullyEncoded))));
            const int fd = ::open(path.constData(), O_RDONLY);
            // The path is printed in hex because its bytes may not be printable.
            QVERIFY2(fd >= 0, path.toHex().constData());
            char buffer[16];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            ::close(fd);
            // Dropping the folder and the slash leaves the raw name, "a\xff" for instance, which
            // must equal the content just read.
            QCOMPARE(QByteArray(buffer, int(got)), path.mid(folder.size() + 1));
            QCOMPARE(FileItem::read(url)->path, item.path);
        }
        QCOMPARE(urls.size(), 2);
        // The odd byte is escaped as itself, %FF, and not as %EF%BF%BD, which is the other file.
        QVERIFY(urls.contains(QUrl::fromLocalFile(dir.path()).toString(QUrl::FullyEncoded) + "/a%FF"));
    }

    // A name's bytes, the path the browser holds for them and the file URL: each byte that is
    // not part of UTF-8 stands as U+DC00 + byte, and every form leads back to the same bytes.
    // Qt's own percent-encoding and file URLs are the oracle.
    void namesPathsAndURLs_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("path");
        // Byte 0xFF becomes U+DCFF. Such a code is half of a surrogate pair and on its own can't
        // come from valid UTF-8, so it can't be confused with a real character.
        const auto escaped = [](std::initializer_list<unsigned char> bytes) {
            QString text;
            for (unsigned char byte : bytes)
                text += QChar(char16_t(0xDC00 + byte));
            return text;
        };
        QTest::newRow("ASCII") << QByteArray("/tmp/report 000001.txt") << u"/tmp/report 000001.txt"_qs;
        QTest::newRow("URL delimiters") << QByteArray("/a b#c?d%e&f+g;h=i!j'(k)*,l@m:n[o]p~q")
                                        << u"/a b#c?d%e&f+g;h=i!j'(k)*,l@m:n[o]p~q"_qs;
        QTest::newRow("two, three, four bytes")
            << QByteArray("/\xc3\xa9t\xc3\xa9/\xe6\x95\xb0/\xf0\x9f\x98\x80")
            << QString::fromUtf8("/\xc3\xa9t\xc3\xa9/\xe6\x95\xb0/\xf0\x9f\x98\x80");
        // A real U+FFFD in a name is an ordinary character and must go back to its three bytes,
        // not be taken for a decoding error.
        QTest::newRow("U+FFFD itself") << QByteArray("/a\xef\xbf\xbd") << u"/a\uFFFD"_qs;
        QTest::newRow("not UTF-8") << QByteArray("/a\xff") << u"/a"_qs + escaped({0xFF});
        QTest::newRow("lead at the end") << QByteArray("/a\xc3") << u"/a"_qs + escaped({0xC3});
        // Two bytes of a three-byte character are followed by a slash. The slash must survive as a
        // separator and not be swallowed by the broken sequence.
        QTest::newRow("cut short") << QByteArray("/\xe6\x95/") << u"/"_qs + escaped({0xE6, 0x95}) + u"/"_qs;
        // A lenient decoder would read C0 AF as "/", which would put a separator into the path
        // that the file system doesn't see. The three-byte form in the next row is the same trap.
        QTest::newRow("overlong") << QByteArray("/\xc0\xaf") << u"/"_qs + escaped({0xC0, 0xAF});
        QTest::newRow("overlong three") << QByteArray("/\xe0\x80\xaf") << u"/"_qs + escaped({0xE0, 0x80, 0xAF});
        // These bytes would decode to U+D800, a surrogate, which UTF-8 doesn't allow; each byte is
        // escaped by itself.
        QTest::newRow("a surrogate") << QByteArray("/\xed\xa0\x80") << u"/"_qs + escaped({0xED, 0xA0, 0x80});
        // The sequence is well formed but would give U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << QByteArray("/\xf4\x90\x80\x80")
                                       << u"/"_qs + escaped({0xF4, 0x90, 0x80, 0x80});
        QTest::newRow("lone continuation") << QByteArray("/\x80x") << u"/"_qs + escaped({0x80}) + u"x"_qs;
        // Decoding has to pick up again right after the bad byte: one escaped unit, then the whole
        // emoji.
        QTest::newRow("bad byte, then a four-byte one")
            << QByteArray("/\xff\xf0\x9f\x98\x80") << u"/"_qs + escaped({0xFF}) + QString::fromUtf8("\xf0\x9f\x98\x80");
    }

    // Checks both directions for names and for URLs, the latter once as an object and once through
    // its text, since a URL may be stored or passed on as a string.
    void namesPathsAndURLs() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, path);
        QCOMPARE(decodedFileName(bytes), path);
        QCOMPARE(encodedFileName(path), bytes);
        const QUrl url = fileURLOf(path);
        QCOMPARE(url.toString(QUrl::FullyEncoded), u"file://"_qs + QString::fromLatin1(bytes.toPercentEncoding("/")));
        QCOMPARE(localPathOf(url), path);
        QCOMPARE(localPathOf(QUrl(url.toString(QUrl::FullyEncoded))), path);
        // Qt leaves sub-delimiters as they stand where our URLs escape them: they are other URLs.
        const bool delimiters = std::any_of(bytes.begin(), bytes.end(), [](char c) {
            return QByteArrayView("!$&'()*+,;=:@[]").contains(c);
        });
        // Bytes that are not UTF-8 don't survive Qt's conversion: "/a\xff" comes back as
        // "/a\xef\xbf\xbd". For those names Qt's URL is no measure, so they are left out here.
        if (QString::fromUtf8(bytes).toUtf8() == bytes && !delimiters) {
            QCOMPARE(url, QUrl::fromLocalFile(path));
            // Equal URLs must also hash alike, so that one made here and one made by Qt find the
            // same entry in a set or hash.
            QCOMPARE(qHash(url), qHash(QUrl::fromLocalFile(path)));
            QCOMPARE(localPathOf(QUrl::fromLocalFile(path)), path);
        }
    }

    // Any bytes at all: the path and the URL lead back to them.
    void anyBytesRoundTrip() {
        // The fixed seed gives the same names on each run, so a failure can be repeated.
        QRandomGenerator random(5);
        // Five chars hold the longest piece, four bytes, and its terminator. Broken pieces can
        // meet and become valid: "\xc3" followed by "\x80" is one proper character.
        const char pieces[][5] = {"a", "/", " ", "%", "\xc3\xa9", "\xe6\x95\xb0", "\xf0\x9f\x98\x80",
                                  "\xff", "\x80", "\xc3", "\xed\xa0\x80", "\xef\xbf\xbd", "#"};
        for (int round = 0; round < 2000; ++round) {
            QByteArray bytes("/");
            // Up to 11 pieces are added; with none, the path is just "/". About a third are single
            // random bytes from 1 to 255, leaving out zero because it can't occur in a path.
            for (int i = random.bounded(12); i > 0; --i)
                bytes += random.bounded(3) == 0 ? QByteArray(1, char(random.bounded(1, 256)))
                                                : QByteArray(pieces[random.bounded(int(std::size(pieces)))]);
            const QString path = decodedFileName(bytes);
            QCOMPARE(encodedFileName(path), bytes);
            QCOMPARE(localPathOf(fileURLOf(path)), path);
        }
    }

    void listingErrors() {
        QTemporaryDir dir;
        auto missing = FileItem::listFolder(QUrl::fromLocalFile(dir.filePath(u"gone"_qs)), false);
        QVERIFY(!missing);
        // The error carries the system's own errno value, so callers can tell a missing folder
        // from a refused one.
        QCOMPARE(missing.error().code, ENOENT);
    }

    // Root reads every folder: a child that has given up its rights lists a folder it may not
    // read and gets the system's refusal.
    void listingWithoutPermission() {
        QTemporaryDir dir;
        const QString locked = dir.filePath(u"locked"_qs);
        QVERIFY(QDir().mkdir(locked));
        // Only the owner may enter the folder. The parent is opened to others right after, so that
        // the refusal comes from this folder and not from the way to it.
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0700) == 0);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        // Rights given up can't be regained, so a child process does it and the test process keeps
        // its own. The child leaves through _exit, which skips destructors: the temporary folder
        // stays for the parent to use and remove.
        const pid_t child = ::fork();
        if (child == 0) {
            // The group goes first, because after setuid the process no longer has the right to
            // change it. Exit code 100 means the rights could not be given up.
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(100);
            // The child reports through its exit code: 0 if the folder was listed, 13 if it was
            // refused with EACCES, 101 for another error.
            auto listing = FileItem::listFolder(QUrl::fromLocalFile(locked), false);
            ::_exit(listing ? 0 : (listing.error().code == EACCES ? 13 : 101));
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // A child killed by a signal has no exit code, so this must hold before the code is read.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 13);
    }

    // The input has Zeta before alpha, b before a and file10 before file9, so the expected orders
    // can't come from stability alone.
    void sortOrders() {
        const QDateTime old = QDateTime::fromSecsSinceEpoch(1000);
        const QDateTime recent = QDateTime::fromSecsSinceEpoch(5000);
        const QList<FileItem> items = {
            item(u"b"_qs, false, 10, recent), item(u"a"_qs, false, 10, old),
            item(u"big"_qs, false, 99),       item(u"Zeta"_qs, true),
            item(u"alpha"_qs, true),          item(u"file10"_qs, false, 1, old),
            item(u"file9"_qs, false, 1, old)};
        // Largest first, yet folders lead and equal sizes fall back to ascending names: a before b
        // at 10 bytes. Digits count as numbers, so file9 stands before file10.
        QCOMPARE(sorted(items, {FileSortKey::size, false}),
                 (QStringList{u"alpha"_qs, u"Zeta"_qs, u"big"_qs, u"a"_qs, u"b"_qs, u"file9"_qs,
                              u"file10"_qs}));
        // Descending order turns the names round within folders and within files, but folders
        // still come first.
        QCOMPARE(sorted(items, {FileSortKey::name, false}),
                 (QStringList{u"Zeta"_qs, u"alpha"_qs, u"file10"_qs, u"file9"_qs, u"big"_qs,
                              u"b"_qs, u"a"_qs}));
        QCOMPARE(sorted(items, {FileSortKey::name, true}),
                 (QStringList{u"alpha"_qs, u"Zeta"_qs, u"a"_qs, u"b"_qs, u"big"_qs, u"file9"_qs,
                              u"file10"_qs}));
        // No date sorts as the oldest.
        QCOMPARE(sorted(items, {FileSortKey::modified, true}).mid(2, 2),
                 (QStringList{u"big"_qs, u"a"_qs}));
        // Keys are matched exactly: "kind" is known, while "Name" with a capital gives nothing.
        QCOMPARE(fileSortKey(u"kind"), FileSortKey::kind);
        QCOMPARE(fileSortKey(u"Name"), std::nullopt);
    }

    // A long list is sorted in parallel runs: the same order as one stable sort, equal names
    // ("File 3" and "file 3" differ only in case) kept in their listed order.
    void longSortIsStable() {
        QList<FileItem> items;
        for (int i = 0; i < 20000; ++i) {
            // Multiplying by 7919, which shares no factor with 3000, scatters the numbers. Names
            // repeat every 3000 items: 3000 and 6000 both give "file 0", and both are files.
            const QString name = (i % 2 ? u"File %1"_qs : u"file %1"_qs).arg((i * 7919) % 3000);
            items << item(name, i % 11 == 0, i % 13);
            // The index in the path tells items with equal names apart; comparing names alone
            // could not show that two of them had changed places.
            items.last().path = u"/x/%1/"_qs.arg(i) + name;
        }
        for (const FileSort sort :
             {FileSort{FileSortKey::name, true}, FileSort{FileSortKey::size, false}}) {
            QList<FileItem> expected = items;
            std::stable_sort(
                expected.begin(), expected.end(),
                [&](const FileItem &a, const FileItem &b) { return goesBefore(a, b, sort); });
            QList<FileItem> actual = items;
            // Sorts in place, so it works on a copy and the next sort order starts from the same
            // list.
            sortItems(actual, sort);
            QCOMPARE(actual.size(), expected.size());
            for (qsizetype i = 0; i < actual.size(); ++i)
                QCOMPARE(actual[i].path, expected[i].path);
        }
    }

    void countTexts_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 items") << qint64(0) << u"item"_qs << u"0 items"_qs;
        QTest::newRow("1 file") << qint64(1) << u"file"_qs << u"1 file"_qs;
        QTest::newRow("grouped") << qint64(1234) << u"result"_qs << u"1,234 results"_qs;
        QTest::newRow("other noun") << qint64(2) << u"photo"_qs << u"2 photos"_qs;
    }
    // The noun is passed in the singular. Zero takes the plural, and only 1 keeps the noun as it
    // is.
    void countTexts() {
        QFETCH(qint64, count);
        QFETCH(QString, noun);
        QFETCH(QString, expected);
        QCOMPARE(countText(count, noun), expected);
    }

    void dates() {
        // Only the start is compared, because what follows depends on the time of the run.
        QCOMPARE(fileDateFormatter().string(QDateTime::currentDateTime()).left(5), u"Today"_qs);
    }

    void freeNames_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asCopy");
        QTest::addColumn<QString>("expected");
        const QStringList reports{u"Report.pdf"_qs, u"Report 2.pdf"_qs};
        // The first free number is taken: the plain name and 2 exist, so 3 is next. It goes before
        // the extension.
        QTest::newRow("numbered") << reports << u"Report.pdf"_qs << false << u"Report 3.pdf"_qs;
        QTest::newRow("copy") << reports << u"Report.pdf"_qs << true << u"Report copy.pdf"_qs;
        QTest::newRow("copy 2") << (reports + QStringList{u"Report copy.pdf"_qs})
                                << u"Report.pdf"_qs << true << u"Report copy 2.pdf"_qs;
        QTest::newRow("free") << QStringList{} << u"untitled folder"_qs << false
                              << u"untitled folder"_qs;
        // A copy gets the word "copy" even when the name itself is free.
        QTest::newRow("free copy")
            << QStringList{} << u"untitled folder"_qs << true << u"untitled folder copy"_qs;
        // The leading dot doesn't start an extension, so the number goes at the end and not in
        // front of ".bashrc".
        QTest::newRow("dot-name") << QStringList{u".bashrc"_qs} << u".bashrc"_qs << false
                                  << u".bashrc 2"_qs;
        QTest::newRow("dot-name copy")
            << QStringList{} << u".bashrc"_qs << true << u".bashrc copy"_qs;
        // Only the part after the last dot counts as the extension, so the number lands between
        // "tar" and "gz".
        QTest::newRow("two dots") << QStringList{u"a.tar.gz"_qs} << u"a.tar.gz"_qs << false
                                  << u"a.tar 2.gz"_qs;
    }
    void freeNames() {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(bool, asCopy);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // The names in use are read from the folder itself, so they have to exist as files before
        // uniqueURL is asked.
        for (const QString &file : existing)
            touch(dir.filePath(file));
        QCOMPARE(uniqueURL(name, QUrl::fromLocalFile(dir.path()), asCopy),
                 QUrl::fromLocalFile(dir.filePath(expected)));
    }

    void containment_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        QTest::newRow("itself") << u"/media/Data/"_qs << u"/media/Data"_qs << true;
        QTest::newRow("below") << u"/media/Data/a/b"_qs << u"/media/Data"_qs << true;
        // "/media/Data2" begins with the text "/media/Data", so a plain prefix test would wrongly
        // accept it; the match must end at a slash.
        QTest::newRow("sibling prefix") << u"/media/Data2"_qs << u"/media/Data"_qs << false;
        // The dots resolve to /media/Other, so the path has to be cleaned before it is compared.
        QTest::newRow("dots") << u"/media/Data/x/../../Other"_qs << u"/media/Data"_qs << false;
        // The root already ends in a slash; adding another before comparing would shut out every
        // path.
        QTest::newRow("root") << u"/anything"_qs << u"/"_qs << true;
    }
    void containment() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, inside);
        QCOMPARE(isInside(QUrl::fromLocalFile(path), QUrl::fromLocalFile(folder)), inside);
    }

    void foldersChangedKeepsFirstOccurrences() {
        // The spy has to be connected before the post, or the signal could be missed.
        QSignalSpy spy(&FolderChanges::shared(), &FolderChanges::foldersChanged);
        // Trailing slashes and "/./" are cleaned before comparing, so four URLs shrink to two, in
        // the order of first appearance: /b, then /a.
        postFoldersChanged({QUrl::fromLocalFile(u"/b/"_qs), QUrl::fromLocalFile(u"/a"_qs),
                            QUrl::fromLocalFile(u"/b"_qs), QUrl::fromLocalFile(u"/a/./"_qs)});
        QCOMPARE(spy.count(), 0); // never within the caller's own turn
        // Runs the event loop until the queued signal arrives; one signal carries the whole list.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QList<QUrl>>(),
                 (QList<QUrl>{QUrl::fromLocalFile(u"/b"_qs), QUrl::fromLocalFile(u"/a"_qs)}));
    }

    // A burst of changes gives one call; so does deleting the watched folder. A folder that
    // can't be opened is not watched.
    void watcher() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"watched"_qs);
        QVERIFY(QDir().mkdir(folder));
        FolderWatcher watcher;
        int calls = 0;
        watcher.onChange = [&] { ++calls; };
        watcher.watch(QUrl::fromLocalFile(folder));
        QVERIFY(watcher.isWatching());
        // Creating and writing 50 files and renaming one makes a long run of events that must be
        // merged into a single call.
        for (int i = 0; i < 50; ++i)
            touch(folder + u"/f"_qs + QString::number(i));
        QFile::rename(folder + u"/f0"_qs, folder + u"/g0"_qs);
        QTRY_COMPARE(calls, 1);
        QTest::qWait(400); // a second call would come 0.25 s after a late event
        QCOMPARE(calls, 1);
        QVERIFY(QDir(folder).removeRecursively());
        QTRY_COMPARE(calls, 2);
        // The folder is gone by now, so watching it again must leave the watcher idle.
        watcher.watch(QUrl::fromLocalFile(folder));
        QVERIFY(!watcher.isWatching());
    }

    void preferences() {
        // The values go straight into the store, past FilePreferences, so that reload has
        // something to pick up. "grid" is no known view mode and must read back as list.
        UserDefaults::standard().setValue(QString::fromLatin1(FilePreferences::viewModeKey), u"grid"_qs);
        UserDefaults::standard().setValue(QString::fromLatin1(FilePreferences::showHiddenKey), true);
        FilePreferences::shared().reload();
        QCOMPARE(FilePreferences::shared().viewMode(), FilePreferences::ViewMode::list);
        QVERIFY(FilePreferences::shared().showHidden());
        // The setters write through to the store, which is why the checks below look there without
        // a separate save.
        FilePreferences::shared().setViewMode(FilePreferences::ViewMode::icons);
        FilePreferences::shared().setShowHidden(false);
        QCOMPARE(UserDefaults::standard().string(QString::fromLatin1(FilePreferences::viewModeKey)), u"icons"_qs);
        QCOMPARE(UserDefaults::standard().boolValue(QString::fromLatin1(FilePreferences::showHiddenKey)), false);
    }

    void volumeFacts() {
        QTemporaryDir dir;
        QVERIFY(!VolumeFacts::read(QUrl::fromLocalFile(dir.filePath(u"gone"_qs))));
        auto facts = VolumeFacts::read(QUrl::fromLocalFile(dir.path()));
        QVERIFY(facts);
        // The root is the volume's top folder, so the folder asked about must lie inside it or be
        // it.
        QVERIFY(isInside(QUrl::fromLocalFile(dir.path()), facts->root));
        QVERIFY(!facts->fileSystemType.isEmpty());
        QVERIFY(facts->availableBytes.has_value());
        // Another spelling of the same folder must give the same identifier, as it depends on the
        // volume and not on the path text.
        QCOMPARE(facts->identifier,
                 VolumeFacts::read(QUrl::fromLocalFile(dir.filePath(u"."_qs)))->identifier);
    }
};

// Runs on a core application without a window system, which still has the event loop that the
// signal and watcher tests wait on.
QTEST_GUILESS_MAIN(FileItemTest)
#include "FileItem_qtest.moc"
