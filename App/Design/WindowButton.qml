import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A title band's button in the design system's style: a 24-point round button, raised under the
// pointer, with a small line-drawn glyph for `kind` ("close", "minimize" or "maximize";
// "restore" while the window is maximised; "more" for the title band's menu).
T.Button {
    id: control

    property string kind: "close"

    hoverEnabled: true
    implicitWidth: 24
    implicitHeight: 24
    padding: 0
    focusPolicy: Qt.NoFocus
    Accessible.name: ({
        close: qsTranslate("Tarsel", "Close"),
        minimize: qsTranslate("Tarsel", "Minimize"),
        maximize: qsTranslate("Tarsel", "Maximize"),
        restore: qsTranslate("Tarsel", "Restore"),
        more: qsTranslate("Tarsel", "More"),
    })[kind] || ""

    background: Rectangle {
        radius: width / 2
        color: control.pressed ? Theme.raisedPressed
             : control.hovered ? Theme.raisedHover : Theme.raised
    }
    contentItem: Item {
        readonly property color ink: control.hovered ? Theme.text : Theme.textSecondary
        // Close: two crossed strokes.
        Repeater {
            model: control.kind === "close" ? [45, -45] : []
            Rectangle {
                required property var modelData
                anchors.centerIn: parent
                width: 10
                height: 1.5
                radius: 0.75
                rotation: modelData
                color: parent.ink
                antialiasing: true
            }
        }
        // Minimize: a stroke low in the button.
        Rectangle {
            visible: control.kind === "minimize"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 2
            width: 9
            height: 1.5
            radius: 0.75
            color: parent.ink
        }
        // More: three dots.
        Row {
            visible: control.kind === "more"
            anchors.centerIn: parent
            spacing: 2.5
            Repeater {
                model: 3
                Rectangle { width: 3; height: 3; radius: 1.5; color: parent.parent.ink }
            }
        }
        // Maximize: a square; restore: two offset squares.
        Repeater {
            model: control.kind === "maximize" ? [0] : control.kind === "restore" ? [2, -1] : []
            Rectangle {
                required property var modelData
                x: (parent.width - width) / 2 + modelData
                y: (parent.height - height) / 2 - modelData
                width: control.kind === "restore" ? 7 : 9
                height: width
                radius: 1.5
                color: "transparent"
                border.width: 1.3
                border.color: parent.ink
                antialiasing: true
            }
        }
    }
}
