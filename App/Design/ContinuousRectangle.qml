import QtQuick
import QtQuick.Shapes
import Tarsel.Design

// A rectangle with continuous corners: a fill (colour or a Theme gradient) and an outline drawn
// inside the edge.
Shape {
    id: root

    property real radius: 0
    property color color: "transparent"
    // A Theme gradient token (Theme.accentGradient, Theme.accentGradientHorizontal), or null.
    property var gradient: null
    property color strokeColor: "transparent"
    property real strokeWidth: 0

    antialiasing: true

    property LinearGradient gradientFill: LinearGradient {
        x1: 0
        y1: 0
        x2: root.gradient && root.gradient.horizontal ? root.width : 0
        y2: root.gradient && root.gradient.horizontal ? 0 : root.height
        GradientStop { position: 0; color: root.gradient ? root.gradient.start : "transparent" }
        GradientStop { position: 1; color: root.gradient ? root.gradient.end : "transparent" }
    }

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        // The OpenGL renderer of Qt Quick Shapes draws no gradient over a transparent fill colour
        // (the software one does), so a gradient goes over its own opaque start colour.
        fillColor: root.gradient ? root.gradient.start : root.color
        fillGradient: root.gradient ? root.gradientFill : null
        PathSvg { path: ContinuousCorners.svgPath(root.width, root.height, root.radius, 0) }
    }
    ShapePath {
        strokeWidth: root.strokeWidth > 0 ? root.strokeWidth : -1
        strokeColor: root.strokeWidth > 0 ? root.strokeColor : "transparent"
        fillColor: "transparent"
        PathSvg {
            path: root.strokeWidth > 0
                  ? ContinuousCorners.svgPath(root.width, root.height, root.radius, root.strokeWidth / 2)
                  : ""
        }
    }
}
