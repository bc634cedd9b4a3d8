import QtQuick
import QtTest
import Tarsel.Design

Item {
    id: scene
    width: 340
    height: 200

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component {
        id: accessSwitch
        AccessSwitch { width: 300; height: 52 }
    }
    Component {
        id: orangeSwitch
        OrangeSwitchStyle {}
    }

    TestCase {
        name: "Switches"
        when: windowShown

        function test_accessSwitchThumb_data() {
            return [
                { tag: "read only", width: 300, isOn: false, x: 4, thumbWidth: 146, thumbHeight: 44 },
                { tag: "read and write", width: 300, isOn: true, x: 150, thumbWidth: 146, thumbHeight: 44 },
                { tag: "narrow", width: 6, isOn: false, x: 4, thumbWidth: 0, thumbHeight: 44 },
            ]
        }
        function test_accessSwitchThumb(data) {
            const control = createTemporaryObject(accessSwitch, scene, { width: data.width, isOn: data.isOn })
            compare(control.thumb.width, data.thumbWidth)
            compare(control.thumb.height, data.thumbHeight)
            compare(control.thumb.x, data.x)
            compare(control.thumb.y, 4)
            compare(control.button.Accessible.name, "Write access")
            compare(control.button.Accessible.description, data.isOn ? "Read and write" : "Read only")
        }

        function test_accessSwitchLabelsStayInTheirHalves_data() {
            return [{ tag: "wide", width: 300 }, { tag: "narrow", width: 200 }]
        }
        function test_accessSwitchLabelsStayInTheirHalves(data) {
            const control = createTemporaryObject(accessSwitch, scene, { width: data.width, isOn: true })
            waitForRendering(control)
            for (const [name, side] of [["readOnlyText", 0], ["readWriteText", 1]]) {
                const label = findChild(control, name)
                const left = label.mapToItem(control, 0, 0).x
                verify(left >= side * data.width / 2, name)
                verify(left + label.contentWidth <= (side + 1) * data.width / 2 - 4, name)
            }
        }

        function test_accessSwitchClickRunsActionOnce() {
            let runs = 0
            const control = createTemporaryObject(accessSwitch, scene, { action: () => { runs += 1 } })
            mouseClick(control, 220, 26)
            compare(runs, 1)
            compare(control.isOn, false)
            compare(control.thumb.x, 4)
            // The page turns it on: the thumb slides over with the spring, not at once.
            control.isOn = true
            verify(control.thumb.x < 150)
            tryCompare(control.thumb, "x", 150)
        }

        function test_accessSwitchDisabledIsDimmed() {
            let runs = 0
            const control = createTemporaryObject(accessSwitch, scene,
                                                  { enabled: false, action: () => { runs += 1 } })
            compare(control.opacity, 0.45)
            mouseClick(control, 220, 26)
            compare(runs, 0)
        }

        function test_orangeSwitch() {
            const control = createTemporaryObject(orangeSwitch, scene)
            compare(control.width, 40)
            compare(control.height, 24)
            compare(control.Accessible.description, "Off")
            mouseClick(control)
            compare(control.checked, true)
            compare(control.Accessible.description, "On")
            tryCompare(control.contentItem, "knobX", 18)
            waitForRendering(control)
            const image = grabImage(control)
            const track = image.pixel(6, 12)
            verify(Math.abs(track.r - Theme.accent.r) < 0.03 && Math.abs(track.g - Theme.accent.g) < 0.03,
                   "track " + track)
            const knob = image.pixel(28, 12)
            verify(knob.r > 0.97 && knob.g > 0.97 && knob.b > 0.97, "knob " + knob)
        }

        function test_orangeSwitchSlidesWhenTheValueChangesElsewhere() {
            const control = createTemporaryObject(orangeSwitch, scene)
            control.checked = true
            verify(control.contentItem.knobX < 18)
            tryCompare(control.contentItem, "knobX", 18)
        }

        function test_disabledOrangeSwitchIgnoresClicks() {
            const control = createTemporaryObject(orangeSwitch, scene, { enabled: false })
            compare(control.contentItem.opacity, 0.4)
            mouseClick(control)
            compare(control.checked, false)
        }

        function test_orangeSwitchHitAreaIsTheCapsule() {
            const control = createTemporaryObject(orangeSwitch, scene)
            mouseClick(control, 0.5, 0.5)
            compare(control.checked, false)
            mouseClick(control, 20, 12)
            compare(control.checked, true)
        }
    }
}
