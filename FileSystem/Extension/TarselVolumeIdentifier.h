// Volume and container identifiers made from the NTFS volume serial number, so that the same disk
// always gets the same identifier. The bytes have the form of a version-4 UUID.
#pragma once

#include <array>
#include <cstdint>

using TarselUUIDBytes = std::array<uint8_t, 16>;

// Bytes 0-7 hold the serial in little-endian order, byte 6 then becomes 0x40 | bits 48-51,
// bytes 8-11 are 8E 54 46 53, and bytes 12-15 hold bits 56-63, 40-47, 24-31 and 8-15.
TarselUUIDBytes tarselIdentifierBytes(uint64_t serial);
