// A running tarsel-test-holder: started with an environment of the test's choosing, waited for
// until it holds its object, and ended (its standard input closed, then reaped) on destruction.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tarsel::test {

class HolderProcess {
public:
    // Runs `program` MODE PATH with `environment` added to this process's own; returns once
    // the holder has written "ready" (pid() is 0 when it could not start or failed first).
    HolderProcess(const std::string &program, const std::string &mode, const std::string &path,
                  const std::vector<std::string> &environment = {});
    ~HolderProcess();
    HolderProcess(const HolderProcess &) = delete;
    HolderProcess &operator=(const HolderProcess &) = delete;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
    int input_ = -1;
};

} // namespace tarsel::test
