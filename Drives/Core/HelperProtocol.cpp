/*
 * Converts helper requests, results and errors to JSON and back. An outgoing request goes through
 * encodeHelperRequest, which pairs its case name with its payload record. An incoming one passes a
 * size check, a nesting check, the real parse and the choice of one case name before decodePayload
 * reads its fields. Field reading goes through HelperWireObject, which hands out empty values
 * after a problem and keeps the first error, so a decoder reads all its fields and looks at
 * error() before it lets the record out. Two constant tables tie error codes and request names to
 * their text; both have an order that other code relies on.
 */
#include "Drives/Core/HelperProtocol.h"

#include <array>
#include <type_traits>
#include <utility>

namespace Tarsel {
namespace {

using nlohmann::json;

// One row for each error code. The views point at string literals, so they stay valid for the
// whole run and can be handed out without copying.
struct CodeText {
    HelperError::Code code;
    std::string_view raw;
    std::optional<std::string_view> recovery;
};

// Rows are found by comparing the code, not by position, so they need not follow the enum's order.
// The last row is special: textsOf falls back to it, so internalError has to stay at the end. A
// new code needs a row here and a larger array size.
constexpr std::array<CodeText, 13> codeTexts{{
    {HelperError::Code::invalidRequest, "invalidRequest", std::nullopt},
    {HelperError::Code::unsupportedProtocol, "unsupportedProtocol", std::nullopt},
    {HelperError::Code::notNTFS, "notNTFS", std::nullopt},
    {HelperError::Code::notExternal, "notExternal", std::nullopt},
    {HelperError::Code::deviceBusy, "deviceBusy",
     "Close any apps or file manager windows using the drive and try again, or choose \"Force\" "
     "to unmount it anyway."},
    {HelperError::Code::extensionDisabled, "extensionDisabled",
     "Turn on Tarsel File System in Setup, then try again."},
    {HelperError::Code::mountFailed, "mountFailed",
     "If the drive was last used on Windows, shut Windows down fully (turn off Fast Startup) and "
     "try again."},
    {HelperError::Code::unmountFailed, "unmountFailed", std::nullopt},
    {HelperError::Code::helperRequired, "helperRequired",
     "Tarsel needs its background helper to take drives over from the system's read-only driver. "
     "Open Setup to enable it."},
    {HelperError::Code::extensionNotStarting, "extensionNotStarting",
     "Restart your computer, then try again. Your drive is fine; the system just couldn't open "
     "Tarsel this time."},
    {HelperError::Code::timeout, "timeout", std::nullopt},
    {HelperError::Code::notAuthorized, "notAuthorized",
     "Use Tarsel from your own desktop session, or ask an administrator of this computer to allow "
     "it."},
    {HelperError::Code::internalError, "internalError", std::nullopt},
}};

const CodeText &textsOf(HelperError::Code code) {
    for (const auto &entry : codeTexts) {
        if (entry.code == code) {
            return entry;
        }
    }
    // Reached only for a code without a row, which is then treated as internalError.
    return codeTexts.back();
}

// Indexed by the position of the alternative in HelperRequest::Payload, so both orders must match:
// a CheckRequest is alternative 3 and gives "checkNTFS". decodeHelperRequest also takes the names
// it accepts from here.
constexpr std::array<std::string_view, 6> caseNames{"handshake", "remount",    "unmount",
                                                    "checkNTFS", "formatNTFS", "nvmeHealth"};

std::string inQuotes(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

std::string describeType(const json &value) {
    if (value.is_null()) {
        return "null";
    }
    return value.type_name();
}

// The payload of a request case, written as {"_0": payload}.
json payloadJSON(const HelperRequest::Payload &payload) {
    // One overload for each payload alternative; std::visit doesn't compile while one is missing.
    // The keys must be the ones decodePayload reads.
    struct Encoder {
        json operator()(const HelperRequest::Handshake &) const { return json::object(); }
        json operator()(const RemountRequest &r) const {
            return {{"bsdName", r.bsdName}, {"readOnly", r.readOnly}, {"force", r.force}};
        }
        json operator()(const UnmountRequest &r) const {
            json object = {{"bsdName", r.bsdName}, {"force", r.force}};
            if (r.mountPoint) {
                object["mountPoint"] = *r.mountPoint;
            }
            return object;
        }
        json operator()(const CheckRequest &r) const {
            return {{"bsdName", r.bsdName}, {"repair", r.repair}};
        }
        json operator()(const HealthRequest &r) const { return {{"bsdName", r.bsdName}}; }
        json operator()(const FormatRequest &r) const {
            json object = {{"bsdName", r.bsdName}, {"label", r.label}};
            if (r.partitionOffset) {
                object["partitionOffset"] = *r.partitionOffset;
            }
            return object;
        }
    };
    json record = std::visit(Encoder{}, payload);
    // A handshake has no fields and travels without the "_0" wrapper, as {"handshake":{}}. A
    // remount becomes {"remount":{"_0":{"bsdName":...,"force":...,"readOnly":...}}}.
    if (std::holds_alternative<HelperRequest::Handshake>(payload)) {
        return record;
    }
    return {{"_0", std::move(record)}};
}

// A request is read whole into memory: anything larger than the largest real one, or nested
// deeper than any real one, is refused before it is parsed.
constexpr size_t largestRequest = size_t{4} << 20;
// A real request uses three levels: the document, the case and its "_0" record.
constexpr size_t deepestNesting = 32;

// Counts nesting while the parser runs, and stops it past the limit.
class NestingLimit : public nlohmann::json_sax<json> {
public:
    // A callback that returns true lets the parser go on; false ends the parse, and sax_parse then
    // returns false. Scalars and keys don't change the depth.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool string(string_t &) override { return true; }
    bool binary(binary_t &) override { return true; }
    // The outermost container brings the depth to 1, so 32 open containers pass and opening the
    // 33rd stops the parse.
    bool start_object(std::size_t) override { return ++depth_ <= deepestNesting; }
    bool key(string_t &) override { return true; }
    // The comma operator lowers the depth and then yields true, whatever the new depth is.
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_ <= deepestNesting; }
    bool end_array() override { return --depth_, true; }
    bool parse_error(std::size_t, const std::string &,
                     const nlohmann::detail::exception &) override {
        return false;
    }

private:
    size_t depth_ = 0;
};

// Names travel to system calls and command lines, where a NUL or another control character
// would cut or change them.
void refuseControlCharacters(HelperWireObject &object, std::string_view key,
                             const std::string &value) {
    for (unsigned char c : value) {
        if (c < 0x20 || c == 0x7f) {
            object.fail("Control character in " + object.pathOf(key) + ".");
            return;
        }
    }
}

// The last step for each request that has a record. It may run after a field has failed, since a
// failed string is empty and passes the character check, and fail() keeps the earlier error. The
// record gets out only when no error was recorded.
template <class T>
Expected<HelperRequest, HelperDecodingError> finish(HelperWireObject &object, T record) {
    refuseControlCharacters(object, "bsdName", record.bsdName);
    if constexpr (std::is_same_v<T, UnmountRequest>) {
        // A missing mount point is checked as an empty string, which passes.
        refuseControlCharacters(object, "mountPoint", record.mountPoint.value_or(""));
    }
    if constexpr (std::is_same_v<T, FormatRequest>) {
        refuseControlCharacters(object, "label", record.label);
    }
    if (object.error()) {
        return unexpected(*object.error());
    }
    return HelperRequest{std::move(record)};
}

// Reads the value found under a case name. `name` must come from caseNames, because the last
// branch takes whatever the others left over.
Expected<HelperRequest, HelperDecodingError> decodePayload(std::string_view name,
                                                           const json &value) {
    const std::string path(name);
    HelperWireObject outer(value, path);
    if (outer.error()) {
        return unexpected(*outer.error());
    }
    // Any object will do for a handshake; its members are not looked at.
    if (name == "handshake") {
        return HelperRequest{HelperRequest::Handshake{}};
    }
    // An absent "_0" and a null one both end here with the same error.
    const json *recordValue = outer.member("_0");
    if (!recordValue) {
        return unexpected(HelperDecodingError{"No value for key \"_0\" in " + path + "."});
    }
    // The longer path makes errors name the exact place, as in "Expected a string at
    // remount._0.bsdName but found number."
    HelperWireObject r(*recordValue, path + "._0");
    if (name == "remount") {
        // Braced initialisers are evaluated from left to right, so when several fields are bad,
        // the first in the struct's order is reported. The values must follow the order in which
        // the struct declares its fields.
        RemountRequest record{r.string("bsdName"), r.boolean("readOnly"), r.boolean("force")};
        return finish(r, std::move(record));
    }
    if (name == "unmount") {
        UnmountRequest record{r.string("bsdName"), r.optionalString("mountPoint"),
                              r.boolean("force")};
        return finish(r, std::move(record));
    }
    if (name == "nvmeHealth") {
        HealthRequest record{r.string("bsdName")};
        return finish(r, std::move(record));
    }
    if (name == "checkNTFS") {
        CheckRequest record{r.string("bsdName"), r.boolean("repair")};
        return finish(r, std::move(record));
    }
    // Only "formatNTFS" is left here; a new case name needs its own branch above, or it would be
    // read as a format request. An absent offset gives no value, while one that isn't an integer
    // in range refuses the whole request.
    FormatRequest record{r.string("bsdName"), r.string("label"),
                         r.optionalInteger<int64_t>("partitionOffset")};
    return finish(r, std::move(record));
}

template <class T>
Expected<T, HelperDecodingError> decoded(const HelperWireObject &object, T value) {
    if (object.error()) {
        return unexpected(*object.error());
    }
    return value;
}

} // namespace

std::string_view HelperRequest::caseName() const {
    // at() throws std::out_of_range instead of reading past the table if a payload alternative has
    // no name.
    return caseNames.at(payload.index());
}

std::string_view rawValue(HelperError::Code code) {
    return textsOf(code).raw;
}

// The match is exact and case-sensitive; an unknown name gives no value, and the caller decides
// what that means.
std::optional<HelperError::Code> helperErrorCode(std::string_view raw) {
    for (const auto &entry : codeTexts) {
        if (entry.raw == raw) {
            return entry.code;
        }
    }
    return std::nullopt;
}

std::optional<std::string> recoverySuggestion(HelperError::Code code) {
    const auto &recovery = textsOf(code).recovery;
    return recovery ? std::optional<std::string>(*recovery) : std::nullopt;
}

std::optional<std::string> HelperError::recoverySuggestion() const {
    // The qualified name is needed: inside the class, the plain one finds this member, which takes
    // no argument, and hides the free function.
    return Tarsel::recoverySuggestion(code);
}

// Keeps a pointer to `value`, not a copy, so the JSON must outlive this reader. If it is not an
// object, the pointer stays null, the error is set at once, and later reads return empty values.
HelperWireObject::HelperWireObject(const json &value, std::string path) : path_(std::move(path)) {
    if (value.is_object()) {
        object_ = &value;
    } else {
        fail("Expected an object" + (path_.empty() ? std::string() : " at " + path_) +
             " but found " + describeType(value) + ".");
    }
}

const json *HelperWireObject::member(std::string_view key) const {
    if (!object_) {
        return nullptr;
    }
    auto found = object_->find(key);
    // A null member is treated as absent, which gives optional fields one meaning for both forms.
    if (found == object_->end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

std::string HelperWireObject::pathOf(std::string_view key) const {
    // For example, "remount._0" and "force" give "remount._0.force"; at the top level the key
    // stands alone.
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void HelperWireObject::fail(std::string description) {
    // Later problems are dropped, so a decoder can go on reading without hiding the first cause.
    if (!error_) {
        error_ = HelperDecodingError{std::move(description)};
    }
}

// Looks up a member for the typed readers. A null result has already been recorded as an error if
// the field was required; for an optional field it just means no value.
const json *HelperWireObject::present(std::string_view key, bool required) {
    if (!object_) {
        return nullptr;
    }
    const json *value = member(key);
    if (!value && required) {
        fail("No value for key " + inQuotes(key) + (path_.empty() ? "" : " in " + path_) + ".");
    }
    return value;
}

// Also used for integers that don't fit: a "clientUID" of -1 in a reply gives "Expected an integer
// in range at value.clientUID but found number."
void HelperWireObject::wrongType(std::string_view key, std::string_view expected) {
    const json *value = member(key);
    fail("Expected " + std::string(expected) + " at " + pathOf(key) + " but found " +
         (value ? describeType(*value) : std::string("nothing")) + ".");
}

// An empty result can mean a real empty string or a failure; only error() tells them apart. The
// type is tested first because get() throws on a mismatch.
std::string HelperWireObject::string(std::string_view key) {
    const json *value = present(key, true);
    if (value && !value->is_string()) {
        wrongType(key, "a string");
        return {};
    }
    return value ? value->get<std::string>() : std::string();
}

// Nothing is converted: 1 or "true" is a wrong type. A failure reads as false, so check error()
// before acting on the result.
bool HelperWireObject::boolean(std::string_view key) {
    const json *value = present(key, true);
    if (value && !value->is_boolean()) {
        wrongType(key, "a boolean");
        return false;
    }
    return value && value->get<bool>();
}

std::optional<std::string> HelperWireObject::optionalString(std::string_view key) {
    const json *value = present(key, false);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        // A wrong type is an error even for an optional field; it is not passed over as if the
        // field were missing.
        wrongType(key, "a string");
        return std::nullopt;
    }
    return value->get<std::string>();
}

json HelperWireCoding<HandshakeResult>::encode(const HandshakeResult &r) {
    return {{"protocolVersion", r.protocolVersion},
            {"helperVersion", r.helperVersion},
            {"helperBuild", r.helperBuild},
            {"clientUID", r.clientUID}};
}

// The protocol version is only read, not compared with helperProtocolVersion, so a reply with
// another version still decodes.
Expected<HandshakeResult, HelperDecodingError>
HelperWireCoding<HandshakeResult>::decode(const json &value, const std::string &path) {
    HelperWireObject o(value, path);
    HandshakeResult result{o.integer<int64_t>("protocolVersion"), o.string("helperVersion"),
                           o.string("helperBuild"), o.integer<uint32_t>("clientUID")};
    return decoded(o, std::move(result));
}

json HelperWireCoding<MountResult>::encode(const MountResult &r) {
    return {{"mountPoint", r.mountPoint}, {"volumeName", r.volumeName}};
}

Expected<MountResult, HelperDecodingError>
HelperWireCoding<MountResult>::decode(const json &value, const std::string &path) {
    HelperWireObject o(value, path);
    MountResult result{o.string("mountPoint"), o.string("volumeName")};
    return decoded(o, std::move(result));
}

json HelperWireCoding<UnmountResult>::encode(const UnmountResult &r) {
    return {{"unmounted", r.unmounted}};
}

// {"unmounted": false} decodes without an error, so a caller has to look at the value too.
Expected<UnmountResult, HelperDecodingError>
HelperWireCoding<UnmountResult>::decode(const json &value, const std::string &path) {
    HelperWireObject o(value, path);
    UnmountResult result{o.boolean("unmounted")};
    return decoded(o, std::move(result));
}

json HelperWireCoding<ToolResult>::encode(const ToolResult &r) {
    return {{"exitCode", r.exitCode}, {"output", r.output}};
}

Expected<ToolResult, HelperDecodingError>
HelperWireCoding<ToolResult>::decode(const json &value, const std::string &path) {
    HelperWireObject o(value, path);
    // The exit code is signed and must fit 32 bits; negative codes are kept as they are.
    ToolResult result{o.integer<int32_t>("exitCode"), o.string("output")};
    return decoded(o, std::move(result));
}

namespace {

// Two lowercase digits for each byte, high half first: 0x3F becomes "3f".
std::string hexOf(const std::vector<uint8_t> &bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0xF]);
    }
    return text;
}

// The value of one digit in either case, such as 11 for 'b' or 'B', or -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Exactly `length` bytes written as hexadecimal digits, or a decoding failure.
std::optional<std::vector<uint8_t>> bytesOf(HelperWireObject &object, std::string_view key,
                                            const std::string &text, size_t length) {
    // This comes first because the loop below reads two digits for each byte without checking the
    // end of the text. For the 512-byte log, the text must have 1024 digits.
    if (text.size() != length * 2) {
        object.fail("Expected " + std::to_string(length) + " bytes at " + object.pathOf(key) +
                    " but found " + std::to_string(text.size()) + " digits.");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            object.fail("Expected hexadecimal digits at " + object.pathOf(key) + ".");
            return std::nullopt;
        }
        // "3f" gives 3 << 4 | 15, which is 63.
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return bytes;
}

constexpr size_t smartLogBytes = 512;
constexpr size_t modelNumberBytes = 40;

} // namespace

// Lengths aren't checked on this side: a log that isn't 512 bytes is written as it is and refused
// by decode.
json HelperWireCoding<NVMeHealthResult>::encode(const NVMeHealthResult &r) {
    json object = {{"smartLog", hexOf(r.smartLog)}};
    if (r.modelNumber) {
        object["modelNumber"] = hexOf(*r.modelNumber);
    }
    return object;
}

Expected<NVMeHealthResult, HelperDecodingError>
HelperWireCoding<NVMeHealthResult>::decode(const json &value, const std::string &path) {
    HelperWireObject o(value, path);
    const std::string log = o.string("smartLog");
    const auto model = o.optionalString("modelNumber");
    NVMeHealthResult result;
    // With an error already recorded, `log` may be just an empty placeholder, so its digits aren't
    // looked at.
    if (!o.error()) {
        // If the digits are bad, the empty vector only fills the field; bytesOf has recorded the
        // error, and decoded() drops the result.
        result.smartLog =
            bytesOf(o, "smartLog", log, smartLogBytes).value_or(std::vector<uint8_t>{});
    }
    if (!o.error() && model) {
        result.modelNumber = bytesOf(o, "modelNumber", *model, modelNumberBytes);
    }
    return decoded(o, std::move(result));
}

json HelperWireCoding<HelperError>::encode(const HelperError &e) {
    json object = {{"code", rawValue(e.code)}, {"message", e.message}};
    if (e.detail) {
        object["detail"] = *e.detail;
    }
    return object;
}

Expected<HelperError, HelperDecodingError>
HelperWireCoding<HelperError>::decode(const json &value, const std::string &path) {
    HelperWireObject o(value, path);
    const std::string raw = o.string("code");
    // internalError holds the place until the name has been looked up; a reply with an unknown
    // name is refused, not passed on as an internal error. Both sides must therefore know a new
    // code before it is sent.
    HelperError error{HelperError::Code::internalError, o.string("message"),
                      o.optionalString("detail")};
    if (!o.error()) {
        if (auto code = helperErrorCode(raw)) {
            error.code = *code;
        } else {
            o.fail("Unknown error code " + inQuotes(raw) + " at " + o.pathOf("code") + ".");
        }
    }
    return decoded(o, std::move(error));
}

std::string encodeHelperJSON(const json &document) {
    // -1 puts everything on one line, `false` leaves non-ASCII text as UTF-8 instead of escaping
    // it, and `replace` keeps dump() from throwing on bad UTF-8.
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

Expected<json, HelperDecodingError> parseHelperJSON(std::string_view data) {
    // With exceptions turned off, malformed text gives a discarded value, which has to be tested
    // before the document is used.
    json document = json::parse(data, nullptr, false);
    if (document.is_discarded()) {
        return unexpected(HelperDecodingError{"The data isn't valid JSON."});
    }
    return document;
}

std::string encodeHelperRequest(const HelperRequest &request) {
    json document = {{std::string(request.caseName()), payloadJSON(request.payload)}};
    return encodeHelperJSON(document);
}

// The checks run from cheap to costly: the size, then a pass that only counts nesting, then the
// parse that builds the document. A request of exactly 4 MiB is still accepted.
Expected<HelperRequest, HelperDecodingError> decodeHelperRequest(std::string_view data) {
    if (data.size() > largestRequest) {
        return unexpected(HelperDecodingError{"The request is larger than 4 MiB."});
    }
    // This pass builds no tree, so deep nesting is stopped before any document exists.
    NestingLimit limit;
    if (!json::sax_parse(data, &limit)) {
        return unexpected(HelperDecodingError{
            "The request isn't valid JSON or is nested deeper than 32 levels."});
    }
    auto document = parseHelperJSON(data);
    if (!document) {
        return unexpected(document.error());
    }
    HelperWireObject top(*document, "");
    if (top.error()) {
        return unexpected(*top.error());
    }
    // Exactly one member must name a request; other keys are ignored.
    std::optional<std::string_view> found;
    // {} counts 0 and a document with both "remount" and "unmount" counts 2; both are refused. A
    // key with a null value counts as well, so {"handshake":null} gets past this point and is
    // refused by decodePayload, which expects an object.
    int count = 0;
    for (std::string_view name : caseNames) {
        if (document->contains(name)) {
            found = name;
            ++count;
        }
    }
    if (count != 1) {
        return unexpected(HelperDecodingError{"Invalid number of keys found, expected one."});
    }
    // The non-const operator[] would insert a missing key, but the loop has already shown that
    // this one exists.
    return decodePayload(*found, (*document)[std::string(*found)]);
}

} // namespace Tarsel
