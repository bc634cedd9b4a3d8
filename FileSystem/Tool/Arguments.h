// The command line of tarsel-ntfs:
//   tarsel-ntfs check|repair DEVICE
//   tarsel-ntfs format [-L LABEL] [-p START] [-F] DEVICE
#pragma once

#include "Platform/System/DeviceNames.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tool {

enum class Command { check, repair, format };

struct Arguments {
    Command command = Command::check;
    std::string device; // as given
    std::optional<std::string> label;
    std::optional<int64_t> partitionStart;
    bool fullFormat = false;
};

inline constexpr std::string_view usageText =
    "usage: tarsel-ntfs check|repair /dev/NAME\n"
    "       tarsel-ntfs format [-L label] [-p partition-start-sector] [-F] /dev/PARTITION\n";

// The arguments after the program's name; nullopt when they are not a valid command line (the
// usage text applies).
std::optional<Arguments> parseArguments(std::span<const std::string_view> arguments);

// The name of the device the command works on: check and repair take a whole disk or a partition,
// format only a partition. nullopt when the device is not of that kind.
std::optional<std::string> deviceName(const Arguments &arguments,
                                      const Platform::DeviceNames &names);

} // namespace Tool
