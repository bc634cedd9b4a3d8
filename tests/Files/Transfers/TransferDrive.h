// A freshly formatted drive for the transfer code's system tests: ext4 or Tarsel's NTFS on a loop
// device over an image, mounted on a folder of its own, unmounted (never lazily) and detached at
// the end.
#pragma once

#include "MountHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tarsel::test {

namespace fs = std::filesystem;

inline const std::string mountProgram = std::string(TARSEL_BIN_DIR) + "/mount.tarsel";
inline const std::string copyDriver = std::string(TARSEL_BIN_DIR) + "/copy-driver";

enum class Kind { ext4, ntfs };

// A freshly formatted drive on a loop device over an image, mounted on a folder of its own.
class Drive {
public:
    Drive(Kind kind, uint64_t bytes) : kind_(kind) {
        image_ = dir_ / "drive.img";
        point_ = dir_ / "mnt";
        fs::create_directory(point_);
        if (kind == Kind::ntfs) {
            if (!makeNtfsImage(image_, bytes))
                return;
        } else {
            std::ofstream(image_).close();
            fs::resize_file(image_, bytes);
            const CommandResult made = runCommand({"mkfs.ext4", "-q", "-F", image_.string()});
            if (made.exitCode != 0) {
                ADD_FAILURE() << made.output;
                return;
            }
        }
        loop_ = std::make_unique<LoopDevice>(image_);
        if (loop_->device().empty())
            return;
        const CommandResult mounted =
            kind == Kind::ntfs
                ? runCommand({mountProgram, loop_->device(), point_.string(), "-o", "rw"})
                : runCommand({"mount", "-t", "ext4", loop_->device(), point_.string()});
        ready_ = mounted.exitCode == 0;
        if (!ready_)
            ADD_FAILURE() << mounted.output;
    }
    ~Drive() {
        // Never lazily: a detached mount would keep the loop device busy for its next user.
        if (findMountLine(fs::canonical(point_))) {
            const CommandResult unmounted = runCommand({"umount", point_.string()});
            if (unmounted.exitCode != 0)
                ADD_FAILURE() << unmounted.output;
        }
        waitUntil([&] { return servers().empty(); });
        loop_.reset();
    }

    bool ready() const { return ready_; }
    const fs::path &point() const { return point_; }
    const fs::path &image() const { return image_; }
    const std::string &device() const { return loop_->device(); }
    std::vector<pid_t> servers() const { return findProcesses("mount.tarsel", point_.string()); }

    // Sectors read from the loop device so far.
    uint64_t sectorsRead() const {
        std::ifstream stat("/sys/block/" + fs::path(device()).filename().string() + "/stat");
        uint64_t ios = 0, merges = 0, sectors = 0;
        stat >> ios >> merges >> sectors;
        return sectors;
    }

private:
    Kind kind_;
    TempDir dir_;
    fs::path image_, point_;
    std::unique_ptr<LoopDevice> loop_;
    bool ready_ = false;
};

} // namespace tarsel::test
