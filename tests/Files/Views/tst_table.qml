import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views
import Tarsel.Files.Views.Testing

// The list table over real folders: columns by width, rows and their texts, selection by click
// and keys, the table's exact key bindings, inline rename.
Rectangle {
    id: scene
    width: 800
    height: 500
    color: Theme.background

    Component {
        id: tableComponent
        FileTableView { anchors.fill: parent }
    }

    TestCase {
        name: "Table"
        when: windowShown

        function init() { ViewsTesting.takeWarnings() }

        // No thumbnail is still being made when a test ends.
        function cleanup() {
            tryVerify(() => ViewsTesting.thumbnailsPending() === 0, 20000, "thumbnails done")
            compare(ViewsTesting.takeWarnings(), [])
        }

        function makeTable(entries, properties, shown) {
            tryVerify(() => scene.children.length <= 1, 5000, "the last test's views are gone")
            const path = ViewsTesting.makeFolder(entries)
            const browser = ViewsTesting.browser(path, true)
            verify(ViewsTesting.waitLoaded(browser, shown === undefined ? entries.length : shown))
            const table = createTemporaryObject(tableComponent, scene,
                                                Object.assign({ model: browser }, properties || {}))
            table.forceActiveFocus()
            waitForRendering(table)
            return { table: table, browser: browser, path: path }
        }
        function rowCenter(table, row) {
            return table.table.mapToItem(table, 60, row * 28 + 13 - table.table.contentY)
        }

        function test_compactColumnsFollowTheWidth_data() {
            return [
                { tag: "489", width: 489, shown: [true, false, true, false] },
                { tag: "490", width: 490, shown: [true, true, true, false] },
                { tag: "649", width: 649, shown: [true, true, true, false] },
                { tag: "650", width: 650, shown: [true, true, true, true] },
                { tag: "200", width: 200, shown: [true, false, true, false] },
            ]
        }
        function test_compactColumnsFollowTheWidth(data) {
            const made = makeTable(["a.txt"], { compact: true })
            made.table.anchors.fill = undefined
            made.table.width = data.width
            for (let c = 0; c < 4; ++c)
                compare(made.table.columnWidth(c) > 0, data.shown[c], "column " + c)
            verify(made.table.widths[0] >= 140, "Name is at least 140 wide")
        }

        // The Name column takes the width the others leave: the rows reach the table's edge
        // (4 points inset); a table narrower than the columns' own widths scrolls instead.
        function test_rowsReachTheEdge_data() {
            return [ { tag: "800", width: 800 }, { tag: "1100", width: 1100 }, { tag: "600", width: 600 } ]
        }
        function test_rowsReachTheEdge(data) {
            const made = makeTable(["a.txt"])
            made.table.anchors.fill = undefined
            made.table.width = data.width
            waitForRendering(made.table)
            tryVerify(() => {
                const shape = findChild(made.table.table.itemAtCell(Qt.point(0, 0)), "rowShape")
                const end = Math.max(data.width, 320 + 160 + 80 + 140 + 40) - 4
                return shape && Math.abs(shape.mapToItem(made.table.table.contentItem, shape.width, 0).x - end) < 0.5
            }, 5000, "the row ends 4 points before the edge")
            verify(made.table.columnWidth(0) >= made.table.widths[0] + 10, "Name keeps its own width")
        }

        function test_rowsShowTheListing() {
            const made = makeTable(["b.txt|hello", "a/", ".hidden"], {}, 2)
            FilePreferences.showHidden = true
            made.browser.reload()
            tryCompare(made.table.rows, "count", 3)
            FilePreferences.showHidden = false
            const table = made.table
            compare(table.rows.count, 3)
            // Folders first, then by name; the folder's size is a dash.
            compare(table.rows.data(table.rows.index(0, 0), Qt.DisplayRole), "a")
            compare(table.rows.data(table.rows.index(0, 2), Qt.DisplayRole), "—")
            compare(table.rows.data(table.rows.index(0, 3), Qt.DisplayRole), "Folder")
            compare(table.rows.data(table.rows.index(table.rows.rowOf(ViewsTesting.url(made.path + "/b.txt")), 2), Qt.DisplayRole), "5 bytes")
            waitForRendering(table)
            const hiddenRow = table.rows.rowOf(ViewsTesting.url(made.path + "/.hidden"))
            const fileRow = table.rows.rowOf(ViewsTesting.url(made.path + "/b.txt"))
            compare(findChild(table.table.itemAtCell(Qt.point(0, hiddenRow)), "nameCell").opacity, 0.55)
            compare(findChild(table.table.itemAtCell(Qt.point(0, fileRow)), "nameCell").opacity, 1)
        }

        function test_searchResultsShowWhere() {
            const made = makeTable(["a/", "a/inner.txt", "b.txt"], {}, 2)
            made.browser.searchWholeDrive = true
            made.browser.query = "inner"
            tryCompare(made.table.rows, "showsLocation", true)
            compare(made.table.rows.headerData(3, Qt.Horizontal, Qt.DisplayRole), "Where")
            tryCompare(made.table.rows, "count", 1, 10000)
            compare(made.table.rows.data(made.table.rows.index(0, 3), Qt.DisplayRole),
                    "a")
            made.browser.query = ""
            tryCompare(made.table.rows, "showsLocation", false)
            compare(made.table.rows.headerData(3, Qt.Horizontal, Qt.DisplayRole), "Kind")
        }

        SignalSpy { id: selectionSpy; signalName: "selectionChanged" }

        function test_clicksSelectOnceAndKeysMove() {
            const made = makeTable(["a.txt", "b.txt", "c.txt", "d.txt"])
            selectionSpy.target = made.browser
            selectionSpy.clear()
            const second = rowCenter(made.table, 1)
            mouseClick(made.table, second.x, second.y)
            compare(selectionSpy.count, 1, "one write of the selection")
            compare(made.browser.selectedURLs(), [ViewsTesting.url(made.path + "/b.txt")])
            const fourth = rowCenter(made.table, 3)
            mouseClick(made.table, fourth.x, fourth.y, Qt.LeftButton, Qt.ShiftModifier)
            compare(made.browser.selectionCount, 3)
            mouseClick(made.table, second.x, second.y, Qt.LeftButton, Qt.ControlModifier)
            compare(made.browser.selectionCount, 2)
            keyClick(Qt.Key_Up)
            compare(made.browser.selectedURLs(), [ViewsTesting.url(made.path + "/a.txt")])
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            compare(made.browser.selectionCount, 2)
            keyClick("c")
            compare(made.browser.selectedURLs(), [ViewsTesting.url(made.path + "/c.txt")])
            // A click past the last row clears the selection.
            mouseClick(made.table, 60, made.table.height - 10)
            compare(made.browser.selectionCount, 0)
        }

        // The header's indicator shows the browser's sort: after a header click and after a sort
        // set elsewhere.
        function test_sortIndicatorFollowsTheBrowser() {
            const made = makeTable(["small.txt|a", "big.txt|aaaaaaaa", "mid.txt|aaaa"])
            const header = findChild(made.table, "header")
            function indicated() {
                const shown = []
                for (let c = 0; c < 4; ++c) {
                    const indicator = findChild(header.itemAtCell(Qt.point(c, 0)), "sortIndicator")
                    if (indicator.visible)
                        shown.push([c, indicator.name])
                }
                return shown
            }
            compare(indicated(), [[0, "chevron.up"]])
            const size = header.itemAtCell(Qt.point(2, 0))
            mouseClick(size, size.width / 2 - 10, size.height / 2)
            compare(made.browser.sortKey, "size")
            tryCompare(made.table.rows, "count", 3)
            compare(made.table.rows.data(made.table.rows.index(0, 0), Qt.DisplayRole), "small.txt")
            compare(indicated(), [[2, "chevron.up"]])
            made.browser.sortBy("size", false)
            compare(made.table.rows.data(made.table.rows.index(0, 0), Qt.DisplayRole), "big.txt")
            compare(indicated(), [[2, "chevron.down"]])
            made.browser.sortBy("name", true)
            compare(indicated(), [[0, "chevron.up"]])
        }

        // Rows passed over by a jump make no thumbnail; the rows shown once the table is at rest
        // get theirs.
        function test_thumbnailsWaitUntilTheTableRests() {
            const path = ViewsTesting.makeFolder([])
            for (let i = 0; i < 80; ++i)
                ViewsTesting.writePNG(path + "/p" + String(i).padStart(2, "0") + ".png", 8, 8, "#00ff00")
            const browser = ViewsTesting.browser(path, true)
            verify(ViewsTesting.waitLoaded(browser, 80))
            const table = createTemporaryObject(tableComponent, scene, { model: browser })
            const view = table.table
            view.contentY = view.contentHeight - view.height
            view.forceLayout()
            const last = view.itemAtCell(Qt.point(0, 79))
            verify(last, "the last row is loaded")
            const thumbnail = findChild(last, "thumbnail")
            compare(thumbnail.source.toString(), "", "no thumbnail while the table moves")
            tryVerify(() => thumbnail.shown, 10000, "the thumbnail once at rest")
        }

        function test_selectedRowIsDrawnInTheAccent() {
            const made = makeTable(["a.txt", "b.txt"])
            made.browser.selection = [ViewsTesting.url(made.path + "/b.txt")]
            waitForRendering(made.table)
            const image = grabImage(made.table)
            const at = rowCenter(made.table, 1)
            const selected = image.pixel(250, at.y)
            const plain = image.pixel(250, rowCenter(made.table, 0).y)
            verify(Qt.colorEqual(plain, Theme.background) || plain.r < 0.15, "unselected row " + plain)
            verify(selected.r > selected.b + 0.1, "selected row is orange-tinted " + selected)
        }

        // Select All marks every row; an item listed afterwards is not selected until the next
        // Select All, and a click selects its row alone.
        function test_selectAllAndWhatFollows() {
            const made = makeTable(["a.txt", "b.txt", "c/"])
            const rows = made.table.rows
            const selected = () => {
                const marked = []
                for (let row = 0; row < rows.count; ++row)
                    marked.push(rows.data(rows.index(row, 0), FileItemsModel.IsSelectedRole))
                return marked
            }
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(made.browser.selectionCount, 3)
            compare(selected(), [true, true, true])
            ViewsTesting.writePNG(made.path + "/0 new.png", 4, 4, "red")
            made.browser.reload()
            tryCompare(rows, "count", 4)
            const fresh = rows.rowOf(ViewsTesting.url(made.path + "/0 new.png"))
            const expected = [true, true, true, true]
            expected[fresh] = false
            compare(selected(), expected)
            compare(made.browser.selectedURLs().length, 3)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selected(), [true, true, true, true])
            compare(made.browser.selectedURLs().length, 4)
            const second = rowCenter(made.table, 1)
            mouseClick(made.table, second.x, second.y)
            compare(selected(), [false, true, false, false])
            compare(made.browser.selectedURLs(), [rows.urlAt(1)])
        }

        function test_keysNeedTheirExactModifiers() {
            const made = makeTable(["a/", "b.txt"])
            made.browser.selection = [ViewsTesting.url(made.path + "/b.txt")]
            ViewsTesting.clearTransfers()
            // Ctrl+Shift+Backspace is not the trash key: it falls through.
            verify(!made.table.rows.handleKey(Qt.Key_Backspace, Qt.ControlModifier | Qt.ShiftModifier))
            compare(ViewsTesting.transfers().length, 0)
            verify(made.table.rows.handleKey(Qt.Key_Backspace, Qt.ControlModifier))
            tryCompare(ViewsTesting.transfers(), "length", 1)
            compare(ViewsTesting.transfers()[0].operation, "moveToTrash")
            made.browser.selection = [ViewsTesting.url(made.path + "/b.txt")]
            verify(made.table.rows.handleKey(Qt.Key_Delete, Qt.ShiftModifier))
            tryCompare(ViewsTesting.transfers(), "length", 2)
            compare(ViewsTesting.transfers()[1].operation, "deleteNow")
            // The keypad's flag doesn't count; Caps Lock is no modifier here.
            made.browser.selection = [ViewsTesting.url(made.path + "/a")]
            verify(made.table.rows.handleKey(Qt.Key_Down, Qt.ControlModifier | Qt.KeypadModifier))
            tryCompare(made.browser, "folder", ViewsTesting.url(made.path + "/a"))
            verify(made.table.rows.handleKey(Qt.Key_Up, Qt.ControlModifier))
            tryCompare(made.browser, "folder", ViewsTesting.url(made.path))
            // The folder that was shown is selected once the listing is in.
            tryVerify(() => made.browser.selectedURLs().length === 1
                      && made.browser.selectedURLs()[0] === ViewsTesting.url(made.path + "/a"))
            verify(!made.table.rows.handleKey(Qt.Key_Return, Qt.AltModifier))
        }

        function test_inlineRename() {
            const made = makeTable(["archive.tar.gz", "other.txt"])
            const file = ViewsTesting.url(made.path + "/archive.tar.gz")
            made.browser.selection = [file]
            keyClick(Qt.Key_Return)
            const field = findChild(made.table, "renameField")
            tryCompare(field, "visible", true)
            compare(field.selectedText, "archive.tar")
            compare(made.table.rows.editingURL, file)
            // Escape gives up: nothing renamed, the request cleared.
            keyClick(Qt.Key_Escape)
            compare(field.visible, false)
            compare(made.browser.renamingURL, "")
            verify(ViewsTesting.exists(made.path + "/archive.tar.gz"))
            // Return with a new name renames and selects the item under its new name.
            made.browser.selection = [file]
            keyClick(Qt.Key_Return)
            tryCompare(field, "visible", true)
            field.selectAll()
            keyClick("x")
            keyClick(Qt.Key_Return)
            compare(field.visible, false)
            verify(ViewsTesting.exists(made.path + "/x"))
            tryVerify(() => made.browser.selectedURLs().length === 1
                      && made.browser.selectedURLs()[0] === ViewsTesting.url(made.path + "/x"),
                      5000, "the renamed item is selected once listed")
            // Unchanged: no rename, the request cleared.
            made.browser.selection = [ViewsTesting.url(made.path + "/other.txt")]
            keyClick(Qt.Key_Return)
            tryCompare(field, "visible", true)
            keyClick(Qt.Key_Return)
            compare(made.browser.renamingURL, "")
            verify(ViewsTesting.exists(made.path + "/other.txt"))
        }

        function test_baseNames_data() {
            return [
                { tag: "tar.gz", name: "archive.tar.gz", folder: false, length: 11 },
                { tag: "dot file", name: ".profile", folder: false, length: 8 },
                { tag: "folder", name: "my.folder", folder: true, length: 9 },
                { tag: "plain", name: "README", folder: false, length: 6 },
            ]
        }
        function test_baseNames(data) {
            const made = makeTable([(data.folder ? data.name + "/" : data.name)], {}, data.name.startsWith(".") ? 0 : 1)
            if (data.name.startsWith(".")) {
                FilePreferences.showHidden = true
                made.browser.reload()
                tryCompare(made.table.rows, "count", 1)
                FilePreferences.showHidden = false
            }
            made.browser.selection = [ViewsTesting.url(made.path + "/" + data.name)]
            keyClick(Qt.Key_Return)
            const field = findChild(made.table, "renameField")
            tryCompare(field, "visible", true)
            compare(field.selectionEnd - field.selectionStart, data.length)
            keyClick(Qt.Key_Escape)
        }

        function test_markupNamesArePlainText() {
            const made = makeTable(["<b>bold<br>.txt"])
            const text = findChild(made.table.table.itemAtCell(Qt.point(0, 0)), "nameText")
            compare(text.text, "<b>bold<br>.txt")
            compare(text.textFormat, Text.PlainText)
        }
    }
}
