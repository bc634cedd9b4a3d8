import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views
import Tarsel.Files.Views.Testing

// The icon grid over real folders: columns by width, arrows, Shift- and Ctrl-clicks from the
// anchor, the rename prompt, plain-text names, thumbnails in tiles and rows.
Rectangle {
    id: scene
    width: 1000
    height: 600
    color: Theme.background

    Component {
        id: gridComponent
        FileGridView { anchors.fill: parent }
    }
    Component {
        id: tableComponent
        FileTableView { anchors.fill: parent }
    }

    TestCase {
        name: "Grid"
        when: windowShown

        function init() { ViewsTesting.takeWarnings() }

        // No thumbnail is still being made when a test ends.
        function cleanup() {
            tryVerify(() => ViewsTesting.thumbnailsPending() === 0, 20000, "thumbnails done")
            compare(ViewsTesting.takeWarnings(), [])
        }

        function make(entries, component) {
            tryVerify(() => scene.children.length <= 1, 5000, "the last test's views are gone")
            const path = ViewsTesting.makeFolder(entries)
            const browser = ViewsTesting.browser(path, true)
            verify(ViewsTesting.waitLoaded(browser, entries.length))
            const view = createTemporaryObject(component || gridComponent, scene, { model: browser })
            waitForRendering(view)
            return { view: view, browser: browser, path: path }
        }
        function url(made, name) { return ViewsTesting.url(made.path + "/" + name) }
        function selected(made) { return made.browser.selectedURLs().map((u) => u.toString()) }

        function test_columns_data() {
            return [
                { tag: "100", width: 100, columns: 1 },
                { tag: "500", width: 500, columns: 3 },
                { tag: "1000", width: 1000, columns: 7 },
                { tag: "1016", width: 1016, columns: 8 },
            ]
        }
        function test_columns(data) {
            const made = make(["a.txt"])
            compare(made.view.rules.columnsFor(data.width), data.columns)
            made.view.anchors.fill = undefined
            made.view.width = data.width
            made.view.height = 400
            compare(made.view.rules.columns, data.columns)
            // The view lays out as many tiles in a row as the rule says.
            compare(Math.max(1, Math.floor((made.view.grid.width - made.view.grid.leftMargin
                                - made.view.grid.rightMargin) / made.view.grid.cellWidth)),
                    data.columns)
        }

        function test_arrowsMoveFromTheFirstSelected() {
            const names = []
            for (let i = 0; i < 10; ++i)
                names.push("f" + i + ".txt")
            const made = make(names)
            const rules = made.view.rules
            compare(rules.columns, 7)
            made.view.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(selected(made), [url(made, "f0.txt").toString()])
            made.browser.selection = []
            keyClick(Qt.Key_Left)
            compare(selected(made), [url(made, "f9.txt").toString()])
            made.browser.selection = []
            keyClick(Qt.Key_Down)
            compare(selected(made), [url(made, "f6.txt").toString()])
            keyClick(Qt.Key_Down)
            compare(selected(made), [url(made, "f9.txt").toString()], "clamped to the last")
            made.browser.selection = [url(made, "f3.txt"), url(made, "f5.txt")]
            keyClick(Qt.Key_Right)
            compare(selected(made), [url(made, "f4.txt").toString()])
            // Backspace alone is not the grid's.
            made.browser.selection = [url(made, "f4.txt")]
            verify(!rules.handleKey(Qt.Key_Backspace, 0))
        }

        function test_clicksAndTheAnchor() {
            const made = make(["a.txt", "b.txt", "c.txt", "d.txt"])
            const tile = (i) => findChild(made.view, "tile_" + i)
            // Shift with no anchor: the clicked tile alone, which becomes the anchor.
            mouseClick(tile(1), 20, 20, Qt.LeftButton, Qt.ShiftModifier)
            compare(selected(made), [url(made, "b.txt").toString()])
            mouseClick(tile(3), 20, 20, Qt.LeftButton, Qt.ShiftModifier)
            compare(made.browser.selectionCount, 3)
            // Ctrl on a selected tile removes it and still makes it the anchor.
            mouseClick(tile(2), 20, 20, Qt.LeftButton, Qt.ControlModifier)
            compare(made.browser.selectionCount, 2)
            compare(made.view.rules.anchor, url(made, "c.txt"))
            mouseClick(tile(0), 20, 20, Qt.LeftButton, Qt.ShiftModifier)
            compare(selected(made), [url(made, "a.txt"), url(made, "b.txt"), url(made, "c.txt")].map(String))
            // Selected tiles are tinted with the accent; the others are not.
            const tint = (i) => findChild(tile(i), "tileBackground").color
            verify(Qt.colorEqual(tint(1), Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.24)), "" + tint(1))
            compare(tint(3).a, 0)
            // Empty space clears the selection and keeps the anchor.
            mouseClick(made.view, made.view.width - 20, made.view.height - 20)
            compare(made.browser.selectionCount, 0)
            compare(made.view.rules.anchor, url(made, "c.txt"))
        }

        function test_renamePrompt() {
            const made = make(["photo.jpeg", "<b>x<b>.txt"])
            made.browser.selection = [url(made, "photo.jpeg")]
            made.view.forceActiveFocus()
            keyClick(Qt.Key_Return)
            const prompt = findChild(made.view, "renamePrompt")
            tryCompare(prompt, "opened", true)
            compare(findChild(prompt, "renameMessage").text, "Enter a new name for “photo.jpeg”.")
            const draft = findChild(prompt, "renameDraft")
            compare(draft.text, "photo.jpeg")
            draft.text = "renamed.jpeg"
            prompt.accept()
            tryVerify(() => ViewsTesting.exists(made.path + "/renamed.jpeg"))
            compare(made.browser.renamingURL, "")
            tryCompare(prompt, "opened", false)
            // Two selected: Return does nothing.
            tryVerify(() => {
                made.browser.selection = [url(made, "renamed.jpeg"), url(made, "<b>x<b>.txt")]
                return made.browser.selectedURLs().length === 2
            }, 5000, "both listed")
            made.view.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(made.browser.renamingURL, "")
        }

        function test_markupNamesArePlainInTiles() {
            const made = make(["<img src=x>.txt"])
            const name = findChild(findChild(made.view, "tile_0"), "tileName")
            compare(name.textFormat, Text.PlainText)
            compare(name.text, "<img src=x>.txt")
        }

        // Names on two lines at most; a longer one loses its middle, keeping its start and its
        // extension, and no emoji is cut in two.
        function test_longNamesLoseTheirMiddle_data() {
            const longName = "Holiday photos from the summer of 2026 at the lake house with everyone there.jpeg"
            return [
                { tag: "short", name: "notes.txt", whole: true },
                { tag: "long", name: longName, whole: false },
                { tag: "emoji", name: "🙂".repeat(60) + ".txt", whole: false },
                { tag: "one word", name: "x".repeat(200) + ".pdf", whole: false },
            ]
        }
        function test_longNamesLoseTheirMiddle(data) {
            const made = make([data.name])
            const name = findChild(findChild(made.view, "tile_0"), "tileName")
            verify(name.lineCount <= 2, "at most two lines: " + name.lineCount)
            verify(!name.truncated, "elided in the middle, not at the end")
            if (data.whole) {
                compare(name.text, data.name)
                return
            }
            const cut = name.text.indexOf("…")
            verify(cut > 0, "an ellipsis in " + name.text)
            verify(data.name.startsWith(name.text.slice(0, cut)), "the start kept")
            verify(data.name.endsWith(name.text.slice(cut + 1)), "the end kept")
            verify(name.text.slice(cut + 1).length >= 4, "the extension kept: " + name.text)
            verify(name.text.length < data.name.length)
            // No lone surrogate on either side of the cut.
            verify(!/[\uD800-\uDBFF]$/.test(name.text.slice(0, cut)), "a whole emoji before the cut")
            verify(!/^[\uDC00-\uDFFF]/.test(name.text.slice(cut + 1)), "a whole emoji after the cut")
        }

        function test_pngThumbnailsInTileAndRow() {
            const path = ViewsTesting.makeFolder([])
            ViewsTesting.writePNG(path + "/red.png", 64, 48, "#ff0000")
            const browser = ViewsTesting.browser(path, true)
            verify(ViewsTesting.waitLoaded(browser, 1))
            const grid = createTemporaryObject(gridComponent, scene, { model: browser })
            const tile = findChild(grid, "tile_0")
            tryCompare(tile, "hasThumbnail", true, 10000)
            waitForRendering(grid)
            const area = findChild(tile, "iconArea")
            const center = area.mapToItem(grid, area.width / 2, area.height / 2)
            const image = grabImage(grid)
            let pixel = image.pixel(center.x, center.y)
            verify(pixel.r > 0.9 && pixel.g < 0.1 && pixel.b < 0.1, "the PNG's red in the tile " + pixel)
            // It fills the frame, and its corners are cut round (radius 7): red along the edges,
            // the background at the very corners.
            const edge = area.mapToItem(grid, area.width / 2, 1)
            pixel = image.pixel(edge.x, edge.y)
            verify(pixel.r > 0.9 && pixel.g < 0.1, "red at the top edge " + pixel)
            for (const [x, y] of [[0.5, 0.5], [area.width - 0.5, 0.5], [0.5, area.height - 0.5],
                                  [area.width - 0.5, area.height - 0.5]]) {
                const corner = area.mapToItem(grid, x, y)
                pixel = image.pixel(corner.x, corner.y)
                verify(pixel.r < 0.3, "no red in the corner " + [x, y] + ": " + pixel)
            }
            grid.destroy()
            const table = createTemporaryObject(tableComponent, scene, { model: browser })
            const cell = table.table.itemAtCell(Qt.point(0, 0))
            tryVerify(() => cell && findChild(cell, "thumbnail").shown, 10000)
            waitForRendering(table)
            const thumbnail = findChild(cell, "thumbnail")
            const at = thumbnail.mapToItem(table, thumbnail.width / 2, thumbnail.height / 2)
            pixel = grabImage(table).pixel(at.x, at.y)
            verify(pixel.r > 0.9 && pixel.g < 0.1, "the PNG's red in the row " + pixel)
        }
    }
}
