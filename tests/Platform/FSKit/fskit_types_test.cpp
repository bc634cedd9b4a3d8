/*
 * Checks the plain value types of the FSKit layer and one default of FSUnaryFileSystem: names as
 * bytes or text, UUID layout and printing, the validity and consumption masks of a set-attributes
 * request, and the refusal to wipe. The tests build their own objects, so they share no state and
 * can run in any order.
 */
#include "Platform/FSKit/FSKit.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Platform::FSKit;

TEST(FSFileName, TextFormOnlyForTextOrValidUTF8) {
    struct Case {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"caf\xC3\xA9", true},       // é
        {"\xF0\x9F\x98\x80", true},  // U+1F600
        {"\xC3", false},             // cut sequence
        {"\xC0\xAF", false},         // overlong '/'
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xFF", false},
    };
    for (const auto &c : cases) {
        // The bytes must come back unchanged even when there is no text form, so a name that is
        // not UTF-8 is still usable.
        FSFileName name = FSFileName::nameWithData(c.bytes);
        EXPECT_EQ(name.data(), c.bytes);
        EXPECT_EQ(name.string().has_value(), c.valid) << c.bytes;
        EXPECT_EQ(isValidUTF8(c.bytes), c.valid);
    }
    EXPECT_EQ(FSFileName::nameWithString("x").string(), "x");
}

TEST(FSUUID, RandomIsVersion4WithVariantAndPrintsUpperCase) {
    FSUUID a = FSUUID::random(), b = FSUUID::random();
    EXPECT_NE(a, b);
    // The version is the high half of byte 6; the variant is the top two bits of byte 8, binary
    // 10.
    EXPECT_EQ(a.bytes()[6] >> 4, 4);
    EXPECT_EQ(a.bytes()[8] >> 6, 2);
    std::array<uint8_t, 16> bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x47, 0x08,
                                  0x8E, 0x54, 0x46, 0x53, 0x08, 0x06, 0x04, 0x02};
    EXPECT_EQ(FSUUID(bytes).string(), "01020304-0506-4708-8E54-465308060402");
}

TEST(FSItemAttributes, SettersMarkValidityAndRequestsTrackConsumption) {
    FSItemSetAttributesRequest request;
    request.setMode(0644);
    request.setSize(10);
    EXPECT_TRUE(request.isValid(FSItemAttribute::mode | FSItemAttribute::size));
    EXPECT_FALSE(request.isValid(FSItemAttribute::uid));
    request.setConsumedAttributes(FSItemAttribute::size);
    EXPECT_TRUE(request.wasAttributeConsumed(FSItemAttribute::size));
    EXPECT_FALSE(request.wasAttributeConsumed(FSItemAttribute::mode));
    request.invalidateAllProperties();
    EXPECT_EQ(request.validAttributes(), 0u);
}

TEST(FSUnaryFileSystem, WipeRefusesByDefault) {
    struct Bare : FSUnaryFileSystem {};
    Bare fileSystem;
    int error = 0;
    // The reply writes to a local by reference and the result is read on the next line, so
    // wipeResource has to reply before it returns.
    fileSystem.wipeResource(nullptr, [&](FSErrno e) { error = e; });
    EXPECT_EQ(error, ENOTSUP);
    fileSystem.setContainerStatus(FSContainerStatus::ready());
    EXPECT_EQ(fileSystem.containerStatus(), FSContainerStatus::ready());
}
