// A real tarsel-helper started by hand: a copy of the built one in a temporary folder (root's,
// open to all for reading), bound to a socket there, its log read from its standard error. It
// serves the tests' own team (the build signs every test program with it), as no installed
// helper does.
#pragma once

#include "HelperTesting.h"

#include "Platform/XPC/Connection.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>

namespace Tarsel::Helper::test {

class HelperProcess {
public:
    // `clientTeam`: the team whose clients it serves; none: its own, as an installed helper.
    explicit HelperProcess(const std::string &idleTimeout = "3600",
                           std::optional<std::string> clientTeam = TARSEL_TEST_TEAM_IDENTIFIER) {
        ::chmod(dir.path().c_str(), 0755);
        copyProgram(std::string(TARSEL_BIN_DIR) + "/tarsel-helper", executable());
        int pipeFds[2];
        EXPECT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        const std::string socket = "TARSEL_HELPER_SOCKET=" + socketPath();
        const std::string timeout = "TARSEL_HELPER_IDLE_TIMEOUT=" + idleTimeout;
        const std::string team = "TARSEL_HELPER_CLIENT_TEAM=" + clientTeam.value_or("");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeFds[1], STDERR_FILENO);
            const std::string program = executable().string();
            char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
            char *envp[] = {const_cast<char *>(socket.c_str()), const_cast<char *>(timeout.c_str()),
                            const_cast<char *>(team.c_str()),
                            const_cast<char *>("PATH=/usr/bin:/bin"), nullptr};
            ::execve(program.c_str(), argv, envp);
            _exit(127);
        }
        ::close(pipeFds[1]);
        reader_ = std::thread([this, fd = pipeFds[0]] { readLog(fd); });
        waitUntilListening();
    }
    ~HelperProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGTERM);
            exitStatus();
        }
        if (reader_.joinable()) {
            reader_.join();
        }
    }

    fs::path executable() const { return dir / "tarsel-helper"; }
    std::string socketPath() const { return (dir / "com.tarsel.app.helper").string(); }

    // Waits for a log line that contains `text`, and returns it.
    std::string waitForLine(const std::string &text) {
        std::unique_lock lock(mutex_);
        std::string found;
        changed_.wait(lock, [&] {
            for (const auto &line : lines_) {
                if (line.find(text) != std::string::npos) {
                    found = line;
                    return true;
                }
            }
            return ended_;
        });
        return found;
    }
    // Waits until `count` log lines contain `text`.
    void waitForLines(const std::string &text, size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            size_t found = 0;
            for (const auto &line : lines_) {
                found += line.find(text) != std::string::npos;
            }
            return found >= count || ended_;
        });
    }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Every line, once the log has ended (the helper and all that shared its standard error are
    // gone): the last one is then the helper's last word.
    std::vector<std::string> finalLines() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ended_; });
        return lines_;
    }
    // Waits for the helper to end; its wait status.
    int exitStatus() {
        int status = 0;
        if (!exited_) {
            ::waitpid(pid_, &status, 0);
            exited_ = true;
            status_ = status;
        }
        return status_;
    }

    // Whether the helper has ended (it is then reaped), without waiting.
    bool hasExited() {
        if (!exited_ && ::waitpid(pid_, &status_, WNOHANG) == pid_) {
            exited_ = true;
        }
        return exited_;
    }

    // A connection from this process, pinned to the helper.
    std::unique_ptr<Platform::XPC::Connection> connect() const {
        auto connection = std::make_unique<Platform::XPC::Connection>(
            "com.tarsel.app.helper", Platform::XPC::Connection::Options::privileged, dir.path());
        connection->setCodeSigningRequirement({"com.tarsel.app.helper", TARSEL_TEAM_IDENTIFIER});
        connection->resume();
        return connection;
    }

    tarsel::test::TempDir dir;

private:
    void readLog(int fd) {
        std::string pending;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            pending.append(buffer, static_cast<size_t>(got));
            std::lock_guard lock(mutex_);
            for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                lines_.push_back(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
            changed_.notify_all();
        }
        ::close(fd);
        std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

    // The socket accepts once the helper listens on it (it may not exist yet).
    void waitUntilListening() {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath().c_str(), sizeof address.sun_path - 1);
        for (;;) {
            const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
            const bool up =
                ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
            ::close(fd);
            if (up) {
                return;
            }
            if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
                exited_ = true;
                ADD_FAILURE() << "the helper ended before it listened";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool ended_ = false;
};

// A built program (with its signature and information) copied into a private folder of the
// test's own that every user may enter and only root may change: another user can run it there
// even when the build lies in a folder they can't enter, and the helper trusts its place.
class InstalledProgram {
public:
    explicit InstalledProgram(const fs::path &built) : name_(built.filename()) {
        ::chmod(dir.path().c_str(), 0755);
        copyProgram(built, path());
    }
    fs::path path() const { return dir / name_.string(); }

private:
    fs::path name_;

public:
    tarsel::test::TempDir dir;
};

// The tests' helper client, installed as above, run as `uid` through launchctl with a pipe on
// each side: each request after the first waits for go().
class ClientProcess {
public:
    ClientProcess(const fs::path &client, const fs::path &folder, uid_t uid,
                  std::vector<std::string> requests) {
        int in[2];
        int out[2];
        EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
        std::vector<std::string> argv{std::string(TARSEL_BIN_DIR) + "/launchctl", "asuser",
                                      std::to_string(uid), client.string(), folder.string()};
        argv.insert(argv.end(), requests.begin(), requests.end());
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            std::vector<char *> args;
            for (auto &word : argv) {
                args.push_back(word.data());
            }
            args.push_back(nullptr);
            char *envp[] = {const_cast<char *>("PATH=/usr/bin:/bin"), nullptr};
            ::execve(args[0], args.data(), envp);
            _exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toClient_ = in[1];
        fromClient_ = ::fdopen(out[0], "r");
        if (requests.size() > 1) {
            const std::string first = line();
            EXPECT_EQ(first.rfind("pid ", 0), 0u) << first;
            clientPid_ = static_cast<pid_t>(std::atoi(first.c_str() + 4));
        }
    }
    ~ClientProcess() {
        ::close(toClient_);
        if (fromClient_) {
            std::fclose(fromClient_);
        }
        ::waitpid(pid_, nullptr, 0);
    }

    // The client's own pid (when it was given more than one request).
    pid_t pid() const { return clientPid_; }
    // The next line it printed: a reply, or "error: ...".
    std::string line() {
        char *text = nullptr;
        size_t size = 0;
        const ssize_t got = fromClient_ ? ::getline(&text, &size, fromClient_) : -1;
        std::string result = got > 0 ? std::string(text, static_cast<size_t>(got)) : "(ended)";
        std::free(text);
        if (!result.empty() && result.back() == '\n') {
            result.pop_back();
        }
        return result;
    }
    // Lets it send its next request.
    void go() { EXPECT_EQ(::write(toClient_, "\n", 1), 1); }

private:
    pid_t pid_ = -1;
    pid_t clientPid_ = 0;
    int toClient_ = -1;
    FILE *fromClient_ = nullptr;
};

// A polkit rule that grants one process every action of the helper, as an active session would,
// in /etc/polkit-1/rules.d for as long as this lives; polkit has read it once the constructor
// returns, and forgotten it once the destructor has.
class PolkitGrant {
public:
    explicit PolkitGrant(pid_t pid)
        : pid_(pid), file_("/etc/polkit-1/rules.d/90-tarsel-test-" + std::to_string(pid) +
                           ".rules") {
        writeFile(file_, "polkit.addRule(function(action, subject) {\n"
                         "    if (action.id.indexOf(\"com.tarsel.app.helper.\") == 0 &&\n"
                         "        subject.pid == " + std::to_string(pid) + ") {\n"
                         "        return polkit.Result.YES;\n"
                         "    }\n"
                         "});\n");
        await(true);
    }
    ~PolkitGrant() {
        fs::remove(file_);
        await(false);
    }

    // Whether the helper's actions are known to polkit (scripts/install puts them there).
    static bool actionsInstalled() {
        return fs::exists("/usr/share/polkit-1/actions/com.tarsel.app.helper.policy");
    }
    // Whether polkit grants the process an action of the helper now.
    static bool granted(pid_t pid) {
        return tarsel::test::runCommand({"pkcheck", "--action-id", "com.tarsel.app.helper.format",
                                         "--process", std::to_string(pid)})
                   .exitCode == 0;
    }

private:
    // polkitd reads its rules again when the folder changes.
    void await(bool grant) const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (granted(pid_) != grant) {
            if (std::chrono::steady_clock::now() > giveUp) {
                ADD_FAILURE() << "polkit didn't read " << file_;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    pid_t pid_;
    fs::path file_;
};

// One call on `connection`: the reply, or "error: " and the connection's error.
inline std::string call(Platform::XPC::Connection &connection, const std::string &request) {
    std::promise<std::string> answer;
    connection.call(
        request, [&](std::string reply) { answer.set_value(std::move(reply)); },
        [&](const Platform::XPC::ConnectionError &error) {
            answer.set_value("error: " + error.description);
        });
    return answer.get_future().get();
}

} // namespace Tarsel::Helper::test
