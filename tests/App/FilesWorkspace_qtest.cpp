// The files workspace over the real drive list (on a double of its services): the roots it opens
// for drives and places, and whether each may be written to now.
#include "App/FilesWorkspace.h"
#include "Drives/DriveListViewModel.h"

#include "FakeDriveListServices.h"
#include "TestSettings.h"

#include <QTest>

using namespace Tarsel;
using Access = Drive::Access;
using Tarsel::test::FakeDriveListServices;

namespace {

Drive drive(const std::string &bsdName, Access access) {
    Drive drive;
    drive.bsdName = bsdName;
    drive.wholeDisk = bsdName.substr(0, 3);
    drive.name = "Drive " + bsdName;
    drive.format = access == Access::native ? "exFAT" : "NTFS";
    drive.totalSize = 1'000'000'000;
    drive.volumeUUID = "UUID-" + bsdName;
    drive.access = access;
    if (access != Access::notMounted)
        drive.mountPoint = "/media/test/" + drive.name;
    return drive;
}

} // namespace

class FilesWorkspaceTest : public QObject {
    Q_OBJECT
    TestSettings settings;

    // Automatic write access off: drives keep the access each row gives them.
    struct Services : FakeDriveListServices {
        Services() { storedAutoEnable = false; }
    };
    struct World {
        Services services;
        DriveListViewModel drives{services};
        FilesWorkspace workspace{drives};

        // The drive list shows `listed`.
        bool show(std::vector<Drive> listed) {
            services.world = std::move(listed);
            services.publish();
            return QTest::qWaitFor([&] {
                return drives.drives().size() == services.world.size() && !drives.drives().empty();
            });
        }
    };

private slots:
    void rootsOfDrivesAndPlaces() {
        World world;
        QVERIFY(world.show({drive("sdb1", Access::readWrite), drive("sdc1", Access::notMounted)}));
        const auto root = world.workspace.driveRoot(world.drives.drives()[0]);
        QVERIFY(root);
        QCOMPARE(root->id, "drive:UUID-sdb1");
        QCOMPARE(root->title, "Drive sdb1");
        QCOMPARE(root->url, QUrl::fromLocalFile("/media/test/Drive sdb1"));
        QCOMPARE(root->symbol, symbolName(world.drives.drives()[0]));
        QCOMPARE(root->driveID, "sdb1");
        QVERIFY(!world.workspace.driveRoot(world.drives.drives()[1])); // not mounted

        const auto documents = world.workspace.placeRoot(Place::documents);
        QCOMPARE(documents.id, "place:documents");
        QCOMPARE(documents.url, url(Place::documents));
        QCOMPARE(documents.title, title(Place::documents));
        QVERIFY(!documents.driveID);
        QCOMPARE(world.workspace.placeRoot(Place::desktop).symbol, "menubar.dock.rectangle");
        QCOMPARE(world.workspace.placeRoot(Place::documents).symbol, "doc");
        QCOMPARE(world.workspace.placeRoot(Place::downloads).symbol, "arrow.down.circle");

        // The two models live with the workspace; the second pane starts inactive.
        QVERIFY(&world.workspace.primary() != &world.workspace.secondary());
        QVERIFY(!world.workspace.secondaryIsActive());
    }

    void isWritable_data() {
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("nativeWritable");
        QTest::addColumn<int>("pending"); // -1 none, else the switch's direction
        QTest::addColumn<bool>("writable");
        const int native = int(Access::native), readWrite = int(Access::readWrite),
                  readOnly = int(Access::readOnlyTarsel), system = int(Access::readOnlySystem);
        QTest::newRow("native, writable") << native << true << -1 << true;
        QTest::newRow("native, read-only") << native << false << -1 << false;
        QTest::newRow("NTFS read and write") << readWrite << false << -1 << true;
        QTest::newRow("NTFS read and write, switching off") << readWrite << false << 0 << false;
        QTest::newRow("NTFS read-only, switching on") << readOnly << false << 1 << false;
        QTest::newRow("NTFS read-only through Tarsel") << readOnly << false << -1 << false;
        QTest::newRow("NTFS read-only through the system") << system << false << -1 << false;
    }
    void isWritable() {
        QFETCH(int, access);
        QFETCH(bool, nativeWritable);
        QFETCH(int, pending);
        QFETCH(bool, writable);
        Drive listed = drive("sdb1", Access(access));
        listed.nativeWritable = nativeWritable;
        World world;
        QVERIFY(world.show({listed}));
        const Drive &shown = world.drives.drives().front();
        if (pending >= 0)
            QVERIFY(world.drives.beginSwitch(shown, pending == 1, false));
        QCOMPARE(world.workspace.isWritable(world.workspace.driveRoot(shown)), writable);
    }

    void rootsWithoutADrive() {
        World world;
        QVERIFY(world.show({drive("sdb1", Access::readWrite)}));
        QVERIFY(!world.workspace.isWritable(std::nullopt));
        QVERIFY(world.workspace.isWritable(world.workspace.placeRoot(Place::downloads)));
        // The root of a drive that has gone since it was opened.
        const auto root = world.workspace.driveRoot(world.drives.drives().front());
        world.services.world.clear();
        world.services.publish();
        QVERIFY(QTest::qWaitFor([&] { return world.drives.drives().empty(); }));
        QVERIFY(!world.workspace.isWritable(root));
    }
};

QTEST_MAIN(FilesWorkspaceTest)
#include "FilesWorkspace_qtest.moc"
