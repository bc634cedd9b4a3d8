// The drop rule over made-up volume facts: every case of refusing, copying and moving, and the
// offered actions of the drag (a Copy-only source, one without move).
#include "Files/Views/DropRule.h"
#include "Files/Views/FileViews.h"

#include <QtTest>

using namespace Tarsel;

// addColumn and QFETCH carry values through Qt's meta-type system, which has to know the type. The
// macro must stand outside any namespace.
Q_DECLARE_METATYPE(Tarsel::DropOperation)

namespace {

QUrl url(const char *path) {
    return QUrl::fromLocalFile(QString::fromUtf8(path));
}

// /a and /a/... on volume 1 at "/"; /b on volume 2 at /b; /bind is a bind mount of volume 1's
// /a/bound (same identifier, another root); /nofacts can't be read; /noid has no identifier.
std::optional<VolumeFacts> facts(const QUrl &item) {
    const QString path = item.toLocalFile();
    VolumeFacts facts;
    if (path.startsWith(u"/nofacts"))
        return std::nullopt;
    // "/bind" begins with "/b" too, so both volumes land here and are told apart inside: /b/x gets
    // root /b and identifier 2, /bind/x gets root /bind and identifier 1.
    if (path.startsWith(u"/b")) {
        facts.root = QUrl::fromLocalFile(u"/b"_qs);
        facts.identifier = path.startsWith(u"/bind") ? 1 : 2;
        if (path.startsWith(u"/bind"))
            facts.root = QUrl::fromLocalFile(u"/bind"_qs);
        return facts;
    }
    facts.root = QUrl::fromLocalFile(u"/"_qs);
    // For /noid only the root is filled in, which leaves the rule nothing but the root to compare.
    if (!path.startsWith(u"/noid"))
        facts.identifier = 1;
    return facts;
}

} // namespace

// Qt Test calls rule() and offeredActions() once for each row that the function of the same name
// ending in _data adds.
class DropRuleTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QUrl>("target");
        QTest::addColumn<bool>("otherTable");
        QTest::addColumn<bool>("copyKey");
        QTest::addColumn<bool>("moveKey");
        QTest::addColumn<DropOperation>("expected");
        using O = DropOperation;
        const QList<QUrl> folder{url("/a/f")};
        // The copy key is held in this row and the next because it lifts the refusal for an item's
        // own folder; what still refuses the drop is that the target is the dragged folder or lies
        // inside it.
        QTest::newRow("onto itself") << folder << url("/a/f") << false << true << false << O::none;
        QTest::newRow("into itself") << folder << url("/a/f/g") << false << true << false << O::none;
        // "/a/f2" begins with the text "/a/f", so comparing bare prefixes without the separator
        // would wrongly refuse this drop.
        QTest::newRow("sibling name is not inside") << folder << url("/a/f2") << false << false << false << O::move;
        QTest::newRow("own folder refused") << folder << url("/a") << false << false << false << O::none;
        QTest::newRow("own folder with copy duplicates") << folder << url("/a") << false << true << false << O::copy;
        QTest::newRow("same volume moves") << folder << url("/a/x") << false << false << false << O::move;
        QTest::newRow("same volume, copy key") << folder << url("/a/x") << false << true << false << O::copy;
        QTest::newRow("other volume copies") << folder << url("/b/x") << false << false << false << O::copy;
        // The move key counts only between tables. Within one table the volumes decide, so this
        // row gives the same result as the one before.
        QTest::newRow("other volume, move key copies") << folder << url("/b/x") << false << false << true << O::copy;
        // Both sides have identifier 1, but their roots are "/" and "/bind". A rename can't cross
        // from one mount to another, so an equal identifier alone must not lead to a move.
        QTest::newRow("bind mount copies") << folder << url("/bind/x") << false << false << false << O::copy;
        QTest::newRow("no identifier, same root moves") << QList<QUrl>{url("/noid/f")} << url("/a/x") << false << false << false << O::move;
        // One operation covers the whole drag: a single item whose facts can't be read turns the
        // drop into a copy for all of them, /a/f included.
        QTest::newRow("item without facts copies") << QList<QUrl>{url("/a/f"), url("/nofacts/f")} << url("/a/x") << false << false << false << O::copy;
        QTest::newRow("target without facts refused") << folder << url("/nofacts/x") << false << false << false << O::none;
        QTest::newRow("tables: plain copies") << folder << url("/a/x") << true << false << false << O::copy;
        // The item is on volume 1 and the target on volume 2, yet the result is a move: between
        // tables the key decides, not the volumes.
        QTest::newRow("tables: move key moves") << folder << url("/b/x") << true << false << true << O::move;
        QTest::newRow("tables: both keys copy") << folder << url("/a/x") << true << true << true << O::copy;
        QTest::newRow("tables: own folder refused") << folder << url("/a") << true << false << true << O::none;
        QTest::newRow("nothing dragged") << QList<QUrl>{} << url("/a") << false << false << false << O::none;
        // /a/f already lies in /a but /a/y/g does not. The own-folder refusal needs every item to
        // come from the target, so this mixed drag goes through.
        QTest::newRow("one from elsewhere") << QList<QUrl>{url("/a/f"), url("/a/y/g")} << url("/a") << false << false << false << O::move;
    }
    void rule() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QUrl, target);
        QFETCH(bool, otherTable);
        QFETCH(bool, copyKey);
        QFETCH(bool, moveKey);
        QFETCH(DropOperation, expected);
        // The made-up facts() stands in as the reader, so none of these paths has to exist on the
        // disk.
        QCOMPARE(dropOperation(urls, target, otherTable, {copyKey, moveKey}, facts), expected);
    }

    // Keys by meaning (Ctrl copies, Shift moves between tables), and what the drag offers: a
    // move the source doesn't offer becomes a copy where it offers that, else it is refused.
    void offeredActions_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("expected");
        const int copyMove = Qt::CopyAction | Qt::MoveAction;
        QTest::newRow("move") << 0 << copyMove << int(Qt::MoveAction);
        QTest::newRow("ctrl copies") << int(Qt::ControlModifier) << copyMove << int(Qt::CopyAction);
        QTest::newRow("copy-only source") << 0 << int(Qt::CopyAction) << int(Qt::CopyAction);
        // Ctrl asks for a copy that the source doesn't offer. The fallback goes from move to copy
        // only, so the drop is ignored and does not become a move.
        QTest::newRow("move-only source, copy") << int(Qt::ControlModifier) << int(Qt::MoveAction) << int(Qt::IgnoreAction);
        QTest::newRow("link only") << 0 << int(Qt::LinkAction) << int(Qt::IgnoreAction);
    }
    void offeredActions() {
        QFETCH(int, modifiers);
        QFETCH(int, offered);
        QFETCH(int, expected);
        // The hook is static and stays set after this function returns, so the lambda captures the
        // value and not a reference to the local. Each row sets it anew.
        FileViews::queryKeyboardModifiers = [modifiers] { return Qt::KeyboardModifiers(modifiers); };
        QTemporaryDir folder;
        // Both folders share one temporary folder and so one volume, and c is not the parent of
        // a/b: without keys the rule answers move, and the rows then vary only keys and offers.
        QDir(folder.path()).mkpath(u"a/b"_qs);
        QDir(folder.path()).mkpath(u"c"_qs);
        FileViews views;
        // The facts cache is shared by all FileViews objects; emptying it keeps a row from using
        // what an earlier one read.
        FileViews::volumeFacts().clear();
        QCOMPARE(views.dropAction({QUrl::fromLocalFile(folder.filePath(u"a/b"_qs))},
                                  QUrl::fromLocalFile(folder.filePath(u"c"_qs)), false, offered),
                 expected);
    }

    // One drag reads each item's facts once, however often the pointer moves.
    void factsReadOncePerDrag() {
        int reads = 0;
        VolumeFactsCache cache([&reads](const QUrl &item) {
            ++reads;
            return facts(item);
        });
        // The lambda refers to the one cache, so what a call reads is still there for the next
        // call.
        const auto reader = [&cache](const QUrl &item) { return cache(item); };
        for (int move = 0; move < 5; ++move)
            dropOperation({url("/a/f"), url("/a/g")}, url("/a/x"), false, {}, reader);
        // Five moves ask about /a/f, /a/g and the target /a/x each time, but each is read only on
        // the first: 3 reads, not 15.
        QCOMPARE(reads, 3);
        cache.clear();
        dropOperation({url("/a/f")}, url("/a/x"), false, {}, reader);
        // After clear(), /a/f and /a/x are read again: 3 + 2 = 5.
        QCOMPARE(reads, 5);
    }
};

QTEST_GUILESS_MAIN(DropRuleTest)
#include "DropRule_qtest.moc"
