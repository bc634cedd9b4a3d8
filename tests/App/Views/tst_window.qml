import QtQuick
import QtTest
import Tarsel.App
import Tarsel.App.Testing
import Tarsel.Drives.Testing
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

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

    Component { id: signalSpy; SignalSpy {} }

    TestCase {
        name: "MainWindow"
        when: windowShown

        function init() { TestShell.reset() }
        function cleanup() {
            WindowPlacement.setButtonLayoutForTesting(undefined)
            compare(TestShell.takeWarnings(), [])
        }

        function shown() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9 }])
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            return window
        }
        function names(row) {
            const found = []
            for (let i = 0; i < row.children.length; ++i)
                if (row.children[i].kind !== undefined && row.children[i].visible)
                    found.push(row.children[i].objectName)
            return found
        }

        // The window buttons sit where the desktop's button layout puts them; the sidebar's
        // header starts after the leading ones.
        function test_windowButtonsFollowTheDesktopsLayout_data() {
            return [
                { tag: "unknown: close on the right", layout: undefined, leading: [], trailing: ["closeButton"] },
                { tag: "GNOME, all on the right", layout: "appmenu:minimize,maximize,close",
                  leading: [], trailing: ["minimizeButton", "maximizeButton", "closeButton"] },
                { tag: "on the left", layout: "close,minimize,maximize:", leading: ["closeButton", "minimizeButton", "maximizeButton"], trailing: [] },
            ]
        }
        function test_windowButtonsFollowTheDesktopsLayout(data) {
            WindowPlacement.setButtonLayoutForTesting(data.layout)
            const window = shown()
            const leading = findChild(window.contentItem, "leadingButtons")
            const trailing = findChild(window.contentItem, "trailingButtons")
            tryVerify(() => names(leading).length === data.leading.length
                             && names(trailing).length === data.trailing.length)
            compare(names(leading), data.leading)
            compare(names(trailing), data.trailing)
            // The header's wordmark clears the leading buttons.
            const header = findChild(window.contentItem, "sidebarHeader")
            const end = leading.x + (data.leading.length ? data.leading.length * 32 : 0)
            tryVerify(() => header.children[0].mapToItem(window.contentItem, 0, 0).x >= end + 10,
                      5000, "header after " + end)
            // The menu button and the trailing buttons keep clear of each other, inside the window.
            const more = findChild(window.contentItem, "titleMenuButton")
            const moreRight = more.mapToItem(window.contentItem, more.width, 0).x
            verify(moreRight <= trailing.mapToItem(window.contentItem, 0, 0).x + 0.5)
            verify(trailing.mapToItem(window.contentItem, trailing.width, 0).x <= window.width)
        }

        // Maximised, the window fills its screen's available geometry (the panels stay in view);
        // restored, it is back where it was. The resize grips never overlap, so a press at a
        // corner resizes by that corner only.
        function test_maximiseUsesTheAvailableGeometryAndGripsDoNotOverlap() {
            WindowPlacement.setButtonLayoutForTesting("appmenu:minimize,maximize,close")
            const window = shown()
            window.x = 40
            window.y = 30
            const before = Qt.rect(window.x, window.y, window.width, window.height)
            const available = WindowPlacement.availableGeometry(window)
            verify(available.width > 0)
            mouseClick(findChild(window.contentItem, "maximizeButton"))
            tryCompare(window, "maximised", true)
            compare(Qt.rect(window.x, window.y, window.width, window.height), available)
            compare(findChild(window.contentItem, "maximizeButton").kind, "restore")
            verify(!findChild(window.contentItem, "grip" + Qt.LeftEdge).visible)
            mouseClick(findChild(window.contentItem, "maximizeButton"))
            tryCompare(window, "maximised", false)
            compare(Qt.rect(window.x, window.y, window.width, window.height), before)

            const edges = [Qt.LeftEdge, Qt.RightEdge, Qt.TopEdge, Qt.BottomEdge,
                           Qt.TopEdge | Qt.LeftEdge, Qt.BottomEdge | Qt.RightEdge,
                           Qt.TopEdge | Qt.RightEdge, Qt.BottomEdge | Qt.LeftEdge]
            const grips = edges.map(e => findChild(window.contentItem, "grip" + e))
            for (let i = 0; i < grips.length; ++i)
                for (let j = i + 1; j < grips.length; ++j) {
                    const a = grips[i], b = grips[j]
                    const apart = a.x + a.width <= b.x || b.x + b.width <= a.x
                        || a.y + a.height <= b.y || b.y + b.height <= a.y
                    verify(apart, "grips " + edges[i] + " and " + edges[j] + " overlap")
                }
        }

        // The title band's menu is drawn by the design system: a dark panel, even rows, hairline
        // separators, faded disabled rows.
        function test_theTitleMenuIsStyled() {
            const window = shown()
            mouseClick(findChild(window.contentItem, "titleMenuButton"))
            let menu = null
            tryVerify(() => (menu = findChild(window, "titleMenu")) !== null && menu.opened)
            verify(Qt.colorEqual(menu.background.color, Theme.panel), String(menu.background.color))
            const heights = []
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (item.text !== undefined && item.visible && item.height > 0)
                    heights.push(item.height)
                else if (item.contentItem && item.contentItem.color !== undefined && item.text === undefined)
                    verify(Qt.colorEqual(item.contentItem.color, Theme.separator))
            }
            verify(heights.length >= 5)
            verify(heights.every(h => h === 28), heights)
            menu.close()
        }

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
            // The pane holds the transfer panel, which takes no room while there are no jobs.
            const panel = findChild(findChild(window.contentItem, "filesPane"), "transferPanel")
            verify(panel !== null, "the files pane holds the transfer panel")
            compare(panel.rowCount, 0)
            verify(!panel.visible)
            compare(panel.height, 0)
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

        // The pane's bars lie in the title band: their buttons keep clear of the header controls
        // (the view switch and the search field). The path bar stops short of them; in side by
        // side, where a side's header bar can't, the two sides start below the band.
        function test_theBandsButtonsStayClearOfTheHeaderControls() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9 }])
            TestShell.navigation.driveTab = "files"
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            const content = window.contentItem
            let search = null
            tryVerify(() => (search = findChild(content, "searchBox")) !== null && search.visible)
            waitForRendering(content)
            const accessory = findChild(content, "headerAccessory")
            const box = item => {
                const at = item.mapToItem(content, 0, 0)
                return Qt.rect(at.x, at.y, item.width, item.height)
            }
            const clear = item => {
                const a = box(item), b = box(accessory)
                return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y
            }
            verify(box(accessory).x <= box(search).x)
            const pathBar = findChild(content, "pathBar")
            const newFolder = findChild(pathBar, "newFolder")
            verify(clear(newFolder), "New Folder at " + box(newFolder) + " under " + box(accessory))
            verify(box(pathBar).y + box(pathBar).height > box(accessory).y, "the path bar is in the band")
            for (const split of [0.5, 0.8]) {
                SideBySideRules.split = split
                TestShell.navigation.showsSideBySide = true
                let rightPane = null
                tryVerify(() => (rightPane = findChild(content, "rightPane")) !== null && rightPane.visible)
                waitForRendering(content)
                const buttons = [findChild(rightPane, "paneClose"), findChild(rightPane, "paneNewFolder"),
                                 findChild(findChild(content, "leftPane"), "paneNewFolder"),
                                 findChild(findChild(content, "leftPane"), "paneBack")]
                for (const button of buttons)
                    verify(clear(button), button.objectName + " at " + box(button) + " under " + box(accessory)
                                          + " (split " + split + ")")
                TestShell.navigation.showsSideBySide = false
            }
            SideBySideRules.split = 0.5
        }

        // Ctrl+I opens Get Info once for the selected item; Ctrl+\\ gives side by side, where it
        // opens for the right side's item while that side is active; Escape closes it.
        function test_getInfoOnEitherSide() {
            const folder = TestShell.makeFolder("ONE")
            verify(TestShell.writeFile(folder + "/left.txt", "left"))
            verify(TestShell.writeFile(TestShell.home + "/Documents/right.txt", "right side"))
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9, mountPoint: folder }])
            TestShell.navigation.driveTab = "files"
            TestShell.navigation.showsSideBySide = false
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            const primary = TestShell.workspace.primary
            tryVerify(() => !primary.isLoading && primary.displayedCount === 1)
            primary.selection = ["file://" + folder + "/left.txt"]
            const infoLoader = findChild(findChild(window.contentItem, "filesPane"), "infoLoader")
            const opened = signalSpy.createObject(scene, { target: primary, signalName: "infoItemChanged" })
            window.requestActivate()
            tryCompare(window, "active", true)
            keyClick(Qt.Key_I, Qt.ControlModifier)
            tryVerify(() => infoLoader.item !== null && infoLoader.item.opened)
            compare(opened.count, 1, "one Get Info for one press")
            compare(findChild(infoLoader.item.contentItem, "info_path").text, folder + "/left.txt")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !infoLoader.active)
            compare(primary.infoItem.url, undefined)

            keyClick(Qt.Key_Backslash, Qt.ControlModifier)
            tryCompare(TestShell.navigation, "showsSideBySide", true)
            const secondary = TestShell.workspace.secondary
            TestShell.workspace.openInSecondary("place:documents")
            tryVerify(() => !secondary.isLoading && secondary.displayedCount === 1)
            secondary.selection = ["file://" + TestShell.home + "/Documents/right.txt"]
            verify(TestShell.workspace.secondaryIsActive)
            keyClick(Qt.Key_I, Qt.ControlModifier)
            tryVerify(() => infoLoader.item !== null && infoLoader.item.opened)
            compare(findChild(infoLoader.item.contentItem, "info_path").text, TestShell.home + "/Documents/right.txt")
            compare(primary.infoItem.url, undefined, "the left side's browser asked nothing")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !infoLoader.active)
            compare(secondary.infoItem.url, undefined)
            opened.destroy()
        }

        // Quick Look in the window: the viewer covers the whole window, the title band shows its
        // toolbar in place of the browser's controls, and its close button closes it.
        function test_quickLookInTheWindow() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9 }])
            TestShell.navigation.driveTab = "files"
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            const browser = TestShell.workspace.primary
            tryVerify(() => browser.folder.toString() !== "", 20000)
            const folder = TestShell.makeFolder("Pictures")
            const path = TestShell.makePicture(folder, "shot.png")
            browser.go("file://" + folder, ["file://" + path])
            tryVerify(() => browser.selectedSize() > 0, 10000, "the picture listed and selected")
            browser.toggleQuickLook()
            const overlay = findChild(window.contentItem, "mediaViewerOverlay")
            tryCompare(overlay, "showing", true, 20000)
            compare(overlay.width, window.width)
            compare(overlay.height, window.height)
            const accessory = findChild(window.contentItem, "headerAccessory")
            let close = null
            tryVerify(() => (close = findChild(accessory, "viewerClose")) !== null && close.visible, 20000)
            verify(findChild(accessory, "viewerReveal").visible)
            tryCompare(overlay.content, "hasImage", true, 10000)
            mouseClick(close)
            compare(overlay.viewer.isOpen, false)
            tryVerify(() => findChild(accessory, "viewerToolbar") === null, 20000)
        }

        // A camera side by side with the second browser: the row holds the grid, a line and the
        // browser at 300 to 520 wide, prepared with a root; copies go to the browser's folder,
        // and a read-only folder there keeps the picks and copies nothing.
        function test_aCameraSideBySideCopiesIntoTheSecondBrowser() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9 }])
            const card = TestShell.makeFolder("card")
            TestDrives.addCamera("cam-1", "Kim's camera",
                                 [TestShell.makePicture(card, "IMG_0001.PNG"), TestShell.makePicture(card, "IMG_0002.PNG")])
            TestShell.navigation.sidebarItem = "device:cam-1"
            TestShell.navigation.showsSideBySide = true
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            let page = null

            tryVerify(() => (page = findChild(window.contentItem, "phonePage")) !== null && page.content === "browser", 20000)
            let pane = null
            tryVerify(() => (pane = findChild(page, "rightPane")) !== null && pane.visible, 20000)
            verify(pane.width >= 300 && pane.width <= 520, "the second browser is " + pane.width + " wide")
            const browser = TestShell.workspace.secondary
            verify(browser.root.id !== undefined, "the second browser was given a root")
            const grid = findChild(page, "grid")
            verify(grid.width > 0 && grid.mapToItem(page, grid.width, 0).x <= pane.mapToItem(page, 0, 0).x)
            verify(!findChild(page, "destinationMenu").visible, "no destination menu side by side")
            // Clear of the window's controls in the title band: the second browser starts below
            // them, and alone the phone's toolbar ends before them.
            const accessory = findChild(window.contentItem, "headerAccessory")
            verify(pane.mapToItem(window.contentItem, 0, 0).y >= accessory.y + accessory.height)
            verify(findChild(page, "copyArrow").visible)
            const tile = findChild(page, "tile")
            verify(tile.width >= 96 && tile.width <= 140, "a tile is " + tile.width + " wide")

            const dest = TestShell.makeFolder("Holiday")
            browser.go("file://" + dest)
            tryCompare(page, "secondaryFolder", "file://" + dest, 20000)
            browser.isWritable = false
            page.model.toggleSelectAll()
            compare(page.model.pickedCount, 2)
            const copy = findChild(page, "copyButton")
            verify(copy.text.startsWith("Copy 2 to Holiday"), copy.text)
            mouseClick(copy)
            tryVerify(() => Transfers.prompt.title === "“Holiday” is read-only", 20000)
            compare(Transfers.prompt.message, "Open a folder you can write to on the right.")
            Transfers.resolve(Transfers.prompt.id, 0)
            compare(page.model.pickedCount, 2, "a read-only folder keeps the picks")
            compare(TestShell.filesIn(dest), [])

            browser.isWritable = true
            mouseClick(copy)
            tryVerify(() => TestShell.filesIn(dest).length === 2, 20000, "both photos arrive")
            compare(TestShell.filesIn(dest), ["IMG_0001.PNG", "IMG_0002.PNG"])
            compare(page.model.pickedCount, 0)
            tryCompare(page.device, "isImporting", false, 20000)
            for (const job of Transfers.jobs)
                Transfers.stop(job)
            TestShell.navigation.showsSideBySide = false
            tryVerify(() => findChild(page, "rightPane") === null, 20000)
            const selectAll = findChild(page, "selectAll")
            tryVerify(() => selectAll.mapToItem(window.contentItem, selectAll.width, 0).x <= accessory.x,
                      5000, "Select All ends before the band's controls")
            verify(!findChild(page, "copyArrow").visible)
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
