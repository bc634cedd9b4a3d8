import QtQuick
import Tarsel.Design
import Tarsel.Setup

// A light that runs along the top of the status strip once every 1.8 seconds, placed by the clock
// so that every sweep line on screen is at the same place; after a few runs it rests past the
// right edge, so an idle window draws no frames. Empty with reduce motion on.
Item {
    id: root

    property double clock: SetupRules.sweepClock()
    readonly property real lightX: SetupRules.sweepX(clock, width)

    implicitHeight: 2
    height: 2
    clip: true
    Accessible.ignored: true

    Rectangle {
        visible: !Motion.reduceMotion && root.sweeping
        x: root.lightX
        width: 0.28 * root.width
        height: 2
        radius: 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0) }
            GradientStop { position: 0.5; color: Theme.accent }
            GradientStop { position: 1; color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0) }
        }
    }
    property bool sweeping: true
    // At most 60 times a second, and only while it is drawn.
    Timer {
        interval: 16
        repeat: true
        running: root.sweeping && !Motion.reduceMotion && root.visible
                 && root.Window.window !== null && root.Window.window.visible
        onTriggered: root.clock = SetupRules.sweepClock()
    }
    Timer {
        interval: 6 * 1800
        running: root.sweeping
        onTriggered: root.sweeping = false
    }
}
