import QtQuick
import Tarsel.Design

// Stand-in for the drive sidebar (the drive list issue replaces it): one row per drive.
Column {
    id: root
    property QtObject drives
    property QtObject navigation

    padding: 10
    spacing: 2
    Repeater {
        model: root.drives.drives
        SidebarRowStyle {
            required property var modelData
            width: root.width - 20
            height: 38
            isSelected: root.navigation.sidebarItem === "drive:" + modelData.bsdName
            onClicked: root.navigation.sidebarItem = "drive:" + modelData.bsdName
            Text {
                x: 10
                height: 38
                verticalAlignment: Text.AlignVCenter
                text: modelData.name
                color: Theme.text
                font: Theme.subheadlineFont
            }
        }
    }
}
