import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// The body of the orange switch: a 40 × 24 capsule, orange when on, with a white knob.
Item {
    id: body

    property T.AbstractButton configuration
    readonly property bool isEnabled: configuration ? configuration.enabled : true
    readonly property bool on: configuration ? configuration.checked : false
    readonly property alias knobX: knob.x
    readonly property alias trackColor: track.color

    implicitWidth: 40
    implicitHeight: 24
    opacity: isEnabled ? 1 : 0.4

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    ContinuousRectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: body.on ? Theme.accent : "#48484A"
        Behavior on color { ThemeColorAnimation { token: Theme.snappySpring } }
    }
    Item {
        id: knob
        x: body.on ? body.width - width - 2 : 2
        y: 2
        width: 20
        height: 20
        Behavior on x { ThemeAnimation { token: Theme.snappySpring } }

        // The shadow: black at 40 %, blurred by a point, a point down.
        Rectangle {
            x: -0.5
            y: 0.5
            width: 21
            height: 21
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.2)
            antialiasing: true
        }
        Rectangle {
            y: 1
            width: 20
            height: 20
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.25)
            antialiasing: true
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "white"
            antialiasing: true
        }
    }
}
