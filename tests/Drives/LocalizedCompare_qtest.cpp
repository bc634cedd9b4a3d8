// The shared name comparison: numbers by value, case ignored, accents counted, the same order
// from compare() and from the sort keys, whatever the process's locale (the test runs under
// LANG=C.UTF-8 and under de_DE.UTF-8).
#include "Drives/LocalizedCompare.h"

#include <QtTest>

#include <algorithm>

using Tarsel::LocalizedCompare;

class LocalizedCompareTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a language and two names, the first of which must sort strictly before the
    // second. The language is part of the row name because both languages run the same pairs.
    void orders_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        for (const char *language : {"en", "de"}) {
            QTest::addRow("%s 9<10", language) << language << "file9"
                                               << "file10";
            // Together with the next row this shows that case can't outweigh the number: 9 comes
            // before 10 whichever name has the capital.
            QTest::addRow("%s a9<A10", language) << language << "a9"
                                                 << "A10";
            QTest::addRow("%s A9<a10", language) << language << "A9"
                                                 << "a10";
            QTest::addRow("%s photo 2<photo 10", language) << language << "photo 2.jpg"
                                                           << "photo 10.jpg";
            // Unlike case, an accent alone must make a difference: the result has to be below 0,
            // not 0.
            QTest::addRow("%s resume<résumé", language) << language << "resume"
                                                        << "résumé";
            // By character code C (0x43) would come before b (0x62), so a plain string comparison
            // fails this row.
            QTest::addRow("%s b<C", language) << language << "b"
                                              << "C";
        }
        // By character code ä (U+00E4) would come after b (U+0062); German order puts it with a.
        QTest::addRow("de ä before b") << "de"
                                       << "äpfel"
                                       << "birnen";
    }
    void orders() {
        QFETCH(QString, language);
        QFETCH(QString, before);
        QFETCH(QString, after);
        LocalizedCompare compare(language);
        QVERIFY(compare.compare(before, after) < 0);
        // The swapped call guards against a comparison that is negative for any two different
        // names.
        QVERIFY(compare.compare(after, before) > 0);
        QVERIFY(LocalizedCompare::compareKeys(compare.sortKey(before), compare.sortKey(after)) < 0);
    }

    void caseAloneIsEqual() {
        LocalizedCompare compare(QStringLiteral("en"));
        QCOMPARE(compare.compare(u"Report.PDF", u"report.pdf"), 0);
        // The keys themselves must be equal, not merely compare as equal, so no trace of the case
        // may remain in them.
        QCOMPARE(compare.sortKey(u"Report.PDF"), compare.sortKey(u"report.pdf"));
    }

    // Sorting by keys and sorting by compare() give one order over names that mix case, digits,
    // accents and punctuation.
    void keysAgreeWithCompare() {
        const QStringList names = {u"a10"_qs,   u"A9"_qs,    u"a9b"_qs,     u"Zebra"_qs,
                                   u"zèbre"_qs, u"_x"_qs,    u".bashrc"_qs, u"10"_qs,
                                   u"9"_qs,     u"Äpfel"_qs, u"apfel"_qs,   u"x 2"_qs,
                                   u"x 10"_qs,  u"x-1"_qs,   u"ß"_qs,       u"ss"_qs};
        for (const char *language : {"en", "de", "tr"}) {
            LocalizedCompare compare(QString::fromLatin1(language));
            QStringList byCompare = names, byKey = names;
            // Both sorts are stable and start from the same list, so names that compare equal keep
            // their input order in both, and a difference between the results can only come from
            // the comparisons.
            std::stable_sort(byCompare.begin(), byCompare.end(),
                             [&](auto &a, auto &b) { return compare.compare(a, b) < 0; });
            std::stable_sort(byKey.begin(), byKey.end(), [&](auto &a, auto &b) {
                return LocalizedCompare::compareKeys(compare.sortKey(a), compare.sortKey(b)) < 0;
            });
            QCOMPARE(byKey, byCompare);
        }
    }
};

QTEST_GUILESS_MAIN(LocalizedCompareTest)
#include "LocalizedCompare_qtest.moc"
