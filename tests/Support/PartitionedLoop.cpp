#include "PartitionedLoop.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace tarsel::test {

namespace {

std::string firstLine(const std::string &text) {
    return text.substr(0, text.find('\n'));
}

bool writeTable(const std::string &disk) {
    // sfdisk reads the table from standard input; give it through a file.
    TempDir dir;
    std::filesystem::path script = dir / "table";
    std::ofstream(script) << "label: gpt\nstart=2048, type=EBD0A0A2-B9E5-4433-87C0-68B6B72699C7\n";
    CommandResult r = runCommand({"sh", "-c", "sfdisk -q \"$0\" < \"$1\"", disk, script.string()});
    if (r.exitCode != 0) {
        ADD_FAILURE() << "sfdisk failed: " << r.output;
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
    CommandResult r = runCommand({"losetup", "-f", "--show", image.string()});
    if (r.exitCode != 0) {
        ADD_FAILURE() << "losetup failed: " << r.output;
        return;
    }
    disk_ = firstLine(r.output);
    if (!writeTable(disk_)) {
        return;
    }
    r = runCommand({"partx", "-a", disk_});
    std::string name = disk_.substr(disk_.rfind('/') + 1) + "p1";
    std::optional<std::string> size = readFile("/sys/class/block/" + name + "/size");
    if (r.exitCode != 0 || !size || access(("/dev/" + name).c_str(), F_OK) != 0) {
        ADD_FAILURE() << "partx -a " << disk_ << " made no partition node: " << r.output;
        return;
    }
    partition_ = "/dev/" + name;
    partitionSectors_ = std::stoull(*size);
}

PartitionedLoop::~PartitionedLoop() {
    if (disk_.empty()) {
        return;
    }
    runCommand({"partx", "-d", disk_});
    runCommand({"losetup", "-d", disk_});
}

} // namespace tarsel::test
