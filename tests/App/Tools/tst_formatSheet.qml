import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Tools
import Tarsel.Drives.Testing
import Tarsel.Tools.Testing

Item {
    id: scene
    width: 720
    height: 900

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component {
        id: sheet
        FormatSheet {
            drive: ToolsTesting.navigation.driveToolDrive
            facts: ToolsTesting.navigation.driveToolFacts
            drives: TestDrives.model
            helper: ToolsTesting.helper
            fileSystem: ToolsTesting.fileSystem
        }
    }

    SheetTestCase {
        name: "FormatSheet"
        when: windowShown

        function init() { TestDrives.reset(); ToolsTesting.reset() }

        function partition(device, content, name) {
            return "<dict><key>DeviceIdentifier</key><string>" + device + "</string><key>Content</key><string>"
                   + content + "</string><key>Size</key><integer>1000</integer>"
                   + (name ? "<key>VolumeName</key><string>" + name + "</string>" : "") + "</dict>"
        }
        // diskutil: `list` gives the disk with `partitions`; `info` an external disk; an erase
        // says what `erase` does.
        function standIn(partitions, erase) {
            const listing = '<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>'
                + "<key>AllDisksAndPartitions</key><array><dict><key>DeviceIdentifier</key><string>sdb</string>"
                + "<key>Partitions</key><array>" + partitions.join("") + "</array></dict></array></dict></plist>"
            ToolsTesting.writeScript("diskutil", 'case "$1" in\n'
                + "list) cat <<'END'\n" + listing + "\nEND\n;;\n"
                + "info) printf '<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                + "<key>DeviceIdentifier</key><string>%s</string><key>ParentWholeDisk</key><string>sdb</string>"
                + "<key>Internal</key><false/><key>TotalSize</key><integer>1000</integer></dict></plist>' \"$3\";;\n"
                + "erase*) " + (erase || "echo 'Finished erase'") + ";;\nesac\n")
        }
        function open(name, format, partitions, erase) {
            standIn(partitions || [partition("sdb1", "Windows_NTFS", name)], erase)
            TestDrives.show([{ bsdName: "sdb1", name: name, access: "native", format: format || "exFAT",
                               nativeWritable: true }])
            ToolsTesting.openTool("format", TestDrives.model, "sdb1")
            const view = createTemporaryObject(sheet, scene)
            tryVerify(() => view.task.driveRead)
            return view
        }
        function shown(view, name) { const item = findChild(view, name); return item !== null && item.visible }
        function visibleButtons(view) {
            return ["cancelButton", "eraseButton", "doneButton"].filter(name => shown(view, name))
        }
        function type(view, text) {
            const field = findChild(view, "nameField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const c of text)
                keyClick(c)
        }

        function test_theFormStartsWithTheDrive() {
            const view = open("Backup")
            compare(findChild(view, "nameField").text, "Backup")
            verify(!shown(view, "nameHint"))
            verify(findChild(view, "format_ntfs").selected)
            verify(!shown(view, "scope"))
            compare(visibleButtons(view), ["cancelButton", "eraseButton"])
            compare(findChild(view, "eraseButton").text, "Erase drive")
            verify(!findChild(view, "eraseButton").enabled)
            compare(findChild(view, "confirmation").text, "Erase everything on “Backup”. This can't be undone.")
            // The box stands before its label, not over it.
            const box = findChild(view, "understood")
            const label = findChild(view, "confirmation")
            verify(box.indicator.x + box.indicator.width <= label.x + label.leftPadding)
            // Emptied, the field stays empty and the hint names the default.
            type(view, "")
            compare(findChild(view, "nameField").text, "")
            compare(findChild(view, "nameHint").text, "Will be named “Untitled” (NTFS allows 32 characters).")
        }

        function test_theNameHint_data() {
            return [
                { tag: "FAT32 in capitals", name: "my:disk", format: "fat32",
                  hint: "Will be named “MYDISK” (FAT32 allows 11 characters, in capitals)." },
                { tag: "exFAT", name: "my:disk", format: "exfat",
                  hint: "Will be named “mydisk” (exFAT allows 15 characters)." },
                { tag: "spaces around are no change", name: "  Photos  ", format: "exfat", hint: "" },
                { tag: "40 characters as NTFS", name: "abcdefghijklmnopqrstuvwxyz0123456789ABCD", format: "ntfs",
                  hint: "Will be named “abcdefghijklmnopqrstuvwxyz012345” (NTFS allows 32 characters)." },
            ]
        }
        function test_theNameHint(data) {
            const view = open("Stick")
            click(findChild(view, "format_" + data.format))
            type(view, data.name)
            compare(shown(view, "nameHint"), data.hint !== "")
            if (data.hint !== "")
                compare(findChild(view, "nameHint").text, data.hint)
        }

        function test_NTFSWaitsForTheFileSystem() {
            ToolsTesting.setExtensionEnabled(false)
            const view = open("Stick")
            verify(shown(view, "ntfsNote"))
            click(findChild(view, "understood"))
            verify(view.understood)
            verify(!findChild(view, "eraseButton").enabled)
            click(findChild(view, "format_exfat"))
            verify(!shown(view, "ntfsNote"))
            verify(findChild(view, "eraseButton").enabled)
        }

        // Every other partition of the disk but EFI, listed or not, by its volume name or device.
        function test_theScopeNamesEveryOtherPartition() {
            const view = open("A", "exFAT", [partition("sdb1", "Windows_NTFS", "A"), partition("sdb2", "EFI", "EFI"),
                                             partition("sdb3", "Linux", "B"), partition("sdb4", "Linux", "")])
            verify(shown(view, "scope"))
            compare(findChild(view, "confirmation").text,
                    "Erase everything on this drive, including “B”, “sdb4”. This can't be undone.")
            compare(findChild(view, "scopeVolume").text, "Only “A”")
            click(findChild(view, "understood"))
            verify(findChild(view, "eraseButton").enabled)

            // A narrower or a wider scope asks again.
            click(findChild(view, "scopeVolume"))
            verify(!view.understood)
            verify(!findChild(view, "eraseButton").enabled)
            compare(findChild(view, "eraseButton").text, "Erase volume")
            compare(findChild(view, "confirmation").text, "Erase everything on “A”. This can't be undone.")
            click(findChild(view, "understood"))
            click(findChild(view, "scopeWhole"))
            verify(!view.understood)
            compare(findChild(view, "eraseButton").text, "Erase drive")
        }

        function test_anEraseRunsToItsResult() {
            const view = open("Stick", "exFAT", undefined,
                              "echo 'Started erase'; while [ ! -e \"$TOOLS_DIR/go\" ]; do sleep 0.05; done; echo 'Finished erase'")
            click(findChild(view, "format_exfat"))
            type(view, "Photos")
            click(findChild(view, "understood"))
            click(findChild(view, "eraseButton"))
            tryVerify(() => shown(view, "runningBlock"))
            compare(visibleButtons(view), [])
            verify(!shown(view, "form"))
            tryVerify(() => shown(view, "output"))

            ToolsTesting.go()
            tryCompare(view.task, "phase", "finished", 20000)
            compare(findChild(findChild(view, "formattedBlock"), "statusTitle").text, "Formatted as exFAT")
            compare(findChild(view, "readyLine").text, "“Photos” is empty and ready to use.")
            compare(visibleButtons(view), ["doneButton"])
            verify(!shown(view, "output"))
            verify(ToolsTesting.log.indexOf("diskutil eraseDisk ExFAT Photos MBR sdb\n") >= 0)
        }

        function test_aFailedEraseSaysWhy() {
            const view = open("Stick", "exFAT", undefined,
                              "echo 'Volume on sdb1 failed to unmount: Resource busy'; exit 1")
            click(findChild(view, "format_fat32"))
            click(findChild(view, "understood"))
            click(findChild(view, "eraseButton"))
            tryCompare(view.task, "phase", "failed", 20000)
            compare(findChild(findChild(view, "failedBlock"), "statusTitle").text, "Couldn't finish")
            compare(findChild(findChild(view, "failedBlock"), "resultBody").text,
                    "Stick is in use. Close any files or apps using it, then try again.")
            verify(shown(view, "output"))
            compare(visibleButtons(view), ["doneButton"])
        }
    }
}
