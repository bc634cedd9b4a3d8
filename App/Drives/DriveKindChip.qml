import QtQuick
import Tarsel.Design

// A kind of drive the empty state names: its symbol and a word on a rounded chip.
Item {
    id: root

    property string symbol
    property string text

    implicitWidth: row.implicitWidth + 32
    implicitHeight: 40

    ContinuousRectangle { anchors.fill: parent; radius: 10; color: Theme.raised }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 9
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 14
            color: Theme.accent
            Accessible.ignored: true
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: Theme.text
            font: Theme.systemFont(14, Font.DemiBold)
        }
    }
}
