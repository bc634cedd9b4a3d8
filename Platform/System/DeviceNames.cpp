#include "Platform/System/DeviceNames.h"

#include <system_error>

namespace Platform {

namespace {

constexpr std::string_view devPrefix = "/dev/";

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the run of ASCII digits at the start of `text`.
size_t digitRun(std::string_view text) {
    size_t length = 0;
    while (length < text.size() && isAsciiDigit(text[length])) {
        ++length;
    }
    return length;
}

// 1 to 4 ASCII digits and nothing else.
bool isShortNumber(std::string_view text) {
    return !text.empty() && text.size() <= 4 && digitRun(text) == text.size();
}

// The text after "/dev/", when it is a single non-empty path component.
std::optional<std::string_view> afterDev(std::string_view path) {
    if (!path.starts_with(devPrefix)) {
        return std::nullopt;
    }
    std::string_view name = path.substr(devPrefix.size());
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    return name;
}

// "disk" + 1 to 4 digits, optionally "s" + 1 to 4 digits.
class MacDeviceNames final : public DeviceNames {
public:
    std::optional<DeviceKind> kindOf(std::string_view bsdName) const override {
        if (!bsdName.starts_with("disk")) {
            return std::nullopt;
        }
        std::string_view rest = bsdName.substr(4);
        size_t diskDigits = digitRun(rest);
        if (!isShortNumber(rest.substr(0, diskDigits))) {
            return std::nullopt;
        }
        rest = rest.substr(diskDigits);
        if (rest.empty()) {
            return DeviceKind::wholeDisk;
        }
        if (rest.front() == 's' && isShortNumber(rest.substr(1))) {
            return DeviceKind::partition;
        }
        return std::nullopt;
    }

    // "disk" followed by the digits right after it, for any name that begins with "disk".
    std::optional<std::string> wholeDisk(std::string_view bsdName) const override {
        if (!bsdName.starts_with("disk")) {
            return std::nullopt;
        }
        return std::string(bsdName.substr(0, 4 + digitRun(bsdName.substr(4))));
    }

    // The disk itself, or a name that continues with "s" after it (disk4 holds disk4s1, never
    // disk40s1).
    bool isOnDisk(std::string_view bsdName, std::string_view wholeDiskName) const override {
        if (!bsdName.starts_with(wholeDiskName)) {
            return false;
        }
        std::string_view rest = bsdName.substr(wholeDiskName.size());
        return rest.empty() || rest.front() == 's';
    }

    std::string rawNodePath(std::string_view bsdName) const override {
        return "/dev/r" + std::string(bsdName);
    }

    // "/dev/disk4s1" and the raw "/dev/rdisk4s1" both name disk4s1.
    std::optional<std::string> nameFromPath(std::string_view path) const override {
        std::optional<std::string_view> name = afterDev(path);
        if (!name) {
            return std::nullopt;
        }
        if (name->starts_with("rdisk")) {
            name->remove_prefix(1);
        }
        return std::string(*name);
    }
};

class LinuxDeviceNames final : public DeviceNames {
public:
    explicit LinuxDeviceNames(std::filesystem::path sysRoot) : sysRoot_(std::move(sysRoot)) {}

    std::optional<DeviceKind> kindOf(std::string_view bsdName) const override {
        std::optional<std::filesystem::path> entry = entryOf(bsdName);
        if (!entry) {
            return std::nullopt;
        }
        std::error_code error;
        return std::filesystem::exists(*entry / "partition", error) ? DeviceKind::partition
                                                                    : DeviceKind::wholeDisk;
    }

    // A partition's entry sits in its whole disk's folder.
    std::optional<std::string> wholeDisk(std::string_view bsdName) const override {
        std::optional<DeviceKind> kind = kindOf(bsdName);
        if (!kind) {
            return std::nullopt;
        }
        if (*kind == DeviceKind::wholeDisk) {
            return std::string(bsdName);
        }
        std::error_code error;
        std::filesystem::path device = std::filesystem::canonical(*entryOf(bsdName), error);
        if (error) {
            return std::nullopt;
        }
        std::string parent = device.parent_path().filename().string();
        if (kindOf(parent) != DeviceKind::wholeDisk) {
            return std::nullopt;
        }
        return parent;
    }

    bool isOnDisk(std::string_view bsdName, std::string_view wholeDiskName) const override {
        std::optional<std::string> disk = wholeDisk(bsdName);
        return disk && *disk == wholeDiskName;
    }

    std::string rawNodePath(std::string_view bsdName) const override { return nodePath(bsdName); }

    std::optional<std::string> nameFromPath(std::string_view path) const override {
        std::optional<std::string_view> name = afterDev(path);
        if (!name) {
            return std::nullopt;
        }
        return std::string(*name);
    }

private:
    // The sysfs entry of a kernel name, when there is one.
    std::optional<std::filesystem::path> entryOf(std::string_view bsdName) const {
        if (bsdName.empty() || bsdName == "." || bsdName == ".." ||
            bsdName.find('/') != std::string_view::npos) {
            return std::nullopt;
        }
        std::filesystem::path entry = sysRoot_ / std::string(bsdName);
        std::error_code error;
        if (!std::filesystem::is_directory(entry, error)) {
            return std::nullopt;
        }
        return entry;
    }

    std::filesystem::path sysRoot_;
};

} // namespace

std::string DeviceNames::nodePath(std::string_view bsdName) const {
    return std::string(devPrefix) + std::string(bsdName);
}

const DeviceNames &macDeviceNames() {
    // Never destroyed (nor the one below): drive scans on worker threads may outlast main.
    static const auto *names = new MacDeviceNames;
    return *names;
}

const DeviceNames &systemDeviceNames() {
    static const auto *names = new LinuxDeviceNames("/sys/class/block");
    return *names;
}

std::unique_ptr<DeviceNames> linuxDeviceNames(std::filesystem::path sysRoot) {
    return std::make_unique<LinuxDeviceNames>(std::move(sysRoot));
}

} // namespace Platform
