// The copy check on tmpfs: the outcomes of one file pair and of a folder, pause and stop, and when
// the two sides are hashed at once.
#include "FaultIO.h"
#include "TreeFixture.h"

#include "Files/Transfers/CopyCheck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

using namespace tarsel::test;
using namespace Tarsel;
using CopyCheck::Result;

namespace {

struct PairCase {
    const char *what;
    std::string source;
    std::optional<std::string> copy; // nullopt: no copy
    Result::Kind expected;
    bool readsEither = true;
};

TEST(CopyCheckTest, FilePairs) {
    const std::string data = randomBytes(300000, 1);
    std::string changed = data;
    changed[123456] ^= 1;
    const std::vector<PairCase> cases = {
        {"empty files", "", std::string(), Result::Kind::match},
        {"equal", data, data, Result::Kind::match},
        {"one bit differs", data, changed, Result::Kind::mismatch},
        {"missing copy", data, std::nullopt, Result::Kind::mismatch, false},
        {"other size", data, data.substr(1), Result::Kind::mismatch, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ShmDir dir;
        writeFile(dir / "original.bin", c.source);
        if (c.copy)
            writeFile(dir / "copy.bin", *c.copy);
        FaultIO io;
        ScopedFileIO scoped(io);
        TransferControl control;
        const Result result =
            CopyCheck::check(dir / "original.bin", dir / "copy.bin", {}, control, {});
        EXPECT_EQ(result.kind, c.expected);
        if (c.expected == Result::Kind::mismatch) {
            EXPECT_EQ(result.copy, (dir / "copy.bin").string());
            EXPECT_EQ(result.name, "original.bin");
        }
        if (!c.readsEither) {
            EXPECT_EQ(io.reads("original.bin") + io.reads("copy.bin"), 0);
        }
    }
}

TEST(CopyCheckTest, SidesThatCannotBeRead) {
    ShmDir dir;
    writeFile(dir / "original", "contents");
    writeFile(dir / "copy", "contents");
    TransferControl control;
    {
        FaultIO io;
        io.failReadOf = "copy";
        ScopedFileIO scoped(io);
        EXPECT_EQ(CopyCheck::check(dir / "original", dir / "copy", {}, control, {}),
                  Result::unreadable((dir / "copy").string(), "original", EIO));
    }
    fs::remove(dir / "original"); // the original went after the copy was made
    EXPECT_EQ(CopyCheck::check(dir / "original", dir / "copy", {}, control, {}),
              Result::unreadable((dir / "copy").string(), "original", ENOENT));
}

// Inside a folder only regular files are compared, "._" files and skipped paths left out, and
// files only the copy has go unnoticed; a difference is named by its path inside the folder.
TEST(CopyCheckTest, FolderComparesItsRegularFiles) {
    ShmDir dir;
    for (const fs::path &root : {dir / "src", dir / "copy"}) {
        fs::create_directories(root / "2021");
        writeFile(root / "2021" / "IMG_0001.JPG", "photo");
        fs::create_symlink("2021", root / "link");
    }
    writeFile(dir / "src" / "._IMG", "metadata");
    writeFile(dir / "src" / "skipped", "left out");
    writeFile(dir / "copy" / "extra", "only in the copy");
    ASSERT_EQ(::mkfifo((dir / "src" / "pipe").c_str(), 0600), 0);
    TransferControl control;
    const std::set<std::string> skip = {(dir / "src" / "skipped").string()};
    int64_t lastProgress = -1;
    EXPECT_EQ(CopyCheck::check(dir / "src", dir / "copy", skip, control,
                               [&](int64_t bytes) { lastProgress = bytes; }),
              Result::match());
    EXPECT_EQ(lastProgress, 5);

    writeFile(dir / "copy" / "2021" / "IMG_0001.JPG", "phot0");
    EXPECT_EQ(
        CopyCheck::check(dir / "src", dir / "copy", skip, control, {}),
        Result::mismatch((dir / "copy" / "2021" / "IMG_0001.JPG").string(), "2021/IMG_0001.JPG"));
    control.cancel();
    writeFile(dir / "copy" / "2021" / "IMG_0001.JPG", "photo");
    EXPECT_EQ(CopyCheck::check(dir / "src", dir / "copy", skip, control, {}), Result::cancelled());
}

// A folder of small files, checked by several checkers at once. `held` names paths whose reads
// wait until `release` says so, to put checks of later files ahead of them.
struct ManyFiles {
    ShmDir dir;
    std::vector<std::string> names;
    FaultIO io;
    std::mutex lock;
    std::condition_variable changed;
    std::set<std::string> held, read, waiting;
    bool released = false;

    explicit ManyFiles(int count) {
        fs::create_directories(dir / "src" / "sub");
        fs::create_directories(dir / "copy" / "sub");
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "sub/f%02d", i);
            names.push_back(name);
            const std::string data = randomBytes(5000 + static_cast<size_t>(i), 10u + i);
            writeFile(dir / "src" / name, data);
            writeFile(dir / "copy" / name, data);
        }
        io.onRead = [this](const std::string &path) {
            std::unique_lock guard(lock);
            read.insert(path);
            changed.notify_all();
            if (!held.contains(path))
                return;
            waiting.insert(path);
            changed.notify_all();
            // Bounded only so that a check that never reads ahead fails instead of hanging.
            changed.wait_for(guard, std::chrono::seconds(60), [&] { return released; });
        };
    }
    std::string copyOf(int i) { return (dir / "copy" / names[static_cast<size_t>(i)]).string(); }
    std::string sourceOf(int i) { return (dir / "src" / names[static_cast<size_t>(i)]).string(); }
    void corrupt(int i) {
        const std::string path = copyOf(i);
        const int fd = ::open(path.c_str(), O_WRONLY);
        ASSERT_EQ(::pwrite(fd, "X", 1, 100), 1);
        ::close(fd);
    }
    // Waits until `done` holds (or a minute has passed) and tells whether it does.
    bool waitFor(const std::function<bool()> &done) {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(60), done);
    }
    void release() {
        std::lock_guard guard(lock);
        released = true;
        changed.notify_all();
    }
};

// Results are taken in walk order: an early file that differs is the one reported, though
// later files (one of them differing too) were checked while its own read was held back.
TEST(CopyCheckTest, FolderReportsTheFirstDifferenceInWalkOrder) {
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "mismatch");
        ManyFiles files(40);
        files.corrupt(30);
        if (unreadable)
            files.io.failReadOf = "f03";
        else
            files.corrupt(3);
        files.held = {files.sourceOf(3)}; // the original is read first
        ScopedFileIO scoped(files.io);
        TransferControl control;
        std::thread releaser([&] {
            const bool ahead = files.waitFor([&] { return files.read.contains(files.copyOf(30)); });
            EXPECT_TRUE(ahead) << "later files are checked while an earlier one waits";
            files.release();
        });
        int64_t progress = 0;
        const Result result = CopyCheck::check(files.dir / "src", files.dir / "copy", {}, control,
                                               [&](int64_t bytes) { progress = bytes; });
        releaser.join();
        if (unreadable)
            EXPECT_EQ(result, Result::unreadable(files.copyOf(3), "sub/f03", EIO));
        else
            EXPECT_EQ(result, Result::mismatch(files.copyOf(3), "sub/f03"));
        EXPECT_EQ(progress, 5000 + 5001 + 5002) << "only the files before it count as checked";
    }
}

// A stop while several checks wait at the drive ends the check as cancelled, never as a match.
TEST(CopyCheckTest, StopWhileSeveralChecksAreInFlight) {
    ManyFiles files(20);
    for (int i = 0; i < 20; ++i)
        files.held.insert(files.copyOf(i));
    ScopedFileIO scoped(files.io);
    TransferControl control;
    std::thread stopper([&] {
        EXPECT_TRUE(files.waitFor([&] { return files.waiting.size() >= 2; }));
        control.cancel();
        files.release();
    });
    const Result result = CopyCheck::check(files.dir / "src", files.dir / "copy", {}, control, {});
    stopper.join();
    EXPECT_EQ(result, Result::cancelled());
}

// Both sides at once from 8 MiB on, one after the other below; the original's reads show where.
TEST(CopyCheckTest, LargeFilesHashBothSidesAtOnce) {
    for (const int64_t size : {CopyCheck::kParallelSize - 1, CopyCheck::kParallelSize}) {
        SCOPED_TRACE(size);
        ShmDir dir;
        const std::string data = randomBytes(static_cast<size_t>(size), 2);
        writeFile(dir / "original", data);
        writeFile(dir / "copy", data);
        FaultIO io;
        ScopedFileIO scoped(io);
        TransferControl control;
        int64_t last = 0;
        EXPECT_EQ(CopyCheck::checkFile((dir / "original").string(), (dir / "copy").string(), "x",
                                       control, 1000, [&](int64_t bytes) { last = bytes; }),
                  Result::match());
        EXPECT_EQ(last, 1000 + size);
        const auto readers = io.readers("original");
        ASSERT_EQ(readers.size(), 1u);
        EXPECT_EQ(*readers.begin() != std::this_thread::get_id(), size >= CopyCheck::kParallelSize);
    }
}

TEST(CopyCheckTest, PauseHoldsBothSidesAndStopCancels) {
    ShmDir dir;
    const std::string data = randomBytes(32 << 20, 3);
    writeFile(dir / "original", data);
    writeFile(dir / "copy", data);
    FaultIO io;
    TransferControl control;
    // Once paused, each reader (of either side) makes at most the read it had already decided on.
    std::mutex lock;
    std::map<std::thread::id, int> readsWhilePaused;
    io.onRead = [&](const std::string &) {
        if (control.paused() && !control.cancelled()) {
            std::lock_guard guard(lock);
            ++readsWhilePaused[std::this_thread::get_id()];
        }
    };
    ScopedFileIO scoped(io);
    std::atomic<int64_t> checked{0};
    std::atomic<bool> started{false};
    std::thread pauser([&] {
        started.wait(false);
        control.setPaused(true);
        EXPECT_TRUE(control.waitUntilHeld(std::chrono::minutes(1))) << "the check ran on";
        control.cancel();
    });
    const Result result = CopyCheck::checkFile((dir / "original").string(), (dir / "copy").string(),
                                               "x", control, 0, [&](int64_t bytes) {
                                                   checked = bytes;
                                                   started = true;
                                                   started.notify_all();
                                               });
    pauser.join();
    EXPECT_EQ(result, Result::cancelled());
    EXPECT_LT(checked, 32 << 20);
    for (const auto &[thread, count] : readsWhilePaused)
        EXPECT_LE(count, 1) << "a reader ran on while paused";
}

TEST(CopyCheckTest, RelativeSkips) {
    ShmDir dir;
    fs::create_directories(dir / "real" / "sub");
    fs::create_directory_symlink(dir / "real", dir / "alias");
    const std::set<std::string> paths = {(dir / "real" / "a").string(),
                                         (dir / "alias" / "sub" / "b").string(),
                                         (dir / "real" / ".." / "real" / "c").string(),
                                         (dir / "elsewhere").string(), (dir / "real").string()};
    EXPECT_EQ(CopyCheck::relativeSkips(paths, dir / "real"),
              (std::set<std::string>{"a", "sub/b", "c"}));
    EXPECT_EQ(CopyCheck::relativeSkips(paths, dir / "alias"),
              (std::set<std::string>{"a", "sub/b", "c"}));
}

TEST(CopyCheckTest, DroppedPagesLeaveTheCache) {
    ShmDir dir;
    // tmpfs pages are the file itself; the dropping only has to leave the data intact there.
    writeFile(dir / "file", "still here");
    CopyCheck::dropCachedPages((dir / "file").string());
    CopyCheck::dropCachedPages((dir / "missing").string());
    EXPECT_EQ(readAll(dir / "file"), "still here");
}

} // namespace
