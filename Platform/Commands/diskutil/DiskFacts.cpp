/*
 * Turns the record of one block device into the words that describe it: its content, mount, file
 * system and SMART status. The functions share no state and work only on what they are given. One
 * result feeds another: the mount that mountOf() finds is what filesystemTypeOf() takes to tell a
 * mounted volume from an unmounted one. A missing fact gives nothing, while an unlisted type is
 * mostly passed through under its own name.
 */
#include "Platform/Commands/diskutil/DiskFacts.h"

#include "Platform/System/FileSystemNames.h"

#include <algorithm>
#include <cctype>

namespace Platform::Commands {
namespace {

std::string lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Matches the code as text in lower case: "0x0C" finds Windows_FAT_32, but "0xc" without the zero
// matches no entry and comes back as it is. New entries must be written in lower case with two
// digits.
std::optional<std::string> mbrContent(const std::string &type) {
    const std::string number = lower(type);
    const std::pair<const char *, const char *> known[] = {
        {"0x07", "Windows_NTFS"},   {"0x0b", "Windows_FAT_32"},
        {"0x0c", "Windows_FAT_32"}, {"0x06", "DOS_FAT_16"},
        {"0x0e", "DOS_FAT_16"},     {"0x01", "DOS_FAT_12"},
        {"0x83", "Linux"},          {"0x82", "Linux_Swap"},
        {"0x8e", "Linux_LVM"},      {"0xef", "EFI"},
        {"0x05", "DOS_Extended"},   {"0x0f", "DOS_Extended"},
        {"0xee", "GPT_Protective"},
    };
    for (const auto &[code, content] : known) {
        if (number == code) {
            return content;
        }
    }
    return type.empty() ? std::nullopt : std::optional<std::string>(type);
}

// The table is in lower case to match the lowered input, but an unlisted GUID is returned in upper
// case, whatever case it came in.
std::optional<std::string> gptContent(const std::string &type) {
    const std::string guid = lower(type);
    const std::pair<const char *, const char *> known[] = {
        {"ebd0a0a2-b9e5-4433-87c0-68b6b72699c7", "Microsoft Basic Data"},
        {"c12a7328-f81f-11d2-ba4b-00a0c93ec93b", "EFI"},
        {"e3c9e316-0b5c-4db8-817d-f92df00215ae", "Microsoft Reserved"},
        {"de94bba4-06d1-4d40-a16a-bfd50179d6ac", "Windows Recovery"},
        {"0fc63daf-8483-4772-8e79-3d69d8477de4", "Linux Filesystem"},
        {"0657fd6d-a4ab-43c4-84e5-0933c84b4f4f", "Linux Swap"},
        {"e6d6d379-f507-44c2-a23c-238f2a3df928", "Linux LVM"},
    };
    for (const auto &[code, content] : known) {
        if (guid == code) {
            return content;
        }
    }
    return type.empty() ? std::nullopt : std::optional<std::string>(upper(type));
}

} // namespace

std::optional<std::string> contentOf(const DiskArbitration::BlockRecord &record) {
    // A partition is described by its type in the table, not by the file system found on it: type
    // 0x83 gives "Linux" even when idType is "ext4". A table type other than "gpt", an empty one
    // included, is read as MBR.
    if (record.isPartition) {
        return record.tableType == "gpt" ? gptContent(record.partitionType)
                                         : mbrContent(record.partitionType);
    }
    // A whole disk with a table of another type falls through to the file system names below.
    if (record.hasPartitionTable) {
        if (record.tableType == "dos") {
            return "FDisk_partition_scheme";
        }
        if (record.tableType == "gpt") {
            return "GUID_partition_scheme";
        }
    }
    if (record.idType == "ntfs") {
        return "Windows_NTFS";
    }
    if (record.idType == "vfat") {
        return "Windows_FAT_32";
    }
    // Other file systems go by their raw type, such as "ext4".
    return record.idType.empty() ? std::nullopt : std::optional<std::string>(record.idType);
}

std::optional<MountRecord> mountOf(const DiskArbitration::BlockRecord &record,
                                   const std::vector<MountRecord> &table) {
    // The record's order decides: the first mount point with a visible mount in the table wins,
    // and further ones are not looked at.
    for (const auto &point : record.mountPoints) {
        if (auto mount = visibleMountAt(table, point)) {
            return mount;
        }
    }
    return std::nullopt;
}

std::optional<std::string> filesystemTypeOf(const DiskArbitration::BlockRecord &record,
                                            const std::optional<MountRecord> &mount) {
    // For a mounted volume the mount's own type counts, with the record's type passed along. The
    // usage check below applies only to unmounted ones.
    if (mount) {
        return mountedFileSystemName(mount->fsType, record.idType);
    }
    if (record.idUsage != "filesystem" || record.idType.empty()) {
        return std::nullopt;
    }
    return systemFileSystemName(record.idType);
}

std::optional<std::string> filesystemNameOf(const DiskArbitration::BlockRecord &record) {
    if (record.idUsage != "filesystem" || record.idType.empty()) {
        return std::nullopt;
    }
    if (record.idType == "ntfs") {
        return "NTFS";
    }
    if (record.idType == "vfat") {
        // Version "FAT32" gives "MS-DOS FAT32"; without a version it is "MS-DOS FAT".
        return "MS-DOS " + (record.idVersion.empty() ? std::string("FAT") : record.idVersion);
    }
    if (record.idType == "exfat") {
        return "ExFAT";
    }
    if (record.idType == "hfsplus") {
        return "Mac OS Extended";
    }
    if (record.idType == "apfs") {
        return "APFS";
    }
    return record.idType;
}

std::string smartStatusOf(const DiskArbitration::BlockRecord &record) {
    // Tested first, so a failing disk is reported even when the other SMART fields are unset.
    if (record.smartFailing) {
        return "Failing";
    }
    // Needs at least one reading: a disk with SMART supported and enabled but smartUpdated at 0 is
    // "Not Supported".
    if (record.smartSupported && record.smartEnabled && record.smartUpdated > 0) {
        return "Verified";
    }
    return "Not Supported";
}

} // namespace Platform::Commands
