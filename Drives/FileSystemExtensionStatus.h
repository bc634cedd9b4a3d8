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

    // Where the user turns the file system on. Nothing to open on this system yet.
    static void openSettings();

signals:
    void stateChanged();

private:
    // Writes `state` for refresh `number` unless a newer refresh has written already.
    void write(int number, State state);

    Settings settings_;
    State state_;
    int startedRefreshes_ = 0;
    int lastWriter_ = 0;
};

// The probe on its own: true when the mount command ran Tarsel's mount helper, nothing when its
// answer is unclear or it could not be run.
QCoro::Task<std::optional<bool>> probeMountCommand(std::string mountExecutable,
                                                   std::chrono::milliseconds timeout,
                                                   std::optional<std::string> privateFolder);

} // namespace Tarsel
