/*
 * Writes and parses the text of a signature file. The signer builds the signed part from an
 * identity and appends the signature line; the parser takes the lines off in the same fixed order,
 * then rebuilds the signed part and compares it. Writer and parser share the header and the field
 * spelling, so a change to one must be matched in the other.
 */
#include "Platform/Security/SignatureFile.h"

#include <algorithm>

namespace Platform::Security {
namespace {

constexpr std::string_view header = "Tarsel code signature 1\n";

// Takes one line of the form "<key>: <value>\n" off the front of `text`.
std::optional<std::string_view> takeLine(std::string_view &text, std::string_view key) {
    // On success `text` moves past the line feed; on failure it is left as it was. "team:
    // red\nsha256: …" gives "red" and leaves "sha256: …". The value may be empty, so callers check
    // it.
    const std::string prefix = std::string(key) + ": ";
    if (text.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // The subtraction can't wrap: the prefix matched and holds no line feed, so `end` lies at or
    // after its end.
    std::string_view value = text.substr(prefix.size(), end - prefix.size());
    text.remove_prefix(end + 1);
    return value;
}

bool isLowerHex(std::string_view text, size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Expects a digit already checked by isLowerHex: '7' gives 7, 'b' gives 11.
uint8_t nibble(char c) {
    return static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10);
}

} // namespace

bool isValidIdentityName(const std::string &name) {
    // Line feeds are excluded, so a name can't add a line of its own to the signed text.
    return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

std::string hexOf(const uint8_t *bytes, size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xf];
    }
    return text;
}

std::string signedTextOf(const CodeIdentity &identity) {
    std::string text(header);
    text += "identifier: " + identity.identifier + "\n";
    if (identity.team) {
        text += "team: " + *identity.team + "\n";
    }
    text += "sha256: " + identity.sha256 + "\n";
    return text;
}

std::string signatureFileText(const std::string &signedText,
                              const std::array<uint8_t, ed25519SignatureSize> &signature) {
    return signedText + "signature: " + hexOf(signature.data(), signature.size()) + "\n";
}

std::optional<SignatureFile> parseSignatureFile(std::string_view text) {
    const std::string_view whole = text;
    // The longest valid file has 513 bytes, with both names at 128 characters, so the limit turns
    // away only malformed text.
    if (text.size() > largestSignatureFile || text.substr(0, header.size()) != header) {
        return std::nullopt;
    }
    text.remove_prefix(header.size());
    SignatureFile file;
    auto identifier = takeLine(text, "identifier");
    if (!identifier || !isValidIdentityName(std::string(*identifier))) {
        return std::nullopt;
    }
    file.identity.identifier = std::string(*identifier);
    // The team line is optional, so it is looked for before being taken. Once "team: " is there, a
    // bad value fails the parse and isn't treated as no team.
    if (text.substr(0, 6) == "team: ") {
        auto team = takeLine(text, "team");
        if (!team || !isValidIdentityName(std::string(*team))) {
            return std::nullopt;
        }
        file.identity.team = std::string(*team);
    }
    auto digest = takeLine(text, "sha256");
    if (!digest || !isLowerHex(*digest, 64)) {
        return std::nullopt;
    }
    file.identity.sha256 = std::string(*digest);
    // Must run before the signature line is taken: what has been consumed so far is exactly the
    // part that was signed.
    file.signedText = std::string(whole.substr(0, whole.size() - text.size()));
    auto signature = takeLine(text, "signature");
    // Text left after the signature line is refused, as the signature wouldn't cover it.
    if (!signature || !isLowerHex(*signature, ed25519SignatureSize * 2) || !text.empty()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < ed25519SignatureSize; ++i) {
        // Two digits make a byte, high half first: "3f" gives 3 * 16 + 15 = 63.
        file.signature[i] = static_cast<uint8_t>(nibble((*signature)[2 * i]) << 4 |
                                                 nibble((*signature)[2 * i + 1]));
    }
    // Exactly one spelling of each identity is accepted.
    if (signedTextOf(file.identity) != file.signedText) {
        return std::nullopt;
    }
    return file;
}

} // namespace Platform::Security
