// Test drives: disk images with a partition table and formatted partitions, attached as loop
// devices that Tarsel's drive layer treats as USB sticks (their image is listed under
// /etc/tarsel/test-drives.d for as long as the drive lives). Needs root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarsel::test {

struct TestPartition {
    std::string type;       // sfdisk's type: "7", "83", or a GPT type GUID
    uint64_t mebibytes = 0; // size
    std::string format;     // "ntfs", "ext4", "vfat", "exfat", or "" to leave it blank
    std::string label = {};
};

inline constexpr const char *gptEFIType = "C12A7328-F81F-11D2-BA4B-00A0C93EC93B";
inline constexpr const char *gptBasicDataType = "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7";

// Writes a sparse image with a "dos" or "gpt" table and the partitions, one after another from
// sector 2048, each formatted as asked. Fails the test (ADD_FAILURE) and returns false when a step
// fails.
bool makePartitionedImage(const std::filesystem::path &image, const std::string &scheme,
                          const std::vector<TestPartition> &partitions);

// The two images the drive tests share: MBR with NTFS (0x07) "MBR NTFS" and ext4 "MBR EXT";
// GPT with an EFI system partition and an NTFS basic-data partition "GPT NTFS".
bool makeMBRImage(const std::filesystem::path &image);
bool makeGPTImage(const std::filesystem::path &image);

class TestDrive {
public:
    // Lists the image, attaches it and adds its partition nodes (partx -a). disk() is empty when
    // that failed (the test has been failed).
    explicit TestDrive(const std::filesystem::path &image, bool addPartitions = true);
    ~TestDrive(); // unmounts what is mounted from it, detaches it, removes the listing
    TestDrive(const TestDrive &) = delete;
    TestDrive &operator=(const TestDrive &) = delete;

    const std::string &disk() const { return disk_; } // "loop5"
    std::string partition(int number) const;          // "loop5p1"
    const std::filesystem::path &image() const { return image_; }
    const std::filesystem::path &listing() const { return listing_; }

    // Adds the partition nodes now (for a drive attached without them).
    bool addPartitions();
    // Detaches the loop device (partitions first), keeping the listing.
    void detach();

private:
    std::filesystem::path image_;
    std::filesystem::path listing_;
    std::string disk_;
};

} // namespace tarsel::test
