// Whether Tarsel's file system (bundle identifier com.tarsel.app.filesystem, type tarsel) is
// installed and turned on, for the whole app.
//
// A refresh reads the installed modules (FSClient); unless that says enabled, it asks the mount
// command itself: `mount -t tarsel /dev/tarsel-switch-check DIR` on a private empty folder. The
// device does not exist; a line of output beginning "mount.tarsel: " shows that the system ran
// Tarsel's mount helper, so the file system is on. Any other output answers nothing.
//
// Refreshes are numbered: one whose answer comes after a newer one has written the state is
// dropped, so a slow old answer never overwrites a newer one. Lives on the main thread.
#pragma once

#include "Drives/AdminTool.h"
#include "Platform/Concurrency/ContinuationGate.h"
#include "Platform/FSKit/FSClient.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Tarsel {

class FileSystemExtensionStatus : public QObject {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)

public:
    enum class Kind { error, unknown, notFound, disabled, enabled };
    Q_ENUM(Kind)

    struct State {
        Kind kind = Kind::unknown;
        std::string errorText = {}; // for error: why the module list could not be read

        static State error(std::string text) { return {Kind::error, std::move(text)}; }
        bool operator==(const State &) const = default;
    };

    struct Settings {
        // The installed modules; FSClient's by default. Runs off the main thread.
        std::function<Platform::FSKit::InstalledModules()> installedModules;
        std::string mountExecutable; // the system's mount by default
        std::chrono::milliseconds probeTimeout{15'000};
        // Where the probe's folder is made; $XDG_RUNTIME_DIR, else the system's temporary folder
        // (the folder itself is a new 0700 one either way).
        std::optional<std::string> privateFolder;
        // The program that turns the file system on as root (the app folder's tarsel-fs-install
        // when empty), and how the administrator's password is asked for (AdminTool's defaults
        // when unset).
        std::string installer = {};
        std::function<AdminTool::Options()> adminOptions = {};
    };

    // How a run of the installer ended: it turned the file system on, the administrator cancelled
    // the password dialog, or it failed (with the last line of its output, or why it didn't run).
    struct TurnOnOutcome {
        enum class Ending { done, cancelled, failed };
        Ending ending = Ending::done;
        std::string reason = {};
        bool operator==(const TurnOnOutcome &) const = default;
    };

    static constexpr const char *bundleIdentifier = "com.tarsel.app.filesystem";

    explicit FileSystemExtensionStatus(QObject *parent = nullptr);
    explicit FileSystemExtensionStatus(Settings settings, QObject *parent = nullptr);

    const State &state() const { return state_; }
    Kind kind() const { return state_.kind; }
    QString errorText() const { return QString::fromStdString(state_.errorText); }

    // Never fails; leaves its answer in state(). Observers may see the module list's answer
    // before the probe's.
    QCoro::Task<void> refresh();

    // Turns the file system on: runs the installer as root through the administrator prompt
    // ("Tarsel wants to turn on Tarsel File System."). One run at a time: a call while one runs
    // waits for it and gets its outcome.
    QCoro::Task<TurnOnOutcome> turnOn();
    // Unless the file system is on, starts turnOn() without waiting (none while one runs).
    void openSettings();
    bool isTurningOn() const { return turningOn_ != nullptr; }

signals:
    void stateChanged();

private:
    // Writes `state` for refresh `number` unless a newer refresh has written already.
    void write(int number, State state);

    Settings settings_;
    State state_;
    int startedRefreshes_ = 0;
    int lastWriter_ = 0;
    std::shared_ptr<Platform::Concurrency::ContinuationGate<TurnOnOutcome>> turningOn_;
};

// The probe on its own: true when the mount command ran Tarsel's mount helper, nothing when its
// answer is unclear or it could not be run.
QCoro::Task<std::optional<bool>> probeMountCommand(std::string mountExecutable,
                                                   std::chrono::milliseconds timeout,
                                                   std::optional<std::string> privateFolder);

} // namespace Tarsel
