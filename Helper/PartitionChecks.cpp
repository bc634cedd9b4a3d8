/*
 * Vets a device before the helper works on it, and tells whether it carries an NTFS boot sector.
 * validatePartition chains the steps: name, diskutil's facts, drive policy, mount state. The first
 * to fail ends the chain, so diskutil is asked only about a name that passed. The steps keep no
 * state of their own, so other operations can call them singly in the same order.
 */
#include "Helper/PartitionChecks.h"

#include "Helper/HelperText.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Tarsel::Helper {

namespace {

// Compares plain bytes, so capitals, dots, slashes and non-ASCII letters fail: "sdb1" passes,
// "../sdb1" fails at its first character.
bool hasNameForm(const std::string &name) {
    if (name.empty() || name.size() > 32) {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<HelperError> checkDeviceName(const HelperSystem &system, const std::string &bsdName,
                                           NameKind kind) {
    std::optional<Platform::DeviceKind> known;
    // A malformed name isn't looked up; `known` then stays empty and the name is refused like one
    // the system doesn't know.
    if (hasNameForm(bsdName)) {
        known = system.names->kindOf(bsdName);
    }
    const bool passes =
        known && (kind == NameKind::diskOrPartition ||
                  *known == (kind == NameKind::partition ? Platform::DeviceKind::partition
                                                         : Platform::DeviceKind::wholeDisk));
    if (passes) {
        return std::nullopt;
    }
    return HelperError{HelperError::Code::invalidRequest,
                       "\u201C" + bsdName +
                           (kind == NameKind::partition
                                ? TARSEL_TRANSLATE_NOOP("Tarsel", "\u201D isn't a valid partition identifier.")
                                : TARSEL_TRANSLATE_NOOP("Tarsel", "\u201D isn't a valid disk identifier."))};
}

Expected<DiskInfo, HelperError> readDiskInfo(const HelperSystem &system,
                                             const std::string &bsdName) {
    auto info = system.diskutilReader.info(bsdName);
    if (!info) {
        return unexpected(HelperError{HelperError::Code::invalidRequest,
                                      TARSEL_TRANSLATE_NOOP("Tarsel", "Couldn't read information for ") + bsdName + ".",
                                      info.error().description()});
    }
    return std::move(info).value();
}

std::optional<HelperError> checkExternalPolicy(const HelperSystem &system, const DiskInfo &info) {
    const auto systemDisks = system.diskutilReader.systemWholeDisks();
    // `!systemDisks` comes first: when those disks can't be read, the disk counts as holding the
    // system, and the right side, which needs the value, isn't evaluated.
    const bool holdsSystem =
        !systemDisks ||
        systemDisks->contains(system.diskutilReader.wholeDisk(info.parentWholeDisk));
    const bool external = !info.isInternal || info.isRemovableMedia;
    if (external && !holdsSystem) {
        return std::nullopt;
    }
    return HelperError{HelperError::Code::notExternal,
                       TARSEL_TRANSLATE_NOOP("Tarsel", "Only external drives can be managed by Tarsel.")};
}

std::string displayName(const DiskInfo &info, const std::string &requested) {
    return info.volumeName.value_or(requested);
}

Expected<DiskInfo, HelperError> validatePartition(const HelperSystem &system,
                                                  const std::string &bsdName) {
    if (auto error = checkDeviceName(system, bsdName, NameKind::partition)) {
        return unexpected(*error);
    }
    auto info = readDiskInfo(system, bsdName);
    if (!info) {
        return info;
    }
    if (auto error = checkExternalPolicy(system, *info)) {
        return unexpected(*error);
    }
    // Either source is enough to count as mounted: diskutil's mount point, or a mount table entry
    // with the same device node.
    bool mounted = info->mountPoint.has_value();
    for (const auto &entry : system.mountTable()) {
        mounted = mounted || entry.device == info->deviceNode;
    }
    if (mounted) {
        return unexpected(
            HelperError{HelperError::Code::deviceBusy,
                        displayName(*info, bsdName) + TARSEL_TRANSLATE_NOOP("Tarsel", " is still mounted.")});
    }
    return info;
}

BootSectorTest hasNTFSBootSector(const std::string &devicePath) {
    const int fd = ::open(devicePath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return BootSectorTest::undetermined;
    }
    char sector[512];
    size_t filled = 0;
    // pread may return fewer bytes than asked for, so the loop goes on from `filled`. An
    // interrupted read is repeated; another error or the end of the device stops the loop.
    while (filled < sizeof sector) {
        const ssize_t got =
            ::pread(fd, sector + filled, sizeof sector - filled, static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    // The last byte compared has index 10, so 11 bytes are needed: 10 give no answer, 11 give one
    // even when the rest of the sector is missing.
    if (filled <= 10) {
        return BootSectorTest::undetermined;
    }
    return std::memcmp(sector + 3, "NTFS    ", 8) == 0 ? BootSectorTest::yes : BootSectorTest::no;
}

} // namespace Tarsel::Helper
