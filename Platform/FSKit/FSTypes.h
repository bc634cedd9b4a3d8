// Basic values shared by every part of the file-system layer: identifiers, names, task options
// and the error record that resources report.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::FSKit {

// Replies carry a POSIX errno value; 0 means success.
using FSErrno = int;

// Item identifiers as the host sees them. The root directory always has FSItemIDRootDirectory.
using FSItemID = uint64_t;
inline constexpr FSItemID FSItemIDInvalid = 0;
inline constexpr FSItemID FSItemIDParentOfRoot = 1;
inline constexpr FSItemID FSItemIDRootDirectory = 2;

// Directory enumeration: a listing starts at FSDirectoryCookieInitial; every packed entry carries
// the cookie of the position after it. The verifier is the directory's version as the file
// system reports it; the host passes back the last one it was given.
using FSDirectoryCookie = uint64_t;
inline constexpr FSDirectoryCookie FSDirectoryCookieInitial = 0;
using FSDirectoryVerifier = uint64_t;
inline constexpr FSDirectoryVerifier FSDirectoryVerifierInitial = 0;

// Identifies one kernel-offloaded I/O operation between a block map and its completion.
using FSOperationID = uint64_t;

// Raw bytes: file contents, extended-attribute values.
using FSData = std::vector<uint8_t>;

// A 16-byte universally unique identifier.
class FSUUID {
public:
    FSUUID() = default; // all zero
    explicit FSUUID(const std::array<uint8_t, 16> &bytes) : bytes_(bytes) {}
    static FSUUID fromBytes(const uint8_t *bytes); // reads exactly 16 bytes
    static FSUUID random();                        // RFC 4122 version 4 from the system's RNG

    const std::array<uint8_t, 16> &bytes() const { return bytes_; }
    std::string string() const; // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", upper-case hex
    bool operator==(const FSUUID &) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

// What identifies a container (a disk's file-system instance) or a volume.
class FSEntityIdentifier {
public:
    FSEntityIdentifier() = default;
    explicit FSEntityIdentifier(const FSUUID &uuid) : uuid_(uuid) {}
    const FSUUID &uuid() const { return uuid_; }
    bool operator==(const FSEntityIdentifier &) const = default;

private:
    FSUUID uuid_;
};

class FSContainerIdentifier : public FSEntityIdentifier {
public:
    using FSEntityIdentifier::FSEntityIdentifier;
};

class FSVolumeIdentifier : public FSEntityIdentifier {
public:
    using FSEntityIdentifier::FSEntityIdentifier;
};

// A name in a directory, an extended-attribute name, a link target or a volume name: bytes, with
// a text form when the name was made from text or its bytes are valid UTF-8.
class FSFileName {
public:
    FSFileName() = default; // the empty name
    static FSFileName nameWithString(std::string_view text);
    static FSFileName nameWithData(std::string_view bytes);
    static FSFileName nameWithData(const void *bytes, size_t length);

    const std::string &data() const { return data_; }
    // The name as UTF-8 text; nullopt when it was made from bytes that are not valid UTF-8.
    std::optional<std::string> string() const;
    bool operator==(const FSFileName &) const = default;

private:
    std::string data_;
    bool fromString_ = false;
};

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isValidUTF8(std::string_view bytes);

// Options of a task (mount, activation, check, format): the strings given on the command line,
// in order, e.g. {"-o", "rdonly,uid=1000"}.
struct FSTaskOptions {
    std::vector<std::string> taskOptions;
};

inline constexpr std::string_view FSPOSIXErrorDomain = "posix";

// An error reported by a resource. `code` is a POSIX errno when `domain` is FSPOSIXErrorDomain.
struct FSError {
    std::string domain{FSPOSIXErrorDomain};
    int code = 0;
    std::string description;

    static FSError posix(int code, std::string description = {});
    bool isPOSIX() const { return domain == FSPOSIXErrorDomain; }
};

} // namespace Platform::FSKit
