/*
 * Exercises file contents, open handles, the volume label and extended attributes on a mounted
 * NTFS image. Tests mount or activate the volume, act through fixture helpers that return the
 * error of the reply, and in places look into the TarselNTFSItem behind an item to see its handle
 * and open count. Where the stored result matters, the volume is deactivated first and ntfs-3g's
 * tools read or change the image. Items are looked up again after such a remount.
 */
#include "VolumeFixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace FS = Platform::FSKit;
using namespace tarsel::test;

namespace {

using IOTest = VolumeTest;

// Empty text yields an empty value, which is not the same as std::nullopt: the first stores an
// attribute of no bytes, the second removes the attribute.
std::optional<FS::FSData> bytes(const std::string &text) {
    return FS::FSData(text.begin(), text.end());
}

TEST_F(IOTest, OpensShareOneHandleUntilTheLastClose) {
    mount();
    // A fatal assertion inside a helper leaves only the helper, so the test has to ask whether one
    // failed before it uses the volume.
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("shared.txt");
    ASSERT_EQ(error, 0);
    auto *ntfs = static_cast<TarselNTFSItem *>(file.get());
    ASSERT_EQ(open(file), 0);
    ntfsb_file *handle = ntfs->file;
    ASSERT_NE(handle, nullptr);
    // Asks for reading only, yet must join the handle already open. The count goes to 2, and the
    // two closes below bring it to 1, which keeps the handle, and to 0, which frees it.
    ASSERT_EQ(open(file, FS::FSVolumeOpenModesRead), 0);
    EXPECT_EQ(ntfs->file, handle);
    EXPECT_EQ(ntfs->openCount, 2u);
    ASSERT_EQ(write(file, "through the handle"), 0);
    EXPECT_EQ(close(file), 0);
    EXPECT_EQ(ntfs->file, handle);
    EXPECT_EQ(close(file), 0);
    EXPECT_EQ(ntfs->file, nullptr);
    EXPECT_EQ(close(file), 0) << "a further close changes nothing";
    EXPECT_EQ(ntfs->openCount, 0u);
    EXPECT_EQ(read(file, 100).first, "through the handle") << "the plain path without a handle";

    auto [folder, e2] = create("folder", FS::FSItemType::directory);
    ASSERT_EQ(e2, 0);
    ASSERT_EQ(open(folder, FS::FSVolumeOpenModesRead), 0);
    // An open directory is counted like a file, but no file handle is made for it.
    EXPECT_EQ(static_cast<TarselNTFSItem *>(folder.get())->openCount, 1u);
    EXPECT_EQ(static_cast<TarselNTFSItem *>(folder.get())->file, nullptr);
}

TEST_F(IOTest, AReadIsBoundByTheBufferAndTheEndOfTheFile) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("data.bin");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(write(file, "0123456789"), 0);
    // Asks for 100 bytes from offset 0 into a buffer of 4, so the buffer sets the limit. From
    // offset 6 the end of the ten-byte file does, leaving "6789", and offset 50 lies past it and
    // gives nothing.
    EXPECT_EQ(read(file, 100, 0, 4).first, "0123");
    EXPECT_EQ(read(file, 100, 6).first, "6789");
    EXPECT_EQ(read(file, 100, 50).first, "");
}

TEST_F(IOTest, AFileRemovedWhileOpenKeepsItsHandleUntilUnmount) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("doomed.txt");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(open(file), 0);
    ASSERT_EQ(remove(file, "doomed.txt"), 0);
    ASSERT_EQ(deactivate(), 0);
    EXPECT_EQ(static_cast<TarselNTFSItem *>(file.get())->file, nullptr)
        << "unmount freed the handle, so the item must not keep it";
    // With the handle already cleared by the unmount, a late close succeeds and has nothing left
    // to free.
    EXPECT_EQ(close(file), 0);
}

TEST_F(IOTest, WritingOnAReadOnlyMountIsRefused) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("ro.txt");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(deactivate(), 0);
    // The file had to be created on a writable mount, so the volume is mounted a second time, now
    // read-only.
    ASSERT_EQ(activate({"-o", "ro"}), 0);
    auto [again, e2] = lookup("ro.txt");
    ASSERT_EQ(e2, 0);
    EXPECT_EQ(open(again, FS::FSVolumeOpenModesRead | FS::FSVolumeOpenModesWrite), EROFS);
    EXPECT_EQ(open(again, FS::FSVolumeOpenModesRead), 0);
    // The write is refused by itself, although the item is open for reading.
    EXPECT_EQ(write(again, "x"), EROFS);
    FS::FSErrno renamed = -1;
    volume->setVolumeName(name("NEWNAME"), [&](FS::FSFileName, FS::FSErrno e) { renamed = e; });
    EXPECT_EQ(renamed, EROFS);
    EXPECT_EQ(volume->name().data(), "TESTVOL");
}

TEST_F(IOTest, RenamingTheVolumeWritesTheLabel) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    FS::FSFileName answered;
    volume->setVolumeName(name("Holiday 2026"), [&](FS::FSFileName n, FS::FSErrno e) {
        EXPECT_EQ(e, 0);
        answered = n;
    });
    EXPECT_EQ(answered.data(), "Holiday 2026");
    EXPECT_EQ(volume->name().data(), "Holiday 2026");
    ASSERT_EQ(deactivate(), 0);
    // Reads the label from the image after the volume is deactivated; --no-action keeps ntfslabel
    // from writing.
    const CommandResult label = runCommand({"ntfslabel", "--no-action", image().string()});
    EXPECT_NE(label.output.find("Holiday 2026"), std::string::npos) << label.output;
}

class XattrTest : public VolumeTest {
protected:
    void SetUp() override { prepare(); }

    // Loads and mounts an image of the given size and leaves `file` pointing at a new tagged.txt.
    // A test may call it again for a larger image once the earlier volume is deactivated.
    void prepare(uint64_t bytes = 32ull << 20) {
        load(bytes);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(activate(), 0);
        auto [created, error] = create("tagged.txt");
        ASSERT_EQ(error, 0);
        file = created;
    }

    // Writes the stream `stream` of tagged.txt with ntfs-3g's ntfscp while the volume is
    // unmounted, as another system would, then mounts again.
    void writeStreamElsewhere(const std::string &stream, uint64_t size) {
        // The image must not be mounted while ntfscp writes to it, or two drivers would change the
        // same structures.
        ASSERT_EQ(deactivate(), 0);
        const std::string source = (dir / "stream").string();
        const int fd = ::open(source.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        // Extending an empty file fills it with zeros, so the stream consists of `size` zero bytes
        // and none have to be written out.
        ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
        ::close(fd);
        const CommandResult copy =
            runCommand({"ntfscp", "-f", "-N", stream, image().string(), source, "tagged.txt"});
        ASSERT_EQ(copy.exitCode, 0) << copy.output;
        ASSERT_EQ(activate(), 0);
        auto [again, error] = lookup("tagged.txt");
        ASSERT_EQ(error, 0);
        // The item from before the unmount is replaced, so set(), get() and names() work on the
        // current mount.
        file = again;
    }

    FS::FSErrno set(const std::string &attribute, std::optional<FS::FSData> value,
                    FS::FSSetXattrPolicy policy = FS::FSSetXattrPolicy::alwaysSet) {
        FS::FSErrno error = -1;
        volume->setXattr(name(attribute), value, file, policy, [&](FS::FSErrno e) { error = e; });
        return error;
    }

    std::pair<std::string, FS::FSErrno> get(const std::string &attribute) {
        std::pair<std::string, FS::FSErrno> result{"", -1};
        volume->getXattr(name(attribute), file, [&](FS::FSData value, FS::FSErrno e) {
            // Built from the whole range, so zero bytes inside a value are kept and compared.
            result = {std::string(value.begin(), value.end()), e};
        });
        return result;
    }

    std::vector<std::string> names() {
        std::vector<std::string> result;
        volume->listXattrs(file, [&](std::vector<FS::FSFileName> list, FS::FSErrno e) {
            EXPECT_EQ(e, 0);
            for (const auto &n : list)
                result.push_back(n.data());
        });
        return result;
    }

    FS::FSItemPtr file;
};

TEST_F(XattrTest, PoliciesDecideBetweenCreateReplaceAndRemove) {
    using P = FS::FSSetXattrPolicy;
    EXPECT_EQ(set("user.colour", bytes("red"), P::mustReplace), ENODATA);
    EXPECT_EQ(set("user.colour", bytes("red"), P::mustCreate), 0);
    EXPECT_EQ(set("user.colour", bytes("blue"), P::mustCreate), EEXIST);
    EXPECT_EQ(set("user.colour", bytes("green"), P::mustReplace), 0);
    EXPECT_EQ(get("user.colour"), std::make_pair(std::string("green"), 0));
    EXPECT_EQ(set("empty", bytes("")), 0);
    EXPECT_EQ(get("empty"), std::make_pair(std::string(""), 0));
    auto listed = names();
    // Sorted because the test makes no claim about the order in which attributes are listed.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"empty", "user.colour"}));
    EXPECT_EQ(set("user.colour", std::nullopt), 0) << "no data removes";
    // The policy decides here and the value "x" is ignored. Repeating the call finds nothing to
    // delete and answers ENODATA.
    EXPECT_EQ(set("empty", bytes("x"), P::deleteXattr), 0);
    EXPECT_EQ(set("empty", bytes("x"), P::deleteXattr), ENODATA);
    EXPECT_EQ(get("user.colour").second, ENODATA);
    EXPECT_TRUE(names().empty());
}

TEST_F(XattrTest, AllZeroFinderInformationCountsAsAbsent) {
    using P = FS::FSSetXattrPolicy;
    const std::string finderInfo = "com.apple.FinderInfo";
    const FS::FSData zeros(32, 0);
    // Zeros would store nothing, but the policy is still honoured: there is no value to replace,
    // so the call fails.
    EXPECT_EQ(set(finderInfo, zeros, P::mustReplace), ENODATA);
    EXPECT_EQ(set(finderInfo, zeros), 0);
    EXPECT_EQ(get(finderInfo).second, ENODATA) << "nothing was stored";

    FS::FSData flagged(32, 0);
    // One nonzero byte is enough to make the value count as present.
    flagged[8] = 0x40;
    ASSERT_EQ(set(finderInfo, flagged), 0);
    EXPECT_EQ(names(), std::vector<std::string>{finderInfo});
    EXPECT_EQ(set(finderInfo, zeros, P::mustReplace), 0) << "zeros remove a stored value";
    EXPECT_EQ(get(finderInfo).second, ENODATA);

    // Zeros written by another system stay readable but are not listed.
    writeStreamElsewhere(finderInfo, 32);
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(get(finderInfo), std::make_pair(std::string(32, '\0'), 0));
}

TEST_F(XattrTest, ValuesLargerThanTheLimitAreRefusedBeforeReading) {
    // Every named stream is an attribute; this one is larger than any value may be.
    deactivate();
    // The default 32 MiB image is swapped for one of 160 MiB, which leaves room for a stream above
    // the limit.
    prepare(160ull << 20);
    ASSERT_FALSE(HasFatalFailure());
    // One byte over the maximum is the smallest size that must be refused, so an off-by-one in the
    // limit would show.
    writeStreamElsewhere("huge", static_cast<uint64_t>(volume->maximumXattrSize()) + 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(get("huge").second, E2BIG);
    // A value too large to read is still listed by name.
    EXPECT_EQ(names(), std::vector<std::string>{"huge"});
}

} // namespace
