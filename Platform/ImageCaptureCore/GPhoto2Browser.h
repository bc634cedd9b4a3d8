// Finds cameras with libgphoto2: its autodetection (USB cameras with a driver, mounted media with a
// DCIM folder) on a worker thread, again half a second after USB devices come or go (libudev) or
// the mount table changes, plus folders named as extra "disk:" ports, each shown as a camera while
// the folder exists. A device is known by its port: one that leaves and comes back is a new one.
#pragma once

#include "Platform/ImageCaptureCore/GPhoto2Camera.h"

#include <QStringList>

#include <map>

namespace Platform::ImageCaptureCore {

class GPhoto2Browser final : public ICDeviceBrowser {
public:
    struct Options {
        bool autodetect = true;            // false: only the extra folders
        QStringList extraFolders;          // each a "Directory Browse" camera
        std::shared_ptr<TrustCheck> trust; // for Apple devices; none: no trust check
    };
    explicit GPhoto2Browser(Options options);
    ~GPhoto2Browser() override;

    void setBrowsedDeviceTypeMask(unsigned mask) override { mask_ = mask; }
    void start() override;
    // Looks again now (the folders' comings and goings are seen only this way or at the next
    // event).
    void rescan();

private:
    void work();
    void scan();

    Options options_;
    std::atomic<unsigned> mask_{ICDeviceTypeMaskCamera | ICDeviceLocationTypeMaskLocal};
    int wakeFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
    std::map<QString, std::shared_ptr<GPhoto2Camera>> known_; // by port; the worker's own
};

// What the device at a libgphoto2 port is called and how it is known: a USB device's product name
// and vendor:product:serial from sysfs; a mount's volume label (else its folder's name) and its
// file system's UUID (libblkid).
GPhoto2Camera::Identity identifyPort(const QString &model, const QString &port);

} // namespace Platform::ImageCaptureCore
