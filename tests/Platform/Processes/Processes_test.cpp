// The app behind a process and the files a process maps, read from real child processes and
// desktop entries in a private data folder.
#include "Platform/Processes/Processes.h"

#include "HolderProcess.h"
#include "TestApps.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace Platform::Processes;
using tarsel::test::HolderProcess;

namespace {

// Gives each test its own temporary folder with one file for the child processes to hold. The
// desktop entries are made once for the suite and shared, so a test that changed them would affect
// those after it.
class ProcessesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        apps = std::make_unique<tarsel::test::TestApps>(TARSEL_TEST_HOLDER);
    }
    static std::unique_ptr<tarsel::test::TestApps> apps;

    // 8192 bytes, so the 4096 bytes that the holder maps lie wholly within the file.
    void SetUp() override { std::ofstream(file()) << std::string(8192, 'x'); }
    std::string file() const { return (dir / "held.bin").string(); }
    tarsel::test::TempDir dir;
};
std::unique_ptr<tarsel::test::TestApps> ProcessesTest::apps;

TEST(DesktopIDsOfUnit, ReadsTheAppOfScopesAndServices) {
    struct Case {
        std::string unit;
        std::vector<std::string> ids;
    };
    // The order of the IDs counts: the name without its first dash-separated part comes before the
    // full one. For app-gnome-org.example.Editor-1234.scope, the prefix app-, the number and the
    // suffix are dropped; gnome-org.example.Editor remains and gives both IDs. In a service the
    // part from @ on is dropped, and \x2d is systemd's escape for a dash. Units that do not start
    // with app- give an empty list.
    const std::vector<Case> cases = {
        {"app-gnome-org.example.Editor-1234.scope",
         {"org.example.Editor.desktop", "gnome-org.example.Editor.desktop"}},
        {"app-org.example.Editor-1234.scope", {"org.example.Editor.desktop"}},
        {"app-gnome-org.example.my\\x2deditor@9f3a.service",
         {"org.example.my-editor.desktop", "gnome-org.example.my-editor.desktop"}},
        {"app-firefox.service", {"firefox.desktop"}},
        {"session-2.scope", {}},
        {"app.slice", {}},
        {"user@1000.service", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(desktopIDsOfUnit(c.unit), c.ids) << c.unit;
}

TEST_F(ProcessesTest, ProcessesAreFoundByProgramAndFirstArgumentAndWaitedFor) {
    // An optional, so that the child can be ended in the middle of the test while its pid, copied
    // below, stays at hand.
    std::optional<HolderProcess> holder;
    holder.emplace(TARSEL_TEST_HOLDER, "open", file());
    const pid_t pid = holder->pid();
    ASSERT_GT(pid, 0);
    const auto found = processesRunning("tarsel-test-holder", "open");
    EXPECT_NE(std::find(found.begin(), found.end(), pid), found.end());
    // Each pair is wrong in one respect: another argument, a mere prefix of the program's name,
    // and the held file's name in place of the program's. Only this child's pid is looked for, so
    // other holders on the machine do not disturb the result.
    for (const auto &[program, argument] : std::vector<std::pair<std::string, std::string>>{
             {"tarsel-test-holder", "map"}, {"tarsel-test", "open"}, {"held.bin", "open"}}) {
        const auto other = processesRunning(program, argument);
        EXPECT_EQ(std::find(other.begin(), other.end(), pid), other.end()) << program;
    }
    // A timeout of zero asks without waiting: false while the child runs, true below once it is
    // gone.
    EXPECT_FALSE(waitForExit(pid, std::chrono::milliseconds(0)));
    holder.reset(); // ends and reaps it
    EXPECT_TRUE(waitForExit(pid, std::chrono::milliseconds(0)));
    const auto after = processesRunning("tarsel-test-holder", "open");
    EXPECT_EQ(std::find(after.begin(), after.end(), pid), after.end());
}

TEST_F(ProcessesTest, AProcessIsTheAppWhoseEntryRunsItsProgram) {
    HolderProcess holder(TARSEL_TEST_HOLDER, "open", file());
    ASSERT_GT(holder.pid(), 0);
    const auto app = runningApplication(holder.pid());
    ASSERT_TRUE(app);
    // No launch entry is passed to this child, so the match has to come from the program it runs.
    // The whole struct is compared, pid included.
    EXPECT_EQ(*app, (RunningApplication{holder.pid(), "tarsel-test-holder.desktop", "Halter",
                                        ActivationPolicy::regular}));
    const auto all = runningApplications();
    EXPECT_NE(std::find(all.begin(), all.end(), *app), all.end());
}

TEST_F(ProcessesTest, TheEntryThatLaunchedAProcessWinsOverItsProgram) {
    // Both children run the same program, which by itself leads to the entry named Halter, as the
    // test above shows. The names expected here can therefore only come from the entry each child
    // was given.
    HolderProcess launched(TARSEL_TEST_HOLDER, "open", file(),
                           {apps->launchedBy("tarsel-launched.desktop")});
    HolderProcess hidden(TARSEL_TEST_HOLDER, "open", file(),
                         {apps->launchedBy("tarsel-hidden.desktop")});
    ASSERT_GT(launched.pid(), 0);
    ASSERT_GT(hidden.pid(), 0);
    const auto app = runningApplication(launched.pid());
    ASSERT_TRUE(app);
    EXPECT_EQ(app->localizedName, "Launched");
    EXPECT_EQ(app->activationPolicy, ActivationPolicy::regular);
    const auto out = runningApplication(hidden.pid());
    ASSERT_TRUE(out);
    EXPECT_EQ(out->localizedName, "Hidden Helper");
    EXPECT_EQ(out->activationPolicy, ActivationPolicy::accessory);
}

TEST_F(ProcessesTest, ALaunchEntryThatIsNoSmallRegularFileIsNotReadAndBlocksNothing) {
    // A FIFO nobody writes (opening it would wait forever), a link to a real entry, and an entry
    // padded past 1 MiB: none names the app, and the lookup returns.
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // launchedBy returns a whole environment assignment, so cutting off the variable's name and
    // the equals sign leaves the path of the entry.
    const std::string entry = apps->launchedBy("tarsel-launched.desktop").substr(
        std::string("GIO_LAUNCHED_DESKTOP_FILE=").size());
    const auto link = dir / "link.desktop";
    std::filesystem::create_symlink(entry, link);
    const auto big = dir / "big.desktop";
    std::filesystem::copy_file(entry, big);
    // The padding alone is 1 << 20 = 1,048,576 characters, so the file passes 1 MiB whatever the
    // entry's own size. It is a comment line, which leaves the entry well-formed, and only its
    // size can be the reason to refuse it.
    std::ofstream(big, std::ios::app) << "\n#" << std::string(1 << 20, 'x') << "\n";
    for (const std::string &file : {fifo, link.string(), big.string()}) {
        SCOPED_TRACE(file);
        // The loop variable hides the fixture's method file(), hence this->.
        HolderProcess holder(TARSEL_TEST_HOLDER, "open", this->file(),
                             {"GIO_LAUNCHED_DESKTOP_FILE=" + file});
        ASSERT_GT(holder.pid(), 0);
        const auto app = runningApplication(holder.pid());
        // The lookup may still fall back on the program and find its own entry, so any answer but
        // Launched is accepted.
        EXPECT_TRUE(!app || app->localizedName != "Launched");
    }
    // The entry itself names it.
    HolderProcess holder(TARSEL_TEST_HOLDER, "open", file(), {"GIO_LAUNCHED_DESKTOP_FILE=" + entry});
    const auto app = runningApplication(holder.pid());
    ASSERT_TRUE(app);
    EXPECT_EQ(app->localizedName, "Launched");
}

TEST_F(ProcessesTest, AProcessWithoutAnEntryIsNoApp) {
    // This test program has no desktop entry; a process that is gone has nothing to read.
    EXPECT_FALSE(runningApplication(::getpid()));
    // Kept outside the inner scope, at whose end the holder is destroyed and its child with it.
    pid_t gone = 0;
    {
        HolderProcess holder(TARSEL_TEST_HOLDER, "open", file());
        gone = holder.pid();
    }
    EXPECT_FALSE(runningApplication(gone));
}

TEST_F(ProcessesTest, MappedFilesAreFoundByTheirPathsPrefix) {
    HolderProcess mapping(TARSEL_TEST_HOLDER, "map", file());
    HolderProcess opening(TARSEL_TEST_HOLDER, "open", file());
    ASSERT_GT(mapping.pid(), 0);
    ASSERT_GT(opening.pid(), 0);
    // The closing slash keeps the prefix from matching a sibling folder whose name merely starts
    // the same way.
    const std::string prefix = dir.path().string() + "/";
    EXPECT_TRUE(mapsFileWithPrefix(mapping.pid(), prefix));
    EXPECT_FALSE(mapsFileWithPrefix(opening.pid(), prefix)); // open, not mapped
    EXPECT_FALSE(mapsFileWithPrefix(mapping.pid(), prefix + "other/"));
    EXPECT_FALSE(mapsFileWithPrefix(mapping.pid(), prefix, 0)); // no region may be read
}

TEST_F(ProcessesTest, NothingUsesAFolderThatIsNoMountPoint) {
    // The child does work in this folder, so it would be listed if an ordinary folder counted as a
    // volume.
    HolderProcess holder(TARSEL_TEST_HOLDER, "cwd", dir.path().string());
    ASSERT_GT(holder.pid(), 0);
    EXPECT_TRUE(processesUsingVolume(dir.path().string()).empty());
}

} // namespace
