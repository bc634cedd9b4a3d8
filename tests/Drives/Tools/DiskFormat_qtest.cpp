/*
 * Checks how DiskFormat cleans a typed volume name and how it is looked up from other names. The
 * sanitizing test is table-driven: the _data slot fills rows of format, typed text and expected
 * text, and Qt Test then calls the test slot once per row, which fetches the columns by the names
 * given there. The mapping test walks its own table in a plain loop, so its first mismatch ends
 * the slot.
 */
#include "Drives/Tools/DiskFormat.h"

#include <QTest>

using namespace Tarsel;

// Test columns travel as QVariant, so the type has to be known to the meta-type system before
// addColumn and QFETCH can use it. The macro has to stand at global scope, hence the qualified
// name.
Q_DECLARE_METATYPE(Tarsel::DiskFormat)

class DiskFormatTest : public QObject {
    Q_OBJECT

private slots:
    void sanitizesNames_data() {
        QTest::addColumn<DiskFormat>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        const QString colonAndQuestion = QStringLiteral("  My: Disk?  ");
        QTest::newRow("ntfs drops the Windows characters")
            << DiskFormat(DiskFormat::ntfs) << colonAndQuestion << "My Disk";
        QTest::newRow("exfat as well")
            << DiskFormat(DiskFormat::exfat) << colonAndQuestion << "My Disk";
        QTest::newRow("fat32 in capitals")
            << DiskFormat(DiskFormat::fat32) << colonAndQuestion << "MY DISK";
        QTest::newRow("apfs drops only the colon")
            << DiskFormat(DiskFormat::apfs) << colonAndQuestion << "My Disk?";
        QTest::newRow("hfs as well")
            << DiskFormat(DiskFormat::hfs) << colonAndQuestion << "My Disk?";
        QTest::newRow("every Windows character")
            << DiskFormat(DiskFormat::ntfs) << QStringLiteral("a\\b/c:d*e?f\"g<h>i|j")
            << "abcdefghij";
        QTest::newRow("control and format characters")
            << DiskFormat(DiskFormat::exfat) << QStringLiteral("a\tb\u0007c\u200Bd\u00ADe")
            << "abcde"; // the tab is a control character too
        // Order matters here: the full stops go first ("myphotos diskx"), then the cut at 11
        // characters leaves "myphotos di".
        QTest::newRow("fat32 without full stops, cut at 11, no trailing space")
            << DiskFormat(DiskFormat::fat32) << QStringLiteral("my.photos disk.x") << "MYPHOTOS DI";
        // The first 11 characters are the ten letters and the space, so trimming has to happen
        // after the cut too.
        QTest::newRow("a cut that leaves a space drops it")
            << DiskFormat(DiskFormat::fat32) << QStringLiteral("abcdefghij k") << "ABCDEFGHIJ";
        // The sharp s grows into two letters, so the result is longer than the input.
        QTest::newRow("full Unicode capitals")
            << DiskFormat(DiskFormat::fat32) << QStringLiteral("straße") << "STRASSE";
        QTest::newRow("empty ntfs") << DiskFormat(DiskFormat::ntfs) << QString() << "Untitled";
        QTest::newRow("blank fat32")
            << DiskFormat(DiskFormat::fat32) << QStringLiteral(" \t ") << "UNTITLED";
        QTest::newRow("only forbidden")
            << DiskFormat(DiskFormat::exfat) << QStringLiteral("::??\u0001") << "Untitled";
        QTest::newRow("only full stops in fat32")
            << DiskFormat(DiskFormat::fat32) << QStringLiteral("...") << "UNTITLED";
        const QString forty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");
        QTest::newRow("40 as ntfs") << DiskFormat(DiskFormat::ntfs) << forty << forty.left(32);
        QTest::newRow("40 as exfat") << DiskFormat(DiskFormat::exfat) << forty << forty.left(15);
        // Characters, not code units: a flag is two code points, four code units.
        const QString flags = QString(QStringLiteral("🇩🇪")).repeated(16);
        // Cutting at 15 code units would keep three flags and split the fourth; counting graphemes
        // keeps 15 whole flags, which are 60 code units.
        QTest::newRow("graphemes")
            << DiskFormat(DiskFormat::exfat) << flags << QString(QStringLiteral("🇩🇪")).repeated(15);
    }
    void sanitizesNames() {
        QFETCH(DiskFormat, format);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QCOMPARE(format.sanitizedName(typed), written);
    }

    void mapsFileSystemNames() {
        // The lookup is exact: "ntfs" in lower case finds nothing. All three FAT sizes fold into
        // fat32.
        const std::pair<const char *, std::optional<DiskFormat>> cases[] = {
            {"NTFS", DiskFormat::ntfs},
            {"exFAT", DiskFormat::exfat},
            {"FAT32", DiskFormat::fat32},
            {"FAT16", DiskFormat::fat32},
            {"FAT12", DiskFormat::fat32},
            {"APFS", DiskFormat::apfs},
            {"Mac OS Extended", DiskFormat::hfs},
            {"ntfs", std::nullopt},
            {"ext4", std::nullopt},
            {"MS-DOS FAT32", std::nullopt},
        };
        for (const auto &[name, format] : cases) {
            QCOMPARE(DiskFormat::fromFileSystemName(name), format);
        }
        for (DiskFormat format : DiskFormat::allCases()) {
            QCOMPARE(DiskFormat::fromRawValue(format.rawValue()), format);
        }
    }
};

QTEST_GUILESS_MAIN(DiskFormatTest)
#include "DiskFormat_qtest.moc"
