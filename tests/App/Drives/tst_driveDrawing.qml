import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Drives

Item {
    id: scene
    width: 360
    height: 170

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component { id: drawing; DriveDrawing {} }

    TestCase {
        name: "DriveDrawing"
        when: windowShown

        function near(got, expected, tolerance) {
            const t = tolerance === undefined ? 0.02 : tolerance
            return Math.abs(got.r - expected.r) <= t && Math.abs(got.g - expected.g) <= t
                && Math.abs(got.b - expected.b) <= t
        }
        function cleanup() { Motion.setReduceMotionForTesting(false) }

        function test_frameFollowsTheWidth_data() {
            return [
                { tag: "menu", width: 190, height: 83.82 },
                { tag: "sidebar", width: 330, height: 145.59 },
                { tag: "design space", width: 340, height: 150 },
            ]
        }
        function test_frameFollowsTheWidth(data) {
            Motion.setReduceMotionForTesting(true)
            const view = createTemporaryObject(drawing, scene, { drawingWidth: data.width })
            compare(view.width, data.width)
            fuzzyCompare(view.height, data.height, 0.005)
            verify(view.Accessible.ignored)
            verify(!view.enabled)
            waitForRendering(view)
            const image = grabImage(view)
            const s = data.width / 340
            // The body's fill, the light at full opacity, the label line, and the plug's fill.
            verify(near(image.pixel(200 * s, 60 * s), Qt.rgba(35 / 255, 35 / 255, 37 / 255, 1)),
                   "body " + image.pixel(200 * s, 60 * s))
            verify(near(image.pixel(304 * s, 40 * s), Theme.accent, 0.05),
                   "light " + image.pixel(304 * s, 40 * s))
            verify(near(image.pixel(200 * s, 98 * s), Qt.rgba(110 / 255, 110 / 255, 115 / 255, 1), 0.12),
                   "label line " + image.pixel(200 * s, 98 * s))
            verify(near(image.pixel(129 * s, 71 * s), Theme.background),
                   "plug " + image.pixel(129 * s, 71 * s))
            // At phase 0 the first dash covers the cable's free end; the first gap follows it.
            if (data.width === 340) {
                verify(!near(image.pixel(7, 124), Theme.background, 0.05), "dash " + image.pixel(7, 124))
                verify(near(image.pixel(11, 124), Theme.background, 0.05), "gap " + image.pixel(11, 124))
            }
            // Outside the body, the background shows through.
            verify(near(image.pixel(60 * s, 20 * s), Theme.background))
        }

        function test_theCableAndTheLightMoveWithTime() {
            const view = createTemporaryObject(drawing, scene)
            // Half a period of the dashes is −8 design units, four line widths.
            fuzzyCompare(view.dashPhase(0.7), -8, 1e-9)
            fuzzyCompare(view.dashPhase(1.4 * 1000 + 0.35), -4, 1e-6)
            fuzzyCompare(view.lightOpacity(0.8), 0.2, 1e-9)
            fuzzyCompare(view.lightOpacity(1.6 * 5), 1, 1e-9)
            const cable = findChild(view, "cable")
            const before = view.t
            // Real time: the clock advances t (about 8·10⁸ seconds since 2001).
            verify(before > 8e8)
            tryVerify(function() { return view.t > before })
            fuzzyCompare(cable.dashOffset, view.dashPhase(view.t) / 2, 1e-9)
            compare(cable.dashPattern, [1.5, 2.5])
            fuzzyCompare(findChild(view, "light").opacity, view.lightOpacity(view.t), 1e-6)
            // It moves for a while, then rests where it is; shown again, it moves again.
            view.playsFor = 0.3
            tryCompare(view, "moving", false)
            const rested = view.t
            wait(100)
            compare(view.t, rested)
            view.visible = false
            view.visible = true
            verify(view.moving)
        }

        function test_reduceMotionStandsStillAtZero() {
            Motion.setReduceMotionForTesting(true)
            const view = createTemporaryObject(drawing, scene, { drawingWidth: 330 })
            compare(view.t, 0)
            compare(findChild(view, "cable").dashOffset, 0)
            compare(findChild(view, "light").opacity, 1)
            waitForRendering(view)
            const first = grabImage(view)
            // Turning reduce motion off starts the clock; on again, it stops at t = 0 once more.
            Motion.setReduceMotionForTesting(false)
            tryVerify(function() { return view.t > 0 })
            Motion.setReduceMotionForTesting(true)
            compare(view.t, 0)
            waitForRendering(view)
            const second = grabImage(view)
            verify(first.equals(second), "the still drawing is drawn the same")
        }
    }
}
