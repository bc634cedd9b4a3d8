// tarsel-codesign: the build's signing step.
//   tarsel-codesign --key KEY.pem --identifier ID [--team TEAM] PROGRAM
// writes PROGRAM.sig.
#include "Platform/Security/Signer.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

int main(int argc, char **argv) {
    std::string key;
    std::string identifier;
    std::optional<std::string> team;
    std::string program;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option is taken only when a word follows it, so a trailing `--key` falls through to
        // the last branch and ends in the usage text.
        const bool hasValue = i + 1 < argc;
        if (argument == "--key" && hasValue) {
            key = argv[++i];
        } else if (argument == "--identifier" && hasValue) {
            identifier = argv[++i];
        } else if (argument == "--team" && hasValue) {
            team = argv[++i];
        } else if (program.empty() && !argument.starts_with("-")) {
            program = argument;
        } else {
            // A second program, an unknown option or an option without its value clears the path,
            // which the test below turns into exit status 2.
            program.clear();
            break;
        }
    }
    if (key.empty() || identifier.empty() || program.empty()) {
        std::fprintf(
            stderr, "usage: tarsel-codesign --key KEY.pem --identifier ID [--team TEAM] PROGRAM\n");
        return 2;
    }
    // `--team ""` means the same as leaving `--team` out, so a build with no team can still pass
    // the option.
    if (team && team->empty()) {
        team.reset();
    }
    if (auto error = Platform::Security::signProgram(program, identifier, team, key)) {
        std::fprintf(stderr, "tarsel-codesign: %s\n", error->c_str());
        return 1;
    }
    return 0;
}
