import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// A result's heading: a glowing dot of the result's colour and the title.
RowLayout {
    property alias text: label.text
    property color color: Theme.green
    spacing: 10
    StatusDot { objectName: "statusDot"; color: parent.color; size: 10; glow: true }
    Text {
        id: label
        objectName: "statusTitle"
        font: Theme.systemFont(16, Font.DemiBold)
        color: Theme.text
        textFormat: Text.PlainText
    }
}
