import QtQuick
import Tarsel.Design

// One fixed row of the tray panel: symbol, title and an optional shortcut hint.
SidebarRowStyle {
    id: root
    property string title
    property string symbol
    property string shortcut
    signal triggered()

    height: 32
    opacity: enabled ? 1 : 0.4
    Accessible.name: title
    onClicked: triggered()
    Item {
        width: root.width
        height: 32
        Row {
            x: 10
            spacing: 10
            anchors.verticalCenter: parent.verticalCenter
            Symbol { name: root.symbol; size: 14; color: Theme.accent; width: 18 }
            Text { textFormat: Text.PlainText; text: root.title; font: Theme.bodyFont; color: Theme.text }
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: root.shortcut.length > 0
            text: root.shortcut
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }
}
