#include "TarselVolumeIdentifier.h"

#include <gtest/gtest.h>

namespace {

TEST(VolumeIdentifier, SerialBytesAreLaidOutAsAVersion4UUID) {
    // The serial as stored in the boot sector: 01 02 03 04 05 06 07 08 (little-endian).
    const TarselUUIDBytes expected = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x47, 0x08,
                                      0x8E, 0x54, 0x46, 0x53, 0x08, 0x06, 0x04, 0x02};
    EXPECT_EQ(tarselIdentifierBytes(0x0807060504030201ull), expected);
    EXPECT_EQ(tarselIdentifierBytes(0x0807060504030201ull),
              tarselIdentifierBytes(0x0807060504030201ull));
}

} // namespace
