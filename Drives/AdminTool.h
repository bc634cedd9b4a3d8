// Runs a command as root after the user has given the administrator password: through sudo -A,
// which asks with Tarsel's askpass (a password dialog, with the caller's prompt). Used when the app
// can use neither its own access to a disk nor the privileged helper.
//
// The command reaches the root shell as positional parameters, never inside the shell's text, so
// every argument arrives unchanged as one word. The shell joins the command's standard error to its
// standard output and then prints an empty line and the exit marker "TARSEL-EXIT:<status>".
#pragma once

#include "Drives/Core/ExecTask.h"

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

namespace Tarsel {

class AdminTool {
public:
    // The user dismissed the password dialog.
    struct Cancelled {
        bool operator==(const Cancelled &) const = default;
    };
    using Error = std::variant<Cancelled, ExecError>;

    struct Result {
        int32_t status = 0; // the command's exit status, or 1 when it is unknown
        std::string output; // its joined output, or the failure's text
        bool operator==(const Result &) const = default;
    };

    struct Options {
        std::string sudo;    // sudo; the system's by default
        std::string askpass; // the program that sudo -A runs to ask; Tarsel's by default
        double timeout = 3700;
        std::stop_token stop = {}; // ends the run (see runAsync)
    };
    static Options defaultOptions();

    // Runs `executable` (an absolute path) with `arguments` as root. Fails with Cancelled when the
    // user cancels, with ExecError when sudo cannot be started.
    static QCoro::Task<Expected<Result, Error>> run(std::string executable,
                                                    std::vector<std::string> arguments,
                                                    std::string prompt,
                                                    Options options = defaultOptions());

    // sudo's arguments for one run: the prompt (each "%" doubled, as sudo expands "%u", "%h" ...),
    // the shell line, and the command as the shell's positional parameters.
    static std::vector<std::string> sudoArguments(const std::string &prompt,
                                                  const std::string &executable,
                                                  const std::vector<std::string> &arguments);

    // What a finished sudo run means: the status and output from the exit marker when sudo
    // succeeded, else the user's cancel or sudo's own failure.
    static Expected<Result, Error> readResult(const ExecResult &run);
};

// The marker line's text before the status.
inline constexpr std::string_view adminExitMarker = "TARSEL-EXIT:";

} // namespace Tarsel
