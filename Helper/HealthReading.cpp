/*
 * Reads a drive's health pages after a chain of checks, each of which returns its own error before
 * the next step runs. The name is checked first, then the disk's info is read and held against the
 * external-drive policy, and only then is the NVMe reader asked; the device's log is read last.
 */
#include "Helper/HealthReading.h"

#include "Helper/HelperText.h"
#include "Helper/PartitionChecks.h"

#include <cstring>

namespace Tarsel::Helper {

namespace {

constexpr size_t modelOffset = 24;
constexpr size_t modelSize = 40;

} // namespace

Expected<NVMeHealthResult, HelperError> readHealth(const HelperSystem &system,
                                                   const std::string &bsdName) {
    if (auto error = checkDeviceName(system, bsdName, NameKind::wholeDisk)) {
        return unexpected(*error);
    }
    auto info = readDiskInfo(system, bsdName);
    if (!info) {
        return unexpected(info.error());
    }
    if (auto error = checkExternalPolicy(system, *info)) {
        return unexpected(*error);
    }
    // A system without an NVMe reader gets the same answer as a disk that isn't NVMe.
    if (!system.nvme || !system.nvme->isNVMe(bsdName)) {
        return unexpected(HelperError{
            HelperError::Code::invalidRequest,
            "\u201C" + bsdName + TARSEL_TRANSLATE_NOOP("Tarsel", "\u201D isn't an NVMe drive.")});
    }
    auto read = system.nvme->read(bsdName);
    if (!read.pages) {
        return unexpected(
            HelperError{HelperError::Code::internalError,
                        TARSEL_TRANSLATE_NOOP("Tarsel", "Couldn't read the drive's health log."),
                        std::string(std::strerror(read.error))});
    }
    NVMeHealthResult result{std::move(read.pages->smartLog), std::nullopt};
    // The model number is optional: identify data that is absent or shorter than 24 + 40 = 64
    // bytes leaves it unset, and the health log is still returned. The size test also keeps the
    // two iterators below within the data.
    if (const auto &identify = read.pages->identifyController;
        identify && identify->size() >= modelOffset + modelSize) {
        result.modelNumber = std::vector<uint8_t>(identify->begin() + modelOffset,
                                                  identify->begin() + modelOffset + modelSize);
    }
    return result;
}

} // namespace Tarsel::Helper
