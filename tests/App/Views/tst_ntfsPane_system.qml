import QtQuick
import QtTest
import Tarsel.App
import Tarsel.App.Testing
import Tarsel.Drives.Testing
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// The files pane in the window over NTFS mounted by mount.tarsel, with the real transfer centre:
// read-and-write, a new folder and copies in (Paste, and copy across from Documents in side by
// side) land on the volume, as ntfs-3g reads it once unmounted; read-only, the banner offers
// Read & Write, nothing may be written (no New Folder, no Paste, drops refused) and a copy sent
// to the centre anyway is refused with nothing written.
Item {
    id: scene
    width: 10
    height: 10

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
                readonly property QtObject transfers: Transfers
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
    Component {
        id: volumeComponent
        NtfsTestVolume {}
    }

    TestCase {
        name: "NtfsPane"
        when: windowShown

        function init() { TestShell.reset() }
        function cleanup() { compare(TestShell.takeWarnings(), []) }

        // A volume mounted so, listed as drive sdz1 "PANE" with that access, and the window on
        // its Files tab once its root is listed.
        function open(readOnly) {
            const volume = createTemporaryObject(volumeComponent, scene)
            if (!volume.canMount)
                skip("needs root: a loop device and a FUSE mount")
            verify(volume.mount(readOnly))
            TestDrives.show([{ bsdName: "sdz1", name: "PANE", format: "NTFS", free: 50e6, total: 64e6,
                               access: readOnly ? "readOnlyTarsel" : "readWrite",
                               mountPoint: volume.mountPoint }])
            TestShell.navigation.sidebarItem = "drive:sdz1"
            TestShell.navigation.driveTab = "files"
            TestShell.navigation.showsSideBySide = false
            FilePreferences.mode = "list"
            const window = createTemporaryObject(windowComponent, scene)
            window.show()
            tryCompare(window, "visible", true)
            const browser = TestShell.workspace.primary
            tryVerify(() => browser.folder.toString() === "file://" + volume.mountPoint && !browser.isLoading,
                      10000, "the drive's root is listed: " + browser.folder)
            const pane = findChild(window.contentItem, "filesPane")
            waitForRendering(window.contentItem)
            return { volume: volume, window: window, pane: pane, browser: browser,
                     pathBar: findChild(pane, "pathBar") }
        }

        // A file in the test's Documents, selected in the second browser (Documents opened there).
        function documentsFile(name, text) {
            const path = TestShell.home + "/Documents/" + name
            verify(TestShell.writeFile(path, text))
            const second = TestShell.workspace.secondary
            TestShell.workspace.openInSecondary("place:documents")
            tryVerify(() => !second.isLoading && second.folder.toString() === "file://" + TestShell.home + "/Documents")
            second.selection = ["file://" + path]
            tryCompare(second, "selectionCount", 1)
            return path
        }

        function test_aWritableDriveTakesANewFolderAndCopies() {
            const made = open(false)
            verify(!findChild(made.pane, "readOnlyBanner").visible)
            compare(findChild(findChild(made.pane, "statusBar"), "access").text, "Read & Write")
            const newFolder = findChild(made.pathBar, "newFolder")
            verify(newFolder.enabled)
            compare(made.browser.displayedCount, 0)

            // New Folder: the folder is made there and named inline.
            mouseClick(newFolder)
            tryVerify(() => made.browser.displayedCount === 1, 10000, "the new folder is listed")
            tryVerify(() => made.browser.renamingURL.toString() !== "")
            keyClick(Qt.Key_Escape)

            // Paste: copied in Documents, pasted on the drive.
            documentsFile("report.txt", "a report for the NTFS drive")
            TestShell.workspace.secondary.copySelection()
            TestShell.workspace.secondaryIsActive = false
            const paste = findChild(made.pathBar, "paste")
            tryVerify(() => paste.visible, 5000, "Paste shows while files are copied")
            const before = Transfers.jobs.length
            waitForRendering(made.pathBar)
            mouseClick(paste)
            tryVerify(() => made.browser.displayedCount === 2, 20000, "the pasted file is listed: "
                      + JSON.stringify(Transfers.prompt) + " "
                      + Transfers.jobs.map(job => job.stateName + " " + job.failureMessage + " " + job.note))
            tryVerify(() => Transfers.jobs.length > before, 5000, "the copy ran as a job of the centre")

            // A drop on the list copies in.
            const dropped = documentsFile("dropped.txt", "dropped on the list")
            const table = findChild(made.pane, "fileTable")
            const at = table.mapToItem(made.window.contentItem, table.width / 2, table.height - 20)
            compare(TestShell.dropAt(made.window, at.x, at.y, ["file://" + dropped]), Qt.CopyAction)
            tryVerify(() => made.browser.displayedCount === 3, 20000, "the dropped file is listed")

            // Copy across from Documents (the right side, active) into the drive on the left.
            TestShell.navigation.showsSideBySide = true
            documentsFile("notes.txt", "notes copied across")
            let button = null
            tryVerify(() => (button = findChild(made.pane, "copyAcross")) !== null && button.visible && button.enabled,
                      10000, "the copy-across button is ready")
            compare(button.text, "Copy 1 item to mnt")
            verify(findChild(button, "arrowLeft").visible)
            mouseClick(button)
            tryVerify(() => made.browser.displayedCount === 4, 20000, "the file copied across is listed")
            const panel = findChild(made.pane, "transferPanel")
            tryVerify(() => panel.visible && panel.rowCount > 0, 5000, "the transfer panel shows the copies")

            made.window.close()
            made.window.destroy()
            TestShell.reset()
            verify(made.volume.unmount())
            compare(made.volume.names("/"), ["dropped.txt", "notes.txt", "report.txt", "untitled folder"])
            compare(made.volume.contents("/report.txt"), "a report for the NTFS drive")
            compare(made.volume.contents("/notes.txt"), "notes copied across")
            compare(made.volume.contents("/dropped.txt"), "dropped on the list")
        }

        function test_aReadOnlyDriveRefusesWrites() {
            const made = open(true)
            const banner = findChild(made.pane, "readOnlyBanner")
            verify(banner.visible)
            compare(findChild(banner, "bannerTitle").text, "PANE is read-only")
            const bannerButton = findChild(banner, "bannerButton")
            compare(bannerButton.text, "Turn on Read & Write")
            compare(findChild(findChild(made.pane, "statusBar"), "access").text, "Read-only")
            verify(!findChild(made.pathBar, "newFolder").enabled)
            verify(!made.browser.isWritable)

            // Files copied elsewhere: still no Paste here.
            const path = documentsFile("kept.txt", "never written")
            TestShell.workspace.secondary.copySelection()
            wait(0)
            verify(!findChild(made.pathBar, "paste").visible, "no Paste on a read-only drive")
            verify(!made.browser.canPaste)

            // Drops on the list and on the drive's crumb are refused.
            const root = made.browser.folder
            for (const target of [findChild(made.pane, "fileTable"), findChild(made.pathBar, "crumb_0")]) {
                const at = target.mapToItem(made.window.contentItem, target.width / 2, target.height / 2)
                compare(TestShell.dropAt(made.window, at.x, at.y, ["file://" + path]), Qt.IgnoreAction,
                        target.objectName)
            }

            // A copy sent to the centre anyway is refused with its notice; nothing is written.
            FileViews.transfer(["file://" + path], root, false)
            tryVerify(() => Transfers.prompt.title !== undefined, 10000, "the centre says why")
            verify(Transfers.prompt.title.endsWith(" is read-only"), Transfers.prompt.title)
            const choice = Transfers.prompt.choices[0]
            Transfers.resolve(Transfers.prompt.id, choice.value)
            tryVerify(() => Transfers.prompt.title === undefined)

            // The banner's button starts the switch: "Turning on…", a spinner, disabled.
            TestDrives.hold()
            mouseClick(bannerButton)
            tryVerify(() => TestDrives.calls.indexOf("enableReadWrite sdz1") >= 0, 5000, TestDrives.calls.join(", "))
            tryCompare(bannerButton, "text", "Turning on…")
            verify(!bannerButton.enabled)
            verify(findChild(banner, "bannerSpinner").visible)
            compare(findChild(findChild(made.pane, "statusBar"), "access").text, "Switching…")
            // Once on, the banner goes.
            TestDrives.release()
            tryVerify(() => !banner.visible, 10000, "the banner goes once the drive reads and writes")

            made.window.close()
            made.window.destroy()
            TestShell.reset()
            verify(made.volume.unmount())
            compare(made.volume.names("/"), [])
        }
    }
}
