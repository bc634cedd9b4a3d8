import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Tools

// The drive page's Tools card: five buttons, each storing its tool with a copy of the drive in
// the navigation, which opens the tool's sheet.
Card {
    id: root

    property var drives       // the DriveListViewModel
    property var navigation   // the MainNavigation
    property string bsdName
    readonly property var drive: { drives.revision; return drives.driveMap(bsdName) }
    readonly property var buttons: ToolRules.toolButtons(drive)

    padding: 20
    cornerRadius: 16

    function open(kind) { navigation.openDriveTool(kind, drives, bsdName) }

    ColumnLayout {
        width: parent.width
        spacing: 14
        Text {
            text: qsTranslate("Tarsel", "Tools")
            font: Theme.headlineFont
            color: Theme.text
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 12
            Repeater {
                model: root.buttons
                ToolButton {
                    required property var modelData
                    objectName: "tool_" + modelData.kind
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    symbol: modelData.symbol
                    title: modelData.title
                    subtitle: modelData.subtitle
                    enabled: modelData.enabled
                    onClicked: root.open(modelData.kind)
                }
            }
            Item { Layout.fillWidth: true; Layout.preferredWidth: 1; implicitHeight: 1 }
        }
    }
}
