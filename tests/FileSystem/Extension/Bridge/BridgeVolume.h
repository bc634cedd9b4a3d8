// A bridge volume over an NTFS image made by mkntfs in the test, and ntfs-3g's own tools as the
// oracle for what the bridge wrote.
#pragma once

#include "MemoryDevice.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// ntfs-3g's headers define macros (min, max) that std headers must not see: they come last.
extern "C" {
#include "items_internal.h"
}

namespace tarsel::test {

// Adds file attributes to a record through ntfs-3g, as another system may have set them.
inline void addFileAttributes(ntfsb_volume *volume, uint64_t mft, uint32_t flags) {
    ntfs_inode *ni = ntfs_inode_open(volume->vol, mft);
    ASSERT_NE(ni, nullptr);
    ni->flags = (FILE_ATTR_FLAGS)(ni->flags | flags);
    ntfs_inode_mark_dirty(ni);
    ASSERT_EQ(ntfs_inode_close(ni), 0);
}

// Mounts `image` through the bridge over callbacks on the image file; unmounts on destruction.
class BridgeVolume {
public:
    explicit BridgeVolume(const std::filesystem::path &image, bool readOnly = false)
        : device_(image, !readOnly) {
        ntfsb_global_init();
        ntfsb_device_callbacks callbacks = device_.callbacks(!readOnly);
        int error = 0;
        volume_ = ntfsb_mount("test", &callbacks, readOnly, &error);
        if (!volume_)
            ADD_FAILURE() << "ntfsb_mount " << image << ": " << strerror(error);
    }
    ~BridgeVolume() { EXPECT_EQ(unmount(), 0); }
    BridgeVolume(const BridgeVolume &) = delete;
    BridgeVolume &operator=(const BridgeVolume &) = delete;

    ntfsb_volume *get() const { return volume_; }
    operator ntfsb_volume *() const { return volume_; }

    int unmount() {
        ntfsb_volume *volume = volume_;
        volume_ = nullptr;
        return volume ? ntfsb_umount(volume) : 0;
    }

    // The device under the volume, for faults and for reading the image behind the bridge's back.
    ImageFileDevice &device() { return device_; }

private:
    ImageFileDevice device_;
    ntfsb_volume *volume_ = nullptr;
};

// A fresh image of `megabytes` MiB in `dir`.
inline std::filesystem::path freshImage(const TempDir &dir, uint64_t megabytes = 64,
                                        const std::vector<std::string> &extra = {}) {
    std::filesystem::path image = dir / "ntfs.img";
    makeNtfsImage(image, megabytes << 20, "", extra);
    return image;
}

// The names ntfsls lists in `path` of the image, one per line.
inline std::vector<std::string> ntfsls(const std::filesystem::path &image,
                                       const std::string &path = "/") {
    CommandResult r = runCommand({"ntfsls", "-f", "-p", path, image.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> names;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty())
            names.push_back(line);
    }
    return names;
}

// The contents of `path` (or of its stream `stream`) as ntfscat reads it; nullopt when it fails.
inline std::optional<std::string> ntfscat(const std::filesystem::path &image,
                                          const std::string &path, const std::string &stream = "") {
    std::vector<std::string> argv = {"ntfscat", "-f"};
    if (!stream.empty())
        argv.insert(argv.end(), {"-a", "0x80", "-n", stream});
    argv.insert(argv.end(), {image.string(), path});
    // ntfscat writes the data to standard output; keep its messages apart.
    std::vector<std::string> shell = {"sh", "-c", "exec \"$@\" 2>/dev/null", "sh"};
    shell.insert(shell.end(), argv.begin(), argv.end());
    CommandResult cat = runCommand(shell);
    if (cat.exitCode != 0)
        return std::nullopt;
    return cat.output;
}

// ntfsinfo's dump of `path`.
inline std::string ntfsinfo(const std::filesystem::path &image, const std::string &path) {
    CommandResult r = runCommand({"ntfsinfo", "-f", "-F", path, image.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}

// ntfs-3g's FUSE driver mounted on an image; unmounted on destruction.
class NtfsFuse {
public:
    NtfsFuse(const std::filesystem::path &image, const std::filesystem::path &mountPoint,
             const std::string &options = "compression,streams_interface=xattr")
        : mountPoint_(mountPoint) {
        std::filesystem::create_directories(mountPoint);
        CommandResult r =
            runCommand({"ntfs-3g", image.string(), mountPoint.string(), "-o", options});
        mounted_ = r.exitCode == 0;
        EXPECT_TRUE(mounted_) << r.output;
    }
    ~NtfsFuse() { unmount(); }
    NtfsFuse(const NtfsFuse &) = delete;
    NtfsFuse &operator=(const NtfsFuse &) = delete;

    void unmount() {
        if (mounted_) {
            CommandResult r = unmountWhenFree(mountPoint_.string());
            EXPECT_EQ(r.exitCode, 0) << r.output;
            mounted_ = false;
        }
    }
    std::filesystem::path operator/(const std::string &name) const { return mountPoint_ / name; }
    bool mounted() const { return mounted_; }

private:
    std::filesystem::path mountPoint_;
    bool mounted_ = false;
};

// Creates a regular file with `data`; returns its record number.
inline uint64_t makeFile(ntfsb_volume *volume, uint64_t dir, const std::string &name,
                         const std::string &data = "") {
    uint64_t mft = 0;
    EXPECT_EQ(ntfsb_create(volume, dir, name.c_str(), NTFSB_TYPE_REGULAR, nullptr, &mft), 0)
        << name;
    if (!data.empty()) {
        EXPECT_EQ(ntfsb_write(volume, mft, 0, data.data(), data.size()), (ssize_t)data.size());
    }
    return mft;
}

// Fills the volume with 64 KiB files and removes every fourth one, so that what is written next
// lands in 64 KiB pieces apart from each other. Returns the number of files made.
inline size_t fillAndPunch(ntfsb_volume *volume) {
    std::string filler(65536, 'f');
    std::vector<uint64_t> fillers;
    for (int i = 0; i < 4000; i++) {
        uint64_t mft = 0;
        std::string name = "filler" + std::to_string(i);
        if (ntfsb_create(volume, NTFSB_ROOT_MFT, name.c_str(), NTFSB_TYPE_REGULAR, nullptr, &mft))
            break;
        if (ntfsb_write(volume, mft, 0, filler.data(), filler.size()) != (ssize_t)filler.size())
            break;
        fillers.push_back(mft);
    }
    // The allocator alternates between two areas: every fourth file leaves holes apart.
    for (size_t i = 0; i < fillers.size(); i += 4) {
        std::string name = "filler" + std::to_string(i);
        EXPECT_EQ(ntfsb_unlink(volume, NTFSB_ROOT_MFT, name.c_str(), fillers[i]), 0);
    }
    return fillers.size();
}

// Puts `bytes` back as the whole image (a copy taken before a run).
inline void writeImage(const std::filesystem::path &image, const std::string &bytes) {
    std::ofstream out(image, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
}

inline std::string readAll(ntfsb_volume *volume, uint64_t mft) {
    ntfsb_attr attr{};
    EXPECT_EQ(ntfsb_getattr(volume, mft, &attr), 0);
    std::string data(attr.size, '\0');
    EXPECT_EQ(ntfsb_read(volume, mft, 0, data.data(), data.size()), (ssize_t)data.size());
    return data;
}

} // namespace tarsel::test
