/*
 * Drives a volume through activation, use and deactivation, and checks what each stage leaves
 * behind: access mode, settings, statistics, pending changes and the reason for a read-only
 * fallback. Most tests load an image once and may activate the same volume several times, so state
 * carried from one activation to the next would show. Written data is judged from outside by
 * running ntfscat on the image. The termination test instead builds its own volume in a child
 * process that dies by a signal, and the hibernation tests prepare the disk through a first mount.
 */
#include "VolumeFixture.h"

#include "Platform/System/OSVersion.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace FS = Platform::FSKit;
using namespace tarsel::test;

namespace {

// The OS version override is global to the process, so it is cleared after each test; otherwise a
// version set by one case would decide the outcome of later tests.
class VolumeLifecycleTest : public VolumeTest {
protected:
    void TearDown() override { Platform::setOSVersionForTesting(std::nullopt); }
};

TEST_F(VolumeLifecycleTest, OptionsAndTheHostsRequestChooseTheAccess) {
    struct Case {
        std::vector<std::string> options;
        uint64_t requested;
        Platform::OSVersion os;
        bool readOnly;
    };
    // The last two cases differ only in the OS version: the host's read-only request counts on
    // 26.4 and is ignored on 26.3. The option cases cover a list in a separate argument, where
    // rdonly after rw still gives read-only, and the value attached directly to -o.
    const std::vector<Case> cases = {
        {{}, 0, {26, 4, 0}, false},
        {{"-o", "rw,rdonly"}, 0, {26, 4, 0}, true},
        {{"-ordonly"}, 0, {26, 4, 0}, true},
        {{}, TarselRequestedMountReadOnly, {26, 4, 0}, true},
        {{}, TarselRequestedMountReadOnly, {26, 3, 0}, false},
    };
    load();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto &c : cases) {
        // Version and request are set before activate, which decides the access; each case
        // overwrites both, so nothing is inherited from the case before.
        Platform::setOSVersionForTesting(c.os);
        volume->setRequestedMountOptions(c.requested);
        ASSERT_EQ(activate(c.options), 0);
        EXPECT_EQ(volume->isReadOnly(), c.readOnly);
        EXPECT_EQ(volume->readOnlyReason(), "") << "it serves what was asked for";
        EXPECT_EQ(volume->hasFlushTimer(), !c.readOnly)
            << "the write-out runs only with write access";
        auto [file, error] = create("probe.txt");
        EXPECT_EQ(error, c.readOnly ? EROFS : 0);
        if (file) {
            // All cases share one image, and the first and last are both writable, so the probe
            // must go or the last create would meet an existing name.
            EXPECT_EQ(remove(file, "probe.txt"), 0);
        }
        EXPECT_EQ(deactivate(), 0);
        EXPECT_FALSE(volume->isMounted());
    }
}

TEST_F(VolumeLifecycleTest, ALaterActivationStartsFromTheInitialSettings) {
    load();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(activate({"-o", "rdonly,uid=501,gid=20,umask=077"}), 0);
    EXPECT_TRUE(volume->isReadOnly());
    // Shows that the first options really took effect; without that, the defaults checked after
    // the second activation would prove nothing.
    EXPECT_EQ(attributes(root).first.uid(), 501u);
    ASSERT_EQ(deactivate(), 0);

    ASSERT_EQ(activate({}), 0);
    EXPECT_FALSE(volume->isReadOnly()) << "an earlier read-only wish must not carry over";
    const auto settings = volume->mountSettings();
    EXPECT_EQ(settings, TarselMountOptions{});
    auto [attrs, error] = attributes(root);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(attrs.uid(), 99u);
    EXPECT_EQ(attrs.gid(), 99u);
    // 040777 is the directory type bit 040000 plus permissions 0777, so the earlier umask of 077
    // no longer takes anything away.
    EXPECT_EQ(attrs.mode(), 040777u);
}

TEST_F(VolumeLifecycleTest, ActivationIsIdempotentAndNamesTheVolumeAfterItsLabel) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    // A copy is kept because activate overwrites root with the item from its reply.
    const FS::FSItemPtr first = root;
    EXPECT_EQ(volume->name().data(), "TESTVOL");
    ASSERT_EQ(activate({"-o", "rdonly"}), 0);
    EXPECT_EQ(root, first);
    EXPECT_FALSE(volume->isReadOnly()) << "a mounted volume is not mounted again";
    EXPECT_GT(volume->clusterSize(), 0u);
    EXPECT_TRUE(volume->koioEnabled());
}

TEST_F(VolumeLifecycleTest, OperationsOfAnUnmountedVolumeAnswerENXIO) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("a.txt");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(deactivate(), 0);
    EXPECT_EQ(attributes(file).second, ENXIO);
    EXPECT_EQ(read(file, 10).second, ENXIO);
    EXPECT_EQ(write(file, "x"), ENXIO);
    // An open for writing answers EROFS here, not ENXIO, and a sync with nothing mounted succeeds.
    // Callers see these different answers, so they are pinned separately.
    EXPECT_EQ(open(file, FS::FSVolumeOpenModesWrite), EROFS);
    EXPECT_EQ(sync(), 0);
    const FS::FSStatFSResult statistics = volume->volumeStatistics();
    EXPECT_EQ(statistics.fileSystemTypeName, "tarsel");
    // The type name is known without a mount, while the block counts are zero.
    EXPECT_EQ(statistics.totalBlocks, 0u);
    EXPECT_EQ(deactivate(), 0) << "unmounting twice is harmless";
}

TEST_F(VolumeLifecycleTest, PendingChangesAreWrittenOutOnlyWhenThereAreAny) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    // Drains whatever the mount itself left pending, so that the counter read next is a steady
    // baseline.
    ASSERT_EQ(sync(), 0);
    const int flushesBefore = resource->flushes();
    // Calls the write-out directly, so the test need not wait for the timer.
    volume->flushDirtyMetadata();
    EXPECT_EQ(resource->flushes(), flushesBefore) << "nothing pending, nothing written";

    auto [file, error] = create("pending.txt");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(write(file, "written out by the timer"), 0);
    volume->flushDirtyMetadata();
    EXPECT_GT(resource->flushes(), flushesBefore);
    // The volume is still mounted here: ntfscat sees only what has reached the image, so this
    // proves that the write-out did the work and not a later unmount.
    const CommandResult cat = runCommand({"ntfscat", image().string(), "pending.txt"});
    EXPECT_EQ(cat.exitCode, 0) << cat.output;
    EXPECT_EQ(cat.output, "written out by the timer");
}

TEST_F(VolumeLifecycleTest, AFailedDeviceFlushIsReportedBySyncAndUnmount) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    LogCapture log;
    auto [file, error] = create("lost.txt");
    ASSERT_EQ(error, 0);
    // The failure stays in force for the rest of the test, which takes sync, the periodic
    // write-out and the unmount through it in turn.
    resource->failFlushes(FS::FSError::posix(EIO, "drive pulled"));
    EXPECT_EQ(sync(), EIO);

    // Gives the write-out something pending, since it does nothing otherwise. It has no reply to
    // carry an error, so the failure is looked for in the log.
    ASSERT_EQ(write(file, "more"), 0);
    volume->flushDirtyMetadata();
    EXPECT_EQ(log.count("Periodic write-out failed"), 1u);

    ASSERT_EQ(write(file, "and more"), 0);
    // The error is reported, yet the volume still ends up unmounted: a failed flush must not leave
    // it half mounted.
    EXPECT_EQ(deactivate(), EIO);
    EXPECT_FALSE(volume->isMounted());
}

TEST_F(VolumeLifecycleTest, StatisticsComeFromTheBridge) {
    load();
    ASSERT_FALSE(HasFatalFailure());
    FS::FSStatFSResult before = volume->volumeStatistics();
    EXPECT_EQ(before.fileSystemTypeName, "tarsel");
    // Before activation there is no cluster size to report, so the block size is 0 although the
    // type name is already filled in.
    EXPECT_EQ(before.blockSize, 0u);
    ASSERT_EQ(activate(), 0);
    const FS::FSStatFSResult statistics = volume->volumeStatistics();
    EXPECT_EQ(statistics.blockSize, volume->clusterSize());
    EXPECT_EQ(statistics.ioSize, 1048576u);
    EXPECT_EQ(statistics.totalBytes, statistics.totalBlocks * statistics.blockSize);
    // Used, free and total blocks must add up, and the byte figures must be the block figures
    // times the block size.
    EXPECT_EQ(statistics.usedBlocks, statistics.totalBlocks - statistics.freeBlocks);
    EXPECT_EQ(statistics.availableBytes, statistics.freeBlocks * statistics.blockSize);
    EXPECT_GT(statistics.freeBlocks, 0u);
    EXPECT_GT(statistics.totalFiles, statistics.freeFiles);
}

} // namespace

namespace {

// The process ends on SIGTERM only after the volume wrote its pending changes out. The child
// re-runs this test up to the statement (threadsafe death tests), finding the parent's image
// through the environment.
TEST(VolumeTermination, SigtermWritesPendingChangesOutAndEndsTheProcess) {
    // In this style the child starts the program afresh and runs the test body again, rather than
    // continuing from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const char *variable = "TARSEL_TEST_TERMINATION_IMAGE";
    std::unique_ptr<TempDir> dir;
    std::filesystem::path image;
    // Only the child finds the variable set. It then leaves `dir` empty, so it neither formats the
    // image again nor removes the parent's directory.
    if (const char *shared = std::getenv(variable)) {
        image = shared;
    } else {
        dir = std::make_unique<TempDir>();
        image = *dir / "ntfs.img";
        ASSERT_TRUE(makeNtfsImage(image, 32ull << 20));
        setenv(variable, image.c_str(), 1);
    }
    // The child must die of SIGTERM itself, so a plain exit after the write-out would fail. The
    // pause loop keeps the statement from returning if raise comes back first, which would also
    // count as a failure. The volume is never synced or deactivated here, leaving the signal as
    // the only trigger for the write-out.
    EXPECT_EXIT(
        {
            auto resource = ImageResource::open(image, "disk7s1");
            auto fileSystem = std::make_shared<TarselNTFSFileSystem>();
            FS::FSVolumePtr loaded;
            fileSystem->loadResource(resource, {},
                                     [&](FS::FSVolumePtr v, FS::FSErrno) { loaded = v; });
            auto volume = std::dynamic_pointer_cast<TarselNTFSVolume>(loaded);
            FS::FSItemPtr root;
            volume->activate({}, [&](FS::FSItemPtr item, FS::FSErrno) { root = item; });
            FS::FSItemSetAttributesRequest request;
            FS::FSItemPtr file;
            volume->createItem(
                FS::FSFileName::nameWithString("stopped.txt"), FS::FSItemType::file, root, request,
                [&](FS::FSItemPtr item, FS::FSFileName, FS::FSErrno) { file = item; });
            const std::string text = "written out on SIGTERM";
            volume->writeContents(
                std::span(reinterpret_cast<const uint8_t *>(text.data()), text.size()), file, 0,
                [](size_t, FS::FSErrno) {});
            std::raise(SIGTERM);
            for (;;)
                pause();
        },
        ::testing::KilledBySignal(SIGTERM), "");
    // Without this, a repeated run in the same process would take itself for the child and look
    // for an image whose directory is gone.
    unsetenv(variable);
    const CommandResult cat = runCommand({"ntfscat", image.string(), "stopped.txt"});
    EXPECT_EQ(cat.output, "written out on SIGTERM");
    const CommandResult check = runCommand({"ntfsfix", "-n", image.string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

} // namespace

namespace {

// Windows hibernated on the disk: a hiberfil.sys that begins with "hibr", written here through
// the volume itself.
class HibernatedTest : public VolumeTest {
protected:
    void SetUp() override {
        mount();
        ASSERT_FALSE(HasFatalFailure());
        auto [file, error] = create("hiberfil.sys");
        ASSERT_EQ(error, 0);
        std::string header(8192, '\0');
        // Replaces four bytes with four, so the file stays 8192 bytes long.
        header.replace(0, 4, "hibr");
        ASSERT_EQ(write(file, header), 0);
        // Needed because activating a mounted volume changes nothing; the tests must start from a
        // fresh activation that finds the file on disk.
        ASSERT_EQ(deactivate(), 0);
    }
};

TEST_F(HibernatedTest, AMountWithWriteAccessFallsBackToReadOnly) {
    LogCapture log;
    // The fallback counts as success: activate answers 0, and the caller learns of it through
    // isReadOnly and readOnlyReason.
    ASSERT_EQ(activate(), 0);
    EXPECT_TRUE(volume->isReadOnly());
    EXPECT_FALSE(volume->hasFlushTimer());
    EXPECT_EQ(log.count("Volume fell back to a read-only mount"), 1u);
    EXPECT_EQ(create("new.txt").second, EROFS);
    // What the host tells the user when it mounts the volume read-only in the kernel.
    EXPECT_EQ(volume->readOnlyReason(), "Windows is hibernated on it. Shut Windows down "
                                        "completely (not Sleep or Hibernate) to write to it.");
    // Unmounting also clears the reason, so the empty string after the next activation is not just
    // a leftover.
    ASSERT_EQ(deactivate(), 0);
    EXPECT_EQ(volume->readOnlyReason(), "");
    ASSERT_EQ(activate({"-o", "rdonly"}), 0); // read-only was asked for: nothing to explain
    EXPECT_EQ(volume->readOnlyReason(), "");
}

} // namespace
