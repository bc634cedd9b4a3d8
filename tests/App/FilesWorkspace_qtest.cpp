// The files workspace over the real drive list (on a double of its services): the roots it opens
// for drives and places, and whether each may be written to now.
#include "App/FilesWorkspace.h"
#include "Drives/DriveListViewModel.h"
#include "App/ByteCount.h"
#include "App/MainNavigation.h"
#include "Files/FileMenu.h"
#include "Files/FileWorkspace.h"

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

// A desktop that records what the file manager was asked to show.
struct RecordingDesktop final : FileWorkspace {
    QList<QList<QUrl>> revealed;
    RecordingDesktop() { install(this); }
    ~RecordingDesktop() override { install(nullptr); }
    void open(const QUrl &) override {}
    void open(const QUrl &, const Application &) override {}
    void reveal(const QList<QUrl> &urls) override { revealed.append(urls); }
    std::optional<Application> defaultApplication(const QString &) override { return {}; }
    QList<Application> applications(const QString &) override { return {}; }
};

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

        // No listing is left running when the world goes (its frames would wait for an event
        // loop that has ended).
        ~World() {
            [[maybe_unused]] const bool settled = QTest::qWaitFor([this] {
                return !workspace.primary().isLoading() && !workspace.secondary().isLoading();
            });
            QCoreApplication::sendPostedEvents();
        }

        // The drive list shows `listed`.
        bool show(std::vector<Drive> listed) {
            services.world = std::move(listed);
            services.publish();
            return QTest::qWaitFor([&] {
                return drives.drives().size() == services.world.size() && !drives.drives().empty();
            });
        }
    };

    // Waits for the browsers' listings to end, so none is left running when the world goes.
    static void settle(World &world) {
        QTRY_VERIFY(!world.workspace.primary().isLoading() &&
                    !world.workspace.secondary().isLoading());
    }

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

    // Roots in list order, places last; destinations with their notes; the provider the item menu
    // reads, which gives nothing once the workspace is gone.
    void rootsAndDestinations() {
        auto world = std::make_unique<World>();
        Drive readOnly = drive("sdc1", Access::readOnlyTarsel);
        Drive native = drive("sdd1", Access::native);
        native.nativeWritable = true;
        native.freeSpace = 2'000'000;
        Drive nativeNoSpace = drive("sde1", Access::native);
        nativeNoSpace.nativeWritable = true;
        QVERIFY(world->show({drive("sdb1", Access::notMounted), readOnly, native, nativeNoSpace}));
        QStringList ids;
        for (const auto &root : world->workspace.roots())
            ids << root.id;
        QCOMPARE(ids, (QStringList{u"drive:UUID-sdc1"_qs, u"drive:UUID-sdd1"_qs,
                                   u"drive:UUID-sde1"_qs, u"place:desktop"_qs,
                                   u"place:documents"_qs, u"place:downloads"_qs}));
        const QList<FileDestination> destinations = FileMenu::destinationProvider();
        QCOMPARE(destinations.size(), 6);
        QCOMPARE(destinations[0].id, u"sdc1"_qs);
        QVERIFY(!destinations[0].isWritable);
        QCOMPARE(destinations[0].note, u"Read-only"_qs);
        QCOMPARE(destinations[1].note, u"exFAT · "_qs + byteCountText(2'000'000) + u" free"_qs);
        QCOMPARE(destinations[2].note, u"exFAT"_qs); // no free space known: the format alone
        QCOMPARE(destinations[3].id, u"desktop"_qs);
        QCOMPARE(destinations[3].note, u"On this computer"_qs);
        QCOMPARE(world->workspace.drive(world->workspace.roots()[1])->bsdName, "sdd1");
        QVERIFY(!world->workspace.drive(world->workspace.roots()[3]));
        world.reset();
        QVERIFY(FileMenu::destinationProvider().isEmpty());
    }

    // The second browser: a root that still exists stays; else the first drive other than the
    // first browser's; else the first other root.
    void prepareSecondary() {
        World world;
        Drive one = drive("sdb1", Access::readWrite);
        Drive two = drive("sdc1", Access::readOnlyTarsel);
        QVERIFY(world.show({one, two}));
        world.workspace.primary().open(world.workspace.driveRoot(world.drives.drives()[0]));
        world.workspace.prepareSecondary();
        QCOMPARE(world.workspace.secondary().root()->id, u"drive:UUID-sdc1"_qs);
        QVERIFY(!world.workspace.secondary().isWritable());
        world.workspace.prepareSecondary(); // kept
        QCOMPARE(world.workspace.secondary().root()->id, u"drive:UUID-sdc1"_qs);
        QVERIFY(world.show({one}));
        world.workspace.prepareSecondary();
        QCOMPARE(world.workspace.secondary().root()->id, u"place:desktop"_qs);
        QVERIFY(world.workspace.secondary().isWritable());
        settle(world);
    }

    // Swapping: the sides exchange roots; the sidebar follows the first browser's new root; an
    // empty second side swaps nothing.
    void swapPanes() {
        World world;
        QVERIFY(world.show({drive("sdb1", Access::readWrite)}));
        MainNavigation navigation;
        world.workspace.swapPanes(navigation);
        QVERIFY(!world.workspace.primary().root());
        world.workspace.primary().open(world.workspace.driveRoot(world.drives.drives()[0]));
        world.workspace.secondary().open(world.workspace.placeRoot(Place::downloads));
        world.workspace.setSecondaryIsActive(true);
        world.workspace.swapPanes(navigation);
        QCOMPARE(world.workspace.primary().root()->id, u"place:downloads"_qs);
        QCOMPARE(world.workspace.secondary().root()->id, u"drive:UUID-sdb1"_qs);
        QVERIFY(!world.workspace.secondaryIsActive());
        QCOMPARE(navigation.sidebarItem()->key(), SidebarItem::atPlace(Place::downloads).key());
        world.workspace.swapPanes(navigation);
        QCOMPARE(navigation.sidebarItem()->key(), SidebarItem::drive(u"sdb1"_qs).key());
        QCOMPARE(navigation.driveTab(), DriveTab::files);
        settle(world);
    }

    // Reveal: the longest root that holds the folder (a "/" boundary: /media/test/Drive sdb10 is
    // not inside Drive sdb1); a folder outside every root goes to the file manager.
    void revealPicksTheLongestRoot() {
        World world;
        RecordingDesktop desktop;
        Drive outer = drive("sdb1", Access::readWrite);
        Drive inner = drive("sdc1", Access::readWrite);
        inner.mountPoint = *outer.mountPoint + "/inner";
        QVERIFY(world.show({outer, inner}));
        MainNavigation navigation;
        const QUrl folder = QUrl::fromLocalFile(QString::fromStdString(*inner.mountPoint) + u"/x"_qs);
        world.workspace.setSecondaryIsActive(true);
        world.workspace.reveal({}, folder, navigation);
        QCOMPARE(world.workspace.primary().root()->id, u"drive:UUID-sdc1"_qs);
        QVERIFY(!world.workspace.secondaryIsActive());
        QCOMPARE(navigation.sidebarItem()->key(), SidebarItem::drive(u"sdc1"_qs).key());
        const QUrl beside =
            QUrl::fromLocalFile(QString::fromStdString(*outer.mountPoint) + u"0/x"_qs);
        world.workspace.reveal({}, beside, navigation); // in no root: the file manager
        QCOMPARE(world.workspace.primary().root()->id, u"drive:UUID-sdc1"_qs);
        QCOMPARE(desktop.revealed, (QList<QList<QUrl>>{{folder}, {beside}}).mid(1));
        settle(world);
    }
};

QTEST_MAIN(FilesWorkspaceTest)
#include "FilesWorkspace_qtest.moc"
