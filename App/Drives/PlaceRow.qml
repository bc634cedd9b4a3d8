import QtQuick
import Tarsel.Design

// A folder of the "On this computer" section: its symbol and title; files dragged over it mark
// it as their target (always writable).
SidebarRowStyle {
    id: root

    property var place // a map of Sidebar.places(): key, title, symbol, url
    property SelectionNamespace namespace: null
    property var select: null

    height: 34
    Accessible.name: place.title
    Accessible.selected: isSelected
    onClicked: if (root.select) root.select()

    SelectionHighlight {
        anchors.fill: parent
        isSelected: root.isSelected
        namespace: root.namespace
    }
    Row {
        x: 12
        height: 34
        spacing: 11
        Symbol {
            name: root.place.symbol
            size: 14
            color: Theme.accent
            width: 20
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "title"
            text: root.place.title
            textFormat: Text.PlainText
            font: Theme.systemFont(13.5)
            color: Theme.text
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    SidebarDrop {
        objectName: "drop"
        destination: root.place.url
        writable: true
    }
}
