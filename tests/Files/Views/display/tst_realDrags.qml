import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views
import Tarsel.Files.Views.Testing

// Real drags through a real window on an X server, by xdotool: from one list table to the other
// a plain drag copies and a Shift drag moves; from another program that offers only Copy, a
// copy. The keys are the X server's, read when the drop happens, as in the app.
Rectangle {
    id: scene
    width: 800
    height: 460
    color: Theme.background

    Component {
        id: tableComponent
        FileTableView {}
    }

    TestCase {
        name: "RealDrags"
        when: windowShown

        function initTestCase() {
            if (!DisplayDriver.available())
                skip("needs xdotool on an X server")
            DisplayDriver.useWindowSystemKeys()
        }
        function init() {
            ViewsTesting.takeWarnings()
            ViewsTesting.clearTransfers()
        }
        function cleanup() {
            tryVerify(() => !DisplayDriver.running, 40000, "the driver is done: " + DisplayDriver.error)
            compare(ViewsTesting.takeWarnings(), [])
        }

        function makeTables() {
            const from = ViewsTesting.makeFolder(["a.txt|a", "b.txt|b"])
            const to = ViewsTesting.makeFolder(["c.txt|c"])
            const left = ViewsTesting.browser(from, true)
            const right = ViewsTesting.browser(to, true)
            verify(ViewsTesting.waitLoaded(left, 2))
            verify(ViewsTesting.waitLoaded(right, 1))
            const leftTable = createTemporaryObject(tableComponent, scene,
                                                    { model: left, x: 0, width: 395, height: scene.height })
            const rightTable = createTemporaryObject(tableComponent, scene,
                                                     { model: right, x: 405, width: 395, height: scene.height })
            waitForRendering(rightTable)
            return { from: from, to: to, left: leftTable, right: rightTable }
        }
        // A point of `item` on the screen, as xdotool arguments.
        function screen(item, x, y) {
            const point = item.mapToGlobal(x, y)
            return [String(Math.round(point.x)), String(Math.round(point.y))]
        }
        // Press on the first row of `tables.left`, drag it over the empty part of
        // `tables.right`, and let go there, with Shift held when `shift`.
        function dragRow(tables, shift) {
            const press = screen(tables.left, 60, 28 + 13)
            const over = screen(tables.right, 200, 300)
            const overNext = screen(tables.right, 210, 310)
            const steps = [
                { xdotool: ["mousemove"].concat(press) },
                { xdotool: ["mousedown", "1", "mousemove_relative", "--", "8", "0",
                            "mousemove_relative", "--", "8", "0"] },
                { drag: true, xdotool: ["mousemove"].concat(over) },
                { xdotool: ["mousemove"].concat(overNext) },
                { object: findChild(tables.right, "tableDrop"), property: "containsDrag", value: true,
                  xdotool: shift ? ["keydown", "shift"] : ["mousemove"].concat(overNext) },
                { xdotool: ["mouseup", "1"] },
                { drag: false, xdotool: shift ? ["keyup", "shift"] : ["mousemove"].concat(overNext) },
            ]
            DisplayDriver.drive(steps)
            tryVerify(() => !DisplayDriver.running, 40000, "the drag is done: " + DisplayDriver.error)
            tryVerify(() => ViewsTesting.transfers().length === 1, 10000, "one transfer")
        }

        function test_tableToTable_data() {
            return [
                { tag: "plain drag copies", shift: false, move: false },
                { tag: "Shift drag moves", shift: true, move: true },
            ]
        }
        function test_tableToTable(data) {
            const tables = makeTables()
            dragRow(tables, data.shift)
            const transfer = ViewsTesting.transfers()[0]
            compare(transfer.urls, [tables.from + "/a.txt"])
            compare(transfer.destination, tables.to)
            compare(transfer.move, data.move)
        }

        function test_copyOnlyProgramCopies() {
            const tables = makeTables()
            const source = ViewsTesting.makeFolder(["d.txt|d"])
            // Its window lies beside ours on the screen, not over it.
            const corner = scene.mapToGlobal(scene.width + 10, 20)
            DisplayDriver.startProgram(DisplayDriver.programFolder() + "/files_views_copy_source",
                                       [String(Math.round(corner.x)), String(Math.round(corner.y)),
                                        source + "/d.txt"])
            const press = [String(Math.round(corner.x + 60)), String(Math.round(corner.y + 60))]
            const over = screen(tables.right, 200, 300)
            const overNext = screen(tables.right, 210, 310)
            DisplayDriver.drive([
                { output: "ready", xdotool: ["mousemove"].concat(press) },
                { xdotool: ["mousedown", "1", "mousemove_relative", "--", "8", "0",
                            "mousemove_relative", "--", "8", "0"] },
                { output: "dragging", xdotool: ["mousemove"].concat(over) },
                { xdotool: ["mousemove"].concat(overNext) },
                { object: findChild(tables.right, "tableDrop"), property: "containsDrag", value: true,
                  xdotool: ["mouseup", "1"] },
            ])
            tryVerify(() => DisplayDriver.programOutput().indexOf("done copy") >= 0, 40000,
                      "the program's drag ends as a copy: " + DisplayDriver.programOutput() + " "
                      + DisplayDriver.error)
            tryVerify(() => ViewsTesting.transfers().length === 1, 10000, "one transfer")
            const transfer = ViewsTesting.transfers()[0]
            compare(transfer.urls, [source + "/d.txt"])
            compare(transfer.destination, tables.to)
            compare(transfer.move, false)
        }
    }
}
