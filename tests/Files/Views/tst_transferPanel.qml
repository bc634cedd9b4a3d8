import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Files.Views
import Tarsel.Files.Views.Testing

// The transfer panel over jobs of a real transfer centre: what each row shows in each state, the
// three newest rows, the percentage and the bar's sliver, and the buttons.
Rectangle {
    id: scene
    width: 640
    height: 420
    color: Theme.background

    property var revealed: []

    Component {
        id: panelComponent
        TransferPanel {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            center: TransferTesting.center
            reveal: (urls, folder) => scene.revealed = scene.revealed.concat([{ urls: urls, folder: folder }])
        }
    }

    TestCase {
        name: "TransferPanel"
        when: windowShown

        function init() {
            TransferTesting.clear()
            scene.revealed = []
        }

        // The panel's rows of jobs still listed, top to bottom.
        function rowOf(panel, index) {
            let rows = []
            const listed = TransferTesting.center.jobs
            function collect(item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "transferRow" && child.job && listed.indexOf(child.job) >= 0)
                        rows.push(child)
                    collect(child)
                }
            }
            collect(panel)
            rows.sort((a, b) => a.mapToItem(panel, 0, 0).y - b.mapToItem(panel, 0, 0).y)
            return rows[index]
        }

        function test_states_data() {
            return [
                { tag: "preparing copy", kind: "copy", state: "preparing", symbol: "doc.on.doc",
                  percentage: false, tint: Theme.accent, status: Theme.textSecondary,
                  buttons: ["pauseButton", "stopButton"] },
                { tag: "running copy", kind: "copy", state: "running", symbol: "doc.on.doc",
                  percentage: true, tint: Theme.accent, status: Theme.textSecondary,
                  buttons: ["pauseButton", "stopButton"] },
                { tag: "running import", kind: "importMedia", state: "running",
                  symbol: "iphone.and.arrow.forward", percentage: true, tint: Theme.accent,
                  status: Theme.textSecondary, buttons: ["pauseButton", "stopButton"] },
                { tag: "running compress", kind: "compress", state: "running", symbol: "doc.zipper",
                  percentage: false, tint: Theme.accent, status: Theme.textSecondary,
                  buttons: ["stopButton"] },
                { tag: "finished", kind: "copy", state: "finished", symbol: "checkmark",
                  percentage: false, tint: Theme.green, status: Theme.textSecondary,
                  buttons: ["showButton", "closeButton"] },
                { tag: "cancelled", kind: "move", state: "cancelled", symbol: "doc.on.doc",
                  percentage: false, tint: Theme.textTertiary, status: Theme.textSecondary,
                  buttons: ["showButton", "closeButton"] },
                { tag: "failed", kind: "copy", state: "failed", symbol: "exclamationmark.triangle.fill",
                  percentage: false, tint: Theme.textTertiary, status: Theme.red,
                  buttons: ["showButton", "closeButton"] },
            ]
        }
        function test_states(data) {
            const panel = createTemporaryObject(panelComponent, scene)
            TransferTesting.addJob(data.kind, data.state, 1000, 250, ["/media/Backup/a"])
            tryCompare(panel, "rowCount", 1)
            tryVerify(() => rowOf(panel, 0) !== undefined)
            const row = rowOf(panel, 0)
            compare(row.tileSymbol, data.symbol)
            compare(findChild(row, "percentage").visible, data.percentage)
            verify(Qt.colorEqual(row.tint, data.tint), "bar tint")
            verify(Qt.colorEqual(findChild(row, "status").color, data.status), "status colour")
            for (const name of ["pauseButton", "stopButton", "showButton", "closeButton"])
                compare(findChild(row, name).visible, data.buttons.indexOf(name) >= 0, name)
            const bar = findChild(row, "bar").item
            if (data.kind === "compress")
                verify(bar.hasOwnProperty("segmentWidth"), "the indeterminate bar")
            else
                verify(Qt.colorEqual(bar.color, data.tint))
        }

        function test_threeNewestRows() {
            const panel = createTemporaryObject(panelComponent, scene)
            const oldest = TransferTesting.addJob("copy", "running", 10, 1)
            for (let i = 0; i < 3; ++i)
                TransferTesting.addJob("copy", "running", 10, 2)
            tryCompare(panel, "rowCount", 3)
            TransferTesting.center.stop(TransferTesting.center.jobs[0])
            tryCompare(panel, "rowCount", 3)
            tryVerify(() => rowOf(panel, 2) && rowOf(panel, 2).job === oldest)
        }

        function test_percentageAndSliver() {
            const panel = createTemporaryObject(panelComponent, scene)
            TransferTesting.addJob("copy", "running", 1000, 495)
            tryCompare(panel, "rowCount", 1)
            tryVerify(() => rowOf(panel, 0) !== undefined)
            const row = rowOf(panel, 0)
            compare(findChild(row, "percentage").text, "50%")
            TransferTesting.clear()
            // A stopped job at 0 %: its grey fill is a 6-point sliver over the track.
            TransferTesting.addJob("copy", "cancelled", 1000, 0)
            tryCompare(panel, "rowCount", 1)
            tryVerify(() => rowOf(panel, 0) !== undefined)
            const bar = findChild(rowOf(panel, 0), "bar").item
            tryCompare(findChild(bar, "progressFill"), "width", 6)
            tryCompare(rowOf(panel, 0), "opacity", 1) // faded in
            waitForRendering(panel)
            const image = grabImage(scene)
            const at = bar.mapToItem(scene, 0, 0)
            const sliver = image.pixel(at.x + 3, at.y + 3)
            const track = image.pixel(at.x + bar.width - 4, at.y + 3)
            verify(Qt.colorEqual(track, Theme.track), "the track at the end: " + track)
            verify(Math.abs(sliver.r - Theme.textTertiary.r) < 0.05
                   && Math.abs(sliver.g - Theme.textTertiary.g) < 0.05, "the sliver: " + sliver)
        }

        function test_buttons() {
            const panel = createTemporaryObject(panelComponent, scene)
            const running = TransferTesting.addJob("copy", "running", 10, 1)
            tryCompare(panel, "rowCount", 1)
            tryVerify(() => rowOf(panel, 0) !== undefined)
            let row = rowOf(panel, 0)
            const pause = findChild(row, "pauseButton")
            compare(pause.symbol, "pause.fill")
            compare(pause.help, "Pause")
            mouseClick(pause)
            compare(running.isPaused, true)
            compare(pause.symbol, "play.fill")
            compare(pause.help, "Resume")
            mouseClick(pause)
            compare(running.isPaused, false)
            mouseClick(findChild(row, "stopButton"))
            tryCompare(panel, "rowCount", 0)

            TransferTesting.addJob("copy", "finished", 10, 10, ["/media/Backup/a", "/media/Backup/b"])
            tryCompare(panel, "rowCount", 1)
            tryVerify(() => rowOf(panel, 0) !== undefined)
            row = rowOf(panel, 0)
            mouseClick(findChild(row, "showButton"))
            compare(scene.revealed.length, 1)
            compare(scene.revealed[0].urls.length, 2)
            compare(scene.revealed[0].folder.toString(), "file:///media/Backup")
            tryCompare(panel, "rowCount", 0)

            TransferTesting.addJob("copy", "finished", 10, 10)
            tryCompare(panel, "rowCount", 1)
            tryVerify(() => rowOf(panel, 0) !== undefined)
            compare(findChild(rowOf(panel, 0), "showButton").visible, false) // nothing arrived
        }
    }
}
