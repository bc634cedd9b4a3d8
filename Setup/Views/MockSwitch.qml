import QtQuick
import Tarsel.Design

// The picture's switch: grey with a pulsing ring while it waits, or flipping on to orange.
Item {
    id: root

    property bool flipsOn: false
    property bool on: false
    property bool pulse: false

    implicitWidth: 40
    implicitHeight: 24
    Accessible.ignored: true

    Rectangle {
        objectName: "pulseRing"
        anchors.centerIn: parent
        width: 40
        height: 24
        radius: 12
        visible: !root.flipsOn && !Motion.reduceMotion
        color: "transparent"
        border.color: Theme.accent
        border.width: root.pulse ? 1 : 3
        opacity: root.pulse ? 0 : 0.6
        scale: root.pulse ? 1.45 : 1
    }
    SequentialAnimation {
        // A few pulses, then still: an idle window draws no frames.
        running: !root.flipsOn && !Motion.reduceMotion && root.visible
        loops: 5
        PropertyAction { target: root; property: "pulse"; value: false }
        PropertyAnimation { target: root; property: "pulse"; to: true; duration: 1800 }
    }
    Rectangle {
        objectName: "track"
        anchors.fill: parent
        radius: 12
        color: root.on ? Theme.accent : "#48484A"
        Behavior on color { enabled: !Motion.reduceMotion; ColorAnimation { duration: 250 } }
    }
    Rectangle {
        objectName: "knob"
        width: 20
        height: 20
        radius: 10
        y: 2
        x: root.on ? root.width - width - 2 : 2
        color: "white"
        Behavior on x {
            enabled: !Motion.reduceMotion
            SpringAnimation { spring: 5; damping: 0.45 }
        }
    }
    Timer {
        running: root.flipsOn
        interval: Motion.reduceMotion ? 0 : 300
        onTriggered: root.on = true
    }
}
