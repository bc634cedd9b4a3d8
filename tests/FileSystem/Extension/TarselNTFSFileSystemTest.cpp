/*
 * Drives a TarselNTFSFileSystem the way its host would, with disk images standing in for block
 * devices. Probe, load and unload helpers expect the reply before the call returns, because the
 * reply fills a local that the helper hands back. Checks and formats end later through a
 * RecordingTask, which task() waits for. They take no resource argument and work on the disk
 * loaded last, so the order of the loads picks the target. Damage is written straight into the
 * image file, and outcomes are read from error codes, logged lines, a new probe or ntfs-3g's
 * tools.
 */
#include "VolumeFixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>

namespace FS = Platform::FSKit;
using namespace tarsel::test;

namespace {

// The host's side of a task: its lines and how it ended.
class RecordingTask : public FS::FSTask {
public:
    void logMessage(const std::string &line) override {
        std::lock_guard guard(lock_);
        lines_.push_back(line);
    }
    // Counts completions instead of setting a flag, so that wait() can tell a task that ended
    // twice from one that ended once.
    void didCompleteWithError(FS::FSErrno error) override {
        std::lock_guard guard(lock_);
        error_ = error;
        ++completions_;
        done_.notify_all();
    }
    // Waits for the end; the error it ended with.
    FS::FSErrno wait() {
        std::unique_lock guard(lock_);
        // The predicate is tested before sleeping, so a task that ended before wait() was called
        // is not missed. After 60 seconds without an end the count is still 0: the next check
        // fails and -1 is returned.
        done_.wait_for(guard, std::chrono::seconds(60), [&] { return completions_ > 0; });
        EXPECT_EQ(completions_, 1);
        return error_;
    }
    // Hands out a copy taken under the lock, so lines logged later don't change what a test is
    // comparing.
    std::vector<std::string> lines() {
        std::lock_guard guard(lock_);
        return lines_;
    }

private:
    std::mutex lock_;
    std::condition_variable done_;
    std::vector<std::string> lines_;
    FS::FSErrno error_ = -1;
    int completions_ = 0;
};

// A nonzero `started` means the task was refused at once, and `ended` is then -1. With `started`
// at 0, `ended` holds the error the task completed with.
struct TaskRun {
    FS::FSErrno started;
    FS::FSErrno ended;
    std::vector<std::string> lines;
};

class FileSystemTest : public VolumeTest {
protected:
    void SetUp() override { fileSystem = std::make_shared<TarselNTFSFileSystem>(); }

    std::shared_ptr<ImageResource> imageResource(const std::string &file,
                                                 const std::string &bsdName) {
        auto r = ImageResource::open(dir / file, bsdName);
        EXPECT_NE(r, nullptr);
        return r;
    }

    std::shared_ptr<ImageResource> ntfs(const std::string &file = "ntfs.img",
                                        const std::string &bsdName = "disk5s1",
                                        const std::string &label = "TESTVOL") {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void. A failed image is reported and the helper goes on.
        EXPECT_TRUE(makeNtfsImage(dir / file, 32ull << 20, label));
        return imageResource(file, bsdName);
    }

    std::shared_ptr<ImageResource> zeros(const std::string &file = "zero.img",
                                         const std::string &bsdName = "disk6s1") {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the 8 MiB file before it is opened as a resource.
        std::ofstream(dir / file, std::ios::binary) << std::string(8 << 20, '\0');
        return imageResource(file, bsdName);
    }

    FS::FSProbeResult probe(const FS::FSResourcePtr &r) {
        FS::FSProbeResult result;
        fileSystem->probeResource(r, [&](FS::FSProbeResult p, FS::FSErrno e) {
            EXPECT_EQ(e, 0);
            result = p;
        });
        return result;
    }

    std::pair<TarselNTFSVolumePtr, FS::FSErrno> loadResource(const FS::FSResourcePtr &r) {
        // The -1 stays if the reply never comes, so a missing reply can't pass for success. A
        // volume of another class would come back as null from the cast.
        std::pair<TarselNTFSVolumePtr, FS::FSErrno> result{nullptr, -1};
        fileSystem->loadResource(r, {}, [&](FS::FSVolumePtr v, FS::FSErrno e) {
            result = {std::dynamic_pointer_cast<TarselNTFSVolume>(v), e};
        });
        return result;
    }

    FS::FSErrno unload(const FS::FSResourcePtr &r) {
        FS::FSErrno error = -1;
        fileSystem->unloadResource(r, {}, [&](FS::FSErrno e) { error = e; });
        return error;
    }

    TaskRun check(std::vector<std::string> options) { return task(false, std::move(options)); }
    TaskRun format(std::vector<std::string> options) { return task(true, std::move(options)); }

    // Runs a format or a check to its end. A start that fails must carry no progress object; one
    // that succeeds must have a single unit of work.
    TaskRun task(bool isFormat, std::vector<std::string> options) {
        auto recording = std::make_shared<RecordingTask>();
        FS::FSTaskOptions taskOptions{std::move(options)};
        const FS::FSTaskStart start = isFormat ? fileSystem->startFormat(recording, taskOptions)
                                               : fileSystem->startCheck(recording, taskOptions);
        if (start.error != 0) {
            EXPECT_EQ(start.progress, nullptr);
            return {start.error, -1, recording->lines()};
        }
        EXPECT_EQ(start.progress->totalUnitCount(), 1);
        const FS::FSErrno ended = recording->wait();
        // Read right after the completion arrives, so the file system has to finish the progress
        // before it reports the end to the task.
        EXPECT_EQ(start.progress->completedUnitCount(), 1);
        return {0, ended, recording->lines()};
    }
};

// Overwrites `length` bytes at `offset` of an image.
void scribble(const std::filesystem::path &image, off_t offset, const std::string &bytes) {
    // Opened without O_TRUNC, so the rest of the image keeps its contents. A failed assertion here
    // ends only scribble(), not the calling test.
    const int fd = ::open(image.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

TEST_F(FileSystemTest, ProbeRecognisesNTFSAndNamesTheDiskByItsSerial) {
    auto disk = ntfs();
    // Byte 72 (0x48) of the NTFS boot sector starts the eight-byte volume serial number. A known
    // serial makes the identifier below predictable.
    scribble(dir / "ntfs.img", 72, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    const FS::FSProbeResult first = probe(disk);
    EXPECT_EQ(first.result(), FS::FSMatchResult::usable);
    EXPECT_EQ(first.name(), "TESTVOL");
    // Worked from the serial 01 to 08: its eight bytes come first, with 07 turned into 47 for UUID
    // version 4. Then follow the letters NTFS (4E 54 46 53), where 4E becomes 8E for the variant
    // bits, and last the serial bytes 08, 06, 04 and 02.
    const FS::FSUUID expected(std::array<uint8_t, 16>{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x47,
                                                      0x08, 0x8E, 0x54, 0x46, 0x53, 0x08, 0x06,
                                                      0x04, 0x02});
    ASSERT_TRUE(first.containerID());
    EXPECT_EQ(first.containerID()->uuid(), expected);
    EXPECT_EQ(probe(disk).containerID(), first.containerID());

    EXPECT_EQ(probe(zeros()).result(), FS::FSMatchResult::notRecognized);
    struct NotABlockDevice : FS::FSResource {};
    EXPECT_EQ(probe(std::make_shared<NotABlockDevice>()).result(),
              FS::FSMatchResult::notRecognized);
}

TEST_F(FileSystemTest, AnNTFSDiskThatCannotBeOpenedIsRecognisedWithoutAName) {
    auto disk = ntfs();
    // No master file table and no mirror of it: ntfs-3g cannot open the volume.
    std::string boot(512, '\0');
    ASSERT_EQ(::pread(::open((dir / "ntfs.img").c_str(), O_RDONLY), boot.data(), 512, 0), 512);
    // The boot sector keeps bytes per sector at offsets 11 and 12, low byte first, and sectors per
    // cluster at 13. For example, 512 times 8 gives clusters of 4096 bytes. The table positions at
    // 0x30 and 0x38 are cluster numbers, so they are multiplied by this to get byte offsets.
    const uint64_t cluster =
        uint64_t(uint8_t(boot[11]) | uint8_t(boot[12]) << 8) * uint8_t(boot[13]);
    uint64_t mft = 0, mirror = 0;
    std::memcpy(&mft, &boot[0x30], 8);
    std::memcpy(&mirror, &boot[0x38], 8);
    scribble(dir / "ntfs.img", static_cast<off_t>(mft * cluster), std::string(65536, '\0'));
    scribble(dir / "ntfs.img", static_cast<off_t>(mirror * cluster), std::string(16384, '\0'));

    const FS::FSProbeResult first = probe(disk);
    const FS::FSProbeResult second = probe(disk);
    EXPECT_EQ(first.result(), FS::FSMatchResult::recognized);
    EXPECT_EQ(first.name(), "");
    // A volume that can't be opened gets a new identifier on each of the two probes, unlike the
    // readable disk above, whose identifier repeats.
    EXPECT_NE(first.containerID(), second.containerID());

    auto [volume, error] = loadResource(disk);
    ASSERT_EQ(error, 0);
    // Loading still succeeds, so the disk can be formatted or checked. The name "NTFS" sets it
    // apart from a disk with no NTFS on it, which is called "Unformatted".
    EXPECT_TRUE(volume->isUnformatted());
    EXPECT_EQ(volume->name().data(), "NTFS");
}

TEST_F(FileSystemTest, LoadingKeepsOneVolumePerDiskAndUnloadingForgetsIt) {
    auto first = ntfs("a.img", "disk5s1");
    auto second = ntfs("b.img", "disk6s1");
    auto [v1, e1] = loadResource(first);
    auto [v2, e2] = loadResource(first);
    ASSERT_EQ(e1 + e2, 0);
    EXPECT_EQ(fileSystem->volumeCount(), 1u);
    // The second load of the same disk replaces the volume of the first, so the registry answers
    // with v2 and still counts one.
    EXPECT_EQ(fileSystem->volumeForBSDName("disk5s1"), v2);
    EXPECT_EQ(v2->name().data(), "TESTVOL");
    EXPECT_FALSE(v2->isMounted()) << "mounting waits for the activation";

    auto [v3, e3] = loadResource(second);
    ASSERT_EQ(e3, 0);
    EXPECT_EQ(fileSystem->lastResource(), second);
    EXPECT_EQ(unload(first), 0);
    EXPECT_EQ(fileSystem->lastResource(), second) << "unloading another disk leaves it";
    EXPECT_EQ(unload(second), 0);
    EXPECT_EQ(fileSystem->lastResource(), nullptr);
    EXPECT_EQ(fileSystem->volumeCount(), 0u);
    EXPECT_EQ(unload(second), 0) << "unloading what is not loaded still succeeds";
    EXPECT_EQ(fileSystem->containerStatus(), FS::FSContainerStatus::ready());

    struct NotABlockDevice : FS::FSResource {};
    auto other = std::make_shared<NotABlockDevice>();
    EXPECT_EQ(loadResource(other).second, EINVAL);
    EXPECT_EQ(unload(other), 0);
    FS::FSErrno wiped = -1;
    fileSystem->wipeResource(first, [&](FS::FSErrno e) { wiped = e; });
    EXPECT_EQ(wiped, ENOTSUP);
}

// Loading a disk again lets go of the volume loaded before for it. That volume takes its own
// lock to unmount; while it waits for it, the registry must stay free for everybody else.
TEST_F(FileSystemTest, AVolumeReplacedByALoadIsReleasedOutsideTheRegistryLock) {
    auto disk = ntfs();
    auto [first, error] = loadResource(disk);
    ASSERT_EQ(error, 0);
    // Taken while `first` still holds the volume. The reference stays good after the reset below
    // because the registry keeps the volume alive until the reload replaces it.
    TarselFairLock &busy = first->lock();
    std::promise<void> held, release;
    std::thread holder([&] {
        std::lock_guard guard(busy);
        held.set_value();
        release.get_future().wait();
    });
    // Waits until the holder owns the lock. Without this the reload could replace the volume
    // before anyone blocks it, and the loop below might never see a waiter.
    held.get_future().wait();
    first.reset(); // the registry holds the last reference
    std::thread reload([&] { loadResource(disk); });
    while (busy.waiters() == 0) // the replaced volume waits for its lock to unmount
        std::this_thread::yield();
    // Asked from another thread, so a blocked registry shows up as a timeout and doesn't hang the
    // test itself.
    auto count = std::async(std::launch::async, [&] { return fileSystem->volumeCount(); });
    // Only a registry that stays locked until the holder lets go reaches the deadline.
    const bool answered = count.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    // Must come before both joins: the holder sleeps on this promise, and the reload can't finish
    // until the holder lets the volume's lock go.
    release.set_value();
    holder.join();
    reload.join();
    EXPECT_TRUE(answered) << "the registry was locked while a volume waited for its own lock";
    EXPECT_EQ(count.get(), 1u);
}

TEST_F(FileSystemTest, ADiskWithoutNTFSLoadsForMaintenanceOnly) {
    auto [volume, error] = loadResource(zeros());
    ASSERT_EQ(error, 0);
    EXPECT_TRUE(volume->isUnformatted());
    EXPECT_EQ(volume->name().data(), "Unformatted");
    FS::FSErrno activated = -1;
    volume->activate({}, [&](FS::FSItemPtr, FS::FSErrno e) { activated = e; });
    EXPECT_EQ(activated, EINVAL);
}

TEST_F(FileSystemTest, ChecksReportThroughTheTask) {
    TaskRun none = check({});
    // A check without a loaded disk does start, and reports ENXIO through the task. A format in
    // the same state is refused at the start.
    EXPECT_EQ(none.ended, ENXIO);
    EXPECT_EQ(none.lines,
              std::vector<std::string>{"No NTFS resource has been loaded, so it can't be checked"});

    auto disk = ntfs();
    ASSERT_EQ(loadResource(disk).second, 0);
    TaskRun quick = check({"-q", "-y"});
    EXPECT_EQ(quick.ended, 0);
    EXPECT_EQ(quick.lines, std::vector<std::string>{"The NTFS volume passed the check"});

    TaskRun full = check({});
    EXPECT_EQ(full.ended, 0);
    ASSERT_FALSE(full.lines.empty());
    EXPECT_EQ(full.lines.back(), "The NTFS volume passed the check");
    EXPECT_GT(full.lines.size(), 2u) << "the bridge's own lines come first";

    // A zeroed backup boot sector: a check finds it, a repair mends it.
    scribble(dir / "ntfs.img", (32ll << 20) - 512, std::string(512, '\0'));
    TaskRun found = check({});
    EXPECT_EQ(found.ended, EILSEQ);
    EXPECT_EQ(found.lines.back(), "Problems found. A repair can fix them.");
    TaskRun repaired = check({"-y", "-d"});
    EXPECT_EQ(repaired.ended, 0);
    EXPECT_EQ(repaired.lines.back(), "The NTFS volume was repaired.");
    // A second check reads the image again, which shows that the repair reached the disk and
    // wasn't merely reported.
    EXPECT_EQ(check({}).ended, 0);

    // Loading the blank disk makes it the target of the checks that follow. Its default name,
    // disk6s1, differs from that of the NTFS disk, so it doesn't replace that volume.
    auto [blank, e] = loadResource(zeros());
    ASSERT_EQ(e, 0);
    TaskRun notNTFS = check({"-q"});
    EXPECT_EQ(notNTFS.ended, EINVAL);
    EXPECT_EQ(notNTFS.lines,
              std::vector<std::string>{"Unable to parse the NTFS volume (errno 22)"});
    TaskRun unreadable = check({});
    EXPECT_EQ(unreadable.ended, EINVAL);
    EXPECT_EQ(unreadable.lines.back(), "Tarsel couldn't read this volume's structure.");
}

TEST_F(FileSystemTest, ARepairWaitsWhileTheDiskIsMountedWithWriteAccessHere) {
    auto disk = ntfs();
    auto [volume, error] = loadResource(disk);
    ASSERT_EQ(error, 0);
    volume->activate({}, [](FS::FSItemPtr, FS::FSErrno e) { ASSERT_EQ(e, 0); });
    // Refused at the start, so the task never runs. The same option is accepted further down, once
    // the mount is read-only.
    EXPECT_EQ(check({"-y"}).started, EBUSY);
    EXPECT_EQ(check({}).ended, 0) << "a check only reads";
    EXPECT_EQ(check({"-q", "-y"}).ended, 0) << "a quick check only reads";
    EXPECT_EQ(format({}).started, EBUSY);

    // The writable mount has to go first; the activation after it then mounts the same volume
    // again with the read-only option.
    volume->unmountIfNeeded();
    volume->activate({{"-o", "rdonly"}}, [](FS::FSItemPtr, FS::FSErrno e) { ASSERT_EQ(e, 0); });
    EXPECT_EQ(check({"-y"}).ended, 0) << "nothing here writes a read-only mount back";
}

TEST_F(FileSystemTest, FormatsTheLastLoadedDisk) {
    EXPECT_EQ(format({}).started, ENXIO);
    auto blank = zeros();
    ASSERT_EQ(loadResource(blank).second, 0);
    LogCapture log;
    // The value after -p must be skipped as that option's argument, and the label still be found
    // behind it. Without -F the format is a quick one.
    TaskRun formatted = format({"-p", "abc", "-L", "Fresh"});
    EXPECT_EQ(formatted.ended, 0);
    EXPECT_EQ(formatted.lines.back(), "Formatted as NTFS.");
    EXPECT_EQ(log.count("Formatting disk6s1 as NTFS (quick=1)"), 1u);
    EXPECT_EQ(probe(blank).name(), "Fresh");
    // Lets ntfs-3g's own tool judge the new volume; -n keeps it from changing the image.
    const CommandResult fix = runCommand({"ntfsfix", "-n", (dir / "zero.img").string()});
    EXPECT_EQ(fix.exitCode, 0) << fix.output;

    TaskRun full = format({"-F", "-L"});
    EXPECT_EQ(full.ended, 0);
    EXPECT_EQ(log.count("Formatting disk6s1 as NTFS (quick=0)"), 1u);
    EXPECT_EQ(probe(blank).name(), "") << "-L without a value formats without a label";

    // The change of access is followed by a new load. The format then starts normally and fails
    // with EROFS through the task.
    blank->setWritable(false);
    auto [readOnly, e] = loadResource(blank);
    ASSERT_EQ(e, 0);
    TaskRun refused = format({});
    EXPECT_EQ(refused.ended, EROFS);
    EXPECT_EQ(refused.lines.back(), "Tarsel couldn't format this volume as NTFS.");
}

TEST_F(FileSystemTest, AHibernatedWindowsIsExplainedAndNotRepaired) {
    auto disk = ntfs();
    auto [volume, error] = loadResource(disk);
    ASSERT_EQ(error, 0);
    FS::FSItemPtr root;
    volume->activate({}, [&](FS::FSItemPtr item, FS::FSErrno e) {
        ASSERT_EQ(e, 0);
        root = item;
    });
    FS::FSItemSetAttributesRequest request;
    volume->createItem(
        name("hiberfil.sys"), FS::FSItemType::file, root, request,
        [&](FS::FSItemPtr file, FS::FSFileName, FS::FSErrno e) {
            ASSERT_EQ(e, 0);
            std::string header(8192, '\0');
            // Four characters replace four zeros, so the header stays 8192 bytes long. The "hibr"
            // signature at the start of hiberfil.sys is what marks Windows as hibernated.
            header.replace(0, 4, "hibr");
            volume->writeContents(
                std::span(reinterpret_cast<const uint8_t *>(header.data()), header.size()), file, 0,
                [](size_t, FS::FSErrno e2) { EXPECT_EQ(e2, 0); });
        });
    // The file has to be on the disk and the writable mount gone before the checks. Otherwise the
    // repair's EBUSY could come from the mount and not from the hibernation.
    ASSERT_EQ(volume->unmountIfNeeded(), 0);

    TaskRun quick = check({"-q"});
    EXPECT_EQ(quick.ended, 0);
    ASSERT_EQ(quick.lines.size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests how the line begins.
    EXPECT_EQ(quick.lines[0].rfind("Windows is hibernated.", 0), 0u) << quick.lines[0];

    TaskRun repair = check({"-y"});
    // The refusal arrives as the end of a started task, whereas a writable mount is refused in
    // `started`.
    EXPECT_EQ(repair.ended, EBUSY);
    ASSERT_EQ(repair.lines.size(), 1u) << "only the bridge's explanation";
    EXPECT_NE(repair.lines[0].find("Windows is hibernated on this drive"), std::string::npos);
}

} // namespace
