import QtQuick
import QtTest
import Tarsel.Design

// The design's gradient fills as the app draws them on a display: through Qt Quick's hardware
// renderer (OpenGL on the X server), not the software one the other scenes use. The OpenGL path
// leaves out a gradient whose fill colour is transparent.
Item {
    id: scene
    width: 240
    height: 60

    Rectangle { anchors.fill: parent; color: "black" }
    ContinuousRectangle {
        id: card
        width: 120
        height: 40
        radius: 8
        gradient: Theme.accentGradientHorizontal
    }
    UsageBar { id: bar; x: 130; y: 10; width: 100; height: 6; fraction: 0.5; writable: true }

    TestCase {
        name: "GradientFills"
        when: windowShown

        function orange(pixel) { return pixel.r > 0.8 && pixel.g < 0.65 && pixel.b < 0.4 }

        function test_gradientsAreDrawn() {
            waitForRendering(scene)
            const image = grabImage(scene)
            verify(orange(image.pixel(60, 20)), "card " + image.pixel(60, 20))
            verify(orange(image.pixel(150, 13)), "usage bar " + image.pixel(150, 13))
        }
    }
}
