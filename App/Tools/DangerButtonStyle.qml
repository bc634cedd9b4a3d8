import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A destructive action: white bold text on red, dimmed while disabled, pressed in a little.
T.Button {
    id: control

    readonly property real faceOpacity: !enabled ? 0.4 : (pressed ? 0.85 : 1)

    hoverEnabled: true
    padding: 0
    implicitWidth: label.implicitWidth + 28
    implicitHeight: 34
    opacity: faceOpacity
    scale: pressed ? 0.97 : 1
    Behavior on opacity { ThemeAnimation { token: Theme.hoverEase } }
    Behavior on scale { ThemeAnimation { token: Theme.hoverEase } }

    background: ContinuousRectangle {
        radius: 11
        color: Qt.rgba(229 / 255, 72 / 255, 77 / 255, 1)
    }
    contentItem: Item {
        Text {
            id: label
            anchors.centerIn: parent
            text: control.text
            font: Theme.systemFont(13, Font.Bold)
            color: "white"
            textFormat: Text.PlainText
        }
    }
}
