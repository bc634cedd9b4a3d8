// The file systems an erase can write, with their names, their one-line descriptions and the rules
// of their volume names.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace Tarsel {

class DiskFormat {
public:
    enum Value { ntfs, exfat, fat32, apfs, hfs };

    constexpr DiskFormat(Value value = ntfs) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::vector<DiskFormat> &allCases();
    // From a raw value ("ntfs", "exfat", "fat32", "apfs", "hfs").
    static std::optional<DiskFormat> fromRawValue(const QString &raw);
    // From a drive's file-system name as diskutil gives it ("NTFS", "exFAT", "FAT32", "FAT16",
    // "FAT12", "APFS", "Mac OS Extended"); other names, compared exactly, give none.
    static std::optional<DiskFormat> fromFileSystemName(const std::string &name);

    QString rawValue() const;
    // The display name, the same in every language ("NTFS", "exFAT", "FAT32", ...).
    QString title() const;
    // The line the format sheet shows under the format (translated).
    QString detail() const;
    // The personality diskutil erases with: "ExFAT" (NTFS's first stage too), "MS-DOS FAT32",
    // "APFS", "JHFS+".
    std::string personality() const;
    // The longest volume name, in user-perceived characters: 32, 15, 11, 63, 63.
    int maxNameLength() const;

    // The volume name that will be written for `typed`: forbidden, control and format characters
    // removed, trimmed, FAT32 in capitals without full stops, "Untitled" ("UNTITLED") for nothing,
    // cut to maxNameLength() and trimmed again.
    QString sanitizedName(const QString &typed) const;

private:
    Value value_;
};

} // namespace Tarsel
