// The disk-arbitration session over udisks2 (see UDisksConnection.h for the connection itself).
//
// Mounting asks udisks2 for Tarsel's file system ("tarsel", "rdonly" when asked) for an NTFS
// volume while that module is enabled, else for ntfs-3g read-only ("ntfs", "ro"); other file
// systems as udisks2 chooses ("ro" when read-only is asked). A forced unmount is udisks2's lazy
// one. Ejecting unmounts every volume of the whole disk and then ejects or powers off the drive,
// or detaches a test drive's loop device; disks that do not count as drives are refused.
// Requests are answered within 60 seconds (a mount within 90), ETIMEDOUT after that.
//
// The kernel shows a new block device (in sysfs) a moment before udisks2 publishes it and a moment
// more before it has probed what is on it, and a listing read from sysfs may name it meanwhile. A
// request for a block the kernel has but udisks2 does not describe yet waits for udisks2 (its
// reports, not a poll), for readyWait at most, and then fails as for a block that is gone.
#pragma once

#include "Platform/DiskArbitration/DiskArbitration.h"
#include "Platform/System/ExternalDisks.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace Platform::DiskArbitration {

struct BlockRecord;

struct UDisksSettings {
    // Whether the file-system module for a type is enabled; FSClient's answer by default.
    std::function<bool(std::string_view typeName)> isModuleEnabled = {};
    ExternalDisks externalDisks = {};
    // How long a request waits for udisks2 to describe a block the kernel already has.
    std::chrono::milliseconds readyWait{5'000};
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
