import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// The outlined companion of the primary button, with a label coloured `tint`.
Item {
    id: body

    property T.AbstractButton configuration
    property bool compact: false
    property color tint: Theme.text
    readonly property bool isEnabled: configuration ? configuration.enabled : true
    readonly property bool isHovering: hover.hovered
    readonly property bool pressed: configuration ? configuration.pressed : false
    readonly property real radius: compact ? 10 : 11
    readonly property color fillColor: pressed ? Theme.sunken
                                       : (isHovering && isEnabled ? Theme.raised : "transparent")
    property alias labelItems: label.items

    implicitWidth: label.implicitWidth + 2 * (compact ? 14 : 18)
    implicitHeight: compact ? 34 : 40
    opacity: isEnabled ? 1 : 0.4
    scale: pressed ? 0.98 : 1

    Behavior on scale { ThemeAnimation { token: Theme.hoverEase } }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    ContinuousRectangle {
        id: shape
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
        font: Theme.systemFont(body.compact ? 13 : 14, Font.DemiBold)
        color: body.tint
    }
}
