// ntfs-3g's log output as the bridge hands it on: sink lines and the capture of maintenance runs.
#include <gtest/gtest.h>

extern "C" {
#include "bridge_internal.h"
}

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct SinkLine {
    bool isError;
    std::string line;
};
struct Captured {
    uint32_t level;
    std::string message;
    bool endedWithNewline;
    // The errno value at the moment the callback runs, so a test can tell whether the value set
    // before logging is still in place there.
    int errnoSeen;
};

// Globals, because the two callbacks get no context argument; SetUp empties them so that no test
// counts another's lines.
std::vector<SinkLine> sinkLines;
std::vector<Captured> captured;

void recordSink(bool isError, const char *line) {
    sinkLines.push_back({isError, line});
}
void recordCapture(uint32_t level, const char *message, bool endedWithNewline) {
    captured.push_back({level, message, endedWithNewline, errno});
}

class Logging : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink goes in last, after the vectors are cleared, so lines logged during
        // initialisation are not counted.
        ntfsb_global_init();
        sinkLines.clear();
        captured.clear();
        ntfsb_set_log_sink(recordSink);
    }
    void TearDown() override {
        // Both callbacks are process-wide and would otherwise keep recording into these vectors
        // after the test.
        ntfsb_log_set_capture(nullptr);
        ntfsb_set_log_sink(nullptr);
    }
};

TEST_F(Logging, SinkGetsFunctionAndMessage) {
    EXPECT_TRUE(ntfsb_log_has_sink());
    ntfs_log_redirect("ntfs_attr_open", __FILE__, __LINE__, NTFS_LOG_LEVEL_INFO, nullptr, "x\n");
    errno = ENOENT;
    // PERROR text ends with the errno description, so errno is set right before the call and must
    // still be ENOENT after it.
    ntfs_log_redirect("ntfs_inode_open", __FILE__, __LINE__, NTFS_LOG_LEVEL_PERROR, nullptr,
                      "Failed to open inode %d", 5);
    EXPECT_EQ(errno, ENOENT) << "logging keeps errno";
    // A null function name shows as "?", and the whole run of trailing newlines is stripped, not
    // just one.
    ntfs_log_redirect(nullptr, __FILE__, __LINE__, NTFS_LOG_LEVEL_WARNING, nullptr, "w\n\n\n");
    ntfs_log_redirect("f", __FILE__, __LINE__, NTFS_LOG_LEVEL_ERROR, nullptr, "e");
    ntfs_log_redirect("f", __FILE__, __LINE__, NTFS_LOG_LEVEL_CRITICAL, nullptr, "c");
    ntfs_log_redirect("f", __FILE__, __LINE__, NTFS_LOG_LEVEL_DEBUG, nullptr, "not enabled");

    // Six messages were logged but five arrive: the debug level is not enabled.
    ASSERT_EQ(sinkLines.size(), 5u);
    EXPECT_EQ(sinkLines[0].line, "ntfs_attr_open: x");
    EXPECT_FALSE(sinkLines[0].isError);
    EXPECT_EQ(sinkLines[1].line,
              std::string("ntfs_inode_open: Failed to open inode 5: ") + std::strerror(ENOENT));
    EXPECT_TRUE(sinkLines[1].isError);
    EXPECT_EQ(sinkLines[2].line, "?: w");
    EXPECT_FALSE(sinkLines[2].isError) << "a warning is not an error";
    EXPECT_TRUE(sinkLines[3].isError);
    EXPECT_TRUE(sinkLines[4].isError);
}

TEST_F(Logging, LongMessagesAreCut) {
    std::string longText(2000, 'a');
    ntfs_log_redirect("f", __FILE__, __LINE__, NTFS_LOG_LEVEL_ERROR, nullptr, "%s",
                      longText.c_str());
    ASSERT_EQ(sinkLines.size(), 1u);
    // The limit covers the message alone: 511 of the 2000 characters are kept, and the "f: "
    // prefix comes on top.
    EXPECT_EQ(sinkLines[0].line, "f: " + std::string(511, 'a'));
}

TEST_F(Logging, CaptureSeesTheStrippedMessageBeforeTheSink) {
    ntfsb_log_set_capture(recordCapture);
    ntfs_log_redirect("f", __FILE__, __LINE__, NTFS_LOG_LEVEL_INFO, nullptr, "Mounting volume... ");
    ntfs_log_redirect("f", __FILE__, __LINE__, NTFS_LOG_LEVEL_INFO, nullptr, "OK\n");
    errno = EPERM;
    ntfs_log_redirect("f", __FILE__, __LINE__, NTFS_LOG_LEVEL_PERROR, nullptr, "Remount failed");
    ASSERT_EQ(captured.size(), 3u);
    // The trailing space stays and no newline is reported, which lets a receiver join this piece
    // with the "OK" that follows.
    EXPECT_EQ(captured[0].message, "Mounting volume... ");
    EXPECT_FALSE(captured[0].endedWithNewline);
    EXPECT_EQ(captured[1].message, "OK");
    EXPECT_TRUE(captured[1].endedWithNewline);
    EXPECT_EQ(captured[2].level, static_cast<uint32_t>(NTFS_LOG_LEVEL_PERROR));
    EXPECT_EQ(captured[2].message, "Remount failed") << "the error text is the capture's to add";
    EXPECT_EQ(captured[2].errnoSeen, EPERM);
    EXPECT_EQ(sinkLines.size(), 3u);
}

TEST_F(Logging, CaptureWorksWithoutASink) {
    ntfsb_set_log_sink(nullptr);
    EXPECT_FALSE(ntfsb_log_has_sink());
    ntfsb_log_set_capture(recordCapture);
    // SetUp's sink has just been removed, so the bridge handler is selected explicitly; the stderr
    // handler is put back at the end because TearDown does not do that.
    ntfsb_log_use_bridge_handler();
    ntfs_log_redirect("f", __FILE__, __LINE__, NTFS_LOG_LEVEL_INFO, nullptr, "line\n");
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].message, "line");
    EXPECT_TRUE(sinkLines.empty());
    ntfsb_log_set_capture(nullptr);
    ntfsb_log_use_stderr_handler();
}

} // namespace
