// The login item: the controller over a double of the main-app service (the edge cases of asking,
// failing and approval), and the XDG autostart entry for real in a temporary XDG_CONFIG_HOME: what
// counts as enabled, a link in the entry's place, a folder that can't be made, a path the desktop
// can't run, and GIO starting the written entry's program at a path full of shell characters.
#include "Setup/LoginItemController.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// GIO's headers have members named like Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Tarsel;
using Platform::ServiceManagement::AutostartService;
using Platform::ServiceManagement::MainAppService;
using Platform::ServiceManagement::ServiceError;
using Status = MainAppService::Status;
namespace fs = std::filesystem;

namespace {

// The status and the returned failure are set apart from each other, so a row can have a call fail
// while the item ends up enabled, or succeed while it ends up off.
class FakeMainAppService : public MainAppService {
public:
    Status status() override { return current; }
    // Either call leaves the item `afterChange`, failed or not.
    std::optional<ServiceError> registerService() override {
        calls << "register";
        current = afterChange;
        return failure;
    }
    std::optional<ServiceError> unregisterService() override {
        calls << "unregister";
        current = afterChange;
        return failure;
    }
    void openSystemSettingsLoginItems() override { calls << "open"; }

    Status current = Status::notRegistered;
    Status afterChange = Status::enabled;
    // Returned by both calls and not cleared by them, so it stands for later calls too until a
    // test resets it.
    std::optional<ServiceError> failure;
    // Reading the status is not logged, so an empty list means that no change was asked for and no
    // settings were opened.
    QStringList calls;
};

// Expected when the call failed and the item then waits for approval. Both texts are compared
// whole, so a change of wording in the controller has to be made here as well.
const QString refused = QStringLiteral(
    "The system didn't accept the change. You can set it in your desktop's startup applications.");
// Expected when the item is off after being asked on, whether the call reported a failure or not.
const QString notKept = QStringLiteral("The system didn't keep Tarsel as a login item. Add it in "
                                       "your desktop's startup applications.");

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string readFile(const fs::path &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Truncates what is there and follows a symbolic link. The folder has to exist, since a failed
// open is not reported. The stream closes at the end of the statement, so the file is complete on
// return.
void writeFile(const fs::path &path, const std::string &text) {
    std::ofstream(path) << text;
}

} // namespace

// One temporary folder serves all tests of the class, so files such as `elsewhere` and `record`
// outlast the test that made them.
class LoginItemControllerTest : public QObject {
    Q_OBJECT
    QTemporaryDir config;

    AutostartService autostart(const std::string &executable) {
        AutostartService::Settings settings;
        settings.executable = executable;
        settings.configHome = config.path().toStdString();
        return AutostartService(settings);
    }

private slots:
    // Qt Test runs this before each data row too, so a row starts with no entry. An absent path is
    // no error for remove_all, and a plain file of that name goes as well.
    void init() { fs::remove_all(config.path().toStdString() + "/autostart"); }

    void switchingFollowsTheSystem_data() {
        QTest::addColumn<int>("before"); // Status
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("after"); // the status once changed (or not)
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("isOn");
        QTest::addColumn<QString>("problem");
        const auto s = [](Status status) { return static_cast<int>(status); };
        QTest::newRow("on") << s(Status::notRegistered) << true << false << s(Status::enabled)
                            << QStringList{"register"} << true << "";
        // Waiting for approval already counts as on, so the wish equals the state and the service
        // gets no call.
        QTest::newRow("on while waiting for approval: nothing asked")
            << s(Status::requiresApproval) << true << false << s(Status::requiresApproval)
            << QStringList{} << true << "";
        QTest::newRow("off") << s(Status::enabled) << false << false << s(Status::notRegistered)
                             << QStringList{"unregister"} << false << "";
        QTest::newRow("failed unregistration of an item that stays on")
            << s(Status::enabled) << false << true << s(Status::enabled)
            << QStringList{"unregister"} << true << "";
        QTest::newRow("failed registration that waits for approval")
            << s(Status::notRegistered) << true << true << s(Status::requiresApproval)
            << QStringList{"register"} << true << refused;
        // The status read after the call outweighs the returned failure: notRegistered becomes
        // enabled, so no problem is shown.
        QTest::newRow("failed registration, then enabled after all")
            << s(Status::notRegistered) << true << true << s(Status::enabled)
            << QStringList{"register"} << true << "";
        QTest::newRow("failed registration that stays off")
            << s(Status::notRegistered) << true << true << s(Status::notRegistered)
            << QStringList{"register"} << false << notKept;
        // notFound counts as off just as notRegistered does, and the text is the one of the row
        // above although no failure was returned.
        QTest::newRow("accepted but not kept")
            << s(Status::notRegistered) << true << false << s(Status::notFound)
            << QStringList{"register"} << false << notKept;
    }
    void switchingFollowsTheSystem() {
        QFETCH(int, before);
        QFETCH(bool, on);
        QFETCH(bool, fails);
        QFETCH(int, after);
        QFETCH(QStringList, calls);
        QFETCH(bool, isOn);
        QFETCH(QString, problem);
        auto service = std::make_shared<FakeMainAppService>();
        service->current = static_cast<Status>(before);
        service->failure = fails ? std::optional(ServiceError{"refused"}) : std::nullopt;
        service->afterChange = static_cast<Status>(after);
        // The double is set up before the controller exists, so the controller meets `before` from
        // the start. In the failing row that waits for approval, setOn(true) logs "register", the
        // status turns requiresApproval, and the item is on with the refusal text.
        LoginItemController controller(service);
        controller.setOn(on);
        QCOMPARE(service->calls, calls);
        QCOMPARE(controller.isOn(), isOn);
        QCOMPARE(controller.problemText(), problem);
    }

    // Asking for the state the item has calls nothing and leaves an earlier problem standing.
    void askingForTheSameStateKeepsTheProblem() {
        auto service = std::make_shared<FakeMainAppService>();
        service->failure = ServiceError{"refused"};
        service->afterChange = Status::requiresApproval;
        LoginItemController controller(service);
        controller.setOn(true);
        QCOMPARE(controller.problemText(), refused);
        // Drops the "register" of the first request, so the list compared below holds just what
        // the second one asks.
        service->calls.clear();
        controller.setOn(true);
        QCOMPARE(service->calls, QStringList());
        QCOMPARE(controller.problemText(), refused);
    }

    // Approving the item elsewhere and coming back to the app clears the problem by itself.
    void activationReadsTheStatusAgain() {
        auto service = std::make_shared<FakeMainAppService>();
        service->afterChange = Status::requiresApproval;
        service->failure = ServiceError{"refused"};
        LoginItemController controller(service);
        controller.setOn(true);
        QCOMPARE(controller.problemText(), refused);
        service->current = Status::enabled;
        // Emitted by hand, so the test doesn't depend on a window system activating the
        // application. Nothing waits for the event loop afterwards, so the controller has to read
        // the status within this emit.
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(controller.statusName(), QString("enabled"));
        QCOMPARE(controller.problemText(), QString());
    }

    void theEntryCountsOnlyWhenItRunsThisProgram_data() {
        QTest::addColumn<QString>("entry"); // %1: the Exec value for this program
        QTest::addColumn<bool>("enabled");
        QTest::newRow("written by us") << "" << true;
        // %2 is the bare path, without what execValue does to it.
        QTest::newRow("plain path") << "Type=Application\nExec=%2\n" << true;
        QTest::newRow("hidden") << "Type=Application\nHidden=true\nExec=%1\n" << false;
        QTest::newRow("switched off")
            << "Type=Application\nX-GNOME-Autostart-enabled=false\nExec=%1\n" << false;
        // Together with the row above, this shows that the key's value decides, not its presence.
        QTest::newRow("switched on") << "Type=Application\nX-GNOME-Autostart-enabled=true\nExec=%1\n"
                                     << true;
        QTest::newRow("a link") << "Type=Link\nURL=file:///\nExec=%1\n" << false;
        QTest::newRow("another program") << "Type=Application\nExec=/bin/true\n" << false;
        QTest::newRow("no Exec") << "Type=Application\n" << false;
        QTest::newRow("not a key file") << "garbage" << false;
    }
    void theEntryCountsOnlyWhenItRunsThisProgram() {
        QFETCH(QString, entry);
        QFETCH(bool, enabled);
        const std::string program = QCoreApplication::applicationFilePath().toStdString();
        AutostartService service = autostart(program);
        QCOMPARE(service.status(), Status::notRegistered);
        // The rows with a text of their own need this too: it makes the folder that writeFile
        // expects.
        QVERIFY(!service.registerService());
        QCOMPARE(service.status(), Status::enabled);
        if (!entry.isEmpty()) {
            // One call fills in both arguments, so a percent sequence inside the first value is
            // not taken for the placeholder of the second.
            const QString text = "[Desktop Entry]\n" +
                                 entry.arg(QString::fromStdString(*AutostartService::execValue(program)),
                                           QString::fromStdString(program));
            writeFile(service.entryPath(), text.toStdString());
        }
        QCOMPARE(service.status() == Status::enabled, enabled);
        // The entry also goes in the rows where it doesn't count as enabled, such as the one that
        // runs another program.
        QVERIFY(!service.unregisterService());
        QVERIFY(!fs::exists(service.entryPath()));
        QCOMPARE(service.status(), Status::notRegistered);
        QVERIFY(!service.unregisterService()); // nothing to remove is no failure
    }

    // A symbolic link in the entry's place is replaced, not written through; the folder is made
    // private when it is made.
    void aLinkInTheEntrysPlaceIsReplaced() {
        AutostartService service = autostart(QCoreApplication::applicationFilePath().toStdString());
        const fs::path elsewhere = config.path().toStdString() + "/elsewhere";
        writeFile(elsewhere, "someone else's");
        // init has removed the folder, so this covers removing when not even the folder exists.
        QVERIFY(!service.unregisterService());
        fs::create_directory(service.folder());
        fs::permissions(service.folder(), fs::perms(0755));
        fs::create_symlink(elsewhere, service.entryPath());
        QVERIFY(!service.registerService());
        QVERIFY(!fs::is_symlink(service.entryPath()));
        // Opening the entry's path for writing would have followed the link and overwritten this
        // text.
        QCOMPARE(readFile(elsewhere), std::string("someone else's"));
        QCOMPARE(service.status(), Status::enabled);

        // With the folder gone, registerService has to make it itself, so its mode can be checked
        // below.
        fs::remove_all(service.folder());
        QVERIFY(!service.registerService());
        struct stat info {};
        QCOMPARE(::stat(service.folder().c_str(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
        // A default-constructed directory_iterator is the end, so this says that the folder is not
        // empty.
        QCOMPARE(fs::directory_iterator(service.folder()) == fs::directory_iterator(), false);
        int entries = 0;
        for ([[maybe_unused]] const auto &item : fs::directory_iterator(service.folder()))
            ++entries;
        QCOMPARE(entries, 1); // no temporary file is left
    }

    void aFolderThatCantBeMadeIsTheSystemsRefusal() {
        const std::string program = QCoreApplication::applicationFilePath().toStdString();
        auto service = std::make_shared<AutostartService>(autostart(program));
        // A plain file in the folder's place keeps the folder from being made, whatever rights the
        // user has.
        writeFile(service->folder(), "a file named autostart");
        LoginItemController controller(service);
        controller.setOn(true);
        QVERIFY(!controller.isOn());
        QCOMPARE(controller.problemText(), notKept); // refused, then not kept
        // The controller shows the same text for a change accepted but not kept, so the service is
        // asked directly to prove that it reports a failure.
        QVERIFY(service->registerService().has_value());
        fs::remove(service->folder());
    }

    void aPathTheDesktopCantRunWritesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("percent") << "/opt/100%/tarsel";
        QTest::newRow("newline") << "/opt/a\nb/tarsel";
        QTest::newRow("tab") << "/opt/a\tb/tarsel";
        QTest::newRow("relative") << "bin/tarsel";
    }
    void aPathTheDesktopCantRunWritesNothing() {
        QFETCH(QString, path);
        AutostartService service = autostart(path.toStdString());
        QVERIFY(service.registerService().has_value());
        QVERIFY(!fs::exists(service.entryPath()));
    }

    // GIO loads the entry we wrote and starts exactly our program, with no argument, even at a
    // path with spaces, quotes, a dollar sign, backquotes and a backslash.
    void gioStartsTheWrittenEntrysProgram() {
        // On disk the name has a single backslash, and the dollar sign and backquotes are literal.
        // If a shell expanded them, the path would be another one and no record would appear.
        const fs::path folder = config.path().toStdString() + "/a b \"q\" 'p' $HOME `id` back\\slash";
        fs::create_directories(folder);
        const fs::path recorder = folder / "recorder $1";
        // The script records its own path and the number of its arguments. It writes to a `.part`
        // file and renames that, so the record is complete as soon as it exists, which is all the
        // wait below looks for.
        writeFile(recorder, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$#\" > \"$TARSEL_TEST_RECORD.part\"\n"
                            "mv \"$TARSEL_TEST_RECORD.part\" \"$TARSEL_TEST_RECORD\"\n");
        fs::permissions(recorder, fs::perms(0755));
        const fs::path record = config.path().toStdString() + "/record";
        // The launched program inherits this process's environment, which is how the script learns
        // where to write.
        qputenv("TARSEL_TEST_RECORD", QByteArray::fromStdString(record.string()));

        AutostartService service = autostart(recorder.string());
        QVERIFY(!service.registerService());
        QCOMPARE(service.status(), Status::enabled);
        GDesktopAppInfo *info = g_desktop_app_info_new_from_filename(service.entryPath().c_str());
        QVERIFY(info);
        GError *error = nullptr;
        const gboolean launched = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
        QVERIFY2(launched, error ? error->message : "");
        g_object_unref(info);
        // The launch returns once the program is started, not when it has ended, so the record is
        // polled for.
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(record), 60000);
        QCOMPARE(readFile(record), recorder.string() + "\n0\n");
    }
};

QTEST_MAIN(LoginItemControllerTest)
#include "LoginItemController_qtest.moc"
