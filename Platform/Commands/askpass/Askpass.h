// tarsel-askpass: the program that sudo -A runs, as the invoking user, to ask for the administrator
// password. sudo passes the prompt as the one argument, reads the password from standard output
// and passes standard error through.
//
// It asks in a password dialog when there is a display, else on the controlling terminal with echo
// off, but only when it is the terminal's foreground process (a process group in the background
// would be stopped for reading it). With nowhere to ask, or when the user cancels, it prints
// nothing on standard output, the cancel line on standard error, and exits 1.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace Platform::Askpass {

// The line on standard error that tells the caller the user did not give a password.
inline constexpr const char *cancelledLine = "tarsel-askpass: cancelled";

enum class Place { dialog, terminal, nowhere };

// Where this process can ask: a display named by WAYLAND_DISPLAY or DISPLAY, else the controlling
// terminal when this process group is in its foreground, else nowhere.
Place placeToAsk();

// Asks on the controlling terminal (`prompt` written as it is, the answer read with echo off).
// Nothing when the terminal cannot be used or the input ends before a line end.
std::optional<std::string> askOnTerminal(const std::string &prompt);

// Writes the answer for sudo: the password and a line feed on `out` (exit status 0), or, without
// one, the cancel line on `err` (exit status 1). Returns the exit status.
int finish(const std::optional<std::string> &password, std::FILE *out, std::FILE *err);

} // namespace Platform::Askpass
