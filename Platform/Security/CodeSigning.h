// Code identity: every program the build makes carries a detached signature, the file
// `<program>.sig` beside it, naming the program's identifier and team and the SHA-256 of its bytes,
// signed with Ed25519 by the build's signing key. Only the public half of that key (the anchor) is
// in this library; a signature made with any other key does not verify.
//
// A program is identified by its open file, never by a path alone: the bytes hashed are the bytes
// of that file, read through the descriptor.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Security {

// What a program must be: its identifier, and its team when one is given.
struct CodeRequirement {
    std::string identifier;
    std::optional<std::string> team = {};
    bool operator==(const CodeRequirement &) const = default;
};

// What a verified signature says about a program.
struct CodeIdentity {
    std::string identifier;
    std::optional<std::string> team; // none: signed without a team
    std::string sha256;              // lower-case hex digest of the program's bytes
    bool operator==(const CodeIdentity &) const = default;
};

struct SecurityError {
    enum class Code {
        notSigned,         // no signature file beside the program
        invalidSignature,  // a signature file that is malformed or not made by the anchor's key
        modified,          // the program's bytes differ from those signed
        requirementNotMet, // validly signed, but another identifier or team
        unreadable,        // the program or its signature could not be read
    };
    Code code;
    std::string description;
    bool operator==(const SecurityError &) const = default;
};

// The outcome of a check: an identity, or the reason there is none.
struct Verification {
    std::optional<CodeIdentity> identity;
    std::optional<SecurityError> error;
    explicit operator bool() const { return identity.has_value(); }
};

// No program larger than this is checked: it is refused as unreadable before a byte is hashed.
inline constexpr long long largestProgram = 256ll << 20;

// Remembers the digests of programs checked before, keyed by the file's device, inode, size and
// change time (any write or chmod changes the change time), so that checking the same unchanged
// program again reads none of its bytes. Holds a bounded number of entries; safe from any thread.
class DigestCache {
public:
    explicit DigestCache(size_t capacity = 64);
    ~DigestCache();
    DigestCache(const DigestCache &) = delete;
    DigestCache &operator=(const DigestCache &) = delete;

    // The digest of the file open as `fd`: remembered, or read (and remembered).
    std::optional<std::string> digestOf(int fd);
    // How many digests were read rather than remembered (for tests).
    size_t reads() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

// Checks the signature of the program open as `fd` (a regular file of at most `largestProgram`
// bytes; the descriptor's offset is left alone). The signature is read from the file named by the
// descriptor plus ".sig"; its identity is returned only when the anchor's key signed it and the
// digest matches the bytes read through `fd` (or remembered by `cache` for the same file).
Verification verifySignature(int fd, DigestCache *cache = nullptr);
// The same, then the identity must meet `requirement`.
Verification verify(int fd, const CodeRequirement &requirement, DigestCache *cache = nullptr);
// The running program's own verified identity, read through /proc/self/exe.
Verification ownIdentity();

// The lower-case hex SHA-256 of everything in the file open as `fd`, read from its start with
// pread; nothing when a read fails.
std::optional<std::string> sha256Hex(int fd);

// Identifiers and teams: 1 to 128 of [A-Za-z0-9._-].
bool isValidIdentityName(const std::string &name);

} // namespace Platform::Security
