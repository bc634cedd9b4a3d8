/*
 * Checks an Ed25519 signature over the feed's exact bytes with OpenSSL. Both texts are decoded
 * from base64 first, and every failure on the way, from bad text to an OpenSSL error, gives the
 * same answer as a wrong signature: false.
 */
#include "Platform/SoftwareUpdate/FeedSignature.h"

#include <openssl/evp.h>

#include <memory>

namespace Platform::SoftwareUpdate {

namespace {
QByteArray strictBase64(const QByteArray &text) {
    // Trimming allows for the line break at the end of a .sig file; any other stray character
    // makes decoding fail. The empty result then fails the length check.
    const auto decoded = QByteArray::fromBase64Encoding(
        text.trimmed(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}
} // namespace

bool verifyFeedSignature(const QByteArray &data, const QByteArray &signatureBase64,
                         const QString &publicKeyBase64) {
    const QByteArray key = strictBase64(publicKeyBase64.toLatin1());
    const QByteArray signature = strictBase64(signatureBase64);
    if (key.size() != 32 || signature.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char *>(key.constData()),
                                    static_cast<size_t>(key.size())),
        EVP_PKEY_free);
    if (!publicKey)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
    // The digest stays null because Ed25519 does its own hashing, and the data goes in as one
    // piece.
    if (!context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1)
        return false;
    // Only 1 means a match; 0 is a mismatch and a negative value an error, which a plain truth
    // test would take for success.
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char *>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char *>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

} // namespace Platform::SoftwareUpdate
