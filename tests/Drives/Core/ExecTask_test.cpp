/*
 * Runs real shell commands through ExecTask and checks what comes back: output, line callbacks,
 * exit status, and how a run ends by time-out, cancellation or a refused launch. Most tests go
 * through runShell, which passes a script and options to the runner and returns the finished
 * result. Lines arrive on another thread during the run, while the result is there only after it.
 * Several tests leave background processes or change the process's signal handling and
 * environment, and undo that themselves. Time checks use wide margins where a slow machine could
 * otherwise fail them.
 */
#include "Drives/Core/ExecTask.h"

#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace Tarsel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Line = std::pair<std::string, bool>;

// Collects the lines a run hands out, from the runner's reader thread.
struct LineLog {
    // Guards the two members below while the run is going on. The tests read them without the
    // lock, but only after the run has returned.
    std::mutex mutex;
    std::vector<Line> lines;
    std::thread::id thread;

    // The returned callback holds a pointer to this log, so the log must outlive the run.
    LineCallback callback() {
        return [this](std::string_view line, bool isStderr) {
            std::lock_guard lock(mutex);
            // The view is copied into a string of its own, since it need not stay valid after the
            // call.
            lines.emplace_back(std::string(line), isStderr);
            thread = std::this_thread::get_id();
        };
    }
};

// A failed launch is recorded as a test failure and an empty result is returned, so the calling
// test carries on without reading a missing value.
ExecResult runShell(const std::string &script, ExecOptions options = {}) {
    auto result = ExecTask::run("/bin/sh", {"-c", script}, options);
    EXPECT_TRUE(result.hasValue()) << (result ? "" : result.error().description());
    return result ? result.value() : ExecResult{};
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A process counts as gone once it no longer exists or is a zombie waiting for its new parent.
bool processGone(pid_t pid) {
    // Looks up to 40 times at intervals of 50 ms, about two seconds, because a killed process
    // doesn't vanish at once.
    for (int attempt = 0; attempt < 40; ++attempt) {
        auto stat = tarsel::test::readFile("/proc/" + std::to_string(pid) + "/stat");
        // In the stat file the state letter follows the program name in brackets, so ") Z" marks a
        // zombie.
        if (!stat || stat->find(") Z") != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Gives 0 for a missing file or one that doesn't start with a number. Callers must check for that
// before using it with kill, where 0 means the caller's own process group.
pid_t readPid(const std::filesystem::path &file) {
    auto text = tarsel::test::readFile(file);
    return text ? static_cast<pid_t>(std::atoi(text->c_str())) : 0;
}

TEST(ExecTask, ReportsExitCodeArgumentsAndBothStreams) {
    LineLog log;
    auto result =
        runShell("printf 'out\\n'; printf 'err\\n' >&2; exit 3", {.onLine = log.callback()});
    EXPECT_EQ(result.executable, "/bin/sh");
    EXPECT_THAT(result.arguments,
                ElementsAre("-c", "printf 'out\\n'; printf 'err\\n' >&2; exit 3"));
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_FALSE(result.wasSignalled());
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.stdout, "out\n");
    EXPECT_EQ(result.stderr, "err\n");
    EXPECT_EQ(result.combinedOutput(), "out\nerr");
    // The two streams are separate pipes with no fixed order between them, so the lines are sorted
    // before the comparison.
    std::sort(log.lines.begin(), log.lines.end());
    EXPECT_THAT(log.lines, ElementsAre(Line{"err", true}, Line{"out", false}));
    EXPECT_NE(log.thread, std::this_thread::get_id());
}

TEST(ExecTask, SplitsLinesAtEachLineEndAndKeepsTheRawOutput) {
    LineLog log;
    // Pieces of lines arrive in separate reads; CR LF, lone CR, blank lines and invalid UTF-8.
    auto result =
        runShell("printf 'a\\r\\nb\\n'; sleep 0.1; printf 'hel'; sleep 0.1; printf 'lo\\n'; "
                 "printf ' \\t \\n  x  \\n50%%\\r60%%\\r'; printf 'bad \\377\\n'; printf '  '",
                 {.onLine = log.callback()});
    // CR LF counts as one line end, and "hel" and "lo" are joined across two reads. The finished
    // line of only blanks and a tab is not handed out, yet the unfinished "  " at the end is. The
    // invalid byte becomes the three-byte replacement character, here and in the raw output below.
    EXPECT_THAT(log.lines, ElementsAre(Line{"a", false}, Line{"b", false}, Line{"hello", false},
                                       Line{"  x  ", false}, Line{"50%", false}, Line{"60%", false},
                                       Line{"bad \xEF\xBF\xBD", false}, Line{"  ", false}));
    EXPECT_EQ(result.stdout, "a\r\nb\nhello\n \t \n  x  \n50%\r60%\rbad \xEF\xBF\xBD\n  ");
}

TEST(ExecTask, CutsAVeryLongLineThatArrivesInManyReads) {
    // 12 MB without a line end arrive in many reads between two short lines; each must come out
    // whole and in order.
    constexpr size_t length = 12'000'000;
    const std::string bytes = "head -c " + std::to_string(length) + " /dev/zero | tr '\\0' x";
    LineLog longLine;
    // The limit is twice the long line's length, so nothing is cut out of the collected output.
    auto result = runShell("echo first; " + bytes + "; echo; echo last",
                           {.onLine = longLine.callback(), .outputLimit = 2 * length});
    ASSERT_EQ(longLine.lines.size(), 3u);
    EXPECT_EQ(longLine.lines[0].first, "first");
    EXPECT_EQ(longLine.lines[1].first, std::string(length, 'x'));
    EXPECT_EQ(longLine.lines[2].first, "last");
    // The 12 extra bytes are "first" and "last" with their line ends, 6 and 5, and the one that
    // closes the long line.
    EXPECT_EQ(result.stdout.size(), length + 12);
}

TEST(ExecTask, ReadsBothStreamsAtOnceSoNeitherPipeCanFillAndStallTheChild) {
    // Each burst is many times a pipe's capacity; a reader that waited for one stream's end
    // before reading the other would leave the child blocked until the time-out.
    const std::string burst = "head -c 1000000 /dev/zero | tr '\\0' ";
    // Standard error is written first and last, with standard output between, so reading the
    // streams one after the other would stall in either order. No output limit is given, so the
    // default must let 2,000,000 bytes through.
    auto result = runShell(burst + "e >&2; " + burst + "o; " + burst + "e >&2",
                           {.timeout = 10, .onLine = [](std::string_view, bool) {}});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.stdout, std::string(1000000, 'o'));
    EXPECT_EQ(result.stderr, std::string(2000000, 'e'));
}

TEST(ExecTask, HandsOutAnUnfinishedLastLineOfEachStream) {
    LineLog log;
    // Neither text has a line end, so the lines can be handed out only when their streams finish.
    runShell("printf 'tail'; printf 'rest' >&2", {.onLine = log.callback()});
    std::sort(log.lines.begin(), log.lines.end());
    EXPECT_THAT(log.lines, ElementsAre(Line{"rest", true}, Line{"tail", false}));
}

TEST(ExecTask, CombinedOutputTrimsAndDropsEmptyStreams) {
    struct Case {
        std::string out, err, combined;
    };
    // A stream that is blank after trimming adds nothing, not even the joining line end. Trimming
    // also covers the no-break space and the line separator, written here as UTF-8 bytes, while
    // the CR LF inside the text stays.
    for (const auto &c : std::vector<Case>{{"", "", ""},
                                           {" x\n", "", "x"},
                                           {"a", "b", "a\nb"},
                                           {"\n\t", " e \n", "e"},
                                           {"\xC2\xA0one\r\ntwo\xE2\x80\xA8", "", "one\r\ntwo"}}) {
        ExecResult result;
        result.stdout = c.out;
        result.stderr = c.err;
        EXPECT_EQ(result.combinedOutput(), c.combined) << c.out << "|" << c.err;
    }
}

TEST(ExecTask, EnvironmentReplacesTheInheritedOneAndDirectoryIsHonoured) {
    ::setenv("TARSEL_EXEC_TEST", "inherited", 1);
    EXPECT_EQ(runShell("printf %s \"$TARSEL_EXEC_TEST\"").stdout, "inherited");
    // The inherited variable prints as nothing before the bar, which shows that the given
    // environment is not merged with the caller's.
    auto replaced = runShell("printf '%s|%s' \"$TARSEL_EXEC_TEST\" \"$ONLY\"",
                             {.environment = Environment{{"ONLY", "this"}}});
    EXPECT_EQ(replaced.stdout, "|this");
    ::unsetenv("TARSEL_EXEC_TEST");

    tarsel::test::TempDir dir;
    // The shell's "pwd -P" prints the path with links resolved, so the expected path has to be
    // resolved too.
    auto canonical = std::filesystem::canonical(dir.path()).string();
    EXPECT_EQ(runShell("pwd -P", {.currentDirectory = canonical}).stdout, canonical + "\n");
}

TEST(ExecTask, StandardInputIsTheNullDevice) {
    // Both commands read to the end of their input, so they would wait or see foreign data if the
    // caller's own input were passed on.
    EXPECT_EQ(runShell("wc -c").combinedOutput(), "0");
    EXPECT_EQ(runShell("cat; echo done").stdout, "done\n");
}

TEST(ExecTask, ChildGetsNoDescriptorOfTheCallerBeyondItsThreeStreams) {
    // A pipe of the caller's that is not close-on-exec, as other code or a parent may leave one.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const int readEnd = fds[0];
    // F_DUPFD picks the lowest free number from 100 up and leaves close-on-exec off, so the copy
    // would pass into a child unless the runner prevents it.
    const int writeEnd = ::fcntl(fds[1], F_DUPFD, 100); // clear of the shell's own descriptors
    ::close(fds[1]);
    ASSERT_GE(writeEnd, 100);
    // The background process sends its output to /dev/null so that it doesn't hold the run's own
    // pipes. The final "exit 0" hides the failing status of the check when nothing leaked.
    auto result = runShell("sleep 5 >/dev/null 2>&1 & echo $!; [ -e /proc/$$/fd/" +
                           std::to_string(writeEnd) + " ] && echo leaked; exit 0");
    // The process number is the first line of the output, and atoi stops at its line end.
    const pid_t background = static_cast<pid_t>(std::atoi(result.stdout.c_str()));
    ASSERT_GT(background, 0);
    EXPECT_THAT(result.stdout, ::testing::Not(HasSubstr("leaked")));
    // Once the caller closes its end, nobody else holds the pipe: not the child, nor the process
    // it left running.
    ::close(writeEnd);
    // The read end reports a hang-up only when no process has the write end open any more. The
    // poll doesn't wait, so this must already be true.
    pollfd hangUp{readEnd, POLLIN, 0};
    EXPECT_EQ(::poll(&hangUp, 1, 0), 1);
    EXPECT_TRUE(hangUp.revents & POLLHUP);
    ::close(readEnd);
    ::kill(background, SIGKILL);
}

TEST(ExecTask, ReportsADeathBySignalAsSuchAndNeverAsAnExitCode) {
    for (int signal : {SIGHUP, SIGINT, SIGKILL}) {
        // The shell signals itself; its "exit 0" would be reached only if the signal didn't end
        // it.
        auto result = runShell("kill -" + std::to_string(signal) + " $$; exit 0");
        EXPECT_TRUE(result.wasSignalled()) << signal;
        EXPECT_EQ(result.terminationSignal, signal);
        // The code is the negated signal number, -9 for SIGKILL, so a killed child can't be taken
        // for one that returned 0.
        EXPECT_EQ(result.exitCode, -signal);
        EXPECT_FALSE(result.timedOut);
    }
}

TEST(ExecTask, TimeOutEndsTheChildAndItsGrandchild) {
    tarsel::test::TempDir dir;
    const auto pidFile = dir / "grandchild";
    const auto start = std::chrono::steady_clock::now();
    // The grandchild holds the output pipes open; only signalling the whole group ends it.
    auto result = runShell("sleep 30 & echo $! > '" + pidFile.string() + "'; echo started; wait",
                           {.timeout = 0.5});
    const double elapsed = secondsSince(start);
    EXPECT_TRUE(result.timedOut);
    EXPECT_EQ(result.terminationSignal, SIGTERM);
    EXPECT_EQ(result.stdout, "started\n");
    EXPECT_LT(elapsed, 2.5) << "the run waited for a grandchild that should have been ended";
    // The shell wrote the number of its background process to the file before it began to wait.
    const pid_t grandchild = readPid(pidFile);
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(processGone(grandchild));
}

TEST(ExecTask, ChildThatIgnoresTerminationIsKilledAfterTheKillDelay) {
    const auto start = std::chrono::steady_clock::now();
    // An ignored signal stays ignored in programs the shell starts, so SIGTERM ends neither the
    // shell nor its sleep. SIGKILL follows 0.3 seconds after the time-out at 0.2, hence the lower
    // bound of 0.5 below.
    auto result = runShell("trap '' TERM; sleep 30", {.timeout = 0.2, .killDelay = 0.3});
    EXPECT_TRUE(result.timedOut);
    EXPECT_EQ(result.terminationSignal, SIGKILL);
    EXPECT_GE(secondsSince(start), 0.5);
}

TEST(ExecTask, ChildGetsDefaultSignalHandlingWhateverTheCallerIgnores) {
    struct sigaction ignore {};
    struct sigaction previous {};
    // An ignored signal stays ignored across exec, so without a reset the child would survive
    // SIGTERM and have to be killed.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTERM, &ignore, &previous);
    const auto start = std::chrono::steady_clock::now();
    auto result = runShell("sleep 30", {.timeout = 0.2});
    ::sigaction(SIGTERM, &previous, nullptr);
    EXPECT_EQ(result.terminationSignal, SIGTERM);
    EXPECT_LT(secondsSince(start), 4.0);
}

TEST(ExecTask, CallerThatIgnoresChildExitsNeitherHangsNorReadsSuccess) {
    struct sigaction ignore {};
    struct sigaction previous {};
    // With SIGCHLD ignored the system discards the child's exit status, and waiting for the child
    // reports an error instead.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGCHLD, &ignore, &previous);
    auto result = runShell("echo out; exit 0");
    ::sigaction(SIGCHLD, &previous, nullptr);
    EXPECT_EQ(result.stdout, "out\n");
    // The lost status is reported as -1 and not as 0. A death by SIGHUP also gives -1, so
    // wasSignalled() is what separates the two.
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_FALSE(result.wasSignalled());
}

TEST(ExecTask, TimeOutsThatAreNoNumberOrEndlessMeanNone) {
    // None of these values can be turned into a point in time. Exit code 4 shows that the child
    // ran to its own end.
    for (double timeout : {std::numeric_limits<double>::infinity(), std::nan(""), 1e300}) {
        auto result = runShell("exit 4", {.timeout = timeout});
        EXPECT_EQ(result.exitCode, 4);
        EXPECT_FALSE(result.timedOut);
    }
}

TEST(ExecTask, CancellationBeforeLaunchIsRememberedAndEndsTheChild) {
    ExecCancellation cancellation;
    cancellation.cancel();
    const auto start = std::chrono::steady_clock::now();
    // The child is still started and then ended by SIGTERM, so the caller gets a normal result and
    // not a launch error.
    auto result = runShell("sleep 30", {.cancellation = &cancellation});
    EXPECT_EQ(result.terminationSignal, SIGTERM);
    EXPECT_FALSE(result.timedOut);
    EXPECT_LT(secondsSince(start), 4.0);
}

TEST(ExecTask, CancellationWhileRunningEndsTheChildAndKeepsItsOutput) {
    ExecCancellation cancellation;
    // The first line triggers the cancellation from inside the callback, so cancel() has to work
    // on the thread that hands out lines.
    auto result = runShell("echo started; sleep 30",
                           {.onLine = [&](std::string_view, bool) { cancellation.cancel(); },
                            .cancellation = &cancellation});
    EXPECT_EQ(result.terminationSignal, SIGTERM);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.stdout, "started\n");
}

TEST(ExecTask, GrandchildHoldingThePipesDelaysTheResultOnlyByTheDrainLimit) {
    tarsel::test::TempDir dir;
    const auto pidFile = dir / "grandchild";
    const auto start = std::chrono::steady_clock::now();
    // The shell exits at once, but its background sleep has inherited both pipes, so the end of
    // the output would not come for 20 seconds.
    auto result =
        runShell("sleep 20 & echo $! > '" + pidFile.string() + "'; echo done", {.drainLimit = 0.3});
    const double elapsed = secondsSince(start);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.stdout, "done\n");
    EXPECT_GE(elapsed, 0.3);
    // The result came while the grandchild still holds the pipes; nothing ended the run by
    // force, so a background process it started is left alone.
    const pid_t grandchild = readPid(pidFile);
    ASSERT_GT(grandchild, 0);
    // Signal 0 sends nothing and only checks that the process exists.
    EXPECT_EQ(::kill(grandchild, 0), 0);
    ::kill(grandchild, SIGKILL);
}

TEST(ExecTask, RefusesWhatIsNotAnExecutableFileByAbsolutePath) {
    tarsel::test::TempDir dir;
    const auto text = dir / "notes.txt";
    std::ofstream(text) << "echo hi\n";
    // Covers a missing file, a file without execute permission, a folder, a bare name and an empty
    // path. The bare "sh" shows that PATH is not searched.
    for (const std::string &path : {(dir / "missing").string(), text.string(), dir.path().string(),
                                    std::string("sh"), std::string()}) {
        auto result = ExecTask::run(path, {});
        ASSERT_FALSE(result.hasValue()) << path;
        EXPECT_EQ(result.error(), ExecError::executableNotFound(path));
        EXPECT_EQ(result.error().description(), "Command not found: " + path);
    }
}

TEST(ExecTask, ReportsALaunchTheSystemRefused) {
    tarsel::test::TempDir dir;
    const auto garbage = dir / "garbage";
    // The text is split in two because the E would otherwise be read as another digit of the hex
    // escape. The file starts like a program and gets execute permission below, so it passes the
    // check for an executable and is refused only when the system tries to start it.
    std::ofstream(garbage) << "\x7f"
                              "ELF not really";
    std::filesystem::permissions(garbage, std::filesystem::perms::owner_all);
    auto badFormat = ExecTask::run(garbage.string(), {});
    ASSERT_FALSE(badFormat.hasValue());
    EXPECT_EQ(badFormat.error().kind, ExecError::Kind::launchFailed);
    EXPECT_THAT(badFormat.error().description(),
                HasSubstr("Couldn't start " + garbage.string() + ": "));

    // The program itself exists, so the error comes from the missing working directory, though the
    // message names the program.
    auto noDirectory =
        ExecTask::run("/bin/true", {}, {.currentDirectory = (dir / "gone").string()});
    ASSERT_FALSE(noDirectory.hasValue());
    EXPECT_EQ(noDirectory.error().kind, ExecError::Kind::launchFailed);
    EXPECT_EQ(noDirectory.error().description(),
              "Couldn't start /bin/true: " +
                  std::error_code(ENOENT, std::generic_category()).message());
}

TEST(ExecTask, ATimeOutCountsOnlyWhenTheRunnersSignalEndedTheChild) {
    struct Case {
        const char *script;
        bool timedOut;
    };
    // Both children get the signal when the time runs out. The second catches it and exits with 0
    // by itself, so its run doesn't count as timed out.
    for (const Case &c :
         {Case{"sleep 30", true}, Case{"trap 'exit 0' TERM; sleep 30 & wait", false}}) {
        auto result = runShell(c.script, {.timeout = 0.1});
        EXPECT_EQ(result.timedOut, c.timedOut) << c.script;
    }
    // A child that finishes just as the time-out falls due exits by itself.
    for (int i = 0; i < 200; ++i) {
        // Either outcome is accepted, since the two events race. What must not happen is a
        // time-out reported for a child that no signal ended, and the many repeats give the race a
        // chance to show.
        auto result = runShell("sleep 0.01", {.timeout = 0.01});
        ASSERT_TRUE(!result.timedOut || result.wasSignalled()) << "run " << i;
    }
}

TEST(ExecTask, KeepsTheHeadAndTailOfOutputBeyondTheLimit) {
    auto result = runShell("seq 1 300000; echo err >&2", {.outputLimit = 1000});
    size_t total = 0;
    for (int n = 1; n <= 300000; ++n) {
        // Adds up the bytes seq writes, the digits of each number and its line end, 1,988,895 in
        // all.
        total += std::to_string(n).size() + 1;
    }
    EXPECT_EQ(result.stdout.substr(0, 10), "1\n2\n3\n4\n5\n");
    EXPECT_TRUE(result.stdout.ends_with("299999\n300000\n"));
    EXPECT_NE(result.stdout.find("\n[" + std::to_string(total - 1000) + " bytes left out]\n"),
              std::string::npos);
    // The 1000 kept bytes don't include the marker. Its fixed text takes 19 bytes, and the number
    // 1987895 takes 7, so the output is 1026 bytes long.
    EXPECT_EQ(result.stdout.size(), 1000 + std::to_string(total - 1000).size() + 19);
    EXPECT_EQ(result.stderr, "err\n");
}

TEST(ExecTask, RunsTheOpenFileItWasGivenWhateverItsPathNamesLater) {
    tarsel::test::TempDir dir;
    const auto program = dir / "tool";
    std::filesystem::copy_file("/bin/echo", program);
    // The open descriptor keeps the original file alive after its name is removed.
    const int fd = ::open(program.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The file is removed and a new one made in its place, because writing to the existing file
    // would change what the descriptor refers to.
    std::filesystem::remove(program);
    std::ofstream(program) << "#!/bin/sh\necho swapped\n";
    std::filesystem::permissions(program, std::filesystem::perms(0755));
    auto result = ExecTask::run(program.string(), {"original"},
                                {.environment = Environment{{"A", "b"}}, .executableFd = fd});
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_EQ(result->stdout, "original\n");
    // The result still names the path it was given, even though another file is there by now.
    EXPECT_EQ(result->executable, program.string());

    const int text = ::open((dir / "tool").c_str(), O_RDONLY | O_CLOEXEC);
    // Execute permission is taken away after the file was opened, and the run is still refused, so
    // a descriptor doesn't bypass that check.
    std::filesystem::permissions(program, std::filesystem::perms(0644));
    EXPECT_EQ(ExecTask::run(program.string(), {}, {.executableFd = text}).error().kind,
              ExecError::Kind::executableNotFound);
    ::close(fd);
    ::close(text);
}

} // namespace
} // namespace Tarsel
