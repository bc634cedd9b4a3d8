import QtQuick
import QtQuick.Shapes
import Tarsel.Design

// Work of unknown length: a fading orange segment sweeps along a track every 1.2 seconds, in step
// with every other bar (the phase follows the clock). With reduce motion on, and while its window is
// hidden or minimised, it stands still.
Item {
    id: root

    // Seconds between the Unix epoch and 1 January 2001, 00:00:00 UTC, the phase's reference date.
    readonly property real referenceDate: 978307200
    property real clockPhase: 0
    readonly property real phase: Motion.reduceMotion ? 0.35 : clockPhase
    readonly property real segmentWidth: 0.4 * width
    readonly property real segmentX: phase * (width + segmentWidth) - segmentWidth
    readonly property bool ticking: frames.running
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
                                     && Window.visibility !== Window.Minimized

    implicitWidth: 200
    implicitHeight: 4

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTranslate("Tarsel", "Switching")

    function updatePhase() {
        const t = Date.now() / 1000 - referenceDate
        clockPhase = (t / 1.2) - Math.floor(t / 1.2)
    }

    Component.onCompleted: updatePhase()

    FrameAnimation {
        id: frames
        running: root.onScreen && !Motion.reduceMotion
        onTriggered: root.updatePhase()
    }

    ContinuousRectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.track
        Accessible.ignored: true
    }
    // The segment is a band of the gradient inside the track's own outline, so it shows only
    // inside the track.
    Shape {
        anchors.fill: parent
        antialiasing: true
        Accessible.ignored: true
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: root.segmentX
                y1: 0
                x2: root.segmentX + root.segmentWidth
                y2: 0
                GradientStop { position: 0; color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0) }
                GradientStop { position: 0.5; color: Theme.accent }
                GradientStop { position: 1; color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0) }
            }
            PathSvg { path: ContinuousCorners.svgPath(root.width, root.height, root.height / 2, 0) }
        }
    }
}
