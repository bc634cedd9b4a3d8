/*
 * Finds out whether the file system is on, and turns it on. refresh() writes the module list's
 * answer first and goes on to the mount probe only when that answer is not enabled; both answers
 * pass through write(), which drops those of outdated refreshes. turnOn() runs the installer
 * behind a shared gate, so overlapping calls end with one outcome. It does not touch the state
 * itself: its effect shows only after another refresh().
 */
#include "Drives/FileSystemExtensionStatus.h"

#include "Drives/DependencyChecker.h"
#include "Drives/ExecTaskAsync.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"
#include "Platform/System/Paths.h"

#include <QPointer>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char **environ;

namespace Tarsel {
namespace {

using Kind = FileSystemExtensionStatus::Kind;
using State = FileSystemExtensionStatus::State;

// A read error wins over whatever modules came with it; otherwise the first module with the
// matching identifier decides.
State stateOf(const Platform::FSKit::InstalledModules &installed) {
    if (installed.error) {
        return State::error(*installed.error);
    }
    for (const auto &module : installed.modules) {
        if (module.bundleIdentifier == FileSystemExtensionStatus::bundleIdentifier) {
            return {module.isEnabled ? Kind::enabled : Kind::disabled};
        }
    }
    return {Kind::notFound};
}

// The caller's environment with the C locale, so that the mount command's messages are English.
Environment cLocaleEnvironment() {
    Environment environment;
    for (char **entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        // Splits at the first equals sign only, so a value may contain more of them: "A=b=c" gives
        // "A" and "b=c". Entries without one are left out.
        const auto equals = text.find('=');
        if (equals != std::string_view::npos) {
            environment.insert_or_assign(std::string(text.substr(0, equals)),
                                         std::string(text.substr(equals + 1)));
        }
    }
    // Set after the copy so that it replaces an inherited LC_ALL, which takes precedence over LANG
    // and the other LC_ variables.
    environment.insert_or_assign("LC_ALL", std::string(1, 'C'));
    return environment;
}

std::string defaultPrivateFolder() {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    if (runtime && *runtime && std::filesystem::is_directory(runtime, ignored)) {
        return runtime;
    }
    return std::filesystem::temp_directory_path(ignored).string();
}

bool namesOurHelper(const std::string &output) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        // The prefix has to start a line; the same words further along in a message don't count.
        if (line.starts_with("mount.tarsel: ")) {
            return true;
        }
    }
    return false;
}

// The last line of `output` that holds more than blanks.
std::string lastLine(const std::string &output) {
    std::istringstream in(output);
    std::string last;
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            last = line;
    return last;
}

} // namespace

QCoro::Task<std::optional<bool>> probeMountCommand(std::string mountExecutable,
                                                   std::chrono::milliseconds timeout,
                                                   std::optional<std::string> privateFolder) {
    std::filesystem::path base = privateFolder ? *privateFolder : defaultPrivateFolder();
    std::string pattern = (base / "tarsel-switch-check-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so `pattern` holds the real folder name afterwards.
    // Without a folder there is no probe and no answer.
    if (mkdtemp(pattern.data()) == nullptr) {
        co_return std::nullopt;
    }
    const std::string folder = pattern;
    ExecOptions options;
    options.environment = cLocaleEnvironment();
    options.timeout = std::chrono::duration<double>(timeout).count();
    auto running = runAsync(mountExecutable, {"-t", "tarsel", "/dev/tarsel-switch-check", folder},
                            std::move(options));
    auto result = co_await running;
    rmdir(folder.c_str()); // never recursively: whatever was mounted there stays
    // Judged by the output alone, not the exit status: the device doesn't exist, so the mount is
    // expected to fail even when the helper ran.
    if (!result || !namesOurHelper(result->combinedOutput())) {
        co_return std::nullopt;
    }
    co_return true;
}

FileSystemExtensionStatus::FileSystemExtensionStatus(QObject *parent)
    : FileSystemExtensionStatus(Settings{}, parent) {}

FileSystemExtensionStatus::FileSystemExtensionStatus(Settings settings, QObject *parent)
    : QObject(parent), settings_(std::move(settings)) {
    // Unset settings get their defaults once, here, so refresh() can use both without checking
    // them again.
    if (!settings_.installedModules) {
        settings_.installedModules = [] {
            return Platform::FSKit::FSClient::sharedInstance().installedExtensions();
        };
    }
    if (settings_.mountExecutable.empty()) {
        settings_.mountExecutable = Platform::systemPaths().mount;
    }
}

QCoro::Task<void> FileSystemExtensionStatus::refresh() {
    // The object may be destroyed while this coroutine is suspended; the QPointer then turns null,
    // and it is tested after each co_await before any member is used.
    QPointer<FileSystemExtensionStatus> self(this);
    const int number = ++startedRefreshes_;
    // Copied so that the background task calls its own function object and never reaches into this
    // one from another thread.
    auto modules = settings_.installedModules;
    auto listing = Platform::Concurrency::runDetached(Platform::Concurrency::QoS::utility,
                                                      [modules] { return modules(); });
    const auto installed = co_await listing;
    if (!self) {
        co_return;
    }
    const State listed = stateOf(installed);
    write(number, listed);
    if (listed.kind == Kind::enabled) {
        co_return;
    }
    auto probing = probeMountCommand(settings_.mountExecutable, settings_.probeTimeout,
                                     settings_.privateFolder);
    const auto answer = co_await probing;
    // An unclear probe writes nothing, so the module list's answer stands.
    if (self && answer) {
        write(number, {*answer ? Kind::enabled : Kind::disabled});
    }
}

void FileSystemExtensionStatus::write(int number, State state) {
    // An equal number passes, because one refresh may write twice. Example: once refresh 2 has
    // written, a late answer from refresh 1 is dropped (1 < 2), while the probe of refresh 2 still
    // gets through.
    if (number < lastWriter_) {
        return; // a newer refresh has answered
    }
    lastWriter_ = number;
    // Observers are told only of real changes; a repeated answer emits nothing.
    if (state_ != state) {
        state_ = std::move(state);
        emit stateChanged();
    }
}

QCoro::Task<FileSystemExtensionStatus::TurnOnOutcome> FileSystemExtensionStatus::turnOn() {
    // The local shared_ptr keeps the gate alive while this caller waits, even after the running
    // call has reset the member.
    if (auto running = turningOn_) {
        auto waiting = running->wait();
        TurnOnOutcome shared = co_await waiting;
        co_return shared;
    }
    auto gate = Platform::Concurrency::ContinuationGate<TurnOnOutcome>::make();
    // Set before the first suspension, so a second call on the main thread finds the gate instead
    // of starting another installer.
    turningOn_ = gate;
    QPointer<FileSystemExtensionStatus> self(this);
    const std::string installer = settings_.installer.empty()
                                      ? runningAppFolder() + "/tarsel-fs-install"
                                      : settings_.installer;
    const AdminTool::Options options =
        settings_.adminOptions ? settings_.adminOptions() : AdminTool::defaultOptions();
    auto running = AdminTool::run(installer, {},
                                  Tarsel::localizedString("Tarsel wants to turn on Tarsel File System."),
                                  options);
    const auto result = co_await running;
    TurnOnOutcome outcome;
    if (!result) {
        if (std::holds_alternative<AdminTool::Cancelled>(result.error())) {
            outcome = {TurnOnOutcome::Ending::cancelled};
        } else {
            outcome = {TurnOnOutcome::Ending::failed,
                       std::get<ExecError>(result.error()).description()};
        }
    } else if (result->status != 0) {
        // The installer's last non-blank line serves as the reason; the general sentence below
        // stands in when it printed nothing.
        outcome = {TurnOnOutcome::Ending::failed, lastLine(result->output)};
        if (outcome.reason.empty())
            outcome.reason = Tarsel::localizedString("Tarsel File System couldn't be turned on.");
    }
    // Cleared before the gate completes, so a waiter that resumes sees no run in progress and can
    // start a new one.
    if (self && self->turningOn_ == gate)
        self->turningOn_.reset();
    // Completed even when the object is gone; otherwise callers waiting on the gate would never
    // resume.
    gate->complete(outcome);
    co_return outcome;
}

void FileSystemExtensionStatus::openSettings() {
    if (state_.kind == Kind::enabled || turningOn_)
        return;
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
    // being awaited, so the outcome is not reported here.
    turnOn();
}

} // namespace Tarsel
