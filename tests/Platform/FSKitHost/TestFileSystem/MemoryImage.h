// The test file system's on-disk form: a header and the whole tree as CBOR. The tree lives in
// memory while mounted and is written out on synchronize, unmount, deactivation and SIGTERM.
#pragma once

#include "Platform/FSKit/FSKit.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarsel::test::memfs {

using Platform::FSKit::FSData;
using Platform::FSKit::FSItemType;

inline constexpr uint64_t rootId = Platform::FSKit::FSItemIDRootDirectory;
inline constexpr size_t payloadOffset = 4096;

struct Node {
    FSItemType type = FSItemType::file;
    uint32_t mode = 0644;
    uint32_t flags = 0;
    uint32_t linkCount = 1;
    uint64_t parent = rootId;                 // directories only
    FSData data;                              // file contents
    std::string target;                       // symbolic link target
    std::map<std::string, uint64_t> children; // directories: name -> id
    std::map<std::string, FSData> xattrs;
    int64_t modified = 0; // seconds
    int64_t accessed = 0;
    int64_t changed = 0;
    uint64_t generation = 1; // directories: the enumeration verifier
};

struct Image {
    std::string label;
    Platform::FSKit::FSUUID uuid;
    uint64_t nextId = rootId + 1;
    std::map<uint64_t, Node> nodes;
    // Bookkeeping the tests read back.
    uint64_t itemsGiven = 0;
    uint64_t itemsReclaimed = 0;
    uint64_t writeOuts = 0;
    std::string lastWriteOut; // "synchronize", "unmount", "deactivate", "signal"
};

Image freshImage(const std::string &label);

// The whole device content for `image`, from byte 0.
std::string encodeImage(const Image &image);
// nullopt when `bytes` (the device from byte 0) holds no valid image.
std::optional<Image> decodeImage(std::string_view bytes);
// Reads just the header: whether the device holds the test file system.
bool hasMagic(std::string_view header);

// Through a block device resource; 0 or an errno.
std::optional<Image> readImage(Platform::FSKit::FSBlockDeviceResource &device);
int writeImage(Platform::FSKit::FSBlockDeviceResource &device, const Image &image);

} // namespace tarsel::test::memfs
