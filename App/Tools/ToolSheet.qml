import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// The frame of every tool sheet, 480 wide: the tool's symbol, title and a line naming the drive
// (name, format and size), the tool's content, and the row the sheet puts its buttons in.
Rectangle {
    id: root

    property string symbol
    property string title
    property var facts: ({})  // the drive as MainNavigation.driveToolFacts gives it
    default property alias content: contentHolder.data
    property alias buttons: buttonRow.data

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 48
    width: 480
    height: implicitHeight
    color: Theme.panel

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 18
        RowLayout {
            spacing: 14
            SymbolTile { symbol: root.symbol; size: 44; tinted: true }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                Text {
                    objectName: "sheetTitle"
                    text: root.title
                    font: Theme.systemFont(18, Font.Bold)
                    color: Theme.text
                    Accessible.role: Accessible.Heading
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "driveLine"
                    Layout.fillWidth: true
                    text: [root.facts.name || "", root.facts.format || "", root.facts.sizeText || ""]
                          .join(" · ")
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
        }
        Item {
            id: contentHolder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
        RowLayout {
            id: buttonRow
            Layout.fillWidth: true
            spacing: 12
        }
    }
}
