/*
 * Checks how MountProbe decides that a mount is dead: which errors count, which mount point a
 * failing path belongs to, and what happens when a call into a mount does not return. A report
 * puts the mount point in a suspect set, needsProbe then asks for a probe, and isAlive takes the
 * entry out again when the mount answers. That state outlives a single test, so it is reset before
 * each one. The mount tables are made up here, except where the result is compared with findmnt.
 */
#include "Drives/MountProbe.h"

#include "Drives/Core/ExecTask.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <future>

using namespace Tarsel;

namespace {

// A category of its own whose codes share numbers with errno values.
class OtherCategory : public std::error_category {
public:
    const char *name() const noexcept override { return "other"; }
    std::string message(int) const override { return "other"; }
};
// An error_code keeps a pointer to its category and compares by address, so this is one object
// that lives as long as the program.
const OtherCategory otherCategory;

std::error_code posix(int value) {
    return {value, std::generic_category()};
}

MountEntry mounted(std::string mountPoint, std::string device = "/dev/sdb1") {
    return {.mountPoint = std::move(mountPoint), .device = std::move(device), .fsType = "tarsel"};
}

} // namespace

class MountProbeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        MountProbe::resetForTesting();
        MountProbe::setCallLimitForTesting(std::nullopt);
    }

    void suspectErrorsAreThePosixCodesOfADeadMount_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("posixCategory");
        QTest::addColumn<int>("wrapped"); // 0: nothing wrapped
        QTest::addColumn<bool>("suspect");
        for (auto [name, code] : {std::pair{"ESTALE", ESTALE},
                                  {"ENXIO", ENXIO},
                                  {"ENODEV", ENODEV},
                                  {"ENOTCONN", ENOTCONN},
                                  {"EIO", EIO}}) {
            QTest::newRow(name) << code << true << 0 << true;
        }
        QTest::newRow("EACCES") << EACCES << true << 0 << false;
        QTest::newRow("ENOENT wrapping EACCES") << ENOENT << true << EACCES << false;
        // The outer 7 says nothing, but the wrapped ENXIO does. In the next row the number equals
        // EIO yet the category is not POSIX, so it does not count.
        QTest::newRow("another domain wrapping ENXIO") << 7 << false << ENXIO << true;
        QTest::newRow("another domain's code numbered as EIO") << EIO << false << 0 << false;
    }
    void suspectErrorsAreThePosixCodesOfADeadMount() {
        QFETCH(int, value);
        QFETCH(bool, posixCategory);
        QFETCH(int, wrapped);
        QFETCH(bool, suspect);
        const std::error_code error =
            posixCategory ? posix(value) : std::error_code(value, otherCategory);
        std::vector<std::error_code> inner;
        if (wrapped != 0) {
            inner.push_back(posix(wrapped));
        }
        QCOMPARE(MountProbe::isSuspectError(error, inner), suspect);
        if (posixCategory && wrapped == 0) { // errno as the system's own category carries it
            QCOMPARE(MountProbe::isSuspectError(std::error_code(value, std::system_category())),
                     suspect);
        }
    }

    // The first path comes down to /media/root/DATA/music/a. `/` also holds it but is shorter,
    // `DATA 2` shares only letters and not a whole path component, and `DATA/inner` lies beside
    // it, so DATA is recorded.
    void aReportRecordsTheMountPointThatHoldsThePath() {
        const std::vector<MountEntry> table = {mounted("/"), mounted("/media/root/DATA"),
                                               mounted("/media/root/DATA 2"),
                                               mounted("/media/root/DATA/inner")};
        QSignalSpy found(MountProbe::notifier(), &MountProbeNotifier::foundSuspect);
        QVERIFY(MountProbe::reportFailure("/media/root/DATA//photos/../music/a", posix(ENXIO), {},
                                          table));
        QVERIFY(MountProbe::isSuspect("/media/root/DATA"));
        QVERIFY(!MountProbe::isSuspect("/media/root/DATA 2"));
        // wait() sees only signals that come after it starts, so this relies on the signal being
        // delivered through the event loop and not inside reportFailure.
        QVERIFY(found.wait());
        QVERIFY(MountProbe::reportFailure("/media/root/DATA/", posix(EIO), {}, table));
        QTRY_COMPARE(found.count(), 2); // every report posts, the set holds it once

        QVERIFY(!MountProbe::reportFailure("/media/root/DATA 2/x", posix(EACCES), {}, table));
        // EIO is a suspect error, but with an empty table there is no mount point to record, so
        // the report returns false.
        QVERIFY(!MountProbe::reportFailure("/media/root/DATA 2/x", posix(EIO), {}, {}));
        QVERIFY(!MountProbe::isSuspect("/media/root/DATA 2"));
        QCOMPARE(found.count(), 2);
    }

    void theMountPointOfAPathIsTheOneTheSystemNames() {
        QTemporaryDir folder;
        const std::string path = folder.path().toStdString() + "/not/there/yet";
        // findmnt is asked about the folder that exists, while MountProbe gets a path below it
        // that does not; both must name the same mount.
        auto oracle = ExecTask::run("/usr/bin/findmnt",
                                    {"-n", "-o", "TARGET", "-T", folder.path().toStdString()});
        QVERIFY(oracle.hasValue());
        std::string expected = oracle->stdout;
        // Cuts the newline findmnt ends with: for `/tmp` and a newline, the last other character
        // is at 3, so erasing starts at 4.
        expected.erase(expected.find_last_not_of('\n') + 1);
        QCOMPARE(MountProbe::mountPointOf(path, mountTable()), std::optional(expected));
    }

    void anOpeningDirectoryIsAliveAndNoLongerSuspect() {
        QTemporaryDir folder;
        const std::string path = folder.path().toStdString();
        QVERIFY(MountProbe::reportFailure(path + "/x", posix(EIO), {}, {mounted(path)}));
        QVERIFY(MountProbe::needsProbe(path));
        QVERIFY(MountProbe::isAlive(path));
        QVERIFY(!MountProbe::isSuspect(path));
        QVERIFY(!MountProbe::needsProbe(path));
        QVERIFY(MountProbe::isAlive(path + "/missing")); // ENOENT is no sign of a dead mount
    }

    void theWindowAfterAnUpdateProbesEveryMount() {
        QVERIFY(!MountProbe::needsProbe("/media/root/X"));
        MountProbe::checkAllFor(std::chrono::minutes(10));
        QVERIFY(MountProbe::needsProbe("/media/root/X"));
        MountProbe::checkAllFor(std::chrono::seconds(0));
        QVERIFY(!MountProbe::needsProbe("/media/root/X"));
    }

    void aCallThatHangsIsGivenUpAndItsMountAnswersNothingUntilItEnds() {
        MountProbe::setCallLimitForTesting(std::chrono::milliseconds(50));
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<int> calls = 0;
        auto hanging = [&] {
            ++calls;
            released.wait();
            return 1;
        };
        QCOMPARE(MountProbe::callOnMount<int>("/media/root/HUNG", hanging), std::optional<int>());
        // While that call is out, the mount is not called again and does not answer.
        MountProbe::setCallLimitForTesting(std::chrono::hours(1));
        // With the limit at an hour, a real second call would block here; the empty result comes
        // without a wait because the first call is still out, and `calls` stays at 1.
        QCOMPARE(MountProbe::callOnMount<int>("/media/root/HUNG", hanging), std::optional<int>());
        QVERIFY(!MountProbe::isAlive("/media/root/HUNG"));
        QCOMPARE(calls.load(), 1);
        // Other mounts answer meanwhile.
        QCOMPARE(MountProbe::callOnMount<int>("/media/root/OTHER", [] { return 2; }),
                 std::optional(2));

        release.set_value();
        // The released call needs a moment to end, so the comparison calls again until the mount
        // answers. The 3 shows that the late 1 of the given-up call is not handed to a later
        // caller.
        QTRY_COMPARE(MountProbe::callOnMount<int>("/media/root/HUNG", [] { return 3; }),
                     std::optional(3));
    }

    // A call that ends while the process exits finds the probe's record still there (under the
    // sanitizers a destroyed one fails the child).
    void aCallThatEndsWhileTheProcessExitsFindsTheRecord() {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(TARSEL_TEST_EXIT_DURING_PROBE, QStringList());
        QVERIFY(child.waitForFinished(-1));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(MountProbeTest)
#include "MountProbe_qtest.moc"
