// The copy check on tmpfs: the outcomes of one file pair and of a folder, pause and stop, and when
// the two sides are hashed at once.
#include "FaultIO.h"
#include "TreeFixture.h"

#include "Files/Transfers/CopyCheck.h"

#include <gtest/gtest.h>

#include <atomic>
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
    TransferControl control;
    std::atomic<int64_t> checked{0};
    std::atomic<bool> started{false};
    std::thread pauser([&] {
        started.wait(false);
        control.setPaused(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const int64_t held = checked;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(checked, held);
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
