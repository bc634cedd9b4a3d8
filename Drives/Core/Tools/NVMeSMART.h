// What an NVMe drive's health report reads of its SMART / Health Information log page (512 bytes)
// and of the Model Number in its Identify Controller data (bytes 24 to 63). Every multi-byte field
// is little-endian; the 128-bit counters are read by their low 64 bits. The app reads the pages
// itself as root, or through the privileged helper, which hands back the same bytes: both go
// through this one parser.
#pragma once

#include "Platform/IOKit/NVMeHealth.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Tarsel {

struct NVMeSMART {
    static constexpr size_t logSize = Platform::IOKit::nvmeSMARTLogSize;
    static constexpr size_t modelOffset = 24;
    static constexpr size_t modelSize = 40;

    struct Log {
        uint8_t criticalWarning = 0;
        std::optional<int> temperatureCelsius = {}; // none when the drive reports 0 K
        uint8_t availableSpare = 0;                 // percent
        uint8_t availableSpareThreshold = 0;        // percent
        uint8_t percentageUsed = 0;                 // may pass 100
        uint64_t bytesWritten = 0;                  // saturates at the largest value
        uint64_t powerOnHours = 0;
        uint64_t unsafeShutdowns = 0;
        uint64_t mediaErrors = 0;
        std::optional<std::string> model = {};
        bool operator==(const Log &) const = default;
    };

    // The log of a 512-byte page, with the model of the 40 Model Number bytes when they were
    // read; none for a page of another length.
    static std::optional<Log> parse(std::span<const uint8_t> smartLog,
                                    std::optional<std::span<const uint8_t>> modelNumber);
    // The Model Number field as text: lossy UTF-8, without blanks, line breaks and control
    // characters at either end; none when nothing is left.
    static std::optional<std::string> modelName(std::span<const uint8_t> modelNumber);
    // The 40 Model Number bytes of Identify Controller data; none when it is too short.
    static std::optional<std::span<const uint8_t>>
    modelNumberField(std::span<const uint8_t> identifyController);

    // The disk's log, read from the device; none when it isn't NVMe or any read but the
    // Identify one fails.
    static std::optional<Log> read(const std::string &bsdName,
                                   const Platform::IOKit::NVMeHealthSource &source);

    NVMeSMART() = delete;
};

} // namespace Tarsel
