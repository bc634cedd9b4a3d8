/*
 * Turns the command line into an Arguments value, then resolves its device text to a device name.
 * parseArguments takes the command word first, lets format consume its options, and requires
 * exactly one remaining argument, the device. deviceName is a separate later step, because it
 * needs the platform's device names. Both report failure as nullopt, without printing anything.
 */
#include "FileSystem/Tool/Arguments.h"

#include <cerrno>
#include <cstdlib>

namespace Tool {

namespace {

std::optional<Command> commandNamed(std::string_view word) {
    if (word == "check") {
        return Command::check;
    }
    if (word == "repair") {
        return Command::repair;
    }
    if (word == "format") {
        return Command::format;
    }
    return std::nullopt;
}

// A decimal start sector of 0 or more; the whole text must be the number.
std::optional<int64_t> parseStartSector(std::string_view text) {
    // strtoll needs a terminated string, which a string_view doesn't promise, so the text is
    // copied.
    std::string value(text);
    if (value.empty()) {
        return std::nullopt;
    }
    // strtoll sets errno on overflow but doesn't clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    char *end = nullptr;
    long long number = std::strtoll(value.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || number < 0) {
        return std::nullopt;
    }
    return number;
}

// Reads the format options before the device; false for an unknown or incomplete option.
bool parseFormatOptions(std::span<const std::string_view> &rest, Arguments &arguments) {
    while (!rest.empty() && rest.front().starts_with("-")) {
        std::string_view option = rest.front();
        if (option == "-F") {
            arguments.fullFormat = true;
            rest = rest.subspan(1);
            continue;
        }
        // An option's value may not be the last argument: the device follows.
        if ((option != "-L" && option != "-p") || rest.size() < 3) {
            return false;
        }
        if (option == "-L") {
            // The value is taken as it stands, even if it begins with a dash; a repeated option
            // replaces the earlier value.
            arguments.label = std::string(rest[1]);
        } else {
            arguments.partitionStart = parseStartSector(rest[1]);
            if (!arguments.partitionStart) {
                return false;
            }
        }
        rest = rest.subspan(2);
    }
    return true;
}

} // namespace

std::optional<Arguments> parseArguments(std::span<const std::string_view> arguments) {
    if (arguments.size() < 2) {
        return std::nullopt;
    }
    std::optional<Command> command = commandNamed(arguments.front());
    if (!command) {
        return std::nullopt;
    }
    Arguments parsed;
    parsed.command = *command;
    std::span<const std::string_view> rest = arguments.subspan(1);
    if (*command == Command::format && !parseFormatOptions(rest, parsed)) {
        return std::nullopt;
    }
    // Options given to check or repair are refused here, as they were never consumed: "check -F
    // /dev/NAME" leaves two arguments.
    if (rest.size() != 1) {
        return std::nullopt;
    }
    parsed.device = std::string(rest.front());
    return parsed;
}

std::optional<std::string> deviceName(const Arguments &arguments,
                                      const Platform::DeviceNames &names) {
    std::optional<std::string> name = names.nameFromPath(arguments.device);
    if (!name) {
        return std::nullopt;
    }
    std::optional<Platform::DeviceKind> kind = names.kindOf(*name);
    if (!kind ||
        (arguments.command == Command::format && kind != Platform::DeviceKind::partition)) {
        return std::nullopt;
    }
    return name;
}

} // namespace Tool
