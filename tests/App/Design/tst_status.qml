import QtQuick
import QtTest
import Tarsel.Design

Item {
    id: scene
    width: 320
    height: 200

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component {
        id: usageBar
        UsageBar { width: 200; height: 6 }
    }
    Component {
        id: indeterminateBar
        IndeterminateBar { width: 200; height: 6 }
    }

    Component { id: spinner; Spinner { size: 20 } }
    Component { id: pulsingDot; PulsingDot { size: 8; color: Theme.green } }
    Component {
        id: movingWindow
        Window {
            width: 100
            height: 60
            Spinner { size: 20 }
            PulsingDot { x: 40; size: 8 }
            IndeterminateBar { y: 40; width: 100; height: 4 }
        }
    }
    Component { id: statusDot; StatusDot { x: 20; y: 20; size: 10; color: Theme.green } }

    TestCase {
        name: "Status"
        when: windowShown

        function near(image, x, y, expected, tolerance) {
            const got = image.pixel(x, y)
            const t = tolerance === undefined ? 0.03 : tolerance
            return Math.abs(got.r - expected.r) <= t && Math.abs(got.g - expected.g) <= t
                && Math.abs(got.b - expected.b) <= t
        }

        function cleanup() { Motion.setReduceMotionForTesting(false) }

        function test_usageBar_data() {
            return [
                { tag: "empty", fraction: 0, fill: 6, said: "0 percent" },
                { tag: "half", fraction: 0.5, fill: 100, said: "50 percent" },
                { tag: "over", fraction: 1.5, fill: 200, said: "150 percent" },
                { tag: "eighth", fraction: 0.125, fill: 25, said: "13 percent" },
                { tag: "below", fraction: -0.2, fill: 6, said: "-20 percent" },
                { tag: "not a number", fraction: NaN, fill: 6, said: "0 percent" },
                { tag: "infinite", fraction: Infinity, fill: 6, said: "0 percent" },
            ]
        }
        function test_usageBar(data) {
            const bar = createTemporaryObject(usageBar, scene, { fraction: data.fraction, writable: true })
            compare(bar.fillWidth, data.fill)
            compare(bar.Accessible.description, data.said)
            compare(bar.Accessible.name, "Storage used")
            waitForRendering(bar)
            const image = grabImage(bar)
            // The fill's middle is halfway along the accent gradient; past the fill, the track.
            const middle = Qt.rgba((Theme.accentLight.r + Theme.accentDark.r) / 2,
                                   (Theme.accentLight.g + Theme.accentDark.g) / 2,
                                   (Theme.accentLight.b + Theme.accentDark.b) / 2, 1)
            verify(near(image, data.fill / 2, 3, middle, 0.04),
                   "fill at " + data.fill / 2 + " is " + image.pixel(data.fill / 2, 3))
            if (data.fill < 200)
                verify(near(image, (data.fill + 200) / 2, 3, Theme.track), "track")
        }

        function test_usageBar_readOnlyIsGrey() {
            const bar = createTemporaryObject(usageBar, scene, { fraction: 0.5, writable: false })
            waitForRendering(bar)
            const image = grabImage(bar)
            verify(near(image, 50, 3, Qt.rgba(0x8E / 255, 0x8E / 255, 0x93 / 255, 1)))
            verify(near(image, 150, 3, Theme.track))
        }

        function test_indeterminateBar_standsStillUnderReduceMotion() {
            Motion.setReduceMotionForTesting(true)
            const bar = createTemporaryObject(indeterminateBar, scene)
            compare(bar.ticking, false)
            fuzzyCompare(bar.segmentX, 0.09 * 200, 1e-9)
            compare(bar.segmentWidth, 80)
            waitForRendering(bar)
            const image = grabImage(bar)
            // The segment's middle is the accent; before it, the bare track.
            verify(near(image, 18 + 40, 3, Theme.accent, 0.08), "segment " + image.pixel(58, 3))
            verify(near(image, 8, 3, Theme.track, 0.04), "track " + image.pixel(8, 3))
        }

        function test_stillPicturesUnderReduceMotion_data() {
            return [ { tag: "motion", reduce: false }, { tag: "reduce motion", reduce: true } ]
        }
        function test_stillPicturesUnderReduceMotion(data) {
            Motion.setReduceMotionForTesting(data.reduce)
            const ring = createTemporaryObject(spinner, scene)
            const dot = createTemporaryObject(pulsingDot, scene)
            compare(ring.turning, !data.reduce)
            compare(dot.breathing, !data.reduce)
            compare(ring.Accessible.name, "Working")
            verify(dot.glow)
            if (data.reduce)
                compare(dot.opacity, 1)
            else
                tryVerify(() => dot.opacity < 0.9)
            // Turning reduce motion on stops what moves, at once.
            Motion.setReduceMotionForTesting(true)
            verify(!ring.turning && !dot.breathing)
            compare(dot.opacity, 1)
        }

        // An idle window draws no frames: the dot breathes three times and rests at full opacity,
        // and breathes again for a new state; in a hidden or minimised window nothing moves.
        function test_ambientMotionComesToRest() {
            const dot = createTemporaryObject(pulsingDot, scene)
            verify(dot.breathing)
            tryCompare(dot, "breathing", false, 15000)
            compare(dot.opacity, 1)
            dot.color = Theme.amber
            verify(dot.breathing)
        }

        function test_nothingMovesInAHiddenOrMinimisedWindow_data() {
            return [ { tag: "hidden", hide: w => w.hide() },
                     { tag: "minimised", hide: w => w.showMinimized() } ]
        }
        function test_nothingMovesInAHiddenOrMinimisedWindow(data) {
            const window = createTemporaryObject(movingWindow, scene)
            window.show()
            tryCompare(window, "visible", true)
            const ring = window.contentItem.children[0]
            const dot = window.contentItem.children[1]
            const bar = window.contentItem.children[2]
            tryVerify(() => ring.turning && dot.breathing && bar.ticking)
            data.hide(window)
            tryVerify(() => !ring.turning && !dot.breathing && !bar.ticking)
            compare(dot.opacity, 1)
            window.showNormal()
            tryVerify(() => ring.turning && dot.breathing && bar.ticking)
        }

        function test_statusDotGlow() {
            const plain = createTemporaryObject(statusDot, scene, { glow: false })
            const glowing = createTemporaryObject(statusDot, scene, { glow: true, x: 60 })
            waitForRendering(scene)
            const image = grabImage(scene)
            // 2 points beside the dot: the halo in the dot's colour, or nothing.
            const halo = image.pixel(60 + 10 + 2, 25)
            verify(halo.g > Theme.background.g + 0.1 && halo.g > halo.r + 0.05, "halo " + halo)
            const none = image.pixel(20 + 10 + 2, 25)
            verify(Math.abs(none.g - Theme.background.g) < 0.01, "no halo " + none)
            verify(plain.Accessible.ignored)
        }

        function test_indeterminateBar_sweepsWithMotion() {
            const bar = createTemporaryObject(indeterminateBar, scene)
            verify(bar.ticking)
            const first = bar.clockPhase
            tryVerify(() => bar.clockPhase !== first)
        }
    }
}
