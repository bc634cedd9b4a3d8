// A real tarsel-helper started by hand: a copy of the built one in a temporary folder (root's,
// open to all for reading), bound to a socket there, its log read from its standard error.
#pragma once

#include "HelperTesting.h"

#include "Platform/XPC/Connection.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>

namespace Tarsel::Helper::test {

class HelperProcess {
public:
    explicit HelperProcess(const std::string &idleTimeout = "3600") {
        ::chmod(dir.path().c_str(), 0755);
        copyProgram(std::string(TARSEL_BIN_DIR) + "/tarsel-helper", executable());
        int pipeFds[2];
        EXPECT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        const std::string socket = "TARSEL_HELPER_SOCKET=" + socketPath();
        const std::string timeout = "TARSEL_HELPER_IDLE_TIMEOUT=" + idleTimeout;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeFds[1], STDERR_FILENO);
            const std::string program = executable().string();
            char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
            char *envp[] = {const_cast<char *>(socket.c_str()), const_cast<char *>(timeout.c_str()),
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
