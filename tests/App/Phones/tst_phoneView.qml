import QtQuick
import QtTest
import Tarsel.Phones
import Tarsel.Phones.Testing

Item {
    id: scene
    width: 900
    height: 700

    Component {
        id: pageComponent
        Item {
            anchors.fill: parent
            property alias page: view
            PhoneView { id: view; anchors.fill: parent }
            MediaViewerOverlay { id: overlay; objectName: "overlay"; anchors.fill: parent }
            ViewerToolbar { objectName: "toolbar"; anchors.right: parent.right; y: 8 }
        }
    }

    Component {
        id: frameComponent
        Item { height: scene.height }
    }

    TestCase {
        name: "phoneView"
        when: windowShown

        function make(device, frame) {
            const holder = createTemporaryObject(pageComponent, frame || scene)
            holder.page.device = device
            return holder
        }
        function find(item, name) {
            return findChild(item, name)
        }

        function test_trustScreen() {
            const holder = make(TestPhones.trustPhone())
            compare(holder.page.content, "trust")
            const heading = find(holder.page, "heading")
            compare(heading.text, "Unlock your iPhone")
            verify(heading.visible)
            compare(find(holder.page, "waiting").text, "Waiting for iPhone…")
        }

        function test_failureScreen() {
            const holder = make(TestPhones.failedPhone())
            tryCompare(holder.page, "content", "failed")
            compare(find(holder.page, "failureText").text,
                    "Another app is using Cam. Quit it, then plug it in again.")
        }

        // The destination menu as it opens: its "Drives" section lists the writable drives the
        // workspace offers, after the places; a drive's entry makes it the destination.
        function test_destinationMenuDrives_data() {
            const desktop = { id: "desktop", title: "Desktop", path: "/tmp", isWritable: true,
                              note: "On this computer" }
            const backup = { id: "sdb1", title: "Backup <b>1</b>", path: "/media/u/Backup",
                             isWritable: true, note: "ntfs · 12 GB free" }
            const locked = { id: "sdc1", title: "Old", path: "/media/u/Old", isWritable: false,
                             note: "Read-only" }
            return [
                { tag: "a writable drive", offered: [backup, desktop],
                  drives: ["Backup <b>1</b> · ntfs · 12 GB free"] },
                { tag: "a read-only drive", offered: [locked, desktop], drives: [] },
                { tag: "no drive", offered: [desktop], drives: [] },
            ]
        }
        function test_destinationMenuDrives(data) {
            TestPhones.offerDestinations(data.offered)
            const holder = make(TestPhones.folderPhone())
            tryCompare(holder.page, "content", "browser", 20000)
            const heading = find(holder.page, "drivesHeading")
            const menu = heading.menu
            mouseClick(find(holder.page, "destinationMenu"))
            tryCompare(menu, "opened", true)
            const texts = []
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (item.visible && item.text !== undefined && item.text !== "")
                    texts.push(item.text)
            }
            const pictures = texts.indexOf("Pictures")
            verify(pictures > texts.indexOf("Downloads"))
            compare(heading.visible, data.drives.length > 0)
            compare(texts.slice(pictures + 1), data.drives.length > 0 ? ["Drives"].concat(data.drives) : [])
            if (data.drives.length > 0) {
                const entry = find(holder.page, "drive:sdb1")
                compare(entry.contentItem.textFormat, Text.PlainText)
                entry.triggered()
                compare(holder.page.model.destination.toString(), "file:///media/u/Backup")
            }
            menu.close()
            tryCompare(menu, "visible", false)
            TestPhones.offerDestinations([])
        }

        function test_monthsPicksAndACopyOfOneMonth() {
            const device = TestPhones.folderPhone()
            const holder = make(device)
            tryCompare(holder.page, "content", "browser", 20000)
            tryCompare(device, "mediaCount", 3, 20000)
            const model = holder.page.model
            const rows = model.rows
            compare(rows.length, 2)
            compare(rows[0].section, "May 2024")
            compare(rows[1].section, "March 2024")
            compare(rows[1].items.length, 2)
            // One month picked; the filter keeps the picks.
            model.setSectionPicked("March 2024", true)
            compare(model.pickedSummary.indexOf("2 picked · "), 0)
            model.filter = "Videos"
            compare(model.shownCount, 0)
            model.filter = "All"
            compare(model.pickedCount, 2)
            compare(find(holder.page, "copyButton").text, "Copy 2")
            // Copy into a folder chosen for it: only March arrives, the picks clear.
            const folder = TestPhones.newFolder()
            model.copyTo("file://" + folder, false)
            tryCompare(device, "isImporting", false, 20000)
            tryVerify(() => TestPhones.filesIn(folder).length === 2, 20000)
            compare(TestPhones.filesIn(folder), ["IMG_0001.JPG", "IMG_0002.JPG"])
            compare(model.pickedCount, 0)
            compare(find(holder.page, "copyButton").enabled, false)
        }

        // The grid follows the page however narrow; the copy bar fits it: the summary gives way,
        // cut at its end, and the buttons keep their sizes, 16 points in from the page's edge.
        function test_copyBarFitsThePage_data() {
            return [
                { tag: "wide", width: 900, cut: false, fits: true },
                { tag: "narrow", width: 560, cut: true, fits: true },
                // Narrower than the buttons: they run past the edge; the grid still fits.
                { tag: "too narrow for the buttons", width: 360, cut: true, fits: false },
            ]
        }
        function test_copyBarFitsThePage(data) {
            const frame = createTemporaryObject(frameComponent, scene, { width: data.width })
            const holder = make(TestPhones.folderPhone(), frame)
            const page = holder.page
            tryCompare(page, "content", "browser", 20000)
            const grid = find(page, "grid")
            tryCompare(grid, "width", data.width)
            const copyButton = find(page, "copyButton")
            const summary = find(page, "pickedSummary")
            const copyTo = find(page, "copyToText")
            fuzzyCompare(copyButton.width, copyButton.implicitWidth, 1)
            compare(summary.text, "Pick photos and videos to copy")
            compare(summary.truncated, data.cut)
            if (!data.fits)
                return
            fuzzyCompare(copyButton.mapToItem(page, copyButton.width, 0).x, data.width - 16, 1)
            verify(summary.width > 0)
            const summaryRight = summary.mapToItem(page, summary.width, 0).x
            verify(summaryRight + 28 <= copyTo.mapToItem(page, 0, 0).x + 0.5,
                   "the summary stays clear of what follows it")
        }

        function test_spaceOpensTheViewerAtTheFirstPick() {
            const device = TestPhones.folderPhone()
            const holder = make(device)
            tryCompare(device, "mediaCount", 3, 20000)
            const model = holder.page.model
            model.tap(2, 1, false) // the oldest
            const grid = find(holder.page, "grid")
            grid.forceActiveFocus()
            keyClick(Qt.Key_Space)
            const overlay = find(holder, "overlay")
            tryCompare(overlay, "visible", true)
            compare(overlay.viewer.index, 2)
            compare(find(overlay, "viewerName").text, "IMG_0001.JPG")
            // The full-size file comes from the phone, then shows.
            tryCompare(overlay.content, "hasImage", true, 20000)
            verify(!find(overlay, "loadingText").visible)
            compare(overlay.content.imageSize, Qt.size(64, 48))
            // A phone item's toolbar: the pick, no file actions.
            const toolbar = find(holder, "toolbar")
            verify(find(toolbar, "viewerPick").visible)
            verify(!find(toolbar, "viewerOpen").visible)
            // At the end: no next button; left steps back; the pick toggle follows the shown one.
            compare(find(overlay, "next").opacity, 0)
            verify(!find(overlay, "next").enabled)
            compare(find(overlay, "previous").opacity, 1)
            overlay.forceActiveFocus()
            keyClick(Qt.Key_Left)
            compare(overlay.viewer.index, 1)
            compare(find(overlay, "next").opacity, 1)
            compare(find(toolbar, "pickMark").name, "square")
            mouseClick(find(toolbar, "viewerPick"))
            compare(device.selectionCount, 1) // the double click undid the first pick; this one
            compare(find(toolbar, "pickMark").name, "checkmark.square.fill")
            keyClick(Qt.Key_Escape)
            compare(overlay.viewer.isOpen, false)
            // A click on the backdrop closes too.
            model.openViewer(0)
            tryCompare(overlay, "visible", true)
            mouseClick(overlay, 40, scene.height - 20)
            compare(overlay.viewer.isOpen, false)
        }
    }
}
