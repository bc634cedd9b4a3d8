import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A row of a sidebar: the label across the full width, a hover and a pressed fill. A selected row
// gets no fill from here: the sidebar marks it itself (SelectionHighlight).
Item {
    id: body

    property T.AbstractButton configuration
    property bool isSelected: false
    readonly property bool isEnabled: configuration ? configuration.enabled : true
    readonly property bool isHovering: hover.hovered
    readonly property bool pressed: configuration ? configuration.pressed : false
    readonly property color fillColor: isSelected || !isEnabled ? "transparent"
                                       : (pressed ? Theme.raisedPressed
                                                  : (isHovering ? Theme.raisedHover : "transparent"))
    property alias labelItems: label.items

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    HoverHandler {
        id: hover
        cursorShape: body.isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    ContinuousRectangle {
        anchors.fill: parent
        radius: 10
        color: body.fillColor
        Behavior on color { ThemeColorAnimation { token: Theme.hoverEase } }
    }
    ButtonLabel {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: body.configuration ? body.configuration.text : ""
        font: Theme.bodyFont
        leading: true
        color: Theme.text
    }
}
