// NTFS through the programs: mount.tarsel on a loop device, everyday file work through the
// kernel, and ntfs-3g's own tools reading back what reached the disk.
#include "MountHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace tarsel::test;

namespace {

const std::string mountProgram = std::string(TARSEL_BIN_DIR) + "/mount.tarsel";

std::string slurp(const fs::path &path) {
    auto text = readFile(path);
    return text ? *text : std::string("<unreadable>");
}

bool spit(const fs::path &path, const std::string &text, bool durable = false) {
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (durable)
        ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

class MountTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!isRoot())
            GTEST_SKIP() << "needs root for loop devices and FUSE mounts";
        image = dir / "ntfs.img";
        point = dir / "mnt";
        fs::create_directory(point);
        ASSERT_TRUE(makeNtfsImage(image, 64ull << 20, "TARSELTEST"));
        loop = std::make_unique<LoopDevice>(image);
        ASSERT_FALSE(loop->device().empty());
    }

    void TearDown() override {
        if (mounted())
            unmountWhenFree(point.string());
        waitUntil([&] { return servers().empty(); });
        loop.reset();
    }

    CommandResult mount(const std::string &options = "rw") {
        CommandResult result =
            runCommand({mountProgram, loop->device(), point.string(), "-o", options});
        return result;
    }

    // Success, or a failure with the mount helper's own message.
    ::testing::AssertionResult mounts(const std::string &options = "rw") {
        const CommandResult result = mount(options);
        if (result.exitCode == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "mount.tarsel exited " << result.exitCode << ": " << result.output;
    }

    bool mounted() const { return findMountLine(fs::canonical(point)).has_value(); }

    std::vector<pid_t> servers() const { return findProcesses("mount.tarsel", point.string()); }

    // After a server was killed: its watcher detaches the mount; should one be left, it is
    // unmounted here (never lazily, which would keep the device busy for its next user).
    void unmountIfLeft() {
        if (!mounted())
            return;
        const CommandResult result = unmountWhenFree(point.string());
        EXPECT_EQ(result.exitCode, 0) << result.output;
    }

    void unmount() {
        const CommandResult result = unmountWhenFree(point.string());
        ASSERT_EQ(result.exitCode, 0) << result.output;
        ASSERT_TRUE(waitUntil([&] { return servers().empty(); }));
    }

    // ntfs-3g's tools on the device; -f where the tool refuses a mounted device.
    CommandResult ntfscat(const std::string &path, bool force = false) {
        std::vector<std::string> argv = {"ntfscat"};
        if (force)
            argv.push_back("-f");
        argv.push_back(loop->device());
        argv.push_back(path);
        return runCommand(argv);
    }
    CommandResult ntfsfixCheck() { return runCommand({"ntfsfix", "-n", loop->device()}); }
    std::string ntfsls(const std::string &path = "/") {
        return runCommand({"ntfsls", "-a", "-p", path, loop->device()}).output;
    }

    TempDir dir;
    fs::path image, point;
    std::unique_ptr<LoopDevice> loop;
};

bool listed(const std::string &listing, const std::string &name) {
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        if (line == name)
            return true;
    return false;
}

TEST_F(MountTest, EverydayFileWorkReachesTheDisk) {
    ASSERT_TRUE(mounts());
    const auto line = findMountLine(fs::canonical(point));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fsType, "fuseblk.tarsel");
    EXPECT_EQ(line->source, loop->device());

    // Create, write, read.
    ASSERT_TRUE(spit(point / "alpha.txt", "alpha contents"));
    ASSERT_TRUE(spit(point / "beta.txt", "beta contents"));
    EXPECT_EQ(slurp(point / "alpha.txt"), "alpha contents");

    // Rename over an existing file; unlink.
    fs::rename(point / "alpha.txt", point / "beta.txt");
    EXPECT_FALSE(fs::exists(point / "alpha.txt"));
    EXPECT_EQ(slurp(point / "beta.txt"), "alpha contents");
    ASSERT_TRUE(spit(point / "gone.txt", "short-lived"));
    ASSERT_EQ(::unlink((point / "gone.txt").c_str()), 0);

    // A folder that is not empty stays.
    fs::create_directory(point / "Folder");
    ASSERT_TRUE(spit(point / "Folder" / "inner.txt", "inside"));
    EXPECT_EQ(::rmdir((point / "Folder").c_str()), -1);
    EXPECT_EQ(errno, ENOTEMPTY);
    fs::create_directory(point / "empty");
    EXPECT_EQ(::rmdir((point / "empty").c_str()), 0);

    // Hard and symbolic links.
    ASSERT_EQ(::link((point / "beta.txt").c_str(), (point / "hard.txt").c_str()), 0);
    struct stat info {};
    ASSERT_EQ(::stat((point / "beta.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, 2u);
    ASSERT_EQ(::symlink("beta.txt", (point / "link").c_str()), 0);
    EXPECT_EQ(fs::read_symlink(point / "link"), "beta.txt");
    EXPECT_EQ(slurp(point / "link"), "alpha contents");

    // Extended attributes: the user namespace only.
    const std::string tagged = (point / "beta.txt").string();
    ASSERT_EQ(::setxattr(tagged.c_str(), "user.colour", "blue", 4, 0), 0);
    char value[16] = {};
    EXPECT_EQ(::getxattr(tagged.c_str(), "user.colour", value, sizeof value), 4);
    EXPECT_STREQ(value, "blue");
    EXPECT_EQ(::setxattr(tagged.c_str(), "user.colour", "red", 3, XATTR_CREATE), -1);
    EXPECT_EQ(errno, EEXIST);
    ASSERT_EQ(::setxattr(tagged.c_str(), "user.temporary", "x", 1, 0), 0);
    ASSERT_EQ(::removexattr(tagged.c_str(), "user.temporary"), 0);
    EXPECT_EQ(::getxattr(tagged.c_str(), "user.temporary", value, sizeof value), -1);
    EXPECT_EQ(errno, ENODATA);

    // Read-only through chmod, times, truncation.
    ASSERT_TRUE(spit(point / "locked.txt", "do not touch"));
    ASSERT_EQ(::chmod((point / "locked.txt").c_str(), 0444), 0);
    ASSERT_EQ(::stat((point / "locked.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0555u);
    const timespec times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (point / "hard.txt").c_str(), times, 0), 0);
    ASSERT_EQ(::stat((point / "hard.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, 1'000'000'000);
    ASSERT_EQ(::truncate((point / "Folder" / "inner.txt").c_str(), 100000), 0);
    EXPECT_EQ(fs::file_size(point / "Folder" / "inner.txt"), 100000u);

    // Statistics.
    struct statvfs volume {};
    ASSERT_EQ(::statvfs(point.c_str(), &volume), 0);
    EXPECT_EQ(volume.f_bsize, 4096u);
    EXPECT_NEAR(static_cast<double>(volume.f_blocks * volume.f_frsize), 64.0 * (1 << 20), 1 << 20);
    EXPECT_LT(volume.f_bfree, volume.f_blocks);

    unmount();

    // What ntfs-3g's tools see.
    const std::string root = ntfsls();
    for (const char *name : {"beta.txt", "hard.txt", "link", "locked.txt", "Folder"})
        EXPECT_TRUE(listed(root, name)) << name << " missing from:\n" << root;
    for (const char *name : {"alpha.txt", "gone.txt", "empty"})
        EXPECT_FALSE(listed(root, name)) << name << " still in:\n" << root;
    EXPECT_EQ(ntfscat("beta.txt").output, "alpha contents");
    EXPECT_EQ(ntfscat("hard.txt").output, "alpha contents");
    const CommandResult inner = ntfscat("Folder/inner.txt");
    EXPECT_EQ(inner.output.size(), 100000u);
    EXPECT_EQ(inner.output.substr(0, 6), "inside");
    const CommandResult info2 = runCommand({"ntfsinfo", "-F", "locked.txt", loop->device()});
    EXPECT_NE(info2.output.find("READONLY"), std::string::npos) << info2.output;
    const CommandResult stream = runCommand({"ntfsinfo", "-F", "beta.txt", "-v", loop->device()});
    EXPECT_NE(stream.output.find("Attribute name:\t\t 'colour'"), std::string::npos)
        << stream.output;
    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// Setting an attribute or adding a link can move an open file's data out of its record: what was
// written through the open descriptor before and after stays.
TEST_F(MountTest, OpenFilesKeepTheirDataAcrossAttributesAndLinks) {
    ASSERT_TRUE(mounts());
    const std::string tagged = (point / "tagged").string();
    const std::string linked = (point / "f").string();
    const std::string value(55, 'v');
    const std::string run(140, 'A');
    {
        const int fd = ::open(tagged.c_str(), O_CREAT | O_RDWR, 0644);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::pwrite(fd, "A", 1, 645), 1);
        EXPECT_EQ(::setxattr(tagged.c_str(), "user.a", value.data(), value.size(), 0), 0);
        EXPECT_EQ(::pwrite(fd, "B", 1, 1058), 1);
        EXPECT_EQ(::close(fd), 0);
    }
    {
        const int fd = ::open(linked.c_str(), O_CREAT | O_RDWR, 0644);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::pwrite(fd, run.data(), run.size(), 499), 140);
        EXPECT_EQ(::link(linked.c_str(), (point / "g").c_str()), 0);
        std::string back(run.size(), 'z');
        EXPECT_EQ(::pread(fd, back.data(), back.size(), 499), 140);
        EXPECT_EQ(back, run);
        EXPECT_EQ(::pwrite(fd, "0123456789", 10, 10), 10);
        EXPECT_EQ(::close(fd), 0);
    }
    std::string expectedTagged(1059, '\0');
    expectedTagged[645] = 'A';
    expectedTagged[1058] = 'B';
    std::string expectedLinked =
        std::string(10, '\0') + "0123456789" + std::string(479, '\0') + run;
    unmount();

    EXPECT_TRUE(ntfscat("tagged").output == expectedTagged);
    EXPECT_TRUE(ntfscat("f").output == expectedLinked);
    EXPECT_TRUE(ntfscat("g").output == expectedLinked);
    const CommandResult listing = runCommand({"ntfsls", "-l", "-p", "/", loop->device()});
    EXPECT_EQ(listing.output.find("Corrupt"), std::string::npos) << listing.output;
    ASSERT_TRUE(mounts());
    EXPECT_TRUE(slurp(point / "tagged") == expectedTagged);
    EXPECT_TRUE(slurp(point / "g") == expectedLinked);
    char back[64] = {};
    EXPECT_EQ(::getxattr(tagged.c_str(), "user.a", back, sizeof back), 55);
    unmount();
}

// A file removed, or replaced by a rename, while it is open keeps working to its last close: no
// link, every call on the descriptor, mapped reads. Then its space is free again and ntfs-3g finds
// the volume clean.
TEST_F(MountTest, AnOpenFileOutlivesItsNameToItsLastClose) {
    ASSERT_TRUE(mounts());
    auto freeBlocks = [&] {
        struct statvfs volume {};
        EXPECT_EQ(::statvfs(point.c_str(), &volume), 0);
        return volume.f_bfree;
    };
    const std::string first(300000, 'a'), second(100000, 'b');
    for (bool renameOver : {false, true}) {
        const std::string path = (point / "open.bin").string();
        ASSERT_TRUE(spit(point / "new.bin", "replacement", true));
        ASSERT_TRUE(spit(path, "", true));
        const auto before = freeBlocks();
        const int fd = ::open(path.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, first.data(), first.size(), 0), (ssize_t)first.size());
        if (renameOver) {
            ASSERT_EQ(::rename((point / "new.bin").c_str(), path.c_str()), 0);
        } else {
            ASSERT_EQ(::unlink(path.c_str()), 0);
        }
        EXPECT_EQ(::pwrite(fd, second.data(), second.size(), first.size()),
                  (ssize_t)second.size());
        EXPECT_EQ(::fsync(fd), 0);
        std::string back(first.size() + second.size(), 'z');
        EXPECT_EQ(::pread(fd, back.data(), back.size(), 0), (ssize_t)back.size());
        EXPECT_TRUE(back == first + second);
        struct stat st {};
        ASSERT_EQ(::fstat(fd, &st), 0);
        EXPECT_EQ(st.st_nlink, 0u);
        EXPECT_EQ(st.st_size, (off_t)back.size());
        ASSERT_EQ(::ftruncate(fd, 200000), 0);
        ASSERT_EQ(::fstat(fd, &st), 0);
        EXPECT_EQ(st.st_size, 200000);
        void *mapped = ::mmap(nullptr, 200000, PROT_READ, MAP_SHARED, fd, 0);
        ASSERT_NE(mapped, MAP_FAILED) << std::strerror(errno);
        EXPECT_EQ(std::string(static_cast<const char *>(mapped) + 150000, 10),
                  std::string(10, 'a'));
        ::munmap(mapped, 200000);
        EXPECT_EQ(slurp(path), renameOver ? "replacement" : "<unreadable>");
        ASSERT_EQ(::close(fd), 0);
        EXPECT_TRUE(waitUntil([&] { return freeBlocks() == before; }))
            << freeBlocks() << " free blocks, " << before << " before";
        ASSERT_EQ(::unlink((point / (renameOver ? "open.bin" : "new.bin")).c_str()), 0);
    }
    unmount();
    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const CommandResult ours = runCommand({std::string(TARSEL_BIN_DIR) + "/tarsel-ntfs", "check",
                                           loop->device()});
    EXPECT_EQ(ours.exitCode, 0) << ours.output;
}

// A directory removed (rmdir, or a rename over it) while a descriptor or a working directory
// still holds it answers as on every Linux file system: no link left, nothing listed, nothing
// made in it; never a stale handle. A new directory may take its record meanwhile.
TEST_F(MountTest, ARemovedDirectoryStillHeldAnswersAsEmpty) {
    ASSERT_TRUE(mounts());
    for (bool renameOver : {false, true}) {
        const fs::path gone = point / "gone";
        ASSERT_TRUE(fs::create_directory(gone));
        ASSERT_EQ(::setxattr(gone.c_str(), "user.kept", "v", 1, 0), 0);
        const int fd = ::open(gone.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        if (renameOver) {
            ASSERT_TRUE(fs::create_directory(point / "other"));
            ASSERT_EQ(::rename((point / "other").c_str(), gone.c_str()), 0);
        } else {
            ASSERT_EQ(::rmdir(gone.c_str()), 0);
            ASSERT_TRUE(fs::create_directory(point / "taker")); // may reuse the record
        }
        struct stat st {};
        ASSERT_EQ(::fstat(fd, &st), 0) << std::strerror(errno);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_nlink, 0u);
        const int again = ::dup(fd);
        DIR *listing = ::fdopendir(again);
        ASSERT_NE(listing, nullptr) << std::strerror(errno);
        std::vector<std::string> names;
        errno = 0;
        while (const dirent *entry = ::readdir(listing))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.push_back(entry->d_name);
        EXPECT_EQ(errno, 0) << std::strerror(errno);
        EXPECT_TRUE(names.empty());
        ::closedir(listing);
        errno = 0;
        EXPECT_EQ(::openat(fd, "new", O_CREAT | O_WRONLY, 0644), -1);
        EXPECT_EQ(errno, ENOENT);
        ASSERT_EQ(::close(fd), 0);
        fs::remove_all(point / (renameOver ? "gone" : "taker"));
    }
    unmount();
    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// A server killed while a removed file is open leaves its record in use with no name: our check
// reports it, our repair frees it, and the volume checks clean after.
TEST_F(MountTest, AServerKilledWithARemovedFileOpenLeavesAnOrphanThatRepairFrees) {
    ASSERT_TRUE(mounts());
    const std::string path = (point / "scratch.bin").string();
    const int fd = ::open(path.c_str(), O_CREAT | O_RDWR, 0644);
    ASSERT_GE(fd, 0);
    const std::string data(500000, 's');
    ASSERT_EQ(::write(fd, data.data(), data.size()), (ssize_t)data.size());
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(::fsync(fd), 0);
    for (pid_t pid : servers())
        ::kill(pid, SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return servers().empty(); }));
    ::close(fd);
    unmountIfLeft();

    const std::string tool = std::string(TARSEL_BIN_DIR) + "/tarsel-ntfs";
    CommandResult check = runCommand({tool, "check", loop->device()});
    EXPECT_EQ(check.exitCode, 1) << check.output;
    EXPECT_NE(check.output.find("in use but has no name"), std::string::npos) << check.output;
    const CommandResult repair = runCommand({tool, "repair", loop->device()});
    EXPECT_EQ(repair.exitCode, 0) << repair.output;
    check = runCommand({tool, "check", loop->device()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const CommandResult system = ntfsfixCheck();
    EXPECT_EQ(system.exitCode, 0) << system.output;
}

// A device that refuses writes fails fsync; what could not be written stays pending and reaches
// the disk once the device takes writes again.
TEST_F(MountTest, FsyncFailsWhenTheDeviceRefusesWrites) {
    ASSERT_TRUE(mounts());
    std::string data(100000, 'w');
    const int fd = ::open((point / "pending").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
    ASSERT_EQ(runCommand({"blockdev", "--setro", loop->device()}).exitCode, 0);
    // A small write stays in the host's cache until it is written out.
    EXPECT_EQ(::pwrite(fd, "0123456789", 10, 5000), 10);
    data.replace(5000, 10, "0123456789");
    errno = 0;
    EXPECT_EQ(::fsync(fd), -1);
    EXPECT_NE(errno, 0);
    ASSERT_EQ(runCommand({"blockdev", "--setrw", loop->device()}).exitCode, 0);
    EXPECT_EQ(::fsync(fd), 0);
    EXPECT_EQ(::close(fd), 0);
    unmount();
    EXPECT_TRUE(ntfscat("pending").output == data);
    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST_F(MountTest, ReadOnlyOptionsGiveAReadOnlyMount) {
    for (const char *options : {"rw,rdonly", "ro"}) {
        ASSERT_TRUE(mounts(options)) << options;
        EXPECT_FALSE(spit(point / "new.txt", "x"));
        EXPECT_EQ(errno, EROFS) << options;
        unmount();
    }
    EXPECT_NE(ntfscat("new.txt").exitCode, 0);
}

TEST_F(MountTest, AHibernatedVolumeMountsReadOnly) {
    // Windows hibernated: a hiberfil.sys that begins with "hibr", written by ntfs-3g itself.
    const CommandResult ntfs3g = runCommand({"ntfs-3g", loop->device(), point.string()});
    ASSERT_EQ(ntfs3g.exitCode, 0) << ntfs3g.output;
    {
        std::string header(8192, '\0');
        header.replace(0, 4, "hibr");
        ASSERT_TRUE(spit(point / "hiberfil.sys", header));
    }
    const CommandResult unmounted = unmountWhenFree(point.string());
    ASSERT_EQ(unmounted.exitCode, 0) << unmounted.output;
    const std::string before = slurp(image);

    // The kernel knows the mount is read-only, and the mount says why in one line.
    const CommandResult mounted = mount();
    ASSERT_EQ(mounted.exitCode, 0) << mounted.output;
    EXPECT_EQ(mounted.output, "mount.tarsel: " + loop->device() +
                                  " is mounted read-only: Windows is hibernated on it. Shut "
                                  "Windows down completely (not Sleep or Hibernate) to write to "
                                  "it.\n");
    EXPECT_TRUE(hasOption(findMountLine(fs::canonical(point))->options, "ro"));
    struct statvfs volume {};
    ASSERT_EQ(::statvfs(point.c_str(), &volume), 0);
    EXPECT_TRUE(volume.f_flag & ST_RDONLY);
    EXPECT_FALSE(spit(point / "new.txt", "x"));
    EXPECT_EQ(errno, EROFS);
    EXPECT_TRUE(fs::exists(point / "hiberfil.sys"));
    unmount();

    // Asked for reading only, the mount has nothing to explain.
    const CommandResult readOnly = mount("ro");
    ASSERT_EQ(readOnly.exitCode, 0) << readOnly.output;
    EXPECT_EQ(readOnly.output, "");
    unmount();
    EXPECT_TRUE(slurp(image) == before) << "nothing may be written to a hibernated volume";
}

TEST_F(MountTest, ChangesReachTheDiskWithinTheWriteOutPeriod) {
    ASSERT_TRUE(mounts());
    ASSERT_TRUE(spit(point / "periodic.txt", "written out by the timer"));
    // ntfscat -f says on standard error that it was forced; the contents follow.
    // No sync and no unmount: only the timer writes it out (every 5 seconds; the limit leaves
    // room for a loaded machine). Tests that call sync(2) do not run meanwhile.
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::string output = ntfscat("periodic.txt", true).output;
            return output.ends_with("written out by the timer");
        },
        std::chrono::seconds(30)))
        << "still not on the disk";
    EXPECT_TRUE(mounted());
}

// A remount right after umount, as the privileged helper does it. umount(2) of a fuse mount (an
// image file) returns before the server has written the volume out and let go of the file; a
// fuseblk mount (a block device, as root) waits for that.
TEST_F(MountTest, ARemountRightAfterUmountFindsTheDeviceFree) {
    struct Case {
        const char *kind;
        std::string source;
    } cases[] = {{"fuse", image.string()}, {"fuseblk", loop->device()}};
    constexpr int rounds = 100;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        for (int i = 0; i < rounds; ++i) {
            const CommandResult mounted =
                runCommand({mountProgram, c.source, point.string(), "-o", "rw"});
            ASSERT_EQ(mounted.exitCode, 0) << "round " << i << ": " << mounted.output;
            // Enough data that writing it out takes the server a while.
            ASSERT_TRUE(spit(point / (std::string(c.kind) + std::to_string(i)),
                             std::to_string(i) + std::string(256 << 10, 'r')));
            const CommandResult unmounted = unmountWhenFree(point.string());
            ASSERT_EQ(unmounted.exitCode, 0) << "round " << i << ": " << unmounted.output;
        }
        ASSERT_TRUE(waitUntil([&] { return servers().empty(); }));
    }
    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const std::string root = ntfsls();
    for (const auto &c : cases)
        for (int i = 0; i < rounds; ++i)
            EXPECT_TRUE(listed(root, std::string(c.kind) + std::to_string(i)))
                << c.kind << i << " missing";
    EXPECT_EQ(ntfscat("fuse42").output, "42" + std::string(256 << 10, 'r'));
}

// udisks2 runs mount(8) with descriptors of its own open, pipes among them whose end it waits
// for: the mount's processes, which outlive mount(8), must hold none of them.
TEST_F(MountTest, TheMountsProcessesKeepNoDescriptorOfTheCaller) {
    int inherited[2];
    ASSERT_EQ(::pipe2(inherited, O_NONBLOCK), 0); // not close-on-exec: mount.tarsel gets both
    ASSERT_TRUE(mounts());
    ::close(inherited[1]);
    char byte;
    EXPECT_EQ(::read(inherited[0], &byte, 1), 0) << "a process of the mount holds the pipe open";
    ::close(inherited[0]);
    EXPECT_FALSE(servers().empty());
}

TEST_F(MountTest, SigtermWritesOutBeforeTheProcessEnds) {
    ASSERT_TRUE(mounts());
    ASSERT_TRUE(spit(point / "last-words.txt", "pending when stopped"));
    const auto pids = servers();
    ASSERT_FALSE(pids.empty());
    for (pid_t pid : pids)
        ::kill(pid, SIGTERM);
    ASSERT_TRUE(waitUntil([&] { return servers().empty(); }));
    EXPECT_TRUE(waitUntil([&] { return !mounted(); })) << "the mount must not be left behind";
    EXPECT_EQ(ntfscat("last-words.txt").output, "pending when stopped");
    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST_F(MountTest, AKilledHostKeepsEveryFileThatWasSynced) {
    ASSERT_TRUE(mounts());
    std::vector<std::string> synced;
    for (int i = 0; i < 20; ++i) {
        const std::string name = "synced" + std::to_string(i) + ".txt";
        ASSERT_TRUE(
            spit(point / name, "durable " + std::to_string(i) + std::string(i * 500, '.'), true));
        synced.push_back(name);
    }
    // Killed in the middle of writes that were never synced.
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (int i = 0; !stop; ++i) {
            if (!spit(point / ("busy" + std::to_string(i % 50) + ".bin"), std::string(70000, 'b')))
                break;
            ++written;
        }
        writing = false;
    });
    EXPECT_TRUE(waitUntil([&] { return written >= 20 || !writing; }));
    for (pid_t pid : servers())
        ::kill(pid, SIGKILL);
    stop = true;
    writer.join();
    ASSERT_TRUE(waitUntil([&] { return servers().empty(); }));
    unmountIfLeft();

    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
    for (size_t i = 0; i < synced.size(); ++i)
        EXPECT_EQ(ntfscat(synced[i]).output,
                  "durable " + std::to_string(i) + std::string(i * 500, '.'));
}

// sync(1) and syncfs(2) write the volume out, like an fsync: what was written before survives a
// host that is killed afterwards.
TEST_F(MountTest, SyncfsWritesTheVolumeOut) {
    ASSERT_TRUE(mounts());
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(spit(point / ("unsynced" + std::to_string(i)), std::string(i * 3000, 'u')));
    const int directory = ::open(point.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(directory, 0);
    EXPECT_EQ(::syncfs(directory), 0);
    ::close(directory);
    for (pid_t pid : servers())
        ::kill(pid, SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return servers().empty(); }));
    unmountIfLeft();

    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ntfscat("unsynced" + std::to_string(i)).output, std::string(i * 3000, 'u'));
}

// NTFS stores 255 UTF-16 units, which can be more than the 255 bytes a listing shows; a new
// name that could never be listed again (and so never copied out) is refused.
TEST_F(MountTest, NewNamesLongerThanAListingShowsAreRefused) {
    std::string fits, tooLong;
    for (int i = 0; i < 127; ++i)
        fits += "\xc3\xa9"; // é: 254 bytes
    for (int i = 0; i < 200; ++i)
        tooLong += "\xc3\xa9"; // 400 bytes, 200 UTF-16 units
    ASSERT_TRUE(mounts());
    ASSERT_TRUE(spit(point / "short.txt", "short"));
    ASSERT_TRUE(spit(point / fits, "fits"));

    const std::string target = (point / tooLong).string();
    const std::string shortName = (point / "short.txt").string();
    struct Case {
        const char *what;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"create",
         [&] {
             const int fd = ::open(target.c_str(), O_CREAT | O_WRONLY, 0644);
             return fd < 0 ? -1 : ::close(fd);
         }},
        {"mkdir", [&] { return ::mkdir(target.c_str(), 0755); }},
        {"mkfifo", [&] { return ::mkfifo(target.c_str(), 0644); }},
        {"symlink", [&] { return ::symlink("short.txt", target.c_str()); }},
        {"link", [&] { return ::link(shortName.c_str(), target.c_str()); }},
        {"rename", [&] { return ::rename(shortName.c_str(), target.c_str()); }},
    };
    for (const Case &c : cases) {
        errno = 0;
        EXPECT_EQ(c.call(), -1) << c.what;
        EXPECT_EQ(errno, ENAMETOOLONG) << c.what;
    }
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(point))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"short.txt", fits}));
    unmount();

    const std::string root = ntfsls();
    EXPECT_TRUE(listed(root, fits)) << root;
    EXPECT_TRUE(listed(root, "short.txt")) << root;
    EXPECT_FALSE(listed(root, tooLong)) << root;
    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// What `mount -t tarsel -o rdonly DEVICE POINT` does in a mount namespace of its own, where
// /sbin's folder holds only the build's mount.tarsel: each step's result, one line each. Runs in a
// child process, so that neither the namespace nor what is mounted in it is seen outside.
std::string mountTypeTarselInPrivateNamespace(const std::string &device, const fs::path &point) {
    std::string report;
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("namespace: ") + std::strerror(errno) + "\n";
    // Copies of other programs' device mounts would keep their devices busy meanwhile.
    detachCopiedDeviceMounts();
    const fs::path helpers = fs::canonical("/sbin"); // /usr/sbin where /sbin is a link to it
    if (::mount("tarsel-sbin", helpers.c_str(), "tmpfs", 0, "size=64k,mode=755") != 0)
        return std::string("tmpfs: ") + std::strerror(errno) + "\n";
    std::error_code error;
    fs::create_symlink(mountProgram, helpers / "mount.tarsel", error);
    if (error)
        return "helper: " + error.message() + "\n";

    const CommandResult mounted =
        runCommand({"mount", "-t", "tarsel", "-o", "rdonly", device, point.string()});
    report += "mount: " + std::to_string(mounted.exitCode) + " " + mounted.output + "\n";
    const auto line = findMountLine(point);
    report += "type: " + (line ? line->fsType : std::string("none")) + "\n";
    report += "read-only: " + std::string(line && hasOption(line->options, "ro") ? "yes" : "no");
    report += "\n";
    errno = 0;
    const bool wrote = spit(point / "new.txt", "x");
    report += std::string("write: ") + (wrote ? "done" : std::strerror(errno)) + "\n";
    const CommandResult unmounted = unmountWhenFree(point.string());
    report += "umount: " + std::to_string(unmounted.exitCode) + " " + unmounted.output + "\n";
    return report;
}

// util-linux's mount -t tarsel runs /sbin/mount.tarsel; the test sees that it is the build's,
// whatever the machine has installed at that path.
TEST_F(MountTest, MountTypeTarselRunsTheProgram) {
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const std::string device = loop->device();
    const fs::path at = fs::canonical(point);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::string report = mountTypeTarselInPrivateNamespace(device, at);
        [[maybe_unused]] ssize_t ignored = ::write(pipeFds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string report;
    char chunk[512];
    for (ssize_t n; (n = ::read(pipeFds[0], chunk, sizeof chunk)) != 0;)
        if (n > 0)
            report.append(chunk, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(report, "mount: 0 \n"
                      "type: fuseblk.tarsel\n"
                      "read-only: yes\n"
                      "write: " +
                          std::string(std::strerror(EROFS)) +
                          "\n"
                          "umount: 0 \n");
    EXPECT_FALSE(mounted()) << "the mount stays in the namespace it was made in";
}

// What NTFS users meet through the host, on NTFS: renames that must not replace, where names
// differ only in case too.
TEST_F(MountTest, RenameWithoutReplaceRefusesEveryCaseOfAnExistingName) {
    ASSERT_TRUE(mounts());
    ASSERT_TRUE(spit(point / "a.txt", "a"));
    ASSERT_TRUE(spit(point / "Taken.txt", "taken"));
    auto renameNoReplace = [&](const std::string &from, const std::string &to) {
        errno = 0;
        const int result = ::renameat2(AT_FDCWD, (point / from).c_str(), AT_FDCWD,
                                       (point / to).c_str(), RENAME_NOREPLACE);
        return result == 0 ? 0 : errno;
    };
    EXPECT_EQ(renameNoReplace("a.txt", "Taken.txt"), EEXIST);
    EXPECT_EQ(renameNoReplace("a.txt", "TAKEN.TXT"), EEXIST);
    EXPECT_EQ(renameNoReplace("a.txt", "taken.txt"), EEXIST);
    errno = 0;
    EXPECT_EQ(::renameat2(AT_FDCWD, (point / "a.txt").c_str(), AT_FDCWD,
                          (point / "Taken.txt").c_str(), RENAME_EXCHANGE),
              -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(renameNoReplace("a.txt", "b.txt"), 0);
    EXPECT_EQ(slurp(point / "b.txt"), "a");
    EXPECT_EQ(slurp(point / "taken.txt"), "taken");
    unmount();

    const std::string root = ntfsls();
    EXPECT_TRUE(listed(root, "b.txt")) << root;
    EXPECT_TRUE(listed(root, "Taken.txt")) << root;
    EXPECT_FALSE(listed(root, "a.txt")) << root;
    EXPECT_EQ(ntfscat("Taken.txt").output, "taken");
}

// More readers of a large folder than the volume keeps listings for, while names come and go:
// each reader sees every name that stayed exactly once, and going back to a position it was told
// (seekdir) lists what follows again, once.
TEST_F(MountTest, ManyListingsOfAChangingFolderNeverRepeatOrMissANameThatStayed) {
    ASSERT_TRUE(mounts());
    const fs::path folder = point / "big";
    ASSERT_TRUE(fs::create_directory(folder));
    constexpr int initial = 5000;
    for (int i = 0; i < initial; ++i) {
        const int fd = ::open((folder / ("n" + std::to_string(i))).c_str(),
                              O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        ::close(fd);
    }
    // The writer removes the initial names whose number is odd and adds new ones, while the
    // readers run; names it never touches must be seen by every reader.
    std::atomic<int> started{0}, finished{0}, changes{0};
    constexpr int readers = 20;
    std::thread writer([&] {
        for (int i = 1; finished.load() < readers; i = (i + 2) % initial, changes++) {
            ::unlink((folder / ("n" + std::to_string(i))).c_str());
            const int fd = ::open((folder / ("new" + std::to_string(i))).c_str(),
                                  O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd >= 0)
                ::close(fd);
        }
    });
    struct Seen {
        std::vector<std::string> names, tail, again;
        bool opened = false;
    };
    std::vector<Seen> seen(readers);
    std::vector<std::thread> threads;
    for (int r = 0; r < readers; ++r)
        threads.emplace_back([&, r] {
            Seen &mine = seen[static_cast<size_t>(r)];
            DIR *directory = ::opendir(folder.c_str());
            if (directory != nullptr) {
                mine.opened = true;
                long position = -1;
                while (const dirent *entry = ::readdir(directory)) {
                    // Every reader is part-way through when names change under it.
                    if (mine.names.size() == initial / 10) {
                        started++;
                        while (started.load() < readers)
                            std::this_thread::yield();
                        const int seen = changes.load();
                        while (changes.load() < seen + 200)
                            std::this_thread::yield();
                    }
                    mine.names.push_back(entry->d_name);
                    if (position >= 0)
                        mine.tail.push_back(entry->d_name);
                    if (mine.names.size() == static_cast<size_t>(initial / 3 + r * 97))
                        position = ::telldir(directory);
                }
                ::seekdir(directory, position);
                while (const dirent *entry = ::readdir(directory))
                    mine.again.push_back(entry->d_name);
                ::closedir(directory);
            } else {
                started++;
            }
            finished++;
        });
    for (auto &thread : threads)
        thread.join();
    writer.join();

    auto stayed = [](const std::string &name) {
        return name.size() > 1 && name[0] == 'n' && std::isdigit(name[1]) &&
               std::stoi(name.substr(1)) % 2 == 0;
    };
    for (int r = 0; r < readers; ++r) {
        const Seen &mine = seen[static_cast<size_t>(r)];
        ASSERT_TRUE(mine.opened) << r;
        for (const auto *list : {&mine.names, &mine.again}) {
            std::map<std::string, int> counts;
            for (const std::string &name : *list)
                counts[name]++;
            for (const auto &[name, count] : counts)
                ASSERT_EQ(count, 1) << "reader " << r << " saw " << name << " twice";
        }
        std::set<std::string> all(mine.names.begin(), mine.names.end());
        for (int i = 0; i < initial; i += 2)
            ASSERT_TRUE(all.count("n" + std::to_string(i))) << "reader " << r << " missed n" << i;
        std::set<std::string> again(mine.again.begin(), mine.again.end());
        for (const std::string &name : mine.tail) {
            if (stayed(name)) {
                ASSERT_TRUE(again.count(name))
                    << "reader " << r << " missed " << name << " after going back";
            }
        }
    }
    unmount();
    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// Clients on many threads write, read back and remove files at once; ntfs-3g's tools then find
// exactly what was left.
TEST_F(MountTest, ClientsOnManyThreadsAreServedTogether) {
    ASSERT_TRUE(mounts());
    std::vector<std::thread> clients;
    std::atomic<int> failures{0};
    for (int t = 0; t < 8; ++t)
        clients.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                const fs::path file = point / ("t" + std::to_string(t) + "-" + std::to_string(i));
                const std::string text(1000 + t * 700 + i, static_cast<char>('a' + t));
                if (!spit(file, text) || slurp(file) != text)
                    failures++;
                if (i % 2 == 0 && ::unlink(file.c_str()) != 0)
                    failures++;
            }
        });
    for (auto &client : clients)
        client.join();
    EXPECT_EQ(failures.load(), 0);
    unmount();

    const std::string root = ntfsls();
    for (int t = 0; t < 8; ++t)
        for (int i = 0; i < 25; ++i) {
            const std::string name = "t" + std::to_string(t) + "-" + std::to_string(i);
            EXPECT_EQ(listed(root, name), i % 2 == 1) << name;
        }
    EXPECT_EQ(ntfscat("t3-7").output, std::string(1000 + 3 * 700 + 7, 'd'));
    const CommandResult check = ntfsfixCheck();
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// A server killed outright leaves no mount behind that answers ENOTCONN, and the device is free
// to be mounted again.
TEST_F(MountTest, AKilledServerLeavesNoDeadMount) {
    ASSERT_TRUE(mounts());
    ASSERT_TRUE(spit(point / "kept.txt", "kept", true));
    // The server is the process whose parent (the watcher) serves the mount too.
    const std::vector<pid_t> pids = servers();
    pid_t server = 0;
    for (pid_t pid : pids) {
        const std::string stat = readProcFile("/proc/" + std::to_string(pid) + "/stat");
        pid_t parent = 0;
        if (const auto close = stat.rfind(')'); close != std::string::npos)
            std::sscanf(stat.c_str() + close + 2, "%*c %d", &parent);
        if (std::find(pids.begin(), pids.end(), parent) != pids.end())
            server = pid;
    }
    ASSERT_GT(server, 0);
    ASSERT_EQ(::kill(server, SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return servers().empty(); }));
    EXPECT_TRUE(waitUntil([&] { return !mounted(); }));
    struct stat st {};
    EXPECT_EQ(::stat(point.c_str(), &st), 0) << std::strerror(errno);
    const CommandResult again = mount();
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(slurp(point / "kept.txt"), "kept");
    unmount();
}

// The names of a folder, each with its entry as the kernel gets it in a listing: "." and ".."
// stay listed, every entry leads to its own file until the kernel lets it go, and a name removed
// since is gone from both the listing and its entry.
TEST_F(MountTest, ListedEntriesLeadToTheirFilesUntilTheKernelLetsThemGo) {
    ASSERT_EQ(mount().exitCode, 0);
    const fs::path folder = point / "listed";
    ASSERT_TRUE(fs::create_directory(folder));
    constexpr int files = 300;
    auto nameOf = [](int i) { return "file-" + std::to_string(i); };
    for (int i = 0; i < files; ++i)
        ASSERT_TRUE(spit(folder / nameOf(i), std::string(i, 'x')));
    unmount();
    ASSERT_EQ(mount().exitCode, 0);

    auto list = [&] {
        std::set<std::string> names;
        DIR *dir = ::opendir(folder.c_str());
        if (dir == nullptr)
            return names;
        while (const dirent *entry = ::readdir(dir))
            names.insert(entry->d_name);
        ::closedir(dir);
        return names;
    };
    std::set<std::string> expected = {".", ".."};
    for (int i = 0; i < files; ++i)
        expected.insert(nameOf(i));
    EXPECT_EQ(list(), expected);
    // Each entry's file, by path, after the listing (ls -l does the same, chunk by chunk).
    for (int i = 0; i < files; ++i) {
        struct stat st {};
        ASSERT_EQ(::stat((folder / nameOf(i)).c_str(), &st), 0) << nameOf(i);
        EXPECT_EQ(st.st_size, i) << nameOf(i);
        EXPECT_EQ(slurp(folder / nameOf(i)), std::string(i, 'x'));
    }
    for (int i = 0; i < files; i += 2) {
        ASSERT_EQ(::unlink((folder / nameOf(i)).c_str()), 0) << nameOf(i);
        expected.erase(nameOf(i));
    }
    EXPECT_EQ(list(), expected);
    // The kernel lets go of what it cached; what stayed is found again.
    ASSERT_TRUE(spit("/proc/sys/vm/drop_caches", "2"));
    for (int i = 0; i < files; ++i) {
        struct stat st {};
        const int result = ::stat((folder / nameOf(i)).c_str(), &st);
        EXPECT_EQ(result == 0 ? 0 : errno, i % 2 == 0 ? ENOENT : 0) << nameOf(i);
    }
    EXPECT_EQ(list(), expected);
    unmount();
}

// What the kernel keeps of entries and attributes never outlives a change, right after it: a name
// removed or renamed through any spelling of it is gone in every spelling, a name replaced by a
// rename leads to the new file in every spelling, and sizes, times and link counts are those of
// the change just made. A remount starts afresh, also after another driver changed the volume.
TEST_F(MountTest, WhatTheKernelKeepsNeverOutlivesAChange) {
    ASSERT_EQ(mount().exitCode, 0);
    auto statOf = [&](const std::string &name, struct stat &st) {
        return ::stat((point / name).c_str(), &st) == 0 ? 0 : errno;
    };
    auto errorOf = [&](const std::string &name) {
        struct stat st {};
        return statOf(name, st);
    };
    auto sizeOf = [&](const std::string &name) -> off_t {
        struct stat st {};
        return statOf(name, st) == 0 ? st.st_size : -1;
    };
    auto cacheAll = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            ASSERT_EQ(errorOf(name), 0) << name;
    };

    // Removed through another spelling, also a folder; the name can be made anew at once.
    ASSERT_TRUE(spit(point / "Case.txt", "old content"));
    ASSERT_TRUE(fs::create_directory(point / "Folder"));
    cacheAll({"Case.txt", "case.txt", "CASE.TXT", "Folder", "folder"});
    ASSERT_EQ(::unlink((point / "CASE.TXT").c_str()), 0);
    ASSERT_EQ(::rmdir((point / "FOLDER").c_str()), 0);
    for (const char *name : {"Case.txt", "case.txt", "CASE.TXT", "Folder", "folder"})
        EXPECT_EQ(errorOf(name), ENOENT) << name;
    ASSERT_TRUE(spit(point / "Case.txt", "new"));
    EXPECT_EQ(slurp(point / "case.txt"), "new");
    EXPECT_EQ(sizeOf("CASE.TXT"), 3);

    // Renamed through another spelling.
    ASSERT_TRUE(spit(point / "Old.txt", "moved"));
    cacheAll({"Old.txt", "old.txt"});
    ASSERT_EQ(::rename((point / "OLD.TXT").c_str(), (point / "New.txt").c_str()), 0);
    EXPECT_EQ(errorOf("Old.txt"), ENOENT);
    EXPECT_EQ(errorOf("old.txt"), ENOENT);
    EXPECT_EQ(slurp(point / "new.txt"), "moved");

    // A name replaced by a rename, known in several spellings.
    ASSERT_TRUE(spit(point / "Source", "source!"));
    ASSERT_TRUE(spit(point / "Target", "t"));
    cacheAll({"Target", "target", "TARGET"});
    ASSERT_EQ(::rename((point / "Source").c_str(), (point / "target").c_str()), 0);
    for (const char *name : {"Target", "target", "TARGET"}) {
        EXPECT_EQ(sizeOf(name), 7) << name;
        EXPECT_EQ(slurp(point / name), "source!") << name;
    }
    EXPECT_EQ(errorOf("Source"), ENOENT);
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(point))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Case.txt", "New.txt", "target"}));

    // Sizes, times and links, each read right after the change.
    const fs::path file = point / "Target";
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "++", 2), 2);
    EXPECT_EQ(sizeOf("Target"), 9);
    ASSERT_EQ(::close(fd), 0);
    EXPECT_EQ(slurp(file), "source!++"); // its pages are cached from here on
    const int writer = ::open((point / "TARGET").c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::pwrite(writer, "S", 1, 0), 1);
    ASSERT_EQ(::close(writer), 0);
    EXPECT_EQ(slurp(file), "Source!++");
    ASSERT_EQ(::truncate(file.c_str(), 3), 0);
    EXPECT_EQ(sizeOf("target"), 3);
    EXPECT_EQ(slurp(file), "Sou");
    const timespec times[2] = {{1'000'000'000, 0}, {1'100'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    struct stat st {};
    ASSERT_EQ(statOf("Target", st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1'100'000'000);
    EXPECT_EQ(st.st_nlink, 1u);
    ASSERT_EQ(::link(file.c_str(), (point / "Linked").c_str()), 0);
    ASSERT_EQ(statOf("Target", st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
    ASSERT_EQ(::unlink((point / "linked").c_str()), 0);
    ASSERT_EQ(statOf("Target", st), 0);
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(errorOf("Linked"), ENOENT);
    unmount();

    // Another driver renames and rewrites between two mounts.
    const fs::path other = dir / "other";
    fs::create_directory(other);
    ASSERT_EQ(runCommand({"ntfs-3g", loop->device(), other.string()}).exitCode, 0);
    const bool changed =
        spit(other / "New.txt", "rewritten by another driver") &&
        ::rename((other / "Case.txt").c_str(), (other / "Renamed.txt").c_str()) == 0;
    ASSERT_EQ(runCommand({"umount", other.string()}).exitCode, 0);
    ASSERT_TRUE(changed);
    ASSERT_EQ(mount().exitCode, 0);
    EXPECT_EQ(errorOf("Case.txt"), ENOENT);
    EXPECT_EQ(slurp(point / "Renamed.txt"), "new");
    EXPECT_EQ(sizeOf("New.txt"), 27);
    EXPECT_EQ(slurp(point / "New.txt"), "rewritten by another driver");
    unmount();
}

} // namespace
