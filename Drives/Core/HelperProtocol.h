// The one message format between the app and the privileged helper: a JSON request answered by a
// JSON reply envelope. The app encodes requests and decodes replies; the helper does the reverse.
//
// Optional fields are written only when they hold a value; on reading, an absent key and null both
// mean no value, and keys a reader does not know are ignored at every level. Recovery texts are
// derived from the error code on the receiving side and never sent.
#pragma once

#include "Drives/Core/Expected.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tarsel {

// The helper reports it in its handshake; the app accepts a helper only when it is exactly this.
inline constexpr int64_t helperProtocolVersion = 4;

struct RemountRequest {
    std::string bsdName = {}; // the partition, without /dev/
    bool readOnly = false;    // mount read-only through Tarsel's file system
    bool force = false;       // unmount even when the volume is busy
    bool operator==(const RemountRequest &) const = default;
};

struct UnmountRequest {
    std::string bsdName = {};
    std::optional<std::string> mountPoint = {}; // used when the device is not in the mount table
    bool force = false;
    bool operator==(const UnmountRequest &) const = default;
};

struct CheckRequest {
    std::string bsdName = {};
    bool repair = false; // repair instead of only checking
    bool operator==(const CheckRequest &) const = default;
};

struct FormatRequest {
    std::string bsdName = {};
    std::string label = {};
    std::optional<int64_t> partitionOffset = {}; // the partition's first sector, when known
    bool operator==(const FormatRequest &) const = default;
};

// What an NVMe whole disk reports about its health; it changes nothing.
struct HealthRequest {
    std::string bsdName = {}; // the whole disk, without /dev/
    bool operator==(const HealthRequest &) const = default;
};

struct HelperRequest {
    struct Handshake {
        bool operator==(const Handshake &) const = default;
    };
    using Payload = std::variant<Handshake, RemountRequest, UnmountRequest, CheckRequest,
                                 FormatRequest, HealthRequest>;

    Payload payload;

    // The JSON key of the request: "handshake", "remount", "unmount", "checkNTFS", "formatNTFS"
    // or "nvmeHealth".
    std::string_view caseName() const;
    bool operator==(const HelperRequest &) const = default;
};

struct HelperError {
    enum class Code {
        invalidRequest,
        unsupportedProtocol,
        notNTFS,
        notExternal,
        deviceBusy,
        extensionDisabled,
        mountFailed,
        unmountFailed,
        helperRequired,
        extensionNotStarting,
        timeout,
        internalError,
        notAuthorized, // the system's policy doesn't let this user do it
    };

    Code code = Code::internalError;
    std::string message = {};               // the complete sentence shown to the user
    std::optional<std::string> detail = {}; // technical text, such as a command's output

    const std::string &description() const { return message; }
    std::optional<std::string> recoverySuggestion() const;
    bool operator==(const HelperError &) const = default;
};

// The code's raw string: its name.
std::string_view rawValue(HelperError::Code code);
std::optional<HelperError::Code> helperErrorCode(std::string_view rawValue);
// What the user can do about an error with this code; none for most codes.
std::optional<std::string> recoverySuggestion(HelperError::Code code);

struct HandshakeResult {
    int64_t protocolVersion = 0;
    std::string helperVersion = {};
    std::string helperBuild = {};
    uint32_t clientUID = 0; // the effective user id under which the helper sees the app
    bool operator==(const HandshakeResult &) const = default;
};

struct MountResult {
    std::string mountPoint = {};
    std::string volumeName = {};
    bool operator==(const MountResult &) const = default;
};

// The reply to an unmount request: {"unmounted": true}.
struct UnmountResult {
    bool unmounted = false;
    bool operator==(const UnmountResult &) const = default;
};

struct ToolResult {
    int32_t exitCode = 0;    // the NTFS tool's exit code
    std::string output = {}; // the end of its output
    bool operator==(const ToolResult &) const = default;
};

// The reply to a health request: the disk's SMART / Health Information log page and the Model
// Number of its Identify Controller data (bytes 24 to 63), each as hexadecimal digits on the wire;
// a page or field of another length is refused.
struct NVMeHealthResult {
    std::vector<uint8_t> smartLog = {};                   // 512 bytes
    std::optional<std::vector<uint8_t>> modelNumber = {}; // 40 bytes; none when Identify failed
    bool operator==(const NVMeHealthResult &) const = default;
};

// The reply to every request: a value on success, an error on failure. Neither (the document "{}")
// is a valid envelope, which the app treats as an empty response.
template <class T> struct HelperEnvelope {
    std::optional<T> value = {};
    std::optional<HelperError> error = {};
    bool operator==(const HelperEnvelope &) const = default;
};

// Why a document could not be read as the type expected.
struct HelperDecodingError {
    std::string description;
    bool operator==(const HelperDecodingError &) const = default;
};

// Reads the members of one JSON object, remembering the first problem. `path` names the object in
// error descriptions (such as "remount._0").
class HelperWireObject {
public:
    HelperWireObject(const nlohmann::json &value, std::string path);

    std::string string(std::string_view key);
    bool boolean(std::string_view key);
    std::optional<std::string> optionalString(std::string_view key);
    template <class Int> Int integer(std::string_view key) {
        return readInteger<Int>(key, true).value_or(0);
    }
    template <class Int> std::optional<Int> optionalInteger(std::string_view key) {
        return readInteger<Int>(key, false);
    }
    // The member, or null when it is absent or null.
    const nlohmann::json *member(std::string_view key) const;
    std::string pathOf(std::string_view key) const;

    const std::optional<HelperDecodingError> &error() const { return error_; }
    void fail(std::string description);

private:
    template <class Int> std::optional<Int> readInteger(std::string_view key, bool required) {
        const nlohmann::json *value = present(key, required);
        if (!value) {
            return std::nullopt;
        }
        if (value->is_number_unsigned()) {
            const auto number = value->get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
                return static_cast<Int>(number);
            }
        } else if (value->is_number_integer()) {
            const auto number = value->get<int64_t>();
            if (number >= static_cast<int64_t>(std::numeric_limits<Int>::min()) &&
                (number < 0 || static_cast<uint64_t>(number) <=
                                   static_cast<uint64_t>(std::numeric_limits<Int>::max()))) {
                return static_cast<Int>(number);
            }
        }
        wrongType(key, "an integer in range");
        return std::nullopt;
    }
    const nlohmann::json *present(std::string_view key, bool required);
    void wrongType(std::string_view key, std::string_view expected);

    const nlohmann::json *object_ = nullptr;
    std::string path_;
    std::optional<HelperDecodingError> error_;
};

// How each result type travels.
template <class T> struct HelperWireCoding;

template <> struct HelperWireCoding<HandshakeResult> {
    static nlohmann::json encode(const HandshakeResult &result);
    static Expected<HandshakeResult, HelperDecodingError> decode(const nlohmann::json &value,
                                                                 const std::string &path);
};
template <> struct HelperWireCoding<MountResult> {
    static nlohmann::json encode(const MountResult &result);
    static Expected<MountResult, HelperDecodingError> decode(const nlohmann::json &value,
                                                             const std::string &path);
};
template <> struct HelperWireCoding<UnmountResult> {
    static nlohmann::json encode(const UnmountResult &result);
    static Expected<UnmountResult, HelperDecodingError> decode(const nlohmann::json &value,
                                                               const std::string &path);
};
template <> struct HelperWireCoding<ToolResult> {
    static nlohmann::json encode(const ToolResult &result);
    static Expected<ToolResult, HelperDecodingError> decode(const nlohmann::json &value,
                                                            const std::string &path);
};
template <> struct HelperWireCoding<NVMeHealthResult> {
    static nlohmann::json encode(const NVMeHealthResult &result);
    static Expected<NVMeHealthResult, HelperDecodingError> decode(const nlohmann::json &value,
                                                                  const std::string &path);
};
template <> struct HelperWireCoding<HelperError> {
    static nlohmann::json encode(const HelperError &error);
    static Expected<HelperError, HelperDecodingError> decode(const nlohmann::json &value,
                                                             const std::string &path);
};

// One compact JSON document. Text that is not valid UTF-8 is written with U+FFFD in its place.
std::string encodeHelperJSON(const nlohmann::json &document);
// The document, or why it is not JSON.
Expected<nlohmann::json, HelperDecodingError> parseHelperJSON(std::string_view data);

std::string encodeHelperRequest(const HelperRequest &request);
Expected<HelperRequest, HelperDecodingError> decodeHelperRequest(std::string_view data);

template <class T> nlohmann::json helperEnvelopeJSON(const HelperEnvelope<T> &envelope) {
    nlohmann::json document = nlohmann::json::object();
    if (envelope.value) {
        document["value"] = HelperWireCoding<T>::encode(*envelope.value);
    }
    if (envelope.error) {
        document["error"] = HelperWireCoding<HelperError>::encode(*envelope.error);
    }
    return document;
}

// The reply as the helper sends it; an envelope that cannot be encoded is sent as "{}".
template <class T> std::string encodeHelperEnvelope(const HelperEnvelope<T> &envelope) {
    try {
        return encodeHelperJSON(helperEnvelopeJSON(envelope));
    } catch (const std::exception &) {
        return "{}";
    }
}

template <class T>
Expected<HelperEnvelope<T>, HelperDecodingError> decodeHelperEnvelope(std::string_view data) {
    auto document = parseHelperJSON(data);
    if (!document) {
        return unexpected(document.error());
    }
    HelperWireObject object(*document, "");
    if (object.error()) {
        return unexpected(*object.error());
    }
    HelperEnvelope<T> envelope;
    if (const nlohmann::json *value = object.member("value")) {
        auto decoded = HelperWireCoding<T>::decode(*value, "value");
        if (!decoded) {
            return unexpected(decoded.error());
        }
        envelope.value = std::move(decoded).value();
    }
    if (const nlohmann::json *error = object.member("error")) {
        auto decoded = HelperWireCoding<HelperError>::decode(*error, "error");
        if (!decoded) {
            return unexpected(decoded.error());
        }
        envelope.error = std::move(decoded).value();
    }
    return envelope;
}

} // namespace Tarsel
