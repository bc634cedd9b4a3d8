// The text of a `.sig` file, shared by the verifier and the signer:
//
//   Tarsel code signature 1
//   identifier: <identifier>
//   team: <team>                  (only when the program has a team)
//   sha256: <64 lower-case hex digits>
//   signature: <128 lower-case hex digits>
//
// each line ended by one line feed, nothing else. The Ed25519 signature covers every byte before
// the "signature: " line.
#pragma once

#include "Platform/Security/CodeSigning.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Security {

inline constexpr size_t ed25519SignatureSize = 64;
inline constexpr size_t ed25519PublicKeySize = 32;
// No valid signature file is longer than this.
inline constexpr size_t largestSignatureFile = 1024;

struct SignatureFile {
    CodeIdentity identity;
    std::string signedText; // the bytes the signature covers
    std::array<uint8_t, ed25519SignatureSize> signature{};
};

// The bytes a signature covers, for `identity`.
std::string signedTextOf(const CodeIdentity &identity);
// The whole file: `signedText` followed by the signature line.
std::string signatureFileText(const std::string &signedText,
                              const std::array<uint8_t, ed25519SignatureSize> &signature);
// Parses a whole file; nothing unless it has exactly the form above.
std::optional<SignatureFile> parseSignatureFile(std::string_view text);

std::string hexOf(const uint8_t *bytes, size_t size);

} // namespace Platform::Security
