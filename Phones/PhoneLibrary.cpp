#include "Phones/PhoneLibrary.h"

#include <algorithm>

namespace Tarsel {

PhoneLibrary::~PhoneLibrary() = default;

QList<QObject *> PhoneLibrary::deviceObjects() const {
    QList<QObject *> list;
    for (const auto &device : devices_)
        list.append(device.get());
    return list;
}

PhoneDevice *PhoneLibrary::device(const QString &withID) const {
    for (const auto &device : devices_)
        if (device->id() == withID)
            return device.get();
    return nullptr;
}

PhoneDevice *PhoneLibrary::add(const QString &id, const QString &name, PhoneDevice::Kind kind) {
    if (PhoneDevice *listed = device(id))
        return listed;
    devices_.push_back(std::make_unique<PhoneDevice>(id, name, kind));
    emit devicesChanged();
    return devices_.back().get();
}

void PhoneLibrary::remove(const QString &id) {
    const auto gone = std::find_if(devices_.begin(), devices_.end(),
                                   [&](const auto &device) { return device->id() == id; });
    if (gone == devices_.end())
        return;
    // QML may still hold the device until the list's change is handled.
    std::unique_ptr<PhoneDevice> device = std::move(*gone);
    devices_.erase(gone);
    emit devicesChanged();
    device.release()->deleteLater();
}

} // namespace Tarsel
