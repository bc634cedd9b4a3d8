/*
 * Creates a sparse image, writes a GPT into it byte by byte, attaches it with losetup and lets
 * partx add the partition node. The table goes in before the device exists, so partx finds it
 * complete. The constructor stops at the first step that fails, and the destructor undoes the
 * attachment whenever disk_ was set.
 */
#include "PartitionedLoop.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace tarsel::test {

namespace {

// Without a newline find returns npos, and substr then yields the whole text.
std::string firstLine(const std::string &text) {
    return text.substr(0, text.find('\n'));
}

// The reflected CRC-32 that GPT uses, one bit at a time: it starts from all ones and inverts the
// result.
uint32_t crc32(const uint8_t *bytes, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        // The subtraction makes a mask of the low bit: 1 gives 0xFFFFFFFF and the polynomial is
        // mixed in, 0 gives 0 and the value is just shifted.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes little-endian whatever the host's byte order: 0x00010000 as uint32_t becomes 00 00 01 00.
// There is no bounds check, so `at + sizeof(T)` must stay within `bytes`.
template <typename T> void put(std::vector<uint8_t> &bytes, size_t at, T value) {
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[at + i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
}

// A GPT with one basic-data partition from sector 2048 to the end of the usable space, written
// into the image itself. sfdisk would do the same, but it calls sync(2), which writes out every
// mounted file system on the machine and so hides what other tests check.
bool writeTable(const std::filesystem::path &image, uint64_t bytes) {
    constexpr size_t sector = 512;
    // 128 entries of 128 bytes fill 32 sectors.
    constexpr size_t entries = 128, entrySize = 128, entrySectors = entries * entrySize / sector;
    const uint64_t sectors = bytes / sector;
    // The backup header takes the last sector and the backup table the 32 before it. A 64 MiB
    // image has 131072 sectors, so lastUsable is 131038. The image needs at least 2082 sectors for
    // the partition to hold one.
    const uint64_t lastUsable = sectors - 1 - entrySectors - 1;

    std::vector<uint8_t> mbr(sector, 0);
    mbr[446 + 4] = 0xEE; // protective: the whole disk is GPT's
    put<uint32_t>(mbr, 446 + 8, 1);
    // The MBR length field has 32 bits, so the count is capped for larger disks.
    put<uint32_t>(mbr, 446 + 12,
                  static_cast<uint32_t>(std::min<uint64_t>(sectors - 1, 0xFFFFFFFF)));
    mbr[510] = 0x55;
    mbr[511] = 0xAA;

    // An entry of zeros counts as unused, so filling the first one is enough. The checksum still
    // covers the whole array.
    std::vector<uint8_t> table(entries * entrySize, 0);
    // EBD0A0A2-B9E5-4433-87C0-68B6B72699C7 (basic data), the first three fields little-endian.
    const uint8_t basicData[16] = {0xA2, 0xA0, 0xD0, 0xEB, 0xE5, 0xB9, 0x33, 0x44,
                                   0x87, 0xC0, 0x68, 0xB6, 0xB7, 0x26, 0x99, 0xC7};
    std::copy(std::begin(basicData), std::end(basicData), table.begin());
    for (size_t i = 0; i < 16; ++i) // the partition's own GUID
        table[16 + i] = static_cast<uint8_t>(0x51 + i);
    put<uint64_t>(table, 32, 2048);
    // Both bounds are inclusive: in the 64 MiB example the partition has 131038 - 2048 + 1 =
    // 128991 sectors.
    put<uint64_t>(table, 40, lastUsable);
    const uint32_t tableCrc = crc32(table.data(), table.size());

    // Builds the primary or the backup header. They differ in their own position, the other's
    // position, the table's position and therefore the checksum.
    auto header = [&](uint64_t self, uint64_t other, uint64_t tableAt) {
        std::vector<uint8_t> h(sector, 0);
        std::copy_n("EFI PART", 8, h.begin());
        put<uint32_t>(h, 8, 0x00010000);
        put<uint32_t>(h, 12, 92);
        put<uint64_t>(h, 24, self);
        put<uint64_t>(h, 32, other);
        put<uint64_t>(h, 40, 2 + entrySectors);
        put<uint64_t>(h, 48, lastUsable);
        for (size_t i = 0; i < 16; ++i) // the disk's GUID
            h[56 + i] = static_cast<uint8_t>(0x31 + i);
        put<uint64_t>(h, 72, tableAt);
        put<uint32_t>(h, 80, entries);
        put<uint32_t>(h, 84, entrySize);
        put<uint32_t>(h, 88, tableCrc);
        // Must come last: the checksum covers the 92 header bytes while its own field is still
        // zero.
        put<uint32_t>(h, 16, crc32(h.data(), 92));
        return h;
    };
    const uint64_t backupTable = sectors - 1 - entrySectors;
    // Opening for reading and writing keeps the file's size and contents; out alone would truncate
    // it.
    std::fstream out(image, std::ios::binary | std::ios::in | std::ios::out);
    auto writeAt = [&](uint64_t lba, const std::vector<uint8_t> &data) {
        out.seekp(static_cast<std::streamoff>(lba * sector));
        out.write(reinterpret_cast<const char *>(data.data()),
                  static_cast<std::streamsize>(data.size()));
    };
    writeAt(0, mbr);
    writeAt(1, header(1, sectors - 1, 2));
    writeAt(2, table);
    writeAt(backupTable, table);
    writeAt(sectors - 1, header(sectors - 1, 1, backupTable));
    // Buffered data may fail only when it is flushed, so the stream is checked afterwards.
    out.flush();
    if (!out) {
        ADD_FAILURE() << "cannot write a partition table into " << image;
        return false;
    }
    return true;
}

} // namespace

PartitionedLoop::PartitionedLoop(const std::filesystem::path &image, uint64_t bytes) {
    { std::ofstream create(image, std::ios::binary | std::ios::trunc); }
    std::error_code ec;
    std::filesystem::resize_file(image, bytes, ec);
    if (ec) {
        ADD_FAILURE() << "cannot size " << image << ": " << ec.message();
        return;
    }
    if (!writeTable(image, bytes)) {
        return;
    }
    CommandResult r = runCommand({"losetup", "-f", "--show", image.string()});
    if (r.exitCode != 0) {
        ADD_FAILURE() << "losetup failed: " << r.output;
        return;
    }
    // Set before partx runs, so the destructor detaches the device even when no partition node
    // appears.
    disk_ = firstLine(r.output);
    r = runCommand({"partx", "-a", disk_});
    std::string name = disk_.substr(disk_.rfind('/') + 1) + "p1";
    // sysfs gives the size in 512-byte sectors. For /dev/loop3 the name is loop3p1.
    std::optional<std::string> size = readFile("/sys/class/block/" + name + "/size");
    if (r.exitCode != 0 || !size || access(("/dev/" + name).c_str(), F_OK) != 0) {
        ADD_FAILURE() << "partx -a " << disk_ << " made no partition node: " << r.output;
        return;
    }
    partition_ = "/dev/" + name;
    partitionSectors_ = std::stoull(*size);
}

// The partition has to be free before its node is deleted, and the disk before it is detached,
// because a loop device that is still open is released only at its last close.
PartitionedLoop::~PartitionedLoop() {
    if (disk_.empty()) {
        return;
    }
    if (!partition_.empty()) {
        awaitDeviceRelease(partition_);
    }
    runCommand({"partx", "-d", disk_});
    awaitDeviceRelease(disk_);
    runCommand({"blockdev", "--setrw", disk_}); // a read-only flag would outlive the loop device
    runCommand({"losetup", "-d", disk_});
}

} // namespace tarsel::test
