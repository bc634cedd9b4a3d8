/*
 * Turns the arguments of a mount helper into a MountRequest and derives two option lists from it.
 * Parsing gathers the parts of each -o into one vector, and the later functions only search that
 * vector, so a request must be parsed before anything is asked of it. One path hands all parts to
 * the volume's activation, with owner ids filled in. The other builds the FUSE string from a fixed
 * base and picks out only the request's options it knows.
 */
#include "Platform/FSKitHost/MountOptions.h"

#include "Platform/System/OptionList.h"

#include <algorithm>
#include <array>

namespace Platform::FSKitHost {

namespace {

void appendParts(const std::string &list, std::vector<std::string> &parts) {
    // The parts are views, so each is copied into a string of its own that can outlive `list`.
    for (std::string_view part : optionParts(list))
        parts.emplace_back(part);
}

bool hasPart(const MountRequest &request, const std::string &part) {
    return std::find(request.options.begin(), request.options.end(), part) != request.options.end();
}

bool hasPrefix(const MountRequest &request, const std::string &prefix) {
    // rfind with position 0 can match only at the start, so "uid=" finds "uid=1000" but not
    // "fsuid=1000".
    return std::any_of(request.options.begin(), request.options.end(),
                       [&](const std::string &part) { return part.rfind(prefix, 0) == 0; });
}

std::string join(const std::vector<std::string> &parts) {
    std::string joined;
    for (const auto &part : parts) {
        if (!joined.empty())
            joined += ',';
        joined += part;
    }
    return joined;
}

// Options of util-linux's helper convention that take a value.
bool takesValue(char letter) {
    return letter == 'o' || letter == 't' || letter == 'N';
}

} // namespace

ParsedMount parseMountArguments(const std::vector<std::string> &arguments) {
    MountRequest request;
    std::vector<std::string> positional;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // A lone "-" and an empty argument count as positional. Options may stand before, between
        // or after the two paths.
        if (argument.size() < 2 || argument[0] != '-') {
            positional.push_back(argument);
            continue;
        }
        char letter = argument[1];
        if (takesValue(letter)) {
            std::string value;
            // The value may be attached or follow as its own argument: "-oro" and "-o" "ro" both
            // give "ro". The second form moves `i` on, so the value is not read again as a path. A
            // final "-o" has an empty value.
            if (argument.size() > 2)
                value = argument.substr(2);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            if (letter == 'o')
                appendParts(value, request.options);
            continue;
        }
        // Flags (-s sloppy, -f fake, -n no mtab, -v verbose, -w read-write) are ignored but
        // for -r, a read-only mount.
        if (argument.find('r', 1) != std::string::npos && argument[1] != '-')
            request.options.push_back("ro");
    }
    // Positional arguments after the first two are ignored.
    if (positional.size() < 2)
        return {std::nullopt, "usage: SOURCE DIRECTORY [-o OPTIONS]"};
    request.source = positional[0];
    request.directory = positional[1];
    return {request, {}};
}

bool wantsReadOnly(const MountRequest &request) {
    return hasPart(request, "ro") || hasPart(request, "rdonly");
}

bool wantsAllowOther(const MountRequest &request) {
    return hasPart(request, "allow_other");
}

FSKit::FSTaskOptions activationOptions(const MountRequest &request, uid_t uid, gid_t gid) {
    std::vector<std::string> parts = request.options;
    // Only the presence of the key is tested. With uid 1000, the options "ro,gid=5" become
    // "ro,gid=5,uid=1000", the given gid staying as it is.
    if (!hasPrefix(request, "uid="))
        parts.push_back("uid=" + std::to_string(uid));
    if (!hasPrefix(request, "gid="))
        parts.push_back("gid=" + std::to_string(gid));
    return FSKit::FSTaskOptions{{"-o", join(parts)}};
}

std::string escapeFuseOptionValue(const std::string &value) {
    std::string escaped;
    for (char c : value) {
        // A bare comma would end the value and start a new option, so "a,b" becomes "a\,b"; the
        // backslash is escaped too, to keep it apart from an escaping one.
        if (c == ',' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string fuseMountOptions(const MountRequest &request, const std::string &fsname,
                             const std::string &typeName, bool blockDevice) {
    std::vector<std::string> parts = {
        "fsname=" + escapeFuseOptionValue(fsname),
        "subtype=" + escapeFuseOptionValue(typeName),
        "default_permissions",
        "nosuid",
        "nodev",
    };
    if (blockDevice)
        parts.push_back("blkdev");
    if (wantsReadOnly(request))
        parts.push_back("ro");
    if (wantsAllowOther(request))
        parts.push_back("allow_other");
    // libfuse refuses "relatime" and "nodiratime" ("unknown option"): they are accepted and left
    // out. Access times are the kernel's to keep here, relatime is its default, and listing a
    // folder never writes its access time.
    static const std::array<const char *, 4> passed = {"noexec", "noatime", "sync", "dirsync"};
    // The flags come out in the order of this list and once each, even if the request repeats
    // them; other options of the request do not reach FUSE through here.
    for (const char *flag : passed)
        if (hasPart(request, flag))
            parts.push_back(flag);
    return join(parts);
}

} // namespace Platform::FSKitHost
