// The host through real FUSE mounts of the in-memory test file system, driven by its programs
// (build/tests/mount.tarsel-test and friends) as child processes.
#include "MemoryImage.h"
#include "MountHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

using namespace tarsel::test;
namespace fs = std::filesystem;

namespace {

// Runs the test programs as child processes against a freshly formatted 16 MiB image and checks
// them from two sides: through ordinary system calls on the live mount, and by decoding the image
// once it is unmounted. The fixture holds what the tests share, the image path and the mount
// point, and finds the serving processes again by that mount point. An image may be read back only
// after its write-out has ended, so tests wait for the servers first, except where a block device
// makes umount itself wait. The test file system reports its item counts and host facts through
// extended attributes on the root, and special options and attributes make it fail on demand.
const std::string testsDir = TARSEL_TESTS_DIR;
const std::string mountProgram = testsDir + "/mount.tarsel-test";
const std::string fsckProgram = testsDir + "/fsck.tarsel-test";
const std::string mkfsProgram = testsDir + "/mkfs.tarsel-test";

// The temporary stream is closed at the end of the statement, so the data has been handed to the
// file system when this returns. No error is reported; a test that needs proof reads the file
// back.
void writeText(const fs::path &path, const std::string &text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Fits calls that return 0 on success, and must wrap the call directly so that nothing else
// changes errno in between. A call returning a length, such as getxattr, would give a stale errno
// on success.
int errnoOf(int result) {
    return result == 0 ? 0 : errno;
}

// Makes the kernel drop unused dentries and inodes, and so forget them.
bool dropCaches() {
    std::ofstream control("/proc/sys/vm/drop_caches");
    // The flush forces the write now, so that a refusal by the kernel shows in good() rather than
    // being lost when the stream closes.
    control << "2" << std::flush;
    return control.good();
}

class MountTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp and keeps GoogleTest from running the test body.
        if (!isRoot())
            GTEST_SKIP() << "needs root for FUSE mounts";
        // The mount table lists resolved paths, so a symbolic link in the temporary directory's
        // path would make the later comparisons with mnt and image fail.
        image = fs::canonical(dir.path()) / "image";
        mnt = fs::canonical(dir.path()) / "mnt";
        fs::create_directory(mnt);
        // A failed ASSERT in makeImage leaves only makeImage, but GoogleTest sees the fatal
        // failure after SetUp and does not start the test body.
        makeImage(image);
    }

    void TearDown() override {
        // Never lazily: a detached mount would keep its device busy for its next user.
        if (findMountLine(mnt)) {
            auto result = runCommand({"umount", mnt.string()});
            EXPECT_EQ(result.exitCode, 0) << result.output;
        }
        // The result is dropped on purpose: servers normally end by themselves after the umount,
        // and those still there when the wait runs out are killed below.
        waitForServers();
        for (pid_t pid : servers())
            kill(pid, SIGKILL);
    }

    static void makeImage(const fs::path &path, const std::string &label = "Test") {
        { std::ofstream(path, std::ios::binary | std::ios::trunc); }
        // 16 << 20 is 16777216 bytes, read as zeros until formatted. The statfs test relies on
        // this size.
        fs::resize_file(path, 16 << 20);
        auto made = runCommand({mkfsProgram, "-L", label, path.string()});
        ASSERT_EQ(made.exitCode, 0) << made.output;
    }

    // Returns the result unchecked, so that tests can also look at mounts that are meant to fail.
    CommandResult mount(const std::vector<std::string> &extra = {}) {
        std::vector<std::string> argv = {mountProgram, image.string(), mnt.string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return runCommand(argv);
    }

    // Also looks in the mount table, because tests dereference findMountLine(mnt) right
    // afterwards. The ASSERT macros need a void function and return only from this one, not from
    // the calling test.
    void mountOrFail(const std::vector<std::string> &extra = {"-o", "rw"}) {
        auto result = mount(extra);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        ASSERT_TRUE(findMountLine(mnt));
    }

    // Matching the mount point as well as the program name keeps apart the servers of other
    // mounts. The result includes both the watcher and the server.
    std::vector<pid_t> servers() const { return findProcesses("mount.tarsel-test", mnt.string()); }

    bool waitForServers() const {
        return waitUntil([&] { return servers().empty(); });
    }

    // The serving process: the one whose parent is the watcher.
    pid_t server() const {
        auto pids = servers();
        for (pid_t pid : pids) {
            // The program name in /proc/pid/stat stands in parentheses and may itself hold spaces
            // or a ')', hence the search from the end. In "812 (mount.tarsel-te) S 811 ...", close
            // + 2 lands on the S, which is skipped, and 811 is read as the parent.
            std::string text = readProcFile("/proc/" + std::to_string(pid) + "/stat");
            auto close = text.rfind(')');
            pid_t parent = 0;
            if (close != std::string::npos)
                sscanf(text.c_str() + close + 2, "%*c %d", &parent);
            // The watcher's own parent is not in the list, so only the server matches. If the
            // process has ended and its text has no ')', parent stays 0 and matches nothing.
            if (std::find(pids.begin(), pids.end(), parent) != pids.end())
                return pid;
        }
        // Callers must rule out 0 before they signal: kill(0, ...) would hit the test's own
        // process group.
        return 0;
    }

    // For an image file umount can return while the server is still writing out, so the image is
    // complete only once the processes are gone.
    void unmountAndWait() {
        auto result = runCommand({"umount", mnt.string()});
        ASSERT_EQ(result.exitCode, 0) << result.output;
        ASSERT_TRUE(waitForServers()) << "the server did not end after umount";
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. On failure the
    // caller gets an empty image, and its own checks then fail instead of an empty optional being
    // dereferenced.
    memfs::Image readBack() const {
        auto bytes = readFile(image);
        EXPECT_TRUE(bytes);
        auto decoded = memfs::decodeImage(bytes ? *bytes : std::string());
        EXPECT_TRUE(decoded);
        return decoded ? *decoded : memfs::Image{};
    }

    // The text holds three numbers: items given, reclaimed and still held. It is empty if the
    // attribute cannot be read.
    std::string itemCounts() const {
        char value[64] = {};
        ssize_t n = getxattr(mnt.c_str(), "user.testfs.items", value, sizeof value - 1);
        return n > 0 ? std::string(value, static_cast<size_t>(n)) : std::string();
    }

    TempDir dir;
    fs::path image;
    fs::path mnt;
};

} // namespace

TEST_F(MountTest, ShowsAsFuseTarselWithTheSourceAndSafeOwnership) {
    mountOrFail();
    auto line = findMountLine(mnt);
    EXPECT_EQ(line->fsType, "fuse.tarsel");
    EXPECT_EQ(line->source, image.string());
    EXPECT_TRUE(hasOption(line->options, "nosuid"));
    EXPECT_TRUE(hasOption(line->options, "nodev"));
    // nosuid and nodev are flags of the single mount, while default_permissions and allow_other
    // belong to the FUSE superblock, so they stand in different option lists.
    EXPECT_TRUE(hasOption(line->superOptions, "default_permissions"));
    EXPECT_FALSE(hasOption(line->superOptions, "allow_other"));
    struct stat root {};
    ASSERT_EQ(stat(mnt.c_str(), &root), 0);
    EXPECT_EQ(root.st_uid, getuid()); // the invoking user
    EXPECT_EQ(root.st_gid, getgid());
    unmountAndWait();

    // The flags and the unknown option must not make the mount fail, since mountOrFail demands
    // exit code 0. uid and gid replace the invoking user as owner of the root.
    mountOrFail({"-s", "-n", "-v", "-o", "rw,uid=1234,gid=99,allow_other,noexec,unknown=1"});
    ASSERT_EQ(stat(mnt.c_str(), &root), 0);
    EXPECT_EQ(root.st_uid, 1234u);
    EXPECT_EQ(root.st_gid, 99u);
    EXPECT_TRUE(hasOption(findMountLine(mnt)->superOptions, "allow_other"));
    EXPECT_TRUE(hasOption(findMountLine(mnt)->options, "noexec"));
}

TEST_F(MountTest, NamespaceChangesAndDataSurviveARemount) {
    mountOrFail();
    writeText(mnt / "a.txt", "hello");
    ASSERT_EQ(mkdir((mnt / "dir").c_str(), 0750), 0);
    ASSERT_EQ(rename((mnt / "a.txt").c_str(), (mnt / "dir" / "b.txt").c_str()), 0);
    ASSERT_EQ(symlink("b.txt", (mnt / "dir" / "link").c_str()), 0);
    ASSERT_EQ(link((mnt / "dir" / "b.txt").c_str(), (mnt / "hard").c_str()), 0);
    ASSERT_EQ(mkfifo((mnt / "fifo").c_str(), 0600), 0);
    // "hard" and dir/b.txt are two names of one file, so cutting "hello" to 4 bytes here must make
    // both read "hell" after the remount.
    ASSERT_EQ(truncate((mnt / "hard").c_str(), 4), 0);
    ASSERT_EQ(chmod((mnt / "hard").c_str(), 0600), 0);
    writeText(mnt / "shorter", "a longer text");
    // If the truncation were lost, the 13 old bytes would show through and the file would read
    // "shortger text".
    writeText(mnt / "shorter", "short"); // an open with O_TRUNC
    writeText(mnt / "gone", "x");
    ASSERT_EQ(unlink((mnt / "gone").c_str()), 0);

    EXPECT_EQ(errnoOf(rmdir((mnt / "dir").c_str())), ENOTEMPTY);
    EXPECT_EQ(errnoOf(mkdir((mnt / "dir").c_str(), 0755)), EEXIST);
    EXPECT_EQ(errnoOf(unlink((mnt / "missing").c_str())), ENOENT);
    EXPECT_EQ(access((mnt / "gone").c_str(), F_OK), -1);
    unmountAndWait();

    // The second mount is served by a new process that knows only the image, so what is read from
    // here on must have been written out.
    mountOrFail();
    EXPECT_EQ(readFile(mnt / "dir" / "b.txt"), "hell");
    EXPECT_EQ(readFile(mnt / "dir" / "link"), "hell");
    EXPECT_EQ(fs::read_symlink(mnt / "dir" / "link"), "b.txt");
    struct stat st {};
    ASSERT_EQ(stat((mnt / "hard").c_str(), &st), 0);
    // The two links are dir/b.txt and hard; the symbolic link does not count.
    EXPECT_EQ(st.st_nlink, 2u);
    EXPECT_EQ(st.st_mode, S_IFREG | 0600u);
    EXPECT_EQ(st.st_size, 4);
    ASSERT_EQ(stat((mnt / "dir").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode, S_IFDIR | 0750u);
    ASSERT_EQ(lstat((mnt / "fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_FALSE(fs::exists(mnt / "gone"));
    EXPECT_EQ(readFile(mnt / "shorter"), "short");
}

TEST_F(MountTest, RenameHonoursNoReplaceAndRefusesExchange) {
    mountOrFail();
    writeText(mnt / "a", "1");
    writeText(mnt / "b", "2");
    EXPECT_EQ(errnoOf(renameat2(AT_FDCWD, (mnt / "a").c_str(), AT_FDCWD, (mnt / "b").c_str(),
                                RENAME_NOREPLACE)),
              EEXIST);
    EXPECT_EQ(errnoOf(renameat2(AT_FDCWD, (mnt / "a").c_str(), AT_FDCWD, (mnt / "b").c_str(),
                                RENAME_EXCHANGE)),
              EINVAL);
    EXPECT_EQ(
        renameat2(AT_FDCWD, (mnt / "a").c_str(), AT_FDCWD, (mnt / "c").c_str(), RENAME_NOREPLACE),
        0);
    // Without flags an existing target is replaced. The "1" has moved from a to c to b, which also
    // shows that the two refused renames left a's content alone.
    ASSERT_EQ(rename((mnt / "c").c_str(), (mnt / "b").c_str()), 0); // replaces
    EXPECT_EQ(readFile(mnt / "b"), "1");
    EXPECT_FALSE(fs::exists(mnt / "c"));
}

TEST_F(MountTest, PagedListingReturnsEveryEntryOnceAndResumesAtACookie) {
    mountOrFail();
    std::set<std::string> created;
    for (int i = 0; i < 400; ++i) {
        // Names of 57 to 59 characters add up to 23490 bytes for 400 entries, far too much for one
        // 4096-byte page.
        std::string name = "entry-" + std::to_string(i) + std::string(50, 'n');
        writeText(mnt / name, "");
        created.insert(name);
    }
    // The limit is tested before readdir is called, so the stream stays just behind the last name
    // returned, as telldir needs. A null entry ends the loop, whether at the end or on an error.
    auto list = [&](DIR *directory, size_t limit) {
        std::vector<std::string> names;
        while (names.size() < limit)
            if (dirent *entry = readdir(directory))
                names.push_back(entry->d_name);
            else
                break;
        return names;
    };

    DIR *first = opendir(mnt.c_str());
    ASSERT_NE(first, nullptr) << std::strerror(errno);
    auto head = list(first, 150);
    long position = telldir(first);
    auto rest = list(first, SIZE_MAX);
    closedir(first);
    std::vector<std::string> all = head;
    all.insert(all.end(), rest.begin(), rest.end());
    // The multiset keeps duplicates: comparing it as a set shows that no name is missing or
    // foreign, and comparing the sizes shows that none came twice.
    std::multiset<std::string> seen(all.begin(), all.end());
    EXPECT_EQ(seen.count("."), 1u);
    EXPECT_EQ(seen.count(".."), 1u);
    seen.erase(".");
    seen.erase("..");
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), created);
    EXPECT_EQ(seen.size(), created.size()); // no entry twice

    DIR *again = opendir(mnt.c_str());
    ASSERT_NE(again, nullptr) << std::strerror(errno);
    // The position comes from another, closed stream, so the host must understand a cookie without
    // any state from the earlier open. The remainder must match in order too.
    seekdir(again, position);
    EXPECT_EQ(list(again, SIZE_MAX), rest);
    closedir(again);
}

TEST_F(MountTest, ExtendedAttributesLiveInTheUserNamespace) {
    mountOrFail();
    std::string file = (mnt / "f").string();
    writeText(file, "");
    ASSERT_EQ(setxattr(file.c_str(), "user.colour", "blue", 4, 0), 0);
    char value[16] = {};
    // A size of 0 asks only for the value's length; the buffer of 2 further down is too small for
    // 4 bytes and must give ERANGE instead of a cut value.
    EXPECT_EQ(getxattr(file.c_str(), "user.colour", nullptr, 0), 4);
    EXPECT_EQ(getxattr(file.c_str(), "user.colour", value, sizeof value), 4);
    EXPECT_EQ(std::string(value, 4), "blue");
    EXPECT_EQ(getxattr(file.c_str(), "user.colour", value, 2), -1);
    EXPECT_EQ(errno, ERANGE);

    char names[64] = {};
    ssize_t length = listxattr(file.c_str(), names, sizeof names);
    // max keeps a failed call's -1 from turning into a huge size_t. The expected list is the 11
    // characters of the name plus its terminating zero, hence 12.
    EXPECT_EQ(std::string(names, static_cast<size_t>(std::max<ssize_t>(length, 0))),
              std::string("user.colour\0", 12));

    // The cases run in order on the same file: the first needs user.colour to exist, the second
    // needs user.size to be missing, and the last overwrites "blue" with "x".
    struct {
        const char *name;
        int flags;
        int expected;
    } cases[] = {
        {"user.colour", XATTR_CREATE, EEXIST}, {"user.size", XATTR_REPLACE, ENODATA},
        {"security.selinux", 0, EOPNOTSUPP},   {"trusted.x", 0, EOPNOTSUPP},
        {"user.colour", XATTR_REPLACE, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errnoOf(setxattr(file.c_str(), c.name, "x", 1, c.flags)), c.expected) << c.name;
    EXPECT_EQ(getxattr(file.c_str(), "user.missing", value, sizeof value), -1);
    EXPECT_EQ(errno, ENODATA);
    EXPECT_EQ(removexattr(file.c_str(), "user.colour"), 0);
    EXPECT_EQ(errnoOf(removexattr(file.c_str(), "user.colour")), ENODATA);
    EXPECT_EQ(listxattr(file.c_str(), names, sizeof names), 0);
}

TEST_F(MountTest, StatfsReportsTheVolumeStatistics) {
    mountOrFail();
    struct statvfs st {};
    ASSERT_EQ(statvfs(mnt.c_str(), &st), 0);
    EXPECT_EQ(st.f_bsize, 4096u);
    // 16 MiB in units of 4096 bytes is 4096 blocks. Fewer must be free even on a new volume.
    EXPECT_EQ(st.f_blocks, (16u << 20) / 4096);
    EXPECT_LT(st.f_bfree, st.f_blocks);
    EXPECT_EQ(st.f_files, 100000u);
    EXPECT_EQ(st.f_namemax, 255u);
}

TEST_F(MountTest, ForgottenItemsAreReclaimedAndNoneAreLeftAtUnmount) {
    mountOrFail();
    for (int i = 0; i < 40; ++i)
        writeText(mnt / ("f" + std::to_string(i)), "x");
    unsigned given = 0, reclaimed = 0, held = 0;
    ASSERT_EQ(sscanf(itemCounts().c_str(), "%u %u %u", &given, &reclaimed, &held), 3);
    EXPECT_GE(given, 41u); // the root and every file created

    // The kernel forgets the inodes it drops from its caches; the host reclaims them.
    if (!dropCaches())
        GTEST_SKIP() << "the kernel's caches cannot be dropped here";
    // Forgets reach the server some time after the caches are dropped, hence the polling. The
    // limits leave room for the root and a few inodes that the kernel still uses.
    EXPECT_TRUE(waitUntil([&] {
        unsigned g = 0, r = 0, h = 0;
        sscanf(itemCounts().c_str(), "%u %u %u", &g, &r, &h);
        return r >= 40 && h < 5;
    })) << itemCounts();

    for (int i = 0; i < 10; ++i) // looked up again: new items
        EXPECT_TRUE(fs::exists(mnt / ("f" + std::to_string(i))));
    unmountAndWait();
    memfs::Image written = readBack();
    // 41 items for the root and the files, plus 10 for the names looked up again after being
    // forgotten, make at least 51. The counts can only be equal after unmount, as the root is held
    // while mounted.
    EXPECT_GE(written.itemsGiven, 51u);
    EXPECT_EQ(written.itemsGiven, written.itemsReclaimed); // root included
    EXPECT_EQ(written.lastWriteOut, "deactivate");
}

// A listing gives the kernel an entry for each name, counted as a lookup: the host holds those
// items until the kernel forgets them, and no longer.
TEST_F(MountTest, ListedEntriesAreHeldUntilTheKernelForgetsThem) {
    mountOrFail();
    fs::create_directory(mnt / "folder");
    for (int i = 0; i < 40; ++i)
        writeText(mnt / "folder" / ("f" + std::to_string(i)), "x");
    if (!dropCaches())
        GTEST_SKIP() << "the kernel's caches cannot be dropped here";
    auto held = [&] {
        unsigned g = 0, r = 0, h = 0;
        sscanf(itemCounts().c_str(), "%u %u %u", &g, &r, &h);
        return h;
    };
    // Creating the files gave out items as well. Waiting until these are gone gives a low base, so
    // that the growth measured below comes from the listing.
    ASSERT_TRUE(waitUntil([&] { return held() < 5; })) << itemCounts();
    const unsigned before = held();
    size_t names = 0;
    for (const auto &entry : fs::directory_iterator(mnt / "folder"))
        names += entry.path().filename().string()[0] == 'f';
    EXPECT_EQ(names, 40u);
    EXPECT_GE(held(), before + 10) << itemCounts(); // at least the first batch came with entries
    ASSERT_TRUE(dropCaches());
    EXPECT_TRUE(waitUntil([&] { return held() < 5; })) << itemCounts();
    unmountAndWait();
    memfs::Image written = readBack();
    EXPECT_EQ(written.itemsGiven, written.itemsReclaimed);
}

TEST_F(MountTest, ItemsFromFailedLookupsAreReclaimedToo) {
    mountOrFail();
    writeText(mnt / "broken", "");
    // This attribute makes the volume fail when asked for the file's attributes. It is set after
    // the file was created, and the caches are then dropped so that stat cannot be answered from
    // what the kernel kept.
    ASSERT_EQ(setxattr((mnt / "broken").c_str(), "user.testfs.failattributes", "", 0, 0), 0);
    if (!dropCaches())
        GTEST_SKIP() << "the kernel's caches cannot be dropped here";
    for (int i = 0; i < 3; ++i) {
        struct stat st {};
        EXPECT_EQ(stat((mnt / "broken").c_str(), &st), -1);
        EXPECT_EQ(errno, EIO);
    }
    unmountAndWait();
    memfs::Image written = readBack();
    // The failed lookups gave the kernel no inode that it could later forget, so the host itself
    // must return those items for the counts to agree.
    EXPECT_EQ(written.itemsGiven, written.itemsReclaimed);
}

// A write or size change that fails after the volume applied it: the kernel drops what it kept of
// the file's attributes, and the next stat shows the volume's size, not the one from before.
TEST_F(MountTest, AFailedChangeDropsTheAttributesTheKernelKept) {
    mountOrFail();
    const fs::path file = mnt / "partly";
    writeText(file, "abc");
    // Set only after the text is written, since changes to the file fail from here on.
    ASSERT_EQ(setxattr(file.c_str(), "user.testfs.failchanges", "", 0, 0), 0);
    struct stat st {};
    // This stat gives the kernel a size of 3 to keep; without it the later checks would not show
    // that kept attributes are dropped.
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    ASSERT_EQ(st.st_size, 3);
    EXPECT_EQ(truncate(file.c_str(), 1000), -1);
    EXPECT_EQ(errno, EIO);
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 1000);

    const int fd = open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // One byte at offset 4999 makes the file 5000 bytes long, although the call itself reports
    // EIO.
    EXPECT_EQ(pwrite(fd, "x", 1, 4999), -1);
    EXPECT_EQ(errno, EIO);
    ASSERT_EQ(fstat(fd, &st), 0);
    EXPECT_EQ(st.st_size, 5000);
    close(fd);
}

TEST_F(MountTest, ReadOnlyMountRefusesWrites) {
    mountOrFail();
    writeText(mnt / "kept", "k");
    unmountAndWait();
    // With both options given, rdonly must win over rw.
    mountOrFail({"-o", "rw,rdonly"});
    EXPECT_TRUE(hasOption(findMountLine(mnt)->options, "ro"));
    char facts[64] = {};
    ASSERT_GT(getxattr(mnt.c_str(), "user.testfs.host", facts, sizeof facts - 1), 0);
    EXPECT_EQ(std::string(facts), "maxwrite=0 requested=1");
    EXPECT_EQ(readFile(mnt / "kept"), "k");
    EXPECT_EQ(errnoOf(mkdir((mnt / "new").c_str(), 0755)), EROFS);
    EXPECT_EQ(open((mnt / "kept").c_str(), O_WRONLY), -1);
    EXPECT_EQ(errno, EROFS);
}

TEST_F(MountTest, AWriteProtectedDeviceIsMountedReadOnly) {
    LoopDevice loop(image, true);
    ASSERT_FALSE(loop.device().empty());
    auto result = runCommand({mountProgram, loop.device(), mnt.string(), "-o", "rw"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("write-protected; mounted read-only"), std::string::npos);
    EXPECT_TRUE(hasOption(findMountLine(mnt)->options, "ro"));
    EXPECT_EQ(errnoOf(mkdir((mnt / "new").c_str(), 0755)), EROFS);
    // The loop device object is destroyed at the end of the test body, before TearDown runs, so
    // the mount has to be gone by then.
    unmountAndWait();
}

TEST_F(MountTest, ClientsOnManyThreadsAreServedTogether) {
    mountOrFail();
    std::vector<std::thread> clients;
    std::atomic<int> failures{0};
    for (int t = 0; t < 8; ++t)
        clients.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                fs::path file = mnt / ("t" + std::to_string(t) + "-" + std::to_string(i));
                // The length and letter differ from file to file, so mixed-up answers show: thread
                // 3 writes 1307 times 'd' at i = 7.
                std::string text(1000 + t * 100 + i, static_cast<char>('a' + t));
                writeText(file, text);
                if (readFile(file) != text)
                    failures++;
                if (i % 2 == 0 && unlink(file.c_str()) != 0)
                    failures++;
            }
        });
    for (auto &client : clients)
        client.join();
    EXPECT_EQ(failures.load(), 0);
    size_t count = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(mnt))
        ++count;
    // Of i = 0 to 24 each client deletes the 13 even ones and leaves 12, which makes 96 files.
    EXPECT_EQ(count, 8u * 12);
}

// Many clients changing, listing and forgetting the same few names at once: the server must
// neither crash (a mount answering ENOTCONN) nor report errors other than the races' own.
TEST_F(MountTest, ConcurrentChangesListingsAndForgetsKeepTheServerUp) {
    mountOrFail();
    // Once, halfway: the kernel then forgets what it holds while the clients go on. Dropping the
    // caches is felt by the whole machine, so it is done once per test.
    constexpr int operations = 8 * 400;
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    std::thread dropper([&] {
        if (waitUntil([&] { return stop || done >= operations / 2; }, std::chrono::minutes(5)))
            dropCaches();
    });
    std::vector<std::thread> clients;
    std::atomic<int> unexpected{0};
    std::mutex lock;
    std::string lastError;
    for (int t = 0; t < 8; ++t)
        clients.emplace_back([&, t] {
            // Each client has its own repeatable sequence, though their interleaving varies. The
            // higher bits are used because the low bits of such a generator repeat quickly. Client
            // 0 starts with seed 1, whose first pick is 6, so its first name is n6.
            unsigned seed = static_cast<unsigned>(t) * 7919u + 1;
            auto pick = [&] {
                seed = seed * 1103515245u + 12345u;
                return (seed >> 16) % 16;
            };
            for (int i = 0; i < 400; ++i) {
                fs::path a = mnt / ("n" + std::to_string(pick()));
                fs::path b = mnt / ("n" + std::to_string(pick()));
                int result = 0;
                // A pick from 0 to 15 taken modulo 5 gives 0 four times and the others three
                // times, so writes are slightly more frequent. Writes report no error here; result
                // stays 0.
                switch (pick() % 5) {
                case 0:
                    writeText(a, "x");
                    break;
                case 1:
                    result = unlink(a.c_str());
                    break;
                case 2:
                    result = rename(a.c_str(), b.c_str());
                    break;
                case 3:
                    result = link(a.c_str(), b.c_str());
                    break;
                default:
                    if (DIR *directory = opendir(mnt.c_str())) {
                        while (readdir(directory)) {
                        }
                        closedir(directory);
                    } else {
                        result = -1;
                    }
                }
                // Another client may have removed the name (ENOENT), created it (EEXIST) or
                // replaced the file behind it (ESTALE) between two steps. Other errors count as
                // failures.
                if (result != 0 && errno != ENOENT && errno != EEXIST && errno != ESTALE) {
                    unexpected++;
                    std::lock_guard guard(lock);
                    lastError = std::strerror(errno);
                }
                ++done;
            }
        });
    for (auto &client : clients)
        client.join();
    // Set before the join, so that the dropper's wait also ends if the halfway mark was not
    // reached.
    stop = true;
    dropper.join();
    EXPECT_EQ(unexpected.load(), 0) << lastError;
    // This request must be answered by the server, so it fails if the server died during the run.
    struct statvfs st {};
    EXPECT_EQ(statvfs(mnt.c_str(), &st), 0) << std::strerror(errno);
    unmountAndWait();
    memfs::Image written = readBack();
    EXPECT_EQ(written.itemsGiven, written.itemsReclaimed);
}

TEST_F(MountTest, LargeWritesArriveWholeInMebibyteRequests) {
    mountOrFail();
    std::string big(3 << 20, '\0');
    // The pattern repeats every 251 bytes, which does not divide a mebibyte, so swapped or
    // repeated requests show: the byte at offset 0 is 0, the one at 1 MiB is 39.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 % 251);
    writeText(mnt / "big", big);
    EXPECT_EQ(readFile(mnt / "big"), big);
    char facts[64] = {};
    ASSERT_GT(getxattr(mnt.c_str(), "user.testfs.host", facts, sizeof facts - 1), 0);
    EXPECT_EQ(std::string(facts), "maxwrite=1048576 requested=0");
}

TEST_F(MountTest, FailedActivationLeavesNoMountAndNoProcess) {
    auto result = mount({"-o", "rw,failactivate"});
    EXPECT_EQ(result.exitCode, 32);
    EXPECT_NE(result.output.find("cannot activate the volume: Input/output error"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(findMountLine(mnt));
    // Checked without waiting: the mount command may report the failure only after its helper
    // processes have ended.
    EXPECT_TRUE(servers().empty()); // gone by the time mount returned
}

TEST_F(MountTest, BadInputGetsAClearMessageAndNothingIsMounted) {
    fs::path zero = dir / "zero";
    { std::ofstream(zero) << std::string(8192, '\0'); }
    fs::path plainFile = dir / "plain";
    writeText(plainFile, "");
    struct {
        std::vector<std::string> argv;
        std::string message;
    } cases[] = {
        {{mountProgram, (dir / "missing").string(), mnt.string()}, "No such file or directory"},
        {{mountProgram, image.string(), plainFile.string()}, "not a directory"},
        {{mountProgram, image.string(), (dir / "nodir").string()}, "No such file or directory"},
        {{mountProgram, zero.string(), mnt.string()}, "not a tarsel volume"},
        {{mountProgram, image.string()}, "usage"},
    };
    for (const auto &c : cases) {
        auto result = runCommand(c.argv);
        EXPECT_EQ(result.exitCode, 32) << c.message;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        // Exactly one line break means that the user gets a single line, for the usage message
        // too.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
        EXPECT_FALSE(findMountLine(mnt));
    }
    EXPECT_TRUE(servers().empty());
}

TEST_F(MountTest, SigtermLetsTheVolumeWriteOutThenTheMountIsDetached) {
    mountOrFail({"-o", "rw,sigtermhook"});
    writeText(mnt / "late", "written before the signal");
    // The signal must go to the serving process and not to its watcher, which matches the same
    // search.
    pid_t pid = server();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    ASSERT_TRUE(waitForServers());
    // Polled because with the hook the mount may disappear a little after the processes. The tests
    // without the hook expect it to be gone at once.
    EXPECT_TRUE(waitUntil([&] { return !findMountLine(mnt); }));
    struct stat st {};
    EXPECT_EQ(stat(mnt.c_str(), &st), 0) << "the mount point must not answer ENOTCONN";
    memfs::Image written = readBack();
    EXPECT_EQ(written.lastWriteOut, "signal");
    auto &root = written.nodes[memfs::rootId];
    // Indexing the map would create a missing entry, so the name's presence is asserted first.
    ASSERT_TRUE(root.children.count("late"));
    auto &file = written.nodes[root.children["late"]];
    EXPECT_EQ(std::string(file.data.begin(), file.data.end()), "written before the signal");
}

TEST_F(MountTest, SigtermOnABlockDeviceMountLetsTheVolumeWriteOutAndDetaches) {
    LoopDevice loop(image);
    ASSERT_FALSE(loop.device().empty());
    auto result = runCommand({mountProgram, loop.device(), mnt.string(), "-o", "rw,sigtermhook"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    writeText(mnt / "late", "x");
    pid_t pid = server();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    ASSERT_TRUE(waitForServers());
    // The mount must also be gone before the loop device object is destroyed at the end of the
    // body.
    EXPECT_TRUE(waitUntil([&] { return !findMountLine(mnt); }));
    memfs::Image written = readBack();
    EXPECT_EQ(written.lastWriteOut, "signal");
    EXPECT_TRUE(written.nodes[memfs::rootId].children.count("late"));
}

TEST_F(MountTest, SigtermWithoutVolumeHandlingStopsCleanly) {
    mountOrFail();
    writeText(mnt / "late", "x");
    pid_t pid = server();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    ASSERT_TRUE(waitForServers());
    EXPECT_FALSE(findMountLine(mnt));
    memfs::Image written = readBack();
    // Without the hook a signal takes the same way out as an unmount: the volume is deactivated
    // and its items are all reclaimed.
    EXPECT_EQ(written.lastWriteOut, "deactivate");
    EXPECT_TRUE(written.nodes[memfs::rootId].children.count("late"));
    EXPECT_EQ(written.itemsGiven, written.itemsReclaimed);
}

TEST_F(MountTest, SigtermStopsTheServerEvenWhenTheCallerIgnoredIt) {
    // An ignored signal stays ignored across exec, so the program starts with SIGTERM ignored and
    // has to undo that itself. The first argument after the script becomes $0, the program, and
    // the rest become "$@".
    auto result = runCommand({"sh", "-c", "trap '' TERM; exec \"$0\" \"$@\"", mountProgram,
                              image.string(), mnt.string(), "-o", "rw"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    pid_t pid = server();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_TRUE(waitForServers());
    EXPECT_FALSE(findMountLine(mnt));
}

TEST_F(MountTest, AKilledServerLeavesNoDeadMount) {
    mountOrFail();
    pid_t pid = server();
    ASSERT_GT(pid, 0);
    // SIGKILL cannot be handled, so the server gets no chance to clean up or write out. Only the
    // mount's removal is checked, not the image's contents.
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    ASSERT_TRUE(waitForServers());
    EXPECT_TRUE(waitUntil([&] { return !findMountLine(mnt); }));
    struct stat st {};
    EXPECT_EQ(stat(mnt.c_str(), &st), 0);
}

TEST_F(MountTest, ALoopDeviceMountsWithTheDeviceAsSourceAndExclusively) {
    LoopDevice loop(image);
    ASSERT_FALSE(loop.device().empty());
    auto result = runCommand({mountProgram, loop.device(), mnt.string(), "-o", "rw"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    auto line = findMountLine(mnt);
    ASSERT_TRUE(line);
    // A block device gives the type fuseblk, where an image file gives fuse.
    EXPECT_EQ(line->fsType, "fuseblk.tarsel");
    EXPECT_EQ(line->source, loop.device());
    writeText(mnt / "on-device", "d");

    // A separate mount point ensures that the refusal is about the device and not about the
    // directory being in use.
    fs::path second = dir / "second";
    fs::create_directory(second);
    result = runCommand({mountProgram, loop.device(), second.string(), "-o", "rw"});
    EXPECT_EQ(result.exitCode, 32);
    EXPECT_NE(result.output.find("already mounted"), std::string::npos) << result.output;
    // The check and format programs exit with the errno value itself, unlike mount, which uses 32
    // for its failures. Neither -y nor -F may override the refusal.
    result = runCommand({fsckProgram, "-y", loop.device()});
    EXPECT_EQ(result.exitCode, EBUSY) << result.output;
    result = runCommand({mkfsProgram, "-L", "x", "-F", loop.device()});
    EXPECT_EQ(result.exitCode, EBUSY) << result.output;
    unmountAndWait();
    EXPECT_TRUE(readBack().nodes[memfs::rootId].children.count("on-device"));
}

TEST_F(MountTest, ABlockDeviceIsWrittenOutBeforeUmountReturns) {
    LoopDevice loop(image);
    ASSERT_FALSE(loop.device().empty());
    auto result = runCommand({mountProgram, loop.device(), mnt.string(), "-o", "rw"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(findMountLine(mnt)->fsType, "fuseblk.tarsel");
    writeText(mnt / "kept", "k");
    // Calls umount directly, because unmountAndWait would hide whether umount returned too early.
    result = runCommand({"umount", mnt.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    memfs::Image written = readBack(); // no waiting: umount itself waited for the write-out
    EXPECT_EQ(written.lastWriteOut, "deactivate");
    EXPECT_TRUE(written.nodes[memfs::rootId].children.count("kept"));
    EXPECT_TRUE(waitForServers());
}

TEST_F(MountTest, SigtermStopsABlockDeviceMountCleanly) {
    LoopDevice loop(image);
    ASSERT_FALSE(loop.device().empty());
    auto result = runCommand({mountProgram, loop.device(), mnt.string(), "-o", "rw"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    writeText(mnt / "late", "x");
    pid_t pid = server();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    ASSERT_TRUE(waitForServers());
    EXPECT_FALSE(findMountLine(mnt));
    EXPECT_EQ(readBack().lastWriteOut, "deactivate");
}

TEST_F(MountTest, CheckAndFormatProgramsReportTheirTasks) {
    auto result = runCommand({fsckProgram, "-n", image.string()});
    EXPECT_EQ(result.exitCode, 0);
    // The output names the file without its directory, and the comparison is exact, so a change of
    // wording must be made here too.
    EXPECT_EQ(result.output, "Checking image\nThe volume passed the check\n");

    fs::path zero = dir / "zero";
    { std::ofstream(zero) << std::string(8192, '\0'); }
    result = runCommand({fsckProgram, zero.string()});
    EXPECT_EQ(result.exitCode, EINVAL);
    EXPECT_NE(result.output.find("Unable to read the volume"), std::string::npos);

    result = runCommand({mkfsProgram, "-L", "Fresh", "-F", zero.string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "Formatting zero (quick=0)\nFormatted.\n");
    auto formatted = memfs::decodeImage(*readFile(zero));
    ASSERT_TRUE(formatted);
    EXPECT_EQ(formatted->label, "Fresh");

    mountOrFail();
    // An image file in use must be refused just like a mounted block device.
    result = runCommand({mkfsProgram, "-L", "Again", image.string()});
    EXPECT_EQ(result.exitCode, EBUSY);
    EXPECT_NE(result.output.find("mounted"), std::string::npos);
    EXPECT_EQ(runCommand({fsckProgram}).exitCode, EINVAL);
    EXPECT_EQ(runCommand({mkfsProgram, (dir / "missing").string()}).exitCode, ENOENT);
}
