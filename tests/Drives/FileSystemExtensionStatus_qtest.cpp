/*
 * Checks how FileSystemExtensionStatus settles on an answer from two sources: the list of
 * installed modules and, when that doesn't show the module as enabled, what a mount command
 * prints. Fixture builds both in a temporary folder, and its settings() points the status at them.
 * The tests arrange the fixture, run a refresh and mostly compare the whole sequence of kinds seen
 * at stateChanged, so answers given on the way count as much as the last one.
 */
#include "Drives/FileSystemExtensionStatus.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

using namespace Tarsel;
namespace fs = std::filesystem;
using Kind = FileSystemExtensionStatus::Kind;
using State = FileSystemExtensionStatus::State;
using Platform::FSKit::FSClient;

namespace {

// The unnamed stream is closed at the end of its statement, so the text is complete before the
// mode is set and before a script written here is run.
void write(const fs::path &file, const std::string &text, fs::perms mode = fs::perms(0644)) {
    std::ofstream(file) << text;
    fs::permissions(file, mode);
}

std::string read(const fs::path &file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string record(const std::string &identifier, const std::string &type) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleIdentifier</key><string>" +
           identifier + "</string><key>FSTypeName</key><string>" + type +
           "</string></dict></plist>\n";
}

// A registry folder, a folder of mount helpers, and a stand-in mount command that records how it
// was run and says what the test put in `say` (waiting first while `hang` exists).
struct Fixture {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // paths below are built from it. `mount` depends on `command` in the same way.
    QTemporaryDir root;
    fs::path registry = fs::path(root.path().toStdString()) / "fs-modules";
    fs::path helpers = fs::path(root.path().toStdString()) / "sbin";
    fs::path command = fs::path(root.path().toStdString()) / "command";
    fs::path privateFolder = fs::path(root.path().toStdString()) / "private";
    fs::path mount = command / "mount";

    Fixture() {
        fs::create_directories(registry);
        fs::create_directories(helpers);
        fs::create_directories(command);
        fs::create_directories(privateFolder);
        // $4 is the folder, after -t, the type and the device. The text is printed before the
        // script hangs, so a run that is cut short has already said it. The exit code is 32
        // whatever was said, so only the output can tell the cases apart.
        write(mount,
              "#!/bin/sh\n"
              "d=$(dirname \"$0\")\n"
              "printf '%s\\n' \"$@\" > \"$d/args\"\n"
              "printf '%s' \"$LC_ALL\" > \"$d/lc_all\"\n"
              "stat -c %a \"$4\" > \"$d/mode\"\n"
              "cat \"$d/say\" >&2\n"
              "if [ -f \"$d/hang\" ]; then exec sleep 1000; fi\n"
              "exit 32\n",
              fs::perms(0755));
    }
    // Enabled or not is carried by the execute bits of mount.tarsel alone, 0755 against 0644; the
    // registry's record is the same in both cases.
    void installModule(bool enabled) {
        write(registry / "com.tarsel.app.filesystem.plist",
              record("com.tarsel.app.filesystem", "tarsel"));
        write(helpers / "mount.tarsel", "#!/bin/sh\n", fs::perms(enabled ? 0755 : 0644));
    }
    void say(const std::string &text) { write(command / "say", text); }

    FileSystemExtensionStatus::Settings settings() {
        // The lambda copies the locations, since this local is gone by the time a refresh calls
        // it.
        FSClient::Locations locations{registry, helpers, geteuid()};
        return {[locations] { return FSClient(locations).installedExtensions(); }, mount.string(),
                std::chrono::milliseconds(15'000), privateFolder.string()};
    }
};

} // namespace

class FileSystemExtensionStatusTest : public QObject {
    Q_OBJECT

    std::vector<Kind> refreshed(FileSystemExtensionStatus &status) {
        // The kind is read inside each signal, which catches answers that a later one replaces
        // within the same refresh. The connection is cut before returning because the lambda
        // refers to the local `seen`.
        std::vector<Kind> seen;
        auto connection = connect(&status, &FileSystemExtensionStatus::stateChanged, this,
                                  [&] { seen.push_back(status.kind()); });
        QCoro::waitFor(status.refresh());
        disconnect(connection);
        return seen;
    }

private slots:
    void anEnabledModuleRunsNoMountCommand() {
        Fixture f;
        f.installModule(true);
        FileSystemExtensionStatus status(f.settings());
        QCOMPARE(status.kind(), Kind::unknown);
        QCOMPARE(refreshed(status), std::vector<Kind>{Kind::enabled});
        // The script writes this file whenever it runs, so its absence shows that the command
        // wasn't started.
        QVERIFY(!fs::exists(f.command / "args"));
    }

    void theMountCommandAnswersWhenTheModuleListDoesNot_data() {
        QTest::addColumn<int>("registry"); // 0 none, 1 disabled module, 2 unreadable
        QTest::addColumn<QString>("said");
        // Kinds are held as ints, so the column needs no meta type for Kind; the test converts
        // them back.
        QTest::addColumn<QList<int>>("seen");
        // Used as a flag: any text here asks that the status has some error text, and the wording
        // isn't compared.
        QTest::addColumn<QString>("errorText");
        const QString helperRan = "mount.tarsel: /dev/tarsel-switch-check: No such file\n";
        // This names mount.tarsel too, but in the middle of a line that mount itself printed. It
        // must not count as a sign that the helper ran, unlike the line above, which begins with
        // the helper's name.
        const QString other = "mount: /x: special device /dev/tarsel-switch-check does not "
                              "exist.\nmount: running mount.tarsel: failed\n";
        // Two kinds are expected where the output overrules the module list: first disabled, then
        // enabled. Where the output settles nothing, the list's answer stands and is announced
        // once.
        QTest::newRow("disabled, helper ran")
            << 1 << helperRan << QList<int>{int(Kind::disabled), int(Kind::enabled)} << "";
        QTest::newRow("not found, other output")
            << 0 << other << QList<int>{int(Kind::notFound)} << "";
        QTest::newRow("disabled, other output")
            << 1 << other << QList<int>{int(Kind::disabled)} << "";
        QTest::newRow("unreadable registry, helper ran")
            << 2 << helperRan << QList<int>{int(Kind::error), int(Kind::enabled)} << "";
        QTest::newRow("unreadable registry, other output")
            << 2 << other << QList<int>{int(Kind::error)} << "keep";
    }
    void theMountCommandAnswersWhenTheModuleListDoesNot() {
        QFETCH(int, registry);
        QFETCH(QString, said);
        QFETCH(QList<int>, seen);
        QFETCH(QString, errorText);
        Fixture f;
        if (registry == 1) {
            f.installModule(false);
        } else if (registry == 2) {
            // fs::remove deletes the folder because it is still empty. A plain file in its place
            // makes the listing fail, which is a different case from a folder without modules.
            fs::remove(f.registry);
            write(f.registry, "not a folder");
        }
        f.say(said.toStdString());
        FileSystemExtensionStatus status(f.settings());
        std::vector<Kind> expected;
        for (int kind : seen) {
            expected.push_back(Kind(kind));
        }
        QCOMPARE(refreshed(status), expected);
        if (!errorText.isEmpty()) {
            QVERIFY(!status.errorText().isEmpty());
        }
        // How the command was run: in the C locale, on a private 0700 folder removed after.
        const std::string arguments = "-t\ntarsel\n/dev/tarsel-switch-check\n";
        QVERIFY(read(f.command / "args").starts_with(arguments));
        // After the three fixed lines only the folder's path and its newline are left, so a first
        // newline at the very end proves that there was no fifth argument.
        const std::string folder = read(f.command / "args").substr(arguments.size());
        QVERIFY(folder.starts_with(f.privateFolder.string() + "/tarsel-switch-check-"));
        QCOMPARE(folder.find('\n'), folder.size() - 1); // one argument more, no other
        QCOMPARE(read(f.command / "lc_all"), std::string("C"));
        // The script noted the mode while it ran, as the folder itself is gone by now.
        QCOMPARE(read(f.command / "mode"), std::string("700\n"));
        QVERIFY(fs::is_empty(f.privateFolder));
    }

    void aMountCommandThatCannotRunLeavesTheModuleListsAnswer() {
        Fixture f;
        f.installModule(false);
        auto settings = f.settings();
        // Nothing exists at this path, so the command can't start. The answer from the list stays,
        // without a second signal, and the private folder is still removed.
        settings.mountExecutable = (f.command / "missing").string();
        FileSystemExtensionStatus status(settings);
        QCOMPARE(refreshed(status), std::vector<Kind>{Kind::disabled});
        QVERIFY(fs::is_empty(f.privateFolder));
    }

    void aHangingProbeIsEndedAndItsOutputJudged() {
        Fixture f;
        // No module is installed, so the list gives notFound first. The helper's line is printed
        // before the sleep, so it is there to be judged when the 300 ms are over.
        f.say("mount.tarsel: starting\n");
        write(f.command / "hang", "");
        auto settings = f.settings();
        settings.probeTimeout = std::chrono::milliseconds(300);
        FileSystemExtensionStatus status(settings);
        QCOMPARE(refreshed(status), (std::vector<Kind>{Kind::notFound, Kind::enabled}));
    }

    void aSlowOlderRefreshDoesNotOverwriteANewerAnswer() {
        Fixture f;
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        int calls = 0;
        auto settings = f.settings();
        settings.installedModules = [&]() -> Platform::FSKit::InstalledModules {
            // Both refreshes call this, off the test's thread, hence the lock. The first call
            // waits for `released`, and waiting gives up the mutex, so the second call can get in
            // and answer at once.
            std::unique_lock lock(mutex);
            if (++calls == 1) {
                changed.wait(lock, [&] { return released; });
                return {{{"com.tarsel.app.filesystem", "tarsel", false}}};
            }
            return {{{"com.tarsel.app.filesystem", "tarsel", true}}};
        };
        // This output doesn't show that the helper ran, so if the older answer were taken up, the
        // kind would stay disabled and the last checks would notice.
        f.say("mount: nothing to say\n");
        FileSystemExtensionStatus status(settings);
        bool olderDone = false;
        // The lambda has a name because its coroutine reaches the captures through the lambda
        // object, which must live as long as the coroutine does.
        auto refreshOlder = [&]() -> QCoro::Task<> {
            auto refresh = status.refresh();
            co_await refresh;
            olderDone = true;
        };
        auto older = refreshOlder();
        // Waits until the older refresh is inside the first call. Otherwise the newer one could
        // come first and be the one that blocks.
        QTRY_COMPARE(([&] {
                         std::lock_guard lock(mutex);
                         return calls;
                     }()),
                     1);
        QCOMPARE(refreshed(status), std::vector<Kind>{Kind::enabled});
        // Created after the newer answer has arrived, so any signal it counts comes from the older
        // refresh.
        QSignalSpy spy(&status, &FileSystemExtensionStatus::stateChanged);
        {
            // Set under the mutex, so the change can't fall between the waiting thread's check and
            // its sleep, where the notification would be lost.
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
        // The older refresh has to be finished before the kind is checked; earlier, the check
        // would pass without proving anything.
        QTRY_VERIFY(olderDone);
        QCOMPARE(status.kind(), Kind::enabled);
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(FileSystemExtensionStatusTest)
#include "FileSystemExtensionStatus_qtest.moc"
