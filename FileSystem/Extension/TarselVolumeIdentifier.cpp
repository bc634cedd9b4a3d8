/*
 * Spreads the serial's bits over 16 bytes and sets fixed marker bits, using no stored state.
 */
#include "TarselVolumeIdentifier.h"

namespace {

uint8_t bitsFrom(uint64_t value, int lowBit) {
    return static_cast<uint8_t>(value >> lowBit);
}

} // namespace

TarselUUIDBytes tarselIdentifierBytes(uint64_t serial) {
    TarselUUIDBytes bytes{};
    for (int k = 0; k < 8; ++k)
        bytes[k] = bitsFrom(serial, 8 * k);
    // The upper half becomes the UUID version, 4: a serial byte of 0xAB turns into 0x4B.
    bytes[6] = static_cast<uint8_t>(0x40 | (bitsFrom(serial, 48) & 0x0F));
    bytes[8] = 0x8E;
    bytes[9] = 0x54;
    bytes[10] = 0x46;
    bytes[11] = 0x53;
    bytes[12] = bitsFrom(serial, 56);
    bytes[13] = bitsFrom(serial, 40);
    bytes[14] = bitsFrom(serial, 24);
    bytes[15] = bitsFrom(serial, 8);
    return bytes;
}
