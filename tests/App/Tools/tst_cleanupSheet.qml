import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Tools
import Tarsel.Drives.Testing
import Tarsel.Tools.Testing

Item {
    id: scene
    width: 720
    height: 800

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component {
        id: sheet
        CleanupSheet {
            drive: ToolsTesting.navigation.driveToolDrive
            facts: ToolsTesting.navigation.driveToolFacts
            drives: TestDrives.model
        }
    }

    Component {
        id: counting
        CountingText { text: qsTranslate("Tarsel", "%1 items checked").arg(shownCount) }
    }

    SheetTestCase {
        name: "CleanupSheet"
        when: windowShown

        readonly property string appleDouble: "00051607" + "00020000"
        readonly property string dsStore: "0000000142756431" + "00001000"

        function init() { TestDrives.reset(); ToolsTesting.reset() }

        function open(folder) {
            TestDrives.show([{ bsdName: "sdb1", name: "Stick", access: "native", format: "exFAT",
                               nativeWritable: true, mountPoint: folder }])
            ToolsTesting.openTool("cleanup", TestDrives.model, "sdb1")
            return createTemporaryObject(sheet, scene)
        }
        function shown(view, name) { const item = findChild(view, name); return item !== null && item.visible }
        function visibleButtons(view) {
            return ["scanButton", "removeButton", "scanAgainButton", "ejectButton", "stopButton",
                    "cancelButton", "doneButton", "finishedDoneButton"].filter(name => shown(view, name))
        }
        function macFiles(name) {
            const folder = ToolsTesting.makeFolder(name)
            ToolsTesting.writeHex(folder + "/._photo.jpg", appleDouble)
            ToolsTesting.writeHex(folder + "/album/._song.mp3", appleDouble)
            ToolsTesting.writeHex(folder + "/album/.DS_Store", dsStore)
            ToolsTesting.writeHex(folder + "/.Trashes/501/old.txt", "6f6c64")
            ToolsTesting.writeHex(folder + "/photo.jpg", "ffd8ff")
            return folder
        }

        function test_aScanListsTheGroupsAndRemovesThem() {
            const folder = macFiles("mac")
            const view = open(folder)
            verify(shown(view, "intro"))
            compare(visibleButtons(view), ["scanButton", "cancelButton"])
            click(findChild(view, "scanButton"))
            tryCompare(view.cleanup, "phase", "scanned")
            compare(view.cleanup.groups.map(g => g.kind + ":" + g.count), ["appleDouble:2", "dsStore:1", "trash:1"])
            compare(findChild(findChild(view, "group_appleDouble"), "groupDetail").text,
                    "2 hidden files that hold Mac-only details of your files")
            compare(findChild(findChild(view, "group_dsStore"), "groupDetail").text,
                    "1 file that remembers how a Mac showed a folder")
            verify(shown(view, "tagsNote"))
            const trash = findChild(view, "group_trash")
            compare(trash.opacity, 0.7)
            compare(findChild(view, "removeButton").text, "Remove 3 items")
            compare(visibleButtons(view), ["removeButton", "cancelButton"])

            // Ticking the Trash counts it at once.
            click(findChild(trash, "includeTrash"))
            tryCompare(findChild(view, "removeButton"), "text", "Remove 4 items")
            compare(trash.opacity, 1)

            click(findChild(view, "removeButton"))
            tryCompare(view.cleanup, "phase", "finished")
            compare(findChild(findChild(view, "tally"), "statusTitle").text, "Cleaned up")
            verify(findChild(findChild(view, "tally"), "resultBody").text.startsWith("Removed 4 items ("))
            compare(visibleButtons(view), ["ejectButton", "finishedDoneButton"])
            verify(!ToolsTesting.exists(folder + "/._photo.jpg"))
            verify(!ToolsTesting.exists(folder + "/.Trashes"))
            verify(ToolsTesting.exists(folder + "/photo.jpg"))

            // Eject closes the sheet's tool and ejects through the drive list.
            let closed = false
            view.closeRequested.connect(() => { closed = true })
            click(findChild(view, "ejectButton"))
            verify(closed)
            compare(TestDrives.calls, ["unmountAndEject sdb1"])
        }

        function test_onlyTheTrashWaitsForItsBox() {
            const folder = ToolsTesting.makeFolder("trash")
            ToolsTesting.writeHex(folder + "/.Trashes/501/old.txt", "6f6c64")
            const view = open(folder)
            click(findChild(view, "scanButton"))
            tryCompare(view.cleanup, "phase", "scanned")
            verify(!shown(view, "tagsNote"))
            const remove = findChild(view, "removeButton")
            compare(remove.text, "Remove 0 items")
            verify(!remove.enabled)
            click(findChild(findChild(view, "group_trash"), "includeTrash"))
            compare(remove.text, "Remove 1 item")
            verify(remove.enabled)
            // A new scan unticks it again.
            view.cleanup.scan(ToolsTesting.navigation.driveToolDrive)
            tryCompare(view.cleanup, "phase", "scanned")
            verify(!view.cleanup.includeTrash)
        }

        function test_aCleanDriveSaysSo() {
            const view = open(ToolsTesting.makeFolder("clean"))
            keyClick(Qt.Key_Return) // Scan
            tryCompare(view.cleanup, "phase", "scanned")
            compare(findChild(findChild(view, "nothingFound"), "statusTitle").text, "Nothing to clean")
            compare(findChild(findChild(view, "nothingFound"), "resultBody").text, "There are no Mac files on Stick.")
            compare(visibleButtons(view), ["scanAgainButton", "doneButton"])
        }

        function test_countsRollUpAndStartOverAtOnce() {
            Motion.setReduceMotionForTesting(false)
            const text = createTemporaryObject(counting, scene, { count: 0 })
            text.count = 120
            verify(text.shownCount < 120)
            tryCompare(text, "shownCount", 120)
            compare(text.text, "120 items checked")
            text.count = 3 // a new scan
            compare(text.shownCount, 3)
            // With reduce motion on, every count is taken at once.
            Motion.setReduceMotionForTesting(true)
            text.count = 50
            compare(text.shownCount, 50)
            Motion.setReduceMotionForTesting(null)
        }
    }
}
