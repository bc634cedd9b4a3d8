// A loop device over a sparse image with a GPT partition table of one basic-data partition, and
// the partition's own device node (this kernel makes none by itself: partx adds it).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tarsel::test {

class PartitionedLoop {
public:
    // An image of `bytes` bytes at `image`, one partition from sector 2048 to the end of the
    // table's usable space. disk() is empty when any step failed (the test has been failed).
    PartitionedLoop(const std::filesystem::path &image, uint64_t bytes);
    ~PartitionedLoop();
    PartitionedLoop(const PartitionedLoop &) = delete;
    PartitionedLoop &operator=(const PartitionedLoop &) = delete;

    const std::string &disk() const { return disk_; }           // "/dev/loopN"
    const std::string &partition() const { return partition_; } // "/dev/loopNp1"
    uint64_t partitionStart() const { return 2048; }            // in 512-byte sectors
    uint64_t partitionSectors() const { return partitionSectors_; }

private:
    std::string disk_;
    std::string partition_;
    uint64_t partitionSectors_ = 0;
};

} // namespace tarsel::test
