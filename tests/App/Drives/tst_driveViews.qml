import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Drives
import Tarsel.Drives.Testing

Item {
    id: scene
    width: 720
    height: 900

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component { id: accessCard; AccessCard { width: 360; drives: TestDrives.model } }
    Component { id: nativeCard; NativeAccessCard { width: 360 } }
    Component { id: detailsCard; DetailsCard { width: 360 } }
    Component { id: driveRow; DriveRow { width: 260; drives: TestDrives.model } }
    Component { id: banner; LockBanner { width: 600 } }
    Component { id: empty; EmptyDrivesView { width: 720; height: 700 } }
    Component { id: page; DriveDetailView { width: 720; height: 900; drives: TestDrives.model } }
    Component { id: driveTabs; DriveTabs {} }

    TestCase {
        name: "DriveViews"
        when: windowShown

        function near(got, expected, tolerance) {
            const t = tolerance === undefined ? 0.03 : tolerance
            return Math.abs(got.r - expected.r) <= t && Math.abs(got.g - expected.g) <= t
                && Math.abs(got.b - expected.b) <= t
        }
        function init() { TestDrives.reset() }

        // The design's widths in English; a longer title (Turkish) widens its tab, the other
        // follows it.
        function test_driveTabsFitTheirTitles_data() {
            return [{ tag: "English", code: "" }, { tag: "Turkish", code: "tr" },
                    { tag: "German", code: "de" }]
        }
        function test_driveTabsFitTheirTitles(data) {
            verify(TestLanguage.use(data.code))
            try {
                const tabs = createTemporaryObject(driveTabs, scene)
                const files = findChild(tabs, "tab_files")
                const overview = findChild(tabs, "tab_overview")
                waitForItemPolished(files.parent)
                if (data.code === "") {
                    compare([files.width, overview.width, tabs.width], [66, 94, 168])
                }
                for (const tab of [files, overview])
                    verify(tab.contentItem.implicitWidth + 20 <= tab.width, tab.contentItem.text)
                verify(overview.x >= files.x + files.width)
                compare(tabs.width, 3 + overview.x + overview.width + 3)
            } finally {
                TestLanguage.use("")
            }
        }

        function test_accessCard_data() {
            return [
                { tag: "setup wins over the drive", access: "notMounted", lock: "setupIncomplete",
                  line: "Finish setup to turn on writing.", on: false },
                { tag: "read-only", access: "readOnlySystem", lock: "", on: false,
                  line: "Nothing on this drive can be changed. Flip to Read & Write to edit it." },
                { tag: "read and write", access: "readWrite", lock: "", on: true,
                  line: "Files on this drive can be created, changed and deleted." },
                { tag: "restart", access: "readWrite", lock: "restartNeeded", on: true,
                  line: "Restart your computer to finish the update. Writing turns back on after that." },
            ]
        }
        function test_accessCard(data) {
            TestDrives.show([{ bsdName: "sdb1", access: data.access, free: 12.3e9 }])
            const card = createTemporaryObject(accessCard, scene, { bsdName: "sdb1", lockReason: data.lock })
            compare(findChild(card, "line").text, data.line)
            const toggle = findChild(card, "accessSwitch")
            compare(toggle.isOn, data.on)
            compare(toggle.enabled, data.lock === "")
            verify(!findChild(card, "switching").visible)
        }

        function test_flippingTheSwitchShowsTheWayAtOnceAndTheResultAfter() {
            TestDrives.show([{ bsdName: "sdb1", access: "readOnlySystem", free: 12.3e9 }])
            const card = createTemporaryObject(accessCard, scene, { bsdName: "sdb1" })
            const toggle = findChild(card, "accessSwitch")
            mouseClick(toggle)
            // Pending: the switch on, the title's spinner, the switching line.
            compare(toggle.isOn, true)
            compare(findChild(card, "line").text, "Turning on write access. This takes a moment.")
            verify(card.drive.isSwitching)
            // After the rescan, the drive's own state.
            tryCompare(findChild(card, "line"), "text",
                       "Files on this drive can be created, changed and deleted.", 30000)
            compare(toggle.isOn, true)
            tryCompare(findChild(card, "switching"), "visible", false)
        }

        function test_nativeCards() {
            TestDrives.show([{ bsdName: "sdc1", access: "native", format: "ext4", nativeWritable: true, free: 1e9 },
                             { bsdName: "sdd1", access: "native", format: "vfat", nativeWritable: false, free: 1e9 }])
            const writable = createTemporaryObject(nativeCard, scene, { drive: TestDrives.model.driveMap("sdc1") })
            compare(findChild(writable, "symbol").name, "checkmark")
            compare(findChild(writable, "label").text, "Read and write, built into Linux")
            verify(findChild(writable, "explanation").text.startsWith("ext4 drives work on every Linux computer"))
            const locked = createTemporaryObject(nativeCard, scene, { drive: TestDrives.model.driveMap("sdd1") })
            compare(findChild(locked, "symbol").name, "lock.fill")
            compare(findChild(locked, "label").text, "Read-only")
        }

        function test_detailsOfAnUnmountedDrive() {
            TestDrives.show([{ bsdName: "sdb1", access: "notMounted" }])
            const card = createTemporaryObject(detailsCard, scene, { drive: TestDrives.model.driveMap("sdb1") })
            compare(findChild(card, "detail0").text, "NTFS")
            compare(findChild(card, "detail1").text, "—")
            compare(findChild(card, "detail2").text, "sdb1")
            compare(findChild(card, "detail3").text, "Not mounted")
        }

        // A long mount point stays on its line, cut short in the middle; a click gives the whole
        // value to select.
        function test_aLongMountPointIsCutInTheMiddle() {
            const path = "/media/someone/A drive with a rather long name for its card"
            TestDrives.show([{ bsdName: "sdb1", access: "readWrite", free: 10e9, mountPoint: path }])
            const card = createTemporaryObject(detailsCard, scene, { drive: TestDrives.model.driveMap("sdb1") })
            const value = findChild(card, "detail3")
            waitForItemPolished(value.parent)
            compare(value.text, path)
            verify(value.shown.truncated)
            verify(value.shown.visible)
            verify(value.mapToItem(card, 0, 0).x + value.shown.contentWidth <= card.width - card.padding)
            verify(value.shown.text === path)
            mouseClick(value)
            verify(!value.shown.visible)
        }

        function test_rows_data() {
            return [
                { tag: "read-only", access: "readOnlySystem", status: "NTFS · Read-only · 12.3 GB free",
                  accessory: "lock", bar: "usageBar" },
                { tag: "read and write", access: "readWrite", status: "NTFS · Read & write · 12.3 GB free",
                  accessory: "dot", bar: "usageBar" },
                { tag: "switching on", access: "readOnlySystem", switchTo: true,
                  status: "Switching to read & write…", accessory: "spinner", bar: "indeterminateBar" },
            ]
        }
        function test_rows(data) {
            TestDrives.show([{ bsdName: "sdb1", access: data.access, free: 12.3e9 }])
            if (data.switchTo !== undefined)
                TestDrives.beginSwitch("sdb1", data.switchTo)
            const row = createTemporaryObject(driveRow, scene, { bsdName: "sdb1" })
            compare(findChild(row, "status").text, data.status)
            compare(row.accessory, data.accessory)
            for (const bar of ["usageBar", "indeterminateBar", "track"])
                compare(findChild(row, bar).visible, bar === data.bar, bar)
            compare(row.Accessible.name, "DATA, " + data.status)
        }

        function test_aReadAndWriteRowsBarIsOrangeAndAReadOnlyOneGrey() {
            TestDrives.show([{ bsdName: "sdb1", access: "readWrite", free: 0 },
                             { bsdName: "sdc1", access: "readOnlySystem", free: 0 }])
            const writable = createTemporaryObject(driveRow, scene, { bsdName: "sdb1", y: 0 })
            const readOnly = createTemporaryObject(driveRow, scene, { bsdName: "sdc1", y: 100 })
            waitForRendering(readOnly)
            for (const [row, orange] of [[writable, true], [readOnly, false]]) {
                const bar = findChild(row, "usageBar")
                const at = bar.mapToItem(row, bar.width / 2, 2)
                const pixel = grabImage(row).pixel(at.x, at.y)
                if (orange)
                    verify(pixel.r > 0.8 && pixel.g < 0.6, "orange " + pixel)
                else
                    verify(near(pixel, Qt.rgba(0x8E / 255, 0x8E / 255, 0x93 / 255, 1), 0.05), "grey " + pixel)
            }
        }

        function test_bannersByReason_data() {
            return [
                { tag: "setup", reason: "setupIncomplete", title: "Finish setup to write to drives",
                  button: "Open Setup", progress: false },
                { tag: "finishing", reason: "finishingUpdate", title: "Finishing the update",
                  button: "Restart Now", progress: true },
                { tag: "restart", reason: "restartNeeded", title: "Restart your computer to finish the update",
                  button: "Restart Now", progress: false },
            ]
        }
        function test_bannersByReason(data) {
            let acted = 0
            const view = createTemporaryObject(banner, scene, { reason: data.reason, action: function() { acted++ } })
            compare(findChild(view, "title").text, data.title)
            compare(findChild(view, "progress").visible, data.progress)
            const button = findChild(view, "button")
            compare(button.text, data.button)
            mouseClick(button)
            compare(acted, 1)
            if (data.progress)
                compare(findChild(view, "stage").text, "Checking the new version…")
        }

        // Every text item under `item` that shows `part`.
        function textsShowing(item, part) {
            let found = []
            if (item.text !== undefined && typeof item.text === "string" && item.text.indexOf(part) >= 0
                    && item.contentHeight !== undefined)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(textsShowing(item.children[i], part))
            return found
        }

        // A label with markup is the drive's name, drawn as the letters it is: no 64-point image,
        // no bold, nothing fetched.
        function test_aNameWithMarkupIsShownAsItsText() {
            const markup = "<img src=\"http://127.0.0.1:9/x.png\" width=\"64\" height=\"64\"><b>Label</b>"
            TestDrives.show([{ bsdName: "sdb1", access: "readWrite", name: markup, free: 1e9 }])
            for (const view of [createTemporaryObject(driveRow, scene, { bsdName: "sdb1" }),
                                createTemporaryObject(page, scene, { bsdName: "sdb1" })]) {
                const texts = textsShowing(view, "<img")
                verify(texts.length > 0)
                for (const text of texts) {
                    compare(text.textFormat, Text.PlainText, text.objectName)
                    verify(text.contentHeight < 40, text.objectName + " " + text.contentHeight)
                }
            }
        }

        // Without a free-space figure the hint says why: not mounted, or mounted where this user
        // can't look (another user's mount).
        function test_theCapacityHint_data() {
            return [
                { tag: "not mounted", access: "notMounted",
                  hint: "Free space shows once the drive is mounted." },
                { tag: "another user's mount", access: "readOnlyTarsel",
                  hint: "Free space can't be read: this drive's folder is closed to you." },
            ]
        }
        function test_theCapacityHint(data) {
            TestDrives.show([{ bsdName: "sdb1", access: data.access }])
            const view = createTemporaryObject(page, scene, { bsdName: "sdb1" })
            verify(findChild(view, "notMountedHint").visible)
            compare(findChild(view, "notMountedHint").text, data.hint)
            compare(findChild(view, "capacityUnit").text, "total")
        }

        function test_thePageOfAnUnmountedDrive() {
            TestDrives.show([{ bsdName: "sdb1", access: "notMounted", bus: "USB" }])
            const view = createTemporaryObject(page, scene, { bsdName: "sdb1" })
            compare(findChild(view, "kicker").text, "USB · NTFS · SDB1")
            compare(findChild(view, "status").text, "Not mounted")
            compare(findChild(view, "dot").color, Qt.color("#8E8E93"))
            verify(!findChild(view, "show").enabled)
            verify(findChild(view, "eject").enabled)
            compare(findChild(view, "capacityNumber").text, "64 GB")
            compare(findChild(view, "capacityUnit").text, "total")
            verify(findChild(view, "notMountedHint").visible)
            verify(!findChild(view, "usageBar").visible)
            compare(findChild(view, "detail3").text, "Not mounted")
            compare(findChild(view, "line").text,
                    "Not mounted. Flip to Read & Write to open it with write access.")
        }

        function test_thePagesCapacity_data() {
            return [
                { tag: "known free", total: 64e9, free: 12.3e9, number: "12.3", unit: "GB free",
                  percent: "81% used", bar: true },
                { tag: "no total", total: 0, free: 12.3e9, number: "12.3", unit: "GB free",
                  percent: "", bar: false },
                { tag: "free above the total", total: 10e9, free: 12.3e9, number: "12.3",
                  unit: "GB free", percent: "0% used", bar: true },
            ]
        }
        function test_thePagesCapacity(data) {
            TestDrives.show([{ bsdName: "sdb1", access: "readWrite", total: data.total, free: data.free }])
            const view = createTemporaryObject(page, scene, { bsdName: "sdb1" })
            compare(findChild(view, "capacityNumber").text, data.number)
            compare(findChild(view, "capacityUnit").text, data.unit)
            compare(findChild(view, "percent").visible, data.percent !== "")
            if (data.percent !== "")
                compare(findChild(view, "percent").text, data.percent)
            compare(findChild(view, "usageBar").visible, data.bar)
            compare(findChild(view, "status").text, "Read and write, through Tarsel")
            verify(findChild(view, "show").enabled)
        }

        function test_aNativeDriveGetsTheNativeCard() {
            TestDrives.show([{ bsdName: "sdc1", access: "native", format: "ext4", nativeWritable: true, free: 1e9 }])
            const view = createTemporaryObject(page, scene, { bsdName: "sdc1" })
            compare(findChild(view, "label").text, "Read and write, built into Linux")
            verify(findChild(view, "accessSwitch") === null)
        }

        function test_emptyState() {
            const view = createTemporaryObject(empty, scene)
            compare(findChild(view, "title").text, "Plug in a drive")
            compare(findChild(view, "drawing").width, 330)
            verify(findChild(view, "lead").text.startsWith("Tarsel is listening."))
        }
    }
}
