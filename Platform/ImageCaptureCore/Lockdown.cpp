/*
 * Asks a phone over usbmuxd whether it trusts this computer, and passes on pairing events. A check
 * is a short-lived connection: find the device, do the lockdown handshake, map its error code to
 * an answer, read the name, free everything. Pairing events take another path, through one
 * process-wide subscription whose callback fans out to the watches still held.
 */
#include "Platform/ImageCaptureCore/Lockdown.h"

#include <libimobiledevice/libimobiledevice.h>
#include <libimobiledevice/lockdown.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace Platform::ImageCaptureCore {

// The restricted codes are those the user can still change by unlocking the phone or answering its
// dialog. Any other failure counts as unavailable, so a broken service doesn't leave the camera
// waiting for trust.
TrustAnswer trustAnswerForLockdownError(int lockdownError) {
    switch (lockdownError) {
    case LOCKDOWN_E_SUCCESS:
        return TrustAnswer::trusted;
    case LOCKDOWN_E_PASSWORD_PROTECTED:
    case LOCKDOWN_E_PAIRING_DIALOG_RESPONSE_PENDING:
    case LOCKDOWN_E_INVALID_HOST_ID:
    case LOCKDOWN_E_USER_DENIED_PAIRING:
        return TrustAnswer::restricted;
    default:
        return TrustAnswer::unavailable;
    }
}

// A 24-character serial becomes 8 + 1 + 16 = 25 characters, so converting a result again changes
// nothing. Serials of other lengths, such as 40 characters, pass unchanged.
QString udidFromSerial(const QString &serial) {
    if (serial.size() == 24)
        return serial.left(8) + u'-' + serial.mid(8);
    return serial;
}

namespace {

class LockdownTrustCheck final : public TrustCheck {
public:
    TrustState check(const QString &udid) override {
        TrustState state;
        idevice_t device = nullptr;
        const QByteArray id = udid.toUtf8();
        if (idevice_new_with_options(&device, id.constData(), IDEVICE_LOOKUP_USBMUX) !=
            IDEVICE_E_SUCCESS)
            return state;
        // Stays null when the handshake fails, so the name is asked for and the client freed only
        // after a success.
        lockdownd_client_t client = nullptr;
        const lockdownd_error_t error =
            lockdownd_client_new_with_handshake(device, &client, "tarsel");
        state.answer = trustAnswerForLockdownError(error);
        if (client) {
            char *name = nullptr;
            if (lockdownd_get_device_name(client, &name) == LOCKDOWN_E_SUCCESS && name)
                state.deviceName = QString::fromUtf8(name);
            std::free(name);
            lockdownd_client_free(client);
        }
        idevice_free(device);
        return state;
    }

    std::shared_ptr<void> watchPairing(std::function<void(const QString &)> paired) override {
        return Watchers::shared().add(std::move(paired));
    }

private:
    // libimobiledevice has one event callback per process: the watches share it.
    class Watchers {
    public:
        static Watchers &shared() {
            static Watchers *watchers = new Watchers; // lives until the process ends
            return *watchers;
        }
        std::shared_ptr<void> add(std::function<void(const QString &)> paired) {
            std::lock_guard guard(lock_);
            if (!subscribed_)
                subscribed_ =
                    idevice_event_subscribe(&Watchers::onEvent, this) == IDEVICE_E_SUCCESS;
            // A failed subscription gives the caller null, and the next call tries to subscribe
            // again.
            if (!subscribed_)
                return nullptr;
            // The list keeps only a weak reference; the caller's pointer is the sole lasting
            // owner, and dropping it ends the watch. The expired entry is swept out at the next
            // pairing event.
            auto watch = std::make_shared<std::function<void(const QString &)>>(std::move(paired));
            watches_.push_back(watch);
            return watch;
        }

    private:
        static void onEvent(const idevice_event_t *event, void *data) {
            if (event->event != IDEVICE_DEVICE_PAIRED || !event->udid)
                return;
            auto *self = static_cast<Watchers *>(data);
            std::vector<std::shared_ptr<std::function<void(const QString &)>>> live;
            {
                std::lock_guard guard(self->lock_);
                std::erase_if(self->watches_, [](const auto &watch) { return watch.expired(); });
                for (const auto &watch : self->watches_)
                    if (auto held = watch.lock())
                        live.push_back(held);
            }
            // Runs outside the lock, so a callback may add a watch without deadlocking. The strong
            // references keep each function alive meanwhile, so a watch released just now may
            // still get this one call.
            for (const auto &watch : live)
                (*watch)(QString::fromUtf8(event->udid));
        }
        std::mutex lock_;
        bool subscribed_ = false;
        std::vector<std::weak_ptr<std::function<void(const QString &)>>> watches_;
    };
};

} // namespace

std::shared_ptr<TrustCheck> makeLockdownTrustCheck() {
    return std::make_shared<LockdownTrustCheck>();
}

} // namespace Platform::ImageCaptureCore
