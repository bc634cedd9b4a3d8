// Where the single-instance socket lives without $XDG_RUNTIME_DIR: the user's runtime folder when
// the system made one, else a private folder of the user's in the temporary folder; claimed there.
#include "App/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using Tarsel::SingleInstance;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void theFolderWithoutARuntimeVariable() {
        QTemporaryDir runs, temporary;
        const uid_t me = getuid();
        const QString mine = runs.path() + QStringLiteral("/%1").arg(me);
        QCOMPARE(SingleInstance::defaultFolder("/run/user/7", me, runs.path(), temporary.path()),
                 QString("/run/user/7/tarsel"));
        QCOMPARE(SingleInstance::defaultFolder("", me, runs.path(), temporary.path()),
                 temporary.path() + QStringLiteral("/tarsel-%1").arg(me));
        QCOMPARE(SingleInstance::defaultFolder("relative", me, runs.path(), temporary.path()),
                 temporary.path() + QStringLiteral("/tarsel-%1").arg(me));
        QVERIFY(QDir().mkpath(mine));
        QCOMPARE(SingleInstance::defaultFolder("", me, runs.path(), temporary.path()),
                 mine + "/tarsel");
        // Another user's folder of that name is not this user's.
        QCOMPARE(SingleInstance::defaultFolder("", me + 1, runs.path(), temporary.path()),
                 temporary.path() + QStringLiteral("/tarsel-%1").arg(me + 1));

        // Claimed there: a private folder, and a listening socket.
        const QString folder =
            SingleInstance::defaultFolder("", me, "/nonexistent", temporary.path());
        SingleInstance instance(folder);
        QCOMPARE(instance.claim(), SingleInstance::Role::first);
        struct stat facts {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &facts), 0);
        QCOMPARE(facts.st_mode & 0777, 0700u);
        QVERIFY(QFileInfo::exists(instance.socketPath()));
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstance_qtest.moc"
