/*
 * Keeps the list of connected cameras in step with what the device browser reports. The browser's
 * callbacks are queued to the application object's thread, where the list is changed and
 * devicesChanged is emitted. The library shares ownership of its devices, so one with an import
 * under way can outlive its removal from the list. Nothing is listed until start() has set the
 * delegate and started the browser.
 */
#include "Phones/PhoneLibrary.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQmlEngine>

#include <algorithm>

namespace Tarsel {

using namespace Platform::ImageCaptureCore;

class PhoneLibrary::BrowserDelegate final : public ICDeviceBrowserDelegate {
public:
    explicit BrowserDelegate(PhoneLibrary *library) : library_(library) {}
    void didAddDevice(std::shared_ptr<ICDevice> device, bool) override {
        post([device](PhoneLibrary &library) { library.addDevice(device); });
    }
    void didRemoveDevice(std::shared_ptr<ICDevice> device, bool) override {
        post([device](PhoneLibrary &library) { library.removeDevice(device); });
    }

private:
    // The call runs later from the event loop, so the library may be gone by then; the QPointer is
    // null in that case and the call is dropped.
    void post(std::function<void(PhoneLibrary &)> call) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [library = library_, call = std::move(call)] {
                if (library)
                    call(*library);
            },
            Qt::QueuedConnection);
    }
    QPointer<PhoneLibrary> library_;
};

PhoneLibrary::PhoneLibrary(std::shared_ptr<ICDeviceBrowser> browser, QObject *parent)
    : QObject(parent), browser_(std::move(browser)),
      delegate_(std::make_shared<BrowserDelegate>(this)) {}

PhoneLibrary::~PhoneLibrary() {
    // The browser and the cameras are shared and may outlive the library, so their delegates are
    // taken away first.
    if (browser_)
        browser_->setDelegate({});
    for (const auto &device : devices_)
        device->camera()->setDelegate({});
}

QList<QObject *> PhoneLibrary::deviceObjects() const {
    QList<QObject *> list;
    for (const auto &device : devices_)
        list.append(device.get());
    return list;
}

PhoneDevice *PhoneLibrary::device(const QString &withID) const {
    PhoneDevice *device = sharedDevice(withID).get();
    // Handed to QML, which would otherwise take it for its own and collect it.
    if (device)
        QQmlEngine::setObjectOwnership(device, QQmlEngine::CppOwnership);
    return device;
}

std::shared_ptr<PhoneDevice> PhoneLibrary::sharedDevice(const QString &withID) const {
    for (const auto &device : devices_)
        if (device->id() == withID)
            return device;
    return nullptr;
}

void PhoneLibrary::start() {
    // Later calls do nothing, so the preview cache is cleared once, before any device is listed.
    if (started_)
        return;
    started_ = true;
    PhoneDevice::clearPreviewCache(std::nullopt);
    if (!browser_)
        return;
    browser_->setDelegate(delegate_);
    browser_->setBrowsedDeviceTypeMask(ICDeviceTypeMaskCamera | ICDeviceLocationTypeMaskLocal);
    browser_->start();
}

void PhoneLibrary::addDevice(const std::shared_ptr<ICDevice> &device) {
    auto camera = std::dynamic_pointer_cast<ICCameraDevice>(device);
    if (!camera || !camera->isCamera())
        return;
    // A camera reported twice is listed once; the comparison is by object, not by ID.
    for (const auto &listed : devices_)
        if (listed->camera() == camera)
            return;
    auto phone = PhoneDevice::make(camera);
    devices_.push_back(phone);
    emit devicesChanged();
    phone->openSession();
}

void PhoneLibrary::removeDevice(const std::shared_ptr<ICDevice> &device) {
    // These references keep the devices alive until the function returns, so raw pointers from
    // deviceObjects() are still valid while devicesChanged is handled. markGone comes before the
    // removal, so a running import sees isGone_ at its next test.
    std::vector<std::shared_ptr<PhoneDevice>> gone;
    for (const auto &listed : devices_)
        if (listed->camera().get() == device.get())
            gone.push_back(listed);
    if (gone.empty())
        return;
    for (const auto &phone : gone)
        phone->markGone();
    std::erase_if(devices_, [&](const auto &listed) {
        return std::find(gone.begin(), gone.end(), listed) != gone.end();
    });
    emit devicesChanged();
}

} // namespace Tarsel
