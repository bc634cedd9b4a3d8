import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views
import Tarsel.Files.Views.Testing

// Drops at the window, as the window system delivers them (a real QMimeData): the table's outline
// against a folder row's highlight, a read-only browser, the phone format, lines that are no
// local files, and names that must reach the transfer centre as they are.
Rectangle {
    id: scene
    width: 700
    height: 400
    color: Theme.background

    Component {
        id: tableComponent
        FileTableView { anchors.fill: parent }
    }
    Component {
        id: gridComponent
        FileGridView { anchors.fill: parent }
    }

    TestCase {
        name: "Drops"
        when: windowShown

        function init() { ViewsTesting.takeWarnings() }

        function cleanup() { compare(ViewsTesting.takeWarnings(), []) }

        function make(component, entries, writable, shown) {
            tryVerify(() => scene.children.length <= 1, 5000, "the last test's views are gone")
            const path = ViewsTesting.makeFolder(entries)
            const browser = ViewsTesting.browser(path, writable)
            verify(ViewsTesting.waitLoaded(browser, shown === undefined ? entries.length : shown))
            const view = createTemporaryObject(component, scene, { model: browser })
            waitForRendering(view)
            ViewsTesting.clearTransfers()
            ViewsTesting.modifiers = 0
            return { view: view, browser: browser, path: path }
        }
        function outside(names) {
            const folder = ViewsTesting.makeFolder(names)
            return names.map((name) => ViewsTesting.url(folder + "/" + name))
        }
        function rowPoint(table, row) {
            return table.table.mapToItem(null, 200, row * 28 + 13)
        }
        readonly property int copyMove: Qt.CopyAction | Qt.MoveAction

        function test_emptyAreaOutlinesTheTableAFolderRowLightsUp() {
            const made = make(tableComponent, ["folder/", "file.txt"], true)
            const table = made.view
            const urls = outside(["in.txt"])
            const below = table.mapToItem(null, 200, table.height - 20)
            // tmpfs to tmpfs: a move.
            compare(ViewsTesting.dragTo(table.Window.window, below.x, below.y, urls, copyMove),
                    Qt.MoveAction)
            verify(table.showsDropOutline)
            compare(table.dropRow, -1)
            waitForRendering(table)
            let image = grabImage(table)
            const edge = image.pixel(1, table.height / 2)
            verify(edge.r > 0.8 && edge.g < 0.5, "accent outline " + edge)
            // Over the folder row: the row lights up instead of the table.
            const row = rowPoint(table, 0)
            ViewsTesting.dragTo(table.Window.window, row.x, row.y, urls, copyMove)
            verify(!table.showsDropOutline)
            compare(table.dropRow, 0)
            // Over the file row: the shown folder again.
            const fileRow = rowPoint(table, 1)
            ViewsTesting.dragTo(table.Window.window, fileRow.x, fileRow.y, urls, copyMove)
            verify(table.showsDropOutline)
            ViewsTesting.leave(table.Window.window)
            verify(!table.showsDropOutline)
            // Dropped on the folder row: one transfer into that folder.
            ViewsTesting.modifiers = Qt.ControlModifier
            compare(ViewsTesting.dropAt(table.Window.window, row.x, row.y, urls, copyMove), Qt.CopyAction)
            tryCompare(ViewsTesting.transfers(), "length", 1)
            const call = ViewsTesting.transfers()[0]
            compare(call.destination, made.path + "/folder")
            compare(call.urls, [urls[0].toString().replace("file://", "")])
            compare(call.move, false)
        }

        function test_readOnlyNeitherLightsNorTakes() {
            const made = make(tableComponent, ["folder/"], false)
            const point = rowPoint(made.view, 0)
            compare(ViewsTesting.dropAt(made.view.Window.window, point.x, point.y,
                                        outside(["x.txt"]), copyMove), Qt.IgnoreAction)
            verify(!made.view.showsDropOutline)
            compare(made.view.dropRow, -1)
            ViewsTesting.phonePending = true
            const before = ViewsTesting.phoneDrops.length
            ViewsTesting.dropAt(made.view.Window.window, point.x, point.y, [], Qt.CopyAction, true)
            compare(ViewsTesting.phoneDrops.length, before)
            ViewsTesting.phonePending = false
            compare(ViewsTesting.transfers().length, 0)
        }

        function test_phoneDrops() {
            const made = make(tableComponent, ["folder/"], true)
            const point = rowPoint(made.view, 0)
            const window = made.view.Window.window
            // Without a pending phone drag the format alone is refused.
            compare(ViewsTesting.dropAt(window, point.x, point.y, [], Qt.CopyAction, true), Qt.IgnoreAction)
            ViewsTesting.phonePending = true
            compare(ViewsTesting.dropAt(window, point.x, point.y, [], Qt.CopyAction, true), Qt.CopyAction)
            compare(ViewsTesting.phoneDrops[ViewsTesting.phoneDrops.length - 1], made.path + "/folder")
            compare(ViewsTesting.transfers().length, 0)
        }

        function test_onlyLocalFilesCount() {
            const made = make(tableComponent, ["folder/"], true)
            const point = made.view.mapToItem(null, 200, made.view.height - 20)
            const window = made.view.Window.window
            compare(ViewsTesting.dropAt(window, point.x, point.y, [], copyMove, false,
                                        "# a comment\r\nhttp://example.com/x.txt\r\n"), Qt.IgnoreAction)
            const file = outside(["kept.txt"])[0]
            compare(ViewsTesting.dropAt(window, point.x, point.y, [], copyMove, false,
                                        "# a comment\r\n" + file + "\r\nhttp://example.com/y\r\n"),
                    Qt.MoveAction)
            tryCompare(ViewsTesting.transfers(), "length", 1)
            compare(ViewsTesting.transfers()[0].urls.length, 1)
        }

        function test_namesReachTheCentreIntact() {
            const made = make(gridComponent, ["folder/"], true)
            const names = ["line\nbreak.txt", "$(touch x).txt", "-rf", "<img src=x>.txt"]
            const urls = outside(names)
            const grid = made.view
            const point = grid.mapToItem(null, grid.width - 30, grid.height - 30)
            compare(ViewsTesting.dropAt(grid.Window.window, point.x, point.y, urls, copyMove),
                    Qt.MoveAction)
            tryCompare(ViewsTesting.transfers(), "length", 1)
            const call = ViewsTesting.transfers()[0]
            compare(call.destination, made.path)
            for (let i = 0; i < names.length; ++i)
                verify(call.urls[i].endsWith("/" + names[i]), call.urls[i])
            verify(!ViewsTesting.exists(made.path + "/x"))
        }

        // A drop from another program may land without its files (only the drag's hovering read
        // them): the files read while it hovered are the ones dropped, on a table and on a tile.
        function test_filesReadWhileHoveringAreDropped_data() {
            return [{ tag: "table", grid: false }, { tag: "folder tile", grid: true }]
        }
        function test_filesReadWhileHoveringAreDropped(data) {
            const made = make(data.grid ? gridComponent : tableComponent, ["folder/", "file.txt"], true)
            const view = made.view
            const target = data.grid ? findChild(view, "tile_0") : view
            const point = data.grid ? target.mapToItem(null, target.width / 2, target.height / 2)
                                    : view.mapToItem(null, 200, view.height - 20)
            const urls = outside(["in.txt"])
            ViewsTesting.modifiers = Qt.ControlModifier
            compare(ViewsTesting.dragTo(view.Window.window, point.x, point.y, urls, copyMove), Qt.CopyAction)
            compare(ViewsTesting.dropWithoutFiles(view.Window.window, point.x, point.y, copyMove), Qt.CopyAction)
            const calls = ViewsTesting.transfers()
            compare(calls.length, 1)
            compare(calls[0].urls, [urls[0].toString().replace("file://", "")])
            compare(calls[0].destination, made.path + (data.grid ? "/folder" : ""))
            compare(calls[0].move, false)
            // A new drag starts afresh: a drop with no files and no hovering takes nothing.
            ViewsTesting.clearTransfers()
            ViewsTesting.dragTo(view.Window.window, point.x, point.y, [], copyMove)
            compare(ViewsTesting.dropWithoutFiles(view.Window.window, point.x, point.y, copyMove), Qt.IgnoreAction)
            compare(ViewsTesting.transfers().length, 0)
        }

        function test_gridFolderTileTakesTheDrop() {
            const made = make(gridComponent, ["folder/", "file.txt"], true)
            const grid = made.view
            const tile = findChild(grid, "tile_0")
            const point = tile.mapToItem(null, tile.width / 2, tile.height / 2)
            ViewsTesting.modifiers = Qt.ControlModifier
            ViewsTesting.dragTo(grid.Window.window, point.x, point.y, outside(["a.txt"]), copyMove)
            verify(tile.isDropTarget)
            verify(!grid.isDropTarget)
            ViewsTesting.leave(grid.Window.window)
            verify(!tile.isDropTarget)
        }
    }
}
