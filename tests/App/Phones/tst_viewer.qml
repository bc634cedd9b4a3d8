import QtQuick
import QtTest
import Tarsel.Phones
import Tarsel.Phones.Testing

// The media viewer's screen and its toolbar over files, as the browser's Quick Look opens them:
// titles and place, side buttons and keys, pictures decoded, other files previewed (a
// thumbnailer's picture, a text's start, the icon), the placeholder while loading and once
// failed, and the toolbar's actions through the desktop's default applications.
Item {
    id: scene
    width: 900
    height: 700

    Item { id: list; focus: true; width: 10; height: 10 }
    MediaViewerOverlay { id: overlay; anchors.fill: parent; titlebarCenter: 26 }
    ViewerToolbar { id: toolbar; anchors.right: parent.right; y: 10 }

    // The thumbnail as the placeholder draws it while loading.
    Component {
        id: blurredThumbnail
        ViewerPicture { thumbnail: true; blurred: true; opacity: 0.8 }
    }

    TestCase {
        name: "viewer"
        when: windowShown

        function cleanup() {
            overlay.viewer.closeViewer()
            TestPhones.release()
        }
        function find(name) {
            return findChild(overlay, name) || findChild(toolbar, name)
        }

        function test_screenKeysAndToolbar() {
            const picture = TestPhones.jpeg("a.jpg", 800, 600)
            const text = TestPhones.file("b.txt", "hello\n")
            TestPhones.openFiles([picture, text], 0)
            tryCompare(overlay, "showing", true)
            compare(find("viewerName").text, "a.jpg")
            verify(find("viewerDetail").text.startsWith("1 of 2  ·  "), find("viewerDetail").text)
            const previous = find("previous")
            const next = find("next")
            compare(previous.opacity, 0)
            verify(!previous.enabled)
            compare(next.opacity, 1)
            verify(next.enabled)
            // The picture is decoded within the screen's size.
            tryCompare(overlay.content, "hasImage", true, 10000)
            compare(overlay.content.imageSize, Qt.size(800, 600))
            verify(find("viewerImage").visible)
            verify(!find("placeholder").visible)
            mouseClick(overlay, overlay.width / 2, overlay.height / 2)
            verify(overlay.viewer.isOpen, "a click on the picture does not close")
            // Above it (the 4:3 picture fills the width, not the height), the backdrop takes it.
            const area = find("pictureArea")
            verify(area.height > 0 && area.height < find("viewerImage").height - 20, area.height)
            const beside = find("viewerImage").mapToItem(overlay, find("viewerImage").width / 2, 4)
            mouseClick(overlay, beside.x, beside.y)
            compare(overlay.viewer.isOpen, false, "a click beside the picture closes")
            TestPhones.openFiles([picture, text], 0)
            tryCompare(overlay.content, "hasImage", true, 10000)
            // The toolbar of a file: open and reveal, no pick.
            verify(find("viewerOpen").visible)
            verify(find("viewerReveal").visible)
            verify(!find("viewerPick").visible)
            // Left and Up at the first item change nothing; Down and Right step, never past the end.
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Up)
            compare(overlay.viewer.index, 0)
            keyClick(Qt.Key_Down)
            compare(overlay.viewer.index, 1)
            keyClick(Qt.Key_Right)
            compare(overlay.viewer.index, 1)
            compare(next.opacity, 0)
            verify(!next.enabled)
            compare(previous.opacity, 1)
            compare(find("viewerName").text, "b.txt")
            // "Open in its app" starts the text's default application with the file; "Show in
            // File Manager", without a file manager on the bus, opens its folder.
            TestPhones.forgetRecorded()
            mouseClick(find("viewerOpen"))
            tryVerify(() => TestPhones.recorded() === text, 20000, "the file opened in its app")
            TestPhones.forgetRecorded()
            mouseClick(find("viewerReveal"))
            const folder = text.substring(0, text.lastIndexOf("/"))
            tryVerify(() => TestPhones.recorded() === folder, 20000, "its folder opened")
            verify(overlay.viewer.isOpen, "neither closes the viewer")
            // A click where the titles lie reaches the backdrop and closes.
            mouseClick(overlay, overlay.width / 2, 26)
            compare(overlay.viewer.isOpen, false)
            tryCompare(overlay, "visible", false, 20000)
            // Space closes, and so does the toolbar's close button; the keys go back to where
            // they went before.
            list.forceActiveFocus()
            TestPhones.openFiles([picture], 0)
            tryCompare(overlay, "showing", true)
            verify(overlay.activeFocus)
            keyClick(Qt.Key_Space)
            compare(overlay.viewer.isOpen, false)
            verify(list.activeFocus, "the list has the keys again")
            TestPhones.openFiles([picture], 0)
            mouseClick(find("viewerClose"))
            compare(overlay.viewer.isOpen, false)
        }

        function test_oneItemHasNoPlace() {
            TestPhones.openFiles([TestPhones.jpeg("one.jpg", 40, 30)], 0)
            tryCompare(overlay, "showing", true)
            verify(find("viewerDetail").text.indexOf(" of ") < 0, find("viewerDetail").text)
            for (const name of ["previous", "next"]) {
                compare(find(name).opacity, 0, name)
                verify(!find(name).enabled, name)
            }
        }

        // Other files: the thumbnailer's picture, else the start of a text, else the icon.
        function test_quickLook_data() {
            const a = "a".repeat(65535)
            return [
                { tag: "a thumbnailer's picture", name: "page.pdf", bytes: "%PDF-1.4", mode: "picture" },
                { tag: "a thumbnailer past its time", name: "pack.zip", bytes: "PK", mode: "icon",
                  facts: "2 bytes" },
                { tag: "the first 64 KiB of a text, a cut character left out", name: "notes.txt",
                  bytes: a + "é and more", mode: "text", text: a },
                { tag: "text without a type", name: "README", bytes: "read <b>me</b>", mode: "text",
                  text: "read <b>me</b>" },
                { tag: "a binary without a type", name: "blob", bytes: "\u0000\u0001\u0002", mode: "icon",
                  facts: "Document · 3 bytes" },
                { tag: "a folder", folder: "Holiday", mode: "icon", facts: "Folder · —" },
                { tag: "a FIFO named as a text", fifo: "pipe.txt", mode: "icon" },
            ]
        }
        function test_quickLook(data) {
            TestPhones.setPreviewTimeLimit(1)
            const path = data.folder ? TestPhones.folder(data.folder)
                       : data.fifo ? TestPhones.fifo(data.fifo) : TestPhones.file(data.name, data.bytes)
            TestPhones.openFiles([path], 0)
            tryCompare(overlay, "showing", true)
            const loader = find("quickLook")
            tryVerify(() => loader.item !== null, 10000)
            const preview = loader.item.preview
            tryCompare(preview, "mode", data.mode, 20000)
            if (data.mode === "picture")
                compare(preview.pictureSize, Qt.size(300, 200))
            if (data.mode === "text") {
                compare(preview.text, data.text)
                compare(findChild(loader.item, "quickLookTextArea").textFormat, TextEdit.PlainText)
            }
            if (data.mode === "icon") {
                compare(findChild(loader.item, "quickLookName").text, data.folder || data.fifo || data.name)
                verify(!data.facts || findChild(loader.item, "quickLookFacts").text.endsWith(data.facts),
                       findChild(loader.item, "quickLookFacts").text)
            }
            TestPhones.setPreviewTimeLimit(10)
        }

        // How many of the row's pixels are near black or near the thumbnail's white.
        function extremes(item) {
            const image = grabImage(item)
            let count = 0
            const y = Math.floor(image.height / 4) // above the box
            for (let x = image.width / 2 - 100; x < image.width / 2 + 100; ++x) {
                const red = image.red(x, y)
                if (red < 30 || red > 170)
                    ++count
            }
            return count
        }

        // A picture that can't be read or a video that can't be played: the viewer's failure box
        // over the thumbnail, not blurred; while loading the thumbnail is blurred.
        function test_failureOverTheThumbnail_data() {
            return [
                { tag: "a picture", name: "broken.jpg", bytes: "not a picture" },
                { tag: "a video", name: "broken.mov", bytes: "not a video" },
            ]
        }
        function test_failureOverTheThumbnail(data) {
            const broken = TestPhones.file(data.name, data.bytes)
            TestPhones.cacheThumbnail(broken)
            TestPhones.openFiles([broken], 0)
            tryCompare(overlay.content, "failed", true, 10000)
            compare(find("loadFailure").text, "Couldn't open “" + data.name + "”.")
            verify(find("loadFailure").visible)
            verify(find("placeholderBox").visible)
            verify(!find("player").visible, "the player draws nothing of its own")
            verify(!find("loadingSpinner").visible)
            const thumbnail = find("placeholderThumbnail")
            verify(thumbnail.visible)
            verify(!thumbnail.blurred)
            tryCompare(overlay, "opacity", 1)
            tryVerify(() => extremes(thumbnail) > 150, 5000, "the squares are crisp")
            const blurred = createTemporaryObject(blurredThumbnail, scene, {
                content: overlay.content, width: thumbnail.width, height: thumbnail.height })
            tryVerify(() => extremes(blurred) < 40, 5000, "shrunk and enlarged, they blur")
        }

        function test_loading_data() {
            return [
                { tag: "a file", phone: false },
                { tag: "a phone item", phone: true },
            ]
        }
        function test_loading(data) {
            TestPhones.openPending(data.phone)
            tryCompare(overlay, "showing", true)
            verify(overlay.content.loading)
            verify(find("loadingSpinner").visible)
            compare(find("loadingText").visible, data.phone, "\"Loading from the phone…\" for phone items only")
            verify(find("placeholderThumbnail").blurred)
            TestPhones.release()
            tryCompare(overlay.content, "failed", true, 20000)
            verify(find("loadFailure").visible)
            verify(!find("loadingSpinner").visible)
        }
    }
}
