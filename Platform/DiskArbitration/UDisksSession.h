// The disk-arbitration session over udisks2 (see UDisksConnection.h for the connection itself).
//
// Mounting asks udisks2 for Tarsel's file system ("tarsel", "rdonly" when asked) for an NTFS
// volume while that module is enabled, else for ntfs-3g read-only ("ntfs", "ro"); other file
// systems as udisks2 chooses ("ro" when read-only is asked). A forced unmount is udisks2's lazy
// one. Ejecting unmounts every volume of the whole disk and then ejects or powers off the drive,
// or detaches a test drive's loop device; disks that do not count as drives are refused.
// Requests are answered within 60 seconds (a mount within 90), ETIMEDOUT after that.
#pragma once

#include "Platform/DiskArbitration/DiskArbitration.h"
#include "Platform/System/ExternalDisks.h"

#include <functional>
#include <string_view>

namespace Platform::DiskArbitration {

struct BlockRecord;

struct UDisksSettings {
    // Whether the file-system module for a type is enabled; FSClient's answer by default.
    std::function<bool(std::string_view typeName)> isModuleEnabled = {};
    ExternalDisks externalDisks = {};
};

inline constexpr int unmountTimeoutMs = 60'000;
inline constexpr int mountTimeoutMs = 90'000;

// A new session, or nullptr while udisks2 can't be reached.
SessionPtr makeUDisksSession(UDisksSettings settings = {});

// The description of `record` on the whole disk `whole`, classified as `diskClass`.
Description describeBlock(const BlockRecord &record, const DiskClass &diskClass);
// What the external-disk rules are told about a whole disk's record.
DiskProperties diskPropertiesOf(const BlockRecord &whole);

} // namespace Platform::DiskArbitration
