import QtQuick
import QtQuick.Window
import QtTest
import Tarsel.App

// The configurator measures the window's own buttons: the main window's layout gives the title
// band's defaults; a moved button gives new values; hidden buttons, or a centre outside 4…60,
// report nothing and the last values stay; a change of half a point or less rewrites nothing.
TestCase {
    id: test
    name: "WindowConfigurator"
    when: windowShown

    Component {
        id: scene
        Window {
            id: window
            width: 400
            height: 300
            visible: true
            property alias closeButton: close
            property alias zoomButton: zoom
            property alias configurator: configurator
            property int centerWrites: 0
            // The main window's buttons: 14 wide, 8 apart, 20 from the leading edge, 19 from the top.
            Row {
                id: buttons
                x: 20
                y: 19
                spacing: 8
                Rectangle { id: close; width: 14; height: 14 }
                Rectangle { width: 14; height: 14 }
                Rectangle { id: zoom; width: 14; height: 14 }
            }
            WindowConfigurator {
                id: configurator
                trafficLightsCenter: 0
                trafficLightsTrailing: 0
                onTrafficLightsCenterChanged: window.centerWrites++
            }
            SignalSpy { id: spy; target: configurator; signalName: "measured" }
            property alias spy: spy
        }
    }

    function test_reports() {
        const window = createTemporaryObject(scene, test)
        const configurator = window.configurator
        tryCompare(configurator, "trafficLightsCenter", 26)
        compare(configurator.trafficLightsTrailing, 78)
        const writes = window.centerWrites

        // A resize measures again; the same values are not written again.
        window.spy.clear()
        window.width = 420
        window.spy.wait()
        compare(window.centerWrites, writes)

        // Moved by less than half a point: the binding stays.
        window.closeButton.parent.y = 19.4
        window.spy.clear()
        window.height = 310
        window.spy.wait()
        compare(configurator.trafficLightsCenter, 26)
        compare(window.centerWrites, writes)

        // Moved down by 7: the new centre.
        window.closeButton.parent.y = 26
        window.width = 430
        tryCompare(configurator, "trafficLightsCenter", 33)
        compare(configurator.trafficLightsTrailing, 78)

        // Hidden buttons (full screen) and a centre outside 4…60 report nothing.
        window.closeButton.visible = false
        window.spy.clear()
        window.configurator.children[0].measure()
        compare(window.spy.count, 0)
        window.closeButton.visible = true
        window.closeButton.parent.y = 70
        window.configurator.children[0].measure()
        compare(window.spy.count, 0)
        compare(configurator.trafficLightsCenter, 33)

        // Without a zoom button the close button's trailing edge counts.
        window.closeButton.parent.y = 19
        window.zoomButton.parent = null
        window.configurator.children[0].measure()
        compare(window.spy.count, 1)
        compare(configurator.trafficLightsTrailing, 34)
    }
}
