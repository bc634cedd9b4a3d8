import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A row of the language list: the label on a 10-point rounded shape that lights while the pointer
// is over it, dimmed while pressed; the row's own selected fill lies above.
T.Button {
    id: control

    property Component label

    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    contentItem: Hovering {
        id: hovering
        opacity: control.pressed ? 0.8 : 1
        implicitWidth: loader.implicitWidth
        implicitHeight: loader.implicitHeight

        ContinuousRectangle {
            anchors.fill: parent
            radius: 10
            color: hovering.hovered ? Theme.raisedHover : "transparent"
        }
        Loader {
            id: loader
            anchors.fill: parent
            sourceComponent: control.label
        }
    }
}
