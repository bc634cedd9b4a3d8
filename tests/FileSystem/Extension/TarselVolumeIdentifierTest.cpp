#include "TarselVolumeIdentifier.h"

#include <gtest/gtest.h>

namespace {

TEST(VolumeIdentifier, SerialBytesAreLaidOutAsAVersion4UUID) {
    // The serial as stored in the boot sector: 01 02 03 04 05 06 07 08 (little-endian).
    const TarselUUIDBytes expected = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x47, 0x08,
                                      0x8E, 0x54, 0x46, 0x53, 0x08, 0x06, 0x04, 0x02};
    EXPECT_EQ(tarselIdentifierBytes(0x0807060504030201ull), expected);
    // The version nibble replaces the high half of the serial's seventh byte (0xB2 gives 0x42).
    const TarselUUIDBytes highBits = {0x18, 0x07, 0xF6, 0xE5, 0xD4, 0xC3, 0x42, 0xA1,
                                      0x8E, 0x54, 0x46, 0x53, 0xA1, 0xC3, 0xE5, 0x07};
    EXPECT_EQ(tarselIdentifierBytes(0xA1B2C3D4E5F60718ull), highBits);
}

} // namespace
