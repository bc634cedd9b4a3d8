/*
 * Reads a drive's NVMe health page and turns it into a Log with a Celsius temperature, byte counts
 * and, where possible, a model name. NVMeSMART::read gets the pages from the source, cuts the
 * model field out of the identify page and passes both to parse. The model is optional all the
 * way: an absent or short identify page still gives a Log, while a missing health page or one of
 * the wrong size gives none.
 */
#include "Drives/Core/Tools/NVMeSMART.h"

#include "Drives/Core/Text.h"

#include <limits>
#include <string_view>

namespace Tarsel {

namespace {

// Does no range check: the caller makes sure that offset + length lies within `bytes`, and length
// is at most 8. It starts at the highest byte, so 2C 01 gives 0x01 and then 0x012C, which is 300.
uint64_t littleEndian(std::span<const uint8_t> bytes, size_t offset, size_t length) {
    uint64_t value = 0;
    for (size_t i = length; i > 0; --i) {
        value = (value << 8) | bytes[offset + i - 1];
    }
    return value;
}

// One data unit is a thousand 512-byte sectors.
uint64_t unitsToBytes(uint64_t units) {
    constexpr uint64_t unit = 512000;
    // Checked by division before multiplying, because the product could wrap. 2 units give
    // 1,024,000 bytes; anything above 36,028,797,018,963 units gives the largest uint64_t.
    return units > std::numeric_limits<uint64_t>::max() / unit
               ? std::numeric_limits<uint64_t>::max()
               : units * unit;
}

// The length of a C0 or C1 control character (U+0000 to U+001F, U+007F to U+009F) at the start
// or end of `text`, 0 when there is none.
size_t leadingControl(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto first = static_cast<uint8_t>(text[0]);
    if (first < 0x20 || first == 0x7F) {
        return 1;
    }
    // C1 controls are C2 80 to C2 9F in UTF-8. C2 A0, the no-break space, is left to the
    // whitespace trimming.
    if (text.size() >= 2 && first == 0xC2 && static_cast<uint8_t>(text[1]) >= 0x80 &&
        static_cast<uint8_t>(text[1]) <= 0x9F) {
        return 2;
    }
    return 0;
}

size_t trailingControl(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto last = static_cast<uint8_t>(text.back());
    if (last < 0x20 || last == 0x7F) {
        return 1;
    }
    // The last byte alone doesn't decide, as 80 to 9F also ends ordinary characters: C3 80 is "À"
    // and must stay whole.
    if (text.size() >= 2 && static_cast<uint8_t>(text[text.size() - 2]) == 0xC2 && last >= 0x80 &&
        last <= 0x9F) {
        return 2;
    }
    return 0;
}

} // namespace

std::optional<std::string> NVMeSMART::modelName(std::span<const uint8_t> modelNumber) {
    std::string text = decodeUTF8Lossy(
        std::string_view(reinterpret_cast<const char *>(modelNumber.data()), modelNumber.size()));
    // Removing controls can uncover whitespace and the other way round, so both repeat until a
    // pass changes nothing. "X", NUL, space, NUL loses the last NUL in the first pass, the space
    // and the other NUL in the second, and the third ends the loop.
    for (;;) {
        std::string trimmed = trimmingWhitespaceAndNewlines(text);
        while (const size_t length = leadingControl(trimmed)) {
            trimmed.erase(0, length);
        }
        while (const size_t length = trailingControl(trimmed)) {
            trimmed.erase(trimmed.size() - length);
        }
        if (trimmed == text) {
            break;
        }
        text = std::move(trimmed);
    }
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

std::optional<std::span<const uint8_t>>
NVMeSMART::modelNumberField(std::span<const uint8_t> identifyController) {
    if (identifyController.size() < modelOffset + modelSize) {
        return std::nullopt;
    }
    return identifyController.subspan(modelOffset, modelSize);
}

std::optional<NVMeSMART::Log>
NVMeSMART::parse(std::span<const uint8_t> page,
                 std::optional<std::span<const uint8_t>> modelNumber) {
    // The fixed offsets below rely on this check; they reach up to byte 167.
    if (page.size() != logSize) {
        return std::nullopt;
    }
    Log log;
    log.criticalWarning = page[0];
    // A reading of 0 leaves the temperature unset instead of reporting -273. 300 kelvin becomes
    // 27.
    if (const auto kelvin = littleEndian(page, 1, 2); kelvin != 0) {
        log.temperatureCelsius = static_cast<int>(kelvin) - 273;
    }
    log.availableSpare = page[3];
    log.availableSpareThreshold = page[4];
    log.percentageUsed = page[5];
    // The NVMe log stores these counters in 16 bytes, lowest first. The low 8 are read, as many as
    // uint64_t holds.
    log.bytesWritten = unitsToBytes(littleEndian(page, 48, 8));
    log.powerOnHours = littleEndian(page, 128, 8);
    log.unsafeShutdowns = littleEndian(page, 144, 8);
    log.mediaErrors = littleEndian(page, 160, 8);
    if (modelNumber) {
        log.model = modelName(*modelNumber);
    }
    return log;
}

std::optional<NVMeSMART::Log> NVMeSMART::read(const std::string &bsdName,
                                              const Platform::IOKit::NVMeHealthSource &source) {
    const auto read = source.read(bsdName);
    if (!read.pages) {
        return std::nullopt;
    }
    // A view into the bytes that `read` holds, so `read` has to outlive the call to parse. The Log
    // keeps its own string.
    std::optional<std::span<const uint8_t>> model;
    if (read.pages->identifyController) {
        model = modelNumberField(*read.pages->identifyController);
    }
    return parse(read.pages->smartLog, model);
}

} // namespace Tarsel
