import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views
import Tarsel.Files.Views.Testing

// Side by side: the widths of the two sides, divider drags and double clicks, the copy-across
// titles, and the header drag that swaps the sides (springs back short of 120 points).
Rectangle {
    id: scene
    width: 1201
    height: 500
    color: Theme.background

    Component {
        id: workspaceComponent
        QtObject {
            property QtObject primary
            property QtObject secondary
            property bool secondaryIsActive: false
            property int swaps: 0
            function prepareSecondary() {}
            function swapPanes(navigation) { ++swaps }
            function rootList() { return [] }
            function openInSecondary(id) {}
            function driveNameOf(browser) { return "" }
        }
    }
    Component {
        id: viewComponent
        SideBySideView { anchors.fill: parent }
    }
    Component {
        id: copyComponent
        CopyAcross {}
    }

    TestCase {
        name: "SideBySide"
        when: windowShown

        function init() { ViewsTesting.takeWarnings() }

        function cleanup() { compare(ViewsTesting.takeWarnings(), []) }

        function test_widths_data() {
            return [
                { tag: "1201 at 0.5", width: 1201, split: 0.5, left: 600 },
                { tag: "0.1 of 1000", width: 1001, split: 0.1, left: 300 },
                { tag: "0.9 of 1000", width: 1001, split: 0.9, left: 700 },
                { tag: "500 wide", width: 500, split: 0.9, left: 249.5 },
            ]
        }
        function test_widths(data) {
            compare(SideBySideRules.leftWidth(data.width, data.split), data.left)
        }

        function test_dividerDrags() {
            compare(SideBySideRules.splitAfterDrag(1001, 0.5, 150), 0.65)
            compare(SideBySideRules.splitAfterDrag(500, 0.8, 40), 0.5)
            SideBySideRules.split = NaN
            compare(SideBySideRules.split, 0.5, "not a finite number: half")
            const made = makeView()
            const divider = findChild(made.view, "divider")
            const at = divider.mapToItem(scene, divider.width / 2, 100)
            mouseDrag(scene, at.x, at.y, 150, 0, Qt.LeftButton, Qt.NoModifier, 10)
            tryVerify(() => Math.abs(SideBySideRules.split - 0.625) < 0.01, 5000,
                      "split after a 150-point drag of 1,200: " + SideBySideRules.split)
            mouseDoubleClickSequence(divider, divider.width / 2, 100)
            tryCompare(SideBySideRules, "split", 0.5)
        }

        function makeView() {
            const path = ViewsTesting.makeFolder(["a.txt", "b.txt", "c.txt"])
            const other = ViewsTesting.makeFolder([])
            const workspace = createTemporaryObject(workspaceComponent, scene, {
                primary: ViewsTesting.browser(path, true),
                secondary: ViewsTesting.browser(other, true),
            })
            verify(ViewsTesting.waitLoaded(workspace.primary, 3))
            const view = createTemporaryObject(viewComponent, scene, { workspace: workspace })
            waitForRendering(view)
            return { view: view, workspace: workspace, path: path, other: other }
        }

        function test_headerDragsSwapFrom120() {
            SideBySideRules.split = 0.5
            const made = makeView()
            const left = findChild(made.view, "leftPane")
            const header = findChild(left, "paneHeader")
            const start = header.mapToItem(scene, 100, 22)
            for (const [distance, swaps] of [[119, 0], [120, 1]]) {
                mousePress(scene, start.x, start.y)
                for (let step = 1; step <= 10; ++step)
                    mouseMove(scene, start.x + distance * step / 10, start.y)
                mouseRelease(scene, start.x + distance, start.y)
                compare(made.workspace.swaps, swaps, "after " + distance)
                tryCompare(left, "swapDrag", 0)
            }
            // Pulled away from the other side: no shadow, no offset, no swap.
            mousePress(scene, start.x + 200, start.y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(scene, start.x + 200 - step * 13, start.y)
            verify(left.swapDrag < -100)
            verify(!findChild(left, "swapShadow").visible)
            compare(left.z, 0)
            mouseRelease(scene, start.x + 70, start.y)
            compare(made.workspace.swaps, 1)
            tryCompare(left, "swapDrag", 0)
            // The right pane pulled 130 points left: outline, shadow, above the left pane.
            const right = findChild(made.view, "rightPane")
            const rightHeader = findChild(right, "paneHeader")
            const from = rightHeader.mapToItem(scene, 300, 22)
            mousePress(scene, from.x, from.y)
            for (let step = 1; step <= 13; ++step)
                mouseMove(scene, from.x - step * 10, from.y)
            verify(findChild(right, "swapOutline").visible)
            verify(findChild(right, "swapShadow").visible)
            compare(right.z, 2)
            mouseRelease(scene, from.x - 130, from.y)
            tryCompare(right, "swapDrag", 0)
            verify(!findChild(right, "swapOutline").visible)
            verify(!findChild(right, "swapShadow").visible)
        }

        function test_copyAcrossTitles() {
            compare(SideBySideRules.copyTitle(3, true, "Photos"), "Copy 3 items to Photos")
            compare(SideBySideRules.copyTitle(0, true, "Photos"), "Copy to Photos")
            compare(SideBySideRules.copyTitle(2, false, "Photos"), "Photos is read-only")
            compare(SideBySideRules.copyTitle(1, true, ""), "Copy 1 item to the other side")
            compare(SideBySideRules.copyTitle(0, true, ""), "Copy to the other side")
            compare(SideBySideRules.copyTitle(0, false, ""), "the other side is read-only")
            const made = makeView()
            made.workspace.primary.selectAll()
            const button = createTemporaryObject(copyComponent, scene, { workspace: made.workspace })
            tryCompare(button, "count", 3)
            // It counts what is picked and shown: a search hides two, ending it shows them again.
            made.workspace.primary.query = "b"
            tryCompare(button, "count", 1)
            made.workspace.primary.query = ""
            tryCompare(button, "count", 3)
            const name = made.other.substring(made.other.lastIndexOf("/") + 1)
            compare(button.text, "Copy 3 items to " + name)
            // The arrow is a symbol after the title going right, before it going left.
            const arrowAfter = findChild(button, "arrowRight"), arrowBefore = findChild(button, "arrowLeft")
            const title = findChild(button, "copyTitle")
            verify(arrowAfter.visible && !arrowBefore.visible)
            compare(arrowAfter.text, Symbols.glyph("arrow.right"))
            tryVerify(() => arrowAfter.x > title.x + title.width, 5000, "the arrow after the title")
            verify(button.enabled)
            ViewsTesting.clearTransfers()
            button.clicked()
            tryCompare(ViewsTesting.transfers(), "length", 1)
            compare(ViewsTesting.transfers()[0].destination, made.other)
            compare(ViewsTesting.transfers()[0].move, false)
            made.workspace.secondaryIsActive = true
            tryCompare(button, "count", 0)
            verify(!button.enabled)
            verify(button.text.startsWith("Copy to "))
            tryVerify(() => arrowBefore.visible && !arrowAfter.visible)
            tryVerify(() => arrowBefore.x + arrowBefore.width < title.x, 5000, "the arrow before the title")
        }
    }
}
