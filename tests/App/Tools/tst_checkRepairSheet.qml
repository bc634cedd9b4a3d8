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
        CheckRepairSheet {
            drive: ToolsTesting.navigation.driveToolDrive
            facts: ToolsTesting.navigation.driveToolFacts
            drives: TestDrives.model
            helper: ToolsTesting.helper
        }
    }
    Component {
        id: chooser
        DriveToolSheetContent {
            navigation: ToolsTesting.navigation
            drives: TestDrives.model
            helper: ToolsTesting.helper
            fileSystem: ToolsTesting.fileSystem
        }
    }
    Component { id: output; ToolOutput { width: 432 } }

    SheetTestCase {
        name: "CheckRepairSheet"
        when: windowShown

        readonly property string waitForGo: 'while [ ! -e "$TOOLS_DIR/go" ]; do sleep 0.05; done\n'

        function init() { TestDrives.reset(); ToolsTesting.reset() }

        function open(access, format) {
            TestDrives.show([{ bsdName: "sdb1", name: "Stick", access: access, format: format || "NTFS",
                               nativeWritable: true }])
            ToolsTesting.openTool("check", TestDrives.model, "sdb1")
            return createTemporaryObject(sheet, scene)
        }
        function shown(view, name) { const item = findChild(view, name); return item !== null && item.visible }
        function visibleButtons(view) {
            return ["checkButton", "repairButton", "checkAgainButton", "cancelButton", "doneButton"]
                   .filter(name => shown(view, name))
        }
        function finish(view) { tryVerify(() => view.task.phase === "finished" || view.task.phase === "failed", 20000) }

        function test_idleText_data() {
            return [
                { tag: "APFS the system serves", access: "native", format: "APFS",
                  text: "The system checks the drive's APFS file system (it's unmounted for a moment). If it finds problems, it can repair them." },
                { tag: "NTFS", access: "readWrite", format: "NTFS",
                  text: "Tarsel checks the drive's NTFS structure without changing anything (it's unmounted for a moment). If it finds problems, it can fix the common ones: a damaged journal, a mismatched copy of the file table, a broken backup boot sector." },
            ]
        }
        function test_idleText(data) {
            const view = open(data.access, data.format)
            compare(findChild(findChild(view, "idleText"), "resultBody").text, data.text)
            compare(visibleButtons(view), ["checkButton", "cancelButton"])
            verify(!shown(view, "output"))
            compare(findChild(view, "sheetTitle").text, "Check & repair")
        }

        function test_aRunShowsItsStepsAndOutputThenTheResult() {
            ToolsTesting.writeScript("tarsel-ntfs", "echo 'Reading the boot sector'\n" + waitForGo
                                     + "echo 'The NTFS volume passed the check'\n")
            const view = open("readWrite")
            click(findChild(view, "checkButton"))
            tryCompare(findChild(view, "stepText"), "text", "Checking…")
            verify(shown(view, "stepRow"))
            compare(visibleButtons(view), [])
            tryVerify(() => shown(view, "output"))
            compare(view.task.lines.map(l => l.text), ["Reading the boot sector"])

            ToolsTesting.go()
            finish(view)
            compare(findChild(findChild(view, "result"), "statusTitle").text, "No problems found")
            compare(findChild(findChild(view, "result"), "resultBody").text, "The file system on Stick is in order.")
            compare(visibleButtons(view), ["checkAgainButton", "doneButton"])
            verify(!shown(view, "stepRow"))
            verify(shown(view, "output")) // the output stays after the run
            compare(ToolsTesting.log, "diskutil unmount sdb1\ntarsel-ntfs check /dev/sdb1\ndiskutil mount sdb1\n")

            // Check again: the output empties until the new run prints.
            ToolsTesting.writeScript("tarsel-ntfs", waitForGo.replace("/go", "/again")
                                     + "echo 'The NTFS volume passed the check'\n")
            click(findChild(view, "checkAgainButton"))
            tryCompare(view.task, "phase", "running")
            compare(view.task.lineCount, 0)
            verify(!shown(view, "output"))
            ToolsTesting.go("again")
            finish(view)
        }

        function test_results_data() {
            return [
                { tag: "problems found", script: "echo 'Problems found. A repair can fix them.'\nexit 1\n",
                  title: "Problems found", buttons: ["repairButton", "cancelButton"],
                  body: "A repair can fix them. Nothing has been changed yet. If the drive holds files you can't replace, copy them off first." },
                { tag: "hibernated", script: "echo 'Windows is hibernated. Shut Windows down completely (not Sleep or Hibernate), then try again.'\nexit 16\n",
                  title: "Windows is paused on this drive", buttons: ["checkAgainButton", "doneButton"],
                  body: "Windows hibernated (Fast Startup) instead of shutting down, so nothing on the drive may be changed yet. Connect it to the PC, start Windows, then hold Shift while you click Shut Down. Tarsel can open it read-only meanwhile." },
                { tag: "unreadable", script: "echo \"Tarsel couldn't read this volume's structure.\"\nexit 5\n",
                  title: "Couldn't finish", buttons: ["checkAgainButton", "doneButton"],
                  body: "Tarsel couldn't read the structure of Stick. A repair may help; if not, connect it to a Windows PC and run its check (chkdsk)." },
            ]
        }
        function test_results(data) {
            ToolsTesting.writeScript("tarsel-ntfs", data.script)
            const view = open("notMounted")
            click(findChild(view, "checkButton"))
            finish(view)
            const result = findChild(view, "result")
            compare(findChild(result, "statusTitle").text, data.title)
            compare(findChild(result, "resultBody").text, data.body)
            compare(visibleButtons(view), data.buttons)
            if (data.tag === "problems found") {
                compare(findChild(view, "cancelButton").text, "Not now")
                ToolsTesting.writeScript("tarsel-ntfs", "echo 'The NTFS volume was repaired.'\n")
                click(findChild(view, "repairButton"))
                finish(view)
                compare(findChild(result, "statusTitle").text, "Repaired")
                compare(findChild(result, "resultBody").text, "The problems are fixed. Windows will also run its own full check (chkdsk) the next time the drive is connected to a PC; Tarsel opens it normally meanwhile.")
            }
        }

        function test_theHelperTipFollowsThePasswordAndTheHelper() {
            ToolsTesting.setRoute("administratorPrompt")
            ToolsTesting.writeScript("tarsel-ntfs", "echo 'The NTFS volume passed the check'\n")
            const view = open("notMounted")
            verify(!shown(view, "helperTip"))
            click(findChild(view, "checkButton"))
            finish(view)
            compare(view.task.outcome, "clean")
            verify(view.task.askedForPassword)
            verify(shown(view, "helperTip"))
            compare(findChild(findChild(view, "helperTip"), "tipText").text,
                    "To skip the password next time, turn on Tarsel's background helper. It asks for your password once.")
            ToolsTesting.setHelperState("enabled")
            tryVerify(() => !shown(view, "helperTip"))
        }

        function test_aRunKeepsTheSheetOpen() {
            ToolsTesting.writeScript("tarsel-ntfs", waitForGo + "echo 'The NTFS volume passed the check'\n")
            TestDrives.show([{ bsdName: "sdb1", name: "Stick", access: "notMounted" }])
            const popup = createTemporaryObject(chooser, scene)
            ToolsTesting.openTool("check", TestDrives.model, "sdb1")
            tryVerify(() => popup.opened)
            const view = popup.sheet
            click(findChild(view, "checkButton"))
            tryCompare(view.task, "phase", "running")
            keyClick(Qt.Key_Escape)
            mouseClick(scene, 5, 5) // outside the sheet
            verify(popup.visible)
            compare(ToolsTesting.navigation.driveToolKind, "check")

            ToolsTesting.go()
            finish(view)
            keyClick(Qt.Key_Return)
            tryCompare(ToolsTesting.navigation, "driveToolKind", "")
            tryVerify(() => !popup.visible)
        }

        function test_theOutputFollowsItsLastLine() {
            const list = createTemporaryObject(output, scene)
            compare(list.contentY, 0)
            const lines = []
            for (let i = 0; i < 30; ++i)
                lines.push({ id: "l" + i, text: "line " + i })
            list.lines = lines
            tryVerify(() => list.maxContentY > 0 && list.contentY === list.maxContentY)
            lines.push({ id: "l30", text: "line 30" })
            const before = list.maxContentY
            list.lines = lines.slice()
            tryVerify(() => list.maxContentY > before && list.contentY === list.maxContentY)
        }
    }
}
