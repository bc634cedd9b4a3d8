/*
 * Pins down the JSON that carries requests to the helper and its replies back. A request is an
 * object holding one case name, with the payload under "_0". A reply is an envelope with an
 * optional "value" and an optional "error". Good input is compared as exact text and then decoded
 * again, so encoder and decoder are held to the same shape. Malformed input must come back as an
 * error result with a description. One payload type is made to throw while encoding, and its
 * coding has to be specialised before the test that uses it.
 */
#include "Drives/Core/HelperProtocol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarsel {
namespace {

using ::testing::HasSubstr;

// Expected strings list keys alphabetically, not in the order of the struct fields, because
// nlohmann::json keeps object keys sorted. RemountRequest{"disk4s1", false, true} sets readOnly
// before force, yet "force":true is written first. An absent optional leaves its key out instead
// of writing null.
TEST(HelperRequestCoding, WritesTheExactShapeOfEachRequestAndReadsItBack) {
    struct Case {
        HelperRequest request;
        std::string json;
    };
    // The two format cases tell an empty label, which is written as "", from an absent offset,
    // which is not written at all. The offset 8589934592 is 2^33, so passing it through 32 bits
    // anywhere would bring it back as 0.
    const std::vector<Case> cases = {
        {{HelperRequest::Handshake{}}, R"j({"handshake":{}})j"},
        {{RemountRequest{"disk4s1", false, true}},
         R"j({"remount":{"_0":{"bsdName":"disk4s1","force":true,"readOnly":false}}})j"},
        {{UnmountRequest{"disk4s1", std::nullopt, false}},
         R"j({"unmount":{"_0":{"bsdName":"disk4s1","force":false}}})j"},
        {{UnmountRequest{"disk4s1", "/Volumes/My Drive", true}},
         R"j({"unmount":{"_0":{"bsdName":"disk4s1","force":true,"mountPoint":"/Volumes/My Drive"}}})j"},
        {{CheckRequest{"disk5s2", true}},
         R"j({"checkNTFS":{"_0":{"bsdName":"disk5s2","repair":true}}})j"},
        {{FormatRequest{"disk5s2", "Données", std::nullopt}},
         R"j({"formatNTFS":{"_0":{"bsdName":"disk5s2","label":"Données"}}})j"},
        {{FormatRequest{"disk5s2", "", 8589934592}},
         R"j({"formatNTFS":{"_0":{"bsdName":"disk5s2","label":"","partitionOffset":8589934592}}})j"},
        {{HealthRequest{"nvme0n1"}}, R"j({"nvmeHealth":{"_0":{"bsdName":"nvme0n1"}}})j"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(encodeHelperRequest(c.request), c.json);
        auto decoded = decodeHelperRequest(c.json);
        // The streamed text is evaluated only when the assertion fails, so error() is not read
        // from a good result.
        ASSERT_TRUE(decoded.hasValue()) << c.json << ": " << decoded.error().description;
        EXPECT_EQ(*decoded, c.request) << c.json;
        // Cuts the case name out of the JSON: it starts at index 2, after the brace and quote, and
        // runs to the next quote. For {"handshake":{}} that quote is at index 11, giving 11 - 2 =
        // 9 characters.
        EXPECT_EQ(decoded->caseName(), c.json.substr(2, c.json.find('"', 2) - 2));
    }
}

// Unknown keys are tolerated at every level tried here: beside the case name ("x"), beside "_0"
// ("_1") and inside the payload ("new"). This lets a sender add keys without breaking the reader.
// A null optional decodes to std::nullopt, the same as a missing key.
TEST(HelperRequestCoding, ReadsNullAsAbsentAndIgnoresUnknownKeys) {
    struct Case {
        std::string json;
        HelperRequest request;
    };
    // The last case shows that decoding does not judge the offset's sign: -1 arrives as -1, so a
    // range check belongs to whoever uses the request.
    const std::vector<Case> cases = {
        {R"j({"handshake":{"extra":[1,2],"more":null}})j", {HelperRequest::Handshake{}}},
        {R"j({"remount":{"_0":{"bsdName":"disk4s1","readOnly":true,"force":false,"new":1}},"x":0})j",
         {RemountRequest{"disk4s1", true, false}}},
        {R"j({"unmount":{"_0":{"bsdName":"disk4s1","force":false,"mountPoint":null},"_1":{}}})j",
         {UnmountRequest{"disk4s1", std::nullopt, false}}},
        {R"j({"formatNTFS":{"_0":{"bsdName":"disk4s1","label":"L","partitionOffset":null}}})j",
         {FormatRequest{"disk4s1", "L", std::nullopt}}},
        {R"j({"formatNTFS":{"_0":{"bsdName":"disk4s1","label":"L","partitionOffset":-1}}})j",
         {FormatRequest{"disk4s1", "L", -1}}},
    };
    for (const auto &c : cases) {
        auto decoded = decodeHelperRequest(c.json);
        ASSERT_TRUE(decoded.hasValue()) << c.json << ": " << decoded.error().description;
        EXPECT_EQ(*decoded, c.request) << c.json;
    }
}

// Only known case names count towards the single key. Two of them, none in an empty object, or
// only the unknown "mount" all give the same message, while an extra unknown key beside a known
// one is accepted by the test above.
TEST(HelperRequestCoding, RefusesWhatIsNotExactlyOneWellFormedRequest) {
    const std::string oneKey = "Invalid number of keys found, expected one.";
    struct Case {
        std::string json;
        std::string description; // empty: any description
    };
    // Several cases sit right at a limit. 9223372036854775808 is 2^63, one more than a signed
    // 64-bit offset can hold, and 2048.5 is a number but not an integer. The byte \xFF cannot
    // occur in UTF-8, so that text is not valid JSON. Null is refused for bsdName because that
    // field is required, unlike mountPoint. The last case nests 100000 arrays, which must end in
    // an error and not exhaust the stack.
    const std::vector<Case> cases = {
        {R"j({"remount":{"_0":{"bsdName":"a","readOnly":true,"force":false}},"unmount":{}})j",
         oneKey},
        {R"j({})j", oneKey},
        {R"j({"mount":{"_0":{"bsdName":"disk4s1"}}})j", oneKey},
        {R"j({"handshake":[]})j", ""},
        {R"j({"handshake":null})j", ""},
        {R"j({"handshake":"hello"})j", ""},
        {R"j({"remount":{}})j", ""},
        {R"j({"remount":{"_0":[]}})j", ""},
        {R"j({"remount":{"_0":{"bsdName":"disk4s1","readOnly":true}}})j", ""},
        {R"j({"remount":{"_0":{"bsdName":"disk4s1","readOnly":"yes","force":false}}})j", ""},
        {R"j({"remount":{"_0":{"bsdName":null,"readOnly":true,"force":false}}})j", ""},
        {R"j({"checkNTFS":{"_0":{"bsdName":4,"repair":true}}})j", ""},
        {R"j({"nvmeHealth":{"_0":{"bsdName":7}}})j", ""},
        {R"j({"nvmeHealth":{"_0":{}}})j", ""},
        {"{\"nvmeHealth\":{\"_0\":{\"bsdName\":\"nvme0n1\\u0000\"}}}", ""},
        {R"j({"unmount":{"_0":{"bsdName":"d","force":true,"mountPoint":7}}})j", ""},
        {R"j({"formatNTFS":{"_0":{"bsdName":"d","label":"L","partitionOffset":2048.5}}})j", ""},
        {R"j({"formatNTFS":{"_0":{"bsdName":"d","label":"L","partitionOffset":9223372036854775808}}})j",
         ""},
        {R"j([{"handshake":{}}])j", ""},
        {R"j("handshake")j", ""},
        {"{\"formatNTFS\":{\"_0\":{\"bsdName\":\"d\",\"label\":\"\xFF\"}}}", ""},
        {R"j({"handshake":{})j", ""},
        {"", ""},
        {std::string(100000, '[') + std::string(100000, ']'), ""},
    };
    for (const auto &c : cases) {
        auto decoded = decodeHelperRequest(c.json);
        // Prints at most 80 characters, as one of the inputs is 200000 characters long.
        ASSERT_FALSE(decoded.hasValue()) << c.json.substr(0, 80);
        EXPECT_FALSE(decoded.error().description.empty());
        if (!c.description.empty()) {
            EXPECT_EQ(decoded.error().description, c.description) << c.json;
        }
    }
}

// A missing key is reported by its quoted name, a value of the wrong type by its full path. The
// number 1 is not converted to true, so "repair":1 counts as a wrong type.
TEST(HelperRequestCoding, NamesTheFieldThatIsWrong) {
    auto missing = decodeHelperRequest(R"j({"remount":{"_0":{"bsdName":"d","force":true}}})j");
    ASSERT_FALSE(missing.hasValue());
    EXPECT_THAT(missing.error().description, HasSubstr("\"readOnly\""));
    auto mistyped = decodeHelperRequest(R"j({"checkNTFS":{"_0":{"bsdName":"d","repair":1}}})j");
    ASSERT_FALSE(mistyped.hasValue());
    EXPECT_THAT(mistyped.error().description, HasSubstr("checkNTFS._0.repair"));
}

// Covers each payload type with its exact text first and then a round trip. An envelope writes
// just the members that are set, and an error without detail has no "detail" key.
TEST(HelperEnvelopeCoding, WritesOnlyWhatItHasAndReadsItBack) {
    const HelperError busy{HelperError::Code::deviceBusy, "The drive is busy.", std::nullopt};
    const HelperError failed{HelperError::Code::mountFailed, "Tarsel couldn't mount the drive.",
                             "mount: wrong fs type"};
    const HandshakeResult handshake{3, "1.2 (45)", "45", 501};
    const MountResult mounted{"/Volumes/My Drive", "My Drive"};
    // The negative exit code must keep its sign, and the line break must be escaped: the raw
    // string expected below holds a backslash and an n, not a real newline.
    const ToolResult tool{-9, "Checking...\nkilled"};

    EXPECT_EQ(
        encodeHelperEnvelope(HelperEnvelope<HandshakeResult>{handshake, std::nullopt}),
        R"j({"value":{"clientUID":501,"helperBuild":"45","helperVersion":"1.2 (45)","protocolVersion":3}})j");
    EXPECT_EQ(encodeHelperEnvelope(HelperEnvelope<MountResult>{mounted, std::nullopt}),
              R"j({"value":{"mountPoint":"/Volumes/My Drive","volumeName":"My Drive"}})j");
    EXPECT_EQ(encodeHelperEnvelope(HelperEnvelope<ToolResult>{tool, std::nullopt}),
              R"j({"value":{"exitCode":-9,"output":"Checking...\nkilled"}})j");
    EXPECT_EQ(encodeHelperEnvelope(HelperEnvelope<ToolResult>{std::nullopt, busy}),
              R"j({"error":{"code":"deviceBusy","message":"The drive is busy."}})j");
    EXPECT_EQ(
        encodeHelperEnvelope(HelperEnvelope<MountResult>{std::nullopt, failed}),
        R"j({"error":{"code":"mountFailed","detail":"mount: wrong fs type","message":"Tarsel couldn't mount the drive."}})j");
    // With neither member set, the result is an empty object, which the decoder reads back as an
    // envelope with neither value nor error.
    EXPECT_EQ(encodeHelperEnvelope(HelperEnvelope<ToolResult>{}), "{}");

    // Works for each envelope type by taking the payload type from the argument. The parameter is
    // a const reference, so decay_t strips that first. Envelope::value is a std::optional, whose
    // value_type is the type decodeHelperEnvelope needs. A failed ASSERT_TRUE leaves only this
    // lambda, and the later round trips still run.
    const auto roundTrip = [](const auto &envelope) {
        using Envelope = std::decay_t<decltype(envelope)>;
        auto decoded = decodeHelperEnvelope<typename decltype(Envelope::value)::value_type>(
            encodeHelperEnvelope(envelope));
        ASSERT_TRUE(decoded.hasValue()) << decoded.error().description;
        EXPECT_EQ(*decoded, envelope);
    };
    roundTrip(HelperEnvelope<HandshakeResult>{handshake, std::nullopt});
    roundTrip(HelperEnvelope<MountResult>{mounted, std::nullopt});
    roundTrip(HelperEnvelope<ToolResult>{tool, std::nullopt});
    roundTrip(HelperEnvelope<ToolResult>{std::nullopt, failed});
    roundTrip(HelperEnvelope<MountResult>{std::nullopt, busy});
    roundTrip(HelperEnvelope<HandshakeResult>{});
}

// An envelope need not hold exactly one member: both, neither and nulls all decode. The reader
// therefore has to look at error before it relies on value.
TEST(HelperEnvelopeCoding, ReadsRepliesTheWayTheAppMeetsThem) {
    // Both members: the error is there for the app to fail with.
    auto both = decodeHelperEnvelope<ToolResult>(
        R"j({"value":{"exitCode":0,"output":""},"error":{"code":"timeout","message":"Late."}})j");
    ASSERT_TRUE(both.hasValue());
    EXPECT_EQ(both->error, (HelperError{HelperError::Code::timeout, "Late.", std::nullopt}));

    auto empty = decodeHelperEnvelope<MountResult>("{}");
    ASSERT_TRUE(empty.hasValue());
    EXPECT_FALSE(empty->value || empty->error);

    // Null members count as absent, and unknown keys are skipped both in the error ("hint") and in
    // the envelope ("v").
    auto nulls = decodeHelperEnvelope<MountResult>(
        R"j({"value":null,"error":{"code":"notNTFS","message":"X isn't formatted as NTFS.","detail":null,"hint":1},"v":2})j");
    ASSERT_TRUE(nulls.hasValue());
    EXPECT_FALSE(nulls->value);
    EXPECT_EQ(nulls->error,
              (HelperError{HelperError::Code::notNTFS, "X isn't formatted as NTFS."}));

    // Versions on either side of the 3 used elsewhere still decode. The decoder hands the number
    // over as it is, so comparing versions is left to the caller, who can then tell a mismatch
    // from a broken reply.
    for (int version : {2, 4}) {
        auto other = decodeHelperEnvelope<HandshakeResult>(
            R"j({"value":{"protocolVersion":)j" + std::to_string(version) +
            R"j(,"helperVersion":"1","helperBuild":"1","clientUID":0}})j");
        ASSERT_TRUE(other.hasValue());
        EXPECT_EQ(other->value->protocolVersion, version);
    }
}

// Unlike unknown keys, unknown error codes are refused, and the match is case-sensitive:
// "DeviceBusy" is not "deviceBusy". A code and a message are both required, a detail must be text
// if present, and a value must have all its fields.
TEST(HelperEnvelopeCoding, RefusesMalformedReplies) {
    const std::vector<std::string> mountReplies = {
        R"j({"error":{"code":"diskFull","message":"No room."}})j",
        R"j({"error":{"code":"DeviceBusy","message":"No room."}})j",
        R"j({"error":{"message":"No code."}})j",
        R"j({"error":{"code":"timeout"}})j",
        R"j({"error":{"code":"timeout","message":"Late.","detail":5}})j",
        R"j({"error":"timeout"})j",
        R"j({"value":{"mountPoint":"/Volumes/X"}})j",
        R"j({"value":[]})j",
        R"j([])j",
        R"j(null)j",
        "not json",
    };
    for (const auto &reply : mountReplies) {
        EXPECT_FALSE(decodeHelperEnvelope<MountResult>(reply).hasValue()) << reply;
    }
    // A clientUID must fit an unsigned 32-bit number: -1 lies just below the range and 4294967296,
    // which is 2^32, just above it. A version sent as the text "3" is not converted.
    const std::vector<std::string> handshakeReplies = {
        R"j({"value":{"protocolVersion":3,"helperVersion":"1","helperBuild":"1","clientUID":-1}})j",
        R"j({"value":{"protocolVersion":3,"helperVersion":"1","helperBuild":"1","clientUID":4294967296}})j",
        R"j({"value":{"protocolVersion":"3","helperVersion":"1","helperBuild":"1","clientUID":0}})j",
    };
    for (const auto &reply : handshakeReplies) {
        EXPECT_FALSE(decodeHelperEnvelope<HandshakeResult>(reply).hasValue()) << reply;
    }
    // 2147483648 is 2^31, one above the largest signed 32-bit exit code. It must be refused, not
    // wrapped to a negative number.
    EXPECT_FALSE(
        decodeHelperEnvelope<ToolResult>(R"j({"value":{"exitCode":2147483648,"output":""}})j")
            .hasValue());
}

// Payload whose coding below throws, used to reach the encoder's failure path.
struct Unencodable {
    bool operator==(const Unencodable &) const = default;
};

} // namespace

// A specialisation has to be declared in a namespace that encloses the primary template, which the
// unnamed one does not, so that one is closed here and reopened afterwards. It must also come
// before the first use that would instantiate the template. Only encode is given, as this payload
// is not decoded.
template <> struct HelperWireCoding<Unencodable> {
    static nlohmann::json encode(const Unencodable &) { throw std::runtime_error("cannot encode"); }
};

namespace {

// The log is exactly 512 bytes and the optional model number exactly 40, sent as two hex digits
// per byte: 1024 and 80 characters.
TEST(HelperEnvelopeCoding, HealthPagesTravelAsHexAndOnlyAtTheirLengths) {
    NVMeHealthResult result;
    for (int i = 0; i < 512; ++i) {
        // The cast keeps the low 8 bits, so the pattern wraps: i = 37 gives 259, stored as 3. The
        // first bytes 0, 7, 14, 21, 28, 35, 42 are the 00070e151c232a looked for below.
        result.smartLog.push_back(static_cast<uint8_t>(i * 7));
    }
    const std::string logHex = encodeHelperEnvelope(HelperEnvelope<NVMeHealthResult>{result});
    EXPECT_THAT(logHex, HasSubstr(R"("smartLog":"00070e151c232a)"));
    EXPECT_THAT(logHex, ::testing::Not(HasSubstr("modelNumber")));
    auto back = decodeHelperEnvelope<NVMeHealthResult>(logHex);
    // error() is read only if decoding failed. A reply that decodes but has no value fails with an
    // empty message.
    ASSERT_TRUE(back && back->value) << (back ? "" : back.error().description);
    EXPECT_EQ(*back->value, result);

    // Spaces with one byte above 0x7F in front: the field is treated as raw bytes, so a value that
    // is not ASCII must survive unchanged.
    result.modelNumber = std::vector<uint8_t>(40, ' ');
    (*result.modelNumber)[0] = 0xAB;
    back = decodeHelperEnvelope<NVMeHealthResult>(
        encodeHelperEnvelope(HelperEnvelope<NVMeHealthResult>{result}));
    ASSERT_TRUE(back && back->value);
    EXPECT_EQ(*back->value, result);

    const std::string page(1024, 'a');
    const std::string model(80, 'F');
    struct Case {
        std::string log;
        std::optional<std::string> model;
        bool accepted;
    };
    // The last two cases have the right length of 1024 characters, so only their digits can get
    // them refused. "-1" catches a parser that would accept a sign. The upper-case digits of the
    // model number are valid.
    const std::vector<Case> cases{
        {page, model, true},
        {page, std::nullopt, true},
        {page.substr(2), std::nullopt, false},         // 511 bytes
        {page + "00", std::nullopt, false},            // 513 bytes
        {page.substr(1), std::nullopt, false},         // half a byte short
        {page, model.substr(2), false},                // 39 bytes
        {page, model + "20", false},                   // the whole Identify data is not sent
        {page.substr(1) + "g", std::nullopt, false},   // not hexadecimal
        {page.substr(2) + "-1", std::nullopt, false},
    };
    for (const auto &c : cases) {
        // Built as JSON by hand, because a wrong length or a bad digit has to reach the decoder
        // without going through the payload's own encoder.
        nlohmann::json value = {{"smartLog", c.log}};
        // Adds the key only when there is a model, so the second case tests a missing key and not
        // a null.
        if (c.model) {
            value["modelNumber"] = *c.model;
        }
        const auto decoded = decodeHelperEnvelope<NVMeHealthResult>(
            encodeHelperJSON(nlohmann::json{{"value", value}}));
        EXPECT_EQ(decoded.hasValue(), c.accepted) << c.log.size() << " " << c.model.value_or("");
    }
}

// The encoder returns text whatever happens: an exception thrown by a payload's coding is caught
// and turned into "{}", which decodes as an envelope with neither member.
TEST(HelperEnvelopeCoding, SendsAnEmptyEnvelopeWhenEncodingFails) {
    EXPECT_EQ(encodeHelperEnvelope(HelperEnvelope<Unencodable>{Unencodable{}, std::nullopt}), "{}");
    // Text that is not UTF-8 is no reason to lose the reply.
    const HelperError error{HelperError::Code::internalError, "Bad \xFF byte", "\xC3"};
    // Each invalid byte becomes U+FFFD, in UTF-8 the bytes EF BF BD. This applies to \xFF as well
    // as to \xC3, which starts a two-byte character that has no second byte.
    EXPECT_EQ(encodeHelperEnvelope(HelperEnvelope<ToolResult>{std::nullopt, error}),
              "{\"error\":{\"code\":\"internalError\",\"detail\":\"\xEF\xBF\xBD\","
              "\"message\":\"Bad \xEF\xBF\xBD byte\"}}");
}

// The names are part of the wire format, so renaming one breaks communication with a peer that
// still uses the old name. Both directions are checked for each pair, and an unknown name gives
// std::nullopt.
TEST(HelperError, CodesTravelAsTheirNamesAndRecoveryFollowsTheCode) {
    using Code = HelperError::Code;
    const std::vector<std::pair<Code, std::string>> names = {
        {Code::invalidRequest, "invalidRequest"},
        {Code::unsupportedProtocol, "unsupportedProtocol"},
        {Code::notNTFS, "notNTFS"},
        {Code::notExternal, "notExternal"},
        {Code::deviceBusy, "deviceBusy"},
        {Code::extensionDisabled, "extensionDisabled"},
        {Code::mountFailed, "mountFailed"},
        {Code::unmountFailed, "unmountFailed"},
        {Code::helperRequired, "helperRequired"},
        {Code::extensionNotStarting, "extensionNotStarting"},
        {Code::timeout, "timeout"},
        {Code::internalError, "internalError"},
    };
    for (const auto &[code, name] : names) {
        EXPECT_EQ(rawValue(code), name);
        EXPECT_EQ(helperErrorCode(name), code);
    }
    EXPECT_EQ(helperErrorCode("unknown"), std::nullopt);

    // These 7 codes and the 5 in the next loop make up the 12 listed above. A new code has to be
    // added to the names and to one of the two loops.
    for (Code code : {Code::invalidRequest, Code::unsupportedProtocol, Code::notNTFS,
                      Code::notExternal, Code::unmountFailed, Code::timeout, Code::internalError}) {
        EXPECT_EQ(recoverySuggestion(code), std::nullopt) << rawValue(code);
    }
    for (Code code : {Code::deviceBusy, Code::extensionDisabled, Code::mountFailed,
                      Code::helperRequired, Code::extensionNotStarting}) {
        EXPECT_TRUE(recoverySuggestion(code)) << rawValue(code);
    }
    // The detail stays out of the description shown, but it does count in the comparison at the
    // end.
    const HelperError busy{Code::deviceBusy, "The drive is busy.", "lsof"};
    EXPECT_EQ(busy.description(), "The drive is busy.");
    EXPECT_EQ(busy.recoverySuggestion(),
              "Close any apps or file manager windows using the drive and try again, or choose \"Force\" "
              "to unmount it anyway.");
    EXPECT_NE(busy, (HelperError{Code::deviceBusy, "The drive is busy.", std::nullopt}));
}

// Three limits: nesting depth, total size and control characters in text fields. Each is tested
// just inside and just outside where it has an exact edge.
TEST(HelperRequestCoding, RefusesRequestsTooLargeTooDeepOrWithControlCharactersInNames) {
    // The outer object and the handshake object are two levels, so depth - 2 arrays complete the
    // count: nested(32) holds 30 brackets of each kind. A depth below 2 would underflow the
    // subtraction.
    const auto nested = [](size_t depth) {
        // A handshake whose ignored content is nested `depth` levels deep in all.
        std::string inner(depth - 2, '[');
        inner += std::string(depth - 2, ']');
        return "{\"handshake\":{\"x\":" + inner + "}}";
    };
    EXPECT_TRUE(decodeHelperRequest(nested(32)));
    EXPECT_FALSE(decodeHelperRequest(nested(33)));
    // Nothing is closed here, so the refusal must not depend on the input being complete.
    EXPECT_FALSE(decodeHelperRequest(std::string(200000, '[')));

    // {"handshake":{}} is 16 characters long. Dropping 16 of the 4194304 spaces makes the whole
    // text exactly 4 MiB, which is accepted; dropping 15 makes it one byte longer, which is
    // refused. Trailing spaces therefore count towards the size.
    const std::string padding(size_t{4} << 20, ' ');
    EXPECT_TRUE(decodeHelperRequest("{\"handshake\":{}}" + padding.substr(16)));
    EXPECT_FALSE(decodeHelperRequest("{\"handshake\":{}}" + padding.substr(15)));

    // In these raw strings the escapes are JSON's, so the control characters appear only once the
    // text is parsed. The check has to look at the decoded value. U+001F is the last control
    // character below the space, and U+007F is the one after the printable ASCII range.
    for (const std::string request :
         {R"({"remount":{"_0":{"bsdName":"sda\u0000/../x","readOnly":false,"force":false}}})",
          R"({"checkNTFS":{"_0":{"bsdName":"sda1\n","repair":false}}})",
          R"({"unmount":{"_0":{"bsdName":"sda1","mountPoint":"/media/a\u001fb","force":false}}})",
          R"({"formatNTFS":{"_0":{"bsdName":"sda1","label":"a\u007fb"}}})"}) {
        const auto decoded = decodeHelperRequest(request);
        ASSERT_FALSE(decoded) << request;
        EXPECT_THAT(decoded.error().description, HasSubstr("Control character")) << request;
    }
    // Text outside ASCII is allowed: an accented letter, and a surrogate pair that stands for the
    // single character U+1F600.
    EXPECT_TRUE(decodeHelperRequest(
        R"({"formatNTFS":{"_0":{"bsdName":"sda1","label":"Caf\u00e9 \ud83d\ude00"}}})"));
}

} // namespace
} // namespace Tarsel
