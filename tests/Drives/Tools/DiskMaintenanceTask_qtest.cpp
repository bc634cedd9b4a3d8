// The maintenance model without root: its tables, and whole runs over shell scripts that stand in
// for diskutil, tarsel-ntfs and sudo as real child processes (each records how it was called).
#include "Drives/Tools/DiskMaintenanceTask.h"

#include "Drives/DriveListViewModel.h"
#include "Drives/HelperManager.h"
#include "FakeDaemonService.h"
#include "FakeDriveListServices.h"
#include "tests/Support/AwaitTask.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Tarsel;
using Task = DiskMaintenanceTask;
using Kind = Task::Outcome::Kind;

// The tables below have std::string columns, which QVariant can carry only once the type is
// declared. This has to stand outside any namespace.
Q_DECLARE_METATYPE(std::string)

namespace {

// Overwrites an existing script, so a test can change a tool's behaviour between two runs. A
// failed QVERIFY in here marks the test as failed but returns only from this function, not from
// the slot that called it.
void writeScript(const QString &path, const QByteArray &body) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    // Closing comes first: the bytes have to be in the file, and Linux does not execute a file
    // that is still open for writing.
    file.close();
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
}

// A missing file reads as an empty string. That is what lets a test compare the log with QString()
// to show that no script ran.
QString readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList texts(const Task &task) {
    QStringList result;
    for (const auto &line : task.lines()) {
        result << line.text;
    }
    return result;
}

// The format is what sends the drive to the tarsel-ntfs tool, while the mount state decides
// whether a run starts with an unmount and ends with a mount. The whole disk "sdz" is the name
// under which the drive is marked as busy.
Drive ntfsDrive(bool mounted) {
    Drive drive;
    drive.bsdName = "sdz1";
    drive.deviceNode = "/dev/sdz1";
    drive.wholeDisk = "sdz";
    drive.name = "Stick";
    drive.format = "NTFS";
    drive.totalSize = 1 << 30;
    drive.access = mounted ? Drive::Access::readWrite : Drive::Access::notMounted;
    if (mounted) {
        drive.mountPoint = "/media/test/Stick";
    }
    return drive;
}

// A volume that the system handles itself: with this format and access, a check goes through
// diskutil and leaves the volume mounted.
Drive nativeDrive() {
    Drive drive = ntfsDrive(true);
    drive.format = "exFAT";
    drive.access = Drive::Access::native;
    drive.nativeWritable = true;
    return drive;
}

// An outcome of `kind`, or (kind -1) the failure.
void compareResult(const Expected<Task::Outcome, Task::Failure> &result, int kind,
                   const QString &failure) {
    // The kind travels as an int because the tables need one column for both cases, with -1 for a
    // failure. Each QVERIFY returns from here when it fails, so the wrong side of the result is
    // not read.
    if (kind < 0) {
        QVERIFY(!result);
        QCOMPARE(result.error().message, failure);
    } else {
        QVERIFY(result);
        QCOMPARE(result->kind, Kind(kind));
    }
}

Task::Outcome outcome(Kind kind) {
    return {kind, {}};
}

} // namespace

// initTestCase() prepares the directory, the log path and the diskutil script once; init() then
// runs before each slot and each data row and rebuilds the fakes. The scripts all append to one
// log, so comparing that file shows which programs ran, with which arguments and in which order.
class DiskMaintenanceTaskTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The scripts find this path through the LOG environment variable, which child processes
    // inherit.
    QString log;
    // init() builds a new one each time, so the counts of calls start at zero for each test.
    std::unique_ptr<test::FakeDriveListServices> services;
    std::unique_ptr<DriveListViewModel> drives;
    std::shared_ptr<tarsel::test::FakeDaemonService> daemon;
    std::unique_ptr<HelperManager> helper;

    // diskutil: each call appended to the log; a verb's status and output from the environment
    // the test sets ($VERB_STATUS, $VERB_OUTPUT).
    void writeDiskutil() {
        // The variable names are put together from the verb as it is called: for "unmount" the
        // script reads unmount_status and unmount_output. Unset ones mean exit status 0 and no
        // output. They are read when the script runs, so one script serves all tests and a test
        // only sets variables before it starts a task.
        writeScript(dir.filePath("diskutil"), R"(echo "diskutil $*" >> "$LOG"
verb=$1
eval "status=\${${verb}_status:-0}; output=\${${verb}_output:-}"
[ -n "$output" ] && printf '%s\n' "$output"
exit "$status"
)");
    }
    // The call is logged before the body runs, so it is on record even if the body exits at once.
    // The exit status of the body is what the task sees.
    void writeTool(const QByteArray &body) {
        writeScript(dir.filePath("tarsel-ntfs"), "echo \"tool $*\" >> \"$LOG\"\n" + body);
    }
    // The route is fixed to direct unless a test asks for another, so a run does not depend on the
    // rights of the user or on a helper. Passing nullopt leaves the choice to Task::route(). The
    // askpass script exists only after a test has written it.
    Task::Environment environment(std::optional<Task::Route> route = Task::Route::direct) {
        return {.diskutil = dir.filePath("diskutil").toStdString(),
                .tool = dir.filePath("tarsel-ntfs").toStdString(),
                .mayOpenForWriting = [](const std::string &) { return false; },
                .admin = {.sudo = std::string(TARSEL_DRIVES_TEST_DIR) + "/fake-sudo",
                          .askpass = dir.filePath("askpass").toStdString()},
                .route = route};
    }
    // Runs a started run to its end.
    void finish(Task &task) {
        // Keeps the event loop turning while it waits, which the task needs to move on. A failed
        // run counts as an end too, so callers have to check the phase or the message themselves.
        // When a task is used again, check() has to leave the old end phase at once, or this would
        // return on the earlier result.
        QTRY_VERIFY_WITH_TIMEOUT(task.phase().kind == Task::Phase::Kind::finished ||
                                     task.phase().kind == Task::Phase::Kind::failed,
                                 60000);
    }

private slots:
    void initTestCase() {
        // The child processes inherit this environment, so they see no display either.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        log = dir.filePath("log");
        // Has to be set before any script runs, as each one appends to "$LOG".
        qputenv("LOG", log.toUtf8());
        writeDiskutil();
    }
    void init() {
        QFile::remove(log);
        // Variables outlive the slot that set them: an unmount_status of 1 left from the busy test
        // would make later unmounts fail. A verb that a new test sets has to be added to this
        // list.
        for (const char *name : {"verifyVolume", "repairVolume", "unmount", "mount", "info",
                                 "eraseVolume", "eraseDisk"}) {
            qunsetenv((std::string(name) + "_status").c_str());
            qunsetenv((std::string(name) + "_output").c_str());
        }
        services = std::make_unique<test::FakeDriveListServices>();
        drives = std::make_unique<DriveListViewModel>(*services);
        daemon = std::make_shared<tarsel::test::FakeDaemonService>();
        helper = std::make_unique<HelperManager>(std::make_shared<HelperClient>(), daemon);
    }

    void runnerCutsLinesAsTheyCome_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("output");
        // The doubled percent signs are for the shell's printf, which prints one. A carriage
        // return ends a line just as a newline does, yet the returned output keeps it; only the
        // newline at the very end is gone.
        QTest::newRow("progress ended by carriage returns, then a word")
            << QByteArray("printf '10%%\\r20%%\\r30%%\\rdone\\n'") << true
            << QStringList{"10%", "20%", "30%", "done"} << "10%\r20%\r30%\rdone";
        QTest::newRow("CR LF is one line end; the last line without one comes at the end")
            << QByteArray("printf 'one\\r\\ntwo'") << true << QStringList{"one", "two"}
            << "one\r\ntwo";
        // Here the returned output is trimmed at both ends as a whole, while the lines are trimmed
        // one by one.
        QTest::newRow("blank lines and spaces make no line; lines are trimmed")
            << QByteArray("printf '   \\n\\t\\n  word  \\n\\n'") << true << QStringList{"word"}
            << "word";
        QTest::newRow("standard error alone")
            << QByteArray("echo oops >&2") << true << QStringList{"oops"} << "oops";
        // With echo off the lines are not added to the task, but the caller still gets both
        // streams, standard output first and standard error after it on a line of its own.
        QTest::newRow("echo off keeps the lines but returns everything")
            << QByteArray("echo a; echo b >&2") << false << QStringList{} << "a\nb";
    }
    void runnerCutsLinesAsTheyCome() {
        QFETCH(QByteArray, script);
        QFETCH(bool, echo);
        QFETCH(QStringList, lines);
        QFETCH(QString, output);
        Task task(environment());
        auto result =
            tarsel::test::awaitTask(task.run("/bin/sh", {"-c", script.toStdString()}, echo));
        QVERIFY(result);
        QCOMPARE(texts(task), lines);
        QCOMPARE(QString::fromStdString(result->combinedOutput()), output);
    }

    void runnerFailsOnAMissingProgram() {
        Task task(environment());
        // A program that can't be started gives an error instead of a result with an exit code,
        // and it adds no line.
        auto result = tarsel::test::awaitTask(task.run("/nonexistent/tool", {}, true));
        QVERIFY(!result);
        QVERIFY(task.lines().empty());
    }

    // Unlike the lines of a running program, these are not trimmed: only empty lines are dropped,
    // so the one made of three spaces and the space after "b" stay.
    void addsAWholeOutput() {
        Task task(environment());
        task.appendLines("a\n   \n\nb ");
        QCOMPARE(texts(task), (QStringList{"a", "   ", "b "}));
    }

    void readsTheToolsResult_data() {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<std::string>("output");
        QTest::addColumn<bool>("repair");
        QTest::addColumn<int>("kind"); // an Outcome::Kind, or -1 for a failure
        QTest::addColumn<QString>("failure");
        // The rows use the tool's own wording, since the result is read from the exit code and the
        // text together. Exit 16 shows why: with the words about hibernation it is an outcome,
        // with the words about a mounted volume it is a failure.
        const std::string hibernated = "Windows is hibernated. Shut Windows down completely (not "
                                       "Sleep or Hibernate), then try again.";
        const QString structure = "Tarsel couldn't read the structure of Stick. A repair may help; "
                                  "if not, connect it to a Windows PC and run its check (chkdsk).";
        const QString repairFailed = "Tarsel couldn't repair Stick. Connect it to a Windows PC and "
                                     "run its check (chkdsk), or copy what you can off it.";
        QTest::newRow("clean") << 0 << std::string("The NTFS volume passed the check") << false
                               << int(Kind::clean) << QString();
        QTest::newRow("repaired") << 0 << std::string("The NTFS volume was repaired.") << true
                                  << int(Kind::repaired) << QString();
        QTest::newRow("hibernated, check")
            << 16 << hibernated << false << int(Kind::hibernated) << QString();
        QTest::newRow("hibernated, repair")
            << 16 << hibernated << true << int(Kind::hibernated) << QString();
        QTest::newRow("problems found")
            << 1 << std::string("Problems found. A repair can fix them.") << false
            << int(Kind::problemsFound) << QString();
        // "Problems found" is an outcome only for a check. After a repair the same words mean that
        // it did not work, so the failure text is used.
        QTest::newRow("the same words in a failed repair")
            << 1 << std::string("Problems found. A repair can fix them.") << true << -1
            << repairFailed;
        QTest::newRow("still mounted, check")
            << 16 << std::string("The volume is still mounted. Eject it first.") << false << -1
            << structure;
        QTest::newRow("still mounted, repair")
            << 16 << std::string("The volume is still mounted. Eject it first.") << true << -1
            << repairFailed;
        // A refusal by the system gets its own message, so that the user is not told that the
        // volume's structure is damaged.
        QTest::newRow("the system refused the device")
            << 1 << std::string("Couldn't open /dev/sdz1: Operation not permitted") << false << -1
            << QString("The system didn't let Tarsel open Stick, so nothing on it was changed.");
        // The exit code is looked at first: with 0 the text can no longer turn the result into a
        // finding.
        QTest::newRow("exit 0 wins over the words")
            << 0 << std::string("Problems found") << false << int(Kind::clean) << QString();
    }
    void readsTheToolsResult() {
        QFETCH(int, exitCode);
        QFETCH(std::string, output);
        QFETCH(bool, repair);
        QFETCH(int, kind);
        QFETCH(QString, failure);
        Task task(environment());
        compareResult(task.readToolResult({exitCode, output}, repair, "Stick"), kind, failure);
        // In none of these rows, not even after "Operation not permitted", does the task ask for
        // full disk access.
        QVERIFY(!task.needsFullDiskAccess());
    }

    // Only a check's exit 1 is problems found; a volume that wasn't checked is no sound drive to
    // erase.
    void readsDiskutilsResult_data() {
        // Exit 1 from a check means that problems were found, exit 2 that the check did not take
        // place. For a repair both are failures with the same text.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<std::string>("output");
        QTest::addColumn<bool>("repair");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("failure");
        const QString inUse = "Stick is in use. Close any files or apps using it, then try again.";
        const QString repairFailed =
            "The system couldn't repair Stick. Copy what you can off it, then erase it.";
        QTest::newRow("clean") << 0 << std::string("appears to be OK") << false << int(Kind::clean)
                               << QString();
        QTest::newRow("problems") << 1 << std::string("has problems") << false
                                  << int(Kind::problemsFound) << QString();
        // Of the two lines of output only the last becomes the message, so progress lines before
        // it do not reach the user.
        QTest::newRow("not checked")
            << 2
            << std::string("Checking\nexFAT isn't checked: the system didn't let Tarsel open "
                           "/dev/sdz1.")
            << false << -1
            << QString("exFAT isn't checked: the system didn't let Tarsel open /dev/sdz1.");
        // "Resource busy" is recognised before the other failures, for a check and for a repair
        // alike, because the user can do something about it.
        QTest::newRow("busy") << 2 << std::string("Volume on sdz1 failed to unmount: Resource busy")
                              << false << -1 << inUse;
        QTest::newRow("repaired") << 0 << std::string() << true << int(Kind::repaired) << QString();
        QTest::newRow("repair left problems") << 1 << std::string() << true << -1 << repairFailed;
        QTest::newRow("repair not done")
            << 2 << std::string("udisks2 is not running.") << true << -1 << repairFailed;
        QTest::newRow("busy repair") << 2 << std::string("Resource busy") << true << -1 << inUse;
    }
    void readsDiskutilsResult() {
        QFETCH(int, exitCode);
        QFETCH(std::string, output);
        QFETCH(bool, repair);
        QFETCH(int, kind);
        QFETCH(QString, failure);
        // A static function with no state: the exit code, the text, the kind of run and the name
        // decide it all.
        compareResult(Task::readNativeResult({exitCode, output}, repair, "Stick"), kind, failure);
    }

    void choosesThePartitionScheme() {
        // This is 2 to the power of 41 bytes, or 2 to the power of 32 sectors of 512 bytes, which
        // is where the 32-bit sector numbers of an MBR end. The limit itself still gets MBR; one
        // byte more gets GPT.
        const int64_t twoTiB = 2199023255552LL;
        QCOMPARE(Task::partitionScheme(DiskFormat::exfat, twoTiB), "MBR");
        QCOMPARE(Task::partitionScheme(DiskFormat::fat32, twoTiB), "MBR");
        QCOMPARE(Task::partitionScheme(DiskFormat::exfat, twoTiB + 1), "GPT");
        QCOMPARE(Task::partitionScheme(DiskFormat::fat32, twoTiB + 1), "GPT");
        // For these formats the size plays no part: even at 1 MiB they get GPT.
        for (DiskFormat format : {DiskFormat::ntfs, DiskFormat::apfs, DiskFormat::hfs}) {
            QCOMPARE(Task::partitionScheme(format, 1 << 20), "GPT");
        }
    }

    void readsListings_data() {
        QTest::addColumn<QString>("partitions"); // the disk's Partitions array, as XML
        QTest::addColumn<QString>("newPartition");
        QTest::addColumn<QStringList>("others"); // of sdz1
        // A null pointer leaves the key out, while an empty string writes the key with an empty
        // value. The rows need both, since a volume without a name can appear in either way.
        auto entry = [](const char *device, const char *content, const char *size,
                        const char *volume = nullptr) {
            QString xml =
                QStringLiteral("<dict><key>DeviceIdentifier</key><string>%1</string>").arg(device);
            if (content) {
                xml += QStringLiteral("<key>Content</key><string>%1</string>").arg(content);
            }
            if (size) {
                xml += QStringLiteral("<key>Size</key><integer>%1</integer>").arg(size);
            }
            if (volume) {
                xml += QStringLiteral("<key>VolumeName</key><string>%1</string>").arg(volume);
            }
            return xml + "</dict>";
        };
        // The EFI partition is the larger one here and is still passed over, so it is the content
        // and not only the size that decides.
        QTest::newRow("EFI and data")
            << entry("sdz1", "EFI", "100") + entry("sdz2", "Microsoft Basic Data", "50", "Data")
            << "sdz2" << QStringList{"Data"};
        // On equal sizes the earlier partition stays chosen. The second one has no volume name, so
        // it is listed by its identifier.
        QTest::newRow("equal sizes: the first")
            << entry("sdz1", "Windows_NTFS", "50", "A") + entry("sdz2", "Windows_NTFS", "50")
            << "sdz1" << QStringList{"sdz2"};
        // A partition without a size loses to any that has one, and an empty volume name is
        // replaced by the identifier just like a missing one.
        QTest::newRow("a larger later one; no size counts 0")
            << entry("sdz1", nullptr, nullptr) + entry("sdz2", "Linux", "10", "Home") +
                   entry("sdz3", "Linux", "20", "")
            << "sdz3" << QStringList{"Home", "sdz3"};
        QTest::newRow("only EFI") << entry("sdz1", "EFI", "10") << "" << QStringList{};
    }
    void readsListings() {
        QFETCH(QString, partitions);
        QFETCH(QString, newPartition);
        QFETCH(QStringList, others);
        // The listing holds two disks with the same partitions, renamed for "sdy" and placed
        // first. Code that took the first disk instead of matching the identifier would answer
        // "sdy2" where "sdz2" is expected. The copy made for the renaming keeps the original text
        // whole, as replace() changes its string in place.
        const std::string listing =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                "<key>AllDisksAndPartitions</key><array>"
                "<dict><key>DeviceIdentifier</key><string>sdy</string><key>Partitions</key>"
                "<array>%1</array></dict>"
                "<dict><key>DeviceIdentifier</key><string>sdz</string><key>Partitions</key>"
                "<array>%2</array></dict></array></dict></plist>")
                .arg(QString(partitions).replace("sdz", "sdy"), partitions)
                .toStdString();
        // No partition and an empty name look the same after value_or, which is how the row with
        // only an EFI partition is written.
        QCOMPARE(QString::fromStdString(Task::newPartition(listing, "sdz").value_or("")),
                 newPartition);
        QCOMPARE(Task::otherPartitionNames(listing, "sdz", "sdz1"), others);
        QCOMPARE(Task::newPartition(listing, "sdx"), std::nullopt);
        // Text that can't be parsed gives no partition, just as an unknown disk does, so a caller
        // has one case to handle.
        QCOMPARE(Task::newPartition("not a property list", "sdz"), std::nullopt);
    }

    void choosesTheRoute() {
        Task::Environment env = environment(std::nullopt);
        bool writable = true;
        // The flag is captured by reference, so changing it later affects the task that was
        // already built with this environment. The comparison also fixes that the task asks about
        // the device node, not the bare name.
        env.mayOpenForWriting = [&writable](const std::string &node) {
            return writable && node == "/dev/sdz1";
        };
        Task task(env);
        // Being able to open the device for writing comes first; the helper is considered only
        // when that fails.
        QCOMPARE(task.route("sdz1", *helper), Task::Route::direct);
        writable = false; // readable only, or not at all
        daemon->status_ = HelperDaemonService::Status::enabled;
        // The test changes the daemon's status without refreshing the manager, so the route has to
        // take in the current status on each call.
        QCOMPARE(task.route("sdz1", *helper), Task::Route::privilegedHelper);
        daemon->status_ = HelperDaemonService::Status::requiresApproval;
        // A helper that still waits for approval can't be used, so it counts the same as one that
        // isn't registered.
        QCOMPARE(task.route("sdz1", *helper), Task::Route::administratorPrompt);
        daemon->status_ = HelperDaemonService::Status::notRegistered;
        QCOMPARE(task.route("sdz1", *helper), Task::Route::administratorPrompt);
    }

    void checksANativeVolumeWithDiskutil_data() {
        QTest::addColumn<bool>("repair");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("clean") << false << 0 << "The volume sdz1 appears to be OK."
                               << "finished"
                               << "clean";
        QTest::newRow("problems") << false << 1 << "has problems"
                                  << "finished"
                                  << "problemsFound";
        QTest::newRow("not checked") << false << 2 << "exFAT isn't checked."
                                     << "failed"
                                     << "";
        QTest::newRow("repaired") << true << 0 << "was repaired"
                                  << "finished"
                                  << "repaired";
    }
    void checksANativeVolumeWithDiskutil() {
        QFETCH(bool, repair);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, phase);
        QFETCH(QString, outcome);
        // The verb names the environment variables and is also the word expected in the log, so a
        // run with the wrong verb would miss the status set here and show up in the log.
        const char *verb = repair ? "repairVolume" : "verifyVolume";
        qputenv((std::string(verb) + "_status").c_str(), QByteArray::number(status));
        qputenv((std::string(verb) + "_output").c_str(), output.toUtf8());
        Task task(environment());
        task.check(nativeDrive(), repair, *drives, *helper);
        // Checked before the event loop runs again: the mark has to be set inside check() itself.
        // It names the whole disk, not the partition.
        QCOMPARE(drives->maintenanceDisks(), std::set<std::string>{"sdz"});
        finish(task);
        QCOMPARE(task.phaseName(), phase);
        QCOMPARE(task.outcomeName(), outcome);
        if (phase == "failed") {
            // A check that did not take place shows the words of diskutil itself.
            QCOMPARE(task.message(), output);
        }
        QCOMPARE(texts(task), QStringList{output});
        // Never unmounted, never mounted: the system checks it where it is.
        QCOMPARE(readAll(log), "diskutil " + QString(verb) + " sdz1\n");
        // The end of a run takes the mark away and asks for exactly one refresh of the list, after
        // a failure as well as after a success.
        QVERIFY(drives->maintenanceDisks().empty());
        QCOMPARE(services->count("scheduleRefresh"), 1);
    }

    void checksAMountedNTFSVolumeAndMountsItAgain() {
        // A hibernated volume is a result, not an error, and the repair leaves it alone. It was
        // mounted before, so it still has to be mounted again at the end.
        writeTool("echo 'Windows is hibernated. Shut Windows down completely (not Sleep or "
                  "Hibernate), then try again.'\nexit 16\n");
        Task task(environment());
        QStringList steps;
        // Connected before the start, as the first phase change can come from within check().
        connect(&task, &Task::phaseChanged, this,
                [&] { steps << task.phaseName() + ":" + task.stepText(); });
        task.check(ntfsDrive(true), true, *drives, *helper);
        finish(task);
        QCOMPARE(task.phase(), Task::Phase::finished(outcome(Kind::hibernated)));
        // The run is reported as finished only after the volume is mounted again, so whoever waits
        // for the end finds it in place.
        QCOMPARE(steps, (QStringList{"running:Unmounting…", "running:Repairing…",
                                     "running:Mounting again…", "finished:"}));
        QCOMPARE(readAll(log), QString("diskutil unmount sdz1\ntool repair /dev/sdz1\n"
                                       "diskutil mount sdz1\n"));
    }

    void anUnmountedVolumeIsNeitherUnmountedNorMounted() {
        // The script ends with the status of echo, which is 0, so the result is a clean check.
        writeTool("echo 'The NTFS volume passed the check'\n");
        Task task(environment());
        task.check(ntfsDrive(false), false, *drives, *helper);
        finish(task);
        QCOMPARE(task.outcomeName(), "clean");
        QCOMPARE(readAll(log), QString("tool check /dev/sdz1\n"));
        QCOMPARE(texts(task), QStringList{"The NTFS volume passed the check"});
    }

    // A helper that can't be reached: its own sentence stands inside the parentheses without
    // its full stop.
    void anUnreachableHelperIsNamedInOneSentence() {
        // A directory of its own that stays empty: there is no helper to connect to in it.
        QTemporaryDir nowhere;
        HelperClient::Settings settings = HelperClient::defaultSettings();
        settings.directory = nowhere.path().toStdString();
        HelperManager unreachable(std::make_shared<HelperClient>(settings), daemon);
        // This tool would succeed if it were run. The empty log at the end therefore shows that
        // the task does not turn to another route when the helper fails.
        writeTool("exit 0\n");
        Task task(environment(Task::Route::privilegedHelper));
        task.check(ntfsDrive(false), false, *drives, unreachable);
        finish(task);
        QCOMPARE(task.phase().kind, Task::Phase::Kind::failed);
        QCOMPARE(task.message(),
                 QString("Tarsel's background helper didn't answer (Tarsel's helper stopped. Try "
                         "again; if it keeps stopping, turn it on again in Setup). Restart your "
                         "computer, then try again."));
        QCOMPARE(readAll(log), QString()); // nothing ran
    }

    void aBusyVolumeIsLeftAlone_data() {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("failure");
        // The full device wording is replaced by advice that uses the drive's name.
        QTest::newRow("busy") << "Volume on sdz1 failed to unmount: Resource busy"
                              << "Stick is in use. Close any files or apps using it, then try "
                                 "again.";
        // Only "Resource busy" means in use: another refusal says what it was.
        QTest::newRow("another refusal") << "Volume on sdz1 failed to unmount: Not authorized"
                                         << "Volume on sdz1 failed to unmount: Not authorized";
    }
    void aBusyVolumeIsLeftAlone() {
        QFETCH(QString, said);
        QFETCH(QString, failure);
        // Only the unmount fails. A mount would work, but it is not tried, since the volume was
        // not taken away.
        qputenv("unmount_status", "1");
        qputenv("unmount_output", said.toUtf8());
        writeTool("exit 0\n");
        Task task(environment());
        task.check(ntfsDrive(true), false, *drives, *helper);
        finish(task);
        QCOMPARE(task.message(), failure);
        QCOMPARE(readAll(log), QString("diskutil unmount sdz1\n")); // no tool, no mount
    }

    void refusesStartsItMayNotMake() {
        // The pause keeps the first run going while the other starts are tried, so they meet a
        // disk that is in use.
        writeTool("sleep 0.2; echo 'The NTFS volume passed the check'\n");
        Task first(environment());
        Task second(environment());
        const Drive drive = ntfsDrive(false);
        first.check(drive, false, *drives, *helper);
        // The disk is marked at once: a second start, in this model or another, does nothing.
        first.check(drive, true, *drives, *helper);
        // Another partition of the same disk: the mark holds for the whole disk, so erasing the
        // sibling is refused as well. The refused task stays idle and gives no error.
        Drive sibling = drive;
        sibling.bsdName = "sdz2";
        second.erase(sibling, DiskFormat::exfat, "X", false, *drives, *helper);
        QCOMPARE(second.phaseName(), "idle");
        finish(first);
        QCOMPARE(first.outcomeName(), "clean");
        QCOMPARE(readAll(log), QString("tool check /dev/sdz1\n"));

        // A copy job of the app uses the drive.
        drives->isDriveInUse = [](const Drive &d) { return d.bsdName == "sdz1"; };
        first.check(drive, false, *drives, *helper);
        // A refused start leaves the earlier result as it was, so there is no new run to wait for.
        // The disk must not stay marked either.
        QCOMPARE(first.outcomeName(), "clean");
        QVERIFY(drives->maintenanceDisks().empty());
    }

    void theAdministratorPromptRunsTheToolOrIsCancelled() {
        writeTool("echo 'Problems found. A repair can fix them.'\nexit 1\n");
        // The script records the prompt it is given in a separate file, so the log of calls stays
        // limited to the programs. What it prints is the password, which has to match the one set
        // for the fake sudo below.
        writeScript(dir.filePath("askpass"), "printf '%s' \"$1\" > \"$LOG.prompt\"\necho secret\n");
        qputenv("FAKE_SUDO_PASSWORD", "secret");
        Task task(environment(Task::Route::administratorPrompt));
        task.check(ntfsDrive(false), false, *drives, *helper);
        finish(task);
        QCOMPARE(task.outcomeName(), "problemsFound");
        QVERIFY(task.askedForPassword());
        QCOMPARE(readAll(log + ".prompt"),
                 QString("Tarsel needs an administrator to check “Stick”."));
        // Only the output of the tool becomes lines; nothing of the password exchange does.
        QCOMPARE(texts(task), QStringList{"Problems found. A repair can fix them."});

        // The dialog closed: nothing ran, and the volume is mounted again.
        QFile::remove(log);
        // Exit 1 and this sentence on standard error are how the task tells a closed dialog from a
        // tool that failed.
        writeScript(dir.filePath("askpass"), "echo 'tarsel-askpass: cancelled' >&2\nexit 1\n");
        // The same task is used for a second run, now on a mounted volume and as a repair.
        // Unmounting happens before the password is asked for, so after a cancel the mount has to
        // be made up for, while the tool itself is missing from the log.
        task.check(ntfsDrive(true), true, *drives, *helper);
        finish(task);
        QCOMPARE(task.message(), QString("Cancelled. Nothing on Stick was changed."));
        QVERIFY(task.askedForPassword());
        QCOMPARE(readAll(log), QString("diskutil unmount sdz1\ndiskutil mount sdz1\n"));
    }

    void aFailedEraseSaysWhy_data() {
        QTest::addColumn<QString>("info");        // what `info -plist` prints
        QTest::addColumn<QString>("eraseOutput"); // eraseVolume's, exiting 1
        QTest::addColumn<QString>("failure");
        // It says only that the drive is external. That passes the first test but does not
        // describe the drive that was chosen, which is why the last row ends in the message about
        // a change.
        const QString external = "<plist><dict><key>Internal</key><false/></dict></plist>";
        QTest::newRow("internal") << "<plist><dict><key>Internal</key><true/></dict></plist>"
                                  << ""
                                  << "Tarsel only erases external drives.";
        // When diskutil can't say whether a drive is internal, it is treated as one that must not
        // be erased.
        QTest::newRow("unknown") << ""
                                 << ""
                                 << "Tarsel only erases external drives.";
        // The info of a drive that no longer is what the press saw (here: no such partition).
        QTest::newRow("changed") << external << ""
                                 << "Stick was unplugged or changed. Nothing was erased.";
    }
    void aFailedEraseSaysWhy() {
        QFETCH(QString, info);
        QFETCH(QString, eraseOutput);
        QFETCH(QString, failure);
        qputenv("info_output", info.toUtf8());
        // An empty info text stands for a diskutil that fails, so the status goes with it.
        qputenv("info_status", info.isEmpty() ? "1" : "0");
        Task task(environment());
        task.erase(ntfsDrive(false), DiskFormat::exfat, "New", false, *drives, *helper);
        finish(task);
        QCOMPARE(task.message(), failure);
        // The log may hold the info call, but neither eraseVolume nor eraseDisk: each refusal has
        // to come before anything is written.
        QVERIFY(!readAll(log).contains("erase"));
    }
};

// Starts a QCoreApplication, which is enough for the child processes and the event loop and needs
// no display.
QTEST_GUILESS_MAIN(DiskMaintenanceTaskTest)
#include "DiskMaintenanceTask_qtest.moc"
