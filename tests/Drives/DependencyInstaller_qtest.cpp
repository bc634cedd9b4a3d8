// The setup's installers over the real extension status and helper manager, with short pauses.
// This program's wall clock can be set forward: it answers every CLOCK_REALTIME read itself.
#include "Drives/DependencyInstaller.h"

#include "SetupTesting.h"
#include "tests/Support/AwaitTask.h"

#include <QDateTime>
#include <QTest>

#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

using namespace Tarsel;
using namespace tarsel::test;
using namespace std::chrono_literals;
using Status = HelperDaemonService::Status;
using Platform::Concurrency::Cancelled;

namespace {
// Seconds added to the wall clock, zero until a test moves it. It is atomic because the clock may
// be read on another thread while a test changes it.
std::atomic<time_t> wallClockShift{0};
}

// Every clock read of this process (the C++ library's and Qt's among them) comes here first.
extern "C" int clock_gettime(clockid_t clock, struct timespec *time) noexcept {
    // The kernel is asked directly. Calling clock_gettime by name would end up in this same
    // function and recurse without end.
    const long result = syscall(SYS_clock_gettime, clock, time);
    // Only the two wall clocks are shifted. CLOCK_MONOTONIC passes through unchanged, so a
    // deadline on std::chrono::steady_clock keeps its real length while one on the wall clock
    // would jump. After a failed call the time is left alone, as the kernel has not filled it in.
    if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE))
        time->tv_sec += wallClockShift.load();
    return int(result);
}

// This goes through the function above so that both ways of reading the wall clock show the same
// shift. The time zone argument is ignored.
extern "C" int gettimeofday(struct timeval *__restrict time, void *__restrict) noexcept {
    struct timespec now {};
    const int result = clock_gettime(CLOCK_REALTIME, &now);
    time->tv_sec = now.tv_sec;
    // Nanoseconds become whole microseconds, rounded down: 1,500,999 ns gives 1500.
    time->tv_usec = now.tv_nsec / 1000;
    return result;
}

namespace {

// Sets the wall clock forward by a day, and checks that the clocks the code could read moved.
void setWallClockForward() {
    // Both clocks are read before the shift, one through the C++ library and one through Qt, since
    // each may reach the system by its own path.
    const auto before = std::chrono::system_clock::now();
    const auto qtBefore = QDateTime::currentSecsSinceEpoch();
    wallClockShift += 24 * 3600;
    // The shift is 24 hours and the check asks for more than 23, which leaves room for rounding to
    // whole seconds. A failing QVERIFY returns from this helper alone and not from its caller, so
    // nothing that relies on the shift should follow the call.
    QVERIFY(std::chrono::system_clock::now() - before > 23h);
    QVERIFY(QDateTime::currentSecsSinceEpoch() - qtBefore > 23 * 3600);
}

// Collects the statuses an installer reports, in order. The callback from progress() holds a
// pointer to the recorder, so the recorder must stay in place and outlive the installation that
// uses it.
struct Recorder {
    std::vector<RequirementStatus> seen;
    std::function<void()> onEach;
    DependencyInstaller::Progress progress() {
        return [this](const RequirementStatus &status) {
            // The status is stored before the hook runs, so a hook that stops the installation
            // still finds that status recorded.
            seen.push_back(status);
            if (onEach)
                onEach();
        };
    }
};

// These are the exact statuses the tests compare with. A helper installation reports registering,
// then allow if the user has to approve, then connecting.
const auto turnOn = RequirementStatus::working("Waiting for an administrator's password…");
const auto registering = RequirementStatus::working("Registering helper…");
const auto connecting = RequirementStatus::working("Connecting to helper…");
const auto allow =
    RequirementStatus::actionRequired("Allow Tarsel to run in the background, then come back.");

// Short pauses; the default 1200-second limit for the user.
DependencyInstaller::Timing quick() {
    // The limit keeps its default here. Tests that want to see a timeout lower it themselves on
    // the returned copy.
    DependencyInstaller::Timing timing;
    timing.pollInterval = 1ms;
    timing.verifyPause = 1ms;
    return timing;
}

using Result = std::optional<SetupFailure>;

} // namespace

// The tests share more than the directory: the environment variables, the wall clock shift and the
// record files are global to the process. initTestCase sets what stays the same, and cleanup takes
// back what a single test or row has changed.
class DependencyInstallerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        // Child processes inherit these variables. The expected password and the answer given to
        // the prompt are the same word, so a prompt that is not cancelled lets the installer run.
        qputenv("FAKE_SUDO_PASSWORD", "right");
        qputenv("FAKE_ASKPASS_ANSWER", "right");
        qputenv("FAKE_ASKPASS_RECORD", QFile::encodeName(dir_.filePath("prompt")));
        qputenv("FAKE_INSTALL_RECORD", QFile::encodeName(dir_.filePath("installs")));
    }
    // QTest calls this after each data row as well as after each plain test, even a failed one.
    // The failure set up by the "refused" row is therefore gone before the "cancelled" row starts.
    void cleanup() {
        wallClockShift = 0;
        qunsetenv("FAKE_INSTALL_STATUS");
        qunsetenv("FAKE_INSTALL_OUTPUT");
        qunsetenv("FAKE_ASKPASS_CANCELS");
        // The tests compare the whole content of this file. If it stayed, the "cancelled" row,
        // which expects no run at all, would find the run of an earlier row.
        QFile::remove(dir_.filePath("installs"));
    }

    // Turning on runs the installer once as root, after one password prompt: its failure is the
    // last line it printed; a dismissed prompt ends the set-up without a failure (the check that
    // follows shows where it stands), and nothing is polled.
    void turningOnRunsTheInstallerAsAnAdministrator_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("reads");
        QTest::addColumn<QString>("failure");
        // The first read finds the file system off and leads to the installer. After a successful
        // run a second read finds it on, which makes two. The other rows end without that second
        // look, so they stay at one.
        QTest::newRow("installed") << "ok" << 2 << "";
        QTest::newRow("refused") << "fails" << 1
                                 << "tarsel-fs-install: /sbin/mount.tarsel: Read-only file system";
        QTest::newRow("cancelled") << "cancel" << 1 << "";
    }
    void turningOnRunsTheInstallerAsAnAdministrator() {
        QFETCH(QString, how);
        QFETCH(int, reads);
        QFETCH(QString, failure);
        if (how == "fails") {
            qputenv("FAKE_INSTALL_STATUS", "1");
            // Two lines are printed but the expected failure is just the second, so a message made
            // of the whole output would not match.
            qputenv("FAKE_INSTALL_OUTPUT", ("checking\n" + failure + "\n").toUtf8());
        }
        if (how == "cancel")
            qputenv("FAKE_ASKPASS_CANCELS", "1");
        // Reads are counted from 1. The file system is off at the first look and on from the
        // second, in the rows where a second look takes place.
        ScriptedFileSystem fileSystem([](int read) { return tarselModule(read >= 2); });
        HelperFixture helper(dir_.path(), handshakeVersions({4}));
        DependencyInstaller installer(helper.manager, fileSystem.status, quick());
        Recorder progress;
        const Result result = awaitTask(installer.installFileSystem(progress.progress()));
        // An empty failure column stands for an empty result, that is, no error. This covers the
        // cancelled prompt as well as the successful run.
        QCOMPARE(result, failure.isEmpty() ? Result() : Result(SetupError::failed(failure.toStdString())));
        QCOMPARE(progress.seen, std::vector{turnOn});
        QCOMPARE(fileSystem.reads(), reads);
        QFile installs(dir_.filePath("installs"));
        // A file that cannot be opened counts as empty, because after a cancelled prompt the
        // installer has not run and there may be no record.
        QCOMPARE(installs.open(QIODevice::ReadOnly) ? installs.readAll() : QByteArray(),
                 how == "cancel" ? QByteArray() : QByteArray("run\n"));
        if (how != "cancel") {
            QFile prompt(dir_.filePath("prompt"));
            QVERIFY(prompt.open(QIODevice::ReadOnly));
            QCOMPARE(prompt.readAll(), QByteArray("Tarsel wants to turn on Tarsel File System."));
        }
    }

    // Two turn-ons at once share one run of the installer and its outcome.
    void oneTurnOnAtATime() {
        ScriptedFileSystem fileSystem([](int) { return tarselModule(false); });
        // The first task is kept and not awaited, so it is still running when the second call
        // comes. The check on the next line relies on turnOn() marking itself as running before it
        // returns.
        auto first = fileSystem.status.turnOn();
        QVERIFY(fileSystem.status.isTurningOn());
        fileSystem.status.openSettings(); // starts nothing while one runs
        // The second call is awaited first, though it was made later. The first must then give an
        // equal outcome, and the single "run" line in the record below shows that the installer
        // was not started again.
        const auto second = awaitTask(fileSystem.status.turnOn());
        QCOMPARE(awaitTask(std::move(first)), second);
        QCOMPARE(second.ending, FileSystemExtensionStatus::TurnOnOutcome::Ending::done);
        QVERIFY(!fileSystem.status.isTurningOn());
        QFile installs(dir_.filePath("installs"));
        QVERIFY(installs.open(QIODevice::ReadOnly));
        QCOMPARE(installs.readAll(), QByteArray("run\n"));
    }

    // The look before the installation is enough here: one read, no reported status and so no
    // password prompt.
    void anEnabledFileSystemNeedsNothing() {
        ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
        HelperFixture helper(dir_.path(), handshakeVersions({4}));
        DependencyInstaller installer(helper.manager, fileSystem.status, quick());
        Recorder progress;
        QCOMPARE(awaitTask(installer.installFileSystem(progress.progress())), Result());
        QVERIFY(progress.seen.empty());
        QCOMPARE(fileSystem.reads(), 1);
    }

    // Turned on while the installer polls, after the wall clock was set forward a day: the
    // deadline is on the monotonic clock, so the install goes on until the file system is on.
    void theFileSystemTurnedOnWhileWaiting() {
        // Read 1 is the look before the installer and read 2 the first poll, where the clock jumps
        // by 86,400 seconds. That is far more than the 1200-second limit, so a wall clock deadline
        // would end the wait at once. Reads 2 and 3 still say off, and read 4 says on.
        ScriptedFileSystem fileSystem([](int read) {
            if (read == 2)
                wallClockShift += 24 * 3600;
            return tarselModule(read >= 4);
        });
        HelperFixture helper(dir_.path(), handshakeVersions({4}));
        DependencyInstaller installer(helper.manager, fileSystem.status, quick());
        Recorder progress;
        QCOMPARE(awaitTask(installer.installFileSystem(progress.progress())), Result());
        QCOMPARE(progress.seen, std::vector{turnOn});
        QCOMPARE(fileSystem.reads(), 4);
        // Makes sure the jump really took place. Without it the test could pass while proving
        // nothing about the deadline.
        QVERIFY(wallClockShift.load() > 0);
    }

    // The two tests that move the clock mean something only if the replaced functions are the ones
    // in use. This test fails if the C++ library or Qt reads the time some other way.
    void theClockShiftReachesEveryClock() { setWallClockForward(); }

    void givingUp() {
        {
            ScriptedFileSystem fileSystem([](int) { return tarselModule(false); });
            HelperFixture helper(dir_.path(), handshakeVersions({4}));
            auto timing = quick();
            // With a poll each millisecond there is time for several polls within the limit, and
            // the test still ends quickly.
            timing.limit = 20ms;
            DependencyInstaller installer(helper.manager, fileSystem.status, timing);
            Recorder progress;
            const auto result = awaitTask(installer.installFileSystem(progress.progress()));
            QCOMPARE(result, Result(SetupError::timedOut(
                                 "Turning on the file system extension timed out.")));
            QCOMPARE(std::get<SetupError>(*result).errorDescription(),
                     "Turning on the file system extension timed out.");
            // One read before the installer and at least one poll. The exact number depends on how
            // fast the machine is, so it is not compared.
            QVERIFY(fileSystem.reads() >= 2);
        }
        {
            ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
            HelperFixture helper(dir_.path(), handshakeVersions({4}));
            // Registering leaves the helper waiting for an approval that does not come, so the
            // limit ends the wait.
            helper.service->statusAfterRegistering = Status::requiresApproval;
            auto timing = quick();
            timing.limit = 20ms;
            DependencyInstaller installer(helper.manager, fileSystem.status, timing);
            Recorder progress;
            QCOMPARE(awaitTask(installer.installHelper(progress.progress())),
                     Result(SetupError::timedOut("Helper approval timed out.")));
            // The extra parentheses are needed because the preprocessor would take the comma
            // between the braces as the start of another macro argument.
            QCOMPARE(progress.seen, (std::vector{registering, allow}));
            QCOMPARE(helper.helper.requests().size(), size_t(0));
        }
    }

    // A cancelled install ends at the next check or in the middle of its pause, never later.
    void cancelling() {
        auto timing = quick();
        // The pause is far longer than any test may take. If a stop did not wake a sleeping
        // installer, these cases could not end in time.
        timing.pollInterval = 1h;
        {
            ScriptedFileSystem fileSystem([](int) { return tarselModule(false); });
            HelperFixture helper(dir_.path(), handshakeVersions({4}));
            DependencyInstaller installer(helper.manager, fileSystem.status, timing);
            std::stop_source stop;
            Recorder progress;
            // The task is kept and not awaited, so that the test can ask it to stop while it is
            // pausing.
            auto installing = installer.installFileSystem(progress.progress(), stop.get_token());
            // The first poll is done: it pauses for an hour.
            QTRY_COMPARE_WITH_TIMEOUT(fileSystem.reads(), 2, 600000);
            stop.request_stop();
            QCOMPARE(awaitTask(std::move(installing)), Result(Cancelled{}));
            QCOMPARE(fileSystem.reads(), 2);
        }
        {
            ScriptedFileSystem fileSystem([](int) { return tarselModule(false); });
            HelperFixture helper(dir_.path(), handshakeVersions({4}));
            DependencyInstaller installer(helper.manager, fileSystem.status, timing);
            std::stop_source stop;
            Recorder progress;
            // The stop is requested from inside the progress callback, while the installer is
            // reporting that it waits for the password. It has to notice this before it looks at
            // the file system again.
            progress.onEach = [&] { stop.request_stop(); };
            QCOMPARE(awaitTask(installer.installFileSystem(progress.progress(), stop.get_token())),
                     Result(Cancelled{}));
            QCOMPARE(fileSystem.reads(), 1); // stopped before its first poll
        }
        {
            ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
            HelperFixture helper(dir_.path(), handshakeVersions({4}));
            helper.service->statusAfterRegistering = Status::requiresApproval;
            DependencyInstaller installer(helper.manager, fileSystem.status, timing);
            std::stop_source stop;
            Recorder progress;
            auto installing = installer.installHelper(progress.progress(), stop.get_token());
            // Registered, then polled once: it pauses for an hour.
            QTRY_VERIFY_WITH_TIMEOUT(helper.service->reads >= 2, 600000);
            stop.request_stop();
            QCOMPARE(awaitTask(std::move(installing)), Result(Cancelled{}));
            QCOMPARE(helper.helper.requests().size(), size_t(0));
        }
    }

    void aHelperThatIsAllowedAtOnce() {
        ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
        HelperFixture helper(dir_.path(), handshakeVersions({4}));
        // The helper starts unregistered and needs no approval after registering, so the reported
        // statuses go straight from registering to connecting.
        helper.service->status_ = Status::notRegistered;
        DependencyInstaller installer(helper.manager, fileSystem.status, quick());
        Recorder progress;
        QCOMPARE(awaitTask(installer.installHelper(progress.progress())), Result());
        QCOMPARE(progress.seen, (std::vector{registering, connecting}));
        QCOMPARE(helper.helper.requests().size(), size_t(1));
    }

    // Approval comes after a few polls, after the wall clock was set forward a day; states that
    // are not enabled keep it polling.
    void aHelperThatIsAllowedLater() {
        ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
        HelperFixture helper(dir_.path(), handshakeVersions({4}));
        helper.service->statusAfterRegistering = Status::requiresApproval;
        DependencyInstaller installer(helper.manager, fileSystem.status, quick());
        // The hook runs on each read of the service's status. It waits for the second read,
        // because a clock moved before the deadline was set would move the start of the wait as
        // well and test nothing.
        helper.service->onRead = [&](int read) {
            if (read == 2) { // the first poll: the deadline is set
                wallClockShift += 24 * 3600;
                // The polls take these statuses one after another. The four before enabled must
                // each lead to another poll, and the expected progress shows allow once, so
                // repeated polls do not report it again.
                helper.service->upcoming = {Status::requiresApproval, Status::notFound,
                                            Status::notRegistered, Status::unknown,
                                            Status::enabled};
            }
        };
        Recorder progress;
        QCOMPARE(awaitTask(installer.installHelper(progress.progress())), Result());
        QCOMPARE(progress.seen, (std::vector{registering, allow, connecting}));
        QCOMPARE(helper.manager.state(), HelperManager::State::enabled);
        // An empty queue shows that the polling went through all five statuses and did not stop
        // early at one of them.
        QVERIFY(helper.service->upcoming.empty());
    }

    void failures() {
        {
            // A registration that fails outright is passed on as it is.
            ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
            HelperFixture helper(dir_.path(), handshakeVersions({4}));
            helper.service->status_ = Status::notRegistered;
            // The status stays notRegistered after the attempt, so the error text is the sole sign
            // of what went wrong. It is expected as a HelperRegistrationError, not wrapped in a
            // SetupError.
            helper.service->statusAfterRegistering = Status::notRegistered;
            helper.service->registerFailure = "Operation not permitted";
            DependencyInstaller installer(helper.manager, fileSystem.status, quick());
            Recorder progress;
            QCOMPARE(awaitTask(installer.installHelper(progress.progress())),
                     Result(HelperRegistrationError{"Operation not permitted"}));
            QCOMPARE(progress.seen, std::vector{registering});
        }
        {
            // Five silent verifications, each with the manager's own error.
            ScriptedFileSystem fileSystem([](int) { return tarselModule(true); });
            // An empty version list makes a helper that does not answer. Each verification costs a
            // full timeout, so the times are kept small.
            HelperFixture helper(dir_.path(), {}, {10ms, 100ms, 0.02});
            DependencyInstaller installer(helper.manager, fileSystem.status, quick());
            Recorder progress;
            QCOMPARE(awaitTask(installer.installHelper(progress.progress())),
                     Result(SetupError::failed("The Tarsel helper didn't respond in time.")));
            // One request for each verification: the installer gives up after the fifth and
            // returns the error.
            QCOMPARE(helper.helper.requests().size(), size_t(5));
        }
    }
};

QTEST_GUILESS_MAIN(DependencyInstallerTest)
#include "DependencyInstaller_qtest.moc"
