// The phones and cameras plugged in, in the order they came. Owns its devices. Main thread only.
#pragma once

#include "Phones/PhoneDevice.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

namespace Tarsel {

class PhoneLibrary : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> devices READ deviceObjects NOTIFY devicesChanged)

public:
    using QObject::QObject;
    ~PhoneLibrary() override;

    const std::vector<std::unique_ptr<PhoneDevice>> &devices() const { return devices_; }
    QList<QObject *> deviceObjects() const;
    // The first device with that id; nullptr when none has it.
    Q_INVOKABLE Tarsel::PhoneDevice *device(const QString &withID) const;

    // Adds a device at the end and returns it; an id already listed returns that device.
    PhoneDevice *add(const QString &id, const QString &name, PhoneDevice::Kind kind);
    void remove(const QString &id);

    // Starts looking for phones and cameras. The device browser is not built yet, so the library
    // stays empty; the flag is for tests.
    void startBrowsing() { browsingStarted_ = true; }
    bool browsingStarted() const { return browsingStarted_; }

signals:
    void devicesChanged();

private:
    std::vector<std::unique_ptr<PhoneDevice>> devices_;
    bool browsingStarted_ = false;
};

} // namespace Tarsel
