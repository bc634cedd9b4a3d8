// Get Info's folder measuring on a real ext4 loop mount: a sheet closed at once on the root of a
// drive of 200,000 files leaves no walk behind (umount succeeds within a second), and, measured
// as the user nobody (setpriv, in a child process of this program), lost+found reads "—" and a
// folder holding a root-only folder says that some items couldn't be read.
#include "Files/Views/FolderMeasure.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

using namespace Tarsel;
using namespace tarsel::test;

namespace {

// The path this program was started with, set first thing in main() so that measuredAsNobody() can
// run the same program again.
const char *self = nullptr;

// An ext4 file system in an image file, attached to a loop device and mounted at "mnt". Any step
// that fails leaves mounted false, which the tests check first.
struct Ext4Mount {
    TempDir dir;
    // Declared after dir and so destroyed before it: the loop device goes before the folder that
    // holds its image. The destructor's body has unmounted the drive by then.
    std::unique_ptr<LoopDevice> loop;
    std::filesystem::path point = dir / "mnt";
    bool mounted = false;

    // The temporary folder is set to 0755 because the child running as nobody has to pass through
    // it to reach the mount point.
    explicit Ext4Mount(int inodes) {
        const auto image = dir / "image";
        std::filesystem::create_directories(point);
        ::chmod(dir.path().c_str(), 0755);
        // Only sets the length; the image takes up disk space as blocks are written.
        runCommand({"truncate", "-s", "400M", image.string()});
        // The number of inodes is fixed when the file system is made: 200 folders and 200,000
        // files need 200,200, so the first test asks for 220,000.
        if (runCommand({"mkfs.ext4", "-q", "-F", "-N", std::to_string(inodes), image.string()})
                .exitCode != 0)
            return;
        loop = std::make_unique<LoopDevice>(image);
        if (loop->device().empty())
            return;
        mounted = runCommand({"mount", loop->device(), point.string()}).exitCode == 0;
    }
    ~Ext4Mount() {
        if (mounted)
            unmountWhenFree(point.string());
    }
};

// What the sheet's size row reads for `path`, measured by a child of this program as nobody.
QString measuredAsNobody(const std::string &path) {
    QProcess child;
    // Root passes permission checks, so measuring in this process would find nothing unreadable.
    // setpriv changes user and group, drops the extra groups and then runs this program, which
    // takes the --measure branch of main().
    child.start(u"setpriv"_qs, {u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs,
                                QString::fromLocal8Bit(self), u"--measure"_qs,
                                QString::fromStdString(path)});
    if (!child.waitForFinished(30000))
        return u"(no answer)"_qs;
    // The child ends its line with a newline, which would spoil the comparisons.
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

} // namespace

class GetInfoSystemTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!isRoot())
            QSKIP("needs root: loop devices and mounts");
    }

    void aClosedSheetLetsTheDriveGo() {
        Ext4Mount drive(220000);
        QVERIFY(drive.mounted);
        for (int folder = 0; folder < 200; ++folder) {
            const auto dir = drive.point / ("f" + std::to_string(folder));
            std::filesystem::create_directory(dir);
            for (int file = 0; file < 1000; ++file) {
                const int fd = ::open((dir / std::to_string(file)).c_str(),
                                      O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
                QVERIFY(fd >= 0);
                ::close(fd);
            }
        }
        // Dropping the caches frees only clean entries, so everything is written out first. The
        // walk must then fetch folders and inodes from the drive again and can't finish from
        // memory.
        runCommand({"sync"});
        runCommand({"sh", "-c", "echo 2 > /proc/sys/vm/drop_caches"});
        {
            FolderMeasure measure;
            measure.setUrl(QUrl::fromLocalFile(QString::fromStdString(drive.point.string())));
            // Makes sure that a walk is under way when the block ends; otherwise the test would
            // pass without testing anything.
            QVERIFY(measure.running());
        } // the sheet closes at once
        QElapsedTimer timer;
        timer.start();
        bool unmounted = false;
        // umount fails as long as something on the drive is in use, so it is tried again every 20
        // ms for up to a second.
        while (!unmounted && timer.elapsed() < 1000) {
            unmounted = runCommand({"umount", drive.point.string()}).exitCode == 0;
            if (!unmounted)
                QTest::qWait(20);
        }
        QVERIFY2(unmounted, "the drive is still busy a second after the sheet closed");
        // Keeps the destructor from unmounting a second time. When the check above fails, the
        // function returns earlier and the destructor still does it.
        drive.mounted = false;
    }

    void unreadableFoldersAreSaid() {
        Ext4Mount drive(1000);
        QVERIFY(drive.mounted);
        const auto holder = drive.point / "holder";
        std::filesystem::create_directories(holder / "locked");
        QVERIFY(writeFile(holder / "readable.txt", "0123456789"));
        QVERIFY(writeFile(holder / "locked" / "secret.txt", "secret"));
        ::chmod(holder.c_str(), 0755);
        ::chmod((holder / "locked").c_str(), 0700);
        // mkfs creates lost+found for root alone, so nobody can't even list it and there is no
        // size to show.
        QCOMPARE(measuredAsNobody((drive.point / "lost+found").string()), u"—"_qs);
        const QString text = measuredAsNobody(holder.string());
        QVERIFY2(text.endsWith(u"(some items couldn't be read)"_qs), qPrintable(text));
        // Only the 10 bytes of readable.txt count; with the 6 bytes of secret.txt the text would
        // begin with 16.
        QVERIFY2(text.startsWith(u"10 "_qs), qPrintable(text));
    }

private:
    static bool writeFile(const std::filesystem::path &path, const char *text) {
        FILE *file = std::fopen(path.c_str(), "w");
        if (!file)
            return false;
        std::fputs(text, file);
        // Buffered text may reach the file only on closing, so a failed write can show up here.
        return std::fclose(file) == 0;
    }
};

int main(int argc, char **argv) {
    self = argv[0];
    if (argc == 3 && qstrcmp(argv[1], "--measure") == 0) {
        QCoreApplication app(argc, argv);
        FolderMeasure measure;
        QObject::connect(&measure, &FolderMeasure::resultChanged, &app, [&] {
            // The signal can also come while the walk is still going on; only the final text is
            // printed, as the parent reads the whole output as one answer.
            if (!measure.running()) {
                std::printf("%s\n", qPrintable(measure.text()));
                app.quit();
            }
        });
        measure.setUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    GetInfoSystemTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "GetInfo_system_qtest.moc"
