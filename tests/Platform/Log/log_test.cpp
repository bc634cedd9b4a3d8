/*
 * Installs a sink that keeps a copy of each record, logs through a Logger, and then reads back
 * what arrived. The fixture sets the sink before each test and clears it afterwards. setSink names
 * no logger, so the setting is shared, and a sink left in place would still be there for the next
 * test.
 */
#include "Platform/Log/Log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <mutex>
#include <vector>

using namespace Platform::Log;

namespace {

struct Line {
    std::string subsystem, category;
    Level level;
    std::string message;
};

class CapturingSink : public Sink {
public:
    void write(const Record &record) override {
        std::lock_guard guard(lock);
        // The text fields are copied into strings, so a stored line does not depend on how long
        // the record's own text lives.
        lines.push_back({std::string(record.subsystem), std::string(record.category), record.level,
                         std::string(record.message)});
        errno = EIO; // a sink that disturbs errno must not leak it to the caller
    }
    std::mutex lock;
    std::vector<Line> lines;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { setSink(sink); }
    void TearDown() override { setSink(nullptr); }
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
};

} // namespace

TEST_F(LogTest, EachLevelReachesTheSinkWithSubsystemAndCategory) {
    Logger logger("com.tarsel.app.filesystem", "device");
    logger.debug("d %d", 1);
    logger.info("i %s", "two");
    logger.notice("n");
    logger.error("e");
    logger.fault("f");
    ASSERT_EQ(sink->lines.size(), 5u);
    // The levels in call order: notice arrives as defaultLevel, the other four under their own
    // names.
    Level expected[] = {Level::debug, Level::info, Level::defaultLevel, Level::error, Level::fault};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sink->lines[i].subsystem, "com.tarsel.app.filesystem");
        EXPECT_EQ(sink->lines[i].category, "device");
        EXPECT_EQ(sink->lines[i].level, expected[i]);
    }
    EXPECT_EQ(sink->lines[0].message, "d 1");
    EXPECT_EQ(sink->lines[1].message, "i two");
}

TEST_F(LogTest, LongMessagesArriveWholeAndErrnoIsKept) {
    Logger logger("s", "c");
    // With the four characters of the end marker the message is 5004 long, so a shorter fixed
    // buffer would lose the marker.
    std::string longText(5000, 'x');
    errno = ENOSPC;
    logger.error("%s|end", longText.c_str());
    EXPECT_EQ(errno, ENOSPC);
    ASSERT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(sink->lines[0].message, longText + "|end");
}

TEST_F(LogTest, ResettingTheSinkStopsCapturing) {
    setSink(nullptr);
    Logger("s", "c").info("to syslog");
    EXPECT_TRUE(sink->lines.empty());
}
