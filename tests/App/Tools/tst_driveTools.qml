import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Tools
import Tarsel.Drives.Testing
import Tarsel.Tools.Testing

Item {
    id: scene
    width: 720
    height: 600

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component {
        id: card
        DriveToolsCard { width: 640; drives: TestDrives.model; navigation: ToolsTesting.navigation }
    }
    Component {
        id: frame
        ToolSheet { symbol: "eraser"; title: "Erase & format"; facts: ToolsTesting.navigation.driveToolFacts }
    }

    TestCase {
        name: "DriveTools"
        when: windowShown

        function init() { TestDrives.reset(); ToolsTesting.reset() }

        function buttonOf(view, kind) { return findChild(view, "tool_" + kind) }
        function subtitle(view, kind) { return findChild(buttonOf(view, kind), "subtitle").text }

        // Enabled: speed, health (always), check, format, cleanup.
        function test_cardRules_data() {
            return [
                { tag: "an unmounted NTFS drive", drive: { access: "notMounted", format: "NTFS" },
                  enabled: [false, true, true, true, false],
                  speed: "Mount the drive first", cleanup: "Mount the drive first" },
                { tag: "NTFS read and write", drive: { access: "readWrite", format: "NTFS" },
                  enabled: [true, true, true, true, true],
                  speed: "How fast it reads and writes", cleanup: "Hidden ._ and .DS_Store files" },
                { tag: "NTFS read-only", drive: { access: "readOnlyTarsel", format: "NTFS" },
                  enabled: [true, true, true, true, false],
                  speed: "How fast it reads and writes", cleanup: "Needs Read & Write" },
                { tag: "writable APFS", drive: { access: "native", format: "APFS", nativeWritable: true },
                  enabled: [true, true, true, true, false],
                  speed: "How fast it reads and writes", cleanup: "For Windows and exFAT drives" },
                { tag: "writable exFAT", drive: { access: "native", format: "exFAT", nativeWritable: true },
                  enabled: [true, true, true, true, true],
                  speed: "How fast it reads and writes", cleanup: "Hidden ._ and .DS_Store files" },
                { tag: "an unknown FAT name", drive: { access: "native", format: "msdos fat", nativeWritable: true },
                  enabled: [true, true, false, true, true],
                  speed: "How fast it reads and writes", cleanup: "Hidden ._ and .DS_Store files" },
                { tag: "ext4, unmounted", drive: { access: "notMounted", format: "ext4" },
                  enabled: [false, true, false, true, false],
                  speed: "Mount the drive first", cleanup: "For Windows and exFAT drives" },
                { tag: "under maintenance", drive: { access: "readWrite", format: "NTFS" }, busy: true,
                  enabled: [false, true, false, false, false],
                  speed: "How fast it reads and writes", cleanup: "Hidden ._ and .DS_Store files" },
            ]
        }
        function test_cardRules(data) {
            const drive = Object.assign({ bsdName: "sdb1", name: "Stick" }, data.drive)
            TestDrives.show([drive])
            if (data.busy)
                TestDrives.setMaintenance("sdb1")
            const view = createTemporaryObject(card, scene, { bsdName: "sdb1" })
            const kinds = ["speed", "health", "check", "format", "cleanup"]
            for (let i = 0; i < kinds.length; ++i)
                compare(buttonOf(view, kinds[i]).enabled, data.enabled[i], kinds[i])
            compare(subtitle(view, "speed"), data.speed)
            compare(subtitle(view, "cleanup"), data.cleanup)
            compare(subtitle(view, "health"), "What the drive says about itself")
            compare(subtitle(view, "format"), "NTFS, exFAT and FAT32")
        }

        function test_aButtonOpensItsToolWithTheDriveAsItWas() {
            TestDrives.show([{ bsdName: "sdb1", name: "Stick", access: "readWrite", total: 32e9 }])
            const view = createTemporaryObject(card, scene, { bsdName: "sdb1" })
            mouseClick(buttonOf(view, "check"))
            const navigation = ToolsTesting.navigation
            compare(navigation.driveToolKind, "check")
            compare(navigation.driveToolFacts.name, "Stick")
            // The list changes afterwards; the sheet's drive stays the one pressed.
            TestDrives.show([{ bsdName: "sdb1", name: "Renamed", access: "readWrite", total: 32e9 }])
            compare(navigation.driveToolFacts.name, "Stick")

            const sheet = createTemporaryObject(frame, scene)
            compare(findChild(sheet, "driveLine").text, "Stick · NTFS · 32 GB")
            compare(sheet.width, 480)
        }

        function test_aDisabledButtonKeepsItsFillUnderThePointer() {
            TestDrives.show([{ bsdName: "sdb1", access: "notMounted" }])
            const view = createTemporaryObject(card, scene, { bsdName: "sdb1" })
            const speed = buttonOf(view, "speed")
            mouseMove(speed, speed.width / 2, speed.height / 2)
            compare(speed.fillColor, Theme.raised)
            compare(speed.opacity, 0.45)
            const check = buttonOf(view, "check")
            mouseMove(check, check.width / 2, check.height / 2)
            tryCompare(check, "fillColor", Theme.raisedHover)
        }
    }
}
