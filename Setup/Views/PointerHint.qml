import QtQuick
import Tarsel.Design

// A pointer that arrives at the switch, presses it and moves away, a few times over (an idle
// window draws no frames); nothing at all with reduce motion on.
Item {
    id: root

    implicitWidth: 17
    implicitHeight: 17
    visible: !Motion.reduceMotion
    enabled: false
    Accessible.ignored: true

    Symbol {
        id: pointer
        name: "cursorarrow"
        size: 17
        color: "white"
        transformOrigin: Item.TopLeft
        x: 14
        y: 12
        opacity: 0
    }
    SequentialAnimation {
        running: root.visible
        loops: 5
        // away → arrive
        ParallelAnimation {
            NumberAnimation { target: pointer; property: "x"; to: 0; duration: 600; easing.type: Easing.OutCubic }
            NumberAnimation { target: pointer; property: "y"; to: 0; duration: 600; easing.type: Easing.OutCubic }
            NumberAnimation { target: pointer; property: "opacity"; to: 1; duration: 600; easing.type: Easing.OutCubic }
        }
        PauseAnimation { duration: 250 }
        NumberAnimation { target: pointer; property: "scale"; to: 0.86; duration: 120; easing.type: Easing.OutCubic }
        NumberAnimation { target: pointer; property: "scale"; to: 1; duration: 150; easing.type: Easing.OutCubic }
        PauseAnimation { duration: 500 }
        ParallelAnimation {
            NumberAnimation { target: pointer; property: "x"; to: 14; duration: 500; easing.type: Easing.InOutCubic }
            NumberAnimation { target: pointer; property: "y"; to: 12; duration: 500; easing.type: Easing.InOutCubic }
            NumberAnimation { target: pointer; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InOutCubic }
        }
    }
}
