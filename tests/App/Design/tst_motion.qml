import QtQuick
import QtTest
import Tarsel.Design

Item {
    id: scene
    width: 400
    height: 400

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component {
        id: page
        Column {
            property var parts: [p0, p1, p2, p3, p4]
            Reveal { id: p0; order: 0; width: 100; height: 20 }
            Reveal { id: p1; order: 1; width: 100; height: 20 }
            Reveal { id: p2; order: 2; width: 100; height: 20 }
            Reveal { id: p3; order: 3; width: 100; height: 20 }
            Reveal { id: p4; order: 4; width: 100; height: 20 }
        }
    }
    Component {
        id: list
        Item {
            width: 200
            height: 120
            property int selected: -1
            property alias rows: column.children
            property alias ns: ns
            SelectionNamespace { id: ns; anchors.fill: column }
            Column {
                id: column
                width: 200
                Repeater {
                    model: 3
                    SelectionHighlight {
                        width: 200
                        height: 40
                        isSelected: index === selected
                        namespace: ns
                    }
                }
            }
        }
    }
    Component {
        id: motion
        MotionModifier { animation: Theme.snappySpring }
    }

    TestCase {
        name: "Motion"
        when: windowShown

        function cleanup() { Motion.setReduceMotionForTesting(false) }

        function test_revealStaggers() {
            const parts = createTemporaryObject(page, scene).parts
            for (let i = 0; i < parts.length; ++i) {
                compare(parts[i].delay, 50 * i)
                verify(parts[i].shown)
            }
            compare(parts[4].delay, 200)
            for (const part of parts) {
                tryCompare(part, "contentOpacity", 1)
                tryCompare(part, "offset", 0)
            }
        }

        function test_revealUnderReduceMotionOnlyFadesAtOnce() {
            Motion.setReduceMotionForTesting(true)
            const parts = createTemporaryObject(page, scene).parts
            for (const part of parts) {
                compare(part.delay, 0)
                compare(part.offset, 0)
            }
            for (const part of parts)
                tryCompare(part, "contentOpacity", 1)
        }

        function test_motionModifierFallsBackToTheQuickEase() {
            const modifier = createTemporaryObject(motion, scene)
            compare(modifier.current.duration, Theme.snappySpring.duration)
            verify(modifier.current.spring)
            Motion.setReduceMotionForTesting(true)
            compare(modifier.current.duration, 200)
            verify(!modifier.current.spring)
        }

        function highlighted(l) {
            let count = 0
            for (let i = 0; i < l.rows.length; ++i)
                if (l.rows[i].highlighted)
                    ++count
            return count
        }

        function test_selectionHighlight() {
            const l = createTemporaryObject(list, scene)
            compare(highlighted(l), 0)
            verify(!l.ns.highlight.visible)

            l.selected = 1
            compare(highlighted(l), 1)
            verify(l.rows[1].highlighted)
            tryCompare(l.ns.highlight, "y", 40)
            compare(l.ns.highlight.height, 40)
            waitForRendering(l)
            let image = grabImage(l)
            const selectedFill = image.pixel(100, 60)
            verify(Math.abs(selectedFill.r - Theme.raisedPressed.r) < 0.02, "selected row " + selectedFill)
            verify(Math.abs(image.pixel(100, 20).r - Theme.background.r) < 0.02, "other row")

            // Selecting another row moves the one highlight there.
            l.selected = 2
            compare(highlighted(l), 1)
            verify(l.rows[2].highlighted)
            verify(l.ns.highlight.visible)
            verify(l.ns.highlight.y < 80)
            tryCompare(l.ns.highlight, "y", 80)

            l.selected = -1
            tryVerify(() => !l.ns.highlight.visible)
            compare(highlighted(l), 0)
        }
    }
}
