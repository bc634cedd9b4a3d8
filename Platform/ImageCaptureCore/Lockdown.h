// Whether an iPhone or iPad trusts this computer, asked over usbmuxd (libimobiledevice). Asking
// makes a locked or untrusting phone show "Trust This Computer?".
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace Platform::ImageCaptureCore {

enum class TrustAnswer {
    trusted,
    restricted,  // locked, waiting for the user's answer, or refused
    unavailable, // no usbmuxd or no such phone on it: the camera goes on without the check
};

struct TrustState {
    TrustAnswer answer = TrustAnswer::unavailable;
    QString deviceName; // the phone's own name, when it told it
};

class TrustCheck {
public:
    virtual ~TrustCheck() = default;
    virtual TrustState check(const QString &udid) = 0;
    // Calls `paired` (on a thread of its own) when usbmuxd reports a phone paired; the watch ends
    // with the returned object.
    virtual std::shared_ptr<void> watchPairing(std::function<void(const QString &udid)> paired) = 0;
};

// The check over libimobiledevice.
std::shared_ptr<TrustCheck> makeLockdownTrustCheck();

// What a lockdown error code of the handshake means (0: success).
TrustAnswer trustAnswerForLockdownError(int lockdownError);

// The phone's UDID from its USB serial: 24 characters get "-" after the eighth.
QString udidFromSerial(const QString &serial);

} // namespace Platform::ImageCaptureCore
