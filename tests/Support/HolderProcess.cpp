/*
 * Spawns a child with pipes as its standard input and output, and blocks the constructor until the
 * child reports ready or its output ends. Afterwards the open write end in input_ keeps the child
 * waiting, and a nonzero pid_ means a child still to be reaped by the destructor.
 */
#include "HolderProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char **environ;

namespace tarsel::test {

HolderProcess::HolderProcess(const std::string &program, const std::string &mode,
                             const std::string &path, const std::vector<std::string> &environment) {
    int toChild[2], fromChild[2];
    // Close-on-exec keeps the child from inheriting this end of its own input pipe, which would
    // stop it from ever seeing end of file; the dup2 copies on 0 and 1 stay open.
    if (::pipe2(toChild, O_CLOEXEC) != 0)
        return;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    // The test's entries go first, so a getenv that scans from the front finds them before
    // inherited duplicates.
    std::vector<std::string> variables = environment;
    for (char **variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    std::vector<char *> envp;
    for (std::string &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string programCopy = program, modeCopy = mode, pathCopy = path;
    char *argv[] = {programCopy.data(), modeCopy.data(), pathCopy.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    if (spawned != 0) {
        ::close(fromChild[0]);
        return;
    }
    pid_ = child;
    // The holder writes "ready\n" once it holds its object, or exits without writing.
    std::string said;
    char buffer[16];
    ssize_t got;
    while (said.find('\n') == std::string::npos &&
           (got = ::read(fromChild[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, static_cast<std::size_t>(got));
    ::close(fromChild[0]);
    if (said != "ready\n") {
        ::close(input_);
        input_ = -1;
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
}

HolderProcess::~HolderProcess() {
    // Closing must come before waiting: the child ends on end of input, so the reverse order would
    // block.
    if (input_ >= 0)
        ::close(input_);
    if (pid_ > 0)
        ::waitpid(pid_, nullptr, 0);
}

} // namespace tarsel::test
