import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// The frame of the maintenance sheets' tips: the text, then the tip's buttons, on the sunken
// surface.
Item {
    id: root

    property string text
    default property alias buttons: buttonPart.data

    implicitHeight: row.implicitHeight + 24
    width: parent ? parent.width : 432

    ContinuousRectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.sunken
    }
    RowLayout {
        id: row
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12
        Text {
            objectName: "tipText"
            Layout.fillWidth: true
            text: root.text
            font: Theme.captionFont
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }
        Item { id: buttonPart; implicitWidth: childrenRect.width; implicitHeight: childrenRect.height }
    }
}
