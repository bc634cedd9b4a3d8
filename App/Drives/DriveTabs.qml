import QtQuick
import QtQuick.Controls.Basic
import Tarsel.Design

// The Files / Overview switch of a drive: two segments writing the navigation's driveTab.
Row {
    id: root

    property QtObject navigation
    readonly property var tabs: [
        { tab: "files", title: qsTranslate("Tarsel", "Files") },
        { tab: "overview", title: qsTranslate("Tarsel", "Overview") },
    ]

    spacing: 2
    padding: 2

    Repeater {
        model: root.tabs
        AbstractButton {
            required property var modelData
            objectName: "tab_" + modelData.tab
            readonly property bool current: root.navigation.driveTab === modelData.tab
            implicitWidth: label.implicitWidth + 24
            implicitHeight: 26
            hoverEnabled: true
            Accessible.role: Accessible.PageTab
            Accessible.name: modelData.title
            Accessible.selected: current
            onClicked: root.navigation.driveTab = modelData.tab
            background: ContinuousRectangle {
                radius: 7
                color: parent.current ? Theme.raisedPressed : (parent.hovered ? Theme.raisedHover : "transparent")
            }
            contentItem: Text {
                id: label
                text: modelData.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: Theme.systemFont(12.5, Font.DemiBold)
                color: parent.current ? Theme.text : Theme.textSecondary
            }
        }
    }
}
