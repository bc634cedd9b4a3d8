/*
 * Lists file-system modules by reading property-list records from the registry folder, and decides
 * for each whether its mount helper could be run. installedExtensions() collects and sorts the
 * record files, turns each into an identity through readRecord(), and fills in its enabled flag
 * through isModuleEnabled(). Nothing is cached: each call looks at the disk again, so its answer
 * reflects the files at that moment. The methods are const and change no member.
 */
#include "Platform/FSKit/FSClient.h"

#include <plist/plist.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace Platform::FSKit {
namespace {

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};

// The node and its text belong to the dictionary, so the text is copied out before the caller
// frees the tree. An empty string counts as a missing key.
std::optional<std::string> stringFor(plist_t dictionary, const char *key) {
    plist_t node = plist_dict_get_item(dictionary, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING) {
        return std::nullopt;
    }
    uint64_t length = 0;
    const char *text = plist_get_string_ptr(node, &length);
    if (!text || length == 0) {
        return std::nullopt;
    }
    return std::string(text, length);
}

std::optional<FSModuleIdentity> readRecord(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that can't be opened has the fail bit set without the end-of-file bit, and is
    // rejected here.
    if (!in.good() && !in.eof()) {
        return std::nullopt;
    }
    plist_t root = nullptr;
    plist_from_memory(data.data(), static_cast<uint32_t>(data.size()), &root);
    // Takes ownership before any check, so every return below frees the tree.
    std::unique_ptr<void, PlistDeleter> owned(root);
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        return std::nullopt;
    }
    auto identifier = stringFor(root, "CFBundleIdentifier");
    auto type = stringFor(root, "FSTypeName");
    if (!identifier || !type) {
        return std::nullopt;
    }
    return FSModuleIdentity{.bundleIdentifier = *identifier, .typeName = *type};
}

} // namespace

const FSClient &FSClient::sharedInstance() {
    // Never destroyed: its checks run on worker threads, which may outlast main.
    static const auto *client = new FSClient;
    return *client;
}

InstalledModules FSClient::installedExtensions() const {
    InstalledModules result;
    std::error_code error;
    if (!std::filesystem::exists(locations_.registry, error)) {
        return result;
    }
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(locations_.registry, error)) {
        if (entry.path().extension() == ".plist") {
            files.push_back(entry.path());
        }
    }
    // A folder that can't be opened yields an empty iteration with `error` set, so the failure
    // shows up only after the loop.
    if (error) {
        result.error = "The file-system modules can't be read: " + error.message();
        return result;
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (const auto &file : files) {
        if (auto module = readRecord(file)) {
            module->isEnabled = isModuleEnabled(module->typeName);
            result.modules.push_back(std::move(*module));
        }
    }
    return result;
}

bool FSClient::isModuleEnabled(std::string_view typeName) const {
    // The name becomes part of a path, so a slash could lead outside the helpers folder.
    if (typeName.empty() || typeName.find('/') != std::string_view::npos || typeName == "." ||
        typeName == "..") {
        return false;
    }
    const std::filesystem::path helper = locations_.helpers / ("mount." + std::string(typeName));
    struct stat info;
    // stat() follows symbolic links, so a linked helper is judged by its target.
    if (::stat(helper.c_str(), &info) != 0) {
        return false;
    }
    // For a regular file with the right owner, mode 0755 passes, 0775 fails because the group may
    // write, and 0644 fails because the owner can't execute it.
    return S_ISREG(info.st_mode) && info.st_uid == locations_.owner &&
           (info.st_mode & S_IXUSR) != 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace Platform::FSKit
