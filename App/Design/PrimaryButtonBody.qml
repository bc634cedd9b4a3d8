import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// The orange call to action: brightens while hovered, shrinks to 97 % while pressed.
Item {
    id: body

    property T.AbstractButton configuration
    property bool compact: false
    property real minWidth: 0
    readonly property bool isEnabled: configuration ? configuration.enabled : true
    readonly property bool reduceMotion: Motion.reduceMotion
    readonly property bool isHovering: hover.hovered
    readonly property bool pressed: configuration ? configuration.pressed : false
    property alias label: label
    property alias labelItems: label.items
    readonly property real washOpacity: wash.opacity

    implicitWidth: Math.max(label.implicitWidth + 2 * (compact ? 14 : 22), minWidth)
    implicitHeight: compact ? 34 : 40
    opacity: !isEnabled ? 0.4 : (pressed ? 0.9 : 1)
    scale: pressed && !reduceMotion ? 0.97 : 1

    Behavior on opacity { ThemeAnimation { token: Theme.hoverEase } }
    Behavior on scale { ThemeAnimation { token: Theme.hoverEase } }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    ContinuousRectangle {
        anchors.fill: parent
        radius: 11
        gradient: Theme.accentGradient
    }
    ContinuousRectangle {
        id: wash
        anchors.fill: parent
        radius: 11
        color: "white"
        opacity: body.isHovering && body.isEnabled && !body.pressed ? 0.08 : 0
        Behavior on opacity { ThemeAnimation { token: Theme.hoverEase } }
    }
    ButtonLabel {
        id: label
        anchors.centerIn: parent
        text: body.configuration ? body.configuration.text : ""
        font: Theme.systemFont(body.compact ? 13 : 14.5, Font.Bold)
        color: "#1C1C1E"
    }
}
