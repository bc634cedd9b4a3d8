import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// The outlined pill of page headers. It has no disabled look and does not scale.
Item {
    id: body

    property T.AbstractButton configuration
    readonly property bool isHovering: hover.hovered
    readonly property bool pressed: configuration ? configuration.pressed : false
    readonly property real radius: 10
    readonly property color fillColor: pressed ? Theme.sunken : (isHovering ? Theme.raised : "transparent")
    property alias labelItems: label.items

    implicitWidth: label.implicitWidth + 30
    implicitHeight: 34

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    ContinuousRectangle {
        anchors.fill: parent
        radius: body.radius
        color: body.fillColor
        strokeColor: Theme.hairlineStrong
        strokeWidth: 1
        Behavior on color { ThemeColorAnimation { token: Theme.hoverEase } }
    }
    ButtonLabel {
        id: label
        anchors.centerIn: parent
        text: body.configuration ? body.configuration.text : ""
        font: Theme.systemFont(13.5, Font.DemiBold)
        color: Theme.text
    }
}
