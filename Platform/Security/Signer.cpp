/*
 * Signs a program by hashing its bytes, building the signed text from the digest and the given
 * names, signing that with an Ed25519 private key and putting the result beside the program as
 * ".sig". Hashing and text building are the verifier's own functions, so both sides work on the
 * same bytes. Functions returning an optional string give a message on failure and nothing on
 * success.
 */
#include "Platform/Security/Signer.h"

#include "Platform/Security/SignatureFile.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace Platform::Security {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Gives a null key both when the file can't be opened and when it holds no readable private key;
// signProgram reports the two alike.
Key readPrivateKey(const std::string &keyPath) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(keyPath.c_str(), "re"),
                                                       std::fclose);
    if (!file) {
        return Key(nullptr, EVP_PKEY_free);
    }
    return Key(PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
}

std::optional<std::string> writeWhole(const std::string &path, const std::string &text) {
    // The temporary file sits in the same folder because rename can't cross file systems. Readers
    // of `path` see the old signature or the new one, not half of one.
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return "Couldn't create " + temporary + ": " + std::strerror(errno);
    }
    // A short write counts as failure.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Closed whatever the write gave, and before the rename, so an error reported only at close
    // still keeps the old file in place.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return "Couldn't write " + path;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> signProgram(const std::string &program, const std::string &identifier,
                                       const std::optional<std::string> &team,
                                       const std::string &keyPath) {
    // Refused before any file is opened, since parseSignatureFile would reject a signature holding
    // such a name.
    if (!isValidIdentityName(identifier) || (team && !isValidIdentityName(*team))) {
        return "Identifiers and teams are 1 to 128 of A-Z, a-z, 0-9, '.', '_' and '-'.";
    }
    const int fd = ::open(program.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "Couldn't open " + program + ": " + std::strerror(errno);
    }
    const auto digest = sha256Hex(fd);
    ::close(fd);
    if (!digest) {
        return "Couldn't read " + program;
    }
    Key key = readPrivateKey(keyPath);
    // PEM can hold other kinds of key, such as RSA, whose signatures the verifier couldn't check
    // against its anchor.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
        return "The signing key " + keyPath + " is not an Ed25519 private key in PEM form.";
    }
    const std::string signedText = signedTextOf(CodeIdentity{identifier, team, *digest});
    std::array<uint8_t, ed25519SignatureSize> signature{};
    // Goes in as the room available, 64 bytes, and comes back as the size written, which must
    // again be 64.
    size_t length = signature.size();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &length,
                       reinterpret_cast<const unsigned char *>(signedText.data()),
                       signedText.size()) != 1 ||
        length != signature.size()) {
        return "Signing " + program + " failed.";
    }
    return writeWhole(program + ".sig", signatureFileText(signedText, signature));
}

} // namespace Platform::Security
