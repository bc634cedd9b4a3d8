/*
 * Implements the basic values of the file-system layer: UUIDs, file names and errors. File names
 * are held as raw bytes, and whether they can be shown as text is decided only when string() is
 * called, by a strict UTF-8 check made of the small helpers below. UUIDs are 16 bytes, either
 * copied from the caller or drawn from the system's random source.
 */
#include "Platform/FSKit/FSTypes.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace Platform::FSKit {

// `bytes` must point to at least 16 readable bytes; no length is checked.
FSUUID FSUUID::fromBytes(const uint8_t *bytes) {
    std::array<uint8_t, 16> copy{};
    std::memcpy(copy.data(), bytes, copy.size());
    return FSUUID(copy);
}

FSUUID FSUUID::random() {
    std::array<uint8_t, 16> bytes{};
    size_t filled = 0;
    while (filled < bytes.size()) {
        // May deliver fewer bytes than asked or be interrupted by a signal, hence the loop. On any
        // other error, all 16 bytes are drawn anew from std::random_device.
        ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n > 0) {
            filled += static_cast<size_t>(n);
        } else if (errno != EINTR) {
            std::random_device device;
            for (auto &byte : bytes)
                byte = static_cast<uint8_t>(device());
            break;
        }
    }
    // Sets the version (4, random) in the high half of byte 6 and the variant in the top two bits
    // of byte 8: 0xAB becomes 0x4B, and 0xFF becomes 0xBF.
    bytes[6] = static_cast<uint8_t>(0x40 | (bytes[6] & 0x0F));
    bytes[8] = static_cast<uint8_t>(0x80 | (bytes[8] & 0x3F));
    return FSUUID(bytes);
}

std::string FSUUID::string() const {
    // 32 hex digits, 4 hyphens and the terminating zero.
    char text[37];
    const auto &b = bytes_;
    std::snprintf(text, sizeof text,
                  "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

FSFileName FSFileName::nameWithString(std::string_view text) {
    FSFileName name;
    name.data_ = std::string(text);
    // Lets string() return the text without checking it, even if it is not valid UTF-8.
    name.fromString_ = true;
    return name;
}

FSFileName FSFileName::nameWithData(std::string_view bytes) {
    FSFileName name;
    name.data_ = std::string(bytes);
    return name;
}

// The explicit length keeps zero bytes inside the name.
FSFileName FSFileName::nameWithData(const void *bytes, size_t length) {
    return nameWithData(std::string_view(static_cast<const char *>(bytes), length));
}

std::optional<std::string> FSFileName::string() const {
    if (fromString_ || isValidUTF8(data_))
        return data_;
    return std::nullopt;
}

namespace {

// Length of the sequence that starts with `lead`, 0 for a byte that cannot start one.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    // Covers continuation bytes (0x80 to 0xBF), 0xC0 and 0xC1, which could only start overlong
    // forms, and 0xF5 and up, which would exceed U+10FFFF.
    return 0;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The second byte's range depends on the lead byte (no overlong forms, no surrogates, no code
// point above U+10FFFF).
bool secondByteFits(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    // For example, ED A0 80 would encode the surrogate U+D800.
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    // For example, F4 90 80 80 would encode U+110000.
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return isContinuation(second);
    }
}

} // namespace

bool isValidUTF8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = sequenceLength(lead);
        // Must come before the reads of the following bytes: E2 82 at the end of the input needs
        // three bytes, has two, and is refused without reading past the end.
        if (length == 0 || i + length > bytes.size())
            return false;
        if (length > 1 && !secondByteFits(lead, static_cast<unsigned char>(bytes[i + 1])))
            return false;
        for (size_t k = 2; k < length; ++k)
            if (!isContinuation(static_cast<unsigned char>(bytes[i + k])))
                return false;
        i += length;
    }
    return true;
}

FSError FSError::posix(int code, std::string description) {
    FSError error;
    error.code = code;
    // The system's message is copied into the string at once, because strerror() may reuse its
    // buffer on a later call.
    error.description = description.empty() ? std::strerror(code) : std::move(description);
    return error;
}

} // namespace Platform::FSKit
