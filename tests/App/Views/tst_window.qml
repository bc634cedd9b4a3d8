import QtQuick
import QtTest
import Tarsel.App
import Tarsel.App.Testing
import Tarsel.Drives.Testing
import Tarsel.Files

// The main window itself, over the real drive list (on a double of its services) and the real
// navigation: the band at its top moves the window, yet the controls that lie in it take their
// own clicks.
Item {
    id: scene
    width: 10
    height: 10

    // The window with its environment and delegate as its own, so they go together.
    Component {
        id: windowComponent
        MainWindow {
            delegate: QtObject { function lastWindowClosed() {} }
            environment: QtObject {
                readonly property QtObject onboarding: QtObject {
                    property string phase: "finished"
                    property bool hasChecked: true
                    property bool allSatisfied: true
                    property bool isFinishingUpdate: false
                    property bool needsRestart: false
                }
                readonly property QtObject navigation: TestShell.navigation
                readonly property QtObject drives: TestDrives.model
                readonly property QtObject transfers: QtObject { property var prompt: ({}) }
                readonly property QtObject fileSystem: QtObject {}
                readonly property QtObject phones: TestDrives.phones
                readonly property QtObject workspace: TestShell.workspace
                readonly property QtObject helper: null
                readonly property QtObject loginItem: QtObject {
                    property bool isOn: false
                    property string status: "notRegistered"
                    property string problem: ""
                    function refresh() {}
                }
                readonly property QtObject updates: QtObject {
                    property bool isAvailable: false
                    property bool canCheckForUpdates: false
                    property var lastCheck: new Date(NaN)
                    property bool automaticallyChecks: false
                    property string availableVersion: ""
                }
                function startInBackground() {}
            }
        }
    }

    TestCase {
        name: "MainWindow"
        when: windowShown

        function init() { TestShell.reset() }
        function cleanup() { compare(TestShell.takeWarnings(), []) }

        function test_theDriveTabsInTheHeaderBandTakeClicks() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9 }])
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            const band = findChild(window.contentItem, "headerBand")
            const overview = findChild(window.contentItem, "tab_overview")
            tryVerify(() => overview !== null && overview.visible)
            waitForRendering(window.contentItem)
            // The switch lies in the band.
            const at = overview.mapToItem(band, overview.width / 2, overview.height / 2)
            verify(at.y > 0 && at.y < band.height, "the switch is in the band at " + at.y)
            mouseClick(overview)
            tryCompare(TestShell.navigation, "driveTab", "overview")
            mouseClick(findChild(window.contentItem, "tab_files"))
            tryCompare(TestShell.navigation, "driveTab", "files")
        }

        // The Files tab shows the whole pane over the drive's browser; the view mode picks the list
        // or the grid; Ctrl+Alt+2 and Ctrl+Alt+1 switch the tabs, the pill following.
        function test_theFilesTabShowsTheBrowser() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9 }])
            TestShell.navigation.driveTab = "files"
            FilePreferences.mode = "list"
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            let table = null
            tryVerify(() => (table = findChild(window.contentItem, "fileTable")) !== null && table.visible)
            verify(findChild(window.contentItem, "pathBar").visible)
            verify(findChild(window.contentItem, "statusBar").visible)
            FilePreferences.mode = "icons"
            tryVerify(() => findChild(window.contentItem, "fileGrid") !== null)
            FilePreferences.mode = "list"
            // The menu commands act on the shown browser, and on none once Overview shows.
            const commands = findChild(window, "fileCommands")
            tryCompare(commands, "hasBrowser", true)
            window.requestActivate()
            keyClick(Qt.Key_2, Qt.ControlModifier | Qt.AltModifier)
            tryCompare(TestShell.navigation, "driveTab", "overview")
            tryCompare(commands, "hasBrowser", false)
            const pill = findChild(window.contentItem, "tabPill")
            const overview = findChild(window.contentItem, "tab_overview")
            tryVerify(() => Math.abs(pill.highlight.x - overview.x - 3) < 1, 5000, "the pill reaches Overview")
            keyClick(Qt.Key_1, Qt.ControlModifier | Qt.AltModifier)
            tryCompare(TestShell.navigation, "driveTab", "files")
        }

        // The settings replace the drive pages inside the window, a page per tab.
        function test_theSettingsShowInTheWindowByTab() {
            TestDrives.show([])
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            TestShell.navigation.openSettings()
            let page = null
            tryVerify(() => (page = findChild(window.contentItem, "settingsPage")) !== null && page.visible)
            tryVerify(() => findChild(page, "generalPage") !== null)
            verify(!findChild(window.contentItem, "drivesPane").visible)
            TestShell.navigation.settingsTab = "about"
            tryVerify(() => findChild(page, "aboutPage") !== null)
            TestShell.navigation.showsSettings = false
            tryVerify(() => findChild(window.contentItem, "drivesPane").visible)
        }

        // Ejecting the drive on show, from its page: the page lets it go without reading a drive
        // that left the list, and the pane goes to no drive, so the next drive's Eject button
        // never lands under the pointer.
        function test_ejectingTheShownDriveSelectsNoOtherDrive() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9 },
                             { bsdName: "sdc1", name: "TWO", access: "readWrite", free: 5e9 }])
            TestShell.navigation.driveTab = "overview"
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            let eject = null
            tryVerify(() => (eject = findChild(window.contentItem, "eject")) !== null && eject.visible)
            waitForRendering(window.contentItem)
            mouseClick(eject)
            tryVerify(() => TestDrives.model.driveMap("sdb1").bsdName === undefined)
            verify(TestDrives.calls.indexOf("eject sdb1") >= 0, TestDrives.calls)
            tryCompare(findChild(window.contentItem, "emptyState"), "opacity", 1)
            compare(findChild(window.contentItem, "driveDetail"), null)
            compare(TestShell.navigation.sidebarItem, "drive:sdb1")
        }
    }
}
