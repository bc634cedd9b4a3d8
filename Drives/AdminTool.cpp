/*
 * Wraps the caller's command in a small root shell script, runs it through sudo without blocking,
 * and turns what comes back into a status and a text. run prepares the environment and the
 * arguments, awaits the process and hands it to readResult, which picks a reader by the way sudo
 * ended: standard output on success, standard error otherwise. The script's last step is an echo,
 * so sudo normally exits with 0 even when the command failed; the command's real status travels in
 * the marker line.
 */
#include "Drives/AdminTool.h"

#include "Drives/ExecTaskAsync.h"
#include "Drives/Core/Text.h"
#include "Platform/Commands/askpass/Askpass.h"
#include "Platform/System/Paths.h"

#include <charconv>

extern char **environ;

namespace Tarsel {

namespace {

// The root shell's script: "$@" is the command, exactly as the caller gave it.
constexpr const char *shellLine = "\"$@\" 2>&1; s=$?; echo; echo TARSEL-EXIT:$s";

// Each carriage return becomes a line feed of its own, so "a\r\nb" turns into "a\n\nb".
std::string linesWithoutCarriageReturns(std::string text) {
    for (char &c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

// A signed 32-bit decimal: an optional "+" or "-", then digits only.
std::optional<int32_t> decimal(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so the plus is removed by hand; "+-5" must
    // be refused here, or it would be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12x" stops early and "2147483648" is out of range, and
    // both give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Line feeds inside the text stay: "\na\n\nb\n" gives "a\n\nb".
std::string trimmingLineFeeds(std::string_view text) {
    size_t first = text.find_first_not_of('\n');
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of('\n');
    return std::string(text.substr(first, last - first + 1));
}

std::string trimming(std::string_view text, std::string_view characters) {
    size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(characters);
    return std::string(text.substr(first, last - first + 1));
}

// The command ran: its status is on the last marker line.
AdminTool::Result readCommandOutput(const std::string &stdout) {
    const std::string text = linesWithoutCarriageReturns(stdout);
    // The last occurrence counts, because the command's own output may contain the same text
    // earlier.
    size_t marker = text.rfind(adminExitMarker);
    if (marker == std::string::npos)
        return {1, text}; // the outcome is unknown: never report it as a success
    auto status = decimal(trimmingWhitespaceAndNewlines(
        std::string_view(text).substr(marker + adminExitMarker.size())));
    if (!status)
        return {1, text};
    // With the output "done\n" and status 3 the text is "done\n\nTARSEL-EXIT:3\n", which gives {3,
    // "done"}.
    return {*status, trimmingLineFeeds(std::string_view(text).substr(0, marker))};
}

// sudo failed, or the user cancelled.
Expected<AdminTool::Result, AdminTool::Error> readFailure(const std::string &stderr) {
    const std::string text = linesWithoutCarriageReturns(stderr);
    if (text.find(Platform::Askpass::cancelledLine) != std::string::npos)
        return unexpected(AdminTool::Error(AdminTool::Cancelled{}));
    constexpr std::string_view errorStart = "execution error: ";
    size_t start = text.find(errorStart);
    size_t open = text.rfind(" (");
    // The last " (" must not come before the message begins, or the length computed below would
    // wrap around to a huge number.
    if (start == std::string::npos || open == std::string::npos || open < start + errorStart.size())
        return AdminTool::Result{1, text};
    // "execution error: Not allowed (5)\n" leaves "5" here and gives {5, "Not allowed"}.
    auto status = decimal(trimming(std::string_view(text).substr(open + 2), ") \n"));
    if (!status)
        return AdminTool::Result{1, text};
    const size_t messageStart = start + errorStart.size();
    // A status of 0 in a failure text becomes 1, so that callers can't take the failure for a
    // success.
    return AdminTool::Result{*status == 0 ? 1 : *status,
                             text.substr(messageStart, open - messageStart)};
}

// Copies the app's own environment and adds SUDO_ASKPASS, the variable in which sudo -A looks for
// the program that asks.
Environment environmentWithAskpass(const std::string &askpass) {
    Environment environment;
    for (char **entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string_view line(*entry);
        // Only the first "=" separates: "A=b=c" gives the name A and the value "b=c".
        size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            environment.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    // Set after the copy, so it replaces a value the app itself inherited.
    environment["SUDO_ASKPASS"] = askpass;
    return environment;
}

} // namespace

AdminTool::Options AdminTool::defaultOptions() {
    const auto &paths = Platform::systemPaths();
    return Options{.sudo = paths.sudo, .askpass = paths.askpass};
}

std::vector<std::string> AdminTool::sudoArguments(const std::string &prompt,
                                                  const std::string &executable,
                                                  const std::vector<std::string> &arguments) {
    std::string escapedPrompt;
    for (char c : prompt) {
        escapedPrompt.push_back(c);
        if (c == '%')
            escapedPrompt.push_back('%');
    }
    // "--" ends sudo's options. The word "sh" after the script fills $0; without it the executable
    // would land there and be missing from "$@", which starts at $1.
    std::vector<std::string> all = {
        "-A", "-p",      escapedPrompt, "--",      Platform::systemPaths().sh,
        "-c", shellLine, "sh",          executable};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

Expected<AdminTool::Result, AdminTool::Error> AdminTool::readResult(const ExecResult &run) {
    // A run ended by a signal goes to the failure reader whatever its exit code says.
    if (run.exitCode == 0 && !run.wasSignalled())
        return readCommandOutput(run.stdout);
    return readFailure(run.stderr);
}

// The parameters are taken by value, so the coroutine owns them while it is suspended and the
// caller's strings may be gone by then.
QCoro::Task<Expected<AdminTool::Result, AdminTool::Error>>
AdminTool::run(std::string executable, std::vector<std::string> arguments, std::string prompt,
               Options options) {
    ExecOptions exec{.environment = environmentWithAskpass(options.askpass),
                     .timeout = options.timeout};
    auto running = runAsync(options.sudo, sudoArguments(prompt, executable, arguments),
                            std::move(exec), options.stop);
    auto run = co_await running;
    if (!run)
        co_return unexpected(Error(run.error()));
    co_return readResult(run.value());
}

} // namespace Tarsel
