import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Tools
import Tarsel.Drives.Testing
import Tarsel.Tools.Testing

Item {
    id: scene
    width: 720
    height: 700

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component {
        id: sheet
        SpeedTestSheet {
            drive: ToolsTesting.navigation.driveToolDrive
            facts: ToolsTesting.navigation.driveToolFacts
            drives: TestDrives.model
        }
    }

    SheetTestCase {
        name: "SpeedTestSheet"
        when: windowShown

        function init() { TestDrives.reset(); ToolsTesting.reset(); ToolsTesting.useSmallSpeedTests(false) }

        function open(access, folder) {
            TestDrives.show([{ bsdName: "sdb1", name: "Stick", access: access, nativeWritable: true,
                               free: 300 * 1024 * 1024, mountPoint: folder }])
            ToolsTesting.openTool("speed", TestDrives.model, "sdb1")
            return createTemporaryObject(sheet, scene)
        }
        function shown(view, name) { const item = findChild(view, name); return item !== null && item.visible }
        function finish(view) { tryVerify(() => view.test.phase === "finished" || view.test.phase === "failed", 20000) }

        function test_theIdleParagraphFollowsTheAccess_data() {
            return [
                { tag: "read and write", access: "readWrite", writes: true },
                { tag: "native writable", access: "native", writes: true },
                { tag: "read-only", access: "readOnlyTarsel", writes: false },
            ]
        }
        function test_theIdleParagraphFollowsTheAccess(data) {
            const view = open(data.access, ToolsTesting.makeFolder("idle"))
            compare(findChild(view, "idleText").text.indexOf(data.writes ? "Tarsel writes a test file" : "This drive is read-only"), 0)
            verify(findChild(view, "startButton").primary)
            verify(!findChild(view, "doneButton").primary)
            verify(!shown(view, "stopButton"))
        }

        function test_aWriteTestShowsItsProgressThenBothSpeeds() {
            ToolsTesting.useSmallSpeedTests(true)
            const folder = ToolsTesting.makeFolder("write")
            const view = open("readWrite", folder)
            click(findChild(view, "startButton"))
            compare(view.test.phase, "writing")
            verify(shown(view, "progressBlock"))
            compare(findChild(view, "liveSpeed").text, "…")
            compare(findChild(view, "progressBar").fraction, 0)
            compare(findChild(view, "passLabel").text, "Writing")
            verify(shown(view, "stopButton"))
            verify(!shown(view, "startButton"))

            ToolsTesting.go()
            finish(view)
            verify(shown(view, "tile_write"))
            verify(shown(view, "tile_read"))
            compare(findChild(findChild(view, "tile_read"), "tileLabel").text, "READ")
            verify(findChild(view, "measured").text.endsWith("; the test file is deleted."))
            compare(findChild(view, "startButton").text, "Test again")
            verify(!findChild(view, "startButton").primary)
            verify(findChild(view, "doneButton").primary)
            compare(ToolsTesting.entries(folder), 0)
        }

        function test_aReadOnlyTestReadsExistingFiles() {
            const folder = ToolsTesting.makeFolder("read")
            ToolsTesting.writeFile(folder + "/film.mkv", 4 * 1024 * 1024)
            const view = open("readOnlyTarsel", folder)
            click(findChild(view, "startButton"))
            finish(view)
            verify(!shown(view, "tile_write"))
            compare(findChild(findChild(view, "tile_read"), "tileLabel").text, "READ (EXISTING FILES)")
            verify(findChild(view, "measured").text.endsWith(" of data."))
            compare(ToolsTesting.entries(folder), 1)
        }

        function test_aFailureOffersStartAgain() {
            const view = open("readOnlyTarsel", ToolsTesting.makeFolder("empty"))
            click(findChild(view, "startButton"))
            finish(view)
            verify(shown(view, "failure"))
            compare(findChild(view, "failureText").text,
                    "There aren't enough files on this drive to measure its read speed (at least 32 MB is needed).")
            compare(findChild(view, "startButton").text, "Start")
            verify(findChild(view, "startButton").primary)
        }

        function test_escapeStopsARunningTestAndItsFileGoes() {
            ToolsTesting.useSmallSpeedTests(true)
            const folder = ToolsTesting.makeFolder("stop")
            const view = open("readWrite", folder)
            click(findChild(view, "startButton"))
            tryVerify(() => ToolsTesting.entries(folder) === 1) // the test file, before its first block
            keyClick(Qt.Key_Escape)
            compare(view.test.phase, "idle")
            compare(view.test.liveSpeed, 0)
            ToolsTesting.go()
            tryVerify(() => ToolsTesting.entries(folder) === 0)
            compare(view.test.phase, "idle")
        }
    }
}
