// The sidebar's and the drives pane's rules, as tables; and the pane's model keeping the primary
// browser on the item shown, over a real drive list and browsers.
#include "App/Drives/DrivesPaneModel.h"
#include "App/Drives/SidebarRules.h"
#include "FakeDriveListServices.h"
#include "Phones/PhoneLibrary.h"
#include "Platform/ImageCaptureCore/FakeCamera.h"
#include "TestWorkspace.h"

#include <QLocale>
#include <QTest>

using namespace Tarsel;
using Access = Drive::Access;
using Item = std::optional<SidebarItem>;

namespace {

// Derives each field from the name, so rows can spell out what they expect: "sdb1" gives disk
// "sdb", node "/dev/sdb1", UUID "UUID-sdb1" and mount point "/media/test/sdb1". The disk is the
// first three characters, so names need the form sdX followed by a number.
Drive drive(const std::string &bsdName, Access access = Access::readWrite) {
    Drive d;
    d.bsdName = bsdName;
    d.wholeDisk = bsdName.substr(0, 3);
    d.deviceNode = "/dev/" + bsdName;
    d.name = "DATA-" + bsdName;
    // Native access alone gives ext4; read-only and unmounted drives are NTFS like the writable
    // ones.
    d.format = access == Access::native ? "ext4" : "NTFS";
    d.totalSize = 64'000'000'000;
    d.volumeUUID = "UUID-" + bsdName;
    d.access = access;
    // An unmounted drive keeps an empty mount point, which shows up as the empty field in the
    // identity "drive:sdb1||notMounted|false".
    if (access != Access::notMounted)
        d.mountPoint = "/media/test/" + bsdName;
    return d;
}

// The order matters: sdb1 comes first, and the rows below expect it wherever a choice falls back
// to the first drive.
const std::vector<Drive> twoDrives = {drive("sdb1"), drive("sdc1")};

} // namespace

// The navigation and setup as the pane reads them.
class TestNavigation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sidebarItem MEMBER sidebarItem NOTIFY changed)
    Q_PROPERTY(QString driveTab MEMBER driveTab NOTIFY changed)
    Q_PROPERTY(bool showsSideBySide MEMBER showsSideBySide NOTIFY changed)

public:
    // Tests write these through setProperty, because a MEMBER property with a NOTIFY signal emits
    // it when such a write changes the value. A plain assignment would emit nothing. The empty
    // sidebarItem stands for no choice, so the pane starts on the first drive.
    QString sidebarItem, driveTab = "files";
    bool showsSideBySide = false;

signals:
    void changed();
};

// The setup state as the pane reads it. The defaults describe a check that has run and found
// something missing, which is the case bannerActions expects as "setupIncomplete".
class TestOnboarding : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasChecked MEMBER hasChecked NOTIFY changed)
    Q_PROPERTY(bool allSatisfied MEMBER allSatisfied NOTIFY changed)
    Q_PROPERTY(bool isFinishingUpdate MEMBER isFinishingUpdate NOTIFY changed)
    Q_PROPERTY(bool needsRestart MEMBER needsRestart NOTIFY changed)

public:
    bool hasChecked = true, allSatisfied = false, isFinishingUpdate = false, needsRestart = false;
    int startedAgain = 0;
    Q_INVOKABLE void startRequirementsAgain() { ++startedAgain; }

signals:
    void changed();
};

// Qt Test pairs each slot ending in _data with the slot of the same name without it, and runs that
// slot once per row. Column names and types must match the QFETCH calls exactly.
class SidebarRulesTest : public QObject {
    Q_OBJECT

private slots:
    void effectiveItem_data() {
        QTest::addColumn<Item>("chosen");
        QTest::addColumn<std::vector<Drive>>("drives");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<Item>("effective");
        const Item first = SidebarItem::drive("sdb1");
        QTest::newRow("no choice") << Item() << twoDrives << QStringList() << first;
        QTest::newRow("no choice, no drives")
            << Item() << std::vector<Drive>() << QStringList() << Item();
        QTest::newRow("a listed drive") << Item(SidebarItem::drive("sdc1")) << twoDrives
                                        << QStringList() << Item(SidebarItem::drive("sdc1"));
        // A chosen drive that is no longer listed leaves nothing selected, although other drives
        // are there. A missing phone behaves differently: it falls back to the first drive, as in
        // the rows below.
        QTest::newRow("an ejected drive")
            << Item(SidebarItem::drive("sdd1")) << twoDrives << QStringList() << Item();
        QTest::newRow("a place without drives")
            << Item(SidebarItem::atPlace(Place::downloads)) << std::vector<Drive>() << QStringList()
            << Item(SidebarItem::atPlace(Place::downloads));
        // P0 stands before P1, so a lookup that simply took the first device would fail this row.
        QTest::newRow("a phone plugged in")
            << Item(SidebarItem::device("P1")) << twoDrives << QStringList{"P0", "P1"}
            << Item(SidebarItem::device("P1"));
        QTest::newRow("a phone unplugged")
            << Item(SidebarItem::device("P1")) << twoDrives << QStringList{"P0"} << first;
        QTest::newRow("a phone unplugged, no drives")
            << Item(SidebarItem::device("P1")) << std::vector<Drive>() << QStringList() << Item();
        // A phone whose id is a drive's name is no drive.
        QTest::newRow("kinds are not mixed")
            << Item(SidebarItem::device("sdc1")) << twoDrives << QStringList() << first;
    }
    void effectiveItem() {
        QFETCH(Item, chosen);
        QFETCH(std::vector<Drive>, drives);
        QFETCH(QStringList, devices);
        QFETCH(Item, effective);
        QCOMPARE(effectiveSidebarItem(chosen, drives, devices), effective);
    }

    // A drive's identity is "drive:" and then name, mount point, access and switching, joined by
    // "|". A change in one of these gives another identity; places and phones have just their kind
    // and id.
    void lockBannerAndIdentity_data() {
        QTest::addColumn<Item>("effective");
        QTest::addColumn<std::optional<Drive>>("selected");
        QTest::addColumn<bool>("overview");
        QTest::addColumn<bool>("switching");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<QString>("identity");
        const Item sdb1 = SidebarItem::drive("sdb1");
        // With nothing chosen the banner shows even though the overview flag is false; for a
        // chosen drive the same flag hides it.
        QTest::newRow("nothing") << Item() << std::optional<Drive>() << false << false << true
                                 << "none";
        QTest::newRow("drive, files tab") << sdb1 << std::optional(drive("sdb1")) << false << false
                                          << false << "drive:sdb1|/media/test/sdb1|readWrite|false";
        QTest::newRow("drive, overview, switching")
            << sdb1 << std::optional(drive("sdb1")) << true << true << true
            << "drive:sdb1|/media/test/sdb1|readWrite|true";
        QTest::newRow("unmounted drive, overview")
            << sdb1 << std::optional(drive("sdb1", Access::notMounted)) << true << false << true
            << "drive:sdb1||notMounted|false";
        QTest::newRow("native drive, overview")
            << sdb1 << std::optional(drive("sdb1", Access::native)) << true << false << false
            << "drive:sdb1|/media/test/sdb1|native|false";
        // The item names sdb1 but no such drive was found. The identity takes its fields from the
        // drive, not the item, so the name is empty, and switching reads false although true is
        // passed in.
        QTest::newRow("drive not found")
            << sdb1 << std::optional<Drive>() << true << true << false << "drive:||noDrive|false";
        // Overview is true here and in the phone row, yet no banner is expected: the flag counts
        // for drives, not for other kinds of item.
        QTest::newRow("place") << Item(SidebarItem::atPlace(Place::documents))
                               << std::optional<Drive>() << true << false << false
                               << "place:documents";
        QTest::newRow("phone") << Item(SidebarItem::device("P1")) << std::optional<Drive>() << true
                               << false << false << "device:P1";
    }
    void lockBannerAndIdentity() {
        QFETCH(Item, effective);
        QFETCH(std::optional<Drive>, selected);
        QFETCH(bool, overview);
        QFETCH(bool, switching);
        QFETCH(bool, banner);
        QFETCH(QString, identity);
        QCOMPARE(showsLockBanner(effective, selected, overview), banner);
        QCOMPARE(contentIdentity(effective, selected, switching), identity);
    }

    void lockReasonWaitsForTheCheck() {
        // The first flag is false, so there is no reason yet, even with the last flag set. Once it
        // is true, the second flag decides between setupIncomplete and no reason.
        QCOMPARE(paneLockReason(false, false, false, true), std::nullopt);
        QCOMPARE(paneLockReason(true, false, false, false), DriveLockReason::setupIncomplete);
        QCOMPARE(paneLockReason(true, true, false, false), std::nullopt);
    }

    // The decision has three outcomes: keep leaves the browser alone, reload lists the same root
    // again, and open moves it to the target root, which may be none.
    void browserSyncDecision_data() {
        using Root = FileBrowserModel::Root;
        QTest::addColumn<std::optional<Root>>("target");
        QTest::addColumn<std::optional<Root>>("current");
        QTest::addColumn<bool>("driveSelected");
        QTest::addColumn<bool>("switching");
        QTest::addColumn<BrowserSync>("sync");
        const Root a{"drive:A", "A", QUrl("file:///media/a"), "externaldrive", "sdb1"};
        // The copy keeps the id "drive:A" and changes just the URL, so comparing ids alone would
        // miss that the drive is now mounted elsewhere.
        Root movedA = a;
        movedA.url = QUrl("file:///media/a1");
        const Root place{"place:desktop", "Desktop", QUrl("file:///home/u/Desktop"), "x", {}};
        QTest::newRow("same drive")
            << std::optional(a) << std::optional(a) << true << false << BrowserSync::reload;
        // Same roots as the row above, but a running switch turns reload into keep; the listing
        // waits until the switch has ended.
        QTest::newRow("same drive, switching")
            << std::optional(a) << std::optional(a) << true << true << BrowserSync::keep;
        QTest::newRow("same drive remounted elsewhere")
            << std::optional(movedA) << std::optional(a) << true << false << BrowserSync::open;
        QTest::newRow("same place")
            << std::optional(place) << std::optional(place) << false << false << BrowserSync::keep;
        QTest::newRow("none over none") << std::optional<Root>() << std::optional<Root>() << false
                                        << false << BrowserSync::keep;
        // Both roots are empty, as in the row above, so the selected drive alone makes this a
        // reload instead of a keep.
        QTest::newRow("unmounted drive over none") << std::optional<Root>() << std::optional<Root>()
                                                   << true << false << BrowserSync::reload;
        QTest::newRow("place after drive")
            << std::optional(place) << std::optional(a) << false << false << BrowserSync::open;
        // An empty target still counts as open, since the browser must let go of the drive's root.
        QTest::newRow("none after drive")
            << std::optional<Root>() << std::optional(a) << false << false << BrowserSync::open;
    }
    void browserSyncDecision() {
        using Root = FileBrowserModel::Root;
        QFETCH(std::optional<Root>, target);
        QFETCH(std::optional<Root>, current);
        QFETCH(bool, driveSelected);
        QFETCH(bool, switching);
        QFETCH(BrowserSync, sync);
        QCOMPARE(browserSync(target, current, driveSelected, switching), sync);
    }

    void phoneStatus_data() {
        QTest::addColumn<PhoneDevice::State>("state");
        QTest::addColumn<bool>("importing");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("working");
        using S = PhoneDevice::State;
        QTest::newRow("connecting") << S::connecting << false << "Reading photos…" << true;
        QTest::newRow("trust") << S::waitingForTrust << false << "Unlock it and tap Trust" << true;
        // Shows the same text as connecting but does not count as working, so the text alone
        // cannot tell the two states apart.
        QTest::newRow("loading") << S::loading << false << "Reading photos…" << false;
        QTest::newRow("ready") << S::ready << false << "1,234 photos and videos" << false;
        // The state is ready, as in the row above; the importing flag replaces the count with its
        // own text and makes the phone count as working.
        QTest::newRow("importing") << S::ready << true << "Importing…" << true;
        QTest::newRow("failed") << S::failed << false << "Couldn't connect" << false;
    }
    void phoneStatus() {
        QFETCH(PhoneDevice::State, state);
        QFETCH(bool, importing);
        QFETCH(QString, status);
        QFETCH(bool, working);
        // The expected "1,234" needs a comma between the thousands, so the locale is fixed instead
        // of taken from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        using namespace Platform::ImageCaptureCore;
        auto camera = FakeCamera::make("P1", "Kim's phone", "iPad");
        ICCameraFiles files;
        for (int i = 0; i < 1234; ++i)
            files.push_back(std::make_shared<FakeCameraFile>(
                FakeCameraFile::Facts{QString::number(i), {}, "image/jpeg", {}, {}, {}, 0, 1},
                camera));
        // The files have to be listed before reloadCatalog reads them, or the ready row would have
        // no 1,234 items to count.
        camera->listFiles(files);
        auto device = PhoneDevice::make(camera);
        device->reloadCatalog();
        // The row's state is set after the catalogue is read, so it is the one in force when the
        // texts are compared. "lost" is passed for each state, but is expected back as the failure
        // message for failed alone.
        device->setState(state, "lost");
        device->setImporting(importing);
        QCOMPARE(device->sidebarStatus(), status);
        QCOMPARE(device->isWorking(), working);
        QCOMPARE(device->failureMessage(), state == PhoneDevice::State::failed ? "lost" : "");
        QCOMPARE(device->deviceSymbol(), "ipad");
    }

    // The pane over a real drive list and browsers: a switch keeps the root and reloads once
    // it has ended; write permission follows at once; another item opens its own root.
    void thePaneKeepsTheBrowserInStep() {
        test::FakeDriveListServices services;
        // With automatic write access off, sdb1 stays read-only until the test itself starts the
        // switch.
        services.storedAutoEnable = false;
        services.world = {drive("sdb1", Access::readOnlySystem), drive("sdc1")};
        DriveListViewModel drives(services);
        services.publish();
        QTRY_COMPARE(drives.drives().size(), 2u);
        test::TestWorkspace workspace;
        workspace.reset(&drives);
        // Set beforehand so that the check further down proves the pane makes the primary browser
        // active again when it opens a root.
        workspace.setSecondaryIsActive(true);
        TestNavigation navigation;
        PhoneLibrary phones;

        // Declared after the drives, workspace, navigation and phones it is given, so it is
        // destroyed before them.
        DrivesPaneModel pane;
        pane.setDrives(&drives);
        pane.setNavigation(&navigation);
        pane.setPhones(&phones);
        pane.setWorkspace(&workspace);
        FileBrowserModel &browser = workspace.primaryBrowser();
        QVERIFY(!browser.root()); // nothing before the pane is complete
        pane.componentComplete();

        // Shown at once: the first drive, read-only.
        QCOMPARE(pane.selectedDriveName(), "sdb1");
        QCOMPARE(browser.root()->driveID, "sdb1");
        QVERIFY(!browser.isWritable());
        QVERIFY(!workspace.secondaryIsActive());
        QTRY_VERIFY(!browser.isLoading());
        // Taken once the first listing has ended, as the base for the later check that the switch
        // adds one listing.
        const int listed = workspace.listings();

        // The switch starts: the identity changes, no reload, not writable.
        drives.setWriteAccess(true, drives.drives().front(), false);
        // These checks run without returning to the event loop after the switch was started, so
        // they see the state while it is still running.
        QVERIFY(drives.isSwitching(drives.drives().front()));
        QVERIFY(pane.contentIdentity().endsWith("|true"));
        QVERIFY(!browser.isLoading());
        QVERIFY(!browser.isWritable());
        // It ends: the same root listed again, writable.
        QTRY_VERIFY(!drives.isSwitching(drives.drives().front()));
        QCOMPARE(browser.root()->driveID, "sdb1");
        // Checked without waiting: write permission has to be there as soon as the switch has
        // ended, while the new listing may still be on its way.
        QVERIFY(browser.isWritable());
        QTRY_COMPARE(workspace.listings(), listed + 1);
        // Each listing comes back before the next begins, so none is still out when the test ends.
        QTRY_VERIFY(!browser.isLoading());

        // A place: its root, writable.
        navigation.setProperty("sidebarItem", "place:downloads");
        // No wait is needed, since the property's changed signal reaches the pane during
        // setProperty.
        QCOMPARE(browser.root()->id, "place:downloads");
        QVERIFY(browser.isWritable());
        QTRY_VERIFY(!browser.isLoading());
        // A phone: no root.
        auto camera = Platform::ImageCaptureCore::FakeCamera::make("P1", "Phone", "iPhone");
        camera->answerOpen = false;
        phones.addDevice(camera);
        // The phone is added before it is chosen; an unknown device id would fall back to the
        // first drive.
        navigation.setProperty("sidebarItem", "device:P1");
        QCOMPARE(pane.content(), "device");
        QVERIFY(!browser.root());
        QVERIFY(!browser.isWritable());
        // The navigation still says "device:P1". Removing the phone is enough to bring the pane
        // back to sdb1 and its root.
        phones.removeDevice(camera);
        QCOMPARE(pane.selectedDriveName(), "sdb1");
        QCOMPARE(browser.root()->driveID, "sdb1");
        QTRY_VERIFY(!browser.isLoading());

        // The secondary browser follows the drives too.
        workspace.secondaryBrowser().open(workspace.driveRoot(drives.drives()[1]));
        QTRY_VERIFY(!workspace.secondaryBrowser().isLoading());
        // This browser was opened directly, not through the pane, so it is not writable yet
        // although sdc1 has read and write access. The pane passes the permission on when the
        // drives next report a change.
        QVERIFY(!workspace.secondaryBrowser().isWritable());
        emit drives.drivesChanged();
        QVERIFY(workspace.secondaryBrowser().isWritable());
    }

    void bannerActions() {
        DrivesPaneModel pane;
        int restarts = 0;
        // Replaces the restart with a counter, so the actions can be performed without restarting
        // anything.
        pane.restart = [&] {
            ++restarts;
            return true;
        };
        TestOnboarding onboarding;
        pane.setOnboarding(&onboarding);
        // The pane has no drives or workspace here and was never completed; the reason comes from
        // the setup object alone.
        QCOMPARE(pane.lockReasonName(), "setupIncomplete");
        pane.performBannerAction("setupIncomplete");
        QCOMPARE(onboarding.startedAgain, 1);
        // Both of these actions lead to a restart, hence the count of 2, and neither starts the
        // requirements again.
        pane.performBannerAction("finishingUpdate");
        pane.performBannerAction("restartNeeded");
        QCOMPARE(restarts, 2);
        // An unknown action name is ignored, and both counters stay as they were.
        pane.performBannerAction("bogus");
        QCOMPARE(restarts, 2);
        QCOMPARE(onboarding.startedAgain, 1);
    }
};

// Provides a main with an application object, whose event loop the QTRY checks need. The moc file
// is included below because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(SidebarRulesTest)
#include "SidebarRules_qtest.moc"
