/*
 * Reads the property list beside an executable and answers string lookups in it. forExecutable()
 * loads the file whole, parses it with libplist and keeps the tree only when its root is a
 * dictionary, which infoString() then searches. Copies of a Bundle share one tree, freed with the
 * last of them. A file that is absent, too large or not a property list just leaves the Bundle
 * without a dictionary.
 */
#include "Platform/Bundle/Bundle.h"

#include <plist/plist.h>

#include <array>
#include <fstream>
#include <limits.h>
#include <unistd.h>

namespace Platform {
namespace {

// Information property lists are a few hundred bytes; anything this large is not one.
constexpr std::streamsize largestInfoPlist = 1 << 20;

std::string ownExecutable() {
    std::array<char, PATH_MAX> buffer{};
    // readlink writes no terminating zero, so the string is cut by the returned length. On failure
    // the path is empty, and forExecutable() then reads nothing.
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

std::optional<std::string> readSmallFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string data;
    // One byte more than allowed tells a full file from an oversized one: 1048576 bytes are
    // accepted, while a longer file yields 1048577 and is refused.
    data.resize(static_cast<size_t>(largestInfoPlist) + 1);
    file.read(data.data(), static_cast<std::streamsize>(data.size()));
    // Reaching the end early sets the stream's fail state but not bad(), so a short file passes.
    if (file.bad() || file.gcount() > largestInfoPlist) {
        return std::nullopt;
    }
    data.resize(static_cast<size_t>(file.gcount()));
    return data;
}

} // namespace

// Sole owner of the parsed tree; a copy would free the root twice.
struct Bundle::Dictionary {
    explicit Dictionary(plist_t node) : root(node) {}
    ~Dictionary() { plist_free(root); }
    Dictionary(const Dictionary &) = delete;
    Dictionary &operator=(const Dictionary &) = delete;

    plist_t root;
};

Bundle::Bundle(std::string executablePath, std::shared_ptr<const Dictionary> info)
    : executablePath_(std::move(executablePath)), info_(std::move(info)) {}

const Bundle &Bundle::main() {
    // Never destroyed: work on other threads may read it while the process exits.
    static const auto *bundle = new Bundle(forExecutable(ownExecutable()));
    return *bundle;
}

Bundle Bundle::forExecutable(std::string executablePath) {
    std::shared_ptr<const Dictionary> info;
    if (!executablePath.empty()) {
        if (auto data = readSmallFile(executablePath + ".Info.plist")) {
            plist_t root = nullptr;
            plist_from_memory(data->data(), static_cast<uint32_t>(data->size()), &root);
            if (root && plist_get_node_type(root) == PLIST_DICT) {
                info = std::make_shared<const Dictionary>(root);
            } else if (root) {
                // A root of another type, such as an array, gets no Dictionary to own it, so it is
                // freed here.
                plist_free(root);
            }
        }
    }
    return Bundle(std::move(executablePath), std::move(info));
}

std::optional<std::string> Bundle::infoString(std::string_view key) const {
    if (!info_) {
        return std::nullopt;
    }
    // The key is copied because a string_view need not end in a zero. The value found still
    // belongs to the tree and is not freed here.
    plist_t value = plist_dict_get_item(info_->root, std::string(key).c_str());
    if (!value || plist_get_node_type(value) != PLIST_STRING) {
        return std::nullopt;
    }
    uint64_t length = 0;
    const char *text = plist_get_string_ptr(value, &length);
    return text ? std::optional<std::string>(std::string(text, length)) : std::nullopt;
}

} // namespace Platform
