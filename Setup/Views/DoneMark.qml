import QtQuick
import Tarsel.Design

// The check of a done step: it pops in each time it comes on screen, at once with reduce motion.
Item {
    id: root

    property bool shown: false

    implicitWidth: 14
    implicitHeight: 14
    Accessible.ignored: true

    Symbol {
        id: mark
        anchors.centerIn: parent
        name: "checkmark"
        size: 13
        color: Theme.green
        scale: root.shown ? 1 : 0.3
        opacity: root.shown ? 1 : 0
        Behavior on scale {
            enabled: !Motion.reduceMotion
            SpringAnimation { spring: 4; damping: 0.35 }
        }
        Behavior on opacity {
            enabled: !Motion.reduceMotion
            NumberAnimation { duration: 200 }
        }
    }
    Component.onCompleted: shown = true
}
