// The transfer centre's commands on Tarsel's NTFS and ext4 loop mounts: trashing into the volume's
// own Trash, a case-only rename that shows (read back by ntfs-3g after unmounting), Replace through
// the copy operation, and a move between two mounts of one volume.
#include "Files/TransferCenter.h"
#include "MountedVolume.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace Tarsel;
using namespace tarsel::test;

namespace {

// Creates the parent folders first, so a test can name a nested path directly. The QFile closes at
// the end of this function, so the data has left its buffer before the next step reads or moves
// the file. A failed QVERIFY here returns from this helper only; the calling test goes on.
void write(const QString &path, const QByteArray &data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A file that can't be opened reads as "<missing>", so a comparison fails with a telling text and
// an absent file is never taken for an empty one.
QByteArray read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Runs a transfer task to its end from plain test code. A QCoro task starts when it is called, so
// by the time it is passed in it has already run to its first suspension; the wrapper only awaits
// the rest and sets the flag. The optional callback runs while the task is suspended, which is
// where a test can answer a question.
bool run(QCoro::Task<> task, std::function<void()> meanwhile = {}) {
    bool done = false;
    auto waiting = [&](QCoro::Task<> running) -> QCoro::Task<> {
        co_await running;
        done = true;
    };
    auto watched = waiting(std::move(task));
    if (meanwhile)
        meanwhile();
    // Spins the event loop, which the task needs to resume. After 60 seconds it gives up and
    // returns false, so a stuck transfer fails the caller's QVERIFY instead of hanging the run.
    return QTest::qWaitFor([&] { return done; }, 60000);
}

// The question may appear some event loop turns after the transfer starts, so this waits for it
// before reading its id. The value picks one of the prompt's choices.
void answer(TransferCenter &centre, int value) {
    QVERIFY(QTest::qWaitFor([&] { return centre.prompt().has_value(); }));
    centre.resolve(centre.prompt()->id, value);
}

} // namespace

class FileOperationsSystemTest : public QObject {
    Q_OBJECT

private slots:
    // A QSKIP in initTestCase skips the whole class, so no test below tries to mount without the
    // rights to do so.
    void initTestCase() {
        if (!isRoot())
            QSKIP("needs root: loop devices and mounts");
    }

    void trashAndCaseOnlyRenameOnTarselsNTFS() {
        MountedVolume volume("ntfs", false, "TRASHY");
        QVERIFY(volume.mounted);
        TransferCenter centre;
        write(volume.path("Report.txt"), "report");
        write(volume.path("old.txt"), "old");
        QVERIFY(run(centre.moveToTrash({volume.url("old.txt")})));
        QVERIFY(!centre.prompt());
        // The trash folder sits at the top of the volume and carries the user's id: for uid 0 the
        // file is expected at .Trash-0/files/old.txt.
        const QString trash = volume.path(QString(".Trash-%1/files/old.txt").arg(::getuid()));
        QCOMPARE(read(trash), QByteArray("old"));

        const auto renamed = centre.rename(volume.url("Report.txt"), "report.txt");
        QVERIFY(renamed);
        QCOMPARE(renamed->fileName(), QString("report.txt"));
        // Compares the names as the folder lists them. An existence check would not do here, since
        // on a mount that ignores case it would accept either spelling.
        QVERIFY(QDir(volume.path()).entryList(QDir::Files).contains("report.txt"));
        QVERIFY(!QDir(volume.path()).entryList(QDir::Files).contains("Report.txt"));
        const std::string device = volume.loop->device();
        // Only the mount goes away. The loop device stays attached until the volume object is
        // destroyed, so the NTFS tools below can still read it.
        volume.unmount();
        const CommandResult listed = runCommand({"ntfsls", device});
        QVERIFY2(listed.output.find("report.txt") != std::string::npos, listed.output.c_str());
        QVERIFY2(listed.output.find("Report.txt") == std::string::npos, listed.output.c_str());
        QCOMPARE(runCommand({"ntfscat", device, "report.txt"}).output, std::string("report"));
    }

    void replaceOnTarselsNTFS() {
        MountedVolume volume("ntfs", false, "REPLACE");
        QVERIFY(volume.mounted);
        TransferCenter centre;
        TempDir source;
        const QString fresh = QString::fromStdString((source / "Notes.txt").string());
        write(fresh, "the new notes");
        write(volume.path("Notes.txt"), "old");
        // The transfer stops at the name clash and the callback answers it with 2, the choice
        // after which the new file stands in the old one's place.
        QVERIFY(run(centre.transfer({QUrl::fromLocalFile(fresh)}, volume.url(), false),
                    [&] { answer(centre, 2); }));
        QCOMPARE(centre.jobs().front()->stateKind(), TransferJob::StateKind::finished);
        QCOMPARE(read(volume.path("Notes.txt")), QByteArray("the new notes"));
        // The Hidden filter is needed because names that begin with a dot, such as a leftover
        // ".tarsel-" file, are otherwise omitted from the list.
        const QStringList names =
            QDir(volume.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            QVERIFY2(!name.startsWith(".tarsel-") && !name.contains("(old)"), qPrintable(name));
    }

    // Two mounts of one ext4 volume share its device number, but a rename between them fails:
    // the move goes through the engine and arrives.
    void aMoveBetweenTwoMountsOfOneVolumeArrives() {
        MountedVolume volume("ext4", false);
        QVERIFY(volume.mounted);
        TempDir other;
        const std::filesystem::path second = other / "second";
        std::filesystem::create_directories(second);
        QDir().mkpath(volume.path("inner"));
        // Binds the volume's inner folder to a second mount point, so whatever is moved into the
        // second mount can be read back under inner on the first.
        QCOMPARE(::mount(volume.path("inner").toLocal8Bit().constData(), second.c_str(), nullptr,
                         MS_BIND, nullptr),
                 0);
        TransferCenter centre;
        write(volume.path("moved.txt"), "moved");
        QVERIFY(run(centre.transfer({volume.url("moved.txt")},
                                    QUrl::fromLocalFile(QString::fromStdString(second.string())),
                                    true)));
        QCOMPARE(centre.jobs().size(), size_t(1)); // the engine's route makes a job
        QCOMPARE(centre.jobs().front()->stateKind(), TransferJob::StateKind::finished);
        QCOMPARE(read(volume.path("inner/moved.txt")), QByteArray("moved"));
        QVERIFY(!QFile::exists(volume.path("moved.txt")));
        // The bind mount has to go before the volume is torn down, since it would keep the file
        // system and its loop device in use. With no flags this is a plain unmount, which fails if
        // something there is still open.
        QCOMPARE(::umount2(second.c_str(), 0), 0);
    }
};

QTEST_GUILESS_MAIN(FileOperationsSystemTest)
#include "FileOperations_system_qtest.moc"
