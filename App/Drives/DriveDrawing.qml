import QtQuick
import QtQuick.Shapes
import Tarsel.Design

// A drive on a cable, for the places that ask the user to plug one in: a dark body with two label
// lines and a pulsing orange light, a plug at its left, and a dashed cable whose dashes run
// towards the plug. Drawn in a 340 × 150 design space scaled to `drawingWidth`. Every drawing
// moves with the wall clock, so all of them on screen are in step; with reduce motion it stands
// still at t = 0. It moves for `playsFor` seconds each time it comes on screen, then rests where it
// is, so an idle window draws no frames; it rests too while its window is hidden or minimised.
// Decorative: no input, not in the accessibility tree.
Item {
    id: root

    property real drawingWidth: 340
    // Seconds since 1 January 2001, 00:00:00 UTC (Unix 978307200); 0 with reduce motion.
    property real t: 0

    readonly property real designWidth: 340
    readonly property real designHeight: 150
    // The cable's line width: Qt Quick counts dash lengths and offsets in line widths.
    readonly property real cableWidth: 2

    // The dash phase in design units: −16 × the fraction of t / 1.4 (a truncating remainder).
    function dashPhase(time) { return -16 * ((time / 1.4) % 1) }
    // The light's opacity, fully bright at every multiple of 1.6 s.
    function lightOpacity(time) { return 0.6 + 0.4 * Math.cos(2 * Math.PI * time / 1.6) }
    function now() { return Date.now() / 1000 - 978307200 }

    width: drawingWidth
    height: drawingWidth * designHeight / designWidth
    implicitWidth: width
    implicitHeight: height
    enabled: false
    Accessible.ignored: true

    // Seven breaths of the light and eight runs of the dashes.
    property real playsFor: 11.2
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
                                     && Window.visibility !== Window.Minimized
    readonly property bool moving: clock.running
    property real playingSince: 0
    property bool played: false

    function tick() {
        t = Motion.reduceMotion ? 0 : now()
        if (clock.running && t - playingSince >= playsFor)
            played = true
    }
    Component.onCompleted: tick()
    onOnScreenChanged: if (onScreen) played = false

    Timer {
        id: clock
        interval: 33
        repeat: true
        running: root.onScreen && !Motion.reduceMotion && !root.played
        onTriggered: root.tick()
        onRunningChanged: {
            if (running)
                root.playingSince = root.now()
            root.tick()
        }
    }

    Item {
        id: design
        width: root.designWidth
        height: root.designHeight
        transform: Scale { xScale: root.width / root.designWidth; yScale: root.height / root.designHeight }

        // 1. The cable.
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                id: cable
                objectName: "cable"
                fillColor: "transparent"
                strokeColor: Qt.rgba(110 / 255, 110 / 255, 115 / 255, 1)
                strokeWidth: root.cableWidth
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                strokeStyle: ShapePath.DashLine
                dashPattern: [3 / root.cableWidth, 5 / root.cableWidth]
                dashOffset: root.dashPhase(root.t) / root.cableWidth
                startX: 6; startY: 124
                PathCubic { control1X: 40; control1Y: 126; control2X: 70; control2Y: 114; x: 90; y: 96 }
                PathCubic { control1X: 110; control1Y: 78; control2X: 110; control2Y: 72; x: 120; y: 71 }
            }
        }

        // 2. The plug and 3. the body: filled, then outlined on their edge.
        Repeater {
            model: [
                { x: 118, y: 56, w: 22, h: 30, r: 6, fill: Theme.background, stroke: Qt.rgba(142 / 255, 142 / 255, 147 / 255, 1) },
                { x: 140, y: 12, w: 192, h: 128, r: 24, fill: Qt.rgba(35 / 255, 35 / 255, 37 / 255, 1), stroke: Qt.rgba(110 / 255, 110 / 255, 115 / 255, 1) },
            ]
            Shape {
                required property var modelData
                x: modelData.x
                y: modelData.y
                width: modelData.w
                height: modelData.h
                antialiasing: true
                ShapePath {
                    fillColor: modelData.fill
                    strokeColor: modelData.stroke
                    strokeWidth: 2
                    PathSvg { path: ContinuousCorners.svgPath(modelData.w, modelData.h, modelData.r, 0) }
                }
            }
        }

        // 4. The label lines.
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                fillColor: "transparent"
                strokeColor: Qt.rgba(110 / 255, 110 / 255, 115 / 255, 1)
                strokeWidth: 2
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                startX: 170; startY: 98
                PathLine { x: 256; y: 98 }
                PathMove { x: 170; y: 116 }
                PathLine { x: 220; y: 116 }
            }
        }

        // 5. The status light.
        Rectangle {
            id: light
            objectName: "light"
            x: 298
            y: 34
            width: 12
            height: 12
            radius: 6
            antialiasing: true
            color: Theme.accent
            opacity: root.lightOpacity(root.t)
        }
    }
}
