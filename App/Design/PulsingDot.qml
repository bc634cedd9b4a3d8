import QtQuick
import Tarsel.Design

// A glowing dot that breathes: it fades to 20 % and back every 1.6 seconds. With reduce motion on
// when it is first shown, it stays still at full opacity.
StatusDot {
    id: root

    property bool dimmed: false

    glow: true

    function startBreathing() {
        if (dimmed || !visible || Motion.reduceMotion)
            return
        dimmed = true
        breath.start()
    }

    Component.onCompleted: startBreathing()
    onVisibleChanged: startBreathing()

    SequentialAnimation {
        id: breath
        loops: Animation.Infinite
        ThemeAnimation { target: root; property: "opacity"; to: 0.2; token: Theme.easeInOut(0.8) }
        ThemeAnimation { target: root; property: "opacity"; to: 1; token: Theme.easeInOut(0.8) }
    }
}
