/*
 * Repairs bytes into valid UTF-8, and tests or trims text by whole code points. decodeUTF8Lossy
 * steps through its input with sequenceLength, which checks each sequence. isBlank and
 * trimmingWhitespaceAndNewlines step with nextCodePoint and previousCodePoint, which do not
 * validate, so raw bytes have to pass through decodeUTF8Lossy first.
 */
#include "Drives/Core/Text.h"

#include <cstdint>

namespace Tarsel {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed sequence that starts at `bytes[at]`, or 0 when none starts there.
// `invalidLength` receives the length of the maximal subpart to replace when it is 0.
size_t sequenceLength(std::string_view bytes, size_t at, size_t &invalidLength) {
    const auto lead = static_cast<uint8_t>(bytes[at]);
    invalidLength = 1;
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    // These bounds apply to the second byte. E0 and F0 raise the lower one to refuse overlong
    // forms, ED lowers the upper one to refuse surrogates, and F4 lowers it to refuse values above
    // U+10FFFF.
    uint8_t lower = 0x80;
    uint8_t upper = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lower = lead == 0xE0 ? 0xA0 : 0x80;
        upper = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lower = lead == 0xF0 ? 0x90 : 0x80;
        upper = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Reached by stray continuation bytes (80 to BF), by C0 and C1, which could only begin
        // overlong forms, and by F5 and above. One byte is replaced.
        return 0;
    }
    size_t next = at + 1;
    for (size_t seen = 1; seen < length; ++seen, ++next) {
        if (next >= bytes.size()) {
            invalidLength = next - at;
            return 0;
        }
        const auto byte = static_cast<uint8_t>(bytes[next]);
        if (byte < lower || byte > upper) {
            // Counts the bytes that fitted, without the one that didn't. E2 82 41 fails at 41 with
            // a length of 2, so E2 82 becomes one U+FFFD and 41 is read again as "A".
            invalidLength = next - at;
            return 0;
        }
        lower = 0x80;
        upper = 0xBF;
    }
    return length;
}

// Decodes the code point at `at` of valid UTF-8 and advances `at` past it.
char32_t nextCodePoint(std::string_view text, size_t &at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length && at + i < text.size(); ++i) {
        value = (value << 6) | (static_cast<uint8_t>(text[at + i]) & 0x3F);
    }
    at += length;
    return value;
}

// Decodes the code point that ends at `end` of valid UTF-8 and moves `end` to its start.
char32_t previousCodePoint(std::string_view text, size_t &end) {
    // `end` must be above 0, or the subtraction wraps around.
    size_t start = end - 1;
    while (start > 0 && (static_cast<uint8_t>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    size_t at = start;
    const char32_t value = nextCodePoint(text, at);
    end = start;
    return value;
}

bool isBlankCodePoint(char32_t c) {
    return c == U'\t' || c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isNewlineCodePoint(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isTrimmed(char32_t c) {
    return isBlankCodePoint(c) || isNewlineCodePoint(c);
}

} // namespace

std::string decodeUTF8Lossy(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t at = 0;
    while (at < bytes.size()) {
        size_t invalidLength = 0;
        const size_t length = sequenceLength(bytes, at, invalidLength);
        if (length == 0) {
            text += replacementCharacter;
            // invalidLength is at least 1, so the loop moves forward on any input.
            at += invalidLength;
        } else {
            text.append(bytes.substr(at, length));
            at += length;
        }
    }
    return text;
}

bool isBlank(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        if (!isBlankCodePoint(nextCodePoint(text, at))) {
            return false;
        }
    }
    return true;
}

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t next = start;
        if (!isTrimmed(nextCodePoint(text, next))) {
            break;
        }
        start = next;
    }
    size_t end = text.size();
    // Stopping at `start` makes text of blanks alone come out empty, and keeps previousCodePoint
    // from being called with 0.
    while (end > start) {
        size_t previous = end;
        if (!isTrimmed(previousCodePoint(text, previous))) {
            break;
        }
        end = previous;
    }
    return std::string(text.substr(start, end - start));
}

} // namespace Tarsel
