/*
 * Reads a daemon's property list into a record and hands it back only when the whole of it passes
 * one check at the end. On the way there, missing or mistyped values become empty strings or an
 * empty list, which that check refuses. A caller that gets a record thus has a label and service
 * names that hold no slash.
 */
#include "Platform/ServiceManagement/DaemonRecord.h"

#include <plist/plist.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace Platform::ServiceManagement {
namespace {

// The allowed characters keep out slashes, spaces and line breaks; "." and ".." are refused
// because as file names they would mean a folder.
bool isValidName(const std::string &name) {
    return !name.empty() && name.size() <= 128 && name != "." && name != ".." &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
           });
}

std::optional<std::string> stringOf(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_STRING) {
        return std::nullopt;
    }
    uint64_t length = 0;
    const char *text = plist_get_string_ptr(node, &length);
    // The text belongs to the node, so it is copied before the tree is freed.
    return text ? std::optional<std::string>(std::string(text, length)) : std::nullopt;
}

} // namespace

std::optional<DaemonRecord> readDaemonRecord(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(file)), {});
    if (!file.good() && !file.eof()) {
        return std::nullopt;
    }
    plist_t root = nullptr;
    plist_from_memory(data.data(), static_cast<uint32_t>(data.size()), &root);
    // Frees the tree on every return below; the nodes fetched from it are borrowed.
    std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        return std::nullopt;
    }
    DaemonRecord record;
    record.label = stringOf(plist_dict_get_item(root, "Label")).value_or("");
    record.program = stringOf(plist_dict_get_item(root, "Program")).value_or("");
    plist_t services = plist_dict_get_item(root, "MachServices");
    if (services && plist_get_node_type(services) == PLIST_DICT) {
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(services, &iterator);
        for (;;) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(services, iterator, &key, &value);
            if (!key) {
                break;
            }
            record.services.emplace_back(key);
            // The key is a copy that the caller frees, while the value stays part of the tree.
            std::free(key);
        }
        std::free(iterator);
    }
    const bool valid = isValidName(record.label) && record.program.starts_with("/") &&
                       !record.services.empty() &&
                       std::all_of(record.services.begin(), record.services.end(), isValidName);
    return valid ? std::optional(record) : std::nullopt;
}

} // namespace Platform::ServiceManagement
