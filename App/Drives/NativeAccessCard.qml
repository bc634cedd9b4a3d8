import QtQuick
import Tarsel.Design

// The write-access card of a drive the system serves itself: whether the system lets the app
// write to it.
Card {
    id: root

    property var drive // a drive map of the DriveListViewModel

    padding: 20
    cornerRadius: 16

    Column {
        width: root.width - 2 * root.padding
        spacing: 0
        Text {
            height: 20
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("Tarsel", "Write access")
            textFormat: Text.PlainText
            color: Theme.text
            font: Theme.systemFont(15, Font.DemiBold)
        }
        Item { width: 1; height: 16 }
        Row {
            spacing: 10
            Symbol {
                objectName: "symbol"
                anchors.verticalCenter: parent.verticalCenter
                name: root.drive.native.symbol
                size: 15
                color: Theme.accent
            }
            Text {
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                text: root.drive.native.label
                textFormat: Text.PlainText
                color: Theme.text
                font: Theme.systemFont(14, Font.DemiBold)
            }
        }
        Item { width: 1; height: 12 }
        Text {
            objectName: "explanation"
            width: parent.width
            text: root.drive.native.explanation
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.systemFont(13)
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * 1.2 + 3
            wrapMode: Text.WordWrap
        }
    }
}
