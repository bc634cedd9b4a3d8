// Which processes a service can trust to be what their executable says: real child processes,
// each changed in one way that lets someone other than root decide what it runs.
#include "Platform/XPC/PeerProcess.h"

#include "TestSupport.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Platform::XPC::PeerProcess;
using ::testing::HasSubstr;

namespace {

// A child that runs `program` (sleeping) with `environment` added, as `uid` when given.
class Child {
public:
    // The parent returns right after the fork, when the child may not have reached its program
    // yet, so call awaitSleeping() before examining it. The entries in `environment` are all the
    // child gets: nothing is inherited from the test.
    Child(const fs::path &program, std::vector<std::string> environment,
          std::optional<uid_t> uid = std::nullopt) {
        pid_ = ::fork();
        if (pid_ == 0) {
            // The group goes first, because after setuid() to an ordinary user the process may no
            // longer change its group. _exit() ends the child without running the test program's
            // exit handlers.
            if (uid && (::setgid(*uid) != 0 || ::setuid(*uid) != 0)) {
                _exit(126);
            }
            std::vector<char *> envp;
            for (auto &entry : environment) {
                envp.push_back(entry.data());
            }
            envp.push_back(nullptr);
            const std::string path = program.string();
            // The argument makes the program sleep for 300 seconds; the destructor ends it sooner.
            char *argv[] = {const_cast<char *>(path.c_str()), const_cast<char *>("300"), nullptr};
            ::execve(path.c_str(), argv, envp.data());
            _exit(127);
        }
    }
    // The wait after the kill reaps the child, so no zombie is left behind between cases.
    ~Child() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }

    // Waits until the child runs `program` and sleeps in it (its libraries are all mapped then).
    void awaitSleeping(const fs::path &program) const {
        const std::string proc = "/proc/" + std::to_string(pid_);
        for (;;) {
            std::error_code error;
            const auto exe = fs::read_symlink(proc + "/exe", error);
            const auto stat = tarsel::test::readFile(proc + "/stat").value_or("");
            // The second field of the stat line is the program's name in parentheses, and a name
            // may itself hold a parenthesis, so the last one is looked for. In "123 (sleep) S 1"
            // it is at index 10 and the state letter at 12, which is `close + 2`.
            const size_t close = stat.rfind(')');
            // Until execve() succeeds the link still names the test program, so the state alone
            // would not do: both must hold in the same round.
            if (!error && exe == program && close != std::string::npos &&
                stat.compare(close + 2, 1, "S") == 0) {
                return;
            }
            // WNOHANG returns 0 while the child runs, so this ends the loop only for a child that
            // exited, for instance with 126 or 127 from the constructor.
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                ADD_FAILURE() << "the child ended";
                return;
            }
            ::usleep(2000);
        }
    }

private:
    pid_t pid_ = -1;
};

// Gives nothing for a trusted process, else the reason against it. A failure to open is turned
// into a reason as well, so it can't pass for trust in the cases that expect none.
std::optional<std::string> problemOf(const Child &child) {
    int error = 0;
    auto peer = PeerProcess::open(child.pid(), error);
    if (!peer) {
        return "can't be opened: " + std::to_string(error);
    }
    return peer->untrustedBecause();
}

} // namespace

TEST(PeerProcess, OnlyAProcessThatNobodyButRootCanHaveChangedIsTrusted) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root: a trusted process runs what root installed";
    }
    const fs::path sleep = "/usr/bin/sleep";
    tarsel::test::TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    // A folder everyone may write to, and one of another user's.
    const fs::path open = dir / "open";
    // The mode is set by a separate chmod because the umask would take bits away from a mode given
    // at creation.
    fs::create_directory(open);
    ::chmod(open.c_str(), 0777);
    const fs::path users = dir / "users";
    fs::create_directory(users);
    ASSERT_EQ(::chown(users.c_str(), 65534, 65534), 0);
    // Root makes this copy and owns it, so only the folder around it is open to others. The copy
    // in `users` is handed over together with its folder.
    fs::copy_file(sleep, open / "sleep");
    fs::copy_file(sleep, users / "sleep");
    ASSERT_EQ(::chown((users / "sleep").c_str(), 65534, 65534), 0);
    fs::copy_file(sleep, dir / "sleep");
    // A real shared library, so that the loader can map it when it is preloaded.
    fs::copy_file("/lib/x86_64-linux-gnu/libm.so.6", open / "libm.so.6");

    struct Case {
        const char *name;
        fs::path program;
        std::vector<std::string> environment;
        std::optional<uid_t> uid;
        std::optional<std::string> problem;
    };
    // Each case differs from a trusted one in a single respect: the place or owner of the program,
    // a mapped library, or the user. An empty `problem` means the process must be trusted.
    for (const auto &c : std::vector<Case>{
             {"installed, run by root", sleep, {}, std::nullopt, std::nullopt},
             {"a root-owned copy in a root-owned folder under a sticky one", dir / "sleep", {},
              std::nullopt, std::nullopt},
             {"a copy in a folder everyone may write", open / "sleep", {}, std::nullopt,
              "is not only root's to change"},
             {"a copy of another user's", users / "sleep", {}, std::nullopt,
              "is not only root's to change"},
             {"a library preloaded from a folder everyone may write", sleep,
              {"LD_PRELOAD=" + (open / "libm.so.6").string()}, std::nullopt,
              "it maps a file that isn't root's alone"},
             {"run by another user who can attach to it", sleep, {}, uid_t{65534},
              "it can be attached to by its user"},
         }) {
        SCOPED_TRACE(c.name);
        Child child(c.program, c.environment, c.uid);
        child.awaitSleeping(c.program);
        const auto problem = problemOf(child);
        // The reason is compared in part, so the surrounding text, such as a path, may vary.
        if (c.problem) {
            ASSERT_TRUE(problem);
            EXPECT_THAT(*problem, HasSubstr(*c.problem));
        } else {
            EXPECT_EQ(problem, std::nullopt);
        }
    }

    // Traced, even by root.
    Child traced(sleep, {});
    traced.awaitSleeping(sleep);
    // PTRACE_SEIZE attaches without stopping the child, so it goes on sleeping and only the
    // tracing sets it apart from the first, trusted case.
    ASSERT_EQ(::ptrace(PTRACE_SEIZE, traced.pid(), nullptr, nullptr), 0);
    const auto problem = problemOf(traced);
    ASSERT_TRUE(problem);
    EXPECT_THAT(*problem, HasSubstr("it is being traced"));
}
