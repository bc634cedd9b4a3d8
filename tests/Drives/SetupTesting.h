// What the setup checks and installers are tested against: the real extension status over a
// module list the test scripts (its probe runs /bin/true, which answers nothing), and the real
// helper manager over a daemon-service double and a test helper on a Unix socket.
#pragma once

#include "Drives/AdminTool.h"

#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"
#include "Drives/UpdateTracking.h"

#include "FakeDaemonService.h"
#include "TestHelper.h"

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace tarsel::test {

inline Platform::FSKit::InstalledModules tarselModule(bool enabled) {
    return {{{Tarsel::FileSystemExtensionStatus::bundleIdentifier, "tarsel", enabled}}};
}

// An extension status whose module list is `modules(n)` at its n-th read (from 1), on a worker.
struct ScriptedFileSystem {
    using Script = std::function<Platform::FSKit::InstalledModules(int read)>;

    explicit ScriptedFileSystem(Script script)
        : shared(std::make_shared<Shared>(std::move(script))), status(settings(shared)) {}

    int reads() const { return shared->reads; }

    struct Shared {
        explicit Shared(Script s) : script(std::move(s)) {}
        Script script;
        std::atomic<int> reads = 0;
    };
    static Tarsel::FileSystemExtensionStatus::Settings settings(std::shared_ptr<Shared> shared) {
        Tarsel::FileSystemExtensionStatus::Settings settings;
        settings.installedModules = [shared] { return shared->script(++shared->reads); };
        settings.mountExecutable = "/bin/true";
        settings.privateFolder = QDir::tempPath().toStdString();
        // Turning on runs a stand-in installer through the stand-in sudo (FAKE_INSTALL_* and
        // FAKE_SUDO_PASSWORD, FAKE_ASKPASS_* set what they do).
        settings.installer = TARSEL_SOURCE_DIR "/tests/Drives/fake-fs-install";
        settings.adminOptions = [] {
            Tarsel::AdminTool::Options options;
            options.sudo = TARSEL_SOURCE_DIR "/tests/Drives/fake-sudo";
            // FAKE_ASKPASS_CANCELS: the administrator dismisses the dialog.
            options.askpass = qEnvironmentVariableIsSet("FAKE_ASKPASS_CANCELS")
                                  ? TARSEL_SOURCE_DIR "/tests/Drives/cancelling-askpass"
                                  : TARSEL_SOURCE_DIR "/tests/Drives/answering-askpass";
            options.timeout = 600;
            return options;
        };
        return settings;
    }

    std::shared_ptr<Shared> shared;
    Tarsel::FileSystemExtensionStatus status;
};

// The app's helper: a manager over a service double and a test helper in `directory`.
struct HelperFixture {
    explicit HelperFixture(const QString &directory, TestHelper::Script script,
                           Tarsel::HelperManagerTiming timing = {std::chrono::milliseconds(10),
                                                                 std::chrono::milliseconds(100),
                                                                 60})
        : helper(directory, std::move(script)),
          client(std::make_shared<Tarsel::HelperClient>(testClientSettings(directory))),
          service(std::make_shared<FakeDaemonService>()), manager(client, service, timing) {}

    TestHelper helper;
    std::shared_ptr<Tarsel::HelperClient> client;
    std::shared_ptr<FakeDaemonService> service;
    Tarsel::HelperManager manager;
};

struct FixedUpdateTracking : Tarsel::UpdateTracking {
    bool afterUpdate = false;
    bool sinceBoot = false;
    bool launchedAfterUpdate() const override { return afterUpdate; }
    bool updatedSinceBoot() const override { return sinceBoot; }
};

} // namespace tarsel::test
