// The copy engine on tmpfs: what a tree becomes, what a stop or failure leaves, pause, skips.
#include "FaultIO.h"
#include "TreeFixture.h"

#include "Files/Transfers/CopyEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

using namespace tarsel::test;
using namespace Tarsel;
using CopyEngine::Entry;
using CopyEngine::Outcome;
using CopyEngine::Progress;

namespace {

// Runs the engine on small trees in a fresh ShmDir and compares the Outcome, the progress reports
// and the files left behind. Copying joins a run to its TransferControl, so a test can stop or
// pause from inside a progress report. FaultIO hooks do the same at the moment a named file is
// opened, read or written, and have to be in place through ScopedFileIO before the run starts.
// `entry` makes plain entries that are written straight to their final path, while tests of a
// replacement build an Entry with a temporary destination. The last two tests call the message and
// naming functions without copying anything.
Entry entry(const fs::path &source, const fs::path &destination, int64_t size = 0) {
    return Entry{source, destination, destination, false, size};
}

// Control and reports live as long as the object, not one call: a cancel stays in force for the
// next call and reports pile up. A test that needs a fresh state makes a new Copying.
struct Copying {
    TransferControl control;
    std::vector<Progress> reports;
    std::function<void(const Progress &, TransferControl &)> onReport;

    // Each report is stored before `onReport` sees it, so the report on which a test cancels is in
    // `reports` too. An `onReport` that was never set is passed over.
    Outcome operator()(const std::vector<Entry> &entries, bool verify = false,
                       const std::set<std::string> &skip = {}) {
        return CopyEngine::run(entries, skip, false, verify, control, [&](const Progress &p) {
            reports.push_back(p);
            if (onReport)
                onReport(p, control);
        });
    }
};

// Stops the run just before the file of that name is opened.
void stopWhenOpening(FaultIO &io, Copying &run, const std::string &file) {
    // The hook is called long after this function has returned, so it holds its own copy of the
    // file name. `run` is held by reference and must still exist whenever `io` is used.
    io.onOpen = [&run, file](const std::string &name) {
        if (name == file)
            run.control.cancel();
    };
}

TEST(CopyEngineTest, TreeComesOutEqualWithTheFifoLeftOut) {
    ShmDir dir;
    const fs::path fifo = makeTree(dir / "Tree");
    Copying run;
    // The 1 MiB is the size announced for the entry, not one measured from the tree. The last
    // report is expected to end on exactly that number.
    const Outcome outcome = run({entry(dir / "Tree", dir / "Copy", 1 << 20)});
    ASSERT_FALSE(outcome.error) << *outcome.error;
    EXPECT_EQ(outcome.finished, std::vector<int>{0});
    // `skipped` is looked up by the entry's index in the list, and holds full source paths.
    EXPECT_EQ(outcome.skipped.at(0), std::vector<std::string>{fifo.string()});
    EXPECT_EQ(outcome.filesDone, 7); // every file and link; folders and the FIFO are not files
    expectTreeCopied(dir / "Tree", dir / "Copy", Keeps{});
    ASSERT_FALSE(run.reports.empty());
    // With verify off the second number, the bytes checked, stays 0 to the end.
    EXPECT_EQ(run.reports.back(), (Progress{1 << 20, 0, 7, false}));
}

// Entries run in list order and the first failure ends the run: "a" is finished, "b" meets the
// taken name, "c" is never begun.
TEST(CopyEngineTest, EntriesStopAtADestinationThatExists) {
    ShmDir dir;
    for (const char *name : {"a", "b", "c"})
        writeFile(dir / name, name);
    writeFile(dir / "taken", "keep me");
    Copying run;
    const Outcome outcome = run({entry(dir / "a", dir / "a2", 1), entry(dir / "b", dir / "taken"),
                                 entry(dir / "c", dir / "c2")});
    EXPECT_EQ(outcome.finished, std::vector<int>{0});
    EXPECT_EQ(outcome.error, "“taken” already exists there.");
    // The taken name is found before anything of "b" is made, so there is no entry the run stopped
    // inside. That is the difference from an error in the middle of a copy, which gives the
    // entry's index.
    EXPECT_FALSE(outcome.stoppedAt);
    EXPECT_EQ(readAll(dir / "taken"), "keep me");
    EXPECT_EQ(readAll(dir / "a2"), "a");
    EXPECT_FALSE(fs::exists(dir / "c2"));
    EXPECT_EQ(outcome.filesDone, 1);
}

TEST(CopyEngineTest, EmptyListAndStopBeforeTheFirstEntry) {
    ShmDir dir;
    writeFile(dir / "a", "a");
    Copying run;
    EXPECT_EQ(run({}).filesDone, 0);
    // The control is shared with the next call, so that run finds the stop already requested and
    // must end before it creates anything. As nothing was begun, `stoppedAt` stays empty.
    run.control.cancel();
    const Outcome outcome = run({entry(dir / "a", dir / "b")});
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.stoppedAt);
    EXPECT_FALSE(fs::exists(dir / "b"));
}

TEST(CopyEngineTest, StopMidFileRemovesThePartialFile) {
    ShmDir dir;
    writeFile(dir / "big", randomBytes(48 << 20, 1));
    Copying run;
    run.onReport = [](const Progress &p, TransferControl &control) {
        // Waiting for the first copied bytes puts the stop inside the file. A report with 0 bytes
        // might come before the file is begun, which the previous test covers.
        if (p.copied > 0)
            control.cancel();
    };
    const Outcome outcome = run({entry(dir / "big", dir / "copy", 48 << 20)});
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.stoppedAt, 0);
    // A single file that was cut short is worth nothing and is removed, so unlike a folder it
    // leaves no leftover to name.
    EXPECT_FALSE(outcome.leftover);
    EXPECT_FALSE(fs::exists(dir / "copy"));
}

// A folder stopped halfway is renamed with the word "incomplete", the next number when that is
// taken, and a long name loses characters of its base, never of the tail.
TEST(CopyEngineTest, StopMidFolderRenamesItIncomplete) {
    struct Case {
        std::string name;
        std::vector<std::string> taken;
        std::string expected;
    };
    // Each "é" takes two bytes, so 125 of them make a name of 250 bytes, which is allowed by
    // itself but leaves no room for the 13 bytes of " (incomplete)".
    std::string accented;
    for (int i = 0; i < 125; ++i)
        accented += "\xc3\xa9"; // 250 bytes of "é"
    // In the last case 255 - 13 leaves 242 bytes for the base, which is 121 whole "é". The result
    // is exactly 255 bytes long and no character is cut in half.
    const std::vector<Case> cases = {
        {"Photos", {}, "Photos (incomplete)"},
        {"Photos", {"Photos (incomplete)"}, "Photos (incomplete 2)"},
        {accented, {}, accented.substr(0, 242) + " (incomplete)"},
    };
    for (const auto &c : cases) {
        // The length tells the cases apart (19, 21 and 255) without printing the long name.
        SCOPED_TRACE(c.expected.size());
        ShmDir dir;
        fs::create_directories(dir / "src");
        writeFile(dir / "src" / "a", "first");
        writeFile(dir / "src" / "b", randomBytes(1 << 20, 2));
        for (const auto &t : c.taken)
            fs::create_directories(dir / t);
        FaultIO io;
        Copying run;
        // "a" is copied in full before "b" is opened, so the folder has something worth keeping
        // when the stop comes.
        stopWhenOpening(io, run, "b");
        ScopedFileIO scoped(io);
        const Outcome outcome = run({entry(dir / "src", dir / c.name)});
        EXPECT_TRUE(outcome.cancelled);
        EXPECT_EQ(outcome.stoppedAt, 0);
        EXPECT_TRUE(outcome.leftoverRenamed);
        // `leftover` gives the path after the rename, so a caller can show where the partial copy
        // is now.
        EXPECT_EQ(outcome.leftover, dir / c.expected);
        EXPECT_LT(c.expected.size(), 256u);
        EXPECT_EQ(readAll(dir / c.expected / "a"), "first");
        EXPECT_FALSE(fs::exists(dir / c.expected / "b"));
        EXPECT_FALSE(fs::exists(dir / c.name));
        // A stopped entry doesn't count as finished, even though one of its files was copied
        // whole.
        EXPECT_TRUE(outcome.finished.empty());
    }
}

// The file being written when the stop came goes; so does a folder entry's temporary copy.
TEST(CopyEngineTest, StopWhileReplacingRemovesTheTemporaryCopy) {
    ShmDir dir;
    fs::create_directories(dir / "src");
    writeFile(dir / "src" / "a", "first");
    writeFile(dir / "src" / "b", "second");
    FaultIO io;
    Copying run;
    stopWhenOpening(io, run, "b");
    ScopedFileIO scoped(io);
    const fs::path temporary = CopyEngine::temporarySibling(dir / "Final");
    // The entry writes to the temporary path and only names "Final" as the place it is meant for.
    // A stop before the exchange therefore has just the temporary folder to clear, and unlike the
    // folder in the test above it is not kept under an "incomplete" name.
    const Outcome outcome = run({Entry{dir / "src", temporary, dir / "Final", true, 0}});
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.leftover);
    EXPECT_FALSE(fs::exists(temporary));
}

// In a folder others may write to, someone swaps the copy's new folder for a link to another
// user's folder in the middle of a file, then the copy is stopped: the stop removes nothing of
// that user's, whether the entry was a new folder or a temporary copy for a replacement.
TEST(CopyEngineTest, AStopRemovesNothingThroughALinkSwappedForWhatItMade) {
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing" : "new folder");
        ShmDir dir;
        fs::create_directories(dir / "src" / "sub");
        writeFile(dir / "src" / "a", "first");
        writeFile(dir / "src" / "sub" / "b", randomBytes(1 << 20, 3));
        // The victim's folder has the same names as the copied tree, "a" and "sub/b". A clean-up
        // that went by path would follow the link and delete exactly these two files.
        fs::create_directories(dir / "victim" / "sub");
        writeFile(dir / "victim" / "a", "the victim's a");
        writeFile(dir / "victim" / "sub" / "b", "the victim's b");
        const fs::path destination =
            replacing ? CopyEngine::temporarySibling(dir / "Final") : dir / "copy";
        FaultIO io;
        Copying run;
        io.onOpen = [&](const std::string &name) {
            // The symlink test makes the swap happen once, even if a file named "b" is opened
            // again, for example as the copy after the source.
            if (name == "b" && !fs::is_symlink(destination)) {
                // The run's real folder is moved aside and the link takes its path, so from here
                // on the path the engine was given leads to the victim. The cancel follows at
                // once, which makes the clean-up run against the swapped path.
                fs::rename(destination, dir / "moved");
                fs::create_directory_symlink(dir / "victim", destination);
                run.control.cancel();
            }
        };
        ScopedFileIO scoped(io);
        const Outcome outcome =
            run({Entry{dir / "src", destination, replacing ? dir / "Final" : destination,
                       replacing, 0}});
        EXPECT_TRUE(outcome.cancelled);
        EXPECT_EQ(readAll(dir / "victim" / "a"), "the victim's a");
        EXPECT_EQ(readAll(dir / "victim" / "sub" / "b"), "the victim's b");
        // The link itself must stay as well: it stands at the destination, but the run didn't make
        // it.
        EXPECT_TRUE(fs::is_symlink(destination));
        // Renaming goes by what the run made, not by what is found at the path now, so the link
        // isn't turned into an "(incomplete)" item.
        EXPECT_FALSE(outcome.leftoverRenamed);
    }
}

// A folder already at the destination when the copy tried to make it is not the run's to rename.
TEST(CopyEngineTest, FolderThatAppearedMeanwhileIsLeftAlone) {
    ShmDir dir;
    fs::create_directories(dir / "src");
    writeFile(dir / "src" / "a", "a");
    Copying run;
    bool made = false;
    run.onReport = [&](const Progress &, TransferControl &) {
        // The folder is made during the first report, which has to come after the engine's look at
        // the destination and before it creates its own folder. create_directory returns true when
        // it made the folder, so later reports don't try again.
        if (!made)
            made = fs::create_directory(dir / "dest"); // someone else's, made just in time
    };
    const Outcome outcome = run({entry(dir / "src", dir / "dest")});
    // Found in the middle of the entry, the clash is worded as a failed copy of "src" and gives an
    // index in `stoppedAt`. A name that is taken beforehand gives the "already exists there" text
    // and no index.
    EXPECT_EQ(outcome.error, "Couldn't copy “src”: An item with that name already exists.");
    EXPECT_EQ(outcome.stoppedAt, 0);
    // No leftover is reported because the run made nothing here; renaming the folder would move
    // someone else's data.
    EXPECT_FALSE(outcome.leftover);
    EXPECT_TRUE(fs::is_directory(dir / "dest"));
    EXPECT_FALSE(fs::exists(dir / "dest (incomplete)"));
}

TEST(CopyEngineTest, PauseHoldsTheCopyAndAStopEndsIt) {
    ShmDir dir;
    writeFile(dir / "big", randomBytes(64 << 20, 3));
    FaultIO io;
    // The test waits for a write and counts writes, so range copies are turned off to have the
    // data go through the write hook.
    io.noRangeCopy = true;
    Copying run;
    // Once paused, a worker finishes at most the chunk it had begun, and reports at most once.
    std::mutex lock;
    // Counted by thread, since the limit of one holds for each worker and not for the run as a
    // whole. Hooks and reports can come from different threads, hence the lock around both maps.
    std::map<std::thread::id, int> writesWhilePaused, reportsWhilePaused;
    std::atomic<bool> written{false};
    io.onWrite = [&](const std::string &, off_t) {
        // Writes after the cancel are left out: the control may still say paused then, but the
        // copy has been let go so that it can end.
        if (run.control.paused() && !run.control.cancelled()) {
            std::lock_guard guard(lock);
            ++writesWhilePaused[std::this_thread::get_id()];
        }
        // Set after the counting, so the write that wakes the pauser isn't itself taken for one
        // made during the pause.
        written = true;
        written.notify_all();
    };
    run.onReport = [&](const Progress &, TransferControl &control) {
        if (control.paused() && !control.cancelled()) {
            std::lock_guard guard(lock);
            ++reportsWhilePaused[std::this_thread::get_id()];
        }
    };
    ScopedFileIO scoped(io);
    std::thread pauser([&] {
        // Returns at once if a write has already happened, so it doesn't matter whether this
        // thread or the copy gets going first.
        written.wait(false);
        run.control.setPaused(true);
        // The wait has a limit so that a copy that ignores the pause fails the test instead of
        // hanging it. The cancel below comes either way, as the run must end before the thread can
        // be joined.
        EXPECT_TRUE(run.control.waitUntilHeld(std::chrono::minutes(1)))
            << "the copy ran on while paused";
        // The pause is never lifted: a stop has to wake a held copy by itself.
        run.control.cancel();
    });
    const Outcome outcome = run({entry(dir / "big", dir / "copy")});
    pauser.join();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(fs::exists(dir / "copy"));
    // One is allowed because a worker may have looked at the control just before the pause was
    // set. A second write or report would mean it went on without looking again.
    for (const auto &counts : {writesWhilePaused, reportsWhilePaused})
        for (const auto &[thread, count] : counts)
            EXPECT_LE(count, 1) << "the copy ran on while paused";
}

TEST(CopyEngineTest, SkipSetAndDotUnderscoreFilesAreLeftOutAndListed) {
    ShmDir dir;
    fs::create_directories(dir / "src" / "sub");
    // "._orphan" has no file "orphan" beside it, which shows that the "._" prefix alone is enough
    // to leave a file out.
    for (const char *name : {"a", "._a", "._orphan", "b", "sub/c"})
        writeFile(dir / "src" / name, name);
    Copying run;
    const std::string skipped = (dir / "src" / "b").string();
    // Verify is on as well, so the check has to leave out the same files as the copy did. It
    // counts a missing copy as a mismatch, and would otherwise fail the run over "b".
    const Outcome outcome = run({entry(dir / "src", dir / "dest")}, true, {skipped});
    ASSERT_FALSE(outcome.error) << *outcome.error;
    EXPECT_EQ(outcome.finished, std::vector<int>{0});
    // Files left out by their name and files left out by the skip set end up in one list, in walk
    // order.
    EXPECT_EQ(outcome.skipped.at(0),
              (std::vector<std::string>{(dir / "src" / "._a").string(),
                                        (dir / "src" / "._orphan").string(), skipped}));
    EXPECT_EQ(readAll(dir / "dest" / "a"), "a");
    EXPECT_EQ(readAll(dir / "dest" / "sub" / "c"), "sub/c");
    for (const char *name : {"._a", "._orphan", "b"})
        EXPECT_FALSE(fs::exists(dir / "dest" / name)) << name;
}

// A folder copied into itself is copied once: the walk never enters what the run made.
TEST(CopyEngineTest, FolderCopiedIntoItselfIsCopiedOnce) {
    ShmDir dir;
    fs::create_directories(dir / "src");
    writeFile(dir / "src" / "a", "a");
    Copying run;
    // The destination lies inside the source and its name sorts after "a", so it is there to be
    // met while the source is still being walked. Entering it would copy the copy into itself, one
    // level deeper each time.
    const Outcome outcome = run({entry(dir / "src", dir / "src" / "zz copy")});
    ASSERT_FALSE(outcome.error) << *outcome.error;
    EXPECT_EQ(readAll(dir / "src" / "zz copy" / "a"), "a");
    EXPECT_FALSE(fs::exists(dir / "src" / "zz copy" / "zz copy"));
}

// One way for the drive to fail: `arm` sets it up on a new FaultIO for each run, so no fault
// carries over to the next case.
struct Fault {
    const char *what;
    std::function<void(FaultIO &)> arm;
    std::string expected;
};

// Failures of the drive: the message names the file, the partial copy goes, the folder that held
// it is renamed.
TEST(CopyEngineTest, FaultsStopTheRunWithTheirMessage) {
    const std::vector<Fault> faults = {
        {"EIO on a read",
         [](FaultIO &io) {
             // The fault sits on reads, so range copies are turned off to make the engine read the
             // file.
             io.noRangeCopy = true;
             io.failReadOf = "b";
         },
         "Couldn't copy “b”: The drive stopped responding. Was it unplugged?"},
        {"EIO on close", [](FaultIO &io) { io.failCloseOf = "b"; },
         "Couldn't copy “b”: The drive stopped responding. Was it unplugged?"},
    };
    for (const auto &fault : faults) {
        SCOPED_TRACE(fault.what);
        // Each fault is tried with "b" as an entry of its own and as a file inside a folder entry.
        // The message is the same both times since it names the file that failed, but what stays
        // behind differs.
        for (const bool single : {true, false}) {
            ShmDir dir;
            fs::create_directories(dir / "src");
            fs::create_directories(dir / "out");
            writeFile(dir / "src" / "a", "a");
            writeFile(dir / "src" / "b", randomBytes(3 << 20, 4));
            FaultIO io;
            fault.arm(io);
            ScopedFileIO scoped(io);
            Copying run;
            const fs::path source = single ? dir / "src" / "b" : dir / "src";
            const Outcome outcome = run({entry(source, single ? dir / "out" / "b" : dir / "dest")});
            EXPECT_EQ(outcome.error, fault.expected);
            EXPECT_FALSE(outcome.cancelled);
            EXPECT_EQ(outcome.stoppedAt, 0);
            if (single) {
                // The partial file was all there was of this entry, so nothing is left to rename.
                EXPECT_FALSE(fs::exists(dir / "out" / "b"));
                EXPECT_FALSE(outcome.leftover);
            } else {
                EXPECT_EQ(outcome.leftover, dir / "dest (incomplete)");
                // "a" was finished before the fault and must survive the rename untouched.
                EXPECT_EQ(readAll(dir / "dest (incomplete)" / "a"), "a");
                EXPECT_FALSE(fs::exists(dir / "dest (incomplete)" / "b"));
            }
        }
    }
}

TEST(CopyEngineTest, SourceRemovedBeforeTheWalkReachesIt) {
    ShmDir dir;
    fs::create_directories(dir / "src");
    writeFile(dir / "src" / "a", "a");
    writeFile(dir / "src" / "b", "b");
    FaultIO io;
    // Opening "a" is the moment at which the walk is already in the folder but hasn't reached "b".
    // fs::remove on a missing file just returns false, so it does no harm if the hook runs for the
    // copy of "a" as well.
    io.onOpen = [&](const std::string &name) {
        if (name == "a")
            fs::remove(dir / "src" / "b");
    };
    ScopedFileIO scoped(io);
    Copying run;
    const Outcome outcome = run({entry(dir / "src", dir / "dest")});
    // That "b" is named at all shows it was already known to the run. A file that vanishes is an
    // error and isn't quietly passed over, since the copy would otherwise look complete.
    EXPECT_EQ(outcome.error, "Couldn't copy “b”: The item isn't there any more.");
    EXPECT_EQ(outcome.leftover, dir / "dest (incomplete)");
    EXPECT_TRUE(outcome.finished.empty());
}

// With verify on, a file whose copy differs is removed and its folder renamed; the run reports
// the check's bytes and ends with the failure.
TEST(CopyEngineTest, VerifyFindsACopyThatDiffers) {
    ShmDir dir;
    fs::create_directories(dir / "src" / "2021");
    writeFile(dir / "src" / "2021" / "IMG_0001.JPG", randomBytes(100000, 5));
    writeFile(dir / "src" / "first", "fine");
    Copying run;
    FaultIO io;
    io.onWrite = [&](const std::string &name, off_t) {
        if (name == "IMG_0001.JPG") { // the drive keeps something else than was written
            // Opened with the plain system call and without O_TRUNC: the file keeps its length, so
            // the difference lies in the content and can't be found by comparing sizes. One byte
            // at offset 10 of 100000 is enough.
            const int fd = ::open((dir / "dest" / "2021" / "IMG_0001.JPG").c_str(), O_WRONLY);
            ASSERT_EQ(::pwrite(fd, "X", 1, 10), 1);
            ::close(fd);
        }
    };
    ScopedFileIO scoped(io);
    // The announced size is the sum of both files, 100000 bytes for the photo and 4 for "fine".
    const Outcome outcome = run({entry(dir / "src", dir / "dest", 100004)}, true);
    // The file is named by its path inside the entry, not by the full path, and the error text
    // uses the same form.
    EXPECT_EQ(outcome.checkFailed, (CopyEngine::CheckFailure{"2021/IMG_0001.JPG", true, 0}));
    EXPECT_EQ(outcome.error,
              "“2021/IMG_0001.JPG” didn't match the original after copying, so the copy was "
              "deleted.");
    EXPECT_EQ(outcome.stoppedAt, 0);
    EXPECT_EQ(outcome.leftover, dir / "dest (incomplete)");
    // Only the file that differs is deleted. The folder around it is kept under its new name like
    // after any other failure.
    EXPECT_FALSE(fs::exists(dir / "dest (incomplete)" / "2021" / "IMG_0001.JPG"));
    EXPECT_TRUE(outcome.finished.empty());
    // Looks through all reports for one made during the check with the full 100004 bytes as
    // copied, so the copied count must not start again from 0 when the reading back begins.
    bool sawChecking = false;
    for (const auto &p : run.reports)
        sawChecking = sawChecking || (p.checking && p.copied == 100004);
    EXPECT_TRUE(sawChecking) << "while checked, the entry counts as copied in full";
}

// Files of a folder are checked several at once, but the first difference in walk order ends the
// run: it names that file, and neither later files nor later entries count as finished.
TEST(CopyEngineTest, VerifyReportsTheFirstDifferenceAndNothingAfterIt) {
    ShmDir dir;
    fs::create_directories(dir / "src");
    // Starting at 100 gives each name three digits, f100 to f139, so the order by name is also the
    // order by number.
    for (int i = 0; i < 40; ++i)
        writeFile(dir / "src" / ("f" + std::to_string(100 + i)), randomBytes(3000, 20u + i));
    writeFile(dir / "later", "the next entry");
    Copying run;
    FaultIO io;
    io.onWrite = [&](const std::string &name, off_t) {
        // Two files are spoiled far apart. The check of f130 may well end before that of f103, yet
        // f103 is the one to report.
        if (name == "f103" || name == "f130") {
            const int fd = ::open((dir / "dest" / name).c_str(), O_WRONLY);
            ASSERT_EQ(::pwrite(fd, "X", 1, 10), 1);
            ::close(fd);
        }
    };
    ScopedFileIO scoped(io);
    const Outcome outcome =
        run({entry(dir / "src", dir / "dest"), entry(dir / "later", dir / "later copy")}, true);
    EXPECT_EQ(outcome.checkFailed, (CopyEngine::CheckFailure{"f103", true, 0}));
    EXPECT_EQ(outcome.stoppedAt, 0);
    EXPECT_TRUE(outcome.finished.empty());
    EXPECT_EQ(outcome.leftover, dir / "dest (incomplete)");
    // f103 is deleted as the file that failed, while f102, which comes before it in the walk,
    // stays in the renamed folder.
    EXPECT_FALSE(fs::exists(dir / "dest (incomplete)" / "f103"));
    EXPECT_TRUE(fs::exists(dir / "dest (incomplete)" / "f102"));
    // The failed check of the first entry ends the run, so the second entry must leave nothing at
    // its destination.
    EXPECT_FALSE(fs::exists(dir / "later copy"));
}

// A stop while the copies of several files are being read back ends the run as stopped: the
// folder is renamed, nothing counts as finished, and no check failure is reported.
TEST(CopyEngineTest, StopWhileChecksAreInFlight) {
    ShmDir dir;
    fs::create_directories(dir / "src");
    for (int i = 0; i < 40; ++i)
        writeFile(dir / "src" / ("f" + std::to_string(100 + i)), randomBytes(3000, 60u + i));
    Copying run;
    FaultIO io;
    std::mutex lock;
    std::condition_variable changed;
    int waiting = 0;
    io.onRead = [&](const std::string &path) {
        // Only reads below the destination are held, and those come from the check. Holding reads
        // of the source would block the copying itself, before any check had begun.
        if (!path.starts_with((dir / "dest").string() + "/"))
            return;
        std::unique_lock guard(lock);
        ++waiting;
        changed.notify_all();
        // A held read waits for the cancel and for nothing else, so `waiting` can only grow until
        // the stop comes.
        changed.wait(guard, [&] { return run.control.cancelled(); });
    };
    std::thread stopper([&] {
        std::unique_lock guard(lock);
        // Two reads held at the same moment prove that two checks are under way together, since
        // neither can go on before the stop.
        changed.wait(guard, [&] { return waiting >= 2; });
        // Cancelled with the lock held: a reader either sees the cancel when it tests the
        // condition or is already waiting when notify_all comes, so no wake-up is lost.
        run.control.cancel();
        changed.notify_all();
    });
    ScopedFileIO scoped(io);
    const Outcome outcome = run({entry(dir / "src", dir / "dest")}, true);
    stopper.join();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.error);
    // The checks that were broken off have no result, and must not be taken for copies that
    // differ.
    EXPECT_FALSE(outcome.checkFailed);
    EXPECT_EQ(outcome.stoppedAt, 0);
    EXPECT_TRUE(outcome.finished.empty());
    EXPECT_EQ(outcome.leftover, dir / "dest (incomplete)");
}

TEST(CopyEngineTest, VerifiedRunCountsCheckedBytes) {
    ShmDir dir;
    // The two sizes lie on either side of the 8 MiB from which CopyCheck hashes both sides at
    // once, 9 MiB here and 5 bytes for "b".
    writeFile(dir / "a", randomBytes(9 << 20, 6));
    writeFile(dir / "b", "small");
    Copying run;
    const Outcome outcome =
        run({entry(dir / "a", dir / "a2", 9 << 20), entry(dir / "b", dir / "b2", 5)}, true);
    ASSERT_FALSE(outcome.error) << *outcome.error;
    EXPECT_EQ(outcome.finished, (std::vector<int>{0, 1}));
    // Copied and checked bytes both add up over the entries, 9437184 + 5 = 9437189, and stay
    // separate counts. When the run is over `checking` is false again.
    EXPECT_EQ(run.reports.back(), (Progress{(9 << 20) + 5, (9 << 20) + 5, 2, false}));
}

TEST(CopyEngineTest, ErrnoTexts) {
    // Several codes share one text where the user would do the same thing about them, such as the
    // four for a drive that is gone. EMLINK stands for the codes without a text of their own,
    // which get the system's.
    const std::vector<std::pair<int, std::string>> table = {
        {EPERM, "Tarsel isn't allowed to change this item."},
        {EACCES, "Tarsel isn't allowed to change this item."},
        {ENOENT, "The item isn't there any more."},
        {EIO, "The drive stopped responding. Was it unplugged?"},
        {ENXIO, "The drive stopped responding. Was it unplugged?"},
        {ENODEV, "The drive stopped responding. Was it unplugged?"},
        {ENOTCONN, "The drive stopped responding. Was it unplugged?"},
        {EEXIST, "An item with that name already exists."},
        {EINVAL, "The name has characters this drive can't store (\\ / : * ? \" < > |)."},
        {EILSEQ, "The name has characters this drive can't store (\\ / : * ? \" < > |)."},
        {EFBIG,
         "The file is too big for this drive's format (FAT32 can't hold files of 4 GB or more)."},
        {ENOSPC, "The drive is full."},
        {EROFS, "The drive is read-only."},
        {ENAMETOOLONG, "The name is too long for this drive."},
        {EMLINK, std::strerror(EMLINK)},
    };
    for (const auto &[code, text] : table)
        EXPECT_EQ(CopyEngine::message(code), text) << code;
}

TEST(CopyEngineTest, SiblingNames) {
    ShmDir dir;
    // This name is what the first call would choose, so that call has to go on to number 2. The
    // number goes inside the brackets and the extension stays at the end.
    writeFile(dir / "Report (copy).pdf", "");
    EXPECT_EQ(CopyEngine::uniqueSibling("Report.pdf", "copy", dir.path(), false),
              dir / "Report (copy 2).pdf");
    // With the last argument true the name isn't split at the dot: ".pdf" counts as part of the
    // name and the addition goes behind it. That result is still free, so it gets no number.
    EXPECT_EQ(CopyEngine::uniqueSibling("Report.pdf", "copy", dir.path(), true),
              dir / "Report.pdf (copy)");
    // A dot at the start doesn't begin an extension, otherwise the result would be "
    // (old).profile".
    EXPECT_EQ(CopyEngine::uniqueSibling(".profile", "old", dir.path(), false),
              dir / ".profile (old)");
    // An "e" with a combining accent is one character: it goes whole.
    std::string base(244, 'a');
    // The letter takes one byte and the accent two, so the base has 247 bytes. With " (copy)" and
    // ".txt" the name would come to 247 + 7 + 4 = 258, three more than the 255 allowed. Dropping
    // the accented character brings it to exactly 255.
    base += "e\xcc\x81";
    const fs::path shortened = CopyEngine::uniqueSibling(base + ".txt", "copy", dir.path(), false);
    EXPECT_EQ(shortened.filename().string(), std::string(244, 'a') + " (copy).txt");

    // The temporary name is in the same folder as the final one, so both are on the same file
    // system and a rename can put the copy in place.
    const fs::path temporary = CopyEngine::temporarySibling(dir / "Final");
    EXPECT_EQ(temporary.parent_path(), dir.path());
    const std::string name = temporary.filename().string();
    // Eight characters of prefix and eight hexadecimal digits; the search below therefore starts
    // at offset 8.
    ASSERT_EQ(name.size(), 16u);
    EXPECT_TRUE(name.starts_with(".tarsel-"));
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 8), std::string::npos);
    // Two calls for the same final path must give different names, so that two runs don't write
    // into one temporary copy.
    EXPECT_NE(temporary, CopyEngine::temporarySibling(dir / "Final"));

    fs::create_directory(dir / "folder");
    // A link to a folder is not a folder here, so the caller doesn't descend through it into a
    // place outside the tree. A missing path gives false and no exception.
    fs::create_directory_symlink(dir / "folder", dir / "to folder");
    EXPECT_TRUE(CopyEngine::isFolder(dir / "folder"));
    EXPECT_FALSE(CopyEngine::isFolder(dir / "to folder"));
    EXPECT_FALSE(CopyEngine::isFolder(dir / "missing"));
}

} // namespace
