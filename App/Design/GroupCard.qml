import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tarsel.Design

// A panel that stacks rows edge to edge inside continuous corners of radius 14. The rows' own
// backgrounds and highlights are kept inside the corners by painting what lies outside the corners
// in `backdrop`, the colour the card sits on.
Item {
    id: root

    readonly property real radius: 14
    property color backdrop: Theme.background
    default property alias content: rows.data

    implicitWidth: rows.implicitWidth
    implicitHeight: rows.implicitHeight
    width: parent ? parent.width : implicitWidth
    Layout.fillWidth: true

    ContinuousRectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.card
    }
    ColumnLayout {
        id: rows
        width: parent.width
        spacing: 0
    }
    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillColor: root.backdrop
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                path: "M0 0L" + root.width + " 0L" + root.width + " " + root.height + "L0 "
                      + root.height + "Z"
                      + ContinuousCorners.svgPath(root.width, root.height, root.radius, 0)
            }
        }
    }
    ContinuousRectangle {
        anchors.fill: parent
        radius: root.radius
        strokeColor: Qt.rgba(1, 1, 1, 0.07)
        strokeWidth: 1
    }
}
