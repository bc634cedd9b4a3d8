/*
 * Checks how FSClient finds file-system modules, using a temporary directory in place of the
 * system's own. The tests fill a registry of property lists and a directory of mount helpers, then
 * ask a client pointed at them. The records say which modules are installed, and a matching helper
 * decides whether a module is enabled.
 */
#include "Platform/FSKit/FSClient.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using Platform::FSKit::FSClient;
using Platform::FSKit::FSModuleIdentity;

std::string record(const std::string &identifier, const std::string &type) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleIdentifier</key><string>" +
           identifier + "</string><key>FSTypeName</key><string>" + type +
           "</string></dict></plist>\n";
}

class FSClientTest : public ::testing::Test {
protected:
    FSClientTest() {
        fs::create_directory(dir / "modules");
        fs::create_directory(dir / "sbin");
    }
    // The expected owner is the user running the test, since that user owns the helpers created
    // here.
    FSClient client() const {
        return FSClient(
            {.registry = dir / "modules", .helpers = dir / "sbin", .owner = ::getuid()});
    }
    // The mode is set by chmod after creation, because the umask could otherwise clear bits such
    // as group write.
    void helper(const std::string &type, mode_t mode) {
        const fs::path file = dir / "sbin" / ("mount." + type);
        std::ofstream(file) << "#!/bin/sh\n";
        ::chmod(file.c_str(), mode);
    }

    tarsel::test::TempDir dir;
};

TEST_F(FSClientTest, AHelperCountsOnlyWhenOnlyItsOwnerCanChangeIt) {
    helper("good", 0755);
    helper("plain", 0644); // not executable
    helper("group", 0775); // others of the group may write it
    helper("world", 0757);
    fs::create_directory(dir / "sbin" / "mount.folder");
    fs::create_symlink(dir / "sbin" / "mount.good", dir / "sbin" / "mount.link");
    // A link's own mode says nothing, so "link" gets its result from the target. A type containing
    // a path must not count, even though it names a good helper.
    const std::pair<const char *, bool> cases[] = {
        {"good", true},   {"link", true},    {"plain", false},   {"group", false},
        {"world", false}, {"folder", false}, {"missing", false}, {"../sbin/mount.good", false},
        {"", false},
    };
    for (const auto &[type, enabled] : cases) {
        EXPECT_EQ(client().isModuleEnabled(type), enabled) << type;
    }
    // The helper that just counted stops counting once another owner is expected.
    EXPECT_FALSE(
        FSClient({.registry = dir / "modules", .helpers = dir / "sbin", .owner = ::getuid() + 1})
            .isModuleEnabled("good"));
}

TEST_F(FSClientTest, ListsTheRecordsInNameOrderWithTheirState) {
    // b is created before a, so the expected result shows sorting by file name. Of the rest, c
    // does not parse, d has an empty identifier and notes.txt has the wrong extension; they are
    // skipped without an error.
    std::ofstream(dir / "modules" / "b.plist") << record("com.example.other", "other");
    std::ofstream(dir / "modules" / "a.plist") << record("com.tarsel.app.filesystem", "tarsel");
    std::ofstream(dir / "modules" / "c.plist") << "not a property list";
    std::ofstream(dir / "modules" / "d.plist") << record("", "nameless");
    std::ofstream(dir / "modules" / "notes.txt") << record("com.example.txt", "txt");
    helper("tarsel", 0755);

    const auto installed = client().installedExtensions();
    EXPECT_EQ(installed.error, std::nullopt);
    EXPECT_EQ(installed.modules,
              (std::vector<FSModuleIdentity>{{"com.tarsel.app.filesystem", "tarsel", true},
                                             {"com.example.other", "other", false}}));

    // A registry directory that does not exist means no modules, not an error.
    const auto none = FSClient({.registry = dir / "missing"}).installedExtensions();
    EXPECT_TRUE(none.modules.empty());
    EXPECT_EQ(none.error, std::nullopt);
}

} // namespace
