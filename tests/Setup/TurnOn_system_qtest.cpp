// Turning Tarsel's file system on, for real, as root, in a mount namespace of the test's own: the
// system's /usr/sbin and /etc are overlaid with a private tmpfs, /usr/share/tarsel is a private
// tmpfs, and the mount helper is taken out of the overlay. The set-up runs the stand-in sudo
// (answering as an administrator) and the built tarsel-fs-install from a root-only folder; then
// `mount -t tarsel` of an NTFS loop image works. Sources that others can change, a link, and an
// unsigned or changed mount helper install nothing; a dismissed password prompt leaves the file
// system off without a failure.
#include "Setup/OnboardingViewModel.h"

#include "AwaitTask.h"
#include "Drives/DependencyChecker.h"
#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"
#include "Drives/UpdateTracking.h"
#include "FakeDaemonService.h"
#include "MountHelpers.h"
#include "Platform/System/OSVersion.h"
#include "TestSupport.h"

#include <QGuiApplication>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Tarsel;
namespace fs = std::filesystem;

namespace {

fs::path scratch; // a root-only tmpfs of this namespace: sources, overlays, images
bool isolated = false;

bool mountOverlay(const fs::path &folder) {
    const std::string name = fs::path(folder).relative_path().string();
    std::string flat;
    for (char c : name)
        flat += c == '/' ? '_' : c;
    const fs::path upper = scratch / ("upper_" + flat), work = scratch / ("work_" + flat);
    fs::create_directories(upper);
    fs::create_directories(work);
    const std::string options =
        "lowerdir=" + folder.string() + ",upperdir=" + upper.string() + ",workdir=" + work.string();
    return ::mount("overlay", folder.c_str(), "overlay", 0, options.c_str()) == 0;
}

// Before any thread exists (a mount namespace is a thread's own): every thread and child of the
// test shares the private one.
void enterPrivateNamespace() {
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    // Copies of other programs' device mounts would keep their devices busy while the test runs.
    tarsel::test::detachCopiedDeviceMounts();
    char folder[] = "/run/tarsel-turn-on.XXXXXX";
    if (!::mkdtemp(folder))
        return;
    scratch = folder;
    if (::mount("tmpfs", folder, "tmpfs", 0, "mode=0700") != 0)
        return;
    fs::create_directories("/usr/share/tarsel");
    isolated = mountOverlay("/usr/sbin") && mountOverlay("/etc") &&
               ::mount("tmpfs", "/usr/share/tarsel", "tmpfs", 0, "mode=0755") == 0;
}

int countLines(const fs::path &file, const std::string &wanted) {
    std::ifstream in(file);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        count += line.find(wanted) == 0 ? 1 : 0;
    return count;
}

struct NoUpdate : UpdateTracking {
    bool launchedAfterUpdate() const override { return false; }
    bool updatedSinceBoot() const override { return false; }
};

} // namespace

class TurnOnSystemTest : public QObject {
    Q_OBJECT
    fs::path sources;
    NoUpdate updates;

    // The built installer and mount helper, with their signatures, in a fresh root-only folder.
    fs::path stageSources(const std::string &name) {
        const fs::path folder = scratch / name;
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms(0700));
        for (const char *file : {"tarsel-fs-install", "tarsel-fs-install.sig",
                                 "tarsel-fs-install.Info.plist", "mount.tarsel", "mount.tarsel.sig",
                                 "mount.tarsel.Info.plist"})
            fs::copy_file(fs::path(TARSEL_BIN_DIR) / file, folder / file);
        return folder;
    }

    static void takeOutTheFileSystem() {
        for (const char *file : {"/usr/sbin/mount.tarsel", "/usr/sbin/mount.tarsel.sig",
                                 "/usr/sbin/mount.tarsel.Info.plist"})
            fs::remove(file);
        fs::remove_all("/usr/share/tarsel/fs-modules");
    }

    struct Setup {
        std::unique_ptr<HelperManager> helper;
        std::unique_ptr<FileSystemExtensionStatus> fileSystem;
        std::unique_ptr<OnboardingViewModel> model;
        UserDefaults defaults{"turn-on"};
    };
    std::unique_ptr<Setup> makeSetup(const fs::path &installer, bool cancels = false) {
        auto setup = std::make_unique<Setup>();
        HelperClient::Settings client;
        client.makeConnection = [](const HelperClient::Settings &) {
            return std::shared_ptr<HelperClient::Connection>();
        };
        setup->helper = std::make_unique<HelperManager>(
            std::make_shared<HelperClient>(client),
            std::make_shared<tarsel::test::FakeDaemonService>());
        FileSystemExtensionStatus::Settings settings;
        settings.installer = installer.string();
        settings.adminOptions = [cancels] {
            AdminTool::Options options;
            options.sudo = TARSEL_SOURCE_DIR "/tests/Drives/fake-sudo";
            options.askpass = cancels ? TARSEL_SOURCE_DIR "/tests/Drives/cancelling-askpass"
                                      : TARSEL_SOURCE_DIR "/tests/Drives/answering-askpass";
            return options;
        };
        setup->fileSystem = std::make_unique<FileSystemExtensionStatus>(settings);
        setup->defaults.remove("onboarding.phase");
        setup->model = std::make_unique<OnboardingViewModel>(
            *setup->helper, *setup->fileSystem,
            makeDependencyChecks(*setup->helper, *setup->fileSystem, updates), setup->defaults);
        return setup;
    }

    static bool setUpAndWait(Setup &setup) {
        setup.model->setPhase(OnboardingViewModel::Phase::requirements);
        setup.model->setUp(Requirement::fileSystemExtension);
        // Ended, and the check that follows it has its answer.
        return QTest::qWaitFor(
            [&] {
                return !setup.model->activeSetup() &&
                       setup.model->statusKind("fileSystemExtension") != "working";
            },
            120000);
    }

private slots:
    void initTestCase() {
        if (!tarsel::test::isRoot())
            QSKIP("needs root");
        QVERIFY2(isolated, "could not make a private mount namespace with overlays");
        Platform::setOSVersionForTesting(Platform::OSVersion{26, 4, 0});
        qputenv("FAKE_SUDO_PASSWORD", "right");
        qputenv("FAKE_ASKPASS_ANSWER", "right");
        qputenv("FAKE_ASKPASS_RECORD", QByteArray::fromStdString((scratch / "prompt").string()));
    }

    // Each of these leaves the system as it was: nothing installed, exit 1 with the reason.
    void untrustedSourcesInstallNothing_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder others can write") << "folder" << "is not a folder only root";
        QTest::newRow("a link") << "link" << "mount.tarsel:";
        QTest::newRow("unsigned") << "unsigned" << "mount.tarsel.sig:";
        QTest::newRow("changed") << "changed" << "mount.tarsel:";
        QTest::newRow("a file others can write") << "writable" << "is not a file only root";
    }
    void untrustedSourcesInstallNothing() {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        takeOutTheFileSystem();
        const int lines = countLines("/etc/filesystems", "tarsel");
        const fs::path folder = stageSources("untrusted");
        if (fault == "folder") {
            fs::permissions(folder, fs::perms(0777));
        } else if (fault == "link") {
            fs::rename(folder / "mount.tarsel", scratch / "elsewhere");
            fs::create_symlink(scratch / "elsewhere", folder / "mount.tarsel");
        } else if (fault == "unsigned") {
            fs::remove(folder / "mount.tarsel.sig");
        } else if (fault == "changed") {
            std::ofstream(folder / "mount.tarsel", std::ios::app) << "x";
        } else {
            fs::permissions(folder / "mount.tarsel", fs::perms(0757));
        }
        const auto run = tarsel::test::runCommand({(folder / "tarsel-fs-install").string()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromStdString(run.output).contains(reason), run.output.c_str());
        QVERIFY(!fs::exists("/usr/sbin/mount.tarsel"));
        QVERIFY(!fs::exists("/usr/share/tarsel/fs-modules"));
        QCOMPARE(countLines("/etc/filesystems", "tarsel"), lines);
        fs::remove(scratch / "elsewhere");
    }

    void aDismissedPromptLeavesItOffWithoutAFailure() {
        takeOutTheFileSystem();
        auto setup = makeSetup(stageSources("cancelled") / "tarsel-fs-install", true);
        QVERIFY(setUpAndWait(*setup));
        QVERIFY(!fs::exists("/usr/sbin/mount.tarsel"));
        // No failure of the set-up: the check after it shows where it stands (not installed).
        DependencyChecker checker(*setup->helper, *setup->fileSystem, updates);
        const RequirementStatus checked = tarsel::test::awaitTask(checker.checkFileSystem());
        QCOMPARE(setup->model->status(Requirement::fileSystemExtension), checked);
        QCOMPARE(setup->model->statusKind("fileSystemExtension"), QString("failed"));
    }

    void anAdministratorTurnsItOnAndTarselMounts() {
        takeOutTheFileSystem();
        const fs::path folder = stageSources("trusted");
        auto setup = makeSetup(folder / "tarsel-fs-install");
        QVERIFY(setUpAndWait(*setup));
        QCOMPARE(setup->model->status(Requirement::fileSystemExtension),
                 RequirementStatus::satisfied("Turned on"));
        QVERIFY(setup->model->allSatisfied());
        std::ifstream prompt(scratch / "prompt");
        std::string asked;
        std::getline(prompt, asked);
        QCOMPARE(asked, std::string("Tarsel wants to turn on Tarsel File System."));
        struct stat info {};
        QCOMPARE(::stat("/usr/sbin/mount.tarsel", &info), 0);
        QCOMPARE(info.st_mode & 07777, 0755u);
        QCOMPARE(info.st_uid, 0u);

        // A second run changes nothing: one line each.
        QCOMPARE(tarsel::test::runCommand({(folder / "tarsel-fs-install").string()}).exitCode, 0);
        QCOMPARE(countLines("/etc/filesystems", "tarsel"), 1);
        QCOMPARE(countLines("/etc/udisks2/mount_options.conf", "tarsel_defaults="), 1);
        QCOMPARE(countLines("/etc/udisks2/mount_options.conf", "tarsel_allow="), 1);

        const fs::path image = scratch / "ntfs.img", mountPoint = scratch / "mnt";
        QVERIFY(tarsel::test::makeNtfsImage(image, 16 << 20, "ON"));
        fs::create_directory(mountPoint);
        tarsel::test::LoopDevice loop(image);
        QVERIFY(!loop.device().empty());
        const auto mounted =
            tarsel::test::runCommand({"mount", "-t", "tarsel", loop.device(), mountPoint.string()});
        QVERIFY2(mounted.exitCode == 0, mounted.output.c_str());
        std::ofstream(mountPoint / "hello.txt") << "hello";
        QVERIFY(fs::exists(mountPoint / "hello.txt"));
        QCOMPARE(tarsel::test::unmountWhenFree(mountPoint.string()).exitCode, 0);
    }
};

int main(int argc, char **argv) {
    enterPrivateNamespace();
    QGuiApplication app(argc, argv);
    int status = 0;
    {
        TurnOnSystemTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    if (!scratch.empty() && ::umount2(scratch.c_str(), MNT_DETACH) == 0)
        ::rmdir(scratch.c_str()); // the folder in the machine's own /run
    return status;
}
#include "TurnOn_system_qtest.moc"
