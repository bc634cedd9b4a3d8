/*
 * Spawns a program with one pipe for each output stream, collects both streams until they close,
 * then reaps the child. Reading comes before waiting, since a child blocked on a full pipe would
 * never exit. splitLines works on text alone and shares nothing with the rest.
 */
#include "SplitCommand.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char **environ;

namespace tarsel::test {

namespace {

// Reads both pipes until both are closed.
void drain(int outFd, int errFd, SplitResult &result) {
    // Watching both pipes at once keeps the child from blocking on one of them while the other is
    // being read.
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string *sinks[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        for (int i = 0; i < 2; ++i) {
            // POLLHUP counts as readable, because the end of the stream shows up only as a read of
            // 0.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                continue;
            }
            char chunk[4096];
            ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                sinks[i]->append(chunk, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll skips negative descriptors, so a finished pipe no longer wakes the loop.
                // runSplit closes the real descriptor.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

SplitResult runSplit(const std::vector<std::string> &argv) {
    SplitResult result;
    int outPipe[2];
    int errPipe[2];
    // With no program or no pipe the result keeps its exitCode of -1. O_CLOEXEC hides the pipe
    // ends from the child, while the copies dup2 makes as 1 and 2 stay open.
    if (argv.empty() || pipe2(outPipe, O_CLOEXEC) != 0) {
        return result;
    }
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    std::vector<char *> args;
    for (const std::string &a : argv) {
        args.push_back(const_cast<char *>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must go before drain, or the pipes would never report their end.
    close(outPipe[1]);
    close(errPipe[1]);
    if (rc == 0) {
        drain(outPipe[0], errPipe[0], result);
    }
    close(outPipe[0]);
    close(errPipe[0]);
    if (rc != 0) {
        // posix_spawnp returns the error number instead of setting errno. 127 is also what a shell
        // reports for a command it cannot find.
        result.err = "cannot run " + argv[0] + ": " + std::strerror(rc);
        result.exitCode = 127;
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by SIGKILL (9) gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// "a\n\nb\n" gives "a", "" and "b": empty lines are kept, a final newline adds none, and empty
// text gives no lines.
std::vector<std::string> splitLines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace tarsel::test
