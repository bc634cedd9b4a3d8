import QtQuick
import QtQuick.Shapes
import Tarsel.Design

// An activity ring: an orange arc turning once every 0.9 seconds over a faint circle. It turns only
// while it is shown in a window on screen (not hidden, not minimised); with reduce motion on, the
// arc stands still.
Item {
    id: root

    property real size: 20
    readonly property bool turning: spin.running
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
                                     && Window.visibility !== Window.Minimized

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTranslate("Tarsel", "Working")

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.18)
            strokeWidth: 2
            capStyle: ShapePath.FlatCap
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: root.size / 2
                radiusY: root.size / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Shape {
        id: arc
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: 2
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: root.size / 2
                radiusY: root.size / 2
                startAngle: 0
                sweepAngle: 0.28 * 360
            }
        }
    }

    NumberAnimation {
        id: spin
        target: arc
        property: "rotation"
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: root.onScreen && !Motion.reduceMotion
    }
}
