/*
 * Builds partitioned disk images and attaches them as loop devices listed in a folder under /etc.
 * An image is assembled from plain files: sfdisk writes the table, and each file system is
 * formatted in a file of its own and copied into place with dd. TestDrive writes the listing
 * before it attaches the image, and detaches the device before it removes the listing. The
 * listing's name carries the process ID, by which a later test process recognises and removes what
 * a killed one left.
 */
#include "TestDrive.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>

namespace tarsel::test {
namespace {

namespace fs = std::filesystem;

// 1 MiB is 2048 sectors of 512 bytes.
constexpr uint64_t sectorsPerMiB = 2048;

// Fails the test without ending it; callers use the result to stop.
bool run(const std::vector<std::string> &argv) {
    CommandResult r = runCommand(argv);
    if (r.exitCode != 0) {
        std::string line;
        for (const auto &a : argv) {
            line += a + " ";
        }
        ADD_FAILURE() << line << "failed: " << r.output;
        return false;
    }
    return true;
}

// A file system image of `mebibytes`, to be copied into its partition.
bool makeFileSystem(const fs::path &file, const TestPartition &partition) {
    { std::ofstream create(file, std::ios::binary | std::ios::trunc); }
    // The shift turns MiB into bytes: 32 becomes 33554432. The file must match its partition's
    // size, as the file system fills it.
    fs::resize_file(file, partition.mebibytes << 20);
    if (partition.format == "ntfs") {
        // -F is needed because the target is a regular file, and -Q skips zeroing the volume.
        std::vector<std::string> argv{"mkntfs", "-Q", "-F", "-q"};
        if (!partition.label.empty()) {
            argv.insert(argv.end(), {"-L", partition.label});
        }
        argv.push_back(file.string());
        // mkntfs draws the serial number (the volume UUID) from the time in seconds: volumes made
        // in the same second would share it, and with it the drive list's key of the drive.
        std::random_device random;
        // Two 32-bit values of eight hex digits each, plus the terminating zero, fill the 17
        // bytes.
        char serial[17];
        std::snprintf(serial, sizeof serial, "%08x%08x", random(), random());
        return run(argv) &&
               run({"ntfslabel", "--new-serial=" + std::string(serial), file.string()});
    }
    if (partition.format == "ext4") {
        std::vector<std::string> argv{"mkfs.ext4", "-F", "-q"};
        if (!partition.label.empty()) {
            argv.insert(argv.end(), {"-L", partition.label});
        }
        argv.push_back(file.string());
        return run(argv);
    }
    if (partition.format == "vfat" || partition.format == "exfat") {
        std::vector<std::string> argv{"mkfs." + partition.format};
        if (!partition.label.empty()) {
            // mkfs.vfat takes the label with -n, mkfs.exfat with -L.
            argv.insert(argv.end(), {partition.format == "vfat" ? "-n" : "-L", partition.label});
        }
        argv.push_back(file.string());
        return run(argv);
    }
    ADD_FAILURE() << "no such format: " << partition.format;
    return false;
}

fs::path listingFolder() {
    return "/etc/tarsel/test-drives.d";
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it does
// but belongs to another user.
bool processRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Unmounts what is mounted from the loop device `disk` and its partitions, and detaches it.
void detachLoop(const std::string &disk) {
    for (const auto &entry : fs::directory_iterator("/sys/class/block")) {
        const std::string name = entry.path().filename().string();
        // The "p" keeps loop1 from matching loop10 and its partitions.
        if (name.starts_with(disk + "p")) {
            // Results are ignored here, as a partition that is not mounted makes umount fail. The
            // lazy unmount also works while files are open.
            runCommand({"umount", "-l", "/dev/" + name});
        }
    }
    runCommand({"umount", "-l", "/dev/" + disk});
    runCommand({"partx", "-d", "/dev/" + disk});
    runCommand({"losetup", "-d", "/dev/" + disk});
}

// The image file a loop device reads, if it is one.
std::optional<std::string> backingFile(const std::string &disk) {
    // The attribute exists only for an attached loop device, so partitions and other disks give
    // nullopt.
    auto backing = readFile("/sys/class/block/" + disk + "/loop/backing_file");
    if (!backing) {
        return std::nullopt;
    }
    std::string file = backing->substr(0, backing->find('\n'));
    // The kernel adds this suffix once the image has been unlinked. Without it the path still
    // compares equal to the listed one.
    const std::string deleted = " (deleted)";
    if (file.ends_with(deleted)) {
        file.resize(file.size() - deleted.size());
    }
    return file;
}

// A test process that was killed leaves its listings (test-PID-N) and loop devices behind, and
// the drive list of every later test would show its drives. Removes those of processes that no
// longer run.
void removeDrivesOfEndedProcesses() {
    // With an error code, a missing folder gives an empty iteration instead of an exception.
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(listingFolder(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("test-")) {
            continue;
        }
        char *end = nullptr;
        // For "test-1234-0" this reads 1234 and leaves `end` at the second dash. Names of another
        // shape, this process's own listings and those of running processes are skipped.
        const long pid = std::strtol(name.c_str() + 5, &end, 10);
        if (pid <= 0 || *end != '-' || pid == ::getpid() || processRuns(static_cast<pid_t>(pid))) {
            continue;
        }
        auto listed = readFile(entry.path());
        const std::string image = listed ? listed->substr(0, listed->find('\n')) : "";
        for (const auto &device : fs::directory_iterator("/sys/class/block", error)) {
            const std::string disk = device.path().filename().string();
            // An unreadable or empty listing names no image and must not match a device.
            if (!image.empty() && backingFile(disk) == image) {
                detachLoop(disk);
            }
        }
        // Goes last, because the listing is what leads to the loop device.
        fs::remove(entry.path(), error);
    }
}

} // namespace

bool makePartitionedImage(const fs::path &image, const std::string &scheme,
                          const std::vector<TestPartition> &partitions) {
    // The first pass lays out the table, in sectors. For makeMBRImage the partitions start at 2048
    // and 67584 (2048 + 65536) and end at 100352; with the reserve the image has 102400 sectors,
    // or 50 MiB.
    uint64_t sectors = 2048;
    std::string table = "label: " + scheme + "\n";
    for (const auto &partition : partitions) {
        table += "start=" + std::to_string(sectors) +
                 ", size=" + std::to_string(partition.mebibytes * sectorsPerMiB) +
                 ", type=" + partition.type + "\n";
        sectors += partition.mebibytes * sectorsPerMiB;
    }
    sectors += 2048; // room for the backup GPT
    { std::ofstream create(image, std::ios::binary | std::ios::trunc); }
    fs::resize_file(image, sectors * 512);
    const fs::path script = image.string() + ".table";
    std::ofstream(script) << table;
    // The paths are passed as $0 and $1, so the shell does not interpret spaces or quotes in them.
    const bool written =
        run({"sh", "-c", "sfdisk -q \"$0\" < \"$1\"", image.string(), script.string()});
    fs::remove(script);
    if (!written) {
        return false;
    }
    // The second pass must advance exactly as the first did, or the file systems would miss their
    // partitions.
    uint64_t start = 2048;
    for (const auto &partition : partitions) {
        if (!partition.format.empty()) {
            const fs::path piece = image.string() + ".part";
            // Starts are whole MiB, so the division is exact: 67584 / 2048 seeks to 33. notrunc
            // keeps the rest of the image, and sparse skips zero blocks, which the new image
            // already reads as.
            const bool made = makeFileSystem(piece, partition) &&
                              run({"dd", "if=" + piece.string(), "of=" + image.string(), "bs=1M",
                                   "seek=" + std::to_string(start / sectorsPerMiB),
                                   "conv=notrunc,sparse", "status=none"});
            // Removed before the result is looked at, so a failure leaves no piece behind.
            fs::remove(piece);
            if (!made) {
                return false;
            }
        }
        start += partition.mebibytes * sectorsPerMiB;
    }
    return true;
}

bool makeMBRImage(const fs::path &image) {
    return makePartitionedImage(image, "dos",
                                {{"7", 32, "ntfs", "MBR NTFS"}, {"83", 16, "ext4", "MBR EXT"}});
}

bool makeGPTImage(const fs::path &image) {
    return makePartitionedImage(image, "gpt",
                                {{gptEFIType, 8, ""}, {gptBasicDataType, 32, "ntfs", "GPT NTFS"}});
}

// The canonical path is what detach compares with the kernel's name for the backing file.
// fs::canonical throws when the image does not exist.
TestDrive::TestDrive(const fs::path &image, bool withPartitions) : image_(fs::canonical(image)) {
    static std::atomic<int> counter{0};
    static std::once_flag cleaned;
    // Runs once per process, before its first listing is written.
    std::call_once(cleaned, removeDrivesOfEndedProcesses);
    std::error_code error;
    // New folders and files follow the umask, so the modes are set explicitly for processes of
    // other users to read the listing.
    fs::create_directories(listingFolder(), error);
    ::chmod(listingFolder().c_str(), 0755);
    ::chmod(listingFolder().parent_path().c_str(), 0755);
    // The counter tells apart several drives of one process. removeDrivesOfEndedProcesses relies
    // on this form of the name.
    listing_ =
        listingFolder() / ("test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::ofstream(listing_) << image_.string() << "\n";
    ::chmod(listing_.c_str(), 0644);

    CommandResult r = runCommand({"losetup", "-f", "--show", image_.string()});
    if (r.exitCode != 0) {
        ADD_FAILURE() << "losetup failed: " << r.output;
        return;
    }
    // "/dev/loop5\n" becomes "loop5", the name used in sysfs; commands get "/dev/" put before it.
    disk_ = fs::path(r.output.substr(0, r.output.find('\n'))).filename().string();
    if (withPartitions) {
        addPartitions();
    }
}

bool TestDrive::addPartitions() {
    return run({"partx", "-a", "/dev/" + disk_});
}

// Composes the name without checking that such a partition exists.
std::string TestDrive::partition(int number) const {
    return disk_ + "p" + std::to_string(number);
}

void TestDrive::detach() {
    if (disk_.empty()) {
        return;
    }
    // Still ours only while the loop device shows our image.
    if (backingFile(disk_) == image_.string()) {
        detachLoop(disk_);
    }
    // Cleared in either case, so a second call, such as the destructor's, does nothing.
    disk_.clear();
}

TestDrive::~TestDrive() {
    detach();
    std::error_code error;
    fs::remove(listing_, error);
}

} // namespace tarsel::test
