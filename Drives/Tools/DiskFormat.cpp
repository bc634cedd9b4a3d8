/*
 * Maps the file systems an erase can write to their names and texts, and turns typed text into a
 * volume name. Raw values and file-system names are compared exactly, and anything else gives no
 * format. sanitizedName() relies on the helpers at the top for trimming and cutting, and on
 * maxNameLength() for the limit.
 */
#include "Drives/Tools/DiskFormat.h"

#include "Platform/Bundle/Localized.h"

#include <QTextBoundaryFinder>

namespace Tarsel {
namespace {

bool isBlank(char32_t c) {
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

// Works on code points rather than UTF-16 units, so a character stored as a surrogate pair is
// tested whole. A text of blanks alone ends with first == last and gives an empty string.
QString trimmedBlanks(const QString &text) {
    const QList<uint> points = text.toUcs4();
    qsizetype first = 0;
    qsizetype last = points.size();
    while (first < last && isBlank(points[first])) {
        ++first;
    }
    while (last > first && isBlank(points[last - 1])) {
        --last;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()) + first,
                             last - first);
}

// The first `count` grapheme clusters of `text`.
QString firstCharacters(const QString &text, int count) {
    // Cuts between graphemes, so a letter with a combining accent counts as one and isn't split.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    qsizetype end = 0;
    while (seen < count) {
        const qsizetype next = finder.toNextBoundary();
        // No boundary is left: the text has fewer than `count` clusters and stays whole.
        if (next < 0) {
            return text;
        }
        end = next;
        ++seen;
    }
    return text.left(end);
}

} // namespace

const std::vector<DiskFormat> &DiskFormat::allCases() {
    // fromRawValue() searches this list, so a format missing here can't be found by its raw value.
    static const std::vector<DiskFormat> cases = {ntfs, exfat, fat32, apfs, hfs};
    return cases;
}

std::optional<DiskFormat> DiskFormat::fromRawValue(const QString &raw) {
    for (DiskFormat format : allCases()) {
        if (format.rawValue() == raw) {
            return format;
        }
    }
    return std::nullopt;
}

std::optional<DiskFormat> DiskFormat::fromFileSystemName(const std::string &name) {
    if (name == "NTFS") {
        return ntfs;
    }
    if (name == "exFAT") {
        return exfat;
    }
    // All three FAT variants lead to the one FAT format offered, so a FAT16 drive gives fat32.
    if (name == "FAT32" || name == "FAT16" || name == "FAT12") {
        return fat32;
    }
    if (name == "APFS") {
        return apfs;
    }
    if (name == "Mac OS Extended") {
        return hfs;
    }
    return std::nullopt;
}

QString DiskFormat::rawValue() const {
    switch (value_) {
    case ntfs:
        return QStringLiteral("ntfs");
    case exfat:
        return QStringLiteral("exfat");
    case fat32:
        return QStringLiteral("fat32");
    case apfs:
        return QStringLiteral("apfs");
    case hfs:
        return QStringLiteral("hfs");
    }
    return {};
}

QString DiskFormat::title() const {
    switch (value_) {
    case ntfs:
        return QStringLiteral("NTFS");
    case exfat:
        return QStringLiteral("exFAT");
    case fat32:
        return QStringLiteral("FAT32");
    case apfs:
        return QStringLiteral("APFS");
    case hfs:
        return QStringLiteral("Mac OS Extended");
    }
    return {};
}

QString DiskFormat::detail() const {
    switch (value_) {
    case ntfs:
        return Tarsel::localized("Windows PCs, and computers with Tarsel. Best for Windows drives.");
    case exfat:
        return Tarsel::localized("Linux and Windows without extra software, most TVs and cameras.");
    case fat32:
        return Tarsel::localized("The oldest devices. Files can't be larger than 4 GB.");
    case apfs:
        return Tarsel::localized("Macs only (macOS 10.13 or later).");
    case hfs:
        return Tarsel::localized("Older Macs and Time Machine on older macOS.");
    }
    return {};
}

std::string DiskFormat::personality() const {
    switch (value_) {
    case ntfs:
    case exfat:
        return "ExFAT";
    case fat32:
        return "MS-DOS FAT32";
    case apfs:
        return "APFS";
    case hfs:
        return "JHFS+";
    }
    return {};
}

int DiskFormat::maxNameLength() const {
    switch (value_) {
    case ntfs:
        return 32;
    case exfat:
        return 15;
    case fat32:
        return 11;
    case apfs:
    case hfs:
        return 63;
    }
    return 0;
}

QString DiskFormat::sanitizedName(const QString &typed) const {
    const bool windows = value_ == ntfs || value_ == exfat || value_ == fat32;
    const QString forbidden = windows ? QStringLiteral("\\/:*?\"<>|") : QStringLiteral(":");
    QString kept;
    for (char32_t c : typed.toUcs4()) {
        // The limit to ASCII keeps the cast to 16 bits from mistaking a character: U+1003A would
        // be cut down to U+003A, the colon.
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            (c < 0x80 && forbidden.contains(QChar(static_cast<char16_t>(c))))) {
            continue;
        }
        kept += QString::fromUcs4(&c, 1);
    }
    QString name = trimmedBlanks(kept);
    // Capitals come before the cut because they can lengthen a name: "ß" becomes "SS".
    if (value_ == fat32) {
        name = name.toUpper().remove(QLatin1Char('.'));
    }
    // Tested after the full stops are gone, so "..." on FAT32 becomes "UNTITLED".
    if (name.isEmpty()) {
        return value_ == fat32 ? QStringLiteral("UNTITLED") : QStringLiteral("Untitled");
    }
    // The cut can leave a blank at the end: for exFAT, the first 15 characters of "Holiday Photos
    // 2024" end in a space, which the second trim drops.
    return trimmedBlanks(firstCharacters(name, maxNameLength()));
}

} // namespace Tarsel
