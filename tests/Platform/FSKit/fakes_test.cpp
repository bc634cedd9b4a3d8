/*
 * Checks that the fakes cut short, fail and refuse as they were set up, and that their counters
 * include the calls that failed.
 */
#include "Fakes.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace tarsel::test;
using namespace Platform::FSKit;

TEST(FakeBlockDevice, MovesBytesAndReportsInjectedFailures) {
    FakeBlockDevice device("disk9s1", 512, 8);
    char out[600] = {};
    std::string text(600, 'z');
    // The device holds 512 * 8 = 4096 bytes, so 4096 - 3800 = 296 of the 600 fit.
    EXPECT_EQ(device.writeFrom(text.data(), 3800, text.size()).count, 296u); // end of device
    device.limitReads(100);
    // 296 bytes remain at this offset, but the limit cuts the read to 100.
    auto read = device.readInto(out, 3800, sizeof out);
    EXPECT_EQ(read.count, 100u);
    EXPECT_EQ(out[0], 'z');

    device.failReads(FSError{"other", 7, "boom"});
    EXPECT_EQ(device.readInto(out, 0, 1).error->domain, "other");
    device.setWritable(false);
    EXPECT_EQ(device.writeFrom(out, 0, 1).error->code, EROFS);
    device.failFlushes(FSError::posix(EIO));
    EXPECT_EQ(device.metadataFlush()->code, EIO);
    // One good and one failed read make 2, and likewise for writes.
    EXPECT_EQ(device.reads(), 2u);
    EXPECT_EQ(device.writes(), 2u);
    EXPECT_EQ(device.flushes(), 1u);
}

TEST(RecordingPackers, RefuseBeyondTheirCapacity) {
    RecordingEntryPacker entries(1);
    EXPECT_TRUE(
        entries.packEntry(FSFileName::nameWithString("a"), FSItemType::file, 70, 1, nullptr));
    EXPECT_FALSE(
        entries.packEntry(FSFileName::nameWithString("b"), FSItemType::file, 71, 2, nullptr));
    EXPECT_EQ(entries.entries.size(), 1u);
    EXPECT_EQ(entries.refusals, 1u);

    RecordingTask task;
    task.logMessage("line");
    task.didCompleteWithError(EILSEQ);
    // The second report raises the count but must not replace EILSEQ with 0.
    task.didCompleteWithError(0);
    FSErrno error = 0;
    ASSERT_TRUE(task.wait(error, 1));
    EXPECT_EQ(error, EILSEQ);
    EXPECT_EQ(task.completions(), 2);
}
