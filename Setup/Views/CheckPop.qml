import QtQuick
import Tarsel.Design

// The green check that pops up beside the switch once it is on, its ring widening and fading.
Item {
    id: root

    property bool shown: false

    implicitWidth: 24
    implicitHeight: 24
    Accessible.ignored: true

    Rectangle {
        objectName: "ring"
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        color: "transparent"
        border.color: Theme.green
        border.width: 2
        scale: root.shown ? 2.1 : 0.7
        opacity: root.shown || Motion.reduceMotion ? 0 : 0.7
        Behavior on scale { enabled: !Motion.reduceMotion; NumberAnimation { duration: 450; easing.type: Easing.OutBack } }
        Behavior on opacity { enabled: !Motion.reduceMotion; NumberAnimation { duration: 450 } }
    }
    Rectangle {
        objectName: "disc"
        anchors.fill: parent
        radius: 12
        color: Theme.green
        scale: root.shown ? 1 : 0.3
        opacity: root.shown ? 1 : 0
        Behavior on scale { enabled: !Motion.reduceMotion; NumberAnimation { duration: 450; easing.type: Easing.OutBack } }
        Behavior on opacity { enabled: !Motion.reduceMotion; NumberAnimation { duration: 300 } }
        Symbol {
            anchors.centerIn: parent
            name: "checkmark"
            size: 11
            color: "#0E2A16"
        }
    }
    Timer {
        running: true
        interval: Motion.reduceMotion ? 0 : 550
        onTriggered: root.shown = true
    }
}
