// The phones and cameras plugged in, in the order they came, as the device browser reports them.
// Owns its devices. Main thread only.
#pragma once

#include "Phones/PhoneDevice.h"
#include "Platform/ImageCaptureCore/ImageCaptureCore.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

namespace Tarsel {

class PhoneLibrary : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> devices READ deviceObjects NOTIFY devicesChanged)

public:
    // `browser` finds the devices; none: the library stays empty.
    explicit PhoneLibrary(
        std::shared_ptr<Platform::ImageCaptureCore::ICDeviceBrowser> browser = nullptr,
        QObject *parent = nullptr);
    ~PhoneLibrary() override;

    const std::vector<std::shared_ptr<PhoneDevice>> &devices() const { return devices_; }
    QList<QObject *> deviceObjects() const;
    // The first device with that id; nullptr when none has it.
    Q_INVOKABLE Tarsel::PhoneDevice *device(const QString &withID) const;
    std::shared_ptr<PhoneDevice> sharedDevice(const QString &withID) const;

    // Once: clears the preview cache, then starts the browser for local cameras.
    void start();
    bool started() const { return started_; }

    // A camera the browser reported; anything else, or a camera already listed, changes nothing.
    void addDevice(const std::shared_ptr<Platform::ImageCaptureCore::ICDevice> &device);
    // Drops every device of that camera.
    void removeDevice(const std::shared_ptr<Platform::ImageCaptureCore::ICDevice> &device);

signals:
    void devicesChanged();

private:
    class BrowserDelegate;
    std::shared_ptr<Platform::ImageCaptureCore::ICDeviceBrowser> browser_;
    std::shared_ptr<BrowserDelegate> delegate_;
    std::vector<std::shared_ptr<PhoneDevice>> devices_;
    bool started_ = false;
};

} // namespace Tarsel
