import QtQuick
import QtQuick.Shapes
import Tarsel.Design

// A dot of `color`, `size` across; with `glow`, a halo of its colour about 4 points around it.
Item {
    id: root

    property color color: Theme.green
    property real size: 8
    property bool glow: false

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Shape {
        id: halo
        readonly property real reach: 4
        readonly property real outer: root.size / 2 + reach
        visible: root.glow
        x: -reach
        y: -reach
        width: root.size + 2 * reach
        height: width
        antialiasing: true

        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: halo.outer
                centerY: halo.outer
                centerRadius: halo.outer
                focalX: halo.outer
                focalY: halo.outer
                GradientStop { position: 0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.6) }
                GradientStop {
                    position: root.size / 2 / halo.outer
                    color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.6)
                }
                GradientStop {
                    position: (root.size / 2 + halo.reach / 2) / halo.outer
                    color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.2)
                }
                GradientStop { position: 1; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
            }
            PathAngleArc {
                centerX: halo.outer
                centerY: halo.outer
                radiusX: halo.outer
                radiusY: halo.outer
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.color
        antialiasing: true
    }
}
