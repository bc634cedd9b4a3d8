// The apps named for a busy volume: real child processes on a tmpfs mounted for the test, each
// the app of a desktop entry in a private data folder.
#include "Drives/DriveInUseByAppsError.h"

#include "HolderProcess.h"
#include "TestApps.h"
#include "TestSupport.h"

#include <QTest>

#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace Tarsel;
using tarsel::test::HolderProcess;

class AppsUsingVolumeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<tarsel::test::TestApps> apps;
    std::unique_ptr<tarsel::test::TempDir> dir;
    std::string mountPoint;

    std::string file(const char *name) const { return mountPoint + "/" + name; }

private slots:
    void initTestCase() {
        if (!tarsel::test::isRoot())
            QSKIP("needs root to mount");
        apps = std::make_unique<tarsel::test::TestApps>(TARSEL_TEST_HOLDER);
        dir = std::make_unique<tarsel::test::TempDir>();
        mountPoint = (dir->path() / "volume").string();
        std::filesystem::create_directories(mountPoint);
        QCOMPARE(::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=4m"), 0);
        std::filesystem::create_directories(mountPoint + "/folder");
        for (const char *name : {"a.bin", "b.bin"})
            std::ofstream(file(name)) << std::string(8192, 'x');
    }
    void cleanupTestCase() {
        if (!mountPoint.empty())
            ::umount2(mountPoint.c_str(), MNT_DETACH);
    }

    void namesEachAppOnceInLookupOrder() {
        HolderProcess opening(TARSEL_TEST_HOLDER, "open", file("a.bin"));
        HolderProcess mappingApp(TARSEL_TEST_HOLDER, "map", file("b.bin"),
                                 {apps->launchedBy("tarsel-launched.desktop")});
        HolderProcess mappingHidden(TARSEL_TEST_HOLDER, "map", file("b.bin"),
                                    {apps->launchedBy("tarsel-hidden.desktop")});
        HolderProcess workingHidden(TARSEL_TEST_HOLDER, "cwd", file("folder"),
                                    {apps->launchedBy("tarsel-hidden.desktop")});
        HolderProcess openingAgain(TARSEL_TEST_HOLDER, "open", file("b.bin"));
        for (const HolderProcess *holder :
             {&opening, &mappingApp, &mappingHidden, &workingHidden, &openingAgain})
            QVERIFY(holder->pid() > 0);

        // Open files and working folders first (any app, the hidden one too), then the regular
        // apps that only map a file; the second holder of the same app adds no name.
        const std::vector<std::string> expected = {"Halter", "Hidden Helper", "Launched"};
        QCOMPARE(appsUsingVolume(mountPoint), expected);
        QCOMPARE(appsUsingVolume(mountPoint + "/"), expected);
    }

    void anIdleVolumeNamesNoApp() { QVERIFY(appsUsingVolume(mountPoint).empty()); }
};

QTEST_GUILESS_MAIN(AppsUsingVolumeTest)
#include "AppsUsingVolume_system_qtest.moc"
