import QtQuick
import QtTest
import Tarsel.Design

Item {
    id: scene
    width: 400
    height: 200

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component { id: primary; PrimaryButtonStyle { x: 20; y: 20; text: "Continue" } }
    Component { id: secondary; SecondaryButtonStyle { x: 20; y: 20; text: "Cancel" } }
    Component { id: pill; HeaderPillStyle { x: 20; y: 20; text: "Eject" } }
    Component { id: quiet; QuietButtonStyle { x: 20; y: 20; text: "Not now" } }
    Component { id: link; LinkButtonStyle { x: 20; y: 20; text: "Learn more" } }
    Component { id: sidebarRow; SidebarRowStyle { x: 20; y: 20; width: 220; height: 36; text: "Desktop" } }

    TestCase {
        name: "Buttons"
        when: windowShown

        function near(color, expected, tolerance) {
            const t = tolerance === undefined ? 0.02 : tolerance
            return Math.abs(color.r - expected.r) <= t && Math.abs(color.g - expected.g) <= t
                && Math.abs(color.b - expected.b) <= t && Math.abs(color.a - expected.a) <= t
        }

        function cleanup() {
            mouseMove(scene, 390, 190)
            Motion.setReduceMotionForTesting(false)
        }

        // Each style in its resting, hovered and pressed state, and disabled; `body` names what
        // the body shows.
        function test_states_data() {
            const clear = Qt.rgba(0, 0, 0, 0)
            return [
                { tag: "primary", style: primary,
                  rest: { opacity: 1, scale: 1, washOpacity: 0 },
                  hovered: { washOpacity: 0.08 },
                  pressed: { opacity: 0.9, scale: 0.97, washOpacity: 0 },
                  disabled: { opacity: 0.4, washOpacity: 0 } },
                { tag: "secondary", style: secondary,
                  rest: { opacity: 1, scale: 1, fillColor: clear },
                  hovered: { fillColor: Theme.raised },
                  pressed: { fillColor: Theme.sunken, scale: 0.98 },
                  disabled: { opacity: 0.4, fillColor: clear } },
                { tag: "header pill", style: pill,
                  rest: { opacity: 1, scale: 1, fillColor: clear },
                  hovered: { fillColor: Theme.raised },
                  pressed: { fillColor: Theme.sunken, scale: 1 },
                  disabled: { opacity: 1 } },
                { tag: "quiet", style: quiet,
                  rest: { opacity: 1, fillColor: clear, textColor: Theme.textSecondary },
                  hovered: { fillColor: Theme.raised, textColor: Theme.text },
                  pressed: { opacity: 0.7 },
                  disabled: { opacity: 0.4, fillColor: clear, textColor: Theme.textSecondary } },
                { tag: "link", style: link,
                  rest: { opacity: 1, textColor: Theme.accentHover },
                  hovered: { textColor: Theme.text, underlineColor: Theme.text },
                  pressed: { opacity: 0.7 },
                  disabled: { opacity: 1 } },
                { tag: "sidebar row", style: sidebarRow,
                  rest: { fillColor: clear },
                  hovered: { fillColor: Theme.raisedHover },
                  pressed: { fillColor: Theme.raisedPressed },
                  disabled: { fillColor: clear } },
            ]
        }

        function expectState(body, expected, what) {
            for (const key in expected) {
                const want = expected[key]
                if (typeof want === "number")
                    tryVerify(() => Math.abs(body[key] - want) < 1e-6, 5000,
                              what + ": " + key + " is " + body[key] + ", not " + want)
                else
                    tryVerify(() => near(body[key], want, 0.002), 5000,
                              what + ": " + key + " is " + body[key] + ", not " + want)
            }
        }

        function test_states(data) {
            const button = createTemporaryObject(data.style, scene)
            const body = button.contentItem
            expectState(body, data.rest, "at rest")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(() => body.isHovering)
            expectState(body, data.hovered, "hovered")
            mousePress(button, button.width / 2, button.height / 2)
            expectState(body, data.pressed, "pressed")
            mouseRelease(button, button.width / 2, button.height / 2)

            const disabled = createTemporaryObject(data.style, scene, { enabled: false, y: 100 })
            mouseMove(disabled, disabled.width / 2, disabled.height / 2)
            expectState(disabled.contentItem, data.disabled, "disabled")
        }

        function test_primaryUnderReduceMotionDimsWithoutShrinking() {
            Motion.setReduceMotionForTesting(true)
            const button = createTemporaryObject(primary, scene)
            mousePress(button)
            expectState(button.contentItem, { opacity: 0.9, scale: 1 }, "pressed")
            mouseRelease(button)
        }

        function test_secondarySizes_data() {
            return [
                { tag: "compact", compact: true, height: 34, radius: 10 },
                { tag: "regular", compact: false, height: 40, radius: 11 },
            ]
        }
        function test_secondarySizes(data) {
            const button = createTemporaryObject(secondary, scene, { compact: data.compact })
            compare(button.height, data.height)
            compare(button.contentItem.radius, data.radius)
            waitForRendering(button)
            // The outline (white at 14 % over the background) runs along the top edge.
            const image = grabImage(button)
            const edge = image.pixel(button.width / 2, 0)
            const expected = 0.14 + 0.86 * Theme.background.r
            verify(Math.abs(edge.r - expected) < 0.03, "outline " + edge)
        }

        function test_primaryHoverBrightens() {
            const button = createTemporaryObject(primary, scene)
            waitForRendering(button)
            const before = grabImage(button).pixel(4, button.height / 2)
            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(button.contentItem, "washOpacity", 0.08)
            waitForRendering(button)
            const after = grabImage(button).pixel(4, button.height / 2)
            verify(after.g > before.g + 0.02, before + " → " + after)
        }

        function test_headerPillAnswersOnlyInsideItsShape() {
            const button = createTemporaryObject(pill, scene)
            const clicked = createTemporaryObject(signalSpyComponent, scene, { target: button })
            mouseClick(button, 0.5, 0.5)
            mouseClick(button, button.width - 0.5, button.height - 0.5)
            compare(clicked.count, 0)
            mouseMove(button, 0.5, 0.5)
            verify(!button.contentItem.isHovering)
            mouseClick(button, button.width / 2, button.height / 2)
            compare(clicked.count, 1)
            mouseClick(button, 10, 1)
            compare(clicked.count, 2)
        }

        function test_selectedSidebarRowDrawsNothingOnHover() {
            const row = createTemporaryObject(sidebarRow, scene, { isSelected: true })
            mouseMove(row, row.width / 2, row.height / 2)
            tryVerify(() => row.contentItem.isHovering)
            verify(near(row.contentItem.fillColor, Qt.rgba(0, 0, 0, 0), 0.001))
        }

        Component { id: signalSpyComponent; SignalSpy { signalName: "clicked" } }
    }
}
