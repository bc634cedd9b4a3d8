// Runs a program with its standard output and standard error kept apart.
#pragma once

#include <string>
#include <vector>

namespace tarsel::test {

struct SplitResult {
    int exitCode = -1; // the exit status, or 128 + signal for a child ended by a signal
    std::string out;
    std::string err;
};

// Runs argv[0] (looked up in PATH) with the given arguments, no shell; stdin is /dev/null.
SplitResult runSplit(const std::vector<std::string> &argv);

// The lines of `text`, without their newlines.
std::vector<std::string> splitLines(const std::string &text);

} // namespace tarsel::test
