// The update feed's signature: the feed's bytes signed with Ed25519, published beside it as
// FEED.sig in base64. The public key is the raw 32-byte Ed25519 key in base64.
#pragma once

#include <QByteArray>
#include <QString>

namespace Platform::SoftwareUpdate {

// Whether `signatureBase64` is a valid signature of `data` by `publicKeyBase64`. False for a key
// or signature that is not base64 of the right length.
bool verifyFeedSignature(const QByteArray &data, const QByteArray &signatureBase64,
                         const QString &publicKeyBase64);

} // namespace Platform::SoftwareUpdate
