import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// The drive's format, connection, device name and mount point.
Card {
    id: root

    property var drive // a drive map of the DriveListViewModel

    padding: 20
    cornerRadius: 16

    Column {
        width: root.width - 2 * root.padding
        spacing: 14
        Text {
            text: qsTranslate("Tarsel", "Details")
            textFormat: Text.PlainText
            color: Theme.text
            font: Theme.systemFont(15, Font.DemiBold)
        }
        GridLayout {
            width: parent.width
            columns: 2
            columnSpacing: 18
            rowSpacing: 10
            Repeater {
                model: root.drive.details
                delegate: Text {
                    required property var modelData
                    required property int index
                    Layout.row: index
                    Layout.column: 0
                    text: modelData.label
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.systemFont(13)
                }
            }
            Repeater {
                model: root.drive.details
                // One line, cut short in the middle; a click gives the whole value to select.
                delegate: Item {
                    id: cell
                    required property var modelData
                    required property int index
                    readonly property alias text: edit.text
                    readonly property alias shown: shown
                    objectName: "detail" + index
                    Layout.row: index
                    Layout.column: 1
                    Layout.fillWidth: true
                    implicitHeight: edit.implicitHeight
                    Text {
                        id: shown
                        anchors.fill: parent
                        visible: !edit.activeFocus
                        text: cell.modelData.value
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        color: Theme.text
                        font: edit.font
                    }
                    TextEdit {
                        id: edit
                        anchors.fill: parent
                        opacity: activeFocus ? 1 : 0
                        text: cell.modelData.value
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        color: Theme.text
                        font: Theme.namedFont("JetBrainsMono-Medium", 12)
                        wrapMode: TextEdit.NoWrap
                        clip: true
                    }
                }
            }
        }
    }
}
