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
        id: chooser
        DriveToolSheetContent {
            navigation: ToolsTesting.navigation
            drives: TestDrives.model
            helper: ToolsTesting.helper
            fileSystem: ToolsTesting.fileSystem
        }
    }
    Component { id: reportView; HealthReportView { width: 432 } }

    TestCase {
        name: "HealthSheet"
        when: windowShown

        readonly property string waitForGo: 'while [ ! -e "$TOOLS_DIR/go" ]; do sleep 0.05; done\n'

        function init() { TestDrives.reset(); ToolsTesting.reset() }

        // A diskutil that, once the test says go, prints the SMART status and media name.
        function answer(status, media) {
            ToolsTesting.writeScript("diskutil", waitForGo + "cat <<'EOF'\n"
                + '<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>'
                + "<key>SMARTStatus</key><string>" + status + "</string>"
                + "<key>MediaName</key><string>" + media + "</string></dict></plist>\nEOF\n")
        }
        // The sheet as the main window shows it, for an unmounted drive whose disk is busy: health
        // is open to every drive.
        function open() {
            TestDrives.show([{ bsdName: "sdb1", name: "Stick", access: "notMounted", total: 32e9,
                               media: "Listed Stick" }])
            TestDrives.setMaintenance("sdb1")
            const popup = createTemporaryObject(chooser, scene)
            ToolsTesting.openTool("health", TestDrives.model, "sdb1")
            tryVerify(() => popup.opened)
            return popup
        }
        function shown(view, name) { const item = findChild(view, name); return item !== null && item.visible }
        function value(view, label) { return findChild(findChild(view, "row_" + label), "value") }
        function mark(view, label) { return findChild(findChild(view, "row_" + label), "mark") }

        function test_waitsThenShowsWhatTheDriveSays() {
            answer("Verified", "Test Stick")
            const popup = open()
            const view = popup.sheet
            compare(view.objectName, "healthSheet")
            compare(findChild(view, "sheetTitle").text, "Disk health")
            compare(findChild(view, "driveLine").text, "Stick · NTFS · 32 GB")
            verify(shown(view, "waitingRow"))
            verify(!shown(view, "reportView"))

            ToolsTesting.go()
            tryVerify(() => shown(view, "reportView"), 20000)
            verify(!shown(view, "waitingRow"))
            compare(findChild(view, "headline").text, "Healthy")
            compare(findChild(view, "explanation").text,
                    "The drive's own self-check passes. It doesn't share more detail with your computer.")
            const dot = findChild(view, "verdictDot")
            compare(dot.color, Theme.green)
            verify(dot.glow)
            verify(shown(view, "table"))
            compare(value(view, "Model").text, "Test Stick")
            compare(value(view, "SMART status").text, "Verified")
            verify(!mark(view, "SMART status").visible)
            // The whole disk was asked about.
            verify(ToolsTesting.log.indexOf("diskutil info -plist sdb\n") >= 0)
            // The report is shown as drawn: the dot is green.
            // The sheet lies over the scene, in the window's overlay.
            const centre = dot.mapToItem(null, dot.width / 2, dot.height / 2)
            verify(Qt.colorEqual(grabImage(scene).pixel(centre.x, centre.y), Theme.green))

            keyClick(Qt.Key_Return)
            tryCompare(ToolsTesting.navigation, "driveToolKind", "")
            tryVerify(() => !popup.visible)
        }

        function test_unavailableHealthDataShowsNoTable() {
            answer("Not Supported", "Test Stick")
            const view = open().sheet
            ToolsTesting.go()
            tryVerify(() => shown(view, "reportView"), 20000)
            compare(findChild(view, "headline").text, "Health data isn't available for this drive")
            verify(!shown(view, "table"))
            const dot = findChild(view, "verdictDot")
            compare(dot.color, Theme.textTertiary)
            verify(!dot.glow)
        }

        function test_doneClosesAtOnceWhileTheReportIsBuilt_data() {
            return [{ tag: "Done", key: 0 }, { tag: "Escape", key: Qt.Key_Escape },
                    { tag: "Return", key: Qt.Key_Return }]
        }
        function test_doneClosesAtOnceWhileTheReportIsBuilt(data) {
            answer("Verified", "Test Stick")
            const popup = open()
            verify(shown(popup.sheet, "waitingRow"))
            if (data.key)
                keyClick(data.key)
            else
                mouseClick(findChild(popup.sheet, "doneButton"))
            tryCompare(ToolsTesting.navigation, "driveToolKind", "")
            tryVerify(() => !popup.visible)
            ToolsTesting.go() // the report that still comes is shown nowhere
        }

        function test_aLogsTableWithItsMarks() {
            const longModel = "Extremely Long Model Name Of A Drive That Will Not Fit 4TB"
            const view = createTemporaryObject(reportView, scene,
                                               { report: ToolsTesting.nvmeReport(70, 100, longModel, "Failing") })
            compare(findChild(view, "headline").text, "This drive needs attention")
            compare(findChild(view, "verdictDot").color, Theme.red)
            const labels = ["Model", "Temperature", "Life left", "Spare blocks", "Data errors",
                            "Data written", "Powered on", "Unsafe shutdowns", "SMART status"]
            let previous = -1
            for (const label of labels) {
                const row = findChild(view, "row_" + label)
                verify(row !== null, label)
                verify(row.mapToItem(view, 0, 0).y > previous, label + " in order")
                previous = row.mapToItem(view, 0, 0).y
            }
            compare(value(view, "Powered on").text, "408 hours (17 days)")
            const marks = { "Model": "", "Temperature": Theme.amber, "Life left": Theme.red,
                            "Spare blocks": "", "SMART status": Theme.red }
            for (const label in marks) {
                compare(mark(view, label).visible, marks[label] !== "", label)
                if (marks[label] !== "")
                    compare(mark(view, label).color, marks[label], label)
            }

            // The model is shortened in its middle, and copied whole.
            const model = value(view, "Model")
            compare(model.elide, Text.ElideMiddle)
            verify(model.truncated)
            compare(model.text, longModel)
            verify(model.width < model.implicitWidth)
            mouseClick(findChild(view, "row_Model"))
            keyClick(Qt.Key_C, Qt.ControlModifier)
            compare(ToolsTesting.clipboardText(), longModel)
            mouseClick(findChild(view, "row_Powered on"), 5, 5, Qt.RightButton)
            const menu = findChild(findChild(view, "row_Powered on"), "valueMenu")
            tryVerify(() => menu.opened)
            findChild(menu, "copyValue").triggered()
            compare(ToolsTesting.clipboardText(), "408 hours (17 days)")
        }
    }
}
