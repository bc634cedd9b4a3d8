// Test trees for the copy engine: a tree with every kind of item the engine meets, and a
// comparison of a copy with its original as far as the destination's file system can hold it.
#pragma once

#include "Files/Transfers/CopyEngine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace tarsel::test {

namespace fs = std::filesystem;

// A fresh folder in tmpfs (/dev/shm), removed with everything in it.
class ShmDir {
public:
    ShmDir() {
        char pattern[] = "/dev/shm/tarsel-copy.XXXXXX";
        if (!::mkdtemp(pattern))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ShmDir() { removeAll(); }
    ShmDir(const ShmDir &) = delete;
    ShmDir &operator=(const ShmDir &) = delete;
    const fs::path &path() const { return path_; }
    fs::path operator/(const std::string &name) const { return path_ / name; }

private:
    void removeAll() {
        std::error_code ignored;
        // Folders copied with mode 0555 must be opened up before their contents can go.
        for (auto it = fs::recursive_directory_iterator(path_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    fs::path path_;
};

inline std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string data(size, '\0');
    for (auto &c : data)
        c = static_cast<char>(generator());
    return data;
}

inline void writeFile(const fs::path &path, const std::string &data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
    ASSERT_EQ(::close(fd), 0);
}

inline std::string readAll(const fs::path &path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return "<missing>";
    std::string data;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        data.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return data;
}

inline std::string readRange(const fs::path &path, off_t offset, size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::string data(size, '\0');
    const ssize_t got = fd < 0 ? -1 : ::pread(fd, data.data(), size, offset);
    if (fd >= 0)
        ::close(fd);
    data.resize(got < 0 ? 0 : static_cast<size_t>(got));
    return data;
}

inline void setTimes(const fs::path &path, long seconds, long nanoseconds) {
    const struct timespec times[2] = {{seconds, nanoseconds}, {seconds + 7, nanoseconds + 1}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

constexpr off_t kSparseSize = 1ll << 30;
constexpr size_t kSparseData = 1u << 20;

// Tree/ with: an empty file and folder, a link, two hard links to one file, a FIFO, a file with a
// user.* attribute, a 0555 folder holding a file, nanosecond times, and a 1 GiB sparse file
// holding 1 MiB of data in its middle. Returns the path of the FIFO (never copied).
inline fs::path makeTree(const fs::path &tree) {
    fs::create_directories(tree / "empty folder");
    writeFile(tree / "empty", "");
    writeFile(tree / "hard-a", "shared by two names");
    EXPECT_EQ(::link((tree / "hard-a").c_str(), (tree / "hard-b").c_str()), 0);
    EXPECT_EQ(::symlink("hard-a", (tree / "link").c_str()), 0);
    EXPECT_EQ(::mkfifo((tree / "pipe").c_str(), 0644), 0);
    writeFile(tree / "tagged", "with an attribute");
    const std::string tag = "blue";
    EXPECT_EQ(::setxattr((tree / "tagged").c_str(), "user.colour", tag.data(), tag.size(), 0), 0);
    fs::create_directories(tree / "locked");
    writeFile(tree / "locked" / "inside", "in a read-only folder");
    {
        const int fd = ::open((tree / "sparse").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        const std::string data = randomBytes(kSparseData, 7);
        EXPECT_EQ(::pwrite(fd, data.data(), data.size(), kSparseSize / 2),
                  static_cast<ssize_t>(data.size()));
        EXPECT_EQ(::ftruncate(fd, kSparseSize), 0);
        ::close(fd);
    }
    for (const char *name : {"empty", "hard-a", "tagged", "sparse", "locked/inside", "link"})
        setTimes(tree / name, 1600000000, 123456789);
    setTimes(tree / "empty folder", 1500000000, 987654321);
    EXPECT_EQ(::chmod((tree / "locked").c_str(), 0555), 0);
    setTimes(tree / "locked", 1400000000, 555555555);
    return tree / "pipe";
}

// What a destination file system keeps of an item's metadata.
struct Keeps {
    bool modes = true;
    bool holes = true;
    bool xattrs = true;
    long timeGranularity = 1; // nanoseconds
};

inline void expectSameTimes(const struct stat &a, const struct stat &b, long granularity,
                            const fs::path &path) {
    EXPECT_EQ(a.st_mtim.tv_sec, b.st_mtim.tv_sec) << path;
    EXPECT_EQ(a.st_mtim.tv_nsec / granularity, b.st_mtim.tv_nsec / granularity) << path;
}

// Compares the copy of makeTree's tree with the original.
inline void expectTreeCopied(const fs::path &tree, const fs::path &copy, const Keeps &keeps) {
    for (const char *name : {"empty", "hard-a", "hard-b", "tagged", "locked/inside"})
        EXPECT_TRUE(readAll(tree / name) == readAll(copy / name)) << name;
    EXPECT_TRUE(readRange(tree / "sparse", kSparseSize / 2 - 4096, kSparseData + 8192) ==
                readRange(copy / "sparse", kSparseSize / 2 - 4096, kSparseData + 8192));
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat((copy / "hard-a").c_str(), &a), 0);
    ASSERT_EQ(::stat((copy / "hard-b").c_str(), &b), 0);
    EXPECT_NE(a.st_ino, b.st_ino) << "hard links become separate files";
    EXPECT_TRUE(fs::is_directory(copy / "empty folder"));
    EXPECT_TRUE(fs::is_empty(copy / "empty folder"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy / "pipe")));
    EXPECT_TRUE(fs::is_symlink(copy / "link"));
    EXPECT_EQ(fs::read_symlink(copy / "link"), "hard-a");
    if (keeps.xattrs) {
        char value[16] = {};
        EXPECT_EQ(::getxattr((copy / "tagged").c_str(), "user.colour", value, sizeof value), 4);
        EXPECT_STREQ(value, "blue");
    }
    for (const char *name :
         {"empty", "tagged", "sparse", "locked/inside", "empty folder", "locked", "link"}) {
        ASSERT_EQ(::lstat((tree / name).c_str(), &a), 0) << name;
        ASSERT_EQ(::lstat((copy / name).c_str(), &b), 0) << name;
        expectSameTimes(a, b, keeps.timeGranularity, name);
        if (!S_ISDIR(a.st_mode)) {
            EXPECT_EQ(a.st_size, b.st_size) << name;
        }
        if (keeps.modes && !S_ISLNK(a.st_mode)) {
            EXPECT_EQ(a.st_mode, b.st_mode) << name;
        }
    }
    ASSERT_EQ(::stat((copy / "sparse").c_str(), &b), 0);
    if (keeps.holes) {
        EXPECT_LE(b.st_blocks * 512, static_cast<blkcnt_t>(4 * kSparseData)) << "holes stay holes";
    }
}

} // namespace tarsel::test
