// An iPhone's trust over a folder camera: the trust check is a double that answers as a phone
// does, the camera below it libgphoto2's "Directory Browse".
#include "Phones/PhoneLibrary.h"
#include "Platform/ImageCaptureCore/GPhoto2Camera.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <libimobiledevice/lockdown.h>

#include <mutex>

using namespace Tarsel;
using namespace Platform::ImageCaptureCore;

namespace {

// Checks that a phone which hasn't been trusted yet waits, and that it opens once it is paired.
// The test sets an answer in FakeLockdown, the camera fetches it through check, and pair plays the
// notice that makes the camera ask again. Since those calls may come from another thread, its
// methods take the lock around the shared answer, list and callback. Above the camera, a
// PhoneLibrary provides the device whose state the tests wait for, while libgphoto2 reads a
// temporary folder as the card.
class FakeLockdown final : public TrustCheck {
public:
    TrustState check(const QString &udid) override {
        std::lock_guard guard(lock);
        asked.push_back(udid);
        return answer;
    }
    // Keeps one callback, the latest. The returned handle is a mere token: letting go of it
    // doesn't clear the callback.
    std::shared_ptr<void> watchPairing(std::function<void(const QString &)> paired) override {
        std::lock_guard guard(lock);
        onPaired = std::move(paired);
        return std::make_shared<int>(0);
    }
    void set(TrustState state) {
        std::lock_guard guard(lock);
        answer = std::move(state);
    }
    void pair(const QString &udid) {
        std::function<void(const QString &)> call;
        {
            // The callback is copied under the lock and called after it is released. It may lead
            // straight back into check, which takes the same mutex and would then block for good.
            std::lock_guard guard(lock);
            call = onPaired;
        }
        // Calling an empty std::function throws, so pairing before anyone watches does nothing.
        if (call)
            call(udid);
    }
    int checks() {
        std::lock_guard guard(lock);
        return static_cast<int>(asked.size());
    }
    std::mutex lock;
    TrustState answer;
    std::vector<QString> asked;
    std::function<void(const QString &)> onPaired;
};

} // namespace

class TrustTest : public QObject {
    Q_OBJECT

private slots:
    void lockdownAnswers() {
        QCOMPARE(trustAnswerForLockdownError(LOCKDOWN_E_SUCCESS), TrustAnswer::trusted);
        // These are cases the phone's owner can settle by unlocking it or accepting the computer,
        // so they mean waiting and not failing.
        for (int error : {LOCKDOWN_E_PASSWORD_PROTECTED, LOCKDOWN_E_PAIRING_DIALOG_RESPONSE_PENDING,
                          LOCKDOWN_E_INVALID_HOST_ID, LOCKDOWN_E_USER_DENIED_PAIRING})
            QCOMPARE(trustAnswerForLockdownError(error), TrustAnswer::restricted);
        QCOMPARE(trustAnswerForLockdownError(LOCKDOWN_E_MUX_ERROR), TrustAnswer::unavailable);
        // A serial of 24 characters gets a dash after the eighth. One of 40 stays as it is.
        QCOMPARE(udidFromSerial("00008030001A2B3C4D5E6F70"), "00008030-001A2B3C4D5E6F70");
        QCOMPARE(udidFromSerial("abcdef0123456789abcdef0123456789abcdef01"),
                 "abcdef0123456789abcdef0123456789abcdef01");
    }

    // Locked: waiting for trust, no session, rechecked; trusted once paired: its photos, under
    // the name the phone gives.
    void anUntrustedPhoneWaitsThenOpens() {
        QTemporaryDir card;
        QDir().mkpath(card.filePath("DCIM/100APPLE"));
        QFile photo(card.filePath("DCIM/100APPLE/IMG_0001.JPG"));
        photo.open(QIODevice::WriteOnly);
        // Four bytes will do, because the test counts the photos and doesn't open them.
        photo.write("\xff\xd8\xff\xd9");
        photo.close();
        auto lockdown = std::make_shared<FakeLockdown>();
        // The answer is set before the camera exists, so even its first check finds it.
        lockdown->set({TrustAnswer::restricted, {}});
        auto camera = GPhoto2Camera::make(
            {"Directory Browse", "disk:" + card.path(), "05ac:12a8:X", "iPhone", "00008030-X"},
            lockdown);
        QVERIFY(camera->isAccessRestrictedAppleDevice());
        PhoneLibrary library;
        library.addDevice(camera);
        auto device = library.devices().front();
        QCOMPARE(device->state(), PhoneDevice::State::waitingForTrust);
        QTRY_COMPARE(lockdown->checks(), 1);
        // Lets an answer that is still queued reach the device, so the next line sees the state
        // after the check and not before it.
        QCoreApplication::processEvents();
        QCOMPARE(device->state(), PhoneDevice::State::waitingForTrust);
        QCOMPARE(device->mediaCount(), 0);

        // Must come before pair: the renewed check would otherwise get the old answer and the
        // phone would go on waiting.
        lockdown->set({TrustAnswer::trusted, "Kim's iPhone"});
        lockdown->pair("00008030-X");
        QTRY_COMPARE_WITH_TIMEOUT(device->state(), PhoneDevice::State::ready, 10000);
        QCOMPARE(lockdown->asked.front(), "00008030-X");
        // The list of photos may fill after the device is ready, so it gets a wait of its own.
        QTRY_COMPARE(device->mediaCount(), 1);
        // The name from the trust answer has replaced the plain "iPhone" the camera was made with.
        QCOMPARE(camera->name(), "Kim's iPhone");
        QVERIFY(!camera->isAccessRestrictedAppleDevice());
    }

    // A phone without usbmuxd goes on through libgphoto2 alone.
    void noUsbmuxdMeansNoWait() {
        QTemporaryDir card;
        QDir().mkpath(card.filePath("DCIM"));
        auto lockdown = std::make_shared<FakeLockdown>();
        // Unavailable isn't the same as restricted: with nobody to ask about trust, waiting for it
        // would have no end.
        lockdown->set({TrustAnswer::unavailable, {}});
        auto camera = GPhoto2Camera::make(
            {"Directory Browse", "disk:" + card.path(), "", "iPhone", "00008030-Y"}, lockdown);
        PhoneLibrary library;
        library.addDevice(camera);
        auto device = library.devices().front();
        QTRY_COMPARE_WITH_TIMEOUT(device->state(), PhoneDevice::State::ready, 10000);
    }

    // A port no driver opens: failed with libgphoto2's reason, not stuck connecting.
    void aCameraThatWontOpenFails() {
        auto camera =
            GPhoto2Camera::make({"No Such Camera Model", "disk:/nonexistent", "", "X", ""});
        PhoneLibrary library;
        library.addDevice(camera);
        auto device = library.devices().front();
        QTRY_COMPARE_WITH_TIMEOUT(device->state(), PhoneDevice::State::failed, 10000);
        // The wording comes from libgphoto2, so the test asks only that there is some.
        QVERIFY(!device->failureMessage().isEmpty());
        QVERIFY(camera->errorFor(-53).localizedDescription ==
                "Another app is using X. Quit it, then plug it in again.");
    }
};

QTEST_GUILESS_MAIN(TrustTest)
#include "Trust_qtest.moc"
