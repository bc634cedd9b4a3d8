// The setting that turns write access on when an NTFS drive connects, kept in the app's defaults
// file across a relaunch, over the real services: a test drive (a loop device listed as a USB
// stick) with an NTFS partition, udisks2 and Tarsel's file system. Needs root and the system
// services (scripts/services start) with Tarsel installed (scripts/install).
#include "App/AppDriveListServices.h"
#include "Platform/UserDefaults/UserDefaults.h"
#include "Drives/DriveListViewModel.h"
#include "Drives/Core/MountTable.h"
#include "Drives/UpdateTracking.h"

#include "TestSettings.h"
#include "tests/Drives/OwnDrivesOnly.h"
#include "tests/Drives/SystemDriveServices.h"
#include "tests/Support/TestDrive.h"
#include "tests/Support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <qcoro/qcorotask.h>

#include <unistd.h>

#include <memory>

using namespace Tarsel;
using Access = Drive::Access;

namespace {

constexpr int patience = 180'000; // ms: mounts through udisks2 take seconds on a busy machine

class PlainLaunch final : public UpdateTracking {
public:
    bool launchedAfterUpdate() const override { return false; }
    bool updatedSinceBoot() const override { return false; }
};

} // namespace

class DriveSettingSystemTest : public QObject {
    Q_OBJECT

    TestSettings settings;
    PlainLaunch launch;
    tarsel::test::SystemDriveServices system;

    // One launch of the app's drive list: its services over a defaults store read afresh,
    // showing the model only the test's own drive (the real tarsel of another test, or another
    // process's model, may switch other test drives meanwhile).
    struct Launch {
        UserDefaults defaults{QStringLiteral("com.tarsel.app")};
        std::unique_ptr<tarsel::test::OwnDrivesOnly<AppDriveListServices>> services;
        std::unique_ptr<DriveListViewModel> model;
    };
    std::unique_ptr<Launch> launchApp() {
        auto app = std::make_unique<Launch>();
        app->services = std::make_unique<tarsel::test::OwnDrivesOnly<AppDriveListServices>>(
            *system.monitor, *system.mounts, *system.fileSystem, app->defaults, launch);
        app->model = std::make_unique<DriveListViewModel>(*app->services);
        return app;
    }
    static const Drive *find(const DriveListViewModel &model, const std::string &bsdName) {
        for (const Drive &drive : model.drives())
            if (drive.bsdName == bsdName)
                return &drive;
        return nullptr;
    }
    static bool shows(const DriveListViewModel &model, const std::string &bsdName, Access access) {
        return QTest::qWaitFor(
            [&] {
                const Drive *drive = find(model, bsdName);
                return drive && drive->access == access && model.busyDrives().empty();
            },
            patience);
    }

private slots:
    void initTestCase() {
        if (const auto why = system.start())
            QSKIP(*why);
    }

    void theSettingTurnedOffStaysOffAfterARelaunch() {
        {
            auto first = launchApp();
            QVERIFY(first->model->autoEnableWriteAccess());
            first->model->setAutoEnableWriteAccess(false);
        }
        auto app = launchApp();
        QVERIFY(!app->model->autoEnableWriteAccess());
        DriveListViewModel &model = *app->model;

        QTemporaryDir folder;
        const std::string image = folder.filePath("setting.img").toStdString();
        QVERIFY(tarsel::test::makePartitionedImage(image, "dos", {{"7", 24, "ntfs", "DS OFF"}}));
        tarsel::test::TestDrive drive(image);
        const std::string ntfs = drive.partition(1);
        app->services->adopt(ntfs, "DS OFF");
        QVERIFY(QTest::qWaitFor([&] { return find(model, ntfs) != nullptr; }, patience));
        // The system opens it read-only with its own driver; the list leaves it so. Each list
        // the model takes runs automatic write access at once, so a list that shows the drive
        // mounted with nothing started tells it.
        const auto mounted = tarsel::test::runCommand(
            {"udisksctl", "mount", "-b", "/dev/" + ntfs, "-t", "ntfs", "-o", "ro"});
        QVERIFY2(mounted.exitCode == 0, mounted.output.c_str());
        QVERIFY(shows(model, ntfs, Access::readOnlySystem));
        QVERIFY(model.pendingWrite().empty());
        QVERIFY(!model.autoAttempted().contains(driveKey(*find(model, ntfs))));
        // A later scan changes nothing.
        QCoro::waitFor(system.monitor->refresh());
        QVERIFY(shows(model, ntfs, Access::readOnlySystem));
        QVERIFY(model.autoAttempted().empty());

        // Turned on again, the connected drive is switched: the one above was not by chance.
        model.setAutoEnableWriteAccess(true);
        QVERIFY(shows(model, ntfs, Access::readWrite));
        QCOMPARE(UserDefaults(QStringLiteral("com.tarsel.app"))
                     .string(QStringLiteral("drives.autoEnableWriteAccess")),
                 QStringLiteral("true"));
    }
};

QTEST_GUILESS_MAIN(DriveSettingSystemTest)
#include "DriveSetting_system_qtest.moc"
