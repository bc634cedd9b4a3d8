/*
 * Feeds literal command lines to the tool's argument parser and compares the optional result,
 * without running the tool. Bad lines must yield no value; good ones yield command, options and
 * device. Syntax and device rules are checked apart: a device the platform rejects still parses,
 * and is refused later, when its name is looked up.
 */
#include "FileSystem/Tool/Arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The vector dies when this returns, so a result may refer to the words' characters, which are
// string literals here, but not to the vector.
std::optional<Tool::Arguments> parse(std::vector<std::string_view> words) {
    return Tool::parseArguments(words);
}

TEST(ToolArguments, UsageErrors) {
    // An option takes the next word whatever it is: in "format -L /dev/disk4s2" the path becomes
    // the label and no device is left.
    const std::vector<std::vector<std::string_view>> bad = {
        {},
        {"check"},
        {"verify", "/dev/disk4"},
        {"Check", "/dev/disk4"},
        {"check", "/dev/disk4s1", "extra"},
        {"repair", "-F", "/dev/disk4s1"},
        {"format", "-L", "/dev/disk4s2"},
        {"format", "-p", "/dev/disk4s2"},
        {"format", "-p", "12x", "/dev/disk4s2"},
        {"format", "-p", "-5", "/dev/disk4s2"},
        {"format", "-p", "", "/dev/disk4s2"},
        {"format", "-p", "99999999999999999999", "/dev/disk4s2"},
        {"format", "-Q", "/dev/disk4s2"},
        {"format", "-LData", "/dev/disk4s2"},
        {"format", "-F"},
        {"format", "-F", "/dev/disk4s1", "/dev/disk4s2"},
    };
    for (const auto &words : bad) {
        std::string line;
        for (std::string_view w : words) {
            line += std::string(w) + " ";
        }
        EXPECT_FALSE(parse(words)) << line;
    }
}

TEST(ToolArguments, FormatOptionsInAnyOrderAndTheLastOneWins) {
    std::optional<Tool::Arguments> a =
        parse({"format", "-F", "-L", "Data", "-p", "2048", "/dev/rdisk4s2"});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->command, Tool::Command::format);
    EXPECT_TRUE(a->fullFormat);
    EXPECT_EQ(a->label, "Data");
    EXPECT_EQ(a->partitionStart, 2048);
    EXPECT_EQ(a->device, "/dev/rdisk4s2");

    // Start sector 0 is a real value, distinct from the absent one checked at the end of this
    // test.
    a = parse({"format", "-L", "One", "-p", "1", "-L", "Two", "-p", "0", "/dev/disk4s2"});
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->fullFormat);
    EXPECT_EQ(a->label, "Two");
    EXPECT_EQ(a->partitionStart, 0);

    // A value may look like an option.
    a = parse({"format", "-L", "-F", "/dev/disk4s2"});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->label, "-F");
    EXPECT_FALSE(a->fullFormat);

    a = parse({"format", "/dev/disk4s2"});
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->label);
    EXPECT_FALSE(a->partitionStart);
}

TEST(ToolArguments, DevicesByTheMacRules) {
    const Platform::DeviceNames &mac = Platform::macDeviceNames();
    struct Case {
        std::vector<std::string_view> words;
        // Empty when the words parse but the platform or the command refuses the device, as format
        // does with whole disk4.
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {{"check", "/dev/disk4"}, "disk4"},
        {{"repair", "/dev/rdisk4s1"}, "disk4s1"},
        {{"check", "/dev/disk4s1"}, "disk4s1"},
        {{"format", "-F", "-L", "Data", "-p", "2048", "/dev/rdisk4s2"}, "disk4s2"},
        {{"format", "-L", "Data", "/dev/disk4"}, std::nullopt},
        {{"check", "/dev/disk12345"}, std::nullopt},
        {{"check", "/dev/sda1"}, std::nullopt},
        {{"check", "disk4"}, std::nullopt},
        {{"check", "/tmp/ntfs.img"}, std::nullopt},
    };
    for (const Case &c : cases) {
        std::optional<Tool::Arguments> a = parse(c.words);
        ASSERT_TRUE(a) << c.words.back();
        EXPECT_EQ(Tool::deviceName(*a, mac), c.name) << c.words.back();
    }
}

} // namespace
