/*
 * Finds out where a password can be asked, reads it from the terminal with echo off, and writes
 * the outcome for the caller. placeToAsk() closes the terminal again after its test, so
 * askOnTerminal() opens it anew and repeats the foreground check. While echo is off, two
 * file-level variables hold what the signal handler needs to restore the terminal. finish() turns
 * a password, or the lack of one, into output and an exit status.
 */
#include "Platform/Commands/askpass/Askpass.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace Platform::Askpass {

namespace {

bool isSet(const char *name) {
    const char *value = std::getenv(name);
    // A variable set to an empty string counts as not set.
    return value != nullptr && *value != '\0';
}

// The terminal whose echo is off while a password is read, restored by a signal that ends us.
int echoOffTerminal = -1;
termios savedTerminal;

// Runs inside a signal handler, so it uses write and _exit; stdio or exit() could deadlock or
// corrupt state when the signal lands in the middle of such a call.
extern "C" void restoreAndCancel(int) {
    if (echoOffTerminal >= 0)
        tcsetattr(echoOffTerminal, TCSAFLUSH, &savedTerminal);
    static const char line[] = "\n";
    if (echoOffTerminal >= 0)
        (void)!write(echoOffTerminal, line, 1);
    (void)!write(STDERR_FILENO, cancelledLine, std::strlen(cancelledLine));
    (void)!write(STDERR_FILENO, line, 1);
    _exit(1);
}

bool isForeground(int terminal) {
    pid_t foreground = tcgetpgrp(terminal);
    return foreground >= 0 && foreground == getpgrp();
}

void writeAll(int fd, const std::string &text) {
    size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so the loop goes on from where it stopped. An
        // error other than an interruption drops the rest silently.
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

} // namespace

Place placeToAsk() {
    if (isSet("WAYLAND_DISPLAY") || isSet("DISPLAY"))
        return Place::dialog;
    int terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return Place::nowhere;
    bool foreground = isForeground(terminal);
    close(terminal);
    return foreground ? Place::terminal : Place::nowhere;
}

std::optional<std::string> askOnTerminal(const std::string &prompt) {
    int terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return std::nullopt;
    termios settings;
    if (!isForeground(terminal) || tcgetattr(terminal, &settings) != 0) {
        close(terminal);
        return std::nullopt;
    }
    // Both are set before the handlers are installed, so that a signal from then on finds settings
    // to restore.
    savedTerminal = settings;
    echoOffTerminal = terminal;
    struct sigaction cancel = {};
    cancel.sa_handler = restoreAndCancel;
    sigemptyset(&cancel.sa_mask);
    // SIGTSTP is included, so Ctrl-Z cancels the question and does not leave a stopped process
    // with echo off.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP})
        sigaction(signal, &cancel, nullptr);

    // Echo goes off before the prompt shows, so that nothing typed after it is echoed or lost.
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    tcsetattr(terminal, TCSAFLUSH, &settings);
    writeAll(terminal, prompt);

    std::string password;
    bool ended = false;
    char c;
    for (;;) {
        ssize_t n = read(terminal, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (c == '\n' || c == '\r') {
            ended = true;
            break;
        }
        password.push_back(c);
    }
    tcsetattr(terminal, TCSAFLUSH, &savedTerminal);
    // The handlers stay installed. With -1 a later signal leaves the terminal alone, which matters
    // once it is closed below, and only prints the cancel line and exits.
    echoOffTerminal = -1;
    writeAll(terminal, "\n");
    close(terminal);
    // Input that ends after "abc" without a line end is no answer, and the part already read is
    // overwritten.
    if (!ended) {
        explicit_bzero(password.data(), password.size());
        return std::nullopt;
    }
    return password;
}

int finish(const std::optional<std::string> &password, std::FILE *out, std::FILE *err) {
    if (!password) {
        std::fprintf(err, "%s\n", cancelledLine);
        std::fflush(err);
        return 1;
    }
    // An empty password is still an answer: it writes a lone line feed and returns 0.
    std::fwrite(password->data(), 1, password->size(), out);
    std::fputc('\n', out);
    std::fflush(out);
    return 0;
}

} // namespace Platform::Askpass
