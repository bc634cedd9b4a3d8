// The installed file-system modules and whether each is turned on.
//
// A module is installed when the registry folder (/usr/share/tarsel/fs-modules) holds its record:
// one property list per module with its bundle identifier ("CFBundleIdentifier") and its
// file-system type ("FSTypeName"). It is enabled when the system would run it for its type:
// /sbin/mount.TYPE is a regular file owned by root, executable, and writable by no one else.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::FSKit {

struct FSModuleIdentity {
    std::string bundleIdentifier = {};
    std::string typeName = {}; // "tarsel"
    bool isEnabled = false;

    bool operator==(const FSModuleIdentity &) const = default;
};

struct InstalledModules {
    std::vector<FSModuleIdentity> modules = {}; // in the order of their record files' names
    std::optional<std::string> error = {};      // the registry could not be read
};

class FSClient {
public:
    // Where the records and the mount helpers are. Only tests choose other places.
    struct Locations {
        std::filesystem::path registry = "/usr/share/tarsel/fs-modules";
        std::filesystem::path helpers = "/sbin";
        uid_t owner = 0; // who must own a mount helper
    };

    FSClient() = default;
    explicit FSClient(Locations locations) : locations_(std::move(locations)) {}

    static const FSClient &sharedInstance();

    // Records that can't be read or lack either key are left out; a registry that does not
    // exist holds no modules and is no error.
    InstalledModules installedExtensions() const;

    // Whether the system runs a module for `typeName` (a plain name such as "tarsel").
    bool isModuleEnabled(std::string_view typeName) const;

private:
    Locations locations_;
};

} // namespace Platform::FSKit
