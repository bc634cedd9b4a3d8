import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Drives
import Tarsel.Drives.Testing
import Tarsel.Files.Views.Testing

Item {
    id: scene
    width: 1000
    height: 800

    Rectangle { anchors.fill: parent; color: Theme.panel }

    // The navigation and setup as the pane and the list read them.
    QtObject {
        id: testNavigation
        property string sidebarItem: ""
        property string driveTab: "files"
        property bool showsSideBySide: false
    }
    QtObject {
        id: testOnboarding
        property bool hasChecked: true
        property bool allSatisfied: true
        property bool isFinishingUpdate: false
        property bool needsRestart: false
        property int startedAgain: 0
        function startRequirementsAgain() { startedAgain++ }
    }

    Component {
        id: sidebar
        DriveSidebarList {
            width: 260
            height: 800
            drives: TestDrives.model
            navigation: testNavigation
            phones: TestDrives.phones
        }
    }
    Component {
        id: pane
        DrivesPane {
            x: 260
            width: 740
            height: 800
            drives: TestDrives.model
            navigation: testNavigation
            onboarding: testOnboarding
            phones: TestDrives.phones
            workspace: TestDrives.workspace
        }
    }

    TestCase {
        name: "Sidebar"
        when: windowShown

        function init() {
            TestDrives.reset()
            testNavigation.sidebarItem = ""
            testNavigation.driveTab = "files"
            testNavigation.showsSideBySide = false
            testOnboarding.hasChecked = true
            testOnboarding.allSatisfied = true
            testOnboarding.isFinishingUpdate = false
            testOnboarding.needsRestart = false
            testOnboarding.startedAgain = 0
        }
        function twoDrives() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9 },
                             { bsdName: "sdc1", name: "TWO", access: "readOnlySystem", free: 10e9 }])
        }
        function near(got, expected, tolerance) {
            return Math.abs(got.r - expected.r) <= tolerance && Math.abs(got.g - expected.g) <= tolerance
                && Math.abs(got.b - expected.b) <= tolerance
        }

        function test_withoutAChoiceTheFirstDriveIsShownAndTheChoiceStaysEmpty() {
            twoDrives()
            const list = createTemporaryObject(sidebar, scene)
            const view = createTemporaryObject(pane, scene)
            tryCompare(findChild(list, "driveRow_sdb1"), "isSelected", true)
            verify(!findChild(list, "driveRow_sdc1").isSelected)
            compare(view.pane.selectedDrive, "sdb1")
            compare(testNavigation.sidebarItem, "")
            compare(findChild(list, "drivesCount").visible, true)
            compare(findChild(list, "drivesCount").Accessible.name, "2 drives")
            verify(!findChild(list, "drivesPlaceholder").visible)
            verify(findChild(list, "devicesPlaceholder").visible)
            // The browser opened the drive's root, writable as it reads and writes.
            const browser = view.pane.primaryBrowser
            compare(browser.isWritable, true)
        }

        function test_aPlaceholderWrapsWithinANarrowList() {
            const list = createTemporaryObject(sidebar, scene, { width: 150 })
            const placeholder = findChild(list, "devicesPlaceholder")
            verify(placeholder.visible)
            const left = placeholder.mapToItem(list, 0, 0).x
            verify(left + placeholder.leftPadding + placeholder.contentWidth <= list.width)
            verify(placeholder.lineCount > 1)
        }

        function test_choosingRowsWritesTheChoice() {
            twoDrives()
            TestDrives.addPhone("phone-1", "Kim's phone", "waitingForTrust", 0)
            const list = createTemporaryObject(sidebar, scene)
            waitForRendering(list)
            mouseClick(findChild(list, "driveRow_sdc1"))
            compare(testNavigation.sidebarItem, "drive:sdc1")
            const phone = findChild(list, "deviceRow_phone-1")
            compare(findChild(phone, "status").text, "Unlock it and tap Trust")
            verify(findChild(phone, "spinner").visible)
            mouseClick(phone)
            compare(testNavigation.sidebarItem, "device:phone-1")
            verify(phone.isSelected)
            mouseClick(findChild(list, "placeRow_place:documents"))
            compare(testNavigation.sidebarItem, "place:documents")
            verify(findChild(list, "placeRow_place:documents").isSelected)
            verify(!phone.isSelected)
        }

        // After an eject nothing else is selected, so no other drive's Eject lands under the
        // pointer: neither for a chosen drive nor for the first drive shown without a choice.
        function test_anEjectedDriveLeavesNoDriveSelected_data() {
            return [ { tag: "chosen", chosen: "drive:sdb1" }, { tag: "shown first", chosen: "" } ]
        }
        function test_anEjectedDriveLeavesNoDriveSelected(data) {
            twoDrives()
            testNavigation.sidebarItem = data.chosen
            const list = createTemporaryObject(sidebar, scene)
            const view = createTemporaryObject(pane, scene)
            compare(view.pane.selectedDrive, "sdb1")
            TestDrives.show([{ bsdName: "sdc1", name: "TWO", access: "readOnlySystem", free: 10e9 }])
            tryCompare(view.pane, "content", "empty")
            verify(!findChild(list, "driveRow_sdc1").isSelected)
            compare(view.pane.selectedDrive, "")
            compare(testNavigation.sidebarItem, "drive:sdb1")
            TestDrives.show([])
            compare(view.pane.content, "empty")
            tryCompare(findChild(view, "emptyState"), "opacity", 1)
            verify(!findChild(list, "drivesCount").visible)
            verify(findChild(list, "drivesPlaceholder").visible)
            // The choice comes back with its drive.
            twoDrives()
            compare(view.pane.selectedDrive, "sdb1")
        }

        function test_aPhoneChoiceComesBackWithThePhone() {
            twoDrives()
            TestDrives.addPhone("phone-1", "Kim's phone", "ready", 1234)
            testNavigation.sidebarItem = "device:phone-1"
            const view = createTemporaryObject(pane, scene)
            compare(view.pane.content, "device")
            TestDrives.removePhone("phone-1")
            compare(view.pane.selectedDrive, "sdb1")
            TestDrives.addPhone("phone-1", "Kim's phone", "ready", 1234)
            compare(view.pane.content, "device")
            verify(!findChild(view, "filesPane").visible)
        }

        function test_banner_data() {
            return [
                { tag: "empty state", drives: [], item: "", tab: "files", shown: true },
                { tag: "overview of an NTFS drive", item: "", tab: "overview", shown: true },
                { tag: "files tab", item: "", tab: "files", shown: false },
                { tag: "place", item: "place:desktop", tab: "overview", shown: false },
                { tag: "native drive", item: "drive:sdd1", tab: "overview", shown: false },
            ]
        }
        function test_banner(data) {
            TestDrives.show(data.drives !== undefined ? data.drives
                : [{ bsdName: "sdb1", access: "readOnlySystem", free: 10e9 },
                   { bsdName: "sdd1", access: "native", format: "ext4", nativeWritable: true, free: 1e9 }])
            testNavigation.sidebarItem = data.item
            testNavigation.driveTab = data.tab
            testOnboarding.allSatisfied = false
            const view = createTemporaryObject(pane, scene)
            compare(view.pane.lockReason, "setupIncomplete")
            compare(view.pane.showsBanner, data.shown)
            tryCompare(findChild(view, "bannerHolder"), "visible", data.shown)
        }

        function test_noBannerBeforeSetupWasChecked() {
            TestDrives.show([])
            testOnboarding.hasChecked = false
            testOnboarding.allSatisfied = false
            const view = createTemporaryObject(pane, scene)
            compare(view.pane.lockReason, "")
            verify(!view.pane.showsBanner)
            testOnboarding.hasChecked = true
            verify(view.pane.showsBanner)
        }

        function test_theSetupBannerReopensSetup() {
            TestDrives.show([])
            testOnboarding.allSatisfied = false
            const view = createTemporaryObject(pane, scene)
            const button = findChild(findChild(view, "lockBanner"), "button")
            tryCompare(findChild(view, "bannerHolder"), "opacity", 1)
            mouseClick(button)
            compare(testOnboarding.startedAgain, 1)
        }

        function test_overviewShowsThePageOverAnInvisibleBrowser() {
            twoDrives()
            testNavigation.driveTab = "overview"
            const view = createTemporaryObject(pane, scene)
            const page = findChild(view, "driveDetail")
            verify(page !== null)
            compare(page.bsdName, "sdb1")
            const files = findChild(view, "filesPane")
            compare(files.opacity, 0)
            verify(!files.enabled)
            verify(findChild(view, "driveTabs").parent.visible)
            mouseClick(findChild(view, "tab_files"))
            compare(testNavigation.driveTab, "files")
            compare(files.opacity, 1)
            // Side by side on the Files tab: no switch.
            testNavigation.showsSideBySide = true
            verify(!findChild(view, "driveTabs").parent.visible)
            testNavigation.driveTab = "overview"
            verify(findChild(view, "driveTabs").parent.visible)
        }

        function test_menuEntries_data() {
            return [
                { tag: "mounted", access: "readWrite", reveal: true, eject: true },
                { tag: "not mounted", access: "notMounted", reveal: false, eject: true },
                { tag: "switching", access: "readOnlySystem", switching: true, reveal: true, eject: false },
                { tag: "disk under maintenance", access: "readWrite", maintenance: true, reveal: true, eject: false },
            ]
        }
        function test_menuEntries(data) {
            TestDrives.show([{ bsdName: "sdb1", access: data.access, free: 10e9 }])
            if (data.switching)
                TestDrives.beginSwitch("sdb1", true)
            if (data.maintenance)
                TestDrives.setMaintenance("sdb1")
            const list = createTemporaryObject(sidebar, scene)
            const row = findChild(list, "driveRow_sdb1")
            mouseClick(row, 40, 20, Qt.RightButton)
            const reveal = findChild(row, "showInFileManager")
            tryCompare(reveal.parent ? reveal : reveal, "visible", true)
            compare(reveal.enabled, data.reveal)
            compare(findChild(row, "eject").enabled, data.eject)
            const copy = findChild(row, "copyIdentifier")
            verify(copy.enabled)
            copy.triggered()
            compare(TestDrives.copiedText, "/dev/sdb1")
        }

        function test_theSelectionHighlightLiesBehindTheSelectedRowOnly() {
            twoDrives()
            const list = createTemporaryObject(sidebar, scene)
            const one = findChild(list, "driveRow_sdb1")
            const two = findChild(list, "driveRow_sdc1")
            tryCompare(one, "isSelected", true)
            waitForRendering(list)
            let image = grabImage(list)
            const pressed = Theme.raisedPressed
            const at = (row) => row.mapToItem(list, 4, row.height / 2)
            verify(near(image.pixel(at(one).x, at(one).y), pressed, 0.03), "selected " + image.pixel(at(one).x, at(one).y))
            verify(!near(image.pixel(at(two).x, at(two).y), pressed, 0.03), "not selected")
            testNavigation.sidebarItem = "drive:sdc1"
            tryVerify(() => {
                image = grabImage(list)
                return near(image.pixel(at(two).x, at(two).y), pressed, 0.03)
                    && !near(image.pixel(at(one).x, at(one).y), pressed, 0.03)
            }, 5000, "the highlight moves to the chosen row")
        }

        function test_theHighlightFollowsARowMovingIntoPlace() {
            // Drives that come while the list shows enter with a move into their place.
            const list = createTemporaryObject(sidebar, scene)
            waitForRendering(list)
            twoDrives()
            const one = findChild(list, "driveRow_sdb1")
            tryCompare(one, "isSelected", true)
            const bottom = () => one.mapToItem(list, one.width / 2, one.height - 2)
            tryVerify(() => {
                const image = grabImage(list)
                return near(image.pixel(bottom().x, bottom().y), Theme.raisedPressed, 0.03)
            }, 5000, "the highlight reaches the row's bottom edge")
        }

        function test_draggedFilesMarkARowAsTheirTarget() {
            twoDrives()
            const list = createTemporaryObject(sidebar, scene)
            const place = findChild(list, "placeRow_place:desktop")
            const drop = findChild(place, "drop")
            compare(drop.writable, true)
            compare(findChild(findChild(list, "driveRow_sdc1"), "drop").writable, false)
            compare(findChild(findChild(list, "driveRow_sdb1"), "drop").writable, true)
            verify(!drop.isTargeted)
            // A file from another folder, dragged in as the window system delivers it.
            const file = ViewsTesting.url(ViewsTesting.makeFolder(["dragged.txt"]) + "/dragged.txt")
            const center = place.mapToItem(null, place.width / 2, place.height / 2)
            ViewsTesting.dragTo(list.Window.window, center.x, center.y, [file],
                                Qt.CopyAction | Qt.MoveAction)
            tryCompare(drop, "isTargeted", true)
            waitForRendering(list)
            const edge = place.mapToItem(list, 1, place.height / 2)
            const pixel = grabImage(list).pixel(edge.x, edge.y)
            verify(near(pixel, Theme.accent, 0.1), "accent border " + pixel)
            ViewsTesting.leave(list.Window.window)
            tryCompare(drop, "isTargeted", false)
        }
    }
}
