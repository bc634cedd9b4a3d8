// The drop rule on real volumes: a tmpfs, ext4 on a loop device, a bind mount of a folder of it,
// NTFS served by mount.tarsel. The oracle for "one volume" is rename(2) itself: a plain drag moves
// exactly where the kernel renames across, and copies where it answers EXDEV.
#include "Files/Views/DropRule.h"
#include "MountHelpers.h"
#include "MountedVolume.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <cstdio>

using namespace Tarsel;
using namespace tarsel::test;

Q_DECLARE_METATYPE(Tarsel::DropOperation)

namespace {

// A folder mounted over for the test: a tmpfs, or a bind mount of another folder.
struct MountedFolder {
    // The destructor's body runs before this member is destroyed, so the unmount comes before the
    // folder's removal.
    TempDir dir;
    bool mounted = false;
    explicit MountedFolder(const std::vector<std::string> &mountArgs) {
        std::vector<std::string> argv{"mount"};
        argv.insert(argv.end(), mountArgs.begin(), mountArgs.end());
        // The mount point goes last, as mount expects: {"--bind", X} becomes "mount --bind X dir".
        argv.push_back(dir.path().string());
        const CommandResult result = runCommand(argv);
        mounted = result.exitCode == 0;
        // A constructor can't make the test fail, so the outcome is kept in mounted, which the
        // test has to check before it uses the folder.
        if (!mounted)
            qWarning("mount failed: %s", result.output.c_str());
    }
    ~MountedFolder() {
        if (mounted) {
            unmountWhenFree(dir.path().string());
            // Gives the mount time to vanish from the mount table before the folder under it goes.
            waitUntil([&] { return !findMountLine(dir.path()); });
        }
    }
    QString path(const QString &relative) const {
        return QString::fromStdString(dir.path().string()) + u'/' + relative;
    }
};

bool makeFile(const QString &path) {
    // Creates the folders on the way first, since opening a file for writing doesn't: for
    // "a/notes.txt" that is "a".
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// Whether the kernel renames `from` into the folder `to` (and back), or answers EXDEV.
bool renamesAcross(const QString &from, const QString &to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray moved = QFile::encodeName(to + u"/renamed-probe"_qs);
    // Only the system call can tell here: from ext4 to a bind mount of its own folder the file
    // system is the same, yet the kernel answers EXDEV because the mounts differ.
    if (std::rename(source.constData(), moved.constData()) != 0) {
        // EXDEV is an expected answer and passes silently. Another error also counts as "not
        // renamed", but is printed so that a failed comparison can be explained.
        if (errno != EXDEV)
            qWarning("rename: %s", strerror(errno));
        return false;
    }
    // The item goes back to its old path because later cases use the same file again.
    std::rename(moved.constData(), source.constData());
    return true;
}

} // namespace

class DropRuleSystemTest : public QObject {
    Q_OBJECT

private slots:
    // A skip in initTestCase() skips every test function of the class.
    void initTestCase() {
        if (!isRoot())
            QSKIP("needs root: loop devices and mounts");
    }

    void realVolumes() {
        MountedFolder memory({"-t", "tmpfs", "-o", "size=8m", "tmpfs"});
        QVERIFY(memory.mounted);
        // Locals are destroyed in reverse order, so the bind mount declared further down is
        // released before the ext4 volume it keeps busy. Keep ext4 above bound.
        MountedVolume ext4("ext4", false);
        QVERIFY(ext4.mounted);
        MountedVolume ntfs("ntfs", false);
        QVERIFY(ntfs.mounted);
        // The source of a bind mount must exist before mount runs.
        QVERIFY(QDir().mkpath(ext4.path(u"shared/in"_qs)));
        MountedFolder bound({"--bind", ext4.path(u"shared"_qs).toStdString()});
        QVERIFY(bound.mounted);

        const QString inMemory = memory.path(u"photo.jpg"_qs);
        const QString onExt4 = ext4.path(u"a/notes.txt"_qs);
        const QString onNtfs = ntfs.path(u"a/report.doc"_qs);
        // This file lies physically on the ext4 volume, at shared/b/song.mp3, but is named through
        // the other mount.
        const QString onBind = bound.path(u"b/song.mp3"_qs);
        for (const QString &path : {inMemory, onExt4, onNtfs, onBind})
            QVERIFY2(makeFile(path), qPrintable(path));
        // The targets must be real folders, as renamesAcross() moves a file into them.
        QVERIFY(QDir().mkpath(ext4.path(u"x"_qs)));
        QVERIFY(QDir().mkpath(ntfs.path(u"x"_qs)));
        QVERIFY(QDir().mkpath(bound.path(u"x"_qs)));

        using O = DropOperation;
        struct Case {
            const char *name;
            QString item;
            QString target;
            DropKeys keys;
            bool fromOtherTable;
            O expected;
        };
        const DropKeys plain;
        // The order is copy key, then move key.
        const DropKeys copyKey{true, false};
        const DropKeys moveKey{false, true};
        // The bind mount is tried in both directions and within itself: crossing its border
        // copies, staying inside moves, although all of these files are on one ext4 volume.
        const QList<Case> cases{
            {"tmpfs to ext4 copies", inMemory, ext4.path(u"x"_qs), plain, false, O::copy},
            {"within ext4 moves", onExt4, ext4.path(u"x"_qs), plain, false, O::move},
            {"within ext4 with the copy key copies", onExt4, ext4.path(u"x"_qs), copyKey, false,
             O::copy},
            {"ext4 to a bind mount of itself copies", onExt4, bound.path(u"x"_qs), plain, false,
             O::copy},
            {"from the bind mount into its own source copies", onBind, ext4.path(u"x"_qs), plain,
             false, O::copy},
            {"within the bind mount moves", onBind, bound.path(u"x"_qs), plain, false, O::move},
            {"within NTFS moves", onNtfs, ntfs.path(u"x"_qs), plain, false, O::move},
            {"NTFS to ext4 copies", onNtfs, ext4.path(u"x"_qs), plain, false, O::copy},
            {"ext4 to NTFS copies", onExt4, ntfs.path(u"x"_qs), plain, false, O::copy},
            {"between the tables a plain drag copies", onNtfs, ntfs.path(u"x"_qs), plain, true,
             O::copy},
            {"between the tables the move key moves across volumes", inMemory,
             ntfs.path(u"x"_qs), moveKey, true, O::move},
        };
        for (const Case &c : cases) {
            // A new cache for each case, so that no case depends on facts read for another.
            VolumeFactsCache facts;
            const O got = dropOperation({QUrl::fromLocalFile(c.item)},
                                        QUrl::fromLocalFile(c.target), c.fromOtherTable, c.keys,
                                        std::ref(facts));
            // This checks the rule against the table, the check below against the kernel. Cases
            // with the copy key or from the other table skip the second, since there the keys or
            // the tables decide and not the volumes.
            QVERIFY2(got == c.expected, c.name);
            // A plain drag in one table agrees with the kernel.
            if (!c.fromOtherTable && !c.keys.copy)
                QVERIFY2((got == O::move) == renamesAcross(c.item, c.target), c.name);
        }
    }
};

QTEST_GUILESS_MAIN(DropRuleSystemTest)
#include "DropRule_system_qtest.moc"
