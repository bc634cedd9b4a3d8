import QtQuick
import Tarsel.Design

// The write-access card of an NTFS drive: the switch, a spinner while a switch runs, and a line
// that says what the drive allows or why writing is held back.
Card {
    id: root

    property var drives            // the DriveListViewModel
    property string bsdName
    property string lockReason: "" // a lock reason's case name, or empty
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
    readonly property bool readWrite: drive.displayedAccess === "readWrite"
    readonly property string line: { drives.revision; return drives.accessLine(bsdName, lockReason) }

    padding: 20
    cornerRadius: 16

    Column {
        width: root.width - 2 * root.padding
        spacing: 0

        Item {
            width: parent.width
            height: 20
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Tarsel", "Write access")
                textFormat: Text.PlainText
                color: Theme.text
                font: Theme.systemFont(15, Font.DemiBold)
            }
            Row {
                objectName: "switching"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7
                opacity: root.drive.isSwitching ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { ThemeAnimation { token: Theme.quickEase } }
                Spinner { size: 12; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTranslate("Tarsel", "Switching…")
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.systemFont(12.5)
                }
            }
        }
        Item { width: 1; height: 16 }
        AccessSwitch {
            id: accessSwitch
            objectName: "accessSwitch"
            width: parent.width
            isOn: root.readWrite
            enabled: root.lockReason === ""
            action: function() { root.drives.setWriteAccess(!root.readWrite, root.bsdName, false) }
        }
        Item { width: 1; height: 14 }
        Text {
            objectName: "line"
            width: parent.width
            text: root.line
            textFormat: Text.PlainText
            visible: text !== ""
            color: Theme.textSecondary
            font: Theme.systemFont(13)
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * 1.2 + 3
            wrapMode: Text.WordWrap
        }
    }
}
