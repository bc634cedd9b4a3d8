import QtQuick
import Tarsel.Design
import Tarsel.App

// One drive of the tray panel: its tile, name, state and usage, and its write switch.
Item {
    id: root
    property var drive
    property QtObject drives
    property bool locked: false

    // The drive map's own view of its state (displayed access, pending switch, eject).
    readonly property string access: drive.displayedAccess
    readonly property bool switching: drive.isSwitching
    readonly property bool ejecting: drive.isEjecting
    readonly property string stateText: {
        let text
        if (ejecting) return qsTranslate("Tarsel", "Ejecting…")
        if (switching) return access === "readWrite" ? qsTranslate("Tarsel", "Switching to read & write…")
                                                     : qsTranslate("Tarsel", "Switching to read-only…")
        if (access === "notMounted") text = qsTranslate("Tarsel", "Not mounted")
        else if (access === "readWrite") text = qsTranslate("Tarsel", "Read & write")
        else if (access === "native") text = drive.nativeWritable ? drive.format : drive.format + qsTranslate("Tarsel", " · Read-only")
        else text = qsTranslate("Tarsel", "Read-only")
        if (drive.freeSpace !== undefined)
            text += " · " + ByteCount.text(drive.freeSpace) + qsTranslate("Tarsel", " free")
        return text
    }

    height: 52
    Row {
        x: 10
        width: parent.width - 20
        height: parent.height
        spacing: 12
        Rectangle {
            width: 32; height: 32; radius: 8
            color: Theme.tile
            anchors.verticalCenter: parent.verticalCenter
            Symbol { anchors.centerIn: parent; name: root.drive.symbol; size: 14; color: Theme.accent }
        }
        Column {
            width: parent.width - 44 - (toggle.visible ? toggle.width + 12 : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Text { textFormat: Text.PlainText; text: root.drive.name; font: Theme.systemFont(13.5, Font.DemiBold); color: Theme.text; elide: Text.ElideRight; width: parent.width }
            Text { textFormat: Text.PlainText; objectName: "stateText"; text: root.stateText; font: Theme.footnoteFont; color: Theme.textSecondary; elide: Text.ElideRight; width: parent.width }
            Item {
                width: parent.width
                height: 4
                IndeterminateBar { anchors.fill: parent; visible: root.switching || root.ejecting }
                UsageBar {
                    anchors.fill: parent
                    visible: !root.switching && !root.ejecting
                    fraction: root.drive.freeSpace === undefined || root.drive.totalSize < 1 ? 0
                        : (root.drive.totalSize - root.drive.freeSpace) / root.drive.totalSize
                    writable: root.access === "readWrite"
                }
            }
        }
        OrangeSwitchStyle {
            id: toggle
            objectName: "writeSwitch"
            visible: root.drive.access !== "native"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Tarsel", "Write access for ") + root.drive.name
            checked: root.access === "readWrite"
            enabled: !root.locked
            onToggled: root.drives.setWriteAccess(checked, root.drive.bsdName, false)
        }
    }
}
