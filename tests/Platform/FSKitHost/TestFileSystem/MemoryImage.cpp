/*
 * Turns an Image into one byte string and back, and moves that string to and from a block device.
 * Writing encodes the whole tree on each call and stores it from byte 0. Reading checks the header
 * first, then fetches only as many payload bytes as the header announces, and leaves the remaining
 * validation to the decoder. A header that does not match, a failed read and a malformed record
 * all come back as nullopt, while writing reports an errno.
 */
#include "MemoryImage.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace tarsel::test::memfs {

using nlohmann::json;

namespace {

// Exactly eight bytes, so it ends where the length field begins at offset 8.
constexpr std::string_view magic = "TSTFS001";

// The keys and the numeric value of the type are the stored format, so a change here needs the
// same change in decodeNode. File data and attribute values go in as CBOR byte strings because
// they need not be valid UTF-8.
json encodeNode(const Node &node) {
    json xattrs = json::object();
    for (const auto &[name, value] : node.xattrs)
        xattrs[name] = json::binary(value);
    return json{{"type", static_cast<int>(node.type)},
                {"mode", node.mode},
                {"flags", node.flags},
                {"links", node.linkCount},
                {"parent", node.parent},
                {"data", json::binary(node.data)},
                {"target", node.target},
                {"children", node.children},
                {"xattrs", xattrs},
                {"mtime", node.modified},
                {"atime", node.accessed},
                {"ctime", node.changed},
                {"generation", node.generation}};
}

// Every key is required: at() and get() throw on a missing key or a wrong JSON type, and
// decodeImage turns that into nullopt.
Node decodeNode(const json &j) {
    Node node;
    node.type = static_cast<FSItemType>(j.at("type").get<int>());
    node.mode = j.at("mode").get<uint32_t>();
    node.flags = j.at("flags").get<uint32_t>();
    node.linkCount = j.at("links").get<uint32_t>();
    node.parent = j.at("parent").get<uint64_t>();
    node.data = j.at("data").get_binary();
    node.target = j.at("target").get<std::string>();
    node.children = j.at("children").get<std::map<std::string, uint64_t>>();
    for (const auto &[name, value] : j.at("xattrs").items())
        node.xattrs[name] = value.get_binary();
    node.modified = j.at("mtime").get<int64_t>();
    node.accessed = j.at("atime").get<int64_t>();
    node.changed = j.at("ctime").get<int64_t>();
    node.generation = j.at("generation").get<uint64_t>();
    return node;
}

// Lowest byte first, whatever the host's byte order: 300 (0x012C) is stored as 2C 01 followed by
// six zero bytes.
void putLE64(std::string &bytes, size_t at, uint64_t value) {
    for (int i = 0; i < 8; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t getLE64(std::string_view bytes, size_t at) {
    uint64_t value = 0;
    // The step through unsigned char matters where char is signed: a byte such as 0x80 would
    // otherwise be sign-extended and set all the higher bits.
    for (int i = 0; i < 8; ++i)
        value |=
            static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]))
            << (8 * i);
    return value;
}

} // namespace

// The root is its own parent and is stored under rootId, without which decodeImage rejects an
// image. nextId keeps its default, the id just after the root.
Image freshImage(const std::string &label) {
    Image image;
    image.label = label;
    image.uuid = Platform::FSKit::FSUUID::random();
    Node root;
    root.type = FSItemType::directory;
    root.mode = 0755;
    root.linkCount = 2;
    root.parent = rootId;
    root.modified = root.accessed = root.changed = time(nullptr);
    image.nodes[rootId] = root;
    return image;
}

std::string encodeImage(const Image &image) {
    // Object keys must be strings, so ids are written in decimal and parsed back with stoull.
    json nodes = json::object();
    for (const auto &[id, node] : image.nodes)
        nodes[std::to_string(id)] = encodeNode(node);
    json j{{"label", image.label},
           {"nextId", image.nextId},
           {"nodes", nodes},
           {"given", image.itemsGiven},
           {"reclaimed", image.itemsReclaimed},
           {"writeOuts", image.writeOuts},
           {"lastWriteOut", image.lastWriteOut}};
    std::vector<uint8_t> payload = json::to_cbor(j);
    // The header is zero-filled up to payloadOffset: magic at 0, payload length at 8, UUID at 16
    // to 31. The UUID is kept only here, not in the CBOR record.
    std::string bytes(payloadOffset, '\0');
    std::memcpy(bytes.data(), magic.data(), magic.size());
    putLE64(bytes, 8, payload.size());
    std::memcpy(bytes.data() + 16, image.uuid.bytes().data(), 16);
    bytes.append(reinterpret_cast<const char *>(payload.data()), payload.size());
    return bytes;
}

bool hasMagic(std::string_view header) {
    return header.size() >= magic.size() && header.substr(0, magic.size()) == magic;
}

std::optional<Image> decodeImage(std::string_view bytes) {
    if (bytes.size() < payloadOffset || !hasMagic(bytes))
        return std::nullopt;
    uint64_t length = getLE64(bytes, 8);
    // The size check above keeps this subtraction from wrapping, and comparing this way avoids
    // adding to an untrusted length.
    if (length > bytes.size() - payloadOffset)
        return std::nullopt;
    // Strict parsing rejects bytes left over after the record; with exceptions off, a syntax error
    // gives a discarded value instead of a throw.
    json j = json::from_cbor(bytes.substr(payloadOffset, length), true, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    try {
        Image image;
        image.label = j.at("label").get<std::string>();
        image.uuid = Platform::FSKit::FSUUID::fromBytes(
            reinterpret_cast<const uint8_t *>(bytes.data() + 16));
        image.nextId = j.at("nextId").get<uint64_t>();
        for (const auto &[id, node] : j.at("nodes").items())
            image.nodes[std::stoull(id)] = decodeNode(node);
        image.itemsGiven = j.at("given").get<uint64_t>();
        image.itemsReclaimed = j.at("reclaimed").get<uint64_t>();
        image.writeOuts = j.at("writeOuts").get<uint64_t>();
        image.lastWriteOut = j.at("lastWriteOut").get<std::string>();
        if (!image.nodes.count(rootId))
            return std::nullopt;
        return image;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<Image> readImage(Platform::FSKit::FSBlockDeviceResource &device) {
    std::string header(payloadOffset, '\0');
    auto read = device.readInto(header.data(), 0, header.size());
    if (read.error || read.count != header.size() || !hasMagic(header))
        return std::nullopt;
    uint64_t length = getLE64(header, 8);
    uint64_t deviceBytes = device.blockCount() * device.blockSize();
    // Checked before the resize below, so a corrupt length cannot ask for more memory than the
    // device could fill.
    if (length > deviceBytes - payloadOffset)
        return std::nullopt;
    std::string bytes = header;
    bytes.resize(payloadOffset + length);
    size_t done = 0;
    // A read may return less than asked, so it continues from where the last one stopped; a count
    // of zero ends it as a failure instead of looping forever.
    while (done < length) {
        auto chunk = device.readInto(bytes.data() + payloadOffset + done,
                                     static_cast<off_t>(payloadOffset + done), length - done);
        if (chunk.error || chunk.count == 0)
            return std::nullopt;
        done += chunk.count;
    }
    return decodeImage(bytes);
}

int writeImage(Platform::FSKit::FSBlockDeviceResource &device, const Image &image) {
    if (!device.isWritable())
        return EROFS;
    std::string bytes = encodeImage(image);
    if (bytes.size() > device.blockCount() * device.blockSize())
        return ENOSPC;
    size_t done = 0;
    while (done < bytes.size()) {
        auto chunk =
            device.writeFrom(bytes.data() + done, static_cast<off_t>(done), bytes.size() - done);
        // Zero means success to the caller, so an error without a positive code becomes EIO.
        if (chunk.error)
            return chunk.error->code > 0 ? chunk.error->code : EIO;
        if (chunk.count == 0)
            return EIO;
        done += chunk.count;
    }
    // Success is reported only after the flush, whose failure counts like a failed write.
    if (auto flushed = device.metadataFlush())
        return flushed->code > 0 ? flushed->code : EIO;
    return 0;
}

} // namespace tarsel::test::memfs
