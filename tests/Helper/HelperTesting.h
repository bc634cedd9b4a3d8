// What the helper's tests share: a system of fakes in a temporary folder (diskutil answering from
// property lists the test writes, commands that record how they were run, the stand-in NTFS tool
// beside them, a volumes folder), signed copies of programs, and the helper's log.
#pragma once

#include "Helper/HelperService.h"
#include "Helper/HelperSystem.h"
#include "Platform/Log/Log.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Tarsel::Helper::test {

namespace fs = std::filesystem;

inline void writeFile(const fs::path &path, const std::string &text,
                      fs::perms mode = fs::perms(0644)) {
    std::ofstream(path, std::ios::trunc) << text;
    fs::permissions(path, mode);
}

// Copies a built program with its signature and information beside it.
inline void copyProgram(const fs::path &from, const fs::path &to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    for (const char *suffix : {".sig", ".Info.plist"}) {
        const fs::path extra = from.string() + suffix;
        if (fs::exists(extra)) {
            fs::copy_file(extra, to.string() + suffix, fs::copy_options::overwrite_existing);
        }
    }
}

// Signs `program` as `identifier` of the tests' team, with `key` (the build's by default).
inline void sign(const fs::path &program, const std::string &identifier,
                 const std::string &key = TARSEL_SIGNING_KEY_FILE,
                 const std::string &team = TARSEL_TEST_TEAM_IDENTIFIER) {
    const auto result = tarsel::test::runCommand(
        {std::string(TARSEL_BIN_DIR) + "/tarsel-codesign", "--key", key, "--identifier", identifier,
         "--team", team, program.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output;
}

// Disk facts in diskutil's property-list form.
struct Disk {
    std::string bsdName;
    std::string deviceNode;
    std::string parent = "disk4";
    bool internal = false;
    bool removable = false;
    std::optional<std::string> volumeName = "Backup";
    std::optional<std::string> mountPoint = {};
    std::string filesystemType = "ntfs";
};

inline std::string plistOf(const Disk &disk) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>";
    const auto key = [&](const std::string &name, const std::string &value) {
        xml += "<key>" + name + "</key>" + value;
    };
    key("DeviceIdentifier", "<string>" + disk.bsdName + "</string>");
    key("DeviceNode", "<string>" + disk.deviceNode + "</string>");
    key("ParentWholeDisk", "<string>" + disk.parent + "</string>");
    key("Internal", disk.internal ? "<true/>" : "<false/>");
    key("RemovableMedia", disk.removable ? "<true/>" : "<false/>");
    key("FilesystemType", "<string>" + disk.filesystemType + "</string>");
    if (disk.volumeName) {
        key("VolumeName", "<string>" + *disk.volumeName + "</string>");
    }
    if (disk.mountPoint) {
        key("MountPoint", "<string>" + *disk.mountPoint + "</string>");
    }
    return xml + "</dict></plist>";
}

// A shell script that appends its name and arguments to `log` and exits with the number in
// `<script>.status` (0 when there is none), printing `<script>.output` first.
inline void writeRecorder(const fs::path &script, const fs::path &log) {
    writeFile(script,
              "#!/bin/sh\n"
              "echo \"$(basename \"$0\") $*\" >> '" +
                  log.string() +
                  "'\n"
                  "[ -f \"$0.output\" ] && cat \"$0.output\"\n"
                  "[ -f \"$0.status\" ] && exit \"$(cat \"$0.status\")\"\n"
                  "exit 0\n",
              fs::perms(0755));
}

// The helper's log lines, as the test's own sink collects them.
class LogLines : public Platform::Log::Sink {
public:
    void write(const Platform::Log::Record &record) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(
            std::string(record.level >= Platform::Log::Level::error ? "error: " : "info: ") +
            std::string(record.message));
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// An authority that answers as the test says (everyone is allowed by default) and remembers
// what it was asked.
class FakeAuthority : public Platform::Security::Authority {
public:
    using Decide = std::function<Platform::Security::AuthorizationResult(
        const Platform::Security::AuthorizationSubject &, const std::string &action)>;

    Platform::Security::AuthorizationResult
    check(const Platform::Security::AuthorizationSubject &subject,
          const std::string &action) const override {
        std::lock_guard lock(mutex_);
        asked_.push_back(action + " " + std::to_string(subject.pid) + " " +
                         std::to_string(subject.uid));
        return decide_ ? decide_(subject, action) : Platform::Security::AuthorizationResult{true};
    }
    void decide(Decide decide) {
        std::lock_guard lock(mutex_);
        decide_ = std::move(decide);
    }
    std::vector<std::string> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::vector<std::string> asked_;
    Decide decide_;
};

// A helper system of fakes: disks are macOS-style names (disk4s1) by the Mac's rules.
class FakeSystem {
public:
    FakeSystem() {
        for (const char *folder : {"fixtures", "bin", "tool", "media"}) {
            fs::create_directory(dir / folder);
        }
        ::chmod((dir / "media").c_str(), 0755);
        for (const char *command : {"diskutil", "mount", "umount", "launchctl", "mount.tarsel"}) {
            writeRecorder(dir / "bin" / command, commandLog());
        }
        copyProgram(std::string(TARSEL_TEST_BIN_DIR) + "/tarsel-test-ntfs-tool", toolPath());
        // The disks that hold the system.
        writeFile(dir / "fixtures" / "info_-plist_@.plist",
                  plistOf({.bsdName = "disk0s2", .deviceNode = "/dev/disk0s2", .parent = "disk0"}));
        Platform::Log::setSink(log);
    }
    ~FakeSystem() { Platform::Log::setSink(nullptr); }

    std::shared_ptr<const HelperSystem> system() const {
        const fs::path bin = dir / "bin";
        return std::make_shared<const HelperSystem>(HelperSystem{
            .diskutil = bin / "diskutil",
            .mount = bin / "mount",
            .umount = bin / "umount",
            .launchctl = bin / "launchctl",
            .mountHelper = bin / "mount.tarsel",
            .volumesRoot = dir / "media",
            .diskutilReader =
                Diskutil(std::string(TARSEL_SOURCE_DIR) + "/tests/Drives/Core/fake-diskutil",
                         Environment{{"FIXTURES", dir / "fixtures"}, {"PATH", "/usr/bin:/bin"}},
                         Platform::macDeviceNames()),
            .names = &Platform::macDeviceNames(),
            .mountTable = [table = mounts] { return *table; },
            .ntfsToolPath = [path = toolPathOverride] { return *path; },
            .teamIdentifier = [team = team] { return *team; },
            .authority = authority,
            .nvme = nvme,
            .trustedOwner = ::geteuid(),
            .trustedGroup = ::getegid(),
        });
    }

    // sysfs names disk4 an NVMe disk and disk5 a USB one; the nodes are files, and the admin
    // commands answer with a log page whose bytes count up from 0 and a Model Number of
    // "Test NVMe" padded with spaces, or fail with `nvmeStatus` when it is set.
    std::shared_ptr<const Platform::IOKit::NVMeHealthSource> makeNVMe() const {
        const fs::path sys = dir / "sys";
        for (const char *folder : {"class/nvme", "bus/scsi", "devices/nvme0", "devices/usb",
                                   "block/disk4", "block/disk5", "block/disk4s1", "dev"}) {
            fs::create_directories(sys / folder);
        }
        fs::create_directory_symlink(sys / "class/nvme", sys / "devices/nvme0/subsystem");
        fs::create_directory_symlink(sys / "bus/scsi", sys / "devices/usb/subsystem");
        fs::create_directory_symlink(sys / "devices/nvme0", sys / "block/disk4/device");
        fs::create_directory_symlink(sys / "devices/usb", sys / "block/disk5/device");
        fs::create_directory_symlink(sys / "devices/nvme0", sys / "block/disk4s1/device");
        writeFile(sys / "block/disk4s1/partition", "1\n");
        writeFile(sys / "dev/disk4", "");
        Platform::IOKit::NVMeHealthSource::Settings settings;
        settings.sysfsBlock = (sys / "block").string();
        settings.deviceDirectory = (sys / "dev").string();
        settings.openNode = [](const std::string &path) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            return fd < 0 ? -errno : fd;
        };
        settings.adminCommand = [status = nvmeStatus](int, Platform::IOKit::NVMeAdminCommand &c) {
            if (*status != 0) {
                return *status;
            }
            auto *bytes = static_cast<uint8_t *>(c.data);
            for (uint32_t i = 0; i < c.length; ++i) {
                bytes[i] = c.opcode == 0x02 ? static_cast<uint8_t>(i) : ' ';
            }
            if (c.opcode == 0x06) {
                std::memcpy(bytes + 24, "Test NVMe", 9);
            }
            return 0;
        };
        return std::make_shared<const Platform::IOKit::NVMeHealthSource>(settings);
    }

    void addDisk(const Disk &disk) {
        writeFile(dir / "fixtures" / ("info_-plist_" + disk.bsdName + ".plist"), plistOf(disk));
    }
    fs::path toolPath() const { return dir / "tool" / "tarsel-ntfs"; }
    fs::path commandLog() const { return dir / "commands.log"; }
    std::string commands() const { return tarsel::test::readFile(commandLog()).value_or(""); }
    void toolBehaves(const std::string &behaviour) const {
        writeFile(dir / "tool" / "behaviour", behaviour);
    }

    tarsel::test::TempDir dir;
    std::shared_ptr<std::vector<MountEntry>> mounts = std::make_shared<std::vector<MountEntry>>();
    std::shared_ptr<std::optional<std::string>> toolPathOverride =
        std::make_shared<std::optional<std::string>>(toolPath().string());
    std::shared_ptr<std::optional<std::string>> team =
        std::make_shared<std::optional<std::string>>(TARSEL_TEST_TEAM_IDENTIFIER);
    std::shared_ptr<FakeAuthority> authority = std::make_shared<FakeAuthority>();
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    std::shared_ptr<int> nvmeStatus = std::make_shared<int>(0);
    std::shared_ptr<const Platform::IOKit::NVMeHealthSource> nvme = makeNVMe();
};

// Serves requests in this process, as one connection of the given user would (its process is
// this one, pid 4242 started at tick 7, to the authority).
class InProcessService {
public:
    InProcessService(std::shared_ptr<const HelperSystem> system, uint32_t uid = 501,
                     uint32_t gid = 20)
        : idle(IdleExitController::make(std::chrono::hours(1), [] {})),
          service(uid, gid, std::move(system), idle, ClientProcess{4242, 7, uid}) {}

    // Sends one request and waits for its reply.
    std::string send(const std::string &request) {
        std::promise<std::string> reply;
        service.perform(request, [&](std::string data) { reply.set_value(std::move(data)); });
        return reply.get_future().get();
    }

    std::shared_ptr<IdleExitController> idle;
    HelperService service;
};

} // namespace Tarsel::Helper::test
