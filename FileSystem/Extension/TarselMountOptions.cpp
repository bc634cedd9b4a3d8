/*
 * Parses the host's mount option strings into a settings struct the caller owns. The outer loop
 * pairs each option with its value, and a dispatcher then sets one field or splits a
 * comma-separated list. Fields that no option names keep their values, and where options repeat a
 * field the last one wins.
 */
#include "TarselMountOptions.h"

#include "Platform/System/OptionList.h"

#include <cstdlib>
#include <string_view>

namespace {

// Leading spaces and a sign allowed, digits up to the first other character, no digits meaning 0;
// kept to 32 unsigned bits, so "-1" gives 4294967295.
uint32_t lenientNumber(const std::string &text, int base) {
    // strtoll stops at the 64-bit limits, so a huge positive number also ends as 4294967295.
    return static_cast<uint32_t>(std::strtoll(text.c_str(), nullptr, base));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

void applyOptionPart(std::string_view part, TarselMountOptions &settings) {
    if (part == "rdonly" || part == "ro") {
        settings.wantReadOnly = true;
    } else if (startsWith(part, "uid=")) {
        settings.uid = lenientNumber(std::string(part.substr(4)), 10);
    } else if (startsWith(part, "gid=")) {
        settings.gid = lenientNumber(std::string(part.substr(4)), 10);
    } else if (startsWith(part, "umask=")) {
        // The mask's bits are removed from 0777: "umask=022" gives 0755.
        settings.baseMode = ~lenientNumber(std::string(part.substr(6)), 8) & 0777;
    }
}

void applyOptionList(std::string_view list, TarselMountOptions &settings) {
    for (std::string_view part : Platform::optionParts(list))
        applyOptionPart(part, settings);
}

void applyOption(std::string_view option, const std::string &value, TarselMountOptions &settings) {
    if (option == "-o")
        applyOptionList(value, settings);
    else if (option == "-u")
        settings.uid = lenientNumber(value, 10);
    else if (option == "-g")
        settings.gid = lenientNumber(value, 10);
    else if (option == "-m")
        settings.baseMode = lenientNumber(value, 8) & 0777;
}

} // namespace

void applyTaskOptions(const std::vector<std::string> &options, TarselMountOptions &settings) {
    for (size_t i = 0; i < options.size(); ++i) {
        const std::string &item = options[i];
        if (item.size() < 2 || item[0] != '-')
            continue;
        if (item.size() == 2) {
            // A two-character option at the end has no value and is dropped.
            if (i + 1 == options.size())
                continue;
            // The next string is consumed as the value even if it starts with "-" or the option is
            // unknown.
            applyOption(item, options[++i], settings);
        } else {
            applyOption(std::string_view(item).substr(0, 2), item.substr(2), settings);
        }
    }
}
