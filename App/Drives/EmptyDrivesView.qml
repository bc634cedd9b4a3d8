import QtQuick
import Tarsel.Design

// What the drives pane shows when there is nothing to show: the drive drawing and an invitation
// to plug a drive in, each part fading in after the one before it.
Item {
    id: root

    Accessible.role: Accessible.Grouping

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 96, 600)
        spacing: 0

        Reveal {
            order: 0
            anchors.horizontalCenter: parent.horizontalCenter
            DriveDrawing { objectName: "drawing"; drawingWidth: 330 }
        }
        Item { width: 1; height: 36 }
        Reveal {
            order: 1
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                objectName: "title"
                text: qsTranslate("Tarsel", "Plug in a drive")
                textFormat: Text.PlainText
                color: Theme.text
                font: Theme.tracked(Theme.systemFont(34, Font.Bold), -0.6)
                Accessible.role: Accessible.Heading
            }
        }
        Item { width: 1; height: 12 }
        Reveal {
            order: 2
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                objectName: "lead"
                width: Math.min(440, column.width)
                text: qsTranslate("Tarsel", "Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.systemFont(16)
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2 + 4
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Item { width: 1; height: 28 }
        Reveal {
            order: 3
            anchors.horizontalCenter: parent.horizontalCenter
            Row {
                spacing: 10
                DriveKindChip { symbol: "externaldrive"; text: qsTranslate("Tarsel", "USB sticks") }
                DriveKindChip { symbol: "internaldrive"; text: qsTranslate("Tarsel", "SSDs & hard drives") }
                DriveKindChip { symbol: "sdcard"; text: qsTranslate("Tarsel", "SD cards") }
            }
        }
        Item { width: 1; height: 40 }
        Reveal {
            order: 4
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                width: column.width
                text: qsTranslate("Tarsel", "Tarsel also lives in your system tray, so you can close this window and keep working.")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.systemFont(13)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
