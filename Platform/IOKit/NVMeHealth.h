// The health data an NVMe disk keeps about itself: whether the kernel serves a whole disk through
// its nvme driver (told by sysfs alone, never by probing the device), and the disk's SMART /
// Health Information log page and Identify Controller data, read with the driver's admin-command
// ioctl on the device node opened read-only. The log needs CAP_SYS_ADMIN: only root reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::IOKit {

inline constexpr size_t nvmeSMARTLogSize = 512;
inline constexpr size_t nvmeIdentifySize = 4096;

// One admin command as the driver takes it; `data` receives `length` bytes.
struct NVMeAdminCommand {
    uint8_t opcode = 0;
    uint32_t nsid = 0;
    uint32_t cdw10 = 0;
    void *data = nullptr;
    uint32_t length = 0;
};

struct NVMeHealthPages {
    std::vector<uint8_t> smartLog; // nvmeSMARTLogSize bytes
    // nvmeIdentifySize bytes; none when only that read failed.
    std::optional<std::vector<uint8_t>> identifyController;
};

struct NVMeHealthRead {
    std::optional<NVMeHealthPages> pages;
    int error = 0; // the errno when there are no pages: ENODEV when the disk isn't NVMe, EIO
                   // when the controller refused the command
};

class NVMeHealthSource {
public:
    struct Settings {
        std::string sysfsBlock = "/sys/class/block";
        std::string deviceDirectory = "/dev";
        // Opens a device node read-only: the descriptor, or -errno. The system's refuses anything
        // but a block device.
        std::function<int(const std::string &path)> openNode;
        // Sends one command on an open node: 0, an NVMe status above 0, or -errno.
        std::function<int(int fd, NVMeAdminCommand &command)> adminCommand;
    };
    static Settings systemSettings();

    NVMeHealthSource();
    explicit NVMeHealthSource(Settings settings);

    // Whether `bsdName` is a whole disk whose sysfs "device" is an nvme controller or an NVMe
    // subsystem (a multipath namespace).
    bool isNVMe(const std::string &bsdName) const;

    // The log page (Get Log Page 02h for every namespace) and the Identify Controller data.
    NVMeHealthRead read(const std::string &bsdName) const;

    const Settings &settings() const { return settings_; }

private:
    Settings settings_;
};

} // namespace Platform::IOKit
