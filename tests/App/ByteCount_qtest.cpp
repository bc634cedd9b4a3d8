/*
 * Checks byteCountText against a table of byte counts and the exact text expected for each. Qt
 * runs texts once per row that texts_data adds, after initTestCase has fixed the default locale.
 */
#include "App/ByteCount.h"

#include <QLocale>
#include <QTest>

using namespace Tarsel;

// The file-style byte count: singular byte, decimal units, the decimals each unit keeps, the
// carry into the next unit at 1,000, and the sign.
class ByteCountTest : public QObject {
    Q_OBJECT

private slots:
    // Text formatted through the default locale then has the point of "1.6 MB" even on a machine
    // set to another language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void texts_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "Zero KB";
        QTest::newRow("one") << qint64(1) << "1 byte";
        QTest::newRow("under a kilobyte") << qint64(999) << "999 bytes";
        QTest::newRow("a kilobyte") << qint64(1000) << "1 KB";
        QTest::newRow("kilobytes round") << qint64(12'345) << "12 KB";
        // 999,600 bytes are 999.6 KB, which rounds to 1,000 without decimals; the text must then
        // move up to "1 MB" and not read "1000 KB".
        QTest::newRow("kilobytes carry") << qint64(999'600) << "1 MB";
        QTest::newRow("megabytes, one decimal") << qint64(1'550'000) << "1.6 MB";
        QTest::newRow("gigabytes, two decimals") << qint64(1'234'567'890) << "1.23 GB";
        QTest::newRow("trailing zeros dropped") << qint64(1'500'000'000) << "1.5 GB";
        QTest::newRow("terabytes") << qint64(2'000'000'000'000) << "2 TB";
        QTest::newRow("negative") << qint64(-12'345) << "-12 KB";
    }
    void texts() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(byteCountText(bytes), text);
    }
};

QTEST_GUILESS_MAIN(ByteCountTest)
#include "ByteCount_qtest.moc"
