// Reads disks and partitions from the diskutil command in its property-list form: the information
// about one disk, the candidate partitions of external (and internal removable) disks, and the
// disks that hold the running system, which are never offered.
//
// Every call runs a fresh command (up to 30 seconds) and blocks its thread meanwhile.
#pragma once

#include "Drives/Core/DiskInfo.h"
#include "Drives/Core/ExecTask.h"
#include "Drives/Core/Expected.h"
#include "Platform/System/DeviceNames.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tarsel {

struct DiskutilError {
    enum class Kind {
        commandFailed,    // non-zero exit or time-out; detail is the command's output
        unexpectedOutput, // a property list of the wrong shape; detail says what was wrong
        unreadableOutput, // the output is not a property list at all
        launch,           // diskutil could not be run; see execError
    };
    Kind kind;
    std::string detail;
    std::optional<ExecError> execError;

    static DiskutilError commandFailed(std::string detail);
    static DiskutilError unexpectedOutput(std::string detail);
    static DiskutilError unreadableOutput();
    static DiskutilError launch(ExecError error);
    // "diskutil failed: <detail>", "Unexpected diskutil output (<detail>).", or the runner's text.
    std::string description() const;

    bool operator==(const DiskutilError &) const = default;
};

class Diskutil {
public:
    // The system's diskutil (from the paths table). The helper passes its fixed environment;
    // without one the command inherits the caller's. Device names follow the running system's
    // rules unless others are given (they must outlive the reader).
    explicit Diskutil(std::optional<Environment> environment = std::nullopt,
                      const Platform::DeviceNames &names = Platform::systemDeviceNames());
    Diskutil(std::string executable, std::optional<Environment> environment,
             const Platform::DeviceNames &names = Platform::systemDeviceNames());

    // BSD names of the candidate partitions (or whole disks without partitions) of external disks,
    // then of internal removable disks that do not hold the system. Fails only when the external
    // listing fails.
    Expected<std::vector<std::string>, DiskutilError> candidatePartitions() const;

    Expected<DiskInfo, DiskutilError> info(const std::string &bsdName) const;

    // The whole disks that hold the running system; nullopt when they can't be told.
    std::optional<std::set<std::string>> systemWholeDisks() const;

    // The whole disk that holds `bsdName` by the device-name rules (disk4s2 gives disk4 on the
    // Mac, sdb1 gives sdb on Linux); a name the rules don't know comes back unchanged.
    std::string wholeDisk(std::string_view bsdName) const;

    const std::string &executable() const { return executable_; }
    const std::optional<Environment> &environment() const { return environment_; }

private:
    std::string executable_;
    std::optional<Environment> environment_;
    const Platform::DeviceNames *names_;
};

} // namespace Tarsel
