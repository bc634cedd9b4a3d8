import QtQuick
import Tarsel.Design

// A glowing dot that breathes: it fades to 20 % and back every 1.6 seconds, three times each
// time it is shown or changes colour, then rests at full opacity so an idle window draws no
// frames. It rests too while its window is hidden or minimised, and while reduce motion is on.
StatusDot {
    id: root

    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
                                     && Window.visibility !== Window.Minimized
    readonly property bool mayBreathe: onScreen && !Motion.reduceMotion
    readonly property bool breathing: breath.running

    glow: true

    function breathe() {
        if (!mayBreathe) {
            breath.stop()
            opacity = 1
            return
        }
        breath.restart()
    }

    Component.onCompleted: breathe()
    onMayBreatheChanged: breathe()
    onColorChanged: if (mayBreathe) breathe()

    SequentialAnimation {
        id: breath
        loops: 3
        ThemeAnimation { target: root; property: "opacity"; to: 0.2; token: Theme.easeInOut(0.8) }
        ThemeAnimation { target: root; property: "opacity"; to: 1; token: Theme.easeInOut(0.8) }
    }
}
