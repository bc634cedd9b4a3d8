import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A borderless text button that lights up while hovered.
Item {
    id: body

    property T.AbstractButton configuration
    readonly property bool isEnabled: configuration ? configuration.enabled : true
    readonly property bool isHovering: hover.hovered
    readonly property bool pressed: configuration ? configuration.pressed : false
    readonly property color fillColor: isHovering && isEnabled ? Theme.raised : "transparent"
    readonly property color textColor: isHovering && isEnabled ? Theme.text : Theme.textSecondary
    property alias labelItems: label.items

    implicitWidth: label.implicitWidth + 20
    implicitHeight: 38
    opacity: !isEnabled ? 0.4 : (pressed ? 0.7 : 1)

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    ContinuousRectangle {
        anchors.fill: parent
        radius: 10
        color: body.fillColor
        Behavior on color { ThemeColorAnimation { token: Theme.hoverEase } }
    }
    ButtonLabel {
        id: label
        anchors.centerIn: parent
        text: body.configuration ? body.configuration.text : ""
        font: Theme.systemFont(13.5, Font.DemiBold)
        color: body.textColor
        Behavior on color { ThemeColorAnimation { token: Theme.hoverEase } }
    }
}
