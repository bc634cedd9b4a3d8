import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// An underlined text link: orange with a fainter orange underline, light under the pointer.
Item {
    id: body

    property T.AbstractButton configuration
    readonly property bool isHovering: hover.hovered
    readonly property bool pressed: configuration ? configuration.pressed : false
    readonly property color textColor: isHovering ? Theme.text : Theme.accentHover
    readonly property color underlineColor: isHovering ? Theme.text
                                            : Qt.rgba(Theme.accentHover.r, Theme.accentHover.g,
                                                      Theme.accentHover.b, 0.6)
    readonly property font font: Theme.systemFont(13.5, Font.Medium)

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    opacity: pressed ? 0.7 : 1

    FontMetrics {
        id: metrics
        font: body.font
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: body.configuration ? body.configuration.text : ""
        textFormat: Text.PlainText
        font: body.font
        color: body.textColor
        Accessible.ignored: true
        Behavior on color { ThemeColorAnimation { token: Theme.hoverEase } }
    }
    Rectangle {
        id: underline
        x: label.x
        y: label.y + label.baselineOffset + Math.max(metrics.underlinePosition, 1)
        width: label.width
        height: Math.max(metrics.lineWidth, 1)
        color: body.underlineColor
        Behavior on color { ThemeColorAnimation { token: Theme.hoverEase } }
    }
}
