/*
 * Reads the SMART log and, where possible, the controller's identity from an NVMe disk given by
 * its kernel name. The name is first checked against sysfs, then the block node is opened and up
 * to two admin commands are sent through one descriptor, which is closed on each way out. Opening
 * and sending go through replaceable functions in the settings that return negative errno values
 * on failure. The read result turns these into positive ones.
 */
#include "Platform/IOKit/NVMeHealth.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::IOKit {

namespace {

constexpr uint8_t getLogPage = 0x02;
constexpr uint8_t identify = 0x06;
constexpr uint32_t everyNamespace = 0xFFFFFFFF;
// Number of dwords less one (127: 512 bytes) in the upper half, log identifier 02h below.
constexpr uint32_t smartLogDword10 = 0x007F0002;
constexpr uint32_t identifyControllerDword10 = 1;

// A kernel name: no path separator, never "." or "..".
bool isPlainName(const std::string &name) {
    // The name is appended to directory paths, so a separator or dot name could lead elsewhere,
    // and an embedded NUL would cut the path short in c_str().
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::optional<std::string> resolved(const std::string &path) {
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer)) {
        return std::nullopt;
    }
    return std::string(buffer);
}

std::string lastComponent(const std::string &path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns a descriptor the caller must close, or a negative errno.
int openBlockDevice(const std::string &path) {
    // O_NOFOLLOW makes the open fail if the last path component is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0) {
        return -errno;
    }
    struct stat status {};
    // The check is made on the open descriptor, so it describes the very object that will receive
    // the commands, whatever happens to the path meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISBLK(status.st_mode)) {
        ::close(fd);
        return -ENOTBLK;
    }
    return fd;
}

int sendAdminCommand(int fd, NVMeAdminCommand &command) {
    nvme_admin_cmd raw{};
    raw.opcode = command.opcode;
    raw.nsid = command.nsid;
    raw.cdw10 = command.cdw10;
    raw.addr = reinterpret_cast<uintptr_t>(command.data);
    raw.data_len = command.length;
    // The result has three cases: negative for a failed call, 0 for success, and a positive NVMe
    // status when the device rejected the command.
    const int status = ::ioctl(fd, NVME_IOCTL_ADMIN_CMD, &raw);
    return status < 0 ? -errno : status;
}

// 0, or the errno of a failed command (an NVMe status counts as EIO).
int run(const NVMeHealthSource::Settings &settings, int fd, uint8_t opcode, uint32_t nsid,
        uint32_t cdw10, std::vector<uint8_t> &buffer) {
    NVMeAdminCommand command{opcode, nsid, cdw10, buffer.data(),
                             static_cast<uint32_t>(buffer.size())};
    const int status = settings.adminCommand(fd, command);
    // For example, -13 becomes 13, while any positive status becomes EIO, so that it is not
    // mistaken for an errno.
    return status < 0 ? -status : status > 0 ? EIO : 0;
}

} // namespace

NVMeHealthSource::Settings NVMeHealthSource::systemSettings() {
    Settings settings;
    settings.openNode = openBlockDevice;
    settings.adminCommand = sendAdminCommand;
    return settings;
}

NVMeHealthSource::NVMeHealthSource() : NVMeHealthSource(systemSettings()) {}

// Functions left empty fall back to the system ones, so a caller may replace just one, and read()
// can call both without a test.
NVMeHealthSource::NVMeHealthSource(Settings settings) : settings_(std::move(settings)) {
    const Settings system = systemSettings();
    if (!settings_.openNode) {
        settings_.openNode = system.openNode;
    }
    if (!settings_.adminCommand) {
        settings_.adminCommand = system.adminCommand;
    }
}

bool NVMeHealthSource::isNVMe(const std::string &bsdName) const {
    if (!isPlainName(bsdName)) {
        return false;
    }
    const std::string entry = settings_.sysfsBlock + "/" + bsdName;
    struct stat status {};
    // In sysfs only partitions have this attribute, so "nvme0n1" passes and "nvme0n1p1" is
    // refused.
    if (::stat((entry + "/partition").c_str(), &status) == 0) {
        return false;
    }
    const auto device = resolved(entry + "/device");
    if (!device) {
        return false;
    }
    const auto subsystem = resolved(*device + "/subsystem");
    if (!subsystem) {
        return false;
    }
    const std::string kind = lastComponent(*subsystem);
    // With native multipath the disk belongs to a subsystem and not to a single controller, hence
    // the second name.
    return kind == "nvme" || kind == "nvme-subsystem";
}

NVMeHealthRead NVMeHealthSource::read(const std::string &bsdName) const {
    // Other disks are turned away with ENODEV before any node is opened.
    if (!isNVMe(bsdName)) {
        return {std::nullopt, ENODEV};
    }
    const int fd = settings_.openNode(settings_.deviceDirectory + "/" + bsdName);
    if (fd < 0) {
        return {std::nullopt, -fd};
    }
    NVMeHealthPages pages;
    // The buffer is sized before the command is built, because its size is sent as the transfer
    // length and its memory receives the data.
    pages.smartLog.assign(nvmeSMARTLogSize, 0);
    if (const int error =
            run(settings_, fd, getLogPage, everyNamespace, smartLogDword10, pages.smartLog)) {
        ::close(fd);
        return {std::nullopt, error};
    }
    std::vector<uint8_t> identifyData(nvmeIdentifySize, 0);
    // The identity is optional: if this command fails, the field stays unset and the SMART log is
    // still returned with error 0.
    if (run(settings_, fd, identify, 0, identifyControllerDword10, identifyData) == 0) {
        pages.identifyController = std::move(identifyData);
    }
    ::close(fd);
    return {std::move(pages), 0};
}

} // namespace Platform::IOKit
