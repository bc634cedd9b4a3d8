import QtQuick
import QtQuick.Controls
import QtTest
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views
import Tarsel.Files.Views.Testing

// The pane's parts over real folders: the path bar and its crumbs, the status bar's texts and
// dot, the read-only banner by lock reason and switch, the folder-state overlay, Get Info with a
// folder measured, the icon button's look.
Rectangle {
    id: scene
    width: 900
    height: 600
    color: Theme.background

    Component {
        id: paneParts
        Column {
            property alias pathBar: pathBar
            property alias status: status
            property alias overlay: overlay
            property QtObject model
            width: scene.width
            PathBar { id: pathBar; width: parent.width; model: parent.model }
            Item {
                width: parent.width
                height: 300
                FolderStateOverlay { id: overlay; anchors.fill: parent; model: parent.parent.model }
            }
            StatusBar { id: status; width: parent.width; model: parent.model }
        }
    }
    Component {
        id: sheetComponent
        InfoSheet { parent: Overlay.overlay }
    }
    Component {
        id: overlayComponent
        FolderStateOverlay { width: 600; height: 300 }
    }
    Component {
        id: bannerComponent
        ReadOnlyBanner { width: 700 }
    }
    Component {
        id: buttonComponent
        IconButton { symbol: "folder.badge.plus"; help: "New Folder" }
    }

    TestCase {
        name: "Pane"
        when: windowShown

        function init() { ViewsTesting.takeWarnings() }

        function cleanup() { compare(ViewsTesting.takeWarnings(), []) }

        function make(entries, writable, shown) {
            tryVerify(() => scene.children.length <= 1, 5000, "the last test's views are gone")
            const path = ViewsTesting.makeFolder(entries)
            const browser = ViewsTesting.browser(path, writable)
            verify(ViewsTesting.waitLoaded(browser, shown === undefined ? entries.length : shown))
            const parts = createTemporaryObject(paneParts, scene, { model: browser })
            waitForRendering(parts)
            return { parts: parts, browser: browser, path: path }
        }

        function test_statusTexts() {
            const made = make(["a/", "b.txt|hello", "c.txt|hi"], true)
            const summary = findChild(made.parts.status, "summary")
            compare(summary.text, "3 items")
            made.browser.selection = [ViewsTesting.url(made.path + "/b.txt")]
            compare(summary.text, "1 of 3 selected · 5 bytes")
            made.browser.selection = [ViewsTesting.url(made.path + "/a")]
            compare(summary.text, "1 of 3 selected", "a folder alone has no size")
            verify(findChild(made.parts.status, "place").visible, "a place: on this computer")
            verify(!findChild(made.parts.status, "dot").visible)
        }

        function test_accessTexts_data() {
            return [
                { tag: "native writable", drive: { access: "native", nativeWritable: true, format: "ext4" }, text: "ext4", dot: "#c7c7cc" },
                { tag: "native read-only", drive: { access: "native", nativeWritable: false, format: "ext4" }, text: "ext4 · Read-only", dot: "#c7c7cc" },
                { tag: "switching on", drive: { access: "readOnlyTarsel", displayedAccess: "readWrite", isSwitching: true }, text: "Switching…", dot: "#ff5a1f" },
                { tag: "switching off", drive: { access: "readWrite", displayedAccess: "readOnlyTarsel", isSwitching: true }, text: "Switching…", dot: "#8e8e93" },
                { tag: "read and write", drive: { access: "readWrite", displayedAccess: "readWrite" }, text: "Read & Write", dot: "#ff5a1f" },
                { tag: "read-only", drive: { access: "readOnlySystem", displayedAccess: "readOnlySystem" }, text: "Read-only", dot: "#8e8e93" },
            ]
        }
        function test_accessTexts(data) {
            compare(PaneTexts.accessText(data.drive), data.text)
            verify(Qt.colorEqual(PaneTexts.dotColor(data.drive), data.dot))
            compare(PaneTexts.freeText(data.drive), "")
        }

        // Each lock reason's line and button, and what a press does; a pending switch shows
        // "Turning on…" with a spinner on a disabled button, the line kept.
        function test_bannerByLockReason_data() {
            return [
                { tag: "none", reason: "", button: "Turn on Read & Write", acts: true,
                  line: "You can open and copy files from it. To add, rename or delete files, turn on Read & Write." },
                { tag: "setup incomplete", reason: "setupIncomplete", button: "Open Setup", acts: true,
                  line: "You can open and copy files from it. Finish setup to add, rename or delete files." },
                { tag: "finishing update", reason: "finishingUpdate", button: "Finishing update…", acts: false,
                  line: "You can open and copy files from it. Tarsel is finishing its update; writing turns back on within 2 minutes." },
                { tag: "restart needed", reason: "restartNeeded", button: "Restart Now", acts: true,
                  line: "You can open and copy files from it. Restart your computer to finish Tarsel's update, then writing turns back on." },
            ]
        }
        function test_bannerByLockReason(data) {
            const acted = []
            const banner = createTemporaryObject(bannerComponent, scene, {
                drive: { name: "Data", displayedAccess: "readOnlyTarsel" }, lockReason: data.reason,
                act: reason => acted.push(reason) })
            tryCompare(banner, "reveal", 1)
            compare(findChild(banner, "bannerTitle").text, "Data is read-only")
            compare(findChild(banner, "bannerMessage").text, data.line)
            const button = findChild(banner, "bannerButton")
            compare(button.text, data.button)
            verify(!findChild(banner, "bannerSpinner").visible)
            mouseClick(button)
            compare(acted, data.acts ? [data.reason] : [])
            banner.drive = { name: "Data", displayedAccess: "readOnlyTarsel", isSwitching: true }
            compare(button.text, "Turning on…")
            verify(!button.enabled)
            verify(findChild(banner, "bannerSpinner").visible)
            compare(findChild(banner, "bannerMessage").text, data.line)
        }

        // Reading and writing with no switch pending: no banner; a switch away from it shows the
        // banner at once.
        function test_bannerShowsOnlyWhileNotWritable() {
            const banner = createTemporaryObject(bannerComponent, scene, {
                drive: { name: "Data", displayedAccess: "readWrite" } })
            verify(!banner.shows)
            verify(!banner.visible)
            compare(banner.implicitHeight, 0)
            banner.drive = { name: "Data", displayedAccess: "readWrite", isSwitching: true }
            verify(banner.shows)
            tryCompare(banner, "reveal", 1)
            compare(findChild(banner, "bannerButton").text, "Turning on…")
            banner.drive = { name: "Data", displayedAccess: "readWrite" }
            tryVerify(() => !banner.visible)
        }

        function test_pathBarAndCrumbs() {
            const made = make(["a/", "a/b/", "a/b/c/"], true, 1)
            const bar = made.parts.pathBar
            verify(!findChild(bar, "back").enabled)
            verify(findChild(bar, "newFolder").enabled)
            verify(!findChild(bar, "paste").visible)
            made.browser.go(ViewsTesting.url(made.path + "/a/b/c"), [])
            tryCompare(made.browser, "isLoading", false)
            const crumbs = findChild(bar, "crumbs")
            tryVerify(() => findChild(crumbs, "crumb_3") !== null)
            compare(findChild(crumbs, "crumb_3").isLast, true)
            compare(findChild(crumbs, "crumb_1").title, "a")
            verify(findChild(bar, "back").enabled)
            // A click on a crumb goes there.
            waitForRendering(bar)
            const crumb = findChild(crumbs, "crumb_1")
            tryVerify(() => crumb.mapToItem(crumbs, 0, 0).x >= 0, 5000, "the crumb is in view")
            mouseClick(crumb)
            tryCompare(made.browser, "folder", ViewsTesting.url(made.path + "/a"))
            verify(findChild(bar, "forward").enabled === false)
            // A read-only browser: no new folder.
            made.browser.isWritable = false
            verify(!findChild(bar, "newFolder").enabled)
        }

        function test_overlayStates() {
            const made = make([], true)
            const overlay = made.parts.overlay
            compare(overlay.shownState, "empty")
            compare(findChild(overlay, "stateMessage").text, "Drop files here to copy them in.")
            made.browser.isWritable = false
            compare(findChild(overlay, "stateMessage").visible, false)
            made.browser.query = "tax"
            tryCompare(overlay, "shownState", "noMatch")
            compare(findChild(overlay, "stateTitle").text, "Nothing matches “tax”")
        }

        // The first rule that holds wins: a drive that isn't open, then a load error (whatever
        // is still listed), then loading with nothing shown, then no match or empty.
        function test_overlayOrder_data() {
            const data = { name: "Data", access: "readOnlyTarsel" }
            return [
                { tag: "not open, NTFS", root: false, drive: data, state: "notOpen", title: "Data isn't open",
                  message: "Turn on Read & Write to open it, or plug it in again.", button: true },
                { tag: "not open, native", root: false, drive: { name: "Data", access: "native" }, state: "notOpen",
                  title: "Data isn't open", message: "Plug it in again to see its files.", button: false },
                { tag: "load error over a listing", root: true, drive: data, error: "This folder isn't there any more.",
                  count: 4, state: "cannotOpen", title: "Can't open this folder",
                  message: "This folder isn't there any more.", button: false },
                { tag: "loading, nothing yet", root: true, loading: true, state: "loading" },
                { tag: "loading over shown items", root: true, loading: true, count: 3, state: "" },
                { tag: "searching", root: true, searching: true, query: "tax", state: "" },
                { tag: "no match, whole drive", root: true, query: "tax", whole: true, state: "noMatch",
                  title: "Nothing matches “tax”", message: "", button: false },
                { tag: "no root, second side", root: false, state: "empty", title: "This folder is empty",
                  message: "", button: false },
            ]
        }
        function test_overlayOrder(data) {
            const model = Qt.createQmlObject(`import QtQuick
                QtObject {
                    property var root: ({})
                    property string loadError: ""
                    property int displayedCount: 0
                    property bool isLoading: false
                    property bool isSearching: false
                    property string query: ""
                    property bool searchWholeDrive: false
                    property bool isWritable: false
                }`, scene)
            model.root = data.root ? { id: "drive:sdb1", title: "Data" } : {}
            model.loadError = data.error || ""
            model.displayedCount = data.count || 0
            model.isLoading = !!data.loading
            model.isSearching = !!data.searching
            model.query = data.query || ""
            model.searchWholeDrive = !!data.whole
            const overlay = createTemporaryObject(overlayComponent, scene, { model: model, drive: data.drive || null })
            compare(overlay.shownState, data.state)
            compare(findChild(overlay, "loadingSpinner").visible, data.state === "loading")
            compare(findChild(overlay, "stateBlock").visible, data.state !== "" && data.state !== "loading")
            if (data.title === undefined)
                return
            compare(findChild(overlay, "stateTitle").text, data.title)
            compare(findChild(overlay, "stateMessage").text, data.message)
            compare(findChild(overlay, "stateButton").visible, data.button)
            model.destroy()
        }

        // A long path: the crumb row starts scrolled to its end, the shown folder's crumb in view.
        function test_longPathShowsItsEnd() {
            const deep = "a-rather-long-folder-name/".repeat(8)
            const made = make([deep], true, 1)
            made.browser.go(ViewsTesting.url(made.path + "/" + deep.slice(0, -1)), [])
            tryCompare(made.browser, "isLoading", false)
            const crumbs = findChild(made.parts.pathBar, "crumbs")
            tryVerify(() => findChild(crumbs, "crumb_8") !== null)
            waitForRendering(made.parts.pathBar)
            verify(crumbs.contentWidth > crumbs.width, "the path is longer than the row")
            tryCompare(crumbs, "contentX", crumbs.contentWidth - crumbs.width)
            const last = findChild(crumbs, "crumb_8")
            const at = last.mapToItem(crumbs, 0, 0).x
            verify(at >= 0 && at + last.width <= crumbs.width + 0.5, "the last crumb at " + at)
        }

        function test_infoSheetMeasuresAFolder() {
            const path = ViewsTesting.makeFolder(["f/", "f/one.txt|12345", "f/g/", "f/g/two.txt|123"])
            const browser = ViewsTesting.browser(path, true)
            verify(ViewsTesting.waitLoaded(browser, 1))
            browser.selection = [ViewsTesting.url(path + "/f")]
            browser.showInfo()
            const sheet = createTemporaryObject(sheetComponent, scene,
                                                { item: browser.infoItem, location: browser.locationTextOf(browser.infoItem.url) })
            const size = findChild(sheet.contentItem, "info_size")
            sheet.open()
            // The walk's answer comes back through the event loop: until then it is measuring.
            compare(size.text, "Calculating…")
            tryCompare(sheet, "opened", true)
            tryCompare(size, "text", "8 bytes", 10000)
            compare(findChild(sheet.contentItem, "info_path").text, path + "/f")
            compare(findChild(sheet.contentItem, "infoName").text, "f")
            // Closing it hands the item back to the browser.
            sheet.done.connect(() => browser.clearInfoItem())
            sheet.close()
            tryCompare(sheet, "opened", false)
            compare(browser.infoItem.url, undefined)
        }

        function test_fileSizeText() {
            compare(PaneTexts.sizeText({}), "—")
            compare(PaneTexts.sizeText({ size: 1234567 }), PaneTexts.byteCount(1234567) + " (1,234,567 bytes)")
            compare(PaneTexts.dateText(undefined), "—")
        }

        function test_iconButtonLook() {
            const disabled = createTemporaryObject(buttonComponent, scene, { enabled: false })
            compare(disabled.opacity, 0.35)
            mouseMove(disabled, 10, 10)
            compare(findChild(disabled, "fill").color, Qt.rgba(0, 0, 0, 0), "no hover fill when disabled")
            const on = createTemporaryObject(buttonComponent, scene, { isOn: true, x: 100 })
            mouseMove(on, 10, 10)
            tryCompare(on, "hovered", true)
            verify(Qt.colorEqual(findChild(on, "fill").color, Theme.track), "on keeps its fill")
            compare(on.Accessible.name, "New Folder")
        }
    }
}
