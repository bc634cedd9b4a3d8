#include "Platform/DiskArbitration/UDisksSession.h"

#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/FSKit/FSClient.h"

#include "Platform/System/ExternalDisks.h"

#include "MountHelpers.h"
#include "TestDrive.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using namespace Platform::DiskArbitration;
using tarsel::test::TestDrive;
using ::testing::Contains;

constexpr auto patience = std::chrono::seconds(60); // only a hang reaches this

// The image a loop device (or a partition of one) shows right now, as udisks2 reports it.
std::string backingOf(const std::string &name) {
    auto connection = UDisksConnection::shared();
    auto record = connection ? connection->block(name) : std::nullopt;
    return record ? record->loopBackingFile : std::string();
}

// Disk events a session delivered, for waiting on. Other tests attach and detach loop devices
// meanwhile, and a number one of them freed is soon taken again: an event counts for a test only
// when it names the test's image (appeared, changed), or comes after one that did (gone).
class Events {
public:
    void add(const std::string &event, const std::string &image) {
        std::lock_guard lock(mutex_);
        events_.push_back(event + " " + image);
        changed_.notify_all();
    }
    // The position of `event` for `image` at or after `from`; -1 when it does not come.
    int waitFor(const std::string &event, const std::string &image = "", int from = 0) {
        std::unique_lock lock(mutex_);
        int found = -1;
        changed_.wait_for(lock, patience, [&] {
            for (size_t i = from; i < events_.size(); ++i) {
                if (events_[i] == event + " " + image) {
                    found = static_cast<int>(i);
                    return true;
                }
            }
            return false;
        });
        return found;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_;
};

// Runs a request and waits for its one answer.
template <typename Start> std::optional<Dissenter> answerOf(Start start) {
    auto promise = std::make_shared<std::promise<std::optional<Dissenter>>>();
    auto answer = promise->get_future();
    start([promise](std::optional<Dissenter> d) { promise->set_value(std::move(d)); });
    if (answer.wait_for(std::chrono::seconds(150)) != std::future_status::ready) {
        ADD_FAILURE() << "no answer";
        return Dissenter{0, "no answer"};
    }
    return answer.get();
}

class UDisksSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tarsel::test::isRoot()) {
            GTEST_SKIP() << "needs root";
        }
        // Requests wait for udisks2 on its reports alone here, not for a busy machine's clock.
        session = makeUDisksSession(
            {.isModuleEnabled = [this](std::string_view) { return tarselEnabled; },
             .readyWait = std::chrono::duration_cast<std::chrono::milliseconds>(patience)});
        ASSERT_TRUE(session) << "udisks2 does not answer: run scripts/services start";
        session->onDiskAppeared([this](const Disk &d) {
            events.add("appeared " + d.bsdName(), backingOf(d.bsdName()));
        });
        session->onDiskDisappeared(
            [this](const Disk &d) { events.add("gone " + d.bsdName(), ""); });
        session->onDescriptionChanged([this](const Disk &d, const std::vector<std::string> &k) {
            for (const auto &key : k) {
                events.add("changed " + d.bsdName() + " " + key, backingOf(d.bsdName()));
            }
        });
        session->setDispatchQueue(Platform::Dispatch::makeSerialQueue("test.diskarbitration"));
    }

    // Waits until udisks2 has probed the file system of the drive's partition.
    std::optional<Description> describedVolume(const TestDrive &drive, int partition) {
        const std::string name = drive.partition(partition);
        std::optional<Description> description;
        tarsel::test::waitUntil(
            [&] {
                description = session->copyDescription(Disk(name));
                return description && description->volumeMountable &&
                       backingOf(name) == drive.image().string();
            },
            patience);
        return description;
    }

    // Waits until the image is attached nowhere (a detached loop device lets go of its file
    // once the last opener has closed it).
    static bool detached(const TestDrive &drive) {
        return tarsel::test::waitUntil(
            [&] {
                return tarsel::test::runCommand(
                           {"losetup", "-n", "-O", "NAME", "-j", drive.image().string()})
                    .output.empty();
            },
            patience);
    }

    std::optional<Dissenter> mount(const std::string &name, std::vector<std::string> args = {}) {
        return answerOf([&](Completion c) { session->mount(Disk(name), args, c); });
    }
    std::optional<Dissenter> unmount(const std::string &name, UnmountOptions options = {}) {
        return answerOf([&](Completion c) { session->unmount(Disk(name), options, c); });
    }
    std::optional<Dissenter> eject(const std::string &name) {
        return answerOf([&](Completion c) { session->eject(Disk(name), c); });
    }

    bool tarselEnabled = false;
    SessionPtr session;
    Events events;
    tarsel::test::TempDir dir;
};

TEST_F(UDisksSessionTest, FollowsADriveFromAttachingToDetaching) {
    ASSERT_TRUE(tarsel::test::makeMBRImage(dir / "mbr.img"));
    auto drive = std::make_unique<TestDrive>(dir / "mbr.img", false);
    ASSERT_FALSE(drive->disk().empty());
    const std::string disk = drive->disk();
    const std::string image = drive->image().string();
    const int attached = events.waitFor("appeared " + disk, image);
    EXPECT_GE(attached, 0);
    ASSERT_TRUE(drive->addPartitions());
    EXPECT_GE(events.waitFor("appeared " + drive->partition(1), image), 0);
    EXPECT_GE(events.waitFor("appeared " + drive->partition(2), image), 0);

    auto whole = session->copyDescription(Disk(disk));
    ASSERT_TRUE(whole);
    EXPECT_FALSE(whole->deviceInternal);
    EXPECT_TRUE(whole->mediaEjectable);
    EXPECT_TRUE(whole->mediaRemovable);
    EXPECT_TRUE(whole->mediaWhole);
    EXPECT_EQ(whole->deviceProtocol, "USB");
    EXPECT_EQ(whole->deviceModel, Platform::testDriveModel);
    auto ntfs = describedVolume(*drive, 1);
    ASSERT_TRUE(ntfs);
    EXPECT_EQ(ntfs->volumeKind, "ntfs");
    EXPECT_EQ(ntfs->volumeName, "MBR NTFS");
    EXPECT_EQ(ntfs->wholeDiskBSDName, disk);
    EXPECT_FALSE(ntfs->mediaWhole);
    EXPECT_EQ(session->copyWholeDisk(Disk(drive->partition(1))), Disk(disk));
    auto ext = describedVolume(*drive, 2);
    ASSERT_TRUE(ext);
    EXPECT_EQ(ext->volumeKind, "ext4");

    EXPECT_EQ(mount(drive->partition(2)), std::nullopt);
    EXPECT_GE(events.waitFor("changed " + drive->partition(2) + " volumePath", image), 0);
    auto mounted = session->copyDescription(Disk(drive->partition(2)));
    ASSERT_TRUE(mounted && mounted->volumePath);
    EXPECT_TRUE(mounted->volumePath->starts_with("/media/root/MBR EXT")) << *mounted->volumePath;
    EXPECT_TRUE(tarsel::test::findMountLine(*mounted->volumePath));
    EXPECT_EQ(unmount(drive->partition(2)), std::nullopt);
    EXPECT_FALSE(session->copyDescription(Disk(drive->partition(2)))->volumePath);

    drive.reset();
    EXPECT_GE(events.waitFor("gone " + disk, "", attached), 0);
}

TEST_F(UDisksSessionTest, NTFSMountsThroughTheSystemDriverReadOnlyWhileTarselIsOff) {
    ASSERT_TRUE(tarsel::test::makeGPTImage(dir / "gpt.img"));
    TestDrive drive(dir / "gpt.img");
    ASSERT_FALSE(drive.disk().empty());
    ASSERT_TRUE(describedVolume(drive, 2));
    EXPECT_EQ(mount(drive.partition(2)), std::nullopt);
    auto path = session->copyDescription(Disk(drive.partition(2)))->volumePath;
    ASSERT_TRUE(path);
    auto line = tarsel::test::findMountLine(*path);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fsType, "fuseblk");
    EXPECT_TRUE(tarsel::test::hasOption(line->options, "ro")) << line->options;
    EXPECT_EQ(unmount(drive.partition(2), {.whole = true}), std::nullopt);
    EXPECT_FALSE(session->copyDescription(Disk(drive.partition(2)))->volumePath);
}

// Whether udisks2 will run Tarsel's file system here (scripts/install sets it up).
bool tarselInstalled() {
    auto filesystems = tarsel::test::readFile("/etc/filesystems");
    auto options = tarsel::test::readFile("/etc/udisks2/mount_options.conf");
    return Platform::FSKit::FSClient().isModuleEnabled("tarsel") && filesystems &&
           filesystems->find("tarsel\n") != std::string::npos && options &&
           options->find("tarsel_allow=") != std::string::npos;
}

TEST_F(UDisksSessionTest, NTFSMountsThroughTarselReadAndWriteOrReadOnly) {
    if (!tarselInstalled()) {
        GTEST_SKIP() << "Tarsel's file system is not installed: run scripts/install";
    }
    tarselEnabled = true;
    ASSERT_TRUE(tarsel::test::makeMBRImage(dir / "mbr.img"));
    TestDrive drive(dir / "mbr.img");
    ASSERT_TRUE(describedVolume(drive, 1));
    const std::string name = drive.partition(1);

    ASSERT_EQ(mount(name), std::nullopt);
    auto path = session->copyDescription(Disk(name))->volumePath;
    ASSERT_TRUE(path);
    auto line = tarsel::test::findMountLine(*path);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fsType, "fuseblk.tarsel");
    EXPECT_TRUE(tarsel::test::hasOption(line->options, "rw")) << line->options;
    EXPECT_TRUE(tarsel::test::hasOption(line->superOptions, "allow_other")) << line->superOptions;

    // A forced unmount of a busy volume lets go lazily: what was written still reaches the disk.
    const int fd = ::open((*path + "/kept.txt").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "kept\n", 5), 5);
    EXPECT_EQ(unmount(name), (Dissenter{0xC010, "Resource busy"}));
    EXPECT_EQ(unmount(name, {.force = true}), std::nullopt);
    ::close(fd);
    EXPECT_TRUE(tarsel::test::waitUntil(
        [&] { return tarsel::test::findProcesses("mount.tarsel", "/dev/" + name).empty(); },
        patience));
    EXPECT_EQ(tarsel::test::runCommand({"ntfscat", "/dev/" + name, "kept.txt"}).output, "kept\n");

    ASSERT_EQ(mount(name, {"rdonly"}), std::nullopt);
    path = session->copyDescription(Disk(name))->volumePath;
    ASSERT_TRUE(path);
    line = tarsel::test::findMountLine(*path);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fsType, "fuseblk.tarsel");
    EXPECT_TRUE(tarsel::test::hasOption(line->options, "ro")) << line->options;
    EXPECT_EQ(unmount(name), std::nullopt);
}

TEST_F(UDisksSessionTest, ABusyVolumeRefusesToUnmountUntilForced) {
    ASSERT_TRUE(tarsel::test::makeMBRImage(dir / "mbr.img"));
    TestDrive drive(dir / "mbr.img");
    ASSERT_FALSE(drive.disk().empty());
    ASSERT_TRUE(describedVolume(drive, 2));
    ASSERT_EQ(mount(drive.partition(2)), std::nullopt);
    auto path = session->copyDescription(Disk(drive.partition(2)))->volumePath;
    ASSERT_TRUE(path);
    const int fd = ::open((*path + "/open.txt").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);

    EXPECT_EQ(unmount(drive.partition(2)), (Dissenter{0xC010, "Resource busy"}));
    EXPECT_EQ(eject(drive.disk()), (Dissenter{0xC010, "Resource busy"}));
    EXPECT_EQ(unmount(drive.partition(2), {.force = true}), std::nullopt);
    // Another test's drive of the same label may be mounted at the same path by now.
    const auto line = tarsel::test::findMountLine(*path);
    EXPECT_TRUE(!line || line->source != "/dev/" + drive.partition(2)) << line->source;
    ::close(fd);
}

TEST_F(UDisksSessionTest, EjectDetachesATestDriveAndRefusesTheSystemDisk) {
    ASSERT_TRUE(tarsel::test::makeGPTImage(dir / "gpt.img"));
    TestDrive drive(dir / "gpt.img");
    ASSERT_FALSE(drive.disk().empty());
    ASSERT_TRUE(describedVolume(drive, 2));
    ASSERT_EQ(mount(drive.partition(2)), std::nullopt);
    EXPECT_EQ(eject(drive.partition(2)), std::nullopt);
    EXPECT_TRUE(detached(drive));

    // A loop device over an image nobody listed is no drive.
    tarsel::test::makeNtfsImage(dir / "plain.img", 16 << 20);
    tarsel::test::LoopDevice plain(dir / "plain.img");
    const std::string plainName = fs::path(plain.device()).filename().string();
    const std::string plainImage = fs::canonical(dir / "plain.img").string();
    ASSERT_TRUE(
        tarsel::test::waitUntil([&] { return backingOf(plainName) == plainImage; }, patience));
    auto notADrive = eject(plainName);
    ASSERT_TRUE(notADrive);
    EXPECT_EQ(notADrive->status, statusForErrno(EPERM));
    EXPECT_EQ(backingOf(plainName), plainImage);

    // (A disk the kernel has but udisks2 does not describe is left out: requests wait for it.)
    for (const auto &system : Platform::ExternalDisks().systemDisks()) {
        if (!session->copyDescription(Disk(system))) {
            continue;
        }
        auto refused = eject(system);
        ASSERT_TRUE(refused) << system;
        EXPECT_EQ(refused->status, statusForErrno(EPERM));
        EXPECT_TRUE(fs::exists("/sys/class/block/" + system));
    }
}

// The kernel has a partition's node as soon as partx made it; udisks2 publishes and probes it a
// moment later. A mount asked for at once waits for udisks2 and mounts it.
TEST_F(UDisksSessionTest, APartitionMountsRightAfterItsDriveIsAttached) {
    ASSERT_TRUE(tarsel::test::makeMBRImage(dir / "mbr.img"));
    TestDrive drive(dir / "mbr.img");
    ASSERT_FALSE(drive.disk().empty());
    const std::string name = drive.partition(1);
    EXPECT_TRUE(session->diskFromBSDName(name));
    const auto refused = mount(name);
    EXPECT_EQ(refused, std::nullopt) << (refused && refused->statusString ? *refused->statusString : "");
    auto mounted = session->copyDescription(Disk(name));
    ASSERT_TRUE(mounted && mounted->volumePath);
    auto line = tarsel::test::findMountLine(*mounted->volumePath);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fsType, "fuseblk"); // NTFS, through the system driver while Tarsel is off
    EXPECT_EQ(unmount(name), std::nullopt);
}

TEST_F(UDisksSessionTest, AnUnknownDiskIsNoLongerConnected) {
    EXPECT_EQ(session->diskFromBSDName("nosuchdisk0"), std::nullopt);
    EXPECT_EQ(session->copyDescription(Disk("nosuchdisk0")), std::nullopt);
    EXPECT_EQ(mount("nosuchdisk0"),
              (Dissenter{notFoundStatus, "The drive nosuchdisk0 is no longer connected."}));
}

} // namespace
