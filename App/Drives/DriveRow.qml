import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Drives

// One drive in the sidebar: its symbol, name, status line and bar, and at its end a spinner, the
// eject button (while the pointer is over an ejectable drive), the read-and-write dot or a lock.
// A right click opens its menu; files dragged over it mark it as their target. In a list with a
// shared highlight (`namespace`), the list's highlight marks the selected row.
Item {
    id: root

    property var drives // the DriveListViewModel
    property string bsdName
    property bool isSelected: false
    property var select: null
    property SelectionNamespace namespace: null
    // The drive as last listed: a view that outlives its drive for a moment (an eject) keeps
    // showing it rather than reading fields of nothing.
    readonly property var drive: {
        drives.revision
        const listed = drives.driveMap(bsdName)
        if (listed.bsdName !== undefined)
            lastListed.drive = listed
        return lastListed.drive || listed
    }
    readonly property var lastListed: ({})
    readonly property bool isHovering: hover.hovered
    readonly property string accessory: { drives.revision; return drives.rowAccessory(bsdName, isHovering) }

    implicitHeight: layout.implicitHeight + 20
    Accessible.role: Accessible.Button
    Accessible.name: drive.name + ", " + drive.rowStatus
    Accessible.selected: isSelected

    HoverHandler { id: hover }
    TapHandler { onTapped: if (root.select) root.select() }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point) => root.openMenu(point.position.x, point.position.y)
    }

    function openMenu(x, y) { menu.popup(root, x, y) }

    SelectionHighlight {
        anchors.fill: parent
        isSelected: root.isSelected
        namespace: root.namespace
    }
    ContinuousRectangle {
        objectName: "rowFill"
        anchors.fill: parent
        radius: 10
        color: root.isSelected ? (root.namespace ? "transparent" : Theme.raisedPressed)
                               : (root.isHovering ? Theme.raised : "transparent")
    }
    SidebarDrop {
        id: drop
        objectName: "drop"
        destination: root.drive.mountPoint !== undefined ? Sidebar.fileUrl(root.drive.mountPoint) : ""
        writable: root.drive.dropWritable
    }
    DriveRowMenu {
        id: menu
        drives: root.drives
        drive: root.drive
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 10
        spacing: 12

        Item {
            implicitWidth: 34
            implicitHeight: 34
            Accessible.ignored: true
            ContinuousRectangle { anchors.fill: parent; radius: 9; color: Theme.tile }
            Symbol { anchors.centerIn: parent; name: root.drive.symbol; size: 15; color: Theme.accent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                objectName: "name"
                Layout.fillWidth: true
                text: root.drive.name
                textFormat: Text.PlainText
                color: Theme.text
                font: Theme.systemFont(13.5, Font.DemiBold)
                elide: Text.ElideRight
            }
            Text {
                objectName: "status"
                Layout.fillWidth: true
                text: root.drive.rowStatus
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.footnoteFont
                elide: Text.ElideRight
            }
            Item {
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: 4
                IndeterminateBar {
                    objectName: "indeterminateBar"
                    anchors.fill: parent
                    visible: root.drive.rowBar === "indeterminate"
                }
                Rectangle {
                    objectName: "track"
                    anchors.fill: parent
                    radius: 2
                    color: Theme.track
                    visible: root.drive.rowBar === "track"
                }
                UsageBar {
                    objectName: "usageBar"
                    anchors.fill: parent
                    visible: root.drive.rowBar === "usage"
                    fraction: root.drive.usedFraction
                    writable: root.drive.rowBarWritable
                }
            }
        }
        Item {
            objectName: "accessory"
            implicitWidth: 18
            implicitHeight: 18
            Spinner { anchors.centerIn: parent; size: 13; visible: root.accessory === "spinner" }
            AbstractButton {
                objectName: "ejectButton"
                anchors.fill: parent
                visible: root.accessory === "eject"
                hoverEnabled: true
                Accessible.name: qsTranslate("Tarsel", "Eject %1").arg(root.drive.name)
                // The drive's name is outside text: the tip shows it as plain text.
                ToolTip {
                    id: ejectTip
                    visible: parent.hovered
                    text: parent.Accessible.name
                    contentItem: Text {
                        text: ejectTip.text
                        textFormat: Text.PlainText
                        font: Theme.captionFont
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
                contentItem: Symbol { name: "eject.fill"; size: 11; color: Theme.text }
                background: null
                onClicked: root.drives.eject(root.bsdName, false)
            }
            StatusDot {
                objectName: "dot"
                anchors.centerIn: parent
                visible: root.accessory === "dot"
                color: Theme.accent
                size: 8
                glow: true
            }
            Symbol {
                objectName: "lock"
                anchors.centerIn: parent
                visible: root.accessory === "lock"
                name: "lock.fill"
                size: 11
                color: Theme.textSecondary
                Accessible.ignored: true
            }
        }
    }
}
